#include "player/context_actions.h"

#include "core/sys.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "scenario/prompt/action_button.h"

namespace {

constexpr eScePriority kMashPriority = 11;
constexpr eScePriority kStampPriority = 10;

bool heroIsFree() {
    const pl00* hero = Sys.player;
    return hero && hero->vital > 0 && !hero->ckBusy() && g_EmManage.slotWait <= 0 && !g_EmManage.CkPlCatched();
}

void stamp(void* enemy) {
    if (!enemy || !heroIsFree()) {
        return;
    }
    pl00& hero = *Sys.player;
    hero.lockTarget = static_cast<cGameObj*>(enemy);
    hero.lockTimer = 20;
    hero.start(PlAction::Pummel);
    hero.clearMotionCam();
}

}  // namespace

void SetActionBtn19() {
    g_ActBtn.set(kMashPriority, eActType::Struggle, eActBtnType::Struggle, nullptr, nullptr);
}

void SetActionBtn20() {
    g_ActBtn.set(kMashPriority, eActType::Pummel, eActBtnType::Pummel, nullptr, nullptr);
}

void SetActionStamp(cGameObj* enemy) {
    if (heroIsFree()) {
        g_ActBtn.set(kStampPriority, eActType::Stamp, eActBtnType::Circle, stamp, enemy);
    }
}

cVec LeapLandingPoint(const pl00& hero) {
    return *hero.pos;  // TODO: look for a fire, once there are fires.
}
