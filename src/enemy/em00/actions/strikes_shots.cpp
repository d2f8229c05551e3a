// Strikes, armoured blows, shoves, the shooters' patterns, the thrower's loop and the counter stance.
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/attack_moves.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"

namespace {

using M = Em00Move;
// Order matters: each Start value sits directly before the phase it opens, because the code moves
// from one to the other with ++step. A value put between a pair would send the step to the wrong
// case.
enum class TwoStep : u8 { Start, Play, StartNext, Next, StartLast, Last, StartOther, Other, StartClose, Close };

constexpr Em00HitSe kSe245{0, 245};

// The single-motion strikes: how long they turn, how long they are armoured, and when they arm the hit.
enum class HitWhen : u8 { Always, UntilHit };
// Rows name just the fields that differ from these defaults, so changing a default changes every
// row that leaves it out.
struct StrikeRow {
    M move;
    bool scaled = true;
    u32 blend = 10;
    s32 armour = 0;  // frames; cut to 10 by the first hit window when `cutArmour`
    bool cutArmour = false;
    bool anger = false;
    bool lateThink = false;  // at every level, in the follow-up window
    HitWhen hits = HitWhen::Always;
};

// The result depends on the level already, and the HeavyBlow row that carries it is passed on with
// scaled false. Level 1 gives 70, level 3 gives 90, and level 5 gives 100, except for kind 0x223,
// which gets 0.
s32 heavyBlowTurn(s32 kind) {
    switch (em00Level()) {
        case 2: return 80;
        case 3:
        case 4: return 90;
        case 5: return kind == 0x223 ? 0 : 100;
        default: return 70;
    }
}

// Meant to be called once per strike: the ArmourStrike branch flips a coin at level 5, so a second
// call could return a different sequence and turn.
StrikeRow strikeRow(cEm00& em) {
    const bool five = em00Level() == 5;
    switch (em.action.as<Em00Action>()) {
        case Em00Action::KickAttack: {
            const bool bull = em.kind == 0x250 || em.kind == 0x251;
            return {.move = {.motion = 825,
                             .sequence = bull ? 827u : 826u,
                             .a = {40, 11, 66},
                             .se = kSe245,
                             .turn = bull ? 8 : 10},
                    .scaled = false,
                    .blend = 3};
        }
        case Em00Action::ArmourStrike: {
            M move{.motion = 1636, .sequence = 1637, .a = {40, 10, 62}, .se = kSe245, .turn = 37};
            if (five) {
                // One flip decides both values, so sequence 1638 goes with turn 20 and 1639 with
                // turn 25.
                const bool first = coinFlip();
                move.sequence = first ? 1638 : 1639;
                move.turn = first ? 20 : 25;
            }
            const s32 level = em00Level();
            // Integer percentage, so the multiplication has to come before the division. From 37,
            // level 1 gives 2960 / 100 = 29, level 2 gives 3330 / 100 = 33, and levels 3 and 4
            // keep 37. At level 5 the 20 or 25 picked above stays as it is.
            move.turn = move.turn * (level == 2 ? 90 : level >= 3 && level <= 5 ? 100 : 80) / 100;
            return {.move = move, .scaled = false, .armour = 50};
        }
        case Em00Action::ArmourShove:
            return {.move = {.motion = 1645, .a = {0, 16, 75}},
                    .armour = 100,
                    .cutArmour = true,
                    .anger = true,
                    .lateThink = true};
        case Em00Action::HeavyBlow: {
            M move{.motion = 1643, .a = {80, 30, 62}, .turn = heavyBlowTurn(em.kind)};
            if (em.kind == 0x223) {
                // The assignment replaces the whole move, so the level-based turn has to be handed
                // over explicitly or it would be lost. The 0x260 branch does the same.
                move = {.motion = 2947, .a = {50, 33, 62}, .turn = move.turn};
            } else if (em.kind == 0x260) {
                move = withB({.motion = 3119, .a = {70, 31, 62}, .turn = move.turn}, {70, 32, 62});
            }
            return {.move = move, .scaled = false, .armour = 100, .cutArmour = true, .anger = true, .lateThink = true};
        }
        case Em00Action::StepStrike: return {.move = {.motion = 1404, .a = {20, 3, 70}}, .hits = HitWhen::UntilHit};
        // ShoveAside has no case of its own and lands here, as would any other action that reached
        // singleStrike without a row.
        default: return {.move = {.motion = 1951, .a = {0, 16, 76}}, .anger = true, .lateThink = true};
    }
}

// What one draw decides for a shot. The pattern ends up in subStep, where firePattern uses it to
// pick its branch.
struct ShotChoice {
    u32 motion;
    u32 sequence;
    s32 turn;
    s32 armour;
    u8 pattern;
};

// Draws random numbers and, for kind 0x265, may also start a passenger motion, so shotPattern
// calls it on entry and keeps the result in its work fields.
ShotChoice shotChoice(cEm00& em) {
    const bool five = em00Level() == 5;
    auto plain = [&](u32 motion, s32 turn, s32 armour, u8 pattern) {
        return ShotChoice{motion, em.levelSequence(motion), turn, armour, pattern};
    };
    switch (em.kind) {
        case 0x252: {
            // While the player's status flag 12 is set, the draw is 0 or 1, which rules out
            // pattern 5. Otherwise 0, 1 and 2 lead to patterns 3, 4 and 5.
            const u32 r = Getplayer()->ckStatusFlag12() ? (irand() & 1) : irand() % 3;
            if (r == 1) {
                return plain(2373, 52, 0, 4);
            }
            return r == 2 ? plain(2367, 32, 0, 5) : plain(2371, 52, 0, 3);
        }
        case 0x260: return plain(3121, 50, 60, 8);
        case 0x256:
            // With an even coin at level 2 or above, half the draws give pattern 9, a quarter
            // pattern 6 and a quarter pattern 7. Below level 2 the last quarter goes to pattern 6
            // as well. Variant 4 skips pattern 9 altogether.
            if (em.appearVariant != 4 && coinFlip()) {
                return plain(2531, 80, 80, 9);
            }
            if (coinFlip()) {
                return plain(2602, 25, 30, 6);
            }
            return em00Level() >= 2 ? plain(2628, 25, 30, 7) : plain(2602, 25, 30, 6);
        case 0x265:
            // The armoured form takes its sequence from levelSequence and leaves the passenger
            // alone; the other form pairs its own sequence with a passenger motion, and both
            // change together at level 5.
            if (em.emState2.has(Em00State2::ArmouredForm)) {
                return plain(3642, 50, 60, 10);
            }
            em.setPassengerMotion(five ? 14 : 13);
            return {3578, five ? 3580u : 3579u, 50, 60, 10};
        case 0x27e:
            // Two separate draws: the first sends two thirds of the cases into this block, and the
            // second splits them one to two. Overall that is 2/9 for pattern 7, 4/9 for pattern 6
            // and 1/3 for pattern 11.
            if (irand() % 3 != 0) {
                return irand() % 3 == 0 ? plain(2628, 25, 30, 7) : plain(2602, 25, 30, 6);
            }
            return plain(2680, 80, 80, 11);
        case 0x250:
        case 0x251:
            // Here subStep still holds what the action was started with. A nonzero value becomes
            // the pattern itself, so 1 plays motion 1641 and fires through case 1 of firePattern,
            // while 0 plays 1650 and fires through case 0.
            if (em.subStep != 0) {
                return plain(1641, 50, 60, em.subStep.number());
            }
            return plain(1650, 50, 60, 0);
        default:
            if (em.vital > em.vitalMax / 2) {
                return {1844, five ? 1846u : 1845u, 25, 0, 2};
            }
            return {1847, five ? 1849u : 1848u, 25, 0, 2};
    }
}

}  // namespace

