// What a bystander does of his own accord: cower, run home, thank the hero, flinch and die.
#include "core/random.h"
#include "core/sys.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"
#include "sound/snd.h"

namespace {

// The order matters: enter() moves on from a Start step to the value after it, so each Start step
// must stand directly before the step that plays its motion.
enum class IdleStep : u8 {
    StartDuck,
    Duck,
    StartCower,
    Cower,
    StartRise,
    Rise,
    StartWave,
    Wave,
    StartOffer,
    Offer,
    StartHoldOut,
    HoldOut,
    StartWithdraw,
    Withdraw,
};
enum class CowerStep : u8 { Start, Cower, StartRise, Rise };
enum class HomeStep : u8 { StartRun, Run, StartStumble, Stumble };
enum class WatchStep : u8 { Start, Watch, StartDuck, Duck };

constexpr MotionOptions kSoftly{.blend = 10};

}  // namespace

void cEma2::idle() {
    using enum IdleStep;
    // The gift is offered once; every later greeting is a wave.
    const IdleStep greeting = npcFlag.has(NpcFlag::GiftGiven) ? StartWave : StartOffer;
    // A fresh idle() begins at this step, so with the hero close and no enemy about he greets at
    // once instead of ducking first.
    if (step == StartDuck && maySeeHeroSafely()) {
        step = greeting;
    }
    // The gift has been destroyed or taken. Emptying the reference is what lets the hold-out step
    // go on to withdrawing the hand.
    if (heldItem.expired() || (heldItem && heldItem->isGet())) {
        heldItem = nullptr;
        setDeadFlag();
    }

    switch (step.as<IdleStep>()) {
        case StartDuck:
        case Duck: playOnce(StartDuck, Ema2Motion::Duck, 10, StartCower); break;
        case StartCower:
        case Cower:
            if (enter(StartCower)) {
                playMotion(Ema2Motion::Cower, kSoftly);
            }
            npcFlag.set(NpcFlag::MayFade);
            advanceWhileVisible();
            // The cheap frame test comes first, so the search for enemies runs on one frame in
            // eight.
            if (isMyFrame() && maySeeHeroSafely()) {
                step = StartRise;
            }
            break;
        case StartRise:
        case Rise:
            // He turns only once the motion has left its crouched part.
            if (!inWindow(BystanderWindow::Crouched)) {
                turnToHero();
            }
            playOnce(StartRise, Ema2Motion::StandUp, 10, greeting);
            break;
        case StartWave:
        case Wave:
            if (enter(StartWave)) {
                playMotion(isWoman() ? Ema2Motion::Waves[0] : pickRandom(Ema2Motion::Waves), kSoftly);
                playVoice(BystanderSe::Thanks);
            }
            npcFlag.set(NpcFlag::MayFade);
            turnToHero();
            // Beyond 20 units he still turns to the hero, but his waving stands still.
            if (plDist2 <= 20 * 20) {
                advanceMotionStraight();
            }
            break;
        case StartOffer:
        case Offer:
            turnToHero();
            playOnce(StartOffer, Ema2Motion::Offer, 10, StartHoldOut);
            // The cue may last several frames, and the test for a held item keeps him from making
            // a second gift.
            if (inWindow(BystanderWindow::Cue) && !heldItem) {
                offerGift();
            }
            break;
        case StartHoldOut:
        case HoldOut:
            turnToHero();
            // The next step is the same one, so the motion repeats until the gift is gone. If none
            // could be made, he withdraws his hand straight away.
            playOnce(StartHoldOut, Ema2Motion::HoldOut, 10, HoldOut);
            if (!heldItem) {
                step = StartWithdraw;
            }
            break;
        case StartWithdraw:
        case Withdraw:
            turnToHero();
            playOnce(StartWithdraw, Ema2Motion::Withdraw, 10, StartWave);
            break;
    }
}

void cEma2::offerGift() {
    heldItem = dynamic_cast<cOmItem*>(g_EmManage.CreateItem(*pos, static_cast<eObjId>(dropItem), DropSource::Object));
    if (heldItem) {
        heldItem->setHold(this, kBystanderHandPart, {}, {});
    }
    // Set even if no item was made, so that idle() does not start another offer later.
    npcFlag.set(NpcFlag::GiftGiven);
    setDeadFlag();
}

