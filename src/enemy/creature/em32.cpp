/*
 * Flies a bird through its actions, with each move checking the perch and hits first, then acting,
 * then setting wings, place and pose. A wild bird goes from pecking to startled to flying away. A
 * tame one rides on its owner's arm, circles when he is hurt, lands and takes its seat again.
 * `perchOwner` ties these together: taking the seat sets it, leaving the arm clears it, and the
 * bird is held to the arm only while it is set.
 */
#include "enemy/creature/em32.h"

#include "collision/damage/damage_unit.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/creature/creature_motions.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/roster_body.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "object/motion/motion.h"
#include "player/pl00.h"
#include "sound/snd.h"

namespace {

constexpr f32 kNoticeSq = 225;   // 15 units
constexpr f32 kTurnFarSq = 900;  // 30 units
constexpr f32 kClimb = 0.1f;
constexpr f32 kClimbHeights[] = {16, 12, 18, 14, 11, 13, 17, 15};  // above the hero, by serial
constexpr f32 kFlightTurns[] = {kPi / 256, 0.0160285f, kPi / 150};
constexpr s16 kInvulnerable = 3;

constexpr cVec kSeatOffset{-0.04f, 0.08f, 0};
constexpr cVec kSeatAngles{0, -0.2f, -0.2f};

constexpr f32 kCircleFrames = 450;
constexpr f32 kFirstCall = 30;
constexpr f32 kCallInterval = 150;
constexpr s16 kCallCount = 6;
constexpr f32 kRise = 0.05f;

}  // namespace

bool cEm32::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    if (!setUpModel(order)) {
        return false;
    }
    cEmBase::initEm(order, parent);
    setAction(EmMode::Normal, Action::Peck);
    perchOwner = nullptr;
    // When no seat can be had, the Peck action set above stays in force.
    if (isTame()) {
        takeSeat();
    }
    playMotion(Em32Motion::Peck);
    advanceMotionInPlace();
    calcPose();
    noLifeGauge = true;
    raderType = -1;
    setUpBody(!isTame());
    meshRH0 = getMeshPtr("RH_00");
    meshRH1 = getMeshPtr("RH_01");
    if (meshRH0) {
        meshRH0->setDisplay(false);
    }
    return true;
}

void cEm32::move() {
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    // Checked before the action, so that a bird whose owner is gone is taken down before anything
    // else is done with the perch.
    if (perchOwner.expired()) {
        leaveArm();
    }
    plDist2 = Sys.player ? kelVu0MagnitudeSqXZ(*pos, *Sys.player->pos) : base::kFloatLimit;
    // The timer keeps a hit from starting the fright over again: the startled and flying actions
    // renew it in every frame.
    if (!isTame() && vital > 0 && dmgTake && dmgTake->isHit() && mutekiTimer <= 0) {
        setAction(EmMode::Normal, Action::Startled);
    }
    ctrlFlag.clear(Em32Ctrl::Frame);
    act();
    // The fading action may have released the bird.
    if (isReleased()) {
        return;
    }
    const bool wingsOpen = (motSeqFlag.word() & kEm32WingsOpen) != 0;
    // The two meshes are swapped as a pair, so that one set of wings shows at a time; with either
    // missing, neither is touched.
    if (meshRH0 && meshRH1) {
        meshRH0->setDisplay(wingsOpen);
        meshRH1->setDisplay(!wingsOpen);
    }
    SetSeqEffect();
    followPerch();
    calcPose();
    setSolid(false);
    prevPos = *pos;
}

void cEm32::act() {
    static constexpr void (cEm32::*kNormal[])() = {&cEm32::peck, &cEm32::startled, &cEm32::flyAway,
                                                   &cEm32::ride, &cEm32::land,     &cEm32::circle};
    static constexpr void (cEm32::*kLeaving[])() = {&cEm32::hop, &cEm32::fade};
    if (mode == EmMode::Normal) {
        runAction<cEm32>(kNormal);
    } else if (mode == EmMode::Death) {
        runAction<cEm32>(kLeaving);
    }
}

// Does more than look up: without an owner it has already switched the action to FlyAway. A caller
// that gets null must return at once, or its own code would run on in an action that has ended.
cEmBase* cEm32::owner() {
    cEmBase* em275 = g_EmManage.em275;
    if (!em275) {
        leaveArm();
        setAction(EmMode::Normal, Action::FlyAway);
    }
    return em275;
}

