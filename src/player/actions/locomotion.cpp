// Standing, walking, running and turning.
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"

namespace {

// Keeps the hero standing or moving until something else is chosen. Each action picks its motion
// on its first frame according to what he carries and how heated he is, then advances it and turns
// him by the stick. The turning goes through steerByStick or, when steerMode is kSteerToStick,
// through the other branch of travelByStick. Standing, walking, running and backing away end in
// chooseFreely, while the two turning actions accept a cancel only in the windows of their motion.
constexpr u32 kBlend = 10;
constexpr s32 kUneasyFrames = 90;
constexpr f32 kSteeringInertia = 0.7f;
constexpr f32 kStrideFactor = 0.4f;
constexpr f32 kStrideLimit = base::radians(2.88f);

enum class Mood : u8 { Calm, Ready, Heated };

// The heat mode outranks the gauge: Ready means a heat level above none with the mode still off.
Mood currentMood() {
    return g_HeatSys.heatMode ? Mood::Heated : g_HeatSys.GetHeatLv() != 0 ? Mood::Ready : Mood::Calm;
}

MotionWords idleMotion(Mood mood) {
    return mood == Mood::Calm ? PlMotion::Stand : mood == Mood::Ready ? PlMotion::StandReady : PlMotion::StandHeated;
}

// With no enemy the last entry repeats another one: for Ready, StandHeated then fills two of the
// three places, and for Heated only FidgetHeated is left.
MotionWords fidgetMotion(Mood mood, bool enemyInSight) {
    using namespace PlMotion;
    switch (mood) {
        case Mood::Calm: return FidgetCalm;
        case Mood::Ready: return pickRandom({StandHeated, FidgetHeated, enemyInSight ? FidgetAtEnemy : StandHeated});
        case Mood::Heated: break;
    }
    return pickRandom({FidgetHeated, enemyInSight ? FidgetAtEnemy : FidgetHeated});
}

}  // namespace

// actTimer: runs down while an enemy is close. actTimer2: loops of the calm idle before he may fidget again.
void pl00::actStand() {
    keepAlive();
    if (beginAction()) {
        actTimer = kUneasyFrames;
        // Only an idle entered as Calm, as after a fidget, has to wait. The count goes 2, 1, 0 at
        // the ends of the loop, so the first draw comes at the second end, with a chance of 1 in
        // 4.
        actTimer2 = subStep == IdleVariant::Calm ? 2 : 0;
        startIdleMotion();
    }
    if (isPlaying()) {
        if (advanceMotion()) {
            countDown(actTimer2);
            if (subStep == IdleVariant::Fidget) {
                start(PlAction::Stand, IdleVariant::Calm);
            } else if (subStep < IdleVariant::Holding && irand() % 4 == 0 && actTimer2 == 0) {
                start(PlAction::Stand, IdleVariant::Fidget);
            }
        }
        // A single frame without an enemy in reach puts the count back to 90.
        actTimer = g_EmManage.SearchTarget(*pos, rot.y, 3, kPi) ? std::max(actTimer - 1, 0) : kUneasyFrames;
        if (!stickHold) {
            waitA = 2;
        } else if (steerMode != kSteerToStick && !Sys.objFlags.has(StopFlag::Pad)) {
            steerByStick(stickAngleAbs, 0.2f, base::radians(6));
            stickTurnRate = kSteeringInertia;
            // Caps the timer at 10; a shorter one is not lengthened.
            lockTimer = std::min<u8>(lockTimer, 10);
        }
    }
    chooseFreely();
}

// What he holds decides first, an object before a weapon. The choice is written back to subStep
// because actStand reads it at each end of the motion: Holding bars fidgets, and Fidget leads back
// to Calm.
void pl00::startIdleMotion() {
    if (heldObject) {
        playCarrying(PlMotion::CarryStand, kBlend);
        subStep = IdleVariant::Holding;
    } else if (heldWeapon) {
        playMotion(heldWeapon->isLauncher() ? PlMotion::StandWithLauncher : PlMotion::StandWithWeapon,
                   {.blend = kBlend});
        subStep = IdleVariant::Holding;
    } else if (subStep == IdleVariant::Fidget || (subStep == IdleVariant::Any && coinFlip())) {
        playMotion(fidgetMotion(currentMood(), idleVariant), {.blend = kBlend});
        subStep = IdleVariant::Fidget;
    } else {
        playMotion(idleMotion(currentMood()), {.blend = kBlend});
    }
}

