// The attacks that are no skills: out of a dash or an evade, upward, behind him, and at things on the ground.
//
// actCount: frames left to turn to the target.
#include "enemy/em_manage.h"
#include "object/motion/motion_format.h"
#include "player/context_actions.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

namespace {

// One attack as data. The handlers pass power through ratedPower, so these numbers are multiples
// and not final damage.
struct StrikeRow {
    MotionWords motion;
    s32 power;  // times his attack rate
    s32 shape;
    s32 kind;
    f32 startFrame = 0;
};

// By DashAttackVariant.
constexpr StrikeRow kDashAttacks[] = {
    {.motion = PlMotion::DashPunch, .power = 15, .shape = 4, .kind = 26, .startFrame = 2},
    {.motion = PlMotion::DashKick, .power = 10, .shape = 4, .kind = 26, .startFrame = 5},
    {.motion = PlMotion::DashSlide, .power = 10, .shape = 3, .kind = 27, .startFrame = 2},
};

// By UpwardVariant.
constexpr StrikeRow kUpwardStrikes[] = {
    {.motion = PlMotion::UpwardStrike, .power = 20, .shape = 24, .kind = 29},
    {.motion = PlMotion::UpwardLauncher, .power = 20, .shape = 25, .kind = 11},
};

// Compared squared in stopShortOfTarget: he halts once the squared distance is under 1.21.
constexpr f32 kReach = 1.1f;
// Serves both as the frame the motion starts on and as the zero of the flight, so the two cannot
// drift apart.
constexpr f32 kLeapStartFrame = 15;

}  // namespace

// actTimer4: frames for which the attack stays live; a landed hit cuts it short.
void pl00::actDashAttack() {
    keepAlive();
    // The remainder keeps the index inside the table: with three rows, a subStep of 3 gives row 0.
    const StrikeRow& row = kDashAttacks[subStep.number() % std::size(kDashAttacks)];
    if (beginAction()) {
        lockOnForStrike(LockSearch::Dash);
        setAtk({ratedPower(row.power), row.shape, row.kind, CoreSe::Kick});
        playMotion(row.motion, {.blend = 3, .startFrame = row.startFrame, .flags = MotionFlag::SeedRoot});
        if (subStep == DashAttackVariant::Slide) {
            takeOffTimer = 15;
        }
        // Long enough to stand for the whole motion until a hit lowers it.
        actTimer4 = 999;
        actCount = 10;
    }
    if (isPlaying()) {
        const bool runsThrough = subStep == DashAttackVariant::Punch;
        trackTarget(kPi / 8);
        advanceStrike();
        // The punch carries on through the target. The others halt when nearer than 1.4, and must
        // do so before the root motion is applied.
        if (!runsThrough) {
            stopShortOfTarget(1.4f);
        }
        if (inWindow(PlWindow::Boost)) {
            // Scales the speed after the stop, so a halted kick or slide stays at 0.
            nullSpeed.z *= 1.5f;
        }
        applyRootMotion();
    }
    if (ckAtkHit()) {
        // The minimum lets a hit shorten the time but not extend it: 999 drops to 2, while a
        // further hit with 1 left keeps 1.
        actTimer4 = std::min(actTimer4, 2);
    }
    if (countDown(actTimer4)) {
        setAtkCollision();
    }
    // finishStrike is not used here because it would arm the attack on every frame, even after
    // actTimer4 has run out.
    selectAct(Cancel::InWindows);
}

void pl00::actEvadeCounter() {
    plFlag.set(PlFlag::SnapFeet);
    keepAlive();
    if (beginAction()) {
        // Comes before the search, so the points depend on the target he came in with and not on a
        // newly found one.
        rewardEnemyTarget();
        lockOnForStrike(LockSearch::Attack);
        setAtk({.atkPower = ratedPower(8), .atkShape = 2, .atkKind = 24});
        playMotion(PlMotion::EvadeCounter, {.blend = 3});
        actCount = 50;
        takeOffTimer = 2;
    }
    if (isPlaying()) {
        playAimedStrike();
        // Until the cancel window opens the timer is put back to 2 on every frame.
        if (!inWindow(PlWindow::AttackCancel)) {
            takeOffTimer = 2;
        }
    }
    finishStrike();
}

void pl00::actChargeFollowUp() {
    keepAlive();
    if (beginAction()) {
        lockOnForStrike(LockSearch::Attack);
        // Here the search has already run, so a target found just now earns the points too.
        rewardEnemyTarget();
        setAtk({.atkPower = ratedPower(10), .atkShape = 11, .atkKind = 10});
        playMotion(PlMotion::RisingKick, {.blend = 5});
        actCount = 50;
    }
    if (isPlaying()) {
        playAimedStrike();
    }
    finishStrike();
}

void pl00::actUpwardStrike() {
    // Also the row index: false picks the plain strike in row 0, true the launcher in row 1. Any
    // variant but Strike launches.
    const bool launches = subStep != UpwardVariant::Strike;
    if (beginAction()) {
        const StrikeRow& row = kUpwardStrikes[launches];
        rewardEnemyTarget();
        setAtk({ratedPower(row.power), row.shape, row.kind, CoreSe::HeavyHit});
        playMotion(row.motion, {.blend = 3});
        mutekiTimer = 15;
    }
    if (isPlaying()) {
        holdLockTarget();
        // The call has to stay on the left, since it advances the motion for both variants. At the
        // end only the plain strike lets go of the target; the launcher keeps it.
        if (playSlowMotionStrike(0.1f) && !launches) {
            clearLockTarget();
        }
    }
    finishStrike();
}

