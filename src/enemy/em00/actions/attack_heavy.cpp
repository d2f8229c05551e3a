// The heavy attack: one strong blow by kind, which lands at most once.
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/attack_moves.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"

namespace {

using M = Em00Move;
// These pairs feed the se field of a move; a move that names none keeps the empty default.
constexpr Em00HitSe kSe240{0, 240};
constexpr Em00HitSe kSe245{0, 245};
constexpr Em00HitSe kSe246{0, 246};

// A move with its level-5 sequence as word + 2 and the usual word + 1 below.
constexpr M blow(u32 motion, Em00Hit hit, s32 turn, Em00HitSe se = {}) {
    return {.motion = motion, .sequence = kLevelSequence, .a = hit, .se = se, .turn = turn};
}
// A move whose sequence is the same at every level.
constexpr M fixedBlow(u32 motion, u32 sequence, Em00Hit hit, s32 turn, Em00HitSe se = {}) {
    return {.motion = motion, .sequence = sequence, .a = hit, .se = se, .turn = turn};
}

// Call this once per blow. It draws random numbers and, for one form of 0x265, also sets the
// passenger's motion, so a second call could return a different move and repeat that change.
M heavyMove(cEm00& em) {
    const bool five = em00Level() == 5;
    const bool rage = em.emState2.has(Em00State2::Rage);
    switch (em.kind) {
        case 0x209:
        case 0x21f: {
            M move = blow(3368, {50, 24, 62}, 30);
            move.effect = {Em00EffectTarget::Weapon3, 97, 7, 8};
            return move;
        }
        case 0x20c:
        case 0x24f:
            switch (irand() % 3) {
                case 0: return blow(2007, {40, 19, 62}, 25, kSe240);
                case 1: return fixedBlow(1999, 2001, {40, 0, 62}, 25);
                // This move carries a second hit through withB: the two differ in their last value
                // alone, 61 for the first and 62 for the second.
                default: return withB(blow(1976, {15, 0, 61}, 25, kSe240), {15, 0, 62});
            }
        case 0x20e: return blow(3072, {20, 2, 62}, 50);
        case 0x214:
        case 0x215:
            // With subStep at 0 the test stops before the random draw and the 1744 blow follows.
            // Otherwise three in four go to the quicker-listed pair, where level 5 changes the
            // motion itself (1740 or 1742), so the sequence has to be given by hand.
            if (em.subStep != 0 && fRand0_1() < 0.75f) {
                return five ? fixedBlow(1740, 1741, {20, 2, 62}, 25) : fixedBlow(1742, 1743, {20, 2, 62}, 25);
            }
            return blow(1744, {20, 12, 62}, 20);
        case 0x218:
        case 0x246:
            return coinFlip() ? blow(825, {40, 11, 66}, five ? 8 : 10, kSe245) : blow(3794, {40, 41, 62}, 25, kSe246);
        case 0x223: {
            M move = coinFlip() ? blow(2914, {60, 44, 62}, 35) : blow(2923, {60, 45, 62}, 35);
            // Set after the coin flip so that both motions share it. attackHeavy also singles this
            // kind out, passing startMove 10 where the others get 3.
            move.armour = 35;
            return move;
        }
        case 0x225:
        case 0x24d: return blow(3905, {30, 2, 62}, 30, kSe240);
        case 0x228: return blow(161, {40, 0, 62}, 30);
        case 0x22b: {
            constexpr u32 kMotions[] = {152, 155, 158};
            // The modulus has to match the length of kMotions, or the index could run past its
            // end.
            return blow(kMotions[irand() % 3], {40, 0, 62}, 20);
        }
        case 0x22c:
        case 0x25a: return blow(1155, {40, 0, 62}, 35);
        case 0x23a:
        case 0x24b: return blow(coinFlip() ? 451 : 454, {40, 0, 62}, 30);
        case 0x241: return blow(3742, {40, 0, 62}, 50);
        case 0x24a: return coinFlip() ? blow(164, {40, 0, 62}, 15) : blow(177, {60, 0, 62}, 20);
        case 0x256:
            switch (irand() % 3) {
                // Rage changes the sequence here and keeps the motion; 0x27e below uses 2705 for
                // this motion with or without rage.
                case 0: return fixedBlow(2703, rage ? 2705 : 2704, {40, 0, 62}, 20);
                case 1: return fixedBlow(2700, rage ? 2702 : 2701, {30, 0, 62}, 10);
                default: return fixedBlow(2460, 2461, {60, 10, 62}, 30);
            }
        case 0x25b:
            switch (irand() & 3) {
                case 0: return blow(454, {40, 0, 62}, 30);
                case 1: return blow(451, {40, 0, 62}, 30);
                case 2: return blow(164, {40, 0, 62}, 15);
                default: return blow(177, {60, 0, 62}, 20);
            }
        case 0x265: {
            M move;
            if (em.emState2.has(Em00State2::ArmouredForm)) {
                move = blow(3650, {80, 56, 62}, 30, {0, 291});
            } else {
                move = blow(3587, {80, 57, 62}, 30, kSe240);
                // The passenger is given its own motion in this branch alone; the armoured form
                // leaves it untouched.
                em.setPassengerMotion(five ? 15 : 16);
            }
            move.armour = 30;
            return move;
        }
        case 0x275:
        case 0x276:
            return em.emState2.has(Em00State2::Stance1) ? blow(2235, {40, 3, 62}, 15) : blow(2249, {60, 10, 62}, 27);
        case 0x278:
            return coinFlip() ? blow(825, {40, 11, 66}, five ? 8 : 10, kSe245) : blow(2051, {40, 41, 62}, 25, kSe246);
        case 0x279:
            switch (irand() % 3) {
                case 0: return blow(2069, {40, 27, 62}, five ? 12 : 15, kSe245);
                case 1: return blow(2063, {40, 10, 67}, five ? 22 : 25, kSe245);
                default: return blow(2066, {40, 10, 62}, 15, kSe245);
            }
        case 0x27e:
            switch (irand() % 3) {
                case 0: return fixedBlow(2703, 2705, {40, 0, 62}, 20);
                case 1: return fixedBlow(2700, rage ? 2702 : 2701, {30, 0, 62}, 10);
                default: return fixedBlow(2460, 2461, {60, 10, 62}, 22);
            }
        default: return blow(454, {40, 0, 62}, 30);
    }
}

enum class HeavyStep : u8 { Start, Blow };

}  // namespace

// Runs once a frame while the attack lasts. The first step picks and starts the move; from then on
// the body follows the hero, the motion advances, and the collision is offered until atkHitFlag is
// set or the motion ends.
void cEm00::attackHeavy() {
    markAttacking();
    ckAtkHit();
    if (enterStep(HeavyStep::Start)) {
        // This reset comes after ckAtkHit, so a flag left over from the action before cannot block
        // the new blow.
        atkHitFlag = 0;
        actWorkF1 = 0;
        const M move = heavyMove(*this);
        startMove(move, kind == 0x223 ? 10 : 3, true);
        actWork1 = 0;
        actWork3 = 0;
        actWorkF0 = rot.y;
    }
    keepArmour();
    followHeroFrom(kPi / 16);
    const bool ended = advanceMotionInPlace();
    applyRoot();
    // The root movement of the last frame is applied before think2 hands over, and the return
    // keeps this attack from setting a collision on top of the next action.
    if (ended) {
        think2();
        return;
    }
    // This test is what limits the blow to one hit: once the flag is set, no further collision is
    // offered.
    if (atkHitFlag == 0) {
        setAtkCollision();
    }
    noteHitWindow();
}
