// The combination attack: an opening strike; or a rush, a repeated blow and a finisher; or, for the ragers, a chain
// of up to three strikes that may turn into a catch.
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/actions/attack_moves.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"

namespace {

using M = Em00Move;
// Each Start step prepares a strike and the step after it plays the strike, in most cases within
// the same frame. The order matters: `comboChain` gets from a Start step to its playing step by
// adding one.
enum class ComboStep : u8 {
    StartOpening,
    Opening,
    StartRush,
    Rush,
    StartRepeat,
    Repeat,
    StartFinisher,
    Finisher,
    StartFirst,
    First,
    StartSecond,
    Second,
    StartThird,
    Third,
};

constexpr Em00HitSe kSe240{0, 240};

// Set A 5 / 0 / `a`, set B 10 / 0 / 62, both with the sound.
constexpr M pair(u32 motion, s32 turn, s32 a, s16 se) {
    return withB({.motion = motion, .a = {5, 0, a}, .se = {0, se}, .turn = turn}, {10, 0, 62});
}
// Power and type are given for each hit set, while the damage kinds stay 55 and 62: the arguments
// 30, 0, 50, 2 make set A 30 / 0 / 55 and set B 50 / 2 / 62.
constexpr M armourPair(u32 motion, s32 turn, s32 p1, s32 t1, s32 p2, s32 t2) {
    return withB({.motion = motion, .a = {p1, t1, 55}, .turn = turn, .armour = 30}, {p2, t2, 62});
}
// Set A as given, set B 10 / `bType` / `bKind`.
constexpr M openB(u32 motion, s32 turn, Em00Hit a, s32 bType, s32 bKind) {
    return withB({.motion = motion, .a = a, .turn = turn}, {10, bType, bKind});
}

// Picks the opening strike for the kind. Several kinds draw at random, and some cases also command
// a weapon or write `actWork2`, so it must be called just once for each opening.
M openingMove(cEm00& em) {
    const s32 kind = em.kind;
    const bool five = em00Level() == 5;
    switch (kind) {
        case 0x201: return {.motion = 93, .a = {5, 0, 61}, .turn = 60};
        case 0x202:
        case 0x203:
        case 0x216:
        case 0x229: return openB(433, 50, {5, 0, 61}, 0, 62);
        case 0x24b: return openB(457, 50, {5, 0, 61}, 0, 62);
        case 0x204:
        case 0x25b: {
            M move = openB(123, 100, {10, 9, 55}, 8, 55);
            move.sequence = 125;  // at every level
            return move;
        }
        case 0x205:
        case 0x207:
        case 0x224: return openB(1401, 50, {5, 0, 61}, 0, 62);
        case 0x206:
        case 0x208: return pair(1401, 50, 61, 240);
        case 0x209:
            return coinFlip() ? withB({.motion = 3380,
                                       .a = {30, 22, 55},
                                       .se = kSe240,
                                       .turn = 90,
                                       .effect = {Em00EffectTarget::Weapon3, 97, 15, 16}},
                                      {50, 22, 62})
                              : withB({.motion = 3377,
                                       .a = {30, 22, 55},
                                       .se = kSe240,
                                       .turn = 90,
                                       .effect = {Em00EffectTarget::Weapon3, 97, 13, 14}},
                                      {50, 23, 62});
        case 0x20c:
        case 0x24f: return {.motion = 1984, .a = {5, 0, 61}, .se = kSe240, .turn = 50};
        case 0x213:
        case 0x217:
            // The weapon may be missing; when present it is told to play its own part of the
            // strike, with a flag for level 5.
            if (em.weapon2) {
                em00WeaponCall(em.weapon2.get(), Em00WeaponCall::State7_26, five);
            }
            return openB(3021, 50, {5, 0, 61}, 0, 62);
        case 0x214: return withB({.motion = 1737, .a = {5, 0, 61}, .se = {0, 246}, .turn = 50}, {10, 0, 55});
        case 0x218:
        case 0x246: {
            constexpr u32 kMotions[] = {3800, 3803, 3806, 3809};
            constexpr s32 kTurns[] = {75, 80, 110, 95};
            // One draw indexes both tables, which keeps each motion with its own turn: a 2 gives
            // motion 3806 and turn 110.
            const u32 pick = irand() & 3;
            return {.motion = kMotions[pick], .a = {30, 0, 55}, .turn = kTurns[pick]};
        }
        case 0x21f:
            return coinFlip() ? withB({.motion = 3412,
                                       .a = {20, 24, 55},
                                       .se = kSe240,
                                       .turn = 90,
                                       .effect = {Em00EffectTarget::Weapon3, 119, 12, 13}},
                                      {30, 24, 62})
                              : withB({.motion = 3420,
                                       .a = {20, 22, 55},
                                       .se = kSe240,
                                       .turn = 90,
                                       .effect = {Em00EffectTarget::Weapon3, 119, 17, 18}},
                                      {30, 23, 62});
        case 0x223: return armourPair(2932, five ? 58 : 75, 20, 46, 30, 45);
        case 0x228: return openB(93, 90, {5, 0, 61}, 8, 55);
        case 0x22a:
            if (coinFlip()) {
                return openB(433, 50, {5, 0, 61}, 0, 62);
            }
            return withB({.motion = 448, .sequence = five ? 435u : 449u, .a = {10, 0, 55}, .turn = 75}, {10, 0, 62});
        case 0x22b: return openB(90, 60, {5, 0, 61}, 9, 55);
        case 0x23a:
            switch (irand() & 3) {
                case 0: return openB(78, 50, {5, 0, 61}, 0, 55);
                case 1: return openB(433, 50, {5, 0, 61}, 0, 62);
                case 2: return openB(90, 60, {5, 0, 61}, 9, 55);
                default:
                    return withB({.motion = 448, .sequence = five ? 435u : 449u, .a = {10, 0, 55}, .turn = 75},
                                 {10, 0, 62});
            }
        case 0x241: return openB(3737, 50, {5, 0, 55}, 3, 60);
        case 0x247: return {.motion = 3854, .a = {30, 0, 55}, .turn = 50};
        case 0x250:
        case 0x251:
            // At level 2 and above a coin chooses between sequences 1648 and 1649; below that it
            // is 1649 and no coin is thrown.
            return withB({.motion = 1647,
                          .sequence = em00Level() >= 2 && coinFlip() ? 1648u : 1649u,
                          .a = {30, 0, 61},
                          .se = {1, 40},
                          .turn = 70},
                         {40, 0, 62});
        case 0x252:
            switch (irand() & 3) {
                case 0: return openB(2384, 50, {10, 0, 55}, 0, 62);
                case 1: return openB(1137, 80, {10, 9, 55}, 8, 55);
                case 2: return openB(1134, 70, {10, 9, 55}, 8, 55);
                default: return openB(1140, 70, {10, 9, 55}, 8, 55);
            }
        case 0x256: {
            M move = armourPair(2840, 80, 30, 0, 50, 2);
            move.sequence = 2842;
            return move;
        }
        case 0x27e: return coinFlip() ? armourPair(2678, 40, 30, 0, 50, 2) : armourPair(2840, 80, 30, 0, 50, 2);
        case 0x260:
            // The same motion as for 0x250, with twice the power in both sets and 1648 as the
            // sequence for the lower levels.
            return withB({.motion = 1647,
                          .sequence = em00Level() >= 2 && coinFlip() ? 1649u : 1648u,
                          .a = {60, 0, 61},
                          .se = {1, 40},
                          .turn = 70},
                         {80, 0, 62});
        case 0x275:
        case 0x276:
            // With the stance the strike carries its own hit set and `actWork2` is 0. Without it
            // the move names no hit set: `actWork2` is 1, and `comboWindow` fills in the values
            // while the hit windows are open.
            if (em.emState2.has(Em00State2::Stance1)) {
                em.actWork2 = 0;
                return {.motion = 2235, .a = {50, 10, 62}, .armour = 40};
            }
            em.actWork2 = 1;
            return {.motion = 2241, .sequence = 2242, .turn = 55, .armour = 40};
        case 0x278:
        case 0x279: return withB({.motion = 2057, .a = {10, 0, 55}, .turn = 100}, {10, 0, 62});
        default: break;
    }
    if (Em00Kinds::kGroupW.has(kind) || kind == 0x252) {
        // The distance is squared, so the special weapon comes into play beyond 2 units. Kind
        // 0x21c uses it at any distance from level 3 on.
        const bool thrower = em.specialWeapon && (em.plDist2 > 4 || (kind == 0x21c && em00Level() >= 3));
        if (thrower) {
            em00WeaponCall(em.specialWeapon.get(), Em00WeaponCall::State6_4, five);
            return withB({.motion = 1119, .a = {10, 20, 61}, .se = {0, 245}, .turn = 50}, {20, 20, 62});
        }
        switch (kind) {
            case 0x21a:
                if (em.appearVariant < 6) {
                    return openB(1104, 50, {5, 0, 61}, 0, 55);
                }
                return openB(1134, 70, {10, 9, 55}, 8, 55);
            case 0x22c: return openB(1134, 70, {10, 9, 55}, 8, 55);
            case 0x21c:
            case 0x21d:
            case 0x22e: return openB(1137, 80, {10, 9, 55}, 8, 55);
            case 0x21e:
            case 0x22f:
            case 0x25a: return openB(1140, 80, {10, 9, 55}, 8, 55);
            case 0x249:
            case 0x24e: return coinFlip() ? openB(1140, 80, {10, 9, 55}, 8, 55) : openB(1134, 70, {10, 9, 55}, 8, 55);
            default: return openB(1104, 50, {5, 0, 61}, 0, 55);
        }
    }
    return openB(78, 50, {5, 0, 61}, 0, 55);
}

// The rush, the repeated blow and the finisher of each kind.
struct ComboRow {
    // The two fallback rows carry 0 here; they stand outside the table and are not found by kind.
    s32 kind;
    M rush;
    u32 repeat;
    u32 finisher;
    // The default is a marker: the sequence is then worked out from the motion and the level when
    // the strike is played. Mind the order, finisher before repeat: the row of 0x222 ends in 1836,
    // 1831, so repeat 1828 plays with sequence 1831 and finisher 1833 with 1836.
    u32 finisherSequence = kLevelSequence;
    u32 repeatSequence = kLevelSequence;
};

const ComboRow kComboRows[] = {
    {0x204, withB({.motion = 143, .a = {5, 0, 55}}, {10, 0, 62}), 146, 149},
    {0x25b, withB({.motion = 143, .a = {5, 0, 55}}, {10, 0, 62}), 146, 149},
    {0x20b, pair(1904, 15, 55, 273), 1907, 1910},
    {0x218, {.motion = 3812, .a = {30, 0, 55}}, 3815, 3818},
    {0x21f, withB({.motion = 3423, .a = {15, 22, 55}}, {15, 22, 62}), 3426, 3429},
    {0x221, pair(1823, 15, 61, 240), 1828, 1833},
    {0x222, withB({.motion = 1823, .sequence = 1826, .a = {5, 0, 61}}, {10, 0, 62}), 1828, 1833, 1836, 1831},
    {0x223, armourPair(2935, 15, 5, 0, 10, 3), 2938, 2941},
    {0x225, withB({.motion = 3896, .a = {10, 0, 55}, .se = kSe240}, {10, 0, 62}), 3899, 3902},
    {0x24d, withB({.motion = 3896, .a = {10, 0, 55}, .se = kSe240}, {10, 0, 62}), 3899, 3902},
    {0x242, withB({.motion = 3461, .a = {5, 0, 55}}, {10, 0, 62}), 3464, 3467},
    {0x243, withB({.motion = 3461, .a = {5, 0, 55}}, {10, 0, 62}), 3464, 3467},
    {0x244, withB({.motion = 3470, .a = {5, 0, 55}}, {10, 0, 62}), 3473, 3476},
    {0x260, {.motion = 3129, .a = {30, 50, 62}, .armour = 45}, 3132, 3135, 3136},
};
const ComboRow kGroupWRow{0, {.motion = 1143, .a = {10, 9, 55}}, 1146, 1149};
const ComboRow kDefaultRow{0, withB({.motion = 1823, .a = {5, 0, 61}}, {10, 0, 62}), 1828, 1833};

const ComboRow& comboRow(s32 kind) {
    for (const ComboRow& row : kComboRows) {
        if (row.kind == kind) {
            return row;
        }
    }
    // The group is asked only after the table, so a kind with a row of its own keeps that row even
    // if it belongs to the group.
    return Em00Kinds::kGroupW.has(kind) ? kGroupWRow : kDefaultRow;
}

// The motion is the same for each weapon; what differs is hit power, type, damage kind and sound.
// Weapon 0x380 hits with 5 and 10, the others with 20 and 40.
M weaponRush(const cOmWeapon& weapon) {
    switch (weapon.objId) {
        case 0x379: return withB({.motion = 304, .a = {20, 19, 56}, .se = {0, 274}}, {40, 18, 57});
        case 0x380: return withB({.motion = 304, .a = {5, 19, 58}, .se = {0, 234}}, {10, 18, 59});
        case 0x362: return withB({.motion = 304, .a = {20, 19, 58}, .se = {0, 274}}, {40, 18, 59});
        case 0x363:
        case 0x3b7: return withB({.motion = 304, .a = {20, 19, 58}, .se = {0, 285}}, {40, 18, 59});
        default: return withB({.motion = 304, .a = {20, 19, 58}, .se = {0, 273}}, {40, 18, 59});
    }
}

bool heroHeldOrSorry() {
    return g_EmManage.CkPlCatched() || g_EmManage.CkPlSorry();
}

}  // namespace