void pl00::actWalk() {
    keepAlive();
    if (beginAction()) {
        heldObject ? playCarrying(PlMotion::CarryWalk, kBlend) : playMotion(PlMotion::Walk, {.blend = kBlend});
    }
    if (isPlaying()) {
        if (stickHold && stickPow < kStickFull) {
            waitB = 2;
        }
        setRate(heatAuraState == HeatAura::Burning ? 1.6f : 1.3f);
        travelByStick();
    }
    chooseFreely();
}

void pl00::actRun() {
    keepAlive();
    const bool heated = heatAuraState == HeatAura::Burning;
    // A burning aura makes any run a fast one. A carried object overrides both the motion and the
    // rate, which is then 1.3.
    const bool fast = heated || subStep == RunVariant::Sprint;
    if (beginAction()) {
        heldObject ? playCarrying(PlMotion::CarryRun, kBlend)
                   : playMotion(fast ? PlMotion::Sprint : PlMotion::Run, {.blend = kBlend});
    }
    if (isPlaying()) {
        if (stickPow >= kStickFull) {
            waitC = 2;
        }
        // Only a sprint by choice opens the dash attack here, not the speed that comes from heat.
        if (fast && !heated) {
            plFlag.set(PlFlag::DashAttackOpen);
        }
        setRate(heldObject ? 1.3f : fast ? 1.6f : 1.0f);
        travelByStick();
        frameScratch = kelVu0MagnitudeXZ(moveDelta, {}) * 0.04f;
    }
    chooseFreely();
}

void pl00::actBackWalk() {
    keepAlive();
    if (beginAction()) {
        heldObject ? playCarrying(PlMotion::CarryBackWalk, kBlend) : playMotion(PlMotion::BackWalk, {.blend = kBlend});
    }
    if (isPlaying()) {
        lockTimer = std::min<u8>(lockTimer, 10);
        // He moves backwards, so the angle is measured from straight behind: a stick at 180
        // degrees is 0 off the axis, one at 140 is 40 off.
        steerByStick(kPi - stickAngleAbs, kStrideFactor, kStrideLimit);
        setRate(1.5f);
        advanceMotion();
    }
    chooseFreely();
}

void pl00::actStanceTurn() {
    if (beginAction()) {
        clearLockTarget();
        heldObject ? playCarrying(PlMotion::CarryTurn, 5) : playMotion(PlMotion::StanceTurn, {.blend = 5});
    }
    if (isPlaying()) {
        stickTurnRate = 0.5f;
        if (playThenStand()) {
            clearMotionCam(true);
        }
    }
    selectAct(Cancel::InWindows);
}

// actTimer: frames left to turn.
void pl00::actFaceTarget() {
    if (beginAction()) {
        playMotion(PlMotion::FaceTarget, {.blend = 3});
        // Steps of up to pi / 16 over 16 frames add up to half a turn, enough for a target right
        // behind him.
        actTimer = 16;
    }
    if (isPlaying()) {
        holdLockTarget();
        if (countDown(actTimer)) {
            turnToLockTarget(kPi / 16);
        }
        playThenStand();
    }
    selectAct(Cancel::InWindows);
}

// `offAxis` is how far the stick is from the direction in which he moves; the first 30 degrees do not steer.
void pl00::steerByStick(f32 offAxis, f32 factor, f32 limit) {
    if (stickHold && steerMode != kSteerToStick) {
        // Below 30 degrees the product is negative and clamps to 0. With the stride values, 35
        // degrees off give (35 - 30) * 0.4 = 2 degrees a frame, and 60 would give 12 but stop at
        // 2.88.
        const f32 turn = base::clamp((offAxis - base::radians(30)) * factor, 0, limit);
        rot.y = Adjust_theta(rot.y + (stickAngle < 0 ? -turn : turn));
    }
}

// Moves him in one of two ways. Normally he bends his course a little and the motion carries him
// where he faces. With kSteerToStick he turns towards the stick by up to pi / 8, and the motion's
// travel is applied along stickYaw, even before he has finished turning.
void pl00::travelByStick() {
    stickTurnRate = kSteeringInertia;
    lockTimer = std::min<u8>(lockTimer, 10);
    if (steerMode != kSteerToStick) {
        steerByStick(stickAngleAbs, kStrideFactor, kStrideLimit);
        advanceMotion();
        return;
    }
    rot.y = Adjust_theta(rot.y + Turn_dest_dir(rot.y, stickYaw, kPi / 8));
    advanceMotionInPlace();
    calcNullPart();
    Add_nullspeedDir(this, stickYaw);
}

void pl00::chooseFreely() {
    // The jump prompt is considered only when no action was chosen on this frame.
    if (!selectAct(Cancel::Free)) {
        ckJumpPrompt();
    }
}
