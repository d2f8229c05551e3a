// The parts that a bystander plays in room scripts.
#include "core/random.h"
#include "core/sys.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "sound/snd.h"

namespace {

enum class CaptiveStep : u8 { Start, Hang, StartFall, Fall };

constexpr cVec kSwitchFacing{-9.558f, 1.0f, 25.228f};
constexpr u32 kKissCatchType = 40;
constexpr s16 kClearWayFrames = 15;

}  // namespace

// actWorkF0: frames until he calls out.
void cEma2::poisoned() {
    setSolid(false);
    if (enter(PoisonStep::Start)) {
        npcFlag.set(NpcFlag::MayFade);
        playMotion(Ema2Motion::Poisoned);
        // The first cry comes after 10 frames, the later ones 90 to 150 frames apart.
        actWorkF0 = 10;
    } else if (enter(PoisonStep::StartDying)) {
        // He stays in the Normal mode after dying, so the emptied vitality is what marks him as
        // dead, for example to setDamage(). The motion does not loop, and enter() lets the death
        // be recorded once.
        vital = 0;
        playMotion(Ema2Motion::DiePoisoned, {.flags = MotionFlag::NoLoop});
        recordDeath();
    }
    advanceMotionStraight();
    if (step == PoisonStep::Suffer) {
        repeatSound(actWorkF0, RoomSe::CryForHelp, 90, 60);
    }
}

// actWorkF0: frames until he calls out.
void cEma2::cryForHelp() {
    makeIntangible();
    if (enter(Step::Start)) {
        // This flag makes updateVisibility() undo the fading by distance.
        npcFlag.set(NpcFlag::AlwaysOpaque);
        playMotion(Ema2Motion::CryForHelp, {.blend = 10});
        actWorkF0 = 10;
    }
    advanceMotionStraight();
    if (ckAnyFire()) {
        repeatSound(actWorkF0, RoomSe::CryForHelp, 60, 30);
    } else {
        // Without a fire the timer is held at 10, so the first cry follows 10 frames after
        // something starts to burn.
        actWorkF0 = 10;
    }
}

// actWorkF0 and actWorkF1: frames until the next cry and the next crackle.
void cEma2::struggle() {
    using enum StruggleStep;
    makeIntangible();
    npcFlag.set(NpcFlag::NoGravity);
    // act() clears this switch each frame, so it has to be set again here each time.
    ikFlag.set(IkFlag::Off);
    if (enter(Start)) {
        playMotion(Ema2Motion::Struggle, {.blend = 3});
    } else if (enter(StartHit)) {
        playMotion(Ema2Motion::StruggleHit, {.blend = 3});
        // Each hit costs 50, so a bystander with 500 lasts ten. A new hit during the hit motion
        // starts it again and costs another 50.
        vital -= 50;
    }
    // Only the end of the hit motion leads back to struggling; the end of a plain struggle changes
    // nothing.
    if (advanceMotionInPlace() && step == Hit) {
        step = Start;
    }
    // The height is lowered only once his vitality is gone, because the second half of the test is
    // then evaluated. From height 0 he sinks 0.1 a frame at normal speed and passes -5 after about
    // 50 frames, when he begins to fade.
    if (vital <= 0 && (pos->y -= 0.1f * playSpeed) < -5) {
        setAction(EmMode::Death, DeathAction::Fade);
    }
    repeatSound(actWorkF0, RoomSe::CryForHelp, 90, 60);
    repeatSound(actWorkF1, RoomSe::Crackle, 8, 4);
}

void cEma2::struggleUnhurt() {
    makeIntangible();
    npcFlag.set(NpcFlag::NoGravity | NpcFlag::NoWalls);
    // setStruggleHit() does not reach this action, so the motion needs no hit steps.
    if (enter(Step::Start)) {
        playMotion(Ema2Motion::Struggle, {.blend = 3});
    }
    advanceMotionInPlace();
}

void cEma2::captive() {
    using enum CaptiveStep;
    makeIntangible();
    npcFlag.set(NpcFlag::NoGravity | NpcFlag::NoWalls);
    if (enter(Start)) {
        playMotion(Ema2Motion::Captive, {.blend = 3});
    } else if (enter(StartFall)) {
        playMotion(Ema2Motion::CaptiveFalls, {.blend = 3});
        playMotion(Ema2Motion::Die, {.blend = 5});
        recordDeath();
    }
    const bool ended = advanceMotionStraight();
    // For a captive the escape order means his death: it empties his vitality and starts the fall.
    // The death itself is recorded on the next frame, when the fall is entered.
    if (step == Hang && npcFlag.has(NpcFlag::EscapeOrdered)) {
        vital = 0;
        step = StartFall;
    } else if (step == Fall && ended) {
        setAction(EmMode::Death, DeathAction::Fade);
    }
}

// He runs to a switch, ducking whenever an enemy is about, presses it, and then thanks the hero with a kiss.
void cEma2::errand() {
    // These are set on every frame of the errand; only the final thanks make him solid again.
    setSolid(false);
    farFade = false;
    // Home moves along with him, so if a blow ends the errand after the switch is pressed,
    // goHome() finds him already there.
    escPos = *pos;
    // The steps are split by their order in ErrandStep, so a new step must be placed within the
    // range of the method that handles it.
    if (step < ErrandStep::StartRunToHero) {
        runToSwitch();
    } else if (step < ErrandStep::StartDuck) {
        thankHero();
    } else {
        waitForClearWay();
    }
}

bool cEma2::awaitsErrand() const {
    using enum ErrandStep;
    const ErrandStep at = step.as<ErrandStep>();
    // The flag makes the answer false as soon as gotoSwitch() is called, although the step changes
    // only on his next update.
    return inAction(EmMode::Normal, Action::Errand) && (at == Start || at == Wait) &&
           !npcFlag.has(NpcFlag::ErrandOrdered);
}