void pl00::actSpecialStrike() {
    mutekiTimer = 3;
    if (beginAction()) {
        const bool turning = subStep.number() != 0;
        clearLockTarget();
        // A fixed power that bypasses ratedPower, so his attack rate does not change it.
        setAtk({.atkPower = 50, .atkShape = turning ? 38 : 37, .atkKind = 29, .atkSeNo = CoreSe::HeavyHit});
        playMotion(turning ? PlMotion::StrikeBehindTurning : PlMotion::StrikeBehind);
        CoreSave.addGameLevelPoint(100);
        mutekiTimer = 15;
    }
    if (isPlaying()) {
        playSlowMotionStrike(0.05f);
    }
    finishStrike();
}

// actTimer: whether the foot has yet to connect.
void pl00::actKick() {
    if (beginAction()) {
        breakOffFight();
        setAtk({.atkPower = 20, .atkShape = 11, .atkKind = 10});
        playMotion(PlMotion::RisingKick, {.blend = 3});
        actTimer = true;
    }
    if (isPlaying()) {
        advanceStrike();
        applyRootMotion();
        // Clears the flag on the first frame of either hit window, so the bombs are kicked once in
        // each action.
        if (inWindow(PlWindow::HitA | PlWindow::HitB) && std::exchange(actTimer, false)) {
            KickBombsAhead(*this);
        }
    }
    finishStrike();
}

// He flies from actVec0 to actAimPoint.
void pl00::actLeap() {
    if (beginAction()) {
        breakOffFight();
        actVec0 = *pos;
        // Worked out once at the start, so the landing point stays put during the flight.
        actAimPoint = LeapLandingPoint(*this);
        playMotion(PlMotion::Leap, {.blend = 3, .startFrame = kLeapStartFrame});
    }
    if (isPlaying()) {
        const bool landed = advanceStrike();
        const f32 lastFrame = motion.data.read<MTB3_HEADER>().frameCount - 1.0f;
        // The share of the flight that is done. With 46 frames the last is 45, so frame 30 gives
        // (30 - 15) / (45 - 15) = 0.5.
        const f32 flown = base::divide(motionFrame - kLeapStartFrame, lastFrame - kLeapStartFrame);
        // The position is set outright from the two ends, not added to. On the last frame the
        // share is forced to 1, so he ends exactly on the landing point.
        pos->setXYZ(VecLerp(actVec0, actAimPoint, landed ? 1 : base::clamp(flown, 0, 1)));
        // In the air the line alone moves him; root motion on top would push him off it.
        if (!inWindow(PlWindow::Airborne)) {
            applyRootMotion();
        }
        if (inWindow(PlWindow::HitA)) {
            PutOutFireAhead(*this);
        }
        motSeqFlag.set(PlWindow::Boost);
    }
    finishStrike();
}

// Both hit sets get the same data, and the heat mark is written each time so that none is left
// over from an earlier attack.
void pl00::setAtk(const AtkSet& set, bool fromHeat) {
    setAtkSetA(set);
    setAtkSetB(set);
    atkFromHeat = fromHeat;
}

void pl00::lockOnForStrike(LockSearch pattern) {
    searchLockTarget(pattern);
    holdLockTarget(45);
}

void pl00::rewardEnemyTarget() {
    if (lockedOnEnemy()) {
        CoreSave.addGameLevelPoint(20);
    }
}

void pl00::breakOffFight() {
    clearLockTarget();
    clearActBtnUnit();
    clearMotionCam();
}

// Turning ends when actCount has run out, but the hold on the target is renewed on every call.
void pl00::trackTarget(f32 rate) {
    if (countDown(actCount)) {
        turnToLockTarget(rate);
    }
    holdLockTarget();
}

// Leaves the root motion to the caller, who may bend it first.
bool pl00::advanceStrike() {
    const bool ended = advanceMotionInPlace();
    if (ended) {
        clearMotionCam(true);
        // The action has changed by the time this returns, yet callers still apply the root motion
        // of this last frame.
        start(PlAction::Stand);
    }
    return ended;
}

// Feeds a fading push into the speed ahead: a pushDist of 1 adds 1, then 0.9, then 0.81. It takes
// effect only if applyRootMotion follows.
void pl00::pushForward() {
    nullSpeed.z += pushDist;
    pushDist *= 0.9f;
}

// Takes away ground speed and leaves the height alone. It works only between advanceStrike, which
// sets the speed, and applyRootMotion, which uses it.
void pl00::stopShortOfTarget(f32 distance) {
    if (lockTargetDistSq() < distance * distance) {
        nullSpeed.x = nullSpeed.z = 0;
    }
}

void pl00::playAimedStrike() {
    trackTarget(kPi / 16);
    advanceStrike();
    stopShortOfTarget(kReach);
    applyRootMotion();
}

bool pl00::playSlowMotionStrike(f32 enemyRate) {
    setMotionCam();
    const bool ended = advanceStrike();
    applyRootMotion();
    if (inWindow(PlWindow::SlowMotion)) {
        // Asked for again on each frame of the window; a smaller rate slows the enemies more.
        g_EmManage.SetSpeedRate(enemyRate);
    }
    return ended;
}

// Arms the attack and lets the player cancel it. True when he did.
bool pl00::finishStrike() {
    setAtkCollision();
    const bool cancelled = selectAct(Cancel::InWindows);
    // A cancelled strike does not reach the end in advanceStrike, so the camera has to be released
    // here as well.
    if (cancelled) {
        clearMotionCam(true);
    }
    return cancelled;
}
