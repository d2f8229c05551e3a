// The moves through the room's gimmicks rather than against enemies: lifting a heavy object, climbing up and jumping
// down a ledge, and the scripted jump and poses that room modules start. All of them keep him invulnerable.
//
// chargeLevel: while lifting, the heading toward which he turns. lookTarget, scriptParam: the point and heading that
// the prompt or the room module gave.
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "player/context_actions.h"
#include "player/mash_meter.h"
#include "player/pl00.h"
#include "roomobj/om_throw.h"
#include "sound/snd.h"

namespace {

enum class LedgeStep : u8 { Start, Play, StartLanding, Landing };

constexpr MotionWords kLiftAhead{440, 441};
constexpr MotionWords kLiftBehind{215, 216};
constexpr MotionWords kObjectLiftAhead{442, 443};
constexpr MotionWords kObjectLiftBehind{222, 229};
constexpr MotionWords kClimb{305, 306};
constexpr MotionWords kJumpDown{307, 308};
constexpr MotionWords kLedgeLanding{309, 310};
constexpr MotionWords kScriptedJump{556, 557};
constexpr MotionWords kScriptedLanding{564, 565};
constexpr MotionWords kIgnition{558, 559};
constexpr MotionWords kLookCliff{597, 598};
constexpr MotionWords kPyramidIn{566, 567};

constexpr f32 kLiftRate = 1.25f;
constexpr f32 kLiftSearchRange = 40.0f;
constexpr f32 kBehind = 2.3561945f;  // 135 degrees
constexpr f32 kLiftTurnRate = 0.224399f;

constexpr cVec kRaise{0, 0.5f, 0};

constexpr MotionWords kPullCaught{568, 569};
constexpr MotionWords kPullStruggling{570, 571};
constexpr MotionWords kPullEscaped{572, 573};
constexpr MotionWords kPullSwallowed{574, 575};
constexpr s16 kPullSe = 245;  // room sounds
constexpr s16 kGroanSe = 246;
constexpr s16 kSwallowSe = 247;
constexpr s16 kGroanFrames = 10;
constexpr f32 kPullBudget = 30;
constexpr f32 kPullDrift = 0.1f;
constexpr f32 kPullRates[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.5f};
constexpr MashRule kPullMash{.limits = MashLimits::kEightLevels, .rates = kPullRates};

}  // namespace

void pl00::actLift() {
    mutekiTimer = 5;
    g_EmManage.SetSlotWait(2);
    g_EmManage.SetPlCatched();
    setRate(kLiftRate);
    if (heldObject) {
        SetMotionStep(heldObject.get(), kLiftRate);
    }
    if (beginAction()) {
        btnHistory = {};
        clearLockTarget();
        beginLift();
        return;
    }
    setMotionCam();
    if (inWindow(PlWindow::AttackCancel)) {
        const f32 turn = Turn_dest_dir(chargeLevel, VecHeading(*pos, actAimPoint), kLiftTurnRate);
        chargeLevel = Adjust_theta(chargeLevel + turn);
        rot.y = Adjust_theta(rot.y + turn);
    }
    if (advanceMotion()) {
        clearMotionCam(true);
        start(PlAction::Stand);
    }
}

// He turns to an enemy for the throw that follows; one behind him calls for the lift that turns him about.
void pl00::beginLift() {
    VecRotY(actAimPoint, {0, 0, 1.0f}, rot.y);
    actAimPoint = *pos + actAimPoint;
    bool behind = false;
    if (cGameObj* enemy = g_EmManage.SearchTarget(*pos, rot.y, kLiftSearchRange, kPi)) {
        lockTarget = enemy;
        actAimPoint = *enemy->getLockOnPos();
        behind = std::fabs(Turn_dest(*pos, rot.y, actAimPoint, kPi)) > kBehind;
    }
    chargeLevel = rot.y;
    liftThrowObj();
    cOmThrow* object = heldObject;
    if (object) {
        object->playMotionFrom(motionPack, behind ? kObjectLiftBehind : kObjectLiftAhead);
        object->setScrSollEnable(false);
    }
    if (behind) {
        playMotion(kLiftBehind);
        chargeLevel = Adjust_theta(rot.y + kPi);
    } else {
        playMotion(kLiftAhead);
    }
    clearLockTarget();
}