void cEma2::stand() {
    if (enter(Step::Start)) {
        playMotion(Ema2Motion::Stand, kSoftly);
        // The starting spot is kept as the anchor to which driftToAnchor() brings him back.
        workVec = *pos;
    }
    driftToAnchor();
    advanceMotionStraight();
}

void cEma2::cower() {
    using enum CowerStep;
    setSolid(false);
    if (enter(Start)) {
        npcFlag.clear(NpcFlag::MayFade);
        playMotion(Ema2Motion::Cower, kSoftly);
        workVec = *pos;
    } else if (enter(StartRise)) {
        npcFlag.clear(NpcFlag::MayFade);
        playMotion(Ema2Motion::StandUp, kSoftly);
        // Having risen once, he no longer counts as waiting for an order when wantsToLeave() is
        // asked again.
        startType = StartType::Cower;
    }

    if (step == Rise) {
        if (advanceMotionStraight()) {
            // He may rise where he stands if he is home already; otherwise he has to run there
            // first.
            isAtHome() ? setAction(EmMode::Normal, Action::Idle) : startHome();
        }
        return;
    }
    npcFlag.set(NpcFlag::Crouching);
    driftToAnchor();
    advanceMotionStraight();
    // A hostile bystander stays down: he neither leaves nor screams.
    if (npcFlag.has(NpcFlag::Hostile)) {
        return;
    }
    if (wantsToLeave()) {
        step = StartRise;
    }
    if (screamTimer <= 0) {
        // The timer is rearmed even if no enemy is found, so this search runs once in 90 to 180
        // frames and not on each frame after the timer has run out.
        rearmScream();
        if (isEnemyNear()) {
            playVoice(BystanderSe::Scream);
        }
    }
}

void cEma2::hide() {
    if (enter(Step::Start)) {
        // The sub-step comes from the start table's variant; a number beyond the poses falls back
        // to the first.
        const u8 pose = subStep.number() < std::size(Ema2Motion::HidingPoses) ? subStep.number() : 0;
        npcFlag.set(NpcFlag::MayFade);
        playMotion(Ema2Motion::HidingPoses[pose], kSoftly);
        workVec = *pos;
    }
    driftToAnchor();
    advanceWhileVisible();
    if (wantsToLeave()) {
        startHome();
    }
}

void cEma2::goHome() {
    using enum HomeStep;
    npcFlag.clear(NpcFlag::MayFade);
    // The route is renewed on one frame in eight, and in between he keeps steering for the last
    // path point.
    if (isMyFrame()) {
        routeTo(escPos);
    }
    if (enter(StartRun)) {
        startRun();
    } else if (enter(StartStumble)) {
        playMotion(Ema2Motion::Stumble, kSoftly);
        playVoice(BystanderSe::Hurt);
    }

    const bool farFromHome = kelVu0MagnitudeSqXZ(*pos, escPos) > 10 * 10;
    const bool ended = followRoute();
    if (step == Stumble) {
        step = ended ? StartRun : Stumble;
    } else if (isAtHome()) {
        // At the end of a stride more than 10 units from home, a man has one chance in eight of
        // stumbling. The Stumbled flag limits this to once, and the random number is drawn only
        // when all else allows it.
        setAction(EmMode::Normal, Action::Idle);
    } else if (ended && farFromHome && !npcFlag.has(NpcFlag::Stumbled) && !isWoman() && irand() % 8 == 0) {
        npcFlag.set(NpcFlag::Stumbled);
        step = StartStumble;
    }
}

void cEma2::watch() {
    using enum WatchStep;
    if (enter(Start)) {
        // From now on he would need an order before leaving his cover.
        startType = StartType::CowerUntilOrdered;
        playMotion(Ema2Motion::Stand, kSoftly);
    } else if (enter(StartDuck)) {
        playMotion(Ema2Motion::Duck, kSoftly);
        npcFlag.set(NpcFlag::Crouching);
    }

    const bool ended = advanceMotionStraight();
    if (step == Watch) {
        step = isEnemyNear() ? StartDuck : Watch;
        // Returning here keeps the end of the standing motion from being taken for the end of the
        // duck below.
        return;
    }
    npcFlag.set(NpcFlag::MayFade);
    if (ended) {
        setAction(EmMode::Normal, Action::Cower);
    }
}

void cEma2::pose() {
    playOnce(Step::Start, Ema2Motion::FixedPose, 10, Step::Play);
}

