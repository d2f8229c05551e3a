// The single attack: one move picked by kind, distance, level, looks, weapons and rage, played under the attack frame.
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/attack_moves.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"

namespace {

using M = Em00Move;
// The stances of kinds 0x275 and 0x276, and the empty hand after a launch.
constexpr auto kLoadBits = Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3;
constexpr auto kLauncherBits = kLoadBits | Em00State2::EmptyHanded;
// The pair is block, then number. A move that names none of these keeps block -1, and startMove
// hands that on to both hit sets.
constexpr Em00HitSe kSe240{0, 240};
constexpr Em00HitSe kSe246{0, 246};
constexpr Em00HitSe kSe255{0, 255};
constexpr Em00HitSe kSe273{0, 273};
constexpr Em00HitSe kSe245{0, 245};
constexpr Em00HitSe kSe1_40{1, 40};

// The limits held against plDist2 here and below are squares: 2.89 is 1.7 squared, 4.84 is 2.2,
// 6.25 is 2.5 and 9 is 3. A new limit has to be squared too. The test is strict, so a distance
// exactly on the limit counts as far.
bool near(f32 d, f32 limit) {
    return d < limit;
}

// Gives 0 to count - 1. The count must not be zero, since it is the divisor, and it must match the
// cases or table entries of the caller: draw(5) goes with a table of five.
u32 draw(u32 count) {
    return irand() % count;
}

// The mask keeps the two lowest bits, so the result is 0 to 3. Where a switch on it names fewer
// than four cases, the default takes the remaining share: two unnamed numbers make the default a
// half.
u32 draw4() {
    return irand() & 3;
}

// Kinds 0x200, 0x201, 0x214, 0x215, 0x227, 0x228, 0x23a, 0x240, 0x24a and every kind without a list of its own.
// `from` is the first of its five rules that applies; other lists end with its last rules.
M standardMove(const cEm00& em, int from, M move = {.motion = 84}) {
    const s32 kind = em.kind;
    const f32 d = em.plDist2;
    // Callers pass 1, 4 or 5. With 1 all the rules below can apply. With 4 the caller's move
    // stands up to 2.89 and is replaced beyond it. With 5 it is replaced only beyond 4.
    if (from <= 1) {
        const s32 level = em00Level();
        // Levels 2 to 5 draw one of three motions, including the weaker 75 with power 15. Outside
        // that range the draw is an even choice between 84 and 107.
        if (level < 2 || level > 5) {
            move.motion = coinFlip() ? 84 : 107;
        } else {
            switch (draw(3)) {
                case 1: move.motion = 84; break;
                case 2: move.motion = 107; break;
                default: move = {.motion = 75, .a = {15, 0, 55}}; break;
            }
        }
        // Assigning a whole new move puts the fields it does not name back to their defaults, so
        // the turn is 15 again here until the next coin flip may raise it to 30.
        if (kind == 0x214 && coinFlip()) {
            move = {.motion = 1734, .a = {20, 17, 78}};
        }
        // Half the draws turn for 30 frames. For the kinds tested below the motion is replaced as
        // well, so those moves must name turn 30 again; the other kinds keep the motion chosen
        // above and change their turn alone.
        if (coinFlip()) {
            move.turn = 30;
            const bool dressed = em.appearVariant >= 5;
            if ((kind == 0x200 || kind == 0x227) && dressed) {
                move = {.motion = 135, .turn = 30};
            } else if (kind == 0x201 || kind == 0x228) {
                move = {.motion = 139, .turn = 30};
                // A variant of 5 or more splits this case further: motion 139 keeps a half, while
                // 127 and 135 get a quarter each. A lower variant stays with 139.
                if (dressed && (Rnd() & 1) != 0) {
                    move = coinFlip() ? M{.motion = 127, .a = {20, 7, 55}, .turn = 30} : M{.motion = 135, .turn = 30};
                }
            } else if (kind == 0x204 || kind == 0x23a) {
                constexpr M kPicks[] = {{.motion = 119, .a = {20, 2, 55}, .turn = 30},
                                        {.motion = 127, .a = {20, 7, 55}, .turn = 30},
                                        {.motion = 131, .turn = 30},
                                        {.motion = 135, .turn = 30},
                                        {.motion = 139, .turn = 30}};
                move = kPicks[draw(5)];
            }
        }
    }
    // The lunge and the reaching blows take the motion and the hit; the turn frames chosen so far stay.
    if (from <= 4 && d > 2.89f) {
        // The right side is built before it is assigned, so move.turn still reads the old value.
        // At a distance of 3, a move with 30 turn frames becomes motion 81 with power 20 and type
        // 1, still turning for 30.
        move = {.motion = 81, .a = {20, 1, 55}, .turn = move.turn};
    }
    // This rule does not look at `from`, so it also replaces the caller's own move and the lunge
    // set just above. At exactly 4 the lunge still stands.
    if (d > 4) {
        move = coinFlip() ? M{.motion = 99, .turn = move.turn}
                          : M{.motion = 103, .a = {15, 0, 55}, .turn = move.turn, .twoPart = true};
        // Half the far attacks of 0x227 become this one. Its sequence 432 is named, so the level
        // does not change it, and forward 2 makes attackSingle double the forward speed while the
        // motion runs.
        if (kind == 0x227 && coinFlip()) {
            move = {.motion = 430, .sequence = 432, .a = {40, 0, 63}, .turn = 50, .forward = 2.0f};
        }
    }
    return move;
}

M move204(const cEm00& em) {
    // The two tables run in parallel and share one pick: pick 1 gives motion 127, sequence 129 and
    // hit type 7. The sequence is two words after the motion at all levels. Passing 5 to
    // standardMove keeps this move up to a distance of 4; beyond that the motion and hit are
    // replaced, but the 30 turn frames carry over.
    constexpr u32 kMotions[] = {119, 127, 131, 135, 139};
    constexpr s32 kTypes[] = {2, 7, 0, 0, 0};
    const u32 pick = draw(5);
    return standardMove(
        em, 5, {.motion = kMotions[pick], .sequence = kMotions[pick] + 2, .a = {20, kTypes[pick], 55}, .turn = 30});
}

M moveThugA(const cEm00& em) {  // 0x202, 0x203, 0x216
    // Close in, the default pick depends on the level: 425 at level 1, which makes that motion two
    // draws in three, and 445 at the other levels.
    if (near(em.plDist2, 2.89f)) {
        switch (draw(3)) {
            case 1: return {.motion = 425, .a = {20, 2, 55}};
            case 2: return {.motion = 428, .sequence = kPlainSequence, .a = {60, 2, 62}, .turn = 50};
            default: return {.motion = em00Level() == 1 ? 425u : 445u, .a = {20, 2, 55}};
        }
    }
    const s32 level = em00Level();
    // The level is tested first, so no random number is used outside levels 2 to 5. Within them a
    // third of the far attacks end here, before the choice that 0x216 has below.
    if (level >= 2 && level <= 5 && draw(3) == 2) {
        return {.motion = 439};
    }
    M move{.motion = 423, .a = {30, 0, 62}, .turn = 50};
    if (em.kind == 0x216 && coinFlip()) {
        move = {.motion = 436, .turn = 140};
    }
    return move;
}

M moveBrawler(const cEm00& em) {  // 0x20a 0x20d 0x245 0x247
    // A first pick by distance is followed by three overrides, for subStep, angle and level. Their
    // order matters, because a later one replaces what an earlier one chose: from level 2 on, half
    // of the results are motion 569 whatever came before.
    M move;
    if (near(em.plDist2, 2.89f)) {
        switch (draw4()) {
            case 0: move = {.motion = 591, .a = {15, 2, 62}}; break;
            case 2: move = {.motion = 582, .a = {15, 2, 55}}; break;
            case 3: move = {.motion = 563, .se = kSe246}; break;
            default: move = {.motion = 566, .a = {20, 0, 60}, .se = kSe246}; break;
        }
    } else {
        switch (draw4()) {
            case 2: move = {.motion = 585}; break;
            case 3: move = {.motion = 588, .a = {15, 12, 55}}; break;
            default: move = {.motion = 563, .se = kSe246}; break;
        }
    }
    if (em.subStep != 0) {
        move = coinFlip() ? M{.motion = 591, .a = {15, 2, 62}, .se = kSe246} : M{.motion = 563, .se = kSe246};
    }
    // 0.5235988 is 30 degrees in radians. With the hero further round than that, one draw in three
    // takes this motion, unless the level rule below replaces it again.
    if (em.plAngleAbs > 0.5235988f && draw(3) == 0) {
        move = {.motion = 572, .a = {20, 0, 62}, .se = kSe246, .turn = move.turn};
    }
    if (em00Level() >= 2 && coinFlip()) {
        move = {.motion = 569, .se = kSe246, .turn = move.turn, .twoPart = true};
    }
    return move;
}

M move209(const cEm00&) {
    // The last two numbers of an effect are its ids, the second for level 5. The last entry has
    // two hit sets: power 30 with damage kind 55 in A, and power 50 with damage kind 68 in B.
    constexpr M kPicks[] = {
        {.motion = 3359, .a = {50, 22, 55}, .se = kSe240, .turn = 20, .effect = {Em00EffectTarget::Weapon3, 97, 1, 2}},
        {.motion = 3362, .a = {50, 22, 55}, .se = kSe240, .turn = 20, .effect = {Em00EffectTarget::Weapon3, 97, 3, 4}},
        {.motion = 3365, .a = {50, 22, 68}, .se = kSe240, .turn = 20, .effect = {Em00EffectTarget::Weapon3, 97, 5, 6}},
        {.motion = 3371, .a = {50, 23, 68}, .se = kSe240, .turn = 20, .effect = {Em00EffectTarget::Weapon3, 97, 9, 10}},
        withB({.motion = 3383,
               .a = {30, 22, 55},
               .se = kSe240,
               .turn = 75,
               .armour = 75,
               .effect = {Em00EffectTarget::Weapon3, 97, 17, 18}},
              {50, 22, 68}),
    };
    return kPicks[draw(5)];
}

M move21f(const cEm00& em) {
    // The Special state leaves one move, so it is tested before the random table.
    if (em.emState2.has(Em00State2::Special)) {
        return {.motion = 3435,
                .a = {20, 26, 55},
                .se = kSe240,
                .turn = 20,
                .effect = {Em00EffectTarget::Weapon3, 119, 25, 26}};
    }
    constexpr M kPicks[] = {
        {.motion = 3397, .a = {50, 22, 55}, .se = kSe240, .turn = 20, .effect = {Em00EffectTarget::Weapon3, 119, 2, 3}},
        {.motion = 3400, .a = {50, 22, 55}, .se = kSe240, .turn = 20, .effect = {Em00EffectTarget::Weapon3, 119, 4, 5}},
        withB({.motion = 3403,
               .a = {35, 22, 55},
               .se = kSe240,
               .turn = 40,
               .effect = {Em00EffectTarget::Weapon3, 119, 6, 7}},
              {35, 26, 55}),
        withB({.motion = 3417,
               .a = {20, 0, 55},
               .se = kSe240,
               .turn = 40,
               .effect = {Em00EffectTarget::Weapon3, 119, 15, 16}},
              {40, 26, 55}),
    };
    return kPicks[draw4()];
}

M move206(const cEm00& em) {
    if (near(em.plDist2, 4)) {
        return coinFlip() ? M{.motion = 1560, .se = kSe240, .turn = 13}
                          : M{.motion = 1566, .a = {30, 0, 62}, .se = kSe240, .turn = 13};
    }
    // Sets A and B of the first move differ in their type alone, 5 against 4; power and damage
    // kind are the same.
    return coinFlip() ? withB({.motion = 1569, .a = {15, 5, 55}, .se = kSe240, .turn = 28}, {15, 4, 55})
                      : M{.motion = 1563, .a = {30, 0, 62}, .se = kSe240};
}

M moveDemon220(const cEm00& em) {
    if (em.plDist2 > 4) {
        return {.motion = 1809, .a = {40, 13, 62}};
    }
    return {.motion = 1804, .a = {40, 0, 62}, .effect = {Em00EffectTarget::Self, 88, 76, 77}};
}

M moveDemon221(cEm00& em) {
    // This writes the enemy's own side, not the move's `mirrored`. It has to happen before
    // startMove, which reads the side for the motion and puts the same value back afterwards, so
    // the choice made here outlasts the attack.
    em.mirror = em.emState.has(Em00State::BlinkMirror) ? 1 : 0;
    if (em.plDist2 > 4) {
        return {.motion = coinFlip() ? 1802u : 1841u, .a = {50, 0, 62}, .se = kSe240};
    }
    if (coinFlip()) {
        return {.motion = 1838, .a = {50, 0, 62}, .se = kSe240};
    }
    return {.motion = 1804, .a = {50, 0, 62}, .se = kSe240, .effect = {Em00EffectTarget::Self, 88, 174, 175}};
}

M moveGiant(const cEm00& em) {  // 0x223
    M move;
    // With the weapon, its three moves share a half of the draws, a sixth each, and 2911 and 2944
    // get a quarter each. Without it the first test fails before the coin is flipped, and those
    // two share the draws evenly.
    if (em.weapon36d && coinFlip()) {
        switch (draw(3)) {
            case 1: move = {.motion = 2917, .a = {40, 46, 62}, .turn = 50}; break;
            case 2: move = {.motion = 2920, .a = {40, 46, 62}, .turn = 50}; break;
            default: move = withB({.motion = 2926, .a = {30, 43, 55}, .turn = 50}, {30, 43, 62}); break;
        }
    } else if (coinFlip()) {
        move = withB({.motion = 2911, .a = {30, 47, 55}, .turn = 50}, {30, 47, 62});
    } else {
        move = {.motion = 2944, .a = {40, 47, 62}, .turn = 30};
    }
    // Set after the choice because each pick above assigns a whole move, which would put the
    // armour back to 0.
    move.armour = 30;
    return move;
}

M moveBull(const cEm00& em) {  // 0x250 0x251
    M move;
    switch (draw4()) {
        case 0: move = {.motion = 1629, .sequence = coinFlip() ? 1631u : 1632u}; break;
        case 1: move = {.motion = 1652, .sequence = coinFlip() ? 1653u : 1655u}; break;
        case 2: move = {.motion = 1656}; break;
        default: move = {.motion = 585, .a = {60, 0, 60}}; break;
    }
    // Three of the four picks leave their hit at the default, and this gives them their common
    // one. Motion 585 is left out because it has its own, with damage kind 60 instead of 62.
    if (move.motion != 585) {
        move.a = {60, 0, 62};
    }
    move.se = kSe1_40;
    // A quarter of the close attacks from level 2 on are replaced. The new move starts from
    // defaults, so it names the sound again. Its armour is shorter at level 5, 25 frames against
    // 35.
    if (em00Level() >= 2 && draw4() == 0 && em.plDist2 < 4.84f) {
        move = {.motion = 1658, .a = {50, 27, 69}, .se = kSe1_40, .armour = em00Level() == 5 ? 25.0f : 35.0f};
    }
    return move;
}

M moveMonk() {  // 0x252
    constexpr u32 kMotions[] = {2381, 2384, 2396, 2393};
    const u32 pick = draw4();
    // While the player has this status the normal picks give way to a weak hit of power 5. If the
    // flag is still set when the motion ends, attackSingle goes to the end pose instead of
    // choosing a next action.
    if (Getplayer()->ckStatusFlag12()) {
        return {.motion = coinFlip() ? 2399u : 2401u, .a = {5, 3, 55}, .turn = 50};
    }
    // Set A keeps the default hit of 20, 0, 55, and set B differs from it in the damage kind, 62.
    // The first two motions also get a trail on the carried weapon; the other two have none.
    M move = withB({.motion = kMotions[pick], .turn = 50}, {20, 0, 62});
    if (pick == 0) {
        move.effect = {Em00EffectTarget::Weapon369, 170, 13, 14};
    } else if (pick == 1) {
        move.effect = {Em00EffectTarget::Weapon369, 170, 15, 16};
    }
    return move;
}

M moveRager(const cEm00& em) {  // 0x256 0x27e
    const bool rage = em.emState2.has(Em00State2::Rage);
    const bool b = em.kind == 0x27e;
    // The sequence follows rage here, not the level. For 0x256 motion 2723 plays with 2724 when
    // calm and with 2725 in rage.
    auto seq = [&](u32 motion) { return b || rage ? motion + 2 : motion + 1; };
    if (b) {
        // Pick 5 returns first, so the table of five motions below is read with 0 to 4. Adding a
        // motion means changing the draw, that test and the table together.
        const u32 pick = draw(6);
        if (pick == 5) {
            return withB({.motion = 2780, .sequence = rage ? 2782u : 2781u}, {20, 0, 55});
        }
        constexpr u32 kMotions[] = {2723, 2726, 2729, 2732, 2735};
        M move{.motion = kMotions[pick], .sequence = kMotions[pick] + 2, .a = {40, 0, 62}};
        if (pick == 3) {
            move = withB({.motion = 2732, .sequence = 2734, .a = {40, 0, 55}}, {40, 0, 62});
        } else if (pick == 4) {
            move.a = {40, 17, 78};
        }
        return move;
    }
    switch (draw(6)) {
        case 0: return {.motion = 2723, .sequence = seq(2723), .a = {40, 0, 62}};
        case 1: return {.motion = 2726, .sequence = seq(2726), .a = {40, 0, 62}};
        case 2: return {.motion = 2729, .sequence = seq(2729), .a = {40, 0, 62}};
        case 3: return withB({.motion = 2732, .sequence = seq(2732), .a = {40, 0, 55}}, {40, 0, 62});
        case 4: {
            // Up to level 2 the motion falls back to 2729, but the hit stays that of 2735, with
            // type 17 and damage kind 78. So 2729 hits differently here than in case 2.
            const u32 motion = em00Level() <= 2 ? 2729u : 2735u;
            return {.motion = motion, .sequence = seq(motion), .a = {40, 17, 78}};
        }
        default: return withB({.motion = 2745, .sequence = seq(2745), .a = {40, 0, 55}}, {40, 0, 62});
    }
}

M moveLauncher(const cEm00& em) {  // 0x275 0x276
    M move;
    const auto& st = em.emState2;
    if (em.plDist2 >= 9) {
        move =
            st.has(Em00State2::Stance1) ? M{.motion = 2235, .a = {50, 10, 62}} : M{.motion = 2249, .a = {30, 10, 62}};
    } else if (em.plAngleAbs < 0.7853982f || st.has(kLauncherBits)) {
        // The index into the table below. Stance3 is tested first and so outranks the others. The
        // free draw gives 0 to 2, so the last entry, motion 2246, is reached only with Stance1.
        u32 c;
        if (st.has(Em00State2::Stance3)) {
            c = st.has(Em00State2::Stance1) ? 3 : 1;
        } else if (st.has(Em00State2::EmptyHanded | Em00State2::Stance2)) {
            c = 1;
        } else if (st.has(Em00State2::Stance1)) {
            c = coinFlip() ? 3 : 1;
        } else {
            c = draw(3);
        }
        constexpr M kPicks[] = {{.motion = 2223, .a = {30, 39, 56}, .se = kSe245},
                                {.motion = 2226, .a = {30, 38, 56}, .se = kSe245},
                                {.motion = 2229, .a = {50, 40, 56}, .se = kSe245},
                                {.motion = 2246, .a = {50, 0, 62}}};
        move = kPicks[c];
    } else {
        // Taken when the hero is nearer than 9 but 45 degrees or more to the side, and the
        // launcher bits do not keep him on the picks above.
        move = {.motion = 2244, .a = {30, 42, 57}, .se = kSe245};
    }
    move.armour = 35;
    return move;
}

M moveLooterA(const cEm00& em) {  // 0x278
    M move;
    if (em.plDist2 < 6.25f) {
        switch (draw(3)) {
            case 1: move = {.motion = 563, .a = {30, 0, 55}, .se = kSe246}; break;
            case 2: move = {.motion = 818, .a = {30, 0, 62}}; break;
            default: move = {.motion = 591, .a = {30, 2, 62}}; break;
        }
    } else {
        move = coinFlip() ? M{.motion = 588, .a = {30, 12, 62}} : M{.motion = 578, .a = {40, 0, 62}};
    }
    // A nonzero subStep forces the replacement at any level; otherwise it takes level 2 and a won
    // coin flip. Motion 569 is in two parts, so its power comes from the row of this kind in
    // kTwoPartRows: 40 at first, then 20 in set B's window.
    if ((em00Level() >= 2 && coinFlip()) || em.subStep != 0) {
        move = coinFlip() ? M{.motion = 569, .se = kSe246, .turn = move.turn, .twoPart = true}
                          : M{.motion = 2051, .a = {40, 41, 62}, .se = kSe246, .turn = move.turn};
    }
    return move;
}

M moveLooterB(const cEm00& em) {  // 0x279
    if (em.plDist2 < 6.25f) {
        // The sequences 820 and 580 are named, so these motions play the same way at all levels,
        // while 2054 leaves its sequence to the level rule.
        return coinFlip() ? M{.motion = 818, .sequence = 820, .a = {30, 0, 62}}
                          : withB({.motion = 2054, .a = {30, 0, 55}, .se = kSe246}, {30, 0, 62});
    }
    return {.motion = 578, .sequence = 580, .a = {40, 0, 62}};
}

M moveSwordsman(const cEm00& em) {  // 0x218 0x246
    M move = em.plDist2 < 6.25f ? M{.motion = 818, .a = {30, 0, 62}} : M{.motion = 578, .a = {40, 0, 62}};
    if ((em00Level() >= 2 && coinFlip()) || em.subStep != 0) {
        move = {.motion = 3794, .a = {40, 41, 62}, .se = kSe246};
    }
    return move;
}

M moveGroupW(const cEm00& em) {  // the group of 0x21a
    // With the special weapon the two-part moves are certain. Without it, motion 1101 comes up
    // once in four.
    if (em.specialWeapon || draw4() != 0) {
        constexpr u32 kMotions[] = {1107, 1110, 1113};
        return {.motion = kMotions[draw(3)], .turn = 50, .twoPart = true};
    }
    return {.motion = 1101};
}

M moveHeavyA(const cEm00& em) {  // 0x260
    M move;
    switch (draw(5)) {
        case 0:
            move = withB({.motion = 3104, .a = {70, 48, 55}, .se = kSe1_40, .turn = 40, .armour = 30}, {70, 48, 62});
            break;
        case 1: move = {.motion = 3123, .a = {70, 49, 62}, .se = kSe1_40}; break;
        case 3: move = {.motion = 3113, .a = {70, 49, 62}, .se = kSe1_40, .turn = 30}; break;
        case 2: move = {.motion = 3107, .a = {70, 48, 62}, .se = kSe1_40, .turn = 30}; break;
        default: move = withB({.motion = 3116, .a = {70, 48, 55}, .se = kSe1_40, .turn = 50}, {70, 49, 62}); break;
    }
    // As with the bull's moves, this replaces the whole pick, so the sound is named again and the
    // armour of case 0 gives way to 25 or 35 frames.
    if (em00Level() >= 2 && draw4() == 0 && em.plDist2 < 4.84f) {
        move = {.motion = 3126, .a = {70, 27, 69}, .se = kSe1_40, .armour = em00Level() == 5 ? 25.0f : 35.0f};
    }
    return move;
}

M moveHorseman(cEm00& em) {  // 0x265
    M move;
    const bool five = em00Level() == 5;
    // In the armoured form no passenger motion is set. In the other form each pick sets the one
    // that belongs to it, the higher number of its pair at level 5, so a move added there needs
    // its own pair.
    if (em.emState2.has(Em00State2::ArmouredForm)) {
        switch (draw(3)) {
            case 1: move = {.motion = 3647, .a = {40, 57, 55}}; break;
            case 2: move = {.motion = 3655, .a = {80, 57, 55}}; break;
            default: move = {.motion = 3644, .a = {80, 57, 62}}; break;
        }
    } else {
        switch (draw(3)) {
            case 0:
                move = {.motion = 3560, .a = {80, 56, 55}};
                em.setPassengerMotion(five ? 8 : 7);
                break;
            case 1:
                move = {.motion = 3572, .a = {80, 57, 62}};
                em.setPassengerMotion(five ? 10 : 9);
                break;
            default:
                move = withB({.motion = 3575, .a = {80, 56, 55}}, {120, 57, 62});
                em.setPassengerMotion(five ? 12 : 11);
                break;
        }
    }
    move.se = kSe240;
    move.armour = 30;
    return move;
}

// Some picks also change the enemy: his side, the passenger's motion or hurtOffTimer. It should
// therefore run once per attack, as attackSingle does in step 0, and not be called just to look at
// a move.
M moveByKind(cEm00& em) {
    const s32 kind = em.kind;
    const f32 d = em.plDist2;
    switch (kind) {
        case 0x204: return move204(em);
        case 0x202:
        case 0x203:
        case 0x216: return moveThugA(em);
        case 0x205: return {.motion = 1399, .se = kSe255};
        case 0x206: return move206(em);
        case 0x207:
            return draw4() == 0 ? M{.motion = 1399, .se = kSe255} : M{.motion = 1412, .a = {20, 8, 55}, .turn = 60};
        case 0x208:
            // Carrying his object he swings it instead.
            return em.carryObj && !em.carryInFlight() ? M{.motion = 1948, .se = kSe240} : M{.motion = 1399};
        case 0x209: return move209(em);
        case 0x20a:
        case 0x20d:
        case 0x245:
        case 0x247: return moveBrawler(em);
        case 0x20b:
            if (d >= 2.89f) {
                return {.motion = 1922, .a = {20, 0, 60}, .se = kSe273, .turn = 45};
            }
            return coinFlip() ? M{.motion = 1901, .a = {20, 0, 62}, .se = kSe273, .turn = 25}
                              : M{.motion = 1919, .a = {10, 0, 55}, .se = kSe273, .turn = 40, .twoPart = true};
        case 0x20c:
            return coinFlip() ? M{.motion = 1980, .se = kSe240, .turn = 20}
                              : M{.motion = 1984, .a = {10, 0, 61}, .se = kSe240, .turn = 50, .twoPart = true};
        case 0x20e:
            switch (draw(3)) {
                case 1: return withB({.motion = 3064, .a = {10, 0, 55}, .turn = 30}, {20, 2, 62});
                case 2: return {.motion = 3072, .a = {20, 2, 62}, .turn = 50};
                default: return {.motion = 3061, .a = {30, 0, 62}, .turn = 20};
            }
        case 0x20f: return {.motion = 876, .a = {2, 2, 55}};
        case 0x210:
        case 0x211:
        case 0x226:
            if (d < 4) {
                return {.motion = coinFlip() ? 905u : 908u, .a = {15, 2, 55}, .se = kSe240};
            }
            return withB({.motion = coinFlip() ? 896u : 893u, .a = {5, 0, 55}, .se = kSe240}, {5, 2, 55});
        case 0x213:
        case 0x217: return {.motion = 3032, .a = {20, 2, 62}};
        case 0x218:
        case 0x246: return moveSwordsman(em);
        case 0x21b:
        case 0x22d:
            // The weapon is tested before the coin, so with the special weapon the two-part move
            // is certain and without it the two moves are equally likely.
            if (!em.specialWeapon && coinFlip()) {
                return {.motion = 1345, .turn = 30};
            }
            return {.motion = 1107, .turn = 50, .twoPart = true};
        case 0x21f: return move21f(em);
        case 0x220: return moveDemon220(em);
        case 0x221: return moveDemon221(em);
        case 0x222:
            if (d > 4) {
                return {.motion = 1809, .sequence = 1811, .a = {60, 13, 62}};
            }
            return {.motion = 1820, .a = {30, 34, 55}, .se = kSe240};
        case 0x223: return moveGiant(em);
        case 0x224:
            if (em.subStep != 0) {
                return {.motion = 1588, .a = {40, 0, 55}, .se = kSe255, .turn = 20};
            }
            return coinFlip() ? M{.motion = 1412, .a = {20, 8, 55}, .turn = 60}
                              : M{.motion = 1585, .a = {40, 0, 55}, .se = kSe255, .turn = 20};
        case 0x225:
        case 0x24d:
            switch (draw4()) {
                case 0: return {.motion = 3890, .se = kSe240, .turn = 35};
                case 1: return {.motion = 3893, .se = kSe240, .turn = 60};
                case 2: return {.motion = 3908, .a = {20, 0, 62}, .se = kSe240, .turn = 20};
                default: return withB({.motion = 3911, .se = kSe240, .turn = 20}, {20, 0, 62});
            }
        case 0x229:
            if (d < 2.89f) {
                return {.motion = coinFlip() ? 445u : 460u, .a = {20, 2, 55}};
            }
            return coinFlip() ? M{.motion = 439} : M{.motion = 423, .a = {30, 0, 62}, .turn = 50};
        case 0x22a:
        case 0x24b:
            if (d < 2.89f) {
                return {.motion = 445, .a = {20, 2, 55}};
            }
            return coinFlip() ? M{.motion = 423, .a = {30, 0, 62}, .turn = 50} : M{.motion = 439};
        // The move passed in stands up to a distance of 2.89. Beyond that come the lunge and then
        // the far moves, with the default turn of 15 kept.
        case 0x23b: return standardMove(em, 4, {.motion = coinFlip() ? 107u : 84u});
        case 0x241:
            if (Getplayer()->ckDamageDown()) {
                return {.motion = 3734, .a = {40, 0, 62}, .turn = 20};
            }
            switch (draw(3)) {
                case 2: return {.motion = 3734, .a = {40, 0, 62}, .turn = 20};
                case 1: return {.motion = 3731, .a = {20, 0, 60}, .turn = 20};
                default: return {.motion = 3728, .a = {30, 0, 62}, .turn = 25};
            }
        case 0x242:
            return coinFlip() ? M{.motion = 3457, .turn = 55} : withB({.motion = 3479, .turn = 80}, {30, 2, 62});
        case 0x243:
            if (coinFlip()) {
                return {.motion = 3486, .a = {40, 0, 55}, .turn = 32};
            }
            return coinFlip() ? withB({.motion = 3479, .turn = 80}, {30, 2, 62}) : M{.motion = 3457, .turn = 55};
        case 0x244:
            // Two flips in a row: motion 3489 gets half of the draws, 3479 and 3483 a quarter
            // each. The turns of 0x242 to 0x244 are used as written, since attackSingle does not
            // scale them by level.
            if (coinFlip()) {
                return withB({.motion = 3489, .turn = 60}, {20, 2, 78});
            }
            return coinFlip() ? withB({.motion = 3479, .turn = 80}, {30, 2, 62})
                              : M{.motion = 3483, .a = {40, 0, 55}, .turn = 55};
        case 0x24f:
            switch (draw(3)) {
                case 1: return {.motion = 1980, .se = kSe240, .turn = 20};
                case 2: return {.motion = 2003, .se = kSe240, .turn = 60};
                default: return {.motion = 1984, .a = {10, 0, 61}, .se = kSe240, .turn = 50, .twoPart = true};
            }
        case 0x250:
        case 0x251: return moveBull(em);
        case 0x252: return moveMonk();
        case 0x256:
        case 0x27e: return moveRager(em);
        case 0x25b: {
            constexpr u32 kMotions[] = {2859, 2862, 2874, 2871, 2889, 2865, 2868};
            const u32 pick = draw(7);
            // Picks 3 and 4 are motions 2871 and 2889. The test goes by position, so reordering
            // the table would move the timer to other motions.
            if (pick == 3 || pick == 4) {
                em.hurtOffTimer = 15;
            }
            return {.motion = kMotions[pick], .a = {30, 0, 55}, .mirrored = true};
        }
        case 0x260: return moveHeavyA(em);
        case 0x264:
            return coinFlip() ? M{.motion = 3235, .a = {80, 51, 62}, .armour = 30}
                              : M{.motion = 3246, .a = {80, 54, 62}, .armour = 30};
        case 0x265: return moveHorseman(em);
        case 0x275:
        case 0x276: return moveLauncher(em);
        case 0x278: return moveLooterA(em);
        case 0x279: return moveLooterB(em);
        default: break;
    }
    // The groups are tested after the switch, so a kind with a case of its own never gets here.
    // What is left over takes the standard move with all its rules.
    if (Em00Kinds::kSingleGroupW.has(kind)) {
        return moveGroupW(em);
    }
    if (EmId::isPartner(kind)) {
        // Variant 3 gets motion 876 whichever way the coin falls; the others get it half of the
        // time. attackSingle recognises the other move by its number, 2182, to add the trail, so
        // the two places must change together.
        if (coinFlip() || em.appearVariant == 3) {
            return {.motion = 876, .a = {5, 2, 55}, .se = {1, 32}};
        }
        return {.motion = 2182, .a = {60, 2, 56}, .se = {0, 274}};
    }
    return standardMove(em, 1);
}

// The row is the kind counted from the first partner, and the second column is for level 5. There
// is no range check at the lookup, so there must be a row for each partner kind.
constexpr s16 kPartnerTrails[5][2] = {{15, 16}, {17, 18}, {21, 22}, {19, 20}, {13, 14}};

// A two-part move hits with the first values, and with the second while set B's window is open.
struct TwoPartRow {
    KindSet kinds;
    Em00Hit first;
    Em00HitSe firstSe;
    Em00Hit second;
    Em00HitSe secondSe;
};

const TwoPartRow kTwoPartRows[] = {
    {{0x20b}, {10, 0, 55}, kSe273, {20, 0, 62}, kSe273}, {{0x20c, 0x24f}, {10, 0, 61}, {}, {20, 0, 62}, kSe240},
    {{{0x220, 0x222}}, {5, 0, 61}, {}, {20, 0, 63}, {}}, {{0x250, 0x251, 0x260}, {20, 0, 55}, {}, {40, 0, 62}, {}},
    {{0x256, 0x27e}, {20, 0, 55}, {}, {20, 0, 62}, {}},  {{0x278, 0x279}, {40, 0, 62}, {}, {20, 0, 55}, {}},
};
// For kinds without a row, such as 0x21b or the brawlers: power 15 at first, 20 in set B's window,
// and no sound of their own in either part.
constexpr TwoPartRow kDefaultTwoPart{{}, {15, 0, 61}, {}, {20, 0, 55}, {}};

// The first row that holds the kind wins, so a kind belongs in one row. The reference points into
// a table that lives as long as the program and may be kept.
const TwoPartRow& twoPartRow(s32 kind) {
    for (const TwoPartRow& row : kTwoPartRows) {
        if (row.kinds.has(kind)) {
            return row;
        }
    }
    return kDefaultTwoPart;
}

}  // namespace

