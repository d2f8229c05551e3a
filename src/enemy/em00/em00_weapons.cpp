// What he carries, holds, throws and fires.
#include "enemy/em00/em00.h"
#include "roomobj/om_weapon.h"

// TODO: the throwables, weapons' flights and projectiles follow with the room objects' classes.
void cEm00::dropThrowObj(s32 slot, bool /*noFuse*/) {
    if (slot == 0 || slot == 1) {
        throwObj[slot] = nullptr;
    }
}

void cEm00::breakRocks() {
    for (ObjRef<cOmWeapon>& rock : rockObj) {
        rock = nullptr;
    }
}