// Shared body of the six wrappers below. The entry frame loads the row; after that each frame
// handles armour, turning, motion, root movement and the hit in that order, with think2 taking
// over once the motion ends.
void cEm00::singleStrike() {
    markAttacking();
    const bool checksHits = action != Em00Action::ArmourShove && action != Em00Action::HeavyBlow;
    if (checksHits) {
        ckAtkHit();
    }
    const bool stepped = action == Em00Action::StepStrike;
    // Filled on the entry frame and left at its defaults on later ones, so whatever later frames
    // need must be copied into the actWork fields, as is done for the armour and the late think.
    StrikeRow row{};
    if (enterStep(TwoStep::Start)) {
        atkHitFlag = 0;
        actWork3 = 0;
        row = strikeRow(*this);
        startMove(row.move, row.blend, row.scaled);
        actWork1 = row.armour;
        actWork2 = row.cutArmour ? 1 : 0;
        actWorkS0 = row.lateThink ? 1 : 0;
        // The routines here that call followHeroFrom store the current heading in actWorkF0 first;
        // KickAttack is the strike that takes that path.
        actWorkF0 = rot.y;
        if (row.anger) {
            setAngerPoint(0, 0);
        }
    }
    // Counts calls, not motion time, since playSpeed plays no part. HitThrough is set again on
    // each frame the counter lasts, including the one that brings it to zero.
    if (actWork1 > 0) {
        // The test for more than 10 makes the cut happen once; without it the counter would be put
        // back to 10 on every frame of the window. If HeavyBlow is down to 70 when the window is
        // seen, it gets 10 more armoured frames, this one included.
        if (actWork2 != 0 && actWork1 > 10 && inWindow(Em00Window::HitA)) {
            actWork1 = 10;
        }
        --actWork1;
        emState.set(Em00State::HitThrough);
    }
    if (action == Em00Action::KickAttack) {
        followHeroFrom(kPi / 16);
        if (inWindow(Em00Window::HitA)) {
            setKickDamage(0);
        }
    } else {
        followHero(kPi / 16);
    }
    // The motion is stepped without its root movement, so every path below calls applyRoot itself,
    // and does so before think2 or setGotoSide can change the action.
    const bool ended = advanceMotionInPlace();
    if (ended && action == Em00Action::ShoveAside) {
        applyRoot();
        // A shove that landed first tries to go round to the side. If it missed, or setGotoSide
        // refuses, the choice falls to think2.
        if (atkHitFlag != 0 && setGotoSide(6.0f)) {
            return;
        }
        think2();
        return;
    }
    applyRoot();
    if (ended) {
        think2();
        return;
    }
    // StepStrike stops arming the collision once it has landed; the other strikes go on arming it
    // until the motion ends.
    if (!stepped || atkHitFlag == 0) {
        setAtkCollision();
    }
    // When think() picks something new the frame stops here, so noteHitWindow isn't run for an
    // action that has already been replaced.
    if (actWorkS0 != 0 && inWindow(Em00Window::Cancel) && think()) {
        return;
    }
    noteHitWindow();
}