void pl00::actClimbUp() {
    using enum LedgeStep;
    mutekiTimer = 5;
    switch (step.as<LedgeStep>()) {
        case Start:
            beginAction();
            btnHistory = {};
            clearLockTarget();
            playMotion(kClimb);
            break;
        case Play:
            climbing();
            if (advanceMotionInPlace()) {
                step = StartLanding;
            }
            break;
        case StartLanding:
            setPos(lookTarget);
            playMotion(kLedgeLanding);
            step = Landing;
            break;
        case Landing: landThenStand(); return;
    }
    applyRootMotion();
}

void pl00::actJumpDown() {
    using enum LedgeStep;
    mutekiTimer = 5;
    switch (step.as<LedgeStep>()) {
        case Start:
            beginAction();
            btnHistory = {};
            clearLockTarget();
            setPos({lookTarget.x, pos->y, lookTarget.z});
            rot.y = scriptParam;
            playMotion(kJumpDown);
            break;
        case Play: {
            climbing();
            const bool ended = advanceMotionInPlace();
            nullSpeed.z *= 2;
            applyRootMotion();
            if (ended || landedFrom(prevPos)) {
                step = StartLanding;
            }
            return;
        }
        case StartLanding:
            SetEffectParts(eEffDataType::Core, base::toNumber(PlEffect::Landing), this, -1);
            playMotion(kLedgeLanding);
            step = Landing;
            break;
        case Landing: landThenStand(); return;
    }
    applyRootMotion();
}

// A scripted jump may be fatal: its fall motion cues the death before it has found the ground, and then the ground
// comes too late.
void pl00::actJump() {
    using enum LedgeStep;
    mutekiTimer = 5;
    objFlag.set(ObjFlag::NeverClipped);
    switch (step.as<LedgeStep>()) {
        case Start:
            beginAction();
            btnHistory = {};
            clearLockTarget();
            rot.y = scriptParam;
            playMotion(kScriptedJump);
            break;
        case Play: fallOrLand(); return;
        case StartLanding:
            SetEffectParts(eEffDataType::Core, base::toNumber(PlEffect::Landing), this, -1);
            playMotion(kScriptedLanding);
            step = Landing;
            break;
        case Landing: landThenStand(); return;
    }
    applyRootMotion();
}

void pl00::fallOrLand() {
    setMotionCam();
    plFlag.set(PlFlag::EventPose | PlFlag::FixedPose);
    g_CollSolidManage.SetActive(this, false);
    motionPlayFlag.set(MotionFlag::NoLoop);
    if (advanceMotionInPlace()) {
        Sys.gameFlags.set(GameFlag::GameOver);
    }
    applyRootMotion();
    if (inWindow(PlWindow::HitA) && vital > 0) {
        vital = 0;
        Snd.DieDemoStart();
        setVibration(Vibration::Heavy);
    }
    cVec ground;
    if (inWindow(PlWindow::AttackCancel) &&
        ChkLine(*pos + kRaise, *pos - cVec{0, 1.0f, 0}, {.hitPos = &ground, .categories = SurfaceCategory::Floor})) {
        pos->y = ground.y;
        step = LedgeStep::StartLanding;
        plFlag.clear(PlFlag::EventPose | PlFlag::FixedPose);
        g_CollSolidManage.SetActive(this, true);
        motSeqFlag.clear(PlWindow::Airborne);
    }
}

// Actions 52 and 53.
void pl00::actScriptedPose() {
    mutekiTimer = 5;
    if (beginAction()) {
        setPos({lookTarget.x, pos->y, lookTarget.z});
        rot.y = scriptParam;
        playMotion(isIn(PlAction::Ignition) ? kIgnition : kLookCliff);
    }
    setMotionCam();
    if (advanceMotion()) {
        clearMotionCam(true);
        start(PlAction::Stand);
    }
}

void pl00::actPyramidIn() {
    mutekiTimer = 5;
    plFlag.set(PlFlag::EventPose | PlFlag::FixedPose);
    if (beginAction()) {
        playMotion(kPyramidIn);
    }
    setMotionCam();
    advanceMotion();
}