// Runs once per frame while the combination lasts. The early returns are taken when the action has
// ended or handed over; all other paths go on to `comboWindow`, which opens the strike's collision
// and looks for a chance to break off.
void cEm00::attackCombo() {
    markAttacking();
    ckAtkHit();
    if (kind == 0x23b) {
        specialTimer = 60;
    }
    // Has to come before the switch, since it may move the step on to the rush or the chain, which
    // then starts in this same frame.
    if (step == ComboStep::StartOpening) {
        comboEntry();
    }
    switch (step.as<ComboStep>()) {
        case ComboStep::StartOpening: {
            atkHitFlag = 0;
            const M move = openingMove(*this);
            startMove(move, kind == 0x256 || kind == 0x27e ? 3 : 10, true);
            // While this is not 0, `comboWindow` puts out the attack collision.
            actWork1 = 1;
            actWork3 = 0;
            actWorkF0 = rot.y;
            step = ComboStep::Opening;
            [[fallthrough]];
        }
        case ComboStep::Opening:
            keepArmour();
            if (kind == 0x208 && carryObj && !carryInFlight()) {
                emState.set(Em00State::CarryRaised);
            }
            followHeroFrom(kPi / 32);
            // The opening stands alone: when its motion ends, so does the combination.
            if (advanceMotionInPlace()) {
                comboFinish();
                return;
            }
            applyRoot();
            break;
        case ComboStep::StartRush: comboRush(); [[fallthrough]];
        case ComboStep::Rush:
            followHeroFrom(kPi / 32);
            keepArmour();
            if (advanceMotionInPlace()) {
                // A hero who is already held, or in the sorry state, is spared the repeated blows,
                // and the finisher follows directly.
                step = heroHeldOrSorry() ? ComboStep::StartFinisher : ComboStep::StartRepeat;
            }
            applyRoot();
            break;
        case ComboStep::StartRepeat: comboRepeat(); [[fallthrough]];
        case ComboStep::Repeat:
            if (comboRepeatFrame()) {
                return;
            }
            break;
        case ComboStep::StartFinisher: comboFinisher(); [[fallthrough]];
        case ComboStep::Finisher:
            followHero(kPi / 32);
            // One landed hit closes the collision for the rest of the finisher. The flag was set
            // to 1 by the rush and is not renewed by the finisher itself.
            if (atkHitFlag != 0) {
                actWork1 = 0;
            }
            if (advanceMotionInPlace()) {
                if (Em00Kinds::kSummoned.has(kind)) {
                    setAction(Em00Action::BlinkStep, 0, 1);
                } else {
                    comboFinish();
                }
                return;
            }
            applyRoot();
            break;
        // The steps from StartFirst to Third, which only the chain uses.
        default:
            if (comboChain()) {
                return;
            }
            break;
    }
    comboWindow();
}