void cEma2::flinchStanding() {
    if (!flinch(Ema2Motion::Flinches)) {
        return;
    }
    // An errand still under way is resumed in hiding, where he checks the way before running on.
    // The crouched flinch resumes one stage later, as he is already down.
    if (npcFlag.has(NpcFlag::ErrandOrdered)) {
        setAction(EmMode::Normal, Action::Errand, ErrandStep::StartDuck);
    } else {
        setAction(EmMode::Normal, Action::GoHome);
    }
}

void cEma2::flinchCrouched() {
    setSolid(false);
    npcFlag.set(NpcFlag::Crouching);
    if (enter(Step::Start)) {
        playMotion(Ema2Motion::CrouchedFlinches[coinFlip()], kSoftly);
        if (subStep.number() == 0) {
            playVoice(BystanderSe::Hurt);
        }
    }
    const bool ended = advanceMotionInPlace();
    calcNullPart();
    if (ended && npcFlag.has(NpcFlag::ErrandOrdered)) {
        setAction(EmMode::Normal, Action::Errand, ErrandStep::StartCower);
    } else if (ended) {
        setAction(EmMode::Normal, Action::Cower);
    }
}

void cEma2::die() {
    if (fallDead(action == DeathAction::CrouchedFall ? Ema2Motion::DieCrouched : Ema2Motion::Die)) {
        setAction(EmMode::Death, DeathAction::Fade);
    }
}

bool cEma2::maySeeHeroSafely() const {
    // The distance is squared, so the limit is 10 units. The search for enemies comes last because
    // the other tests are cheaper.
    return !npcFlag.has(NpcFlag::Hostile) && plDist2 < 10 * 10 && !isEnemyNear();
}

// Whether it is time to come out of hiding.
bool cEma2::wantsToLeave() const {
    // A visible hero within 4 units reassures him even with an enemy near: at 3 units, 9 is below
    // 16. Otherwise no enemy may be near. An escape order overrides both.
    const bool feelsSafe = (plDist2 < 4 * 4 && ckSeePlayer()) || !isEnemyNear();
    return npcFlag.has(NpcFlag::EscapeOrdered) || (feelsSafe && startType != StartType::CowerUntilOrdered);
}

bool cEma2::isAtHome() const {
    // Height is compared separately, so a spot directly above or below home does not count as
    // home.
    return kelVu0MagnitudeSqXZ(*pos, escPos) < 1 && std::fabs(pos->y - escPos.y) < 1;
}

// Spreads the bystanders' searches over eight frames.
bool cEma2::isMyFrame() const {
    // A bystander with serial 13 gets the frames whose number leaves 5 when divided by 8, such as
    // 5, 13 and 21.
    return Sys.frameCount % 8 == objSerial % 8u;
}

void cEma2::advanceWhileVisible() {
    // While he is fully faded out, his motion is held where it is.
    if (alpha() > 0) {
        advanceMotionStraight();
    }
}

void cEma2::startHome() {
    // Routing before the change of action gives goHome() a path point for its very first frame.
    routeTo(escPos);
    setAction(EmMode::Normal, Action::GoHome);
}

void cEma2::startRun() {
    using namespace Ema2Motion;
    // A wounded man runs hurt and a wounded woman scared. Unhurt women use the plain run, while
    // men use either run with equal chance.
    if (vital < vitalMax) {
        playMotion(isWoman() ? RunScared : RunHurt, kSoftly);
    } else {
        playMotion(!isWoman() && coinFlip() ? RunScared : Run, kSoftly);
    }
    playVoice(BystanderSe::Scream);
}

void cEma2::routeTo(const cVec& goal) {
    searchPath(goal);
    getPathPos(&pathPos);
}

// True at the end of each stride.
bool cEma2::followRoute() {
    // He turns at most about 5.6 degrees a call; the position is left to the motion.
    SetTgtTurn(pathPos, kPi / 32);
    return advanceMotionStraight();
}

void cEma2::turnToHero() {
    if (Sys.player) {
        SetTgtTurn(*Sys.player->pos, playSpeed * kPi / 64);
    }
}

// Call it on both the set-up step and the playing step. If next names the playing step, the motion
// repeats; if it names another Start step, that motion follows on the next frame.
void cEma2::playOnce(StateByte setUpStep, MotionWords words, u32 blend, StateByte next) {
    if (enter(setUpStep)) {
        playMotion(words, {.blend = blend});
    }
    if (advanceMotionStraight()) {
        step = next;
    }
}