// This wrapper and the five after it are told apart by the action field, not by which one was
// called, so an entry point run under a different action would play that action's row.
void cEm00::kickAttack() {
    singleStrike();
}

void cEm00::armourStrike() {
    singleStrike();
}

void cEm00::armourShove() {
    singleStrike();
}

void cEm00::heavyBlow() {
    singleStrike();
}

void cEm00::stepStrike() {
    singleStrike();
}

void cEm00::shoveAside() {
    singleStrike();
}

void cEm00::aimedShot() {
    markAttacking();
    ckAtkHit();
    if (enterStep(TwoStep::Start)) {
        atkHitFlag = 0;
        actWork3 = 0;
        // Below level 2 the coin isn't flipped and motion 1913 is always used.
        const bool high = em00Level() >= 2 && coinFlip();
        startMove({.motion = high ? 1916u : 1913u, .a = {40, 0, 62}, .se = {0, 273}, .turn = 44}, 10, true);
        actWork2 = 0;
    }
    followHero(kPi / 16);
    const bool ended = advance();
    if (inWindow(Em00Window::HitA)) {
        setAtkCollision();
    }
    if (inWindow(Em00Window::HitB)) {
        // actWork2 is a latch: one shot when the HitB window is seen, nothing more while it stays
        // open, and ready again once it has closed. A motion with two such windows therefore fires
        // twice.
        if (actWork2 == 0) {
            fireShot(4, 0);
            actWork2 = 1;
        }
        // actWork0 holds the turning time, as in shotPattern, and is refilled throughout the
        // window, so the enemy has a full allowance again when the window closes.
        actWork0 = em00ScaleByLevel(30);
    } else {
        actWork2 = 0;
    }
    noteHitWindow();
    if (ended) {
        think2();
    }
}

