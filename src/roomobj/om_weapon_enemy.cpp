// What enemies do with weapons: straight and returning throws, weapons whose motions follow the enemy's attack,
// conjured rocks, homing missiles, a toss to a partner; and the two small scenes of 0x42a and 0x382.
#include "collision/damage/damage_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "effect/effect.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em_manage.h"
#include "object/math/matrix.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_common.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

// One step of a held weapon's motion set.
struct MotionStepRow {
    // Even numbers only. The step itself starts the motion, and the odd number after it is the
    // state in which the motion runs, so step 4 plays and step 5 waits.
    u8 step;
    u8 word;
    u8 variantWord;  // 0: the variant plays `word` alone
    s16 effect;      // -1: none
    s16 variantEffect;
    // The rows that others lead to, 0 in both sets and 2 in set B, have no variant word or effect,
    // so a variant still set from the step before changes nothing there.
    s8 next;  // the step after the motion's end; -1: it stays
};

namespace {

// Shared by the effects that are started on the weapon itself in flight; bursts left behind at a
// position do not take it.
constexpr s32 kEffectKey = 8;
constexpr s8 kStays = -1;
// Radians per frame at rate 1, about 50 degrees.
constexpr f32 kSpin = 0.872665f;
constexpr f32 kGravity = cOmWeapon::kGravity;
constexpr f32 kDegree = 0.0174533f;

// clang-format off
constexpr MotionStepRow kSetA[] = {
    {0, 3, 0, -1, -1, kStays},     {2, 5, 6, 100, 101, 0},    {4, 7, 8, 98, 99, 0},   {6, 9, 10, 119, 120, 0},
    {8, 13, 14, -1, -1, 0},        {10, 15, 0, -1, -1, 0},    {12, 11, 12, -1, -1, 0}, {14, 16, 17, 147, 148, 0},
};
// Unlike set A, several rows here hold their last pose until an enemy starts another step, and
// step 18 leads on to 2 instead of 0.
constexpr MotionStepRow kSetB[] = {
    {0, 3, 0, -1, -1, kStays},     {2, 4, 0, -1, -1, kStays},  {4, 5, 0, -1, -1, 0},     {6, 6, 0, -1, -1, kStays},
    {8, 17, 0, 12, 12, kStays},    {10, 7, 8, -1, -1, kStays}, {12, 9, 10, 10, 11, 0},   {14, 13, 0, -1, -1, kStays},
    {16, 14, 0, -1, -1, kStays},   {18, 15, 0, -1, -1, 2},     {20, 16, 0, -1, -1, 0},   {22, 11, 0, -1, -1, 0},
    {24, 20, 0, -1, -1, 0},        {26, 18, 19, 14, 15, 0},    {28, 22, 0, -1, -1, 0},
};
// clang-format on
constexpr u8 kVariantAloneStep = 14;  // of set B: its variant plays word 12 alone
constexpr u8 kVariantAloneWord = 12;

// The two effect types also tell `motionSet` which set it is running, so they have to stay
// different from each other.
constexpr s32 kSetAEffects = 0x58;
constexpr s32 kSetBEffects = 111;

eEffDataType effectType(s32 type) {
    return static_cast<eEffDataType>(type);
}

// The angles that turn the +Z axis along `v`. Pitch is negated because a negative x rotation lifts
// the nose: {0, 1, 1} gives a pitch of -45 degrees and a yaw of 0. Roll is always 0.
cVec pointAlong(const cVec& v) {
    return {-kelVu0Atan2(v.y, base::sqrt(v.x * v.x + v.z * v.z)), kelVu0Atan2(v.x, v.z), 0};
}

// Leaves height out, so a weapon far above its thrower can still be at distance 0.
f32 groundDistance(const cVec& a, const cVec& b) {
    const f32 dx = a.x - b.x;
    const f32 dz = a.z - b.z;
    return base::sqrt(dx * dx + dz * dz);
}

// Moves `from` towards `to` by at most `step`; arrives when it is closer.
void approach(cVec& from, const cVec& to, f32 step) {
    const cVec gap = to - from;
    const f32 length = VecLength(gap);
    // Also catches a gap of length 0, which would otherwise divide by zero below.
    if (length <= step) {
        from.setXYZ(to);
        return;
    }
    // A gap of 5 with a step of 0.5 is scaled by 0.1, which moves exactly 0.5 along it.
    from += gap * (step / length);
}

// Units per frame at rate 1, for levels 0 to 5. A level outside the table gets the slowest speed
// instead of reading past its end.
f32 returnSpeedByLevel(s32 level) {
    constexpr f32 kByLevel[] = {0.2f, 0.2f, 0.3f, 0.4f, 0.4f, 0.5f};
    return level >= 0 && level < static_cast<s32>(std::size(kByLevel)) ? kByLevel[level] : 0.2f;
}

struct RockHit {
    s16 kind;
    s32 amount;
};

// What a flying rock does to the hero's side, chosen by its id. The hit it deals to the enemies'
// side is the same for every rock and stands in `strike`.
RockHit rockHitOf(eObjId id) {
    switch (id) {
        case 0x3b9: return {62, 80};
        case 0x3ba: return {62, 100};
        default: return {55, 60};
    }
}

// Can be null, and each caller in this file tests it before use.
cGameObj* hero() {
    return Getplayer();
}

}  // namespace

