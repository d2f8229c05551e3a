// Standing, waiting at the placement, the scene poses, walking, running, stepping back, turning and side steps.
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "sound/snd.h"

namespace {

// Start and StartTurn set a motion going, Idle and Turn play it. Idle gives way to StartTurn once
// the hero is more than 20 degrees off, and Turn goes back to Start when he is within 5. The gap
// between the two limits keeps him from flickering between resting and turning.
enum class StandStep : u8 { Start, Idle, StartTurn, Turn };

constexpr u32 kIdleBlend = 10;
constexpr s16 kTorchRunSe = 100;
constexpr u32 kTurnBlend = 5;
constexpr f32 kOffFacing = 0.34906584f;   // 20 degrees
constexpr f32 kFacing = 0.08726646f;      // 5 degrees
constexpr f32 kLookingAway = 1.0471976f;  // 60 degrees
constexpr f32 kTwoOverPi = 0.63661975f;

}  // namespace

// The squared distances at which he starts to close in and stops walking or running.
Em00Radii em00ApproachRadii(const cEm00& em) {
    // The rules below overwrite one another, so their order is their priority: rank and level,
    // then kind, then the hero looking away. In the default and rank rows stand is larger than
    // walk and run. With 25 and 16 he stops inside 4 units, and distance does not send him off
    // again until the hero is past 5, which prevents stop-and-go at the edge.
    const s32 kind = em.kind;
    const bool ahead = em.plAngle < kOffFacing;
    Em00Radii radii{.stand = 25, .walk = 16, .run = 16};
    if (kind == 0x265) {
        // Just a default: the rank rows below can still replace it, while stand and run for this
        // kind are fixed after them.
        radii.walk = 1.0f;
    } else if (kind == 0x264) {
        radii.walk = ahead ? 9.0f : 1.0f;
    }
    const s32 level = em00Level();
    // Also true above 5, so the wide 64 and 49 ring goes to levels 3 to 5, or to nearRank 3 and up
    // at the other levels.
    const bool lowLevel = level < 3 || level > 5;
    if (em.inApproachRank()) {
        radii = {.stand = 3.24f, .walk = 2.25f, .run = 2.25f};
    } else if (!lowLevel || em.nearRank >= 3) {
        radii = {.stand = 64, .walk = 49, .run = 49};
    }
    // Comes after the approach rank on purpose of order: from nearRank 6 the ring is 12 and 11
    // units whatever was chosen above.
    if (em.nearRank > 5) {
        radii = {.stand = 144, .walk = 121, .run = 121};
    }
    if (kind == 0x264) {
        radii.stand = ahead ? 16.0f : 4.0f;
        radii.walk = 64;
        radii.run = ahead ? 9.0f : 1.0f;
    } else if (kind == 0x265) {
        radii.stand = 4;
        radii.run = 1.0f;
    }
    if (em.nearRank < 3 && em.plViewAngleAbs >= kLookingAway) {
        // With zero, any positive distance counts as too far in standDecide(), so the nearest ones
        // close in while the hero faces away. This has to stay last, or the kind's own stand value
        // would undo it.
        radii.stand = 0;
    }
    return radii;
}

void cEm00::startIdle(u32 blend) {
    const Em00MoveSet& set = em00MoveSet(kind);
    if (kind == 0x265) {
        // One flip decides both motions, since the passenger's has to match the mount's.
        const bool first = coinFlip();
        playWords(first ? Em00Motion::Em265IdleA : MotionWords{Em00Motion::Em265IdleB, 0}, blend);
        setPassengerMotion(first ? 0 : 1);
        return;
    }
    // A held weapon outranks the special stance, and startRun() likewise puts it before the rage
    // run.
    if (heldWeapon) {
        playWords(kEm00WeaponMoves.idle, blend);
    } else if (kind == 0x21f && emState2.has(Em00State2::Special)) {
        playWords(Em00Motion::Em21fStanceIdle, blend);
    } else {
        playWords(set.idle, blend);
    }
}

