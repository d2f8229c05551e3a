/*
 * Plays a twin's actions from its table at the enemies' rate, or at the hero's speed in the slowed
 * action.
 */
#include "enemy/rider/em6c.h"

#include "enemy/rider/em6c_actions.h"

#include "core/sys.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"

namespace {

using namespace Em6cActions;

using enum RiderEnd;

}  // namespace

f32 cEm6c::ownSpeed() const {
    return g_EmManage.GetSpeedRate();
}

void cEm6c::beforeActions() {
    if (inAction(EmMode::Normal, kSlowedAction) && Sys.player) {
        playSpeed = Sys.player->playSpeed;
        SetMotionStep(this, playSpeed);
    }
}

void cEm6c::act() {
    if (action.number() >= std::size(kActions)) {
        action = {};
    }
    const TwinAction& row = kActions[action.number()];
    // The flag is tested too because rows differ: action 5 gives the second twin {35, 36}
    // unflipped.
    const RiderAction& played = mirror ? row.mirrorImage : row.plain;
    runStages(played, mirror && played.mirrored);
}