// Chooses the route by moving `step`: left alone it means the opening strike, StartRush the rush,
// StartFirst the chain. Whoever holds a weapon rushes, whatever his kind.
void cEm00::comboEntry() {
    bool rush = heldWeapon.get() != nullptr;
    switch (kind) {
        case 0x204:
        case 0x218:
        case 0x21b:
        case 0x21f:
        case 0x22d:
        // The coin is thrown only with empty hands; a held weapon has already settled it.
        case 0x25b: rush = rush || coinFlip(); break;
        case 0x20b:
        case 0x220:
        case 0x221:
        case 0x222:
        case 0x225:
        case 0x242:
        case 0x243:
        case 0x244:
        case 0x24d:
        case 0x260: rush = true; break;
        case 0x223: rush = rush || !weapon36d; break;
        case 0x256:
        case 0x27e:
            // Without a held weapon three draws in four start the chain, and the fourth leaves the
            // opening strike.
            if (!rush && (irand() & 3) != 0) {
                step = ComboStep::StartFirst;
                return;
            }
            break;
        default: break;
    }
    if (Em00Kinds::kSummoned.has(kind)) {
        objFlag.clear(Flags<ObjFlag>::fromWord(0x40000));
    }
    if (rush) {
        step = ComboStep::StartRush;
    }
}

