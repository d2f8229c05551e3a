#include "roomobj/roomobj_classes.h"

// TODO: the room objects (cOmBase, cOmItem, cOmWeapon, cOmTrump, cOm52, cOm60, cOmNN, cOlNN) have no rows until they
// are built, and their ids answer null.
ClassTable roomObjClasses() {
    return {};
}

// Weapons that a scene hands out; until cOmWeapon is built they are nothing, not simple figures.
ClassTable roomObjEventClasses() {
    static const ClassRow rows[] = {
        {nullptr, kRoomHome, {0x36e, 0x374}},
    };
    return rows;
}