// Loads the move into the enemy, so that later frames need not know it. They read the work fields
// instead: actWorkF2 scales the forward speed in attackSingle, and actWork1 tells
// singleAttackWindow that the move has two parts.
void cEm00::startMove(const Em00Move& move, u32 blend, bool scaleTurn, f32 startFrame) {
    setAtkParamA(move.a.power, move.a.type, move.a.damageKind, move.se.block, move.se.number);
    // Without `split` the move's own b still holds the default hit and must not be used. Motion 75
    // has power 15 in A, and its untouched b would hit with 20.
    const Em00Hit& b = move.split ? move.b : move.a;
    setAtkParamB(b.power, b.type, b.damageKind, move.se.block, move.se.number);
    actWork0 = scaleTurn ? em00ScaleByLevel(move.turn) : move.turn;
    actWorkF1 = move.armour;
    actWorkF2 = move.forward;
    actWork1 = move.twoPart ? 1 : 0;
    // Motion 428 with the plain rule plays with 429 at every level, a named sequence is taken as
    // it is, and the default asks levelSequence.
    const u32 sequence = move.sequence == kLevelSequence   ? levelSequence(move.motion)
                         : move.sequence == kPlainSequence ? move.motion + 1
                                                           : move.sequence;
    // Only the motion is mirrored: his own side, which his later moves read, stays as it was.
    const bool side = mirror;
    // The sides are combined, not overwritten: a mirrored move flips whichever side he is on, and
    // an unmirrored one keeps it. playWords has to run between this line and the restoring one to
    // see the combined value.
    mirror = mirror != move.mirrored;
    playWords({move.motion, sequence}, blend, startFrame);
    mirror = side;
    bindMoveEffect(move.effect);
}