void cEm00::comboRush() {
    atkHitFlag = 0;
    actWorkF1 = 0;
    // A held weapon takes precedence over the kind's own row, here as in the repeat and the
    // finisher.
    const M move = heldWeapon ? weaponRush(*heldWeapon) : comboRow(kind).rush;
    startMove(move, 5, true);
    actWork0 = em00ScaleByLevel(50);
    actWork1 = 1;
    actWork3 = 0;
    actWorkF0 = rot.y;
    step = ComboStep::Rush;
}

void cEm00::comboRepeat() {
    const bool five = em00Level() == 5;
    if (heldWeapon) {
        playMove(Em00Motion::WeaponRepeat, 2);
        setMotionEffect(eEffDataType::Enemy, static_cast<eEffId>(five ? 129 : 124), 0, eEspEraseMode::Both,
                        heldWeapon.get());
    } else {
        const ComboRow& row = comboRow(kind);
        playWords({row.repeat, row.repeatSequence == kLevelSequence ? levelSequence(row.repeat) : row.repeatSequence},
                  2);
        if (kind == 0x21f) {
            bindMoveEffect({Em00EffectTarget::Weapon3, 119, 19, 20});
        }
    }
    // The number of blows: one, or from level 3 on two if the coin says so. The branches below add
    // to it or replace it.
    actWorkS0 = em00Level() >= 3 && coinFlip() ? 2 : 1;
    // The coin is part of the condition, so a kind of this group that loses the toss is still
    // tested against the branches below.
    if (Em00Kinds::kOneMoreRepeat.has(kind) && coinFlip()) {
        ++actWorkS0;
    } else if (kind == 0x21f || (kind >= 0x242 && kind <= 0x244)) {
        // Three to five blows: a remainder of 0 gives 3, a remainder of 2 gives 5.
        actWorkS0 = static_cast<s16>(irand() % 3 + 3);
    } else if (kind == 0x223 || kind == 0x260) {
        actWorkS0 = em00Level() >= 3 && coinFlip() ? 3 : 2;
    }
    step = ComboStep::Repeat;
}

