/*
 * Drives the shooting rider: in each update `beforeActions` clears the two state bits and settles
 * the speed, then `act` sends the volley and the two reactions to methods of their own and the
 * rest to the staged table. Those methods start a motion at step 0 and play it at step 1. A volley
 * waits for a bit of the motion's sequence, then launches one shot per side.
 */
#include "enemy/rider/em6b.h"

#include "enemy/rider/em6b_actions.h"

#include "core/objects/object_manager.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/roster_body.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

namespace {

using namespace Em6bActions;

using enum RiderEnd;

constexpr eEffDataType kAuraType{194};
constexpr eEffId kAura = 1;
constexpr s32 kAuraSlot = 1;
constexpr s32 kVolleyShot = 30;

}  // namespace

void cEm6b::setUpMore() {
    setUpGlow();
}

void cEm6b::onAttached() {
    tagEFF_PARAM param;
    // `setParentPart` copies the owner's scale before it calls this, so the aura gets the owner's
    // size.
    param.size = scale.y;
    SetEffect(kAuraType, kAura, this, &param, kAuraSlot);
}

void cEm6b::Release() {
    cEmRider::Release();
    KillEffect(this, kAuraSlot, eEspEraseMode::Both);
}

f32 cEm6b::ownSpeed() const {
    return g_EmManage.GetSpeedRate();
}

void cEm6b::beforeActions() {
    actFlag.clear(RiderFlag::Bit0 | RiderFlag::Bit1);
    if (inAction(EmMode::Normal, Action::Slowed) && Sys.player) {
        playSpeed = Sys.player->playSpeed;
        // `move` has already set the motion step from `ownSpeed`, so it is set again for the
        // hero's speed to reach the motion.
        SetMotionStep(this, playSpeed);
    }
}

void cEm6b::act() {
    if (action.number() >= std::size(kActions)) {
        action = {};
    }
    if (action == Action::Shoot) {
        return shoot();
    }
    if (action == Action::ReactA || action == Action::ReactB) {
        return react();
    }
    runStages(kActions[action.number()]);
}

// actWorkS0: a volley is pending; actWork0: armed for the next rise of the sequence's bit.
void cEm6b::shoot() {
    actFlag.set(RiderFlag::Bit0);
    if (step.number() == 0) {
        const cEm00* owner = parent;
        const bool weak = owner && owner->vital <= owner->vitalMax / 2 && coinFlip();
        // Weakness goes before the level: with 40 of 100 vital left and the coin won, level 3
        // still plays {38, 39}; with the coin lost it plays {27, 29}.
        const MotionWords volley = weak                           ? MotionWords{38, 39}
                                   : CoreSave.getGameLevel() >= 3 ? MotionWords{27, 29}
                                                                  : MotionWords{27, 28};
        playMotion(volley, {.blend = 5});
        actWorkS0 = 1;
        actWork0 = 1;
        step = 1;
    }
    const bool ended = advanceMotionInPlace();
    if (!inWindow(SeqBits(0x1))) {
        // Firing disarms, so a window that stays open for several frames gives one pair; leaving
        // it arms the next.
        actWork0 = 1;
    } else if (actWork0 != 0) {
        actWork0 = 0;
        fire(0);
        fire(1);
        actWorkS0 = 0;
    }
    if (actWorkS0 != 0) {
        actFlag.set(RiderFlag::Bit1);
    }
    if (ended) {
        goIdle();
    }
}

void cEm6b::react() {
    const cEm00* owner = parent;
    const bool stunned = owner && owner->isStun();
    const u32 which = action == Action::ReactA ? 0 : 1;
    if (step.number() == 0) {
        playMotion(stunned ? kStunnedReactions[which] : kReactions[which][irand() % 3], {.blend = 2});
        playSound(0);
        step = 1;
    }
    if (!advanceMotionInPlace()) {
        return;
    }
    if (stunned) {
        // Enters action 16 at step 2, past its first stage, and holds {74, 75}.
        setAct16(1);
    } else {
        goIdle();
    }
}

cVec cEm6b::shotVelocity(s32 side, cVec* muzzle) const {
    cVec target = Sys.player ? *Sys.player->pos + cVec{0, 1.3f, 0} : *pos;
    if (const cParts* root = getPart(0)) {
        const f32 yaw = VecHeading(*root->pos, target);
        cVec aside;
        VecRotY(aside, {side == 0 ? 0.4f : -0.4f, 0, 0}, yaw);
        target += aside;
    }
    cVec from = cVec{0, 1.3f, 0.3f} * worldMatrix;
    // Side 1 needs at least six parts for index 5 to exist; a smaller model shoots from the point
    // before its body.
    if (partsCount > (side == 1 ? 5 : 4)) {
        from = *getPart(side == 1 ? 5 : 4)->pos;
    }
    if (muzzle) {
        *muzzle = from;
    }
    return VecUnit(target - from) * (CoreSave.getGameLevel() == 5 ? 1.7f : 1.5f);
}

void cEm6b::fire(s32 side) {
    cOmbe* shot = CreateShot();
    if (!shot) {
        return;
    }
    cVec muzzle;
    const cVec velocity = shotVelocity(side, &muzzle);
    LaunchShot(*shot, this, muzzle, velocity, kVolleyShot);
}
