// Waiting at the placement: the placed poses and their waking, the inert stand, the watch and the staged poses.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "render/camera/parts_camera.h"
#include "roomobj/om_weapon.h"

namespace {

// Handles enemies that wait where they were placed, and the staged poses of scenes. An action is
// called again for as long as it lasts and keeps its place in `step`, where a start step sets up a
// motion and the step after it runs it. Timers and the home position live in the shared work
// fields, so a change of action makes them free for other use. The placed wait and the watch
// measure the route to the hero on the enemy's own frames and leave through wakeFromPlacement,
// while the scene poses leave through endScenePose.
enum class WaitStep : u8 { Start, Wait, StartRise, Rise };
enum class WatchStep : u8 { Start, Watch, StartTurn, Turn };
// Poses A, B, C and the walk are separate entries: nothing here leads from one to the next, so the
// wanted start value must be in `step` beforehand. Each running step must directly follow its
// start step, because `++step` moves between them.
enum class PoseStep : u8 { StartA, PoseA, StartB, PoseB, StartC, PoseC, StartWalk, Walk, StartWalkOn, WalkOn };

constexpr u32 kIdleBlend = 10;
constexpr auto kSeatedSmoke = static_cast<eEffId>(0x47);
constexpr auto kPoseEffects = static_cast<eEffDataType>(0x7b);
constexpr auto kPoseCStart = static_cast<eEffId>(0xb9);
constexpr auto kPoseCEnd = static_cast<eEffId>(0xb7);
// The parts that the scene pose's camera looks from and at.
constexpr s32 kPoseCameraEye = 36;
constexpr s32 kPoseCameraTarget = 37;
// About 20 degrees to begin a turn and 5 degrees to end it. The gap keeps the watcher from
// starting a new turn at each small move of the hero.
constexpr f32 kOffFacing = 0.34906584f;
constexpr f32 kFacing = 0.08726646f;

// Where a placed enemy waits, by its wait type, and how it gets up.
struct PlacedPose {
    u8 setType;
    u32 pose;
    u32 rise;  // 0: it wakes where it stands
};
constexpr PlacedPose kPlacedPoses[] = {
    {.setType = 1, .pose = 255, .rise = 257},  {.setType = 4, .pose = 259, .rise = 261},
    {.setType = 5, .pose = 265, .rise = 267},  {.setType = 0x18, .pose = 253, .rise = 0},
    {.setType = 0x19, .pose = 271, .rise = 0},
};
// So that those placed together do not move in step: the start frame by the low bits of the set number.
constexpr f32 kLoopPhases19[] = {0, 30, 15, 45, 10, 40, 5, 25};

// Null for a type without a row; such an enemy stands idle and wakes without a rising motion.
const PlacedPose* placedPose(u8 setType) {
    for (const PlacedPose& row : kPlacedPoses) {
        if (row.setType == setType) {
            return &row;
        }
    }
    return nullptr;
}

// Eases x and z back and leaves the height alone. At rate 0.005, an enemy 1 unit off is 0.995 off
// after one call.
void pullHome(cVec& position, const cVec& home, f32 rate) {
    position.x = position.x * (1 - rate) + home.x * rate;
    position.z = position.z * (1 - rate) + home.z * rate;
}

constexpr auto kSleepFlags = Flags<EmSetFlag>::fromWord(0x8000);
constexpr auto kHiddenFlags = Flags<EmSetFlag>::fromWord(0x10000000);
constexpr auto kStillFlags = Flags<EmSetFlag>::fromWord(0x100000);

}  // namespace

// A held weapon takes precedence over the pose table, and the plain idle is the last resort. Set
// number 10 gives phase 2: type 0x18 then starts at frame 5, type 0x19 at frame 15.
void cEm00::startPlacedPose() {
    const u8 type = setData.pattern;
    f32 startFrame = 0;
    const s32 phase = setData.setNo & 7;
    if (type == 0x18) {
        startFrame = static_cast<f32>(7 - phase);
    } else if (type == 0x19) {
        startFrame = kLoopPhases19[phase];
    }
    if (heldWeapon) {
        playWords(type == 9 ? Em00Motion::WeaponAmbushPose : kEm00WeaponMoves.idle, 0, startFrame);
    } else if (const PlacedPose* pose = placedPose(type)) {
        playWords(pose->pose, 0, startFrame);
    } else {
        startIdle(0);
    }
    if (Em00Kinds::kBomberGroup.has(kind) && type == 4) {
        setMotionEffect(eEffDataType::Enemy, kSeatedSmoke);
    }
}