void cEm00::startRun(u32 blend) {
    if (!heldWeapon) {
        const bool raging = kind == 0x256 || kind == 0x27e;
        playWords(raging && emState2.has(Em00State2::Rage) ? Em00Motion::RageRun : em00MoveSet(kind).run, blend);
        return;
    }
    if (heldWeapon->objId == kEm00Torch) {
        playWords(kEm00TorchRun, blend);
        Snd.SeCall(eSeBlk::Room, kTorchRunSe, *this);
        return;
    }
    playWords(kEm00WeaponMoves.run, blend);
}

void cEm00::startWalk() {
    if (kind == 0x265) {
        // Decided once, as the walk starts: beyond 8 units one of two far walks, both with
        // passenger motion 5. The choice is not revisited as the distance shrinks.
        const bool far = plDist2 > 64;
        playWords(far ? (coinFlip() ? Em00Motion::Em265FarWalkA : Em00Motion::Em265FarWalkB) : Em00Motion::Em265Walk,
                  kIdleBlend);
        setPassengerMotion(far ? 5 : 4);
        return;
    }
    playWords(heldWeapon ? MotionWords{kEm00WeaponMoves.walk} : MotionWords{em00MoveSet(kind).walk}, kIdleBlend);
}

void cEm00::startTurnInPlace() {
    // The sign matters to the bomber group alone, which has a motion for each side. The others
    // tread their walk while stand() does the turning.
    const bool left = plAngle < 0;
    if (kind == 0x265) {
        playWords(Em00Motion::Em265Walk, kIdleBlend);
        setPassengerMotion(4);
    } else if (Em00Kinds::kBomberGroup.has(kind)) {
        playWords(left ? em00MoveSet(kind).side0 : em00MoveSet(kind).side1, kIdleBlend);
    } else {
        playWords(heldWeapon ? MotionWords{kEm00WeaponMoves.walk} : MotionWords{em00MoveSet(kind).walk}, kIdleBlend);
    }
}

void cEm00::stand() {
    using enum StandStep;
    emState.set(Em00State::NormalRan);
    // Entered again after each turn, so a fresh idle motion is chosen every time he comes to rest.
    if (enterStep(Start)) {
        emState.clear(Em00State::Dormant);
        emState.set(Em00State::Active);
        if (kind == 0x279) {
            dropWeapon();
        }
        startIdle(kIdleBlend);
    }
    // standIdle() may only set StartTurn and return false, in which case the turn below begins in
    // this same frame. True means another action has taken over, and nothing more may be done
    // here.
    if (step == Idle && standIdle()) {
        return;
    }
    if (enterStep(StartTurn)) {
        startTurnInPlace();
    }
    if (step == Turn) {
        turnToHero(kPi / 32);
        advance();
        // Measured again after this frame's turn, so the step ends as soon as he is within 5
        // degrees.
        if (std::fabs(turnToHeroAngle()) < kFacing) {
            step = Start;
        }
    }
    standDecide();
}

// True when it started another action.
bool cEm00::standIdle() {
    // Played without moving him, so that an action chosen at the motion's end can start before the
    // root movement is applied.
    const bool ended = advanceMotionInPlace();
    if (ended && heroAlive() && standIdleEnded()) {
        return true;
    }
    applyRoot();
    if (kind != 0x264 && kind != 0x265 && plAngleAbs > kOffFacing) {
        // Does not return: the checks below may still replace the turn with an action.
        step = StandStep::StartTurn;
    }
    if (Em00Kinds::kBomberGroup.has(kind) && kind == 0x20f && plDist2 < 16) {
        setAction(Em00Action::StepBack, 0, 1);
        return true;
    }
    if (g_EmManage.CkPlSorry() && plDist2 > 9) {
        setAction(Em00Action::EndPose, 0, 1);
        return true;
    }
    if (g_EmManage.CkPlCatched() && plDist2 < 16) {
        setAction(Em00Action::StepBack, 0, 1);
        return true;
    }
    return false;
}