// ---- Starting the behaviours

void cOmWeapon::setThrow(const cVec& velocity, cGameObj* thrower) {
    if (letGo(0)) {
        moveVec.setXYZ(velocity);
        target = thrower;
        startAction(Action::Thrown);
    }
}

void cOmWeapon::setState4(const cVec& velocity, cGameObj* thrower) {
    if (letGo(0)) {
        moveVec.setXYZ(velocity);
        target = thrower;
        // Needs no null test, since `letGo` returns false without a root part. The spin of
        // `actReturning` turns this part, so it has to sit on the weapon's own position.
        root()->localPos->setXYZ({});
        startAction(Action::Returning);
    }
}

// The number in each name is the step handed to `motionSet`, which looks it up in `kSetA`; a
// nonzero `variant` travels as the sub-step. None of these goes through `letGo`: the weapon stays
// in the hand, and its holder sets the speed of the motion.
void cOmWeapon::setState6() {
    startAction(Action::MotionSetA, 0);
}
void cOmWeapon::setState6_2(u8 variant) {
    startAction(Action::MotionSetA, 2, variant);
}
void cOmWeapon::setState6_4(u8 variant) {
    startAction(Action::MotionSetA, 4, variant);
}
void cOmWeapon::setState6_6(u8 variant) {
    startAction(Action::MotionSetA, 6, variant);
}
void cOmWeapon::setState6_8(u8 variant) {
    startAction(Action::MotionSetA, 8, variant);
}
void cOmWeapon::setState6_10() {
    startAction(Action::MotionSetA, 10);
}
void cOmWeapon::setState6_12(u8 variant) {
    startAction(Action::MotionSetA, 12, variant);
}
void cOmWeapon::setState6_14(u8 variant) {
    startAction(Action::MotionSetA, 14, variant);
}
// The same scheme for `kSetB`. A step without a row in the table would leave the weapon with no
// motion at all, so a new start needs a row too.
void cOmWeapon::setState7() {
    startAction(Action::MotionSetB, 0);
}
void cOmWeapon::setState7_2() {
    startAction(Action::MotionSetB, 2);
}
void cOmWeapon::setState7_4() {
    startAction(Action::MotionSetB, 4);
}
void cOmWeapon::setState7_6() {
    startAction(Action::MotionSetB, 6);
}
void cOmWeapon::setState7_8() {
    startAction(Action::MotionSetB, 8);
}
void cOmWeapon::setState7_10(u8 variant) {
    startAction(Action::MotionSetB, 10, variant);
}
void cOmWeapon::setState7_12(u8 variant) {
    startAction(Action::MotionSetB, 12, variant);
}
void cOmWeapon::setState7_14(u8 variant) {
    startAction(Action::MotionSetB, 14, variant);
}
void cOmWeapon::setState7_16() {
    startAction(Action::MotionSetB, 16);
}
void cOmWeapon::setState7_18() {
    startAction(Action::MotionSetB, 18);
}
void cOmWeapon::setState7_20() {
    startAction(Action::MotionSetB, 20);
}
void cOmWeapon::setState7_22() {
    startAction(Action::MotionSetB, 22);
}
void cOmWeapon::setState7_24() {
    startAction(Action::MotionSetB, 24);
}
void cOmWeapon::setState7_26(u8 variant) {
    startAction(Action::MotionSetB, 26, variant);
}
void cOmWeapon::setState7_28() {
    startAction(Action::MotionSetB, 28);
}
void cOmWeapon::setState8() {
    startAction(Action::HeldMotion8);
}
void cOmWeapon::setState9() {
    startAction(Action::HeldMotion9);
}
void cOmWeapon::setWing() {
    startAction(Action::Wing);
}

void cOmWeapon::setState12(cGameObj* conjurer) {
    if (!letGo(0)) {
        return;
    }
    orbitCentre = conjurer;
    const f32 height = fRand0_1();
    const f32 radius = fRand0_1();
    // Two rolls of 0.5 give a height of 3 and a radius of 8. While the conjurer exists,
    // `actCircling` replaces the offset and the angle by the rock's real place before it circles.
    orbitOffset = {0, 2 + 2 * height, 7 + 2 * radius};
    orbitAngle = kPi * fRand1_1();
    startAction(Action::Circling);
}