void cEm00::waitPlaced() {
    using enum WaitStep;
    emState.set(Em00State::NormalRan);
    if (enterStep(Start)) {
        emState.set(Em00State::Dormant);
        startPlacedPose();
        // The home that waitPlacedWatch pulls the enemy back to.
        workVec = *pos;
        // Holds off waking by route or by mere closeness. Power-ups, orders and trouble nearby are
        // not held off.
        actWork0 = 30;
        actWork2 = 0;
    }
    if (step == Wait) {
        waitPlacedWatch();
    }
    // waitPlacedWatch may have just set this step, so the rise begins in the same call as the
    // waking.
    if (enterStep(StartRise)) {
        clearNoMove();
        const PlacedPose* pose = placedPose(setData.pattern);
        if (pose && pose->rise != 0) {
            playWords(pose->rise, kIdleBlend);
            emState.clear(Em00State::Dormant);
            // An enemy sent by an order gets up without being marked active; one that woke by
            // itself is marked.
            if (actWork2 == 0) {
                emState.set(Em00State::Active | Em00State::NormalRan);
            }
        } else {
            // The action has changed here, so the return keeps the Rise test below from reading
            // the new action's step.
            wakeFromPlacement();
            return;
        }
    }
    if (step == Rise && advance()) {
        wakeFromPlacement();
    }
}

// Decides whether the wait ends. Distances are squared, so 64 means 8 units and 9 means 3; the
// sight and route checks run on the enemy's own frames to spread their cost.
void cEm00::waitPlacedWatch() {
    const u8 type = setData.pattern;
    if (type == 5) {
        emState.set(Em00State::NoWalls);
    }
    if (setData.flags.has(kStillFlags)) {
        emState.set(Em00State::NoGround);
    }
    if (alpha() > 0) {
        advance();
        pullHome(*pos, workVec, 0.005f);
    }
    const bool mine = isMyFrame();
    if (mine && plDist2 < 64) {
        ckLineOfSight();
    }
    const bool sleeping = setData.flags.has(kSleepFlags);
    const bool hidden = setData.flags.has(kHiddenFlags);
    const bool seen = emState.has(Em00State::MayAttack);
    bool wake = false;
    if (!sleeping && !hidden) {
        if (!countDown(actWork0)) {
            if (seen && mine && plDist2 < 64) {
                searchPath(heroPos());
                emState2.set(Em00State2::RouteFound, getPathPos(&pathPos));
                // The walking distance counts, not the straight line: a hero 5 units off behind a
                // wall, with a route of 12, does not wake it here.
                wake = pathLength < 8;
            }
            wake = wake || plDist2 < 9;
        }
        if (seen && mine) {
            wake = wake || g_EmManage.CkDamageEmNear(*pos, 4) || g_EmManage.CkEm00Near(this, *pos, 3);
        }
        wake = wake || powerUpTimer != 0;
    }
    if (hidden) {
        g_CollSolidManage.SetActive(this, false);
        emState.set(Em00State::Reacting);
    }
    // A power-up wakes a sleeper of any type, but a hidden enemy that is not also sleeping only if
    // its type is 9.
    if ((sleeping || hidden) && powerUpTimer != 0) {
        wake = type == 9 || sleeping;
    }
    // An order or a goto ends the wait whatever the sleep and hidden flags say.
    const bool ordered = emState.has(Em00State::StartOrder) || gotoTimer > 0;
    if (!wake && !ordered) {
        return;
    }
    actWork2 = ordered ? 1 : 0;
    // Type 9 strikes straight out of its ambush when ordered; a goto alone sends it through the
    // normal rise.
    if (type == 9 && emState.has(Em00State::StartOrder)) {
        clearNoMove();
        heldWeapon ? setAction(Em00Action::WeaponStrike, 0, 1) : setAction(Em00Action::AttackSingle);
        return;
    }
    step = WaitStep::StartRise;
}

// A taunt comes half the time, and only when no goto or power-up is pending; otherwise think2
// chooses.
void cEm00::wakeFromPlacement() {
    if (coinFlip() && gotoTimer <= 0 && powerUpTimer < 1) {
        setAction(Em00Action::TauntPose);
    } else {
        think2();
    }
}