bool cEm00::standIdleEnded() {
    if ((kind == 0x20a || kind == 0x245) && !heldWeapon) {
        if (coinFlip()) {
            setAction(Em00Action::RestHeal);
            return true;
        }
        return false;
    }
    if (kind == 0x205 || kind == 0x207 || kind == 0x224 || kind == 0x241) {
        // Both flips must come up, so about one finished idle in four leads to a throw, and a
        // third flip picks which. The wait is written to the shared g_EmManage, not to this enemy.
        if (coinFlip() && !heldWeapon && !g_EmManage.CkWaitB() && coinFlip() && plDist2 > 16) {
            g_EmManage.waitB = 90;
            setAction(coinFlip() ? Em00Action::HopThrow : Em00Action::JumpThrow);
            return true;
        }
    }
    return false;
}

void cEm00::standDecide() {
    // think() stands last because it can start an action itself; true from it means the choice is
    // already made.
    if (action != Em00Action::Stand || mode != EmMode::Normal || idleHeld() || think()) {
        return;
    }
    const bool demon = kind >= 0x220 && kind <= 0x222;
    const bool flanks = kind < 0x220 || (kind > 0x222 && kind != 0x264 && kind != 0x265);
    const bool routed = emState2.has(Em00State2::RouteFound);
    if (flanks && routed && nearRank <= 2 && plDist2 < 16 && plViewAngleAbs >= kLookingAway) {
        // Close behind the hero's view he circles instead of waiting, and the sign of the hero's
        // view angle picks the side.
        setAction(Em00Action::SideStep, 0, plViewAngle > 0 ? 1 : 0);
        return;
    }
    if (plDist2 > em00ApproachRadii(*this).stand) {
        // A grace period in calls, not scaled by play speed. Inside the radius it is refilled to
        // 60 to 69. With 67 left, the next 67 calls outside count it down and the one after that
        // starts the approach. Meanwhile the checks below still run.
        if (actWork1 > 0) {
            --actWork1;
        } else if (kind != EmId::Armoured) {
            approachHero();
            return;
        }
    } else {
        actWork1 = static_cast<s32>(irand() % 10 + 60);
    }
    // Zero can never exceed a squared distance, so the front rank holds its ground while the
    // others back off inside 3 units.
    const f32 holdOff = inFrontRank() ? 0.0f : 9.0f;
    if (plDist2 < holdOff) {
        demon ? setAction(Em00Action::BlinkStep, 0, 1) : setAction(Em00Action::StepBack);
        return;
    }
    // isMyFrame() is asked before the search, so the walk through the enemies is skipped on frames
    // that are not his.
    if (!demon && routed && isMyFrame()) {
        if (const cEmBase* friendAhead = friendInTheWay()) {
            setAction(Em00Action::SideStep, 0, Turn_dest(*pos, rot.y, *friendAhead->pos, kPi) < 0 ? 1 : 0);
            return;
        }
    }
    if (kind == EmId::Armoured && setGotoEm11Escape()) {
        return;
    }
    obstacleChecks();
}

void cEm00::approachHero() {
    // The order decides: facing comes before distance, so he turns first when the hero is more
    // than 90 degrees off. Within 6 units a flip may give a walk, but not while powerUpTimer runs.
    // A distance between 6 and 8 units always falls to the plain run.
    if (kind >= 0x220 && kind <= 0x222) {
        setAction(Em00Action::BlinkStep);
    } else if (plAngleAbs > kPi / 2) {
        setAction(Em00Action::TurnAround);
        emState2.set(Em00State2::TurnRequest);
    } else if (plDist2 <= 36 && coinFlip() && powerUpTimer < 1) {
        setAction(emState2.has(Em00State2::Rage) ? Em00Action::RunToHero : Em00Action::WalkToHero);
    } else if ((kind == 0x250 || kind == 0x251) && plDist2 > 64) {
        setAction(Em00Action::DashCharge);
    } else {
        setAction(Em00Action::RunToHero);
    }
}

