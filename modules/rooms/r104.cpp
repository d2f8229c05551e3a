// The back lot behind the street, where the first gang waits.
#include "rooms/r104.h"

#include "room_script.h"
#include "ui/subscreen/sub_scr.h"

using namespace backLot;

namespace {

constexpr u16 kFirstStage = 1;
// The lot's own record of its gang beaten. The first stage's clear does not tell: the casino's arena desk marks it for
// a newcomer who comes there first, so that its first battles are open to him.
constexpr u32 kGangBeatenWord = 1;

// The gang comes band by band; beating the whole of it clears the first stage, and the map shows the way on. A member
// counts as down once he is beaten, whether he has left the room or not.
void watchTheGang() {
    u32* const beaten = g_RoomSave.getFree(kGangBeatenWord);
    if (*beaten != 0) {
        return;
    }
    script::callInBands(kBands);
    *beaten = 1;
    CoreSave.setClearStage(kFirstStage);
    g_Sce->waitEventStartOk();
    SubScr->SubScrOn(eSubScrId::Map, 1, 0);
}

}  // namespace

extern "C" void R104PreInit() {}

extern "C" void R104Init() {
    script::start(watchTheGang);
    script::addContributedCues();
}