// The direction is taken once, here, and has length 1, so a straight shot flies one unit per frame
// and does not follow the hero. A shot from above uses it only for its heading and as hit
// direction. Without a hero it is zero.
void cOmWeapon::setState13(s32 fromAbove) {
    if (!letGo(0)) {
        return;
    }
    const cGameObj* player = hero();
    moveVec = player ? VecUnit(*player->pos - *pos) : cVec{0, 0, 0};
    startAction(fromAbove == 0 ? Action::ShotStraight : Action::ShotFromAbove);
}

// Does its own release instead of calling `letGo`. The holder's position has to be read before
// `holder` is cleared further down.
void cOmWeapon::setState15(cGameObj* hangUnder) {
    if (const cGameObj* carrier = holder) {
        prevPos.setXYZ(*carrier->pos);
    }
    objFlag.clear(ObjFlag::Translucent);
    alpha() = 1;
    // It keeps its pose, but no longer hangs from the hand of its holder, who may go first.
    if (cParts* rootPart = root()) {
        rootPart->parentParts = this;
    }
    target = hangUnder;
    holder = nullptr;
    vSpeed = 0;
    startAction(Action::Hanging);
}

// Changes neither holder nor parent; for a hanging rock `setState15` has already cleared the one
// and reset the other. `actDropped` sets up the fall.
void cOmWeapon::setState16() {
    objFlag.clear(ObjFlag::Translucent);
    alpha() = 1;
    startAction(Action::Dropped);
}

// Only the direction of `velocity` counts: the first step of `missileStep` turns the missile along
// it and then puts its own speed into `moveVec`.
void cOmWeapon::setState17(const cVec& velocity, cGameObj* shooter) {
    if (letGo(0)) {
        moveVec.setXYZ(velocity);
        target = shooter;
        startAction(Action::Missile);
    }
}

void cOmWeapon::setState18(const cVec& velocity, cGameObj* shooter) {
    if (letGo(0)) {
        moveVec.setXYZ(velocity);
        target = shooter;
        startAction(Action::Corkscrew);
    }
}

// No target is given, because `actTossed` looks for the partner itself when it starts.
void cOmWeapon::setState20() {
    if (letGo(0)) {
        target = nullptr;
        startAction(Action::Tossed);
    }
}

void cOmWeapon::setState21() {
    if (letGo(0)) {
        target = nullptr;
        startAction(Action::Sinking);
    }
}

// ---- Action 3: thrown straight

void cOmWeapon::actThrown() {
    const f32 rate = g_EmManage.GetSpeedRate();
    switch (step.number()) {
        case 0:
            if (objId == 0x37e) {
                SetEffect(effectType(0xbd), 31, this, nullptr, kEffectKey);
            } else {
                SetEffect(effectType(0x58), 81, this, nullptr, kEffectKey);
                SetEffect(effectType(0x58), 83, this, nullptr, kEffectKey);
            }
            rot.setXYZ(pointAlong(moveVec));
            flightTime = 90;
            raderType = 2;
            step = 1;
            [[fallthrough]];
        case 1: {
            // Kept from before the move, so that `wallTest` can check the way covered this frame
            // and not just the end point.
            const cVec start = *pos;
            *pos += moveVec * rate;
            cVec hit;
            if (wallTest(start, &hit)) {
                pos->setXYZ(hit);
                step = 2;
            }
            // Armed again on each frame of flight, the one that meets the wall included; the burst
            // follows on the next call.
            ArmGive(atkGive, atkColl,
                    {.side = DMG_KIND::Enemy,
                     .attackKind = 55,
                     .amount = 10,
                     .radius = 0.3f,
                     .hitSeBlock = eSeBlk::Core,
                     .hitSeNo = 255,
                     .hitVec = moveVec});
            surroundReport();
            flightTime -= rate;
            if (flightTime <= 0) {
                step = 2;
            }
            break;
        }
        case 2:
            if (objId != 0x3ae) {
                endOwnEffects();
            }
            SetEffectPos(effectType(0x58), 82, nullptr, *pos);
            Snd.SeCall(eSeBlk::Core, 257, *this);
            actWorkS0 = 30;
            step = 3;
            break;
        default:
            if (--actWorkS0 <= 0) {
                mode = Mode::Release;
            }
            break;
    }
}

// ---- Action 4: thrown so that it comes back