// actWorkF0: frames of rest after the press.
void cEma2::runToSwitch() {
    using enum ErrandStep;
    switch (step.as<ErrandStep>()) {
        case Start:
        case Wait:
            playOnce(Start, Ema2Motion::Stand, 10, Wait);
            if (npcFlag.has(NpcFlag::ErrandOrdered)) {
                step = StartRun;
            }
            break;
        case StartRun:
        case Run:
            if (enter(StartRun)) {
                startRun();
                rearmScream();
            }
            // Unlike goHome(), this renews the route on every frame.
            routeTo(switchPos);
            followRoute();
            // A blocked way is tested first, so he ducks even when he has reached the switch.
            step = isWayBlocked() ? StartDuck : kelVu0MagnitudeSqXZ(*pos, switchPos) < 1 ? StartPress : Run;
            break;
        case StartPress:
        case Press:
            SetTgtTurn(kSwitchFacing, kPi / 32);
            playOnce(StartPress, Ema2Motion::PressSwitch, 3, StartRest);
            if (step == StartRest) {
                // The order stands until the press is finished. Up to then a flinch returns him to
                // the errand; afterwards it sends him home.
                npcFlag.clear(NpcFlag::ErrandOrdered);
            }
            break;
        default:
            // This must come before playOnce(), which moves the step on from StartRest; later the
            // timer would not be set.
            if (step == StartRest) {
                actWorkF0 = 90;
            }
            playOnce(StartRest, Ema2Motion::Stand, 10, Rest);
            if ((actWorkF0 -= playSpeed) <= 0) {
                step = StartRunToHero;
            }
            break;
    }
}

// actWorkS3: frames for which he moves along with the hero.
void cEma2::thankHero() {
    using enum ErrandStep;
    pl00* hero = Sys.player;
    if (!hero) {
        return;
    }
    switch (step.as<ErrandStep>()) {
        case StartRunToHero:
        case RunToHero:
            if (enter(StartRunToHero)) {
                startRun();
            }
            routeTo(*hero->pos);
            followRoute();
            // The distance is tested first because ckCatchPlayer() makes him intangible when it
            // succeeds.
            if (plDist2 < 2 * 2 && ckCatchPlayer()) {
                hero->setCatchAct(this, kKissCatchType);
                step = StartKiss;
            }
            break;
        case StartKiss:
            // This part runs once: playOnce() below moves the step on to Kiss in the same frame.
            actWorkS3 = 15;
            npcFlag.set(NpcFlag::Kissed);
            Snd.SeCall(eSeBlk::Room, RoomSe::Kiss, *this);
            [[fallthrough]];
        case Kiss:
            // For the first 15 frames he shares the hero's movement, so that the two stay
            // together.
            if (countDown(actWorkS3)) {
                *pos += hero->moveDelta;
            }
            playOnce(StartKiss, Ema2Motion::Kiss, 3, StartAfterKiss);
            break;
        case StartAfterKiss:
        case AfterKiss: playOnce(StartAfterKiss, Ema2Motion::AfterKiss, 3, StartThanks); break;
        default:
            turnToHero();
            setSolid(true);
            // The thanks repeat, and no further step follows from here.
            playOnce(StartThanks, Ema2Motion::Thank, 10, Thanks);
            break;
    }
}

// actWorkS0: frames for which the way must stay clear.
void cEma2::waitForClearWay() {
    using enum ErrandStep;
    switch (step.as<ErrandStep>()) {
        case StartDuck:
        case Duck:
            npcFlag.set(NpcFlag::MayFade);
            // Renewed on each frame in hiding, this lapses soon after he starts to rise.
            mutekiTimer = 3;
            playOnce(StartDuck, Ema2Motion::Duck, 10, StartCower);
            screamNowAndThen();
            break;
        case StartCower: actWorkS0 = kClearWayFrames; [[fallthrough]];
        case Cower:
            mutekiTimer = 3;
            playOnce(StartCower, Ema2Motion::Cower, 10, Cower);
            // The way must be clear for 15 frames in a row: an enemy on the tenth sets the count
            // back to 15.
            actWorkS0 = isWayBlocked() ? kClearWayFrames : actWorkS0 - 1;
            screamNowAndThen();
            if (actWorkS0 <= 0) {
                step = StartRise;
            }
            break;
        // Once up, he starts the run to the switch afresh, with a new route.
        default: playOnce(StartRise, Ema2Motion::StandUp, 10, StartRun); break;
    }
}

bool cEma2::isWayBlocked() const {
    const cGameObj* enemy = g_EmManage.SearchTarget(*pos, rot.y, 100, kPi, nullptr, SearchMode::NegativeX);
    // An enemy at x = 3 leaves the way clear, while one at x = -3 blocks it, however he himself is
    // facing.
    return enemy && enemy->pos->x <= 0;
}

void cEma2::screamNowAndThen() {
    // Unlike cower(), this does not look for an enemy before he screams.
    if (screamTimer <= 0) {
        rearmScream();
        playVoice(BystanderSe::Scream);
    }
}

// Plays a sound of the room's bank every `least` to `least + spread` frames.
void cEma2::repeatSound(f32& timer, s16 number, f32 least, f32 spread) {
    // Counting by playSpeed makes the pauses longer when play is slowed. The new pause starts from
    // the moment of the sound.
    if ((timer -= playSpeed) <= 0) {
        Snd.SeCall(eSeBlk::Room, number, *this);
        timer = least + spread * fRand0_1();
    }
}