// Plays one frame of the repeated blow. True means that a catch has begun and the action has
// changed, so the caller must stop there.
bool cEm00::comboRepeatFrame() {
    turnToHero(kPi / 32);
    const bool ended = advanceMotionInPlace();
    // The catch reads this frame's window; refused, the window stays shut for the frame.
    if (kind == 0x260 && inWindow(Em00Window::HitA)) {
        if (setPlayerCatchPos()) {
            Getplayer()->setCatchAct(this, 11);
            setAction(Em00Action::Hold92);
            return true;
        }
        motSeqFlag.clear(Em00Window::HitA);
    }
    addNullSpeed_Rotation();
    // Kind 0x204 covers twice the ground that the motion gives.
    addNullSpeed(kind == 0x204 ? 2.0f : 1.0f);
    if (ended) {
        // Blows are counted at the end of the motion, so a blow that has begun is played out even
        // if the hero moves away or is hit.
        --actWorkS0;
        // Squared: beyond 4 units the remaining blows are dropped. Kind 0x260 goes on at any
        // distance.
        const bool tooFar = kind != 0x260 && plDist2 > 16;
        if (actWorkS0 <= 0 || tooFar || atkHitFlag != 0 || heroHeldOrSorry()) {
            step = ComboStep::StartFinisher;
        }
    }
    return false;
}