void cOmWeapon::actReturning() {
    const f32 rate = g_EmManage.GetSpeedRate();
    cGameObj* thrower = target;
    const auto spin = [&] {
        if (cParts* rootPart = root()) {
            // A sixth of a turn per frame at rate 1. It turns the root part and not the object,
            // whose own rotation stays at zero.
            rootPart->rot.y = Adjust_theta(rootPart->rot.y + 1.0472f * rate);
        }
    };
    // A negative `hitSe` means no hit sound; the number is then raised to 0 and the block says
    // that there is none. The way out uses this, the two later steps give 240.
    const auto arm = [&](s16 kind, s16 hitSe) {
        ArmGive(atkGive, atkColl,
                {.side = DMG_KIND::Enemy,
                 .attackKind = kind,
                 .amount = 20,
                 .radius = 0.5f,
                 .hitSeBlock = hitSe < 0 ? kNoHitSe : eSeBlk::Core,
                 .hitSeNo = static_cast<s16>(std::max<s16>(hitSe, 0)),
                 .hitVec = moveVec});
        surroundReport();
    };
    switch (step.number()) {
        case 0:
            stepTimer = 60;
            stepValue = 1;
            raderType = 2;
            rot.setXYZ({});
            if (objId == 0x36c || objId == 0x370) {
                SetEffect(effectType(0x58), 160, this, nullptr, kEffectKey);
            } else if (objId == 0x367) {
                SetEffect(effectType(0x63), 11, this, nullptr, kEffectKey);
            }
            step = 1;
            [[fallthrough]];
        case 1: {
            spin();
            const cVec start = *pos;
            *pos += moveVec * rate;
            arm(62, -1);
            cVec hit;
            if (wallTest(start, &hit)) {
                pos->setXYZ(hit);
                step = 2;
            }
            stepTimer -= rate;
            if (stepTimer <= 0) {
                step = 2;
            }
            break;
        }
        case 2:
            // Measured once, at the turning point, so that the sweep in the next step keeps the
            // range the throw really reached, even if a wall cut it short.
            throwDist = thrower ? groundDistance(*pos, *thrower->pos) : 0;
            stepTimer = 25;
            step = 3;
            [[fallthrough]];
        case 3: {
            spin();
            const cGameObj* player = hero();
            // Sweeps the weapon to the hero's bearing at the range of the throw. With the thrower
            // at the origin, the hero at {0, 0, 10} and a `throwDist` of 6, it heads for {0, 1.5,
            // 6}. Other weapons spin on the spot.
            if (objId == 0x367 && thrower && player) {
                cVec toHero = *player->pos - *thrower->pos;
                toHero.y = 0;
                cVec aim = *thrower->pos + VecUnit(toHero) * throwDist;
                aim.y = thrower->pos->y + 1.5f;
                approach(*pos, aim, returnSpeedByLevel(CoreSave.getGameLevel()) * rate);
            }
            arm(62, 240);
            stepTimer -= rate;
            if (stepTimer <= 0) {
                step = 4;
            }
            break;
        }
        case 4: step = 5; [[fallthrough]];
        default:
            spin();
            if (thrower) {
                // Heads for a point 1.5 above the thrower's position, read anew each frame, so it
                // follows a thrower who walks. If he is gone, it stays where it is.
                approach(*pos, *thrower->pos + cVec{0, 1.5f, 0}, 0.5f * rate);
            }
            arm(68, 240);
            break;
    }
    // `stepValue` is the sound timer here. Starting at 1 it sounds on the first frame at rate 1,
    // then every 4 frames, through all steps of the flight.
    stepValue -= rate;
    if (stepValue <= 0) {
        stepValue = 4;
        if (objId == 0x367) {
            Snd.SeCall(eSeBlk::Enemy, 30, *this, thrower);
        } else if (objId == 0x36c || objId == 0x370) {
            Snd.SeCall(eSeBlk::Core, 130, *this);
        }
    }
}

// ---- Actions 6 to 10: motions of a held weapon

void cOmWeapon::playWord(u32 word, u32 secondWord) {
    playMotion(MotionWords(word, secondWord));
}

// Runs one row of a set: the even step starts the words and the effect, the odd one waits for the
// end. Step 4 of set A with a variant plays words 7 and 8 with effect 99, waits on step 5, then
// returns to 0, where word 3 plays and the weapon stays.
void cOmWeapon::motionSet(std::span<const MotionStepRow> rows, s32 effects) {
    const cGameObj* carrier = holder;
    // Follows the holder's own play speed, so that weapon and enemy stay in step during an attack;
    // the common rate serves only without a holder.
    SetMotionStep(this, carrier ? carrier->playSpeed : g_EmManage.GetSpeedRate());
    const u8 current = step.number();
    // Clears the lowest bit, so steps 4 and 5 both find row 4.
    const u8 even = current & ~1u;
    const auto row = std::ranges::find(rows, even, &MotionStepRow::step);
    if (row == rows.end()) {
        return;
    }
    const bool variant = subStep != 0;
    if (current == even) {
        if (effects == kSetAEffects && even == 0) {
            objFlag.set(ObjFlag::ScaleCompensated);
        }
        // The row's `variantWord` is 0, which would play word 13 alone; this variant needs word 12
        // in its place. The test on `effects` keeps step 14 of set A out of it.
        if (variant && effects == kSetBEffects && even == kVariantAloneStep) {
            playWord(kVariantAloneWord, 0);
        } else {
            playWord(row->word, variant ? row->variantWord : 0);
        }
        const s16 effect = variant ? row->variantEffect : row->effect;
        if (effect >= 0) {
            setMotionEffect(effectType(effects), effect);
        }
        step = even + 1;
    }
    // The motion is advanced on every call, also where the row stays, so a motion that holds still
    // goes on being played.
    if (advanceMotionInPlace() && row->next != kStays) {
        step = static_cast<u8>(row->next);
    }
}

