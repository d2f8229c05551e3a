// The brawl: the hero alone in a walled square with thirty of the gang. The module lets every one of them go at
// once, so that none waits to be woken.
#include "rooms/rf03.h"

#include "enemy/em_base.h"
#include "enemy/em_manage.h"
#include "room_script.h"

using namespace brawl;

extern "C" void Rf03Init() {
    for (u8 setNo = 0; setNo < kFighterCount; ++setNo) {
        if (cEmBase* fighter = g_EmManage.GetEm(setNo)) {
            fighter->startAction();
        }
    }
    script::addContributedCues();
}