// Inert: neither the hero's distance nor a power-up is looked at, so only a start order or a goto
// ends it. The body's collision is switched off again on each call.
void cEm00::stayHome() {
    emState.set(Em00State::NormalRan);
    g_CollSolidManage.SetActive(this, false);
    if (enterStep(WaitStep::Start)) {
        if (Em00Kinds::kBomberGroup.has(kind)) {
            playWords(Em00Motion::BomberHome, 0);
        } else {
            startIdle(0);
        }
        emState.set(Em00State::Dormant);
        workVec = *pos;
    }
    if (alpha() > 0) {
        advance();
        pullHome(*pos, workVec, 0.01f);
    }
    if (emState.has(Em00State::StartOrder) || gotoTimer > 0) {
        // The vault starts from the enemy's own place and heading, stored as if they were a wall
        // hit.
        wallHitPos = *pos;
        wallHitAngle = rot.y;
        setAction(Em00Action::VaultOver);
    }
}

void cEm00::watchWait() {
    using enum WatchStep;
    emState.set(Em00State::NormalRan);
    if (enterStep(Start)) {
        startIdle(kIdleBlend);
        // The idle blends in for this count before the enemy turns dormant and begins to compare
        // its facing.
        actWork0 = 10;
    }
    if (step == Watch) {
        if (countDown(actWork0)) {
            advanceMotionInPlace();
        } else {
            emState.set(Em00State::Dormant);
            if (alpha() > 0) {
                advance();
            }
            if (plAngleAbs > kOffFacing) {
                step = StartTurn;
            }
        }
    }
    if (enterStep(StartTurn)) {
        startTurnInPlace();
    }
    if (step == Turn) {
        turnToHero(kPi / 32);
        // Beyond 30 units the motion advances only on the enemy's own frames.
        if (plDist2 <= 900 || isMyFrame()) {
            advance();
        }
        if (std::fabs(turnToHeroAngle()) < kFacing) {
            // Going back to Start plays the idle again and restarts the count, so a new turn
            // cannot follow at once.
            step = Start;
        }
    }
    if ((plDist2 < 64 || powerUpTimer != 0) && isMyFrame()) {
        searchPath(heroPos());
        emState2.set(Em00State2::RouteFound, getPathPos(&pathPos));
        // A power-up wakes the watcher however long the route is.
        if (pathLength < 8 || powerUpTimer != 0) {
            emState.clear(Em00State::Dormant);
            emState.set(Em00State::Active);
            wakeFromPlacement();
            return;
        }
    }
    if (gotoTimer > 0) {
        think2();
    }
}

void cEm00::scenePose() {
    using enum PoseStep;
    emState.set(Em00State::NormalRan);
    noLifeGauge = true;
    switch (step.as<PoseStep>()) {
        case StartA:
            playWords(kind == 0x209   ? Em00Motion::PoseA209
                      : kind == 0x223 ? Em00Motion::PoseA223
                                      : Em00Motion::PoseA,
                      3);
            ++step;
            [[fallthrough]];
        case PoseA:
            if (advance()) {
                endScenePose();
            }
            break;
        case StartB:
            playWords(Em00Motion::PoseB, 3);
            ++step;
            [[fallthrough]];
        case PoseB:
            framePartsCamera(kPoseCameraEye, kPoseCameraTarget);
            // Renewed on each call, so the protection runs out soon after the pose ends.
            mutekiTimer = 3;
            if (advance()) {
                Getplayer()->clearMotionCam(false, true);
                endScenePose();
            }
            break;
        case StartC:
            playWords(Em00Motion::PoseC, 3);
            SetEffect(kPoseEffects, kPoseCStart, this);
            if (weapon36d) {
                em00WeaponCall(weapon36d.get(), Em00WeaponCall::State9);
            }
            ++step;
            [[fallthrough]];
        case PoseC:
            mutekiTimer = 3;
            if (advance()) {
                SetEffect(kPoseEffects, kPoseCEnd, this);
                endScenePose();
            }
            break;
        case StartWalk:
            playWords(Em00Motion::PoseWalk, 3);
            actWorkF0 = 30;
            ++step;
            [[fallthrough]];
        case Walk:
            advance();
            // Counts in motion time: 30 lasts 30 calls at playSpeed 1 and 60 at 0.5.
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0) {
                playWords(Em00Motion::PoseWalkOn, 3);
                // Skips StartWalkOn because the motion is already playing. An entry at StartWalkOn
                // starts no motion of its own and just runs the current one to its end.
                step = WalkOn;
            }
            break;
        case StartWalkOn:
        case WalkOn:
            if (advance()) {
                endScenePose();
            }
            break;
    }
}

void cEm00::framePartsCamera(s32 eye, s32 target) {
    CamManager.setPartsCamera();
    CamManager.partsCamera.SetParts(this, getPart(eye), getPart(target));
}

// The shared way out: the life gauge, hidden on each call of scenePose, must come back before
// think2 picks the next action.
void cEm00::endScenePose() {
    noLifeGauge = false;
    think2();
}
