// Dodging out of the way, and swaying on the spot.
#include "collision/shape/collision_manager.h"
#include "core/random.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

namespace {

// Each dodge is a row of data that actDodge reads, while the sway in actEvade is written out by
// hand. Both set up in the beginAction branch, advance their motion while isPlaying holds, and
// then call selectAct so that another action can cut in. During its first frames actEvade also
// looks for something passing close by, and pays for it once through rewardNearMiss, which chains
// near misses into heat and game level points.
struct DodgeRow {
    MotionWords motion;
    PlEffect effect;
    bool sound = true;
    f32 muteki = 0;
    bool circles = false;  // round the focus target
    f32 travel = 1;
    s16 attackFrames = 0;  // in which a dash attack can follow
};

// By DodgeVariant.
constexpr DodgeRow kDodges[] = {
    {.motion = PlMotion::Dash, .effect = PlEffect::Dash, .attackFrames = 12},
    {.motion = PlMotion::DodgeBack, .effect = PlEffect::DodgeBack, .sound = false, .muteki = 12},
    {.motion = PlMotion::DodgeLeft, .effect = PlEffect::DodgeLeft, .muteki = 5, .circles = true, .travel = 1.2f},
    {.motion = PlMotion::DodgeRight, .effect = PlEffect::DodgeRight, .muteki = 5, .circles = true, .travel = 1.2f},
};

// The evade's `actTimer`.
enum NearMiss : s32 { kNone, kSeen, kRewarded };

constexpr s32 kEvadeFrames = 8;

}  // namespace

// actCount: frames left for a dash attack.
void pl00::actDodge() {
    // The rows must keep the order of DodgeVariant. The modulo wraps a larger number back into the
    // table, so 5 would give row 1.
    const DodgeRow& dodge = kDodges[subStep.number() % std::size(kDodges)];
    if (beginAction()) {
        btnHistory = {};
        stopLoopSe();
        // Tested before clearLockTarget below, since the back dodge drops its target there and
        // could no longer earn the points.
        if (subStep != DodgeVariant::Dash && lockedOnEnemy()) {
            CoreSave.addGameLevelPoint(8);
        }
        if (dodge.circles) {
            searchLockTarget(LockSearch::Dodge);
        } else {
            clearLockTarget();
        }
        playMotion(dodge.motion, {.blend = 3});
        playEffect(dodge.effect);
        if (dodge.sound) {
            playSe(CoreSe::Dodge);
        }
        // A row whose muteki is 0, such as the dash, leaves a timer that is already running as it
        // is.
        mutekiTimer = dodge.muteki > 0 ? dodge.muteki : mutekiTimer;
        actCount = dodge.attackFrames;
    }
    if (isPlaying()) {
        holdLockTarget();
        plFlag.set(PlFlag::Dashing, subStep == DodgeVariant::Dash);
        if (dodge.circles && !lockTarget) {
            searchLockTarget(LockSearch::Dodge);
        }
        // countDown stands first so that the frames run out even while the stick is released.
        plFlag.set(PlFlag::DashAttackOpen, countDown(actCount) && stickHold);
        turnToLockTarget(kPi / 16);
        if (advanceMotionInPlace()) {
            start(PlAction::Stand);
        }
        nullSpeed.x *= dodge.travel;
        nullSpeed.z *= dodge.travel;
        applyRootMotion();
    }
    selectAct(Cancel::InWindows);
}

// actTimer: a NearMiss. actTimer2: frames left in which nothing can hit him.
void pl00::actEvade() {
    if (beginAction()) {
        btnHistory = {};
        searchLockTarget(LockSearch::Dodge);
        stopLoopSe();
        // Plays the variant drawn by the previous sway; the next one is drawn only afterwards.
        playMotion(PlMotion::Evades[evadeVariant], {.blend = 3});
        playSe(CoreSe::Stomp);
        // Never the same sway twice in a row.
        evadeVariant = (evadeVariant + (coinFlip() ? 2 : 1)) % std::size(PlMotion::Evades);
        actTimer = kNone;
        actTimer2 = kEvadeFrames;
    }
    if (isPlaying()) {
        holdLockTarget();
        turnToLockTarget(kPi / 16);
        comboList = 0;
        if (countDown(actTimer2)) {
            plFlag.set(PlFlag::EvadeCounterOpen);
            takeOffTimer = 2;
            const cVec chest = *pos + V0101;
            if (actTimer == kNone && g_CollisionManager.checkNearCollision(eCollisionLayer::PlayerTake, chest, 1.5f)) {
                actTimer = kSeen;
            }
        }
        playThenStand();
    }
    // Kept for the test below: a cancel still pays for a near miss already seen, which otherwise
    // waits until the 8 frames are up. kRewarded then bars a second payment.
    const bool left = selectAct(Cancel::InWindows);
    if (actTimer == kSeen && (left || actTimer2 == 0)) {
        actTimer = kRewarded;
        rewardNearMiss();
    }
}

void pl00::rewardNearMiss() {
    // Once the window has run out the chain starts again from 0.
    const u8 earlier = nearMissWindow > 0 ? nearMissCount : 0;
    nearMissCount = earlier + 1;
    nearMissWindow = 45;
    if (nearMissCount == 5) {
        playSe(CoreSe::NearMissBonus);
        CoreSave.addGameLevelPoint(100);
    }
    // At game level 5 the first of a chain gives 1.5 * 0.5 = 0.75, and a later one 0.25.
    g_HeatSys.AddHeatGage((earlier == 0 ? 1.5f : 0.5f) * (CoreSave.getGameLevel() == 5 ? 0.5f : 1.0f));
    // Passes for 0, 3 and 6 earlier ones, so he calls out on the 1st, 4th and 7th.
    if (earlier % 3 == 0) {
        playSe(CoreSe::HeroNearMiss);
    }
    CoreSave.addGameLevelPoint(50);
}