void pl00::climbing() {
    setMotionCam();
    plFlag.set(PlFlag::EventPose);
    g_CollSolidManage.SetActive(this, false);
}

// In the fall's landing window: whether the way from `from` meets the floor, where he then stands.
bool pl00::landedFrom(const cVec& from) {
    cVec ground;
    if (!inWindow(PlWindow::AttackCancel) ||
        !ChkLine(from + kRaise, *pos, {.hitPos = &ground, .categories = SurfaceCategory::Floor})) {
        return false;
    }
    pos->y = ground.y;
    return true;
}

void pl00::landThenStand() {
    setMotionCam();
    const bool ended = advanceMotionInPlace();
    applyRootMotion();
    if (ended) {
        clearMotionCam(true);
        start(PlAction::Stand);
    }
}

// The pull toward a point in the sand, which he struggles against by mashing. actAimPoint: the point; escapeDistance:
// how far he must get from it. chargeLevel: the pull's budget, spent at his motion rate; once it is gone, the point
// swallows him when he is close enough. actCount: frames to the next groan.
void pl00::actPullStruggle() {
    using enum PullStep;
    mutekiTimer = 30;
    g_EmManage.SetSlotWait(2);
    g_EmManage.SetPlCatched();
    plFlag.set(PlFlag::HeatDrainPaused);
    g_CollSolidManage.SetActive(this, false);
    switch (step.as<PullStep>()) {
        case Start:
            beginAction();
            step = Caught;
            dropAll();
            playMotion(kPullCaught);
            Snd.SeCall(eSeBlk::Room, kPullSe, *this);
            break;
        case Caught:
            turnAwayFromPull();
            setMotionCam();
            pullAlong(-kPullDrift, advanceMotionInPlace(), StartStruggle);
            break;
        case StartStruggle:
            playMotion(kPullStruggling);
            actCount = kGroanFrames;
            chargeLevel = kPullBudget;
            resetMash(kPullMash);
            step = Struggle;
            [[fallthrough]];
        case Struggle: struggle(); break;
        case StartSwallowed:
            playMotion(kPullSwallowed);
            Snd.DieDemoStart();
            setVibration(Vibration::Heavy);
            Snd.SeCall(eSeBlk::Room, kSwallowSe, *this);
            step = Swallowed;
            break;
        case Swallowed:
            motionPlayFlag.set(MotionFlag::NoLoop);
            if (advanceMotionInPlace()) {
                vital = 0;
                Sys.gameFlags.set(GameFlag::GameOver);
            }
            break;
        case StartEscaped:
            playMotion(kPullEscaped);
            step = Escaped;
            break;
        case Escaped:
            if (advanceMotion()) {
                clearMotionCam(true);
                start(PlAction::Stand);
            }
            break;
    }
}

void pl00::struggle() {
    SetActionBtn20();
    updateMash(kPullMash);
    advanceMotionInPlace();  // at the mash's rate; the pull, not the motion, moves him
    turnAwayFromPull();
    const f32 distance = kelVu0MagnitudeXZ(*pos, actAimPoint);
    f32 speed = (playSpeed - 1.5f) * 0.1f;
    if (speed < 0 && distance < 0.3f) {
        speed = 0;
    }
    if (chargeLevel > 0) {
        chargeLevel -= playSpeed;
    }
    pullAlong(speed, false, PullStep::Struggle);
    if (distance < 0.5f && chargeLevel <= 0) {
        step = PullStep::StartSwallowed;
    } else if (distance > escapeDistance) {
        setRate(1);
        step = PullStep::StartEscaped;
    }
    if (countDown(actCount) && actCount == 0) {
        actCount = kGroanFrames;
        Snd.SeCall(eSeBlk::Room, kGroanSe, *this);
    }
}

void pl00::turnAwayFromPull() {
    const f32 away = VecHeading(actAimPoint, *pos);
    rot.y = Adjust_theta(rot.y + Turn_dest_dir(rot.y, away, playSpeed * kPi / 8));
}

// Moves him `forward` along his facing; at the motion's end, with `ended`, on to `next`.
void pl00::pullAlong(f32 forward, bool ended, PullStep next) {
    nullSpeed = {0, 0, forward};
    applyRootMotion();
    if (ended) {
        step = next;
    }
}