void cOmWeapon::actMotionSetA() {
    motionSet(kSetA, kSetAEffects);
}

void cOmWeapon::actMotionSetB() {
    motionSet(kSetB, kSetBEffects);
}

// Plays word 3 once. Under `HeldMotion9` it starts with an effect and hands over to `Held` when
// the motion ends; under any other action it stays here.
void cOmWeapon::actOneMotion() {
    SetMotionStep(this, g_EmManage.GetSpeedRate());
    if (step == 0) {
        playWord(3, 0);
        if (action == Action::HeldMotion9) {
            SetEffect(effectType(123), 184, this);
        }
        step = 1;
    }
    if (advanceMotionInPlace() && action == Action::HeldMotion9) {
        // Enters `Held` at step 1, past its step 0.
        startAction(Action::Held, 1);
    }
}

// ---- Actions 12 to 16: conjured rocks

void cOmWeapon::actCircling() {
    const f32 rate = g_EmManage.GetSpeedRate();
    cGameObj* conjurer = orbitCentre;
    switch (step.number()) {
        case 0:
            raderType = 2;
            stepTimer = 300;
            stepValue = 0.005f;
            step = 1;
            [[fallthrough]];
        case 1:
            if (conjurer) {
                pos->y += stepValue * rate;
                // Speeds up below a height of 2 over the conjurer and brakes above it, five times
                // as hard. From the top speed of 0.15 it comes to rest in about 15 frames.
                if (pos->y > conjurer->pos->y + 2) {
                    stepValue -= 0.01f * rate;
                    if (stepValue <= 0) {
                        step = 2;
                    }
                } else {
                    stepValue = std::min(stepValue + 0.002f * rate, 0.15f);
                }
            }
            break;
        case 2: {
            if (conjurer) {
                // Takes angle and offset from where the rock is, so it enters the circle without a
                // jump. A rock 3 away in x and 4 in z gets a radius of 5, and turning {0, y, 5} by
                // the angle gives {3, y, 4} again.
                const cVec d = *pos - *conjurer->pos;
                orbitAngle = kelVu0Atan2(d.x, d.z);
                orbitOffset = {0, d.y, base::sqrt(d.x * d.x + d.z * d.z)};
            }
            raderType = 2;
            stepTimer = 300;
            stepValue = kDegree;
            step = 3;
            [[fallthrough]];
        }
        default: {
            g_EmManage.PlayWarnSe();
            cMatrix turn;
            MtxInitRotY(turn, orbitAngle);
            const cVec centre = conjurer ? *conjurer->pos : cVec{};
            const cVec aim = centre + cVec{orbitOffset.x, orbitOffset.y, orbitOffset.z, 0} * turn;
            orbitAngle = Adjust_theta(orbitAngle + stepValue * rate);
            // From 1 degree per frame up to 20, one more on each call.
            stepValue = std::min(stepValue + kDegree, 0.349066f);
            *pos += (aim - *pos) * (0.2f * rate);
            break;
        }
    }
    stepTimer -= rate;
    if (stepTimer <= 0) {
        SetBreak();
    }
}

// The part common to both shots, called after the rock has moved. A wall ends it before anything
// is armed; otherwise it is armed for both sides, so a rock can also hurt the enemies, and breaks
// when `flightTime` is used up.
void cOmWeapon::strike() {
    const f32 rate = g_EmManage.GetSpeedRate();
    const auto burst = [&] { SetEffectPos(effectType(0x69), 12, nullptr, *pos); };
    cVec hit;
    if (wallTest(prevPos, &hit)) {
        pos->setXYZ(hit);
        Snd.SeCall(eSeBlk::Room, 160, *this);
        burst();
        SetBreak();
        return;
    }
    const RockHit hurt = rockHitOf(objId);
    ArmGive(
        atkGive, atkColl,
        {.side = DMG_KIND::Enemy, .attackKind = hurt.kind, .amount = hurt.amount, .radius = 0.3f, .hitVec = moveVec});
    ArmGive(atkGive2, atkColl2,
            {.side = DMG_KIND::Player, .attackKind = 47, .amount = 100, .radius = 0.5f, .hitVec = moveVec});
    surroundReport();
    flightTime -= rate;
    if (flightTime <= 0) {
        burst();
        SetBreak();
    }
}