void cEm00::shotPattern() {
    markAttacking();
    if (enterStep(TwoStep::Start)) {
        atkHitFlag = 0;
        actWork3 = 0;
        actWork1 = 0;
        const ShotChoice choice = shotChoice(*this);
        // Must follow shotChoice, which reads the old subStep for kinds 0x250 and 0x251. From here
        // on subStep means the firing pattern.
        subStep = choice.pattern;
        playWords({choice.motion, choice.sequence}, 10);
        actWork0 = em00ScaleByLevel(choice.turn);
        actWork1 = choice.armour;
        actWork2 = 1;
        actWorkF0 = rot.y;
        // Starting at zero lets patterns 3 and 4 fire on their first frame in the window;
        // actWorkS0 is the index pattern 3 cycles through.
        actWorkF1 = 0;
        actWorkS0 = 0;
    }
    if (kind == 0x256 || kind == 0x27e) {
        emState2.set(Em00State2::RageLook);
    }
    followHeroFrom(kPi / 16);
    // Same countdown as in singleStrike, but the cut to 10 applies to every choice. A choice with
    // armour 0 skips the block and can be interrupted from the start.
    if (actWork1 > 0) {
        if (actWork1 > 10 && inWindow(Em00Window::HitA)) {
            actWork1 = 10;
        }
        --actWork1;
        emState.set(Em00State::HitThrough);
    }
    const bool ended = advance();
    // Comes after advance() so that the windows tested are those the motion has reached on this
    // frame.
    firePattern();
    noteHitWindow();
    if (ended) {
        // thinkOrThink2 returns a value, so it is cast to void to let both arms of the conditional
        // have the same type.
        kind == 0x265 ? (void)thinkOrThink2() : think2();
    }
}

void cEm00::firePattern() {
    const bool a = inWindow(Em00Window::HitA);
    const bool once = a && actWork2 != 0;
    // Clears actWork2 and leaves it cleared, so patterns that fire through here release one volley
    // per action even if HitA opens a second time. The indexes in the list are all fired on the
    // same frame.
    auto fireOnce = [&](s32 type, std::initializer_list<s32> indexes) {
        if (!once) {
            return;
        }
        actWork2 = 0;
        for (s32 index : indexes) {
            fireShot(type, index);
        }
    };
    switch (subStep.number()) {
        case 0: fireOnce(0, {0}); break;
        case 1: fireOnce(1, {0}); break;
        case 2:
            if (actWork2 != 0 && inWindow(Em00Window::HitA | Em00Window::HitB)) {
                if (a) {
                    fireShot(2, 0);
                }
                if (inWindow(Em00Window::HitB)) {
                    fireShot(3, 0);
                }
                actWork2 = 0;
            } else {
                actWork2 = 1;
            }
            break;
        case 3:
        case 4:
            if (!a) {
                break;
            }
            // Interval timer that runs while HitA is open. At playSpeed 1, pattern 3 fires, drops
            // from 2 to 1, then reaches 0 and fires again, so it shoots every second frame;
            // pattern 4, reloaded with 3, shoots every third. Pattern 3's index runs 0 to 4 and
            // wraps.
            actWorkF1 -= playSpeed;
            if (actWorkF1 > 0) {
                break;
            }
            if (subStep == 3) {
                fireShot(7, actWorkS0);
                actWorkS0 = static_cast<s16>((actWorkS0 + 1) % 5);
                actWorkF1 = 2;
            } else {
                fireShot(16, 0);
                actWorkF1 = 3;
            }
            break;
        case 5: em00Level() == 5 ? fireOnce(17, {0, 1, 2}) : fireOnce(17, {0}); break;
        case 6: kind == 0x27e ? fireOnce(14, {0, 1, 2}) : fireOnce(14, {0}); break;
        case 7: fireOnce(15, {0}); break;
        case 8: fireOnce(20, {0}); break;
        case 9: fireOnce(23, {0}); break;
        case 10: fireOnce(24, {0}); break;
        case 11: fireOnce(27, {0, 1}); break;
        default: break;
    }
}