void cEm32::takeSeat() {
    cEmBase* em275 = g_EmManage.em275;
    cParts* arm = em275 ? em275->getPart(kPerchPart) : nullptr;
    // A missing arm or a failed hanging changes nothing, so the bird stays in its current action.
    // The perch is recorded only after the hanging succeeds.
    if (!arm || !HangRootOn(*this, *arm, kSeatOffset, kSeatAngles)) {
        return;
    }
    perchOwner = em275;
    perchPart = kPerchPart;
    perchOffset = kSeatOffset;
    perchRot = kSeatAngles;
    setAction(EmMode::Normal, Action::Ride);
}

void cEm32::leaveArm() {
    TakeRootDown(*this);
    // Opacity and visibility are reset as well, so that the bird does not stay faded or hidden
    // after letting go.
    alpha() = 1;
    objFlag.clear(ObjFlag::Hidden);
    perchOwner = nullptr;
}

void cEm32::followPerch() {
    if (perchOwner) {
        FollowOwnerPart(*this, *perchOwner, perchPart, perchOffset);
    }
}

void cEm32::pickAtTheGround() {
    if (step == Step::Start || step == Step::Second) {
        // The flag is used up by the first peck of all. That one starts at a frame from 0 to 239,
        // so birds placed together do not peck in step; later pecks start at frame 0.
        const bool first = step == Step::Start && !std::exchange(pecked, true);
        playMotion(step == Step::Start ? Em32Motion::Peck : Em32Motion::Hop,
                   {.blend = 5, .startFrame = first ? static_cast<f32>(irand() % 240) : 0});
        ++step;
    }
    if (advanceMotion() && coinFlip()) {
        step = step == Step::Play ? Step::Second : Step::Start;
    }
}

void cEm32::peck() {
    pickAtTheGround();
    if (plDist2 < kNoticeSq || ctrlFlag.has(Em32Ctrl::Startle)) {
        setAction(EmMode::Normal, Action::Startled);
    }
}

void cEm32::startled() {
    mutekiTimer = kInvulnerable;
    if (step == Step::Start) {
        playMotion(Em32Motion::Startle, {.blend = 2});
        step = Step::Play;
    }
    if (advanceMotion()) {
        setAction(EmMode::Normal, Action::FlyAway);
    }
}

// actVec0: the flight per frame in its own axes; actWorkF0: the rate of its wings; actWorkF1: how high above the hero
// it climbs; actWorkF2: how fast it turns.
void cEm32::flyAway() {
    mutekiTimer = kInvulnerable;
    if (step == Step::Start) {
        playMotion(Em32Motion::Fly);
        actVec0 = {0, kClimb, kClimb};
        actWorkF0 = 1;
        // The serial spreads the flock: a bird with serial 10 takes entry 2, so it climbs to 18
        // units above the hero, and turn rate 1 from the three.
        actWorkF1 = kClimbHeights[objSerial & 7];
        actWorkF2 = kFlightTurns[objSerial % 3];
        step = Step::Play;
    }
    // Within 30 units it flies straight on; beyond that it slowly bends back towards the hero, so
    // the flight becomes a wide curve.
    if (Sys.player && plDist2 > kTurnFarSq) {
        SetTgtTurn(*Sys.player->pos, actWorkF2 * playSpeed);
    }
    const f32 heroHeight = Sys.player ? Sys.player->pos->y : 0;
    // The climb stops at the chosen height above the hero and resumes if he rises; without a hero
    // the height counts from 0.
    actVec0.y = pos->y - heroHeight < actWorkF1 ? kClimb : 0;
    flyOn();
}

// Advances the flight motion and moves along actVec0.
void cEm32::flyOn() {
    SetMotionStep(this, playSpeed * actWorkF0);
    advanceMotionInPlace();
    // The travel is scaled by the same rate as the motion, so wing beats and distance stay in
    // proportion.
    nullSpeed = actVec0 * (playSpeed * actWorkF0);
    addNullSpeed_Rotation();
    addNullSpeed();
}

void cEm32::ride() {
    cEmBase* em275 = owner();
    if (!em275) {
        return;
    }
    pickAtTheGround();
    if (em275->mode == EmMode::Damage) {
        leaveArm();
        setAction(EmMode::Normal, Action::Circle);
    }
}

