// The sparring hall behind the back lot. Its stations call in the waves and the masters; the drill mat orders a squad
// about, and one of the hall's men is sat on the bench.
#include "rooms/r103.h"

#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "player/pl00.h"
#include "room_script.h"

using namespace sparringHall;

namespace {

constexpr EM00_GOTO_TYPE kDrillOrders[] = {
    EM00_GOTO_TYPE::Walk,       EM00_GOTO_TYPE::RunAndWatch, EM00_GOTO_TYPE::WalkAndWatch,
    EM00_GOTO_TYPE::RunAndWait, EM00_GOTO_TYPE::WalkAndWait, EM00_GOTO_TYPE::Provoke,
    EM00_GOTO_TYPE::Seat,       EM00_GOTO_TYPE::Guard,       EM00_GOTO_TYPE::Straight,
};
constexpr f32 kDrillFrames = 300;

constexpr f32 kMeetingReach = 12;

u32 nextDrill = 0;

template <u8 Master>
void callMaster() {
    g_EmSet.setEm(Master);
}

void drill() {
    for (u32 i = 0; i < std::size(kDrill); ++i) {
        const u32 order = nextDrill + i;
        cEmWrap(kDrill[i]).setGoto(kDrillPoints[order % std::size(kDrillPoints)],
                                   kDrillOrders[order % std::size(kDrillOrders)], true, kDrillFrames);
    }
    nextDrill += std::size(kDrill);
}

// Once his life is down to half, the rider master sets his passenger down and puts on his armour.
void armTheRiderAtHalf() {
    const cEmWrap rider(kRider);
    script::waitUntil([&] { return rider.GetVital() * 2 <= rider.GetVitalMax(); });
    if (auto* master = dynamic_cast<cEm00*>(g_EmManage.GetEm(kRider)); master && master->vital > 0) {
        master->setEm65Separate();
    }
}

void callTheRider() {
    g_EmSet.setEm(kRider);
    script::start(armTheRiderAtHalf);
}

void seatTheWatcher() {
    if (auto* watcher = dynamic_cast<cEm00*>(g_EmManage.GetEm(kSeated))) {
        watcher->setSitChair(kBench, kBenchFacing);
    }
}

}  // namespace

extern "C" void R103Init() {
    // The masters of every rank.
    script::setUpBossBars(script::BossBar::Boss | script::BossBar::Middle | script::BossBar::Last);
    nextDrill = 0;
    seatTheWatcher();
    script::onTrigger(kWaveAStation, [] { script::callIn(kWaveA); });
    script::onTrigger(kWaveBStation, [] { script::callIn(kWaveB); });
    script::onTrigger(kWaveCStation, [] { script::callIn(kWaveC); });
    script::onTrigger(kWaveDStation, [] { script::callIn(kWaveD); });
    script::onTrigger(kArmouredStation, callMaster<kArmoured>);
    script::onTrigger(kRagerStation, callMaster<kRager>);
    script::onTrigger(kGunnerStation, callMaster<kGunner>);
    script::onTrigger(kRiderStation, callTheRider);
    script::onTrigger(kRingStation, callMaster<kRingMaster>);
    script::onTrigger(kRearmStation, callMaster<kRearmer>);
    script::onTrigger(kDrillMat, drill);
    script::addContributedCues();
}

// A master's bar shows as the hero meets him, not from across the hall.
extern "C" void R103Move() {
    if (const pl00* hero = Getplayer()) {
        script::showMiddleBarsNear(*hero->pos, kMeetingReach);
    }
}