const cEmBase* cEm00::friendInTheWay() const {
    // At rot.y 0 he faces along z. The distance is taken from this point just in front of him, the
    // angle from where he stands; both must hold, within 1.5 units on the flat and 30 degrees to
    // either side. Height is ignored.
    const cVec ahead = *pos + cVec{std::sin(rot.y), 0, std::cos(rot.y)} * 0.1f;
    return g_EmManage.findEnemy([&](const cEmBase& other) {
        return &other != this && EmId::isFighter(other.objId) && other.vital > 0 &&
               kelVu0MagnitudeSqXZ(ahead, *other.pos) < 1.5f * 1.5f &&
               std::fabs(Turn_dest(*pos, rot.y, *other.pos, kPi)) <= kPi / 6;
    });
}

namespace {

enum class MoveStep : u8 { Start, Move };

}  // namespace

void cEm00::walkToHero() {
    const bool demon = Em00Kinds::kSummoned.has(kind);
    if (!Em00Kinds::kHeavy.has(kind)) {
        emState.set(Em00State::NormalRan);
    }
    if (enterStep(MoveStep::Start)) {
        startWalk();
        if (demon) {
            playVoice(Em00Voice::Blink);
        }
        actWork1 = static_cast<s32>(irand() % 60 + 120);
    }
    // Steers for pathPos rather than the hero, so he follows the route. The distance checks below
    // still use the hero.
    turnToward(pathPos, kPi / 32);
    advance();
    if (demon && !countDown(actWork1)) {
        playVoice(Em00Voice::Blink);
        actWork1 = static_cast<s32>(irand() % 60 + 120);
    }
    // Holds back the distance check and think() during the protected part of the motion;
    // idleHeld() and the power-up may end the walk regardless.
    const bool interruptible = !inWindow(Em00Window::NoInterrupt);
    if (interruptible && plDist2 < em00ApproachRadii(*this).walk) {
        think2();
        return;
    }
    if (idleHeld()) {
        think2();
        return;
    }
    if (interruptible && think()) {
        return;
    }
    if (powerUpTimer > 0) {
        setAction((kind == 0x250 || kind == 0x251) && plDist2 > 64 ? Em00Action::DashCharge : Em00Action::RunToHero);
        return;
    }
    obstacleChecks();
}

void cEm00::runToHero() {
    const bool demon = Em00Kinds::kSummoned.has(kind);
    emState.set(Em00State::NormalRan);
    if (enterStep(MoveStep::Start)) {
        startRun(kIdleBlend);
        if (kind == 0x20f || kind == 0x210 || kind == 0x226) {
            playVoice(Em00Voice::Run);
        } else if (demon) {
            playVoice(Em00Voice::Blink);
        }
        // Two clocks: actWork0 is how long provokers run before they stop to provoke, actWork1 the
        // 120 to 179 counts between voices.
        actWork0 = 90;
        actWork1 = static_cast<s32>(irand() % 60 + 120);
    }
    turnToward(pathPos, kPi / 12);
    advance();
    if (!countDown(actWork1)) {
        if (Em00Kinds::kHeavy.has(kind)) {
            playVoice(Em00Voice::Run);
        } else if (demon) {
            playVoice(Em00Voice::Blink);
        }
        actWork1 = static_cast<s32>(irand() % 60 + 120);
    }
    // Tested before the provoke clock, so a runner who arrives just as it ends goes on to think2()
    // instead.
    if (plDist2 < em00ApproachRadii(*this).run) {
        think2();
        return;
    }
    if (!countDown(actWork0) && Em00Kinds::kProvokers.has(kind)) {
        setAction(Em00Action::Provoke);
        return;
    }
    if (idleHeld()) {
        think2();
        return;
    }
    idleTail();
}

void cEm00::stepBack() {
    if (!Em00Kinds::kHeavy.has(kind)) {
        emState.set(Em00State::NormalRan);
    }
    if (enterStep(MoveStep::Start)) {
        playWords(heldWeapon ? MotionWords{kEm00WeaponMoves.stepBack} : MotionWords{em00MoveSet(kind).stepBack},
                  kIdleBlend);
    }
    turnToHero(kPi / 32);
    if (advance()) {
        think2();
        return;
    }
    if (inWindow(Em00Window::NoInterrupt)) {
        return;
    }
    // With subStep 0 the step back is cut short once he is past 3 units, the same limit
    // standDecide() backs off at. With another value the distance does not end it.
    if (subStep == 0 && plDist2 > 9) {
        think2();
    } else if (inFrontRank()) {
        think();
    }
}