void cEm32::land() {
    cEmBase* em275 = owner();
    if (!em275) {
        return;
    }
    const cVec target = kSeatOffset * em275->partOrSelf(kPerchPart).worldMatrix;
    if (step == Step::Start) {
        playMotion(Em32Motion::Land, {.blend = 5});
        step = Step::Play;
    }
    // Covers a tenth of the remaining way per frame at play speed 1: from 0.5 units away it comes
    // to 0.45, then about 0.4.
    pos->setXYZ(VecLerp(*pos, target, 0.1f * playSpeed));
    rot.y = Adjust_theta(rot.y + Turn_dest_dir(rot.y, em275->rot.y, kPi / 32 * playSpeed));
    const bool ended = advanceMotion();
    // Measured after the step towards the seat: if the arm is still more than one unit away, the
    // landing is given up for another round.
    if (em275->mode == EmMode::Damage || kelVu0LengthAB(*pos, target) > 1) {
        setAction(EmMode::Normal, Action::Circle);
    } else if (ended) {
        takeSeat();
    }
}

// actWorkF1: the circling time left; actWorkF2: the time to the next call.
void cEm32::circle() {
    cEmBase* em275 = owner();
    if (!em275) {
        return;
    }
    const cVec& home = *em275->pos;
    const f32 distanceSq = kelVu0MagnitudeSqXZ(*pos, home);
    switch (step.as<Step>()) {
        case Step::Start:
            playMotion(Em32Motion::Startle, {.blend = 2});
            // Has to be set before the first `call` below, which counts it down in each frame of
            // circling.
            actWorkF2 = kFirstCall;
            step = Step::Play;
            [[fallthrough]];
        case Step::Play:
            if (advanceMotion()) {
                step = Step::Second;
            }
            break;
        case Step::Second:
            playMotion(Em32Motion::Fly);
            actWorkF0 = 1;
            actVec0 = {0, 0, kClimb};
            // Counts play speed, so at speed 1 the round lasts 450 frames.
            actWorkF1 = kCircleFrames;
            step = Step::PlaySecond;
            [[fallthrough]];
        case Step::PlaySecond:
            // Within four units of the owner it flies straight; outside it turns gently back,
            // while it rises to 2.5 units above him.
            if (distanceSq > 4 * 4) {
                SetTgtTurn(home, kPi / 128 * playSpeed);
            }
            if (pos->y < home.y + 2.5f) {
                pos->y += kRise * playSpeed;
            }
            flyOn();
            if ((actWorkF1 -= playSpeed) <= 0) {
                step = Step::Third;
            }
            break;
        case Step::Third:
            playMotion(Em32Motion::Fly);
            step = Step::PlayThird;
            [[fallthrough]];
        case Step::PlayThird:
            // The way home: a turn four times as sharp, from two units outward, and a descent to 2
            // units above the owner.
            if (distanceSq > 2 * 2) {
                SetTgtTurn(home, kPi / 32 * playSpeed);
            }
            if (pos->y > home.y + 2) {
                pos->y -= kRise * playSpeed;
            }
            flyOn();
            // Another hit on the owner starts a full new round; otherwise the bird lands once it
            // is within half a unit of him on the ground plane.
            if (em275->mode == EmMode::Damage) {
                step = Step::Second;
            } else if (distanceSq < 0.5f * 0.5f) {
                setAction(EmMode::Normal, Action::Land);
            }
            break;
    }
    call();
}

void cEm32::call() {
    if ((actWorkF2 -= playSpeed) > 0) {
        return;
    }
    actWorkF2 = kCallInterval + kCallInterval * fRand1_1();
    Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(irand() % kCallCount), *this);
}

void cEm32::hop() {
    setSolid(false);
    mutekiTimer = kInvulnerable;
    if (step == Step::Start) {
        playMotion(Em32Motion::Peck);
        step = Step::Play;
    }
    if (advanceMotion()) {
        setAction(EmMode::Death, LeaveAction::Fade);
    }
}

void cEm32::fade() {
    mutekiTimer = kInvulnerable;
    advanceMotion();
    // From full opacity this takes about ten frames. The release comes last because the bird must
    // not be used after it.
    if ((alpha() -= 0.1f) <= 0) {
        g_EmManage.ReleaseEm(this);
    }
}