// Fires once per HitA window, with actWorkS0 numbering the shots from 0. The melee hit is separate
// and is armed during HitB. HitThrough is set for the whole motion, not for a counted time.
void cEm00::shotVolley() {
    markAttacking();
    if (enterStep(TwoStep::Start)) {
        atkHitFlag = 0;
        actWork3 = 0;
        setAtkParam(50, 33, 62, -1, 0);
        playWords(2947, 10);
        actWorkS0 = 0;
        // Despite the number, actWork1 is just a flag here: it is tested against zero, cleared by
        // a shot and set again outside the window.
        actWork1 = 100;
        actWork2 = 1;
        setAngerPoint(0, 0);
    }
    emState.set(Em00State::HitThrough);
    const bool ended = advance();
    if (inWindow(Em00Window::HitA)) {
        if (actWork1 != 0) {
            actWork1 = 0;
            fireShot(21, actWorkS0++);
        }
    } else {
        actWork1 = 100;
    }
    if (inWindow(Em00Window::HitB)) {
        setAtkCollision();
    }
    noteHitWindow();
    if (ended) {
        think2();
    }
}

void cEm00::repeatThrow() {
    using enum TwoStep;
    markAttacking();
    // plDist2 is a squared distance, so this means closer than 6. It is tested at the start alone;
    // a hero who comes close later is handled by the range test in the Last case.
    if (step == Start && plDist2 < 36) {
        step = StartClose;
    }
    bool ended = false;
    switch (step.as<TwoStep>()) {
        case Start:
            atkHitFlag = 0;
            actWork3 = 0;
            playWords(1988, 10);
            ++step;
            [[fallthrough]];
        case Play:
            emState2.set(Em00State2::EyeAim);
            turnToHero(kPi / 32);
            if (advanceMotionInPlace()) {
                step = StartNext;
            }
            break;
        case StartNext:
            playWords(1990, 3);
            // Rearms throwOnce for every round of the loop, so each pass through motion 1990 gives
            // one throw.
            actWork2 = 1;
            ++step;
            [[fallthrough]];
        case Next:
            emState2.set(Em00State2::EyeAim);
            turnToHero(kPi / 32);
            throwOnce();
            if (advance()) {
                step = StartLast;
            }
            break;
        case StartLast: {
            playWords(1995, 10);
            constexpr f32 kWait[] = {20, 10, 5, 5, 0};
            const s32 level = em00Level();
            // Pause between throws: 20 at level 1, 10 at level 2, 5 at levels 3 and 4, none at
            // level 5. A level outside 1 to 5 uses the first entry, which also keeps the index
            // inside the table.
            actWorkF0 = kWait[level >= 1 && level <= 5 ? level - 1 : 0];
            ++step;
            [[fallthrough]];
        }
        case Last:
            advance();
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0) {
                // The loop goes on for as long as the hero is between 3 and 15 away; nearer or
                // farther, it plays the closing motion. There is no limit on the number of throws.
                step = plDist2 > 225 || plDist2 < 9 ? StartOther : StartNext;
            }
            break;
        case StartOther:
            playWords(1993, 10);
            ++step;
            [[fallthrough]];
        case Other:
            if (advance()) {
                plDist2 > 25 ? setAction(Em00Action::EndPose) : think2();
                return;
            }
            break;
        case StartClose:
            // The close variant jumps over Start, so it has to do the same resets itself.
            atkHitFlag = 0;
            actWork3 = 0;
            playWords(1997, 3);
            actWork2 = 1;
            ++step;
            [[fallthrough]];
        case Close:
            emState2.set(Em00State2::EyeAim);
            turnToHero(kPi / 32);
            throwOnce();
            ended = advance();
            if (ended) {
                think2();
                return;
            }
            if (inWindow(Em00Window::Cancel) && think()) {
                return;
            }
            break;
    }
    noteHitWindow();
}