void cEm00::bindMoveEffect(const Em00MoveEffect& effect) {
    const s16 id = em00Level() == 5 ? effect.idLevel5 : effect.id;
    cObj* owner = nullptr;
    switch (effect.target) {
        case Em00EffectTarget::None: return;
        case Em00EffectTarget::Self: break;
        case Em00EffectTarget::Weapon3: owner = weapon3.get(); break;
        case Em00EffectTarget::Weapon369: owner = weapon369.get(); break;
        case Em00EffectTarget::Held: owner = heldWeapon.get(); break;
    }
    // A weapon that is not there means no trail at all. A null owner goes through for Self alone,
    // where no weapon is meant.
    if (effect.target != Em00EffectTarget::Self && !owner) {
        return;
    }
    setMotionEffect(static_cast<eEffDataType>(effect.type), static_cast<eEffId>(id), 0, eEspEraseMode::Both, owner);
}

// Runs once per frame. Step 0 picks and starts the move and then falls through, so the first frame
// already turns, moves and tests its windows like the later ones.
void cEm00::attackSingle() {
    markAttacking();
    ckAtkHit();
    if (kind == 0x23b) {
        specialTimer = 60;
    }
    if (step == 0) {
        // The hit flag is cleared for the new attack because singleAttackWindow later reads it to
        // decide whether a follow-up may cut the motion short.
        atkHitFlag = 0;
        actWork3 = 0;
        actWorkF3 = 0;
        setAngerPoint(0, 0);
        Em00Move move = moveByKind(*this);
        // Kinds 0x242 to 0x244 turn for the frames written in their moves: the 80 of motion 3479
        // stays 80 at all levels.
        const bool fullTurn = kind >= 0x242 && kind <= 0x244;
        startMove(move, 10, !fullTurn);
        if (move.motion == 2182 && EmId::isPartner(kind)) {
            const s16* trail = kPartnerTrails[kind - EmId::FirstPartner];
            setMotionEffect(static_cast<eEffDataType>(200), static_cast<eEffId>(trail[em00Level() == 5 ? 1 : 0]), 0,
                            eEspEraseMode::Both);
        }
        if ((kind == 0x213 || kind == 0x217) && weapon2) {
            em00WeaponCall(weapon2.get(), Em00WeaponCall::State7_12, em00Level() == 5);
        }
        // The same test picks the swing in moveByKind and raises the object in singleAttackWindow.
        // The three have to agree, or the motion and the hold would not match.
        if (kind == 0x208 && carryObj && !carryInFlight()) {
            setWeaponHold(carryObj.get(), 1);
        }
        actWorkF0 = rot.y;
        step = 1;
    }
    keepArmour();
    followHeroFrom(kPi / 16);
    // The motion has ended. The last root movement is applied before the next action is chosen,
    // and the return keeps the hit window from being handled for a finished attack.
    if (advanceMotionInPlace()) {
        applyRoot();
        if (Getplayer()->ckStatusFlag12()) {
            setAction(Em00Action::EndPose);
        } else {
            think2();
        }
        return;
    }
    // The scaling comes before applyRoot so that this frame's step includes it. The default of 1
    // changes nothing; the 2 of motion 430 doubles the speed.
    nullSpeed.z *= actWorkF2;
    applyRoot();
    singleAttackWindow();
}

