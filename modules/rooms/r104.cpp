// The back lot behind the street, where the first gang waits.
#include "rooms/r104.h"

#include "enemy/em_manage.h"
#include "room_script.h"
#include "ui/subscreen/sub_scr.h"

using namespace backLot;

namespace {

constexpr u16 kFirstStage = 1;

bool gangIsDown() {
    for (u8 member = 0; member < kMemberCount; ++member) {
        if (g_EmManage.GetEm(member)) {
            return false;
        }
    }
    return true;
}

// The gang comes band by band; beating the whole of it clears the first stage, and the map shows the way on.
void watchTheGang() {
    if (CoreSave.ckClearStage(kFirstStage)) {
        return;
    }
    script::callInBands(kBands);
    script::waitUntil(gangIsDown);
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