// The caller sets actWork2 to 1 when it starts the throwing motion. Both callers run this before
// advance(), so the window tested is the one reached on the previous frame.
void cEm00::throwOnce() {
    if (actWork2 != 0 && inWindow(Em00Window::HitA)) {
        actWork2 = 0;
        fireShot(9, 0);
    }
}

void cEm00::lookout() {
    if (enterStep(TwoStep::Start)) {
        playWords(1963, 0);
    }
    advance();
    // 484 is 22 squared. The loop in repeatThrow holds only up to 15, so a hero at 20 draws one
    // throw, after which 400 > 225 ends the loop and the enemy goes to EndPose.
    if (plDist2 < 484) {
        setAction(Em00Action::RepeatThrow);
    }
}

void cEm00::throwShot() {
    markAttacking();
    if (enterStep(TwoStep::Start)) {
        atkHitFlag = 0;
        actWork3 = 0;
        // The variant is 1 within a distance of 3 and 0 beyond it, and one draw in four replaces
        // either with 2. It indexes both tables below and is added to 10 for the shot type, giving
        // 10, 11 or 12, so the three must be extended together.
        subStep = plDist2 <= 9 ? 1 : 0;
        if ((irand() & 3) == 0) {
            subStep = 2;
        }
        constexpr u32 kMotions[] = {3075, 3078, 3081};
        constexpr f32 kTurn[] = {35, 25, 90};
        setAtkParam(20, 27, 62, -1, 0);
        playMove(kMotions[subStep.number()], 3);
        actWorkF0 = kTurn[subStep.number()];
        actWork1 = 0;
    }
    if (actWorkF0 > 0) {
        actWorkF0 -= playSpeed;
        turnToHero(kPi / 16);
    }
    const bool ended = advance();
    if (rises(Em00Window::HitB, actWork1)) {
        fireShot(10 + subStep.number(), 0);
    }
    if (inWindow(Em00Window::HitA)) {
        setAtkCollision();
    }
    noteHitWindow();
    if (ended) {
        plDist2 > 25 ? setAction(Em00Action::EndPose) : think2();
    }
}