void cEm00::comboFinisher() {
    const bool five = em00Level() == 5;
    if (heldWeapon) {
        const s32 id = heldWeapon->objId;
        // These three weapons share sequence 314; the others use 313 with the same motion.
        const bool long_ = id == 0x362 || id == 0x368 || id == 0x379;
        playWords({Em00Motion::WeaponFinisher, long_ ? 314u : 313u}, 2);
        setMotionEffect(eEffDataType::Enemy, static_cast<eEffId>(five ? 130 : 125), 0, eEspEraseMode::Both,
                        heldWeapon.get());
    } else {
        const ComboRow& row = comboRow(kind);
        const u32 sequence =
            row.finisherSequence == kLevelSequence ? levelSequence(row.finisher) : row.finisherSequence;
        playWords({row.finisher, sequence}, 2);
        if (kind == 0x21f) {
            bindMoveEffect({Em00EffectTarget::Weapon3, 119, 21, 22});
        }
    }
    actWork0 = 10;
    // Cleared so that a hit from the rush or the repeats does not count as a hit of the finisher,
    // which would shut its collision at once.
    atkHitFlag = 0;
    step = ComboStep::Finisher;
}

// Kinds 0x256 and 0x27e: three strikes, each of which may hand over to a lunge or a heavy blow.
bool cEm00::comboChain() {
    const bool rage = emState2.has(Em00State2::Rage);
    // Starts one strike of the chain. The sequence lies next to the motion, so 2755 plays with
    // 2756, or with 2757 in a rage; the last line moves from the Start step to its playing step.
    auto strike = [&](u32 motion, Em00Hit a, Em00Hit b) {
        atkHitFlag = 0;
        actWork1 = 1;
        setAtkParamA(a.power, a.type, a.damageKind, -1, 0);
        setAtkParamB(b.power, b.type, b.damageKind, -1, 0);
        actWork0 = em00ScaleByLevel(50);
        playWords({motion, rage ? motion + 2 : motion + 1}, 3);
        ++step;
    };
    // Kind 0x27e draws between its two near strikes only when it starts one.
    auto nearStrike = [&](u32 common, u32 other) { return kind == 0x256 || coinFlip() ? common : other; };
    switch (step.as<ComboStep>()) {
        case ComboStep::StartFirst:
            // Beyond 2 units the first strike is 2755 with power 40; nearer it is one with power
            // 15.
            if (plDist2 > 4) {
                strike(2755, {40, 0, 55}, {40, 0, 55});
            } else {
                strike(nearStrike(2708, 2774), {15, 0, 61}, {15, 0, 61});
            }
            break;
        case ComboStep::StartSecond:
            // Here the coin decides between the two strikes, not the distance.
            if (coinFlip()) {
                strike(2758, {30, 0, 55}, {30, 0, 55});
            } else {
                strike(nearStrike(2711, 2777), {15, 0, 61}, {15, 0, 61});
            }
            break;
        case ComboStep::StartThird: strike(coinFlip() ? 2765 : 2723, {50, 0, 62}, {50, 0, 62}); break;
        default: break;
    }
    followHero(kPi / 32);
    // Reached when no follow-up was chosen before the motion ran out, which is how the chain ends
    // after the third strike.
    if (advanceMotionInPlace()) {
        comboFinish();
        return true;
    }
    applyRoot();
    // Follow-ups are drawn only inside the cancel window; outside it the strike simply plays on.
    if (!inWindow(Em00Window::Cancel)) {
        return false;
    }
    if (step == ComboStep::First) {
        // Between 2.5 and 4 units, with even coins, the results are a lunge in half the cases, a
        // heavy blow in a quarter and the second strike in a quarter. At other distances it is
        // half lunge, half second strike.
        if (plDist2 > 6.25f && plDist2 < 16 && coinFlip()) {
            setAction(coinFlip() ? Em00Action::CatchLunge : Em00Action::AttackHeavy);
            return true;
        }
        if (coinFlip()) {
            setAction(Em00Action::CatchLunge);
            return true;
        }
        step = ComboStep::StartSecond;
    } else if (step == ComboStep::Second && plDist2 < 16) {
        // In the same band half the cases leave the chain, two in three of them for the heavy
        // blow. Nearer than that the third strike follows for certain; from 4 units on there is no
        // follow-up and the chain ends with this motion.
        if (plDist2 > 6.25f && coinFlip()) {
            setAction(irand() % 3 != 0 ? Em00Action::AttackHeavy : Em00Action::CatchLunge);
            return true;
        }
        step = ComboStep::StartThird;
    }
    return false;
}