// A straight shot strikes from its first frame. One from above climbs over the hero, pauses for a
// frame and drops; it neither hits nor meets walls before the drop, as only then `strike` is
// called.
void cOmWeapon::actShot() {
    const f32 rate = g_EmManage.GetSpeedRate();
    const bool fromAbove = action == Action::ShotFromAbove;
    if (step == 0) {
        rot.setXYZ({0, kelVu0Atan2(moveVec.x, moveVec.z), 0});
        actWorkS0 = 1;
        raderType = 2;
        Snd.SeCall(eSeBlk::Room, 162, *this);
        // Used up only in `strike`: 150 units of straight flight, or 250 units of fall at half a
        // unit per frame.
        flightTime = fromAbove ? 500 : 150;
        if (fromAbove) {
            stepTimer = 180;
        }
        step = 1;
    }
    // The frame that turns the rock down over the hero holds its spin.
    cParts* rootPart = root();
    if (rootPart && !(fromAbove && step == 2)) {
        rootPart->rot.x = Adjust_theta(rootPart->rot.x + kSpin * rate);
    }
    if (!fromAbove) {
        *pos += moveVec * rate;
        strike();
        return;
    }
    const cGameObj* player = hero();
    switch (step.number()) {
        case 1:
            stepTimer -= rate;
            if (stepTimer <= 0) {
                step = 2;
            }
            if (player) {
                cVec over = *player->pos;
                // Takes the rock's own height, so `approach` moves it only sideways; the climb, up
                // to 20 above the hero, is done in the line after.
                over.y = pos->y;
                approach(*pos, over, 0.5f * rate);
                pos->y = std::min(pos->y + rate, player->pos->y + 20);
            }
            surroundReport();
            break;
        case 2:
            Snd.SeCall(eSeBlk::Room, 162, *this);
            step = 3;
            break;
        default:
            pos->y -= 0.5f * rate;
            strike();
            break;
    }
}

// Has no end of its own. If what it hangs under is gone, the rock stays at its last place until
// another action is started.
void cOmWeapon::actHanging() {
    if (const cGameObj* above = target) {
        pos->setXYZ(*above->pos - cVec{0, 0.6f, 0});
    }
}

void cOmWeapon::actDropped() {
    const f32 rate = g_EmManage.GetSpeedRate();
    // Only sets up; the fall begins on the next call, at 0.065 and growing by as much each frame.
    // Three frames at rate 1 cover 0.065 + 0.13 + 0.195 = 0.39.
    if (step == 0) {
        vSpeed = -0.065f;
        flightTime = 300;
        step = 1;
        return;
    }
    const auto burst = [&] { SetEffectPos(effectType(0x69), 12, nullptr, *pos); };
    const cVec start = *pos;
    pos->y += vSpeed * rate;
    vSpeed -= 0.065f * rate;
    cVec hit;
    if (wallTest(start, &hit)) {
        pos->setXYZ(hit);
        burst();
        SetBreak();
        return;
    }
    flightTime -= rate;
    if (flightTime <= 0) {
        burst();
        SetBreak();
    }
}

// ---- Actions 17 and 18: missiles

void cOmWeapon::actMissile() {
    missileStep(action == Action::Corkscrew);
}