void cEm00::counterStance() {
    markAttacking();
    switch (step.as<TwoStep>()) {
        case TwoStep::Start:
            atkHitFlag = 0;
            setAtkParam(40, 0, 62, -1, 0);
            playMove(3067, 3);
            actWork0 = 30;
            actWorkF0 = 20;
            actWork1 = actWork3 = 0;
            ++step;
            [[fallthrough]];
        case TwoStep::Play:
            followHero(kPi / 16);
            // The guard lasts 20 units of motion time, which is 20 frames at playSpeed 1. Both
            // flags are set anew on each of those frames.
            if (actWorkF0 > 0) {
                emState.set(Em00State::Guarding);
                emState2.set(Em00State2::BlockAll);
                actWorkF0 -= playSpeed;
            }
            if (emState2.has(Em00State2::Blocked)) {
                // In this method actWork3 remembers that a blow was blocked. That decides the
                // ending: after a block motion 3067 plays to its end, otherwise the Cancel window
                // cuts to motion 3070.
                actWork3 = 1;
                setBodyDamage();
            }
            if (advance()) {
                think2();
                return;
            }
            if (inWindow(Em00Window::Cancel) && actWork3 == 0) {
                step = TwoStep::StartNext;
            }
            break;
        case TwoStep::StartNext:
            playWords(3070, 3);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    setAtkCollision();
}

void cEm00::repeatedBlow() {
    using enum TwoStep;
    markAttacking();
    ckAtkHit();
    switch (step.as<TwoStep>()) {
        case Start:
            atkHitFlag = 0;
            actWork3 = 0;
            playWords(1953, 3);
            ++step;
            [[fallthrough]];
        case Play:
            turnToHero(kPi / 16);
            if (advance()) {
                step = StartNext;
            }
            break;
        case StartNext: {
            setAtkParam(20, 3, 55, -1, 0);
            playMove(1955, 3);
            actWork0 = em00ScaleByLevel(15);
            actWorkF0 = rot.y;
            const s32 level = em00Level();
            // Number of passes through the blow: three at level 5, two at levels 2 to 4, one
            // otherwise.
            actWorkS0 = static_cast<s16>(level == 5 ? 3 : level >= 2 && level <= 4 ? 2 : 1);
            ++step;
            [[fallthrough]];
        }
        case Next:
            followHeroFrom(kPi / 16);
            if (advance()) {
                actWork0 = em00ScaleByLevel(15);
                actWorkF0 = rot.y;
                // A landed hit ends the series after the current pass: the count is zeroed and
                // then decremented to -1, which satisfies the test. Without a hit, level 3 counts
                // 2, 1, 0 and leaves after the second pass.
                if (atkHitFlag != 0) {
                    actWorkS0 = 0;
                }
                if (--actWorkS0 <= 0) {
                    step = StartLast;
                }
            }
            // Unlike a landed hit, these two states of the hero break off the series at once,
            // without waiting for the pass to finish.
            if (g_EmManage.CkPlSorry() || g_EmManage.CkPlCatched()) {
                step = StartLast;
            }
            break;
        case StartLast:
            playWords(1958, 3);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
                return;
            }
            break;
    }
    setAtkCollision();
    noteHitWindow();
}

void cEm00::doubleStrike() {
    // Both moves are built again on every frame, but chainedStrike reads them only on the frames
    // that start a motion.
    chainedStrike({.motion = 1406, .a = {20, 0, 55}}, {.motion = 1409, .a = {20, 3, 55}, .turn = 5}, false);
}

void cEm00::followStrike() {
    chainedStrike({.motion = 2387, .a = {40, 0, 55}, .turn = 30}, {.motion = 2390, .a = {40, 3, 55}, .turn = 20}, true);
}

// A strike that may be followed by a second: at level 2 and up on a coin for the double strike, within 2.3 for the
// follow strike.
void cEm00::chainedStrike(const Em00Move& first, const Em00Move& second, bool byDistance) {
    markAttacking();
    ckAtkHit();
    if (step == TwoStep::Start || step == TwoStep::StartNext) {
        const bool next = step == TwoStep::StartNext;
        // The flag is carried into the second strike. If the first one landed and the flag is
        // still set, the collision test at the bottom doesn't arm the second.
        atkHitFlag = next ? atkHitFlag : 0;
        actWork3 = 0;
        startMove(next ? second : first, next ? 1 : 3, true);
        ++step;
    }
    followHero(kPi / 16);
    const bool ended = advance();
    if (ended) {
        think2();
        return;
    }
    // Limited to Play so that the second strike, which runs in Next, can't chain into a third.
    if (step == TwoStep::Play && inWindow(Em00Window::Cancel)) {
        // The test is repeated on every frame of the window until it succeeds. With an even coin,
        // three open frames give the double strike a 7 in 8 chance of following, so a longer
        // window makes the second blow likelier.
        const bool follows = byDistance ? plDist2 < 5.29f : atkHitFlag == 0 && em00Level() >= 2 && coinFlip();
        if (follows) {
            step = TwoStep::StartNext;
        }
    }
    if (atkHitFlag == 0) {
        setAtkCollision();
    }
    noteHitWindow();
}