// The common end of each frame that has not left the combination: hit values, then collision, then
// the chance to think again.
void cEm00::comboWindow() {
    // Sets the values by the windows open in this frame: both give power 50, one alone gives 30
    // with a type of its own. It must precede the collision below, which would otherwise go out
    // with the former values.
    if ((kind == 0x275 || kind == 0x276) && actWork2 != 0) {
        const bool a = inWindow(Em00Window::HitA);
        const bool b = inWindow(Em00Window::HitB);
        if (a && b) {
            setAtkParam(50, 40, 56, 0, 245);
        } else if (b) {
            setAtkParam(30, 38, 56, 0, 245);
        } else if (a) {
            setAtkParam(30, 39, 56, 0, 245);
        }
    }
    if (actWork1 != 0) {
        setAtkCollision();
    }
    // From level 3 on, a strike that has not hit may be broken off in the cancel window. When
    // `think` answers true the action is no longer this one, so the hit window is not noted.
    if (em00Level() >= 3 && !isStun() && atkHitFlag == 0 && inWindow(Em00Window::Cancel) && think()) {
        return;
    }
    noteHitWindow();
}

void cEm00::comboFinish() {
    // The last frame's movement is applied before the next action is chosen, so the final step of
    // the motion is not lost.
    applyRoot();
    think2();
}