void cEm00::turnAround() {
    emState.set(Em00State::NormalRan);
    if (enterStep(MoveStep::Start)) {
        const f32 turn = turnToHeroAngle();
        // On a mirrored model the left and right motions trade places.
        const bool right = (turn > 0) != (mirror);
        const Em00MoveSet& set = em00MoveSet(kind);
        const bool bomberA = kind == 0x20f && subStep == 0;
        if (kind == 0x265) {
            playWords(Em00Motion::Em265Walk, kTurnBlend);
            setPassengerMotion(right ? 29 : 28);
        } else {
            playWords(right ? (bomberA ? Em00Motion::BomberTurnB : set.turnB)
                            : (bomberA ? Em00Motion::BomberTurnA : set.turnA),
                      kTurnBlend);
        }
        // Scales the turn motions as quarter turns: 90 degrees gives 1, 135 gives 1.5 and 180
        // gives 2, so one motion covers any angle.
        actWorkF0 = std::fabs(turn) * kTwoOverPi;
    }
    emState2.set(Em00State2::TurnRequest);
    // The lance rider's walk is his turn, and it turns by nothing at the root: he turns toward the hero as it plays,
    // on the spot, where its stride would carry him on into the hero.
    const bool walkTurn = kind == 0x265;
    if (walkTurn) {
        turnToHero(kPi / 32);
    }
    if (advanceScaled(walkTurn ? 0 : actWorkF0, walkTurn ? 0 : 1)) {
        thinkOrThink2();
        return;
    }
    if (subStep == 0 && inFrontRank()) {
        think();
    }
}

void cEm00::sideStep() {
    emState.set(Em00State::NormalRan);
    if (enterStep(MoveStep::Start)) {
        // subStep 0 and 1 name a side, 2 picks one at random. With 2 the end of the motion does
        // not end the action either.
        const bool second = (subStep == 2 ? coinFlip() : subStep != 0) != (mirror);
        const Em00MoveSet& set = em00MoveSet(kind);
        if (heldWeapon) {
            playWords(second ? kEm00WeaponMoves.side1 : kEm00WeaponMoves.side0, kIdleBlend);
        } else {
            playWords(second ? set.side1 : set.side0, kIdleBlend);
        }
        actWorkF0 = actWorkF1 = 90;
    }
    turnToHero(kPi / 32);
    if (advance() && subStep < 2) {
        think2();
        return;
    }
    if (Em00Kinds::kSideStepQuiet.has(kind)) {
        return;
    }
    if (kind != 0x279) {
        if (inFrontRank()) {
            think();
        }
        return;
    }
    // Past 6 units both clocks are cleared, so he may think at once and, failing that, leaves
    // through think2(). Nearer, both run for 90 frames at normal speed, and thinking waits until
    // the first is out.
    if (plDist2 > 36) {
        actWorkF0 = actWorkF1 = 0;
    }
    if (actWorkF0 > 0) {
        actWorkF0 -= playSpeed;
    } else if (!Getplayer()->ckDamageMode() && think()) {
        return;
    }
    if (actWorkF1 <= 0) {
        think2();
    } else {
        actWorkF1 -= playSpeed;
    }
}

void cEm00::guardPost() {
    emState.set(Em00State::NormalRan);
    if (enterStep(MoveStep::Start)) {
        emState.clear(Em00State::Dormant);
        emState.set(Em00State::Active);
        playWords(heldWeapon ? MotionWords{kEm00WeaponMoves.idle} : MotionWords{em00MoveSet(kind).idle}, kIdleBlend);
    }
    turnToHero(kPi / 32);
    advance();
    // A goto request wins over the start order when both are present.
    if (gotoTimer > 0) {
        setAction(Em00Action::GotoPoint);
    } else if (emState.has(Em00State::StartOrder)) {
        think2();
    }
}