// The plain missile drifts aside, loops and then homes to the end. The corkscrew homes for its
// first 30 frames only, then shoots straight ahead. In both `moveVec.z` is the speed along the
// nose and the heading is in `rot`.
void cOmWeapon::missileStep(bool corkscrew) {
    const f32 rate = g_EmManage.GetSpeedRate();
    const bool topLevel = CoreSave.getGameLevel() == 5;
    switch (step.number()) {
        case 0:
            SetEffect(effectType(0xcd), corkscrew ? 26 : 25, this, nullptr, kEffectKey);
            // Has to come before `moveVec` is overwritten below, since the launch direction is
            // kept nowhere else.
            rot.setXYZ(pointAlong(moveVec));
            flightTime = 300;
            raderType = 2;
            stepTimer = corkscrew ? 30 : 20;
            if (corkscrew) {
                turnValue = 0;
                stepValue = (irand() & 1) ? 0.00349066f : -0.00349066f;
                moveVec = {0, 0, 0.05f};
            } else {
                // Odd and even serial numbers drift to opposite sides, 1 degree per frame, so
                // missiles fired in a row spread out.
                stepValue = (g_EmManage.NextSerialNo() & 1) ? kDegree : -kDegree;
                turnValue = kDegree;
                moveVec = {0, 0, 0.3f};
            }
            step = 1;
            break;
        case 1: {
            const cGameObj* player = hero();
            // Aims above the hero's position, at his body and not his feet. Without a hero it aims
            // at itself with distance 0, and the plain missile flies on without steering.
            const cVec aim = player ? *player->pos + cVec{0, corkscrew ? 1.8f : 1.6f, 0} : *pos;
            const f32 distance2 = player ? kelVu0MagnitudeSqXZ(*pos, *player->pos) : 0;
            const cVec toAim = aim - *pos;
            const f32 pitch = -kelVu0Atan2(toAim.y, base::sqrt(toAim.x * toAim.x + toAim.z * toAim.z));
            if (corkscrew) {
                *pos += cVec{0.1f * std::cos(turnValue) * rate, 0.1f * std::sin(turnValue) * rate, 0};
                turnValue = Adjust_theta(turnValue + 0.523599f * rate);
                if (stepTimer > 0) {
                    stepTimer -= rate;
                    SetTgtTurn(aim, 0.10472f * rate);
                    rot.x = Adjust_theta(rot.x + Turn_dest_dir(rot.x, pitch, 0.10472f * rate));
                } else {
                    // Homing is over, and the speed jumps from 0.05 to its limit within 6 to 8
                    // frames.
                    moveVec.z = std::min(moveVec.z + 0.25f * rate, topLevel ? 2.0f : 1.5f);
                }
            } else if (stepTimer > 0) {
                stepTimer -= rate;
                // At rate 1 this holds for the last 14 of the 20 frames: 14 times 24 degrees is
                // 336, almost a full loop with the nose going up, while the missile rises by 1.82.
                if (stepTimer <= 13) {
                    rot.x = Adjust_theta(rot.x - 0.418879f * rate);
                    pos->y += 0.13f * rate;
                }
                rot.y = Adjust_theta(rot.y + stepValue * rate);
            } else {
                // The turn rate grows from 1 degree per frame to 4.5 in 35 frames, so homing is
                // weak at first and gets tighter.
                turnValue = std::min(turnValue + 0.00174533f * rate, 0.0785398f);
                // The distances are squared and leave out height. Sideways steering stops within 3
                // units and pitch within 0.5, so a hero who steps aside late is not followed.
                if (distance2 > 9) {
                    SetTgtTurn(aim, turnValue * rate);
                }
                if (distance2 > 0.25f) {
                    rot.x = Adjust_theta(rot.x + Turn_dest_dir(rot.x, pitch, turnValue * rate));
                }
                moveVec.z = std::min(moveVec.z + 0.005f * rate, topLevel ? 1.0f : 0.5f);
            }
            cMatrix turn;
            MtxInitRotVec(turn, rot);
            // Turns the forward speed into the world by the current heading; `moveVec` itself must
            // stay unturned, as it is used again next frame.
            const cVec velocity = cVec{0, 0, moveVec.z, 0} * turn;
            const cVec start = *pos;
            *pos += velocity * rate;
            cVec hit;
            if (wallTest(start, &hit)) {
                pos->setXYZ(hit);
                step = 2;
                break;
            }
            const cGameObj* shooter = target;
            ArmGive(atkGive, atkColl,
                    {.side = DMG_KIND::Enemy,
                     .attackKind = 62,
                     .amount = shooter && shooter->kind == 0x276 ? 120 : 60,
                     .radius = 0.3f,
                     .hitSeBlock = eSeBlk::Core,
                     .hitSeNo = static_cast<s16>(corkscrew ? 273 : 291),
                     .hitVec = velocity});
            surroundReport();
            // The give has got a partner, so the missile has struck and bursts just as on a wall.
            // `GiveInUse` has to be asked first, before `atkGive` is read.
            if (GiveInUse(atkGive) && atkGive->partner) {
                step = 2;
                break;
            }
            flightTime -= rate;
            if (flightTime <= 0) {
                step = 2;
            }
            break;
        }
        case 2:
            endOwnEffects();
            SetEffectPos(effectType(0xcd), 19, nullptr, *pos);
            Snd.SeCall(eSeBlk::Core, 2, *this);
            // Two more calls before the release, counted without the speed rate.
            actWorkS0 = 2;
            step = 3;
            break;
        default:
            if (--actWorkS0 <= 0) {
                mode = Mode::Release;
            }
            break;
    }
}

// ---- Actions 20 and 21

