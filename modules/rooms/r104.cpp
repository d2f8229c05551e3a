// The back lot behind the street, where the first gang waits.
#include "rooms/r104.h"

#include <algorithm>

#include "room_script.h"
#include "scenario/door/door.h"
#include "scenario/room_table.h"
#include "ui/subscreen/sub_scr.h"

using namespace backLot;

namespace {

constexpr u16 kFirstStage = 1;
// The lot's own record of its gang beaten. The first stage's clear does not tell: the casino's arena desk marks it for
// a newcomer who comes there first, so that its first battles are open to him.
constexpr u32 kGangBeatenWord = 1;

// The stage map leaves its choice for whoever opened it. Going on leads through the works' door, as walking through it
// would, without asking again; a casino point leads to the casino hall. A player who chose to save chooses again on
// the map that comes back after it.
void goWhereChosen() {
    script::waitUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); });
    const cSubScrMap& map = SubScr->map;
    if (map.destRoom == cSubScrMap::kToReturnPoint) {
        const CasinoPoint& point = kCasinoPoints[map.returnPoint != 0];
        script::jumpTo(kCasinoRoom, point.pos, point.yaw);
    } else if (map.destRoom != cSubScrMap::kNoDestination) {
        cScenario::beginRoomJump(kWorksDoorJump, kDoorKindDirect, JumpFlag::BlackFade, true);
    }
}

// A member of a newcomer's first fights has no more hit points than the lot allows him. It is done each time he comes
// in, since the room's set-up gives one who comes again his kind's hit points at most, his wounds kept.
void lowerHitPoints(std::span<const u8> band) {
    for (const u8 member : band) {
        cEmBase* const man = g_EmManage.GetEm(member);
        const s16 most = kMemberVital[member];
        if (man && most > 0 && man->vitalMax > most) {
            man->vitalMax = most;
            man->vital = std::min(man->vital, most);
        }
    }
}

// The gang comes band by band; beating the whole of it clears the first stage, and the map shows the way on. A member
// counts as down once he is beaten, whether he has left the room or not.
void watchTheGang() {
    u32* const beaten = g_RoomSave.getFree(kGangBeatenWord);
    if (*beaten != 0) {
        return;
    }
    script::callInBands(kBands, lowerHitPoints);
    *beaten = 1;
    CoreSave.setClearStage(kFirstStage);
    g_Sce->waitEventStartOk();
    SubScr->SubScrOn(eSubScrId::Map, 1, 0);
    goWhereChosen();
}

}  // namespace

extern "C" void R104PreInit() {}

extern "C" void R104Init() {
    script::start(watchTheGang);
    script::addContributedCues();
}