void cEm00::singleAttackWindow() {
    if (actWork1 == 0) {
        if (kind == 0x222 && inWindow(Em00Window::HitB)) {
            // Cleared before setAtkCollision and noteHitWindow run, so neither finds set B's
            // window open for this kind; the window sets off the swelling instead.
            motSeqFlag.clear(Em00Window::HitB);
            swellFrames = 2;
            swellScale = 6.0f;
        }
    } else {
        // Chosen anew on each frame, before the collision is set. For 0x20b that means power 10
        // until the window opens and 20 while it is open. The row decides here, not the hit
        // written in the move itself.
        const bool second = inWindow(Em00Window::HitB);
        const TwoPartRow& row = twoPartRow(kind);
        const Em00Hit& hit = second ? row.second : row.first;
        const Em00HitSe& se = second ? row.secondSe : row.firstSe;
        setAtkParam(hit.power, hit.type, hit.damageKind, se.block, se.number);
    }
    if (kind == 0x208 && carryObj && !carryInFlight()) {
        emState.set(Em00State::CarryRaised);
    }
    if (kind == 0x224 && weapon3) {
        setWeaponHold(weapon3.get(), inWindow(Em00Window::HitB) ? 9 : 8);
        // The new action is set without leaving the function, so the steps below still run in this
        // frame. The coin is flipped before the level is tested, so it uses a random number below
        // level 2 too.
        if (inWindow(Em00Window::Cancel) && coinFlip() && em00Level() >= 2) {
            setAction(Em00Action::AttackSingle, 0, 1);
        }
        // With Cancel cleared, the general follow-up below is skipped for this kind, and think
        // cannot replace the action that may just have been set.
        motSeqFlag.clear(Em00Window::Cancel | Em00Window::HitB);
    }
    setAtkCollision();
    if (em00Level() >= 3 && inWindow(Em00Window::Cancel)) {
        if (Getplayer()->ckStatusFlag12()) {
            setAction(Em00Action::EndPose);
            return;
        }
        // Clearing the flag lets this kind go on to think even after a hit. For the others an
        // attack that has hit plays on to its end.
        if (kind == 0x25b) {
            atkHitFlag = 0;
        }
        // When think reports true the function ends at once, so the remaining window steps are not
        // applied after the decision. Otherwise the attack goes on as before.
        if (atkHitFlag == 0 && think()) {
            return;
        }
    }
    // These kinds lose the counter window before noteHitWindow runs, so the order of the two
    // matters.
    if (kind == 0x260 || kind == 0x264 || kind == 0x265) {
        motSeqFlag.clear(Em00Window::CounterHit);
    }
    noteHitWindow();
}