void cOmWeapon::actTossed() {
    const f32 rate = g_EmManage.GetSpeedRate();
    if (step == 0) {
        moveVec = {0, 0, 0.1f};
        vSpeed = kGravity;
        flightTime = 30;
        if (const cEmBase* partner = g_EmManage.SearchEma2(*pos, 10)) {
            const cVec d = *partner->pos + cVec{0, 1.8f, 0} - *pos;
            // A hop of 0.13 under this gravity is back at its starting height after about 20
            // frames; a height difference adds to that. For 1.3 up or down it is the root of 1.3 /
            // 0.013, which is 10, so 30 frames in all, and the flight ends after 28.
            const f32 time = base::sqrt(std::fabs(d.y) / kGravity) + 20;
            moveVec = {d.x / time, 0.13f, d.z / time};
            flightTime = time - 2;
        }
        rot.setXYZ({-0.174533f, kelVu0Atan2(moveVec.x, moveVec.z), 0});
        actWorkS0 = 1;
        raderType = 2;
        step = 1;
        return;
    }
    if (cParts* rootPart = root()) {
        rootPart->rot.y = Adjust_theta(rootPart->rot.y + 0.523599f * rate);
    }
    *pos += moveVec * rate;
    moveVec.y -= kGravity * rate;
    surroundReport();
    flightTime -= rate;
    if (flightTime > 0) {
        return;
    }
    // Searched again from where the weapon has arrived, as no reference was kept, so it need not
    // be the partner aimed at. A null result passes through the cast, and the weapon is released
    // either way.
    if (auto* partner = dynamic_cast<cEma2*>(g_EmManage.SearchEma2(*pos, 10))) {
        partner->setStruggleHit();
    }
    mode = Mode::Release;
}

// Falls without any wall or floor test and is released after 15 frames, when it has gone down
// 0.013 times 120, or 1.56, at rate 1.
void cOmWeapon::actSinking() {
    const f32 rate = g_EmManage.GetSpeedRate();
    if (step == 0) {
        vSpeed = -kGravity;
        flightTime = 15;
        step = 1;
        return;
    }
    pos->y += vSpeed * rate;
    flightTime -= rate;
    vSpeed -= kGravity * rate;
    if (flightTime <= 0) {
        mode = Mode::Release;
    }
}

// ---- Actions 22 and 23: the two scenes

void cOmWeapon::actSlide() {
    const f32 rate = g_EmManage.GetSpeedRate();
    switch (step.number()) {
        case 0:
            actWorkS1 = 0;
            alpha() = 0;
            step = 1;
            break;
        case 1:
            // Needed as long as `alpha` is below 1, and cleared again once the object is fully
            // opaque.
            objFlag.set(ObjFlag::Translucent);
            alpha() += 0.1f * rate;
            if (alpha() > 1) {
                alpha() = 1;
                objFlag.clear(ObjFlag::Translucent);
                step = 2;
            }
            break;
        case 2:
            stepTimer = 30;
            step = 3;
            break;
        case 3:
            // Part 1 exists only with two parts or more; with fewer the slide is skipped.
            // Otherwise it moves 0.05 a frame for 30 frames, 1.5 in its own x.
            if (cParts* sliding = partsCount >= 2 ? getPart(1) : nullptr) {
                sliding->localPos->x += 0.05f * rate;
                stepTimer -= rate;
                if (stepTimer <= 0) {
                    step = 4;
                }
            } else {
                step = 4;
            }
            break;
        case 4:
            stepTimer = 60;
            step = 5;
            [[fallthrough]];
        case 5:
            stepTimer -= rate;
            if (stepTimer <= 0) {
                step = 6;
            }
            break;
        case 6: step = 7; [[fallthrough]];
        default:
            objFlag.set(ObjFlag::Translucent);
            alpha() -= 0.1f * rate;
            if (alpha() < 0) {
                alpha() = 0;
                mode = Mode::Release;
            }
            break;
    }
}

// Plays its waiting motion until the hero has come near, runs down a delay of 150 frames, then
// plays word 4 and fades out 90 frames later.
void cOmWeapon::actWaitForHero() {
    const f32 rate = g_EmManage.GetSpeedRate();
    SetMotionStep(this, rate);
    switch (step.number()) {
        case 0:
            playWord(3, 0);
            actWorkS0 = 0;
            stepTimer = 150;
            step = 1;
            [[fallthrough]];
        case 1: {
            advanceMotionInPlace();
            const cGameObj* player = hero();
            // The limit is squared, so this is 2 units along the ground. The flag is never taken
            // back: once the hero has been near, the delay runs on even if he leaves.
            if (player && kelVu0MagnitudeSqXZ(*pos, *player->pos) < 4) {
                actWorkS0 = 1;
            }
            if (actWorkS0 != 0) {
                stepTimer -= rate;
                if (stepTimer <= 0) {
                    step = 2;
                }
            }
            break;
        }
        case 2:
            playWord(4, 0);
            stepTimer = 90;
            step = 3;
            [[fallthrough]];
        default:
            advanceMotionInPlace();
            addNullSpeed(1);
            addNullSpeed_Rotation(1);
            stepTimer -= rate;
            // The timer stays at or below 0 from here on, so the fade goes on each frame until
            // `alpha` falls below 0 and the object is released.
            if (stepTimer <= 0) {
                objFlag.set(ObjFlag::Translucent);
                alpha() -= 0.1f * rate;
                if (alpha() < 0) {
                    alpha() = 0;
                    mode = Mode::Release;
                }
            }
            break;
    }
}
