// How his blows land: the attack sets that an action chooses, and the units that a motion's hit window arms.
#include "collision/damage/damage_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "player/pl00.h"

namespace {

// The damage unit that a shape arms. setAtkCollision gives a Box a full size vector, while the
// other three take a single radius.
enum class Unit : u8 { Box, Sweep, Hand, Body };
// How the push direction of a hit is formed: along his rotation, a zero vector, or his rotation
// with the yaw turned 15 or 30 degrees to a random side.
enum class HitVec : u8 { Facing, None, Spread15, Spread30 };
// Where the offset comes from: fixed, a part of the model, or the unit's own from the set-up.
enum class Place : u8 { Fixed, Part, SetUp, Side, PartScaled };

// One row of the attack table. Rows name only the fields that differ from these defaults, so
// changing a default silently changes every row that leaves it out.
struct AtkShape {
    Unit unit = Unit::Box;
    Place place = Place::Fixed;
    // Local to him. Place::Side and Place::PartScaled ignore it, Place::Part uses only its y, and
    // Place::SetUp never writes it to the unit.
    cVec offset;  // y is divided by the scale where `scaledY` says so
    bool scaledY = false;
    s32 part = 0;
    cVec size{1, 0.5f, 1};  // a box's, or x is the radius
    HitVec hitVec = HitVec::Facing;
    // The blow still lands with its damage kind and hit direction, but deals 0 whatever the attack
    // set says.
    bool noPower = false;
};

constexpr AtkShape box(cVec offset, bool scaledY, cVec size, HitVec hitVec = HitVec::Facing) {
    return {.offset = offset, .scaledY = scaledY, .size = size, .hitVec = hitVec};
}
// Only the height is given, since x and z are read from the part when the blow is armed. The box
// is the same for all of these rows.
constexpr AtkShape onPart(s32 part, f32 height, bool scaled) {
    return {.place = Place::Part, .offset = {0, height, 0}, .scaledY = scaled, .part = part, .size = {1.5f, 1, 1.5f}};
}
// Only x of the size is read for the round units, so the radius goes there and the zeros have no
// effect.
constexpr AtkShape round(Unit unit, cVec offset, f32 radius, HitVec hitVec = HitVec::Facing, bool noPower = false) {
    return {.unit = unit, .offset = offset, .size = {radius, 0, 0}, .hitVec = hitVec, .noPower = noPower};
}
// Place::SetUp keeps the offset that the body unit already has, and HitVec::None gives the hit no
// direction.
constexpr AtkShape body(f32 radius) {
    return {.unit = Unit::Body, .place = Place::SetUp, .size = {radius, 0, 0}, .hitVec = HitVec::None};
}

// By attack type; the types that are not listed behave as type 0.
constexpr AtkShape kShapes[] = {
    box({0, 1, 0.75f}, true, {0.7f, 1, 1}),                                                       // 0
    {.place = Place::SetUp, .size = {1, 0.5f, 1}, .hitVec = HitVec::None},                        // 1
    box({0, 0.7f, 0.75f}, true, {0.7f, 1, 1}),                                                    // 2
    box({0, 0, 0.75f}, false, {0.5f, 1, 1}),                                                      // 3
    onPart(14, 1, true),                                                                          // 4
    onPart(8, 1, true),                                                                           // 5
    onPart(24, 0, false),                                                                         // 6
    onPart(20, 0, false),                                                                         // 7
    onPart(24, 1, true),                                                                          // 8
    onPart(20, 1, true),                                                                          // 9
    box({0, 0, 0.75f}, false, {0.7f, 2, 1}, HitVec::Spread15),                                    // 10
    {.place = Place::Side, .size = {1, 1, 1}, .hitVec = HitVec::Spread15},                        // 11
    box({0, 0.6f, 0}, true, {1, 0.5f, 1}, HitVec::None),                                          // 12
    box({0, 1, 2}, true, {0.5f, 1, 2}),                                                           // 13
    box({0, 1, 0.75f}, true, {0.7f, 1, 1}),                                                       // 14
    round(Unit::Sweep, {0, 0.3f, 0.75f}, 0.7f, HitVec::Facing, true),                             // 15
    round(Unit::Sweep, {0, 0.3f, 0.75f}, 1.0f, HitVec::Facing, true),                             // 16
    round(Unit::Hand, {0, 0.3f, 0.75f}, 0.5f),                                                    // 17
    box({0, 0.5f, 0.75f}, true, {0.3f, 1, 2}),                                                    // 18
    box({0, 1, 0.75f}, true, {2, 0.3f, 2}),                                                       // 19
    box({0, 0, 1.5f}, false, {0.5f, 2, 2}),                                                       // 20
    box({0, 0.5f, 2}, true, {2.5f, 0.5f, 2.5f}),                                                  // 21
    box({0, 1, 1.5f}, true, {2, 1, 2.5f}),                                                        // 22
    box({0, 0.5f, 1.5f}, true, {2, 1, 2.5f}),                                                     // 23
    box({0, 1, 2}, true, {0.5f, 1, 4}),                                                           // 24
    box({0, 1, 0}, true, {3.5f, 1, 3.5f}),                                                        // 25
    box({0, 0, 1.5f}, false, {0.5f, 2, 2.5f}),                                                    // 26
    body(2.0f),                                                                                   // 27
    body(1.5f),                                                                                   // 28
    body(3.0f),                                                                                   // 29
    box({0, 0, 1.5f}, false, {2, 2, 3}),                                                          // 30
    box({0, 0, 0.9f}, false, {2, 2, 0.9f}),                                                       // 31
    box({0, 0, 1.3f}, false, {2, 2, 1.3f}),                                                       // 32
    box({0, 0, 4}, false, {4, 2, 4}),                                                             // 33
    body(1.5f),                                                                                   // 34
    box({0, 1, 0}, true, {2, 1, 2}, HitVec::None),                                                // 35
    round(Unit::Hand, {0, 0.5f, -1}, 0.7f),                                                       // 36
    box({0, 0.8f, 0}, true, {1.5f, 0.8f, 1.5f}, HitVec::None),                                    // 37
    box({0.5f, 0, 1}, false, {0.5f, 2, 1}, HitVec::None),                                         // 38
    box({-0.5f, 0, 1}, false, {0.5f, 2, 1}, HitVec::None),                                        // 39
    box({0, 0, 1}, false, {1, 2, 1}, HitVec::None),                                               // 40
    box({0, 1, 0}, true, {2.2f, 1, 2.2f}, HitVec::None),                                          // 41
    box({0, 0, 0}, false, {2.2f, 2, 2.2f}, HitVec::None),                                         // 42
    box({0, 1, 1.5f}, true, {1, 1, 3}),                                                           // 43
    box({0, 1, 2.5f}, true, {1, 1, 4.5f}),                                                        // 44
    box({0, 0, 2.5f}, false, {1, 1, 4.5f}),                                                       // 45
    box({0, 1, 0.75f}, true, {3, 0.3f, 3}),                                                       // 46
    box({0, 0, 1}, false, {1.5f, 1, 2}),                                                          // 47
    box({0, 1, 0.75f}, true, {1.5f, 1, 1.5f}),                                                    // 48
    box({0, 0, 0.75f}, false, {1.5f, 1, 1.5f}),                                                   // 49
    box({0, 0, 0.75f}, false, {1.5f, 1, 1}, HitVec::Spread30),                                    // 50
    box({0, 0, 2}, false, {1, 2, 1}),                                                             // 51
    {.place = Place::Part, .offset = {0, 1, 0}, .scaledY = true, .part = 5, .size = {2, 2, 2}},   // 52
    {.place = Place::Part, .offset = {0, 0, 0}, .scaledY = false, .part = 5, .size = {2, 2, 2}},  // 53
    box({1, 0, 1}, false, {1, 2, 1.5f}),                                                          // 54
    box({0, 0, 0}, false, {3, 2, 3}),                                                             // 55
    box({0, 0, 2}, false, {1, 2, 1}),                                                             // 56
    box({0, 1, 2}, true, {4, 2, 2}),                                                              // 57
    body(3.5f),                                                                                   // 58
    {.place = Place::PartScaled, .part = 16, .size = {2, 2, 2}},                                  // 59
};

// Unlike an AtkShape row, a kick row carries its own damage kind and power, so kicks do not depend
// on the attack sets or their bonuses.
struct KickRow {
    s16 damageKind;
    s32 power;
    cVec offset;
    cVec size;
};

// The index is the variant, with row 0 as the fallback, so the order of the rows matters.
constexpr KickRow kKicks[] = {
    {46, 10, {0, 0, 0}, {2, 2, 2}},           // any other variant
    {47, 20, {0, 0, 0}, {2, 2, 2}},           // 1
    {46, 1, {0, -2, 0}, {0.3f, 1, 0.3f}},     // 2
    {47, 20, {0, 0, 0}, {2.5f, 2.5f, 2.5f}},  // 3
    {46, 1, {0, -0.5f, 0}, {1, 1.5f, 1}},     // 4
};

// Used by setBodyDamage together with a damage of 0.
constexpr s16 kPushKind = 73;
constexpr eObjId kHero = 0x100;

// A unit without a record is skipped, so callers need not check first.
void setSound(Em00Give& unit, const EM_ATK_PARAM& set) {
    if (unit.give) {
        unit.give->hitSeBlock = static_cast<eSeBlk>(set.seBlock);
        unit.give->hitSeNo = set.seNo;
    }
}

}  // namespace

// Only stores the set. Nothing reaches a damage record until setAtkCollision runs inside a hit
// window.
void cEm00::setAtkParamA(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo) {
    atkParamA = {.type = type, .power = power, .damageKind = damageKind, .seBlock = seBlock, .seNo = seNo};
}

void cEm00::setAtkParamB(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo) {
    atkParamB = {.type = type, .power = power, .damageKind = damageKind, .seBlock = seBlock, .seNo = seNo};
}

// Fills both sets alike, so the blow is the same whichever window the motion opens. An action that
// needs two different blows sets A and B separately.
void cEm00::setAtkParam(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo) {
    setAtkParamA(power, type, damageKind, seBlock, seNo);
    setAtkParamB(power, type, damageKind, seBlock, seNo);
}

// Switches off all five units, the kick unit included. Offsets, sizes and sounds stay in the
// records, and neither atkHitFlag nor the AttackArmed state is reset here.
void cEm00::clearAtkCollision() {
    for (Em00Give* unit : {&dmgGiveHand, &dmgGiveSweep, &dmgGiveBody, &dmgGiveBox, &dmgGivePl}) {
        if (unit->give) {
            unit->give->attackKind = 0;
            unit->give->damage = 0;
            unit->give->SetDamageCollActive(false);
        }
    }
}

// Gives the part's position relative to his own position and yaw. With yaw 0, him at {10, 0, 5}
// and the part at {10, 1, 6}, the result is {0, 1, 1}. Pitch, roll and scale are not taken out,
// which is why PartScaled divides by the scale afterwards.
void cEm00::getPartLocalPos(s32 part, cVec* out) const {
    const cParts* found = getPart(part);
    if (!found) {
        *out = {};  // a part that he lacks: no offset
        return;
    }
    cMatrix frame;
    MtxInitRotY(frame, rot.y);
    // The translation sits in row 3 because vectors are multiplied from the left, as in the last
    // step below.
    frame[3] = {pos->x, pos->y, pos->z, 1};
    cMatrix toLocal;
    MtxInverse(toLocal, frame);
    *out = *found->pos * toLocal;
}

// Turns the current attack set into one armed unit: work out the power, put the units back to
// their default offsets, pick the shape by type, then fill the record and switch it on. Outside a
// hit window it changes nothing, so it does not disarm a unit either; clearAtkCollision does that.
void cEm00::setAtkCollision() {
    if (!inWindow(Em00Window::HitA | Em00Window::HitB)) {
        return;
    }
    // Set B wins whenever its window is open, even if window A is open too.
    const EM_ATK_PARAM& set = inWindow(Em00Window::HitB) ? atkParamB : atkParamA;
    // A zero here survives every bonus below, since each one only multiplies. The blow is still
    // armed, with its kind and direction.
    s32 power = kind == EmId::Indestructible ? 0 : set.power;
    // The bonuses compound in whole numbers, rounding down each time: 10 becomes 15 with Rage,
    // then 22 with the power-up timer. The two state bonuses belong to different kinds, so at most
    // one of them applies.
    if ((kind == 0x256 || kind == 0x27e) && emState2.has(Em00State2::Rage)) {
        power += power / 2;
    }
    if ((kind == 0x250 || kind == 0x251) && emState2.has(Em00State2::HalfLife)) {
        power += power / 2;
    }
    if (powerUpTimer != 0) {
        power += power / 2;
    }
    // The cast drops the fraction before the next step. A power of 22 at a rate of 1.25 gives 27,
    // and the reduced-damage switch then makes it 21. With that switch on, a power of 1 ends up as
    // 0.
    power = static_cast<s32>(static_cast<f32>(power) * atkRate);
    if (Sys.debug.has(TestFlag::ShowDemo)) {  // the game's reduced-damage switch
        power = static_cast<s32>(static_cast<f32>(power) * 0.8f);
    }
    // Set before the chosen unit is known to have a record, so the state means that a window is
    // open rather than that a unit is active.
    emState.set(Em00State::AttackArmed);
    // Rows with Place::SetUp do not write an offset later, so type 1 relies on this one. Without
    // it, its box would stay where the previous blow had put it. The body unit gets no such reset.
    if (dmgGiveBox.give) {
        dmgGiveBox.give->SetDamageCollOffset({0, 1.3f, 0});
    }
    for (Em00Give* unit : {&dmgGiveHand, &dmgGiveSweep}) {
        if (unit->give) {
            unit->give->SetDamageCollOffset({0, 1.3f, 0.75f});
        }
    }
    // All four units get the sound, though only one is armed below.
    for (Em00Give* unit : {&dmgGiveHand, &dmgGiveSweep, &dmgGiveBody, &dmgGiveBox}) {
        setSound(*unit, set);
    }
    s32 type = set.type;
    // Flipping the lowest bit keeps the type inside the range, because it starts on an even number
    // and ends on an odd one. A mirrored type 4 uses row 5 and so follows part 8 instead of part
    // 14.
    if (mirror && type >= 4 && type <= 9) {
        type ^= 1;  // 4 and 5, 6 and 7, 8 and 9 swap sides
    }
    // Rows are found by position, so one inserted in the middle would renumber every type after
    // it. Type 59 is the last row; 60 or -1 falls back to row 0.
    const AtkShape& shape = type >= 0 && type < static_cast<s32>(std::size(kShapes)) ? kShapes[type] : kShapes[0];
    Em00Give& unit = shape.unit == Unit::Sweep  ? dmgGiveSweep
                     : shape.unit == Unit::Hand ? dmgGiveHand
                     : shape.unit == Unit::Body ? dmgGiveBody
                                                : dmgGiveBox;
    if (!unit.give) {
        return;
    }
    const f32 s = scale.y;
    cVec offset = shape.offset;
    // With a scale of 2, a height of 1 becomes 0.5. The table's x and z are used as they are.
    if (shape.scaledY) {
        offset.y = base::divide(offset.y, s);
    }
    if (shape.place == Place::Part) {
        // This overwrites the whole offset, so the height has to be taken from the row again. With
        // the part at {0.4, 1.8, 0.6} and a scale of 2, type 4 ends at {0.4, 0.5, 0.6}. A missing
        // part leaves the box above his own position.
        getPartLocalPos(shape.part, &offset);
        offset.y = shape.scaledY ? base::divide(shape.offset.y, s) : shape.offset.y;
    } else if (shape.place == Place::Side) {
        const cParts* root = getPart(0);
        // Sits 0.75 to one side, swapped by the mirror flag, and 1 below part 0. If that part is
        // 1.6 above his position the height is 0.6; without the part it is 1.
        offset = {mirror ? -0.75f : 0.75f, root ? root->pos->y - pos->y - 1 : 1, 0};
    } else if (shape.place == Place::PartScaled) {
        getPartLocalPos(shape.part, &offset);
        // The part's position is used in full here, height included, and all three axes are
        // divided by the vertical scale.
        offset = {base::divide(offset.x, s), base::divide(offset.y, s), base::divide(offset.z, s)};
    }
    if (shape.place != Place::SetUp) {
        unit.give->SetDamageCollOffset(offset);
    }
    if (shape.unit == Unit::Box) {
        unit.give->SetDamageCollShapeParam(shape.size);
    } else {
        unit.give->SetDamageCollRadius(unit.coll, shape.size.x);
    }
    unit.give->attackKind = static_cast<s16>(set.damageKind);
    // The attack set's power and its bonuses are dropped for the noPower rows, types 15 and 16.
    unit.give->damage = shape.noPower ? 0 : power;
    switch (shape.hitVec) {
        case HitVec::Facing: unit.give->SetDmgGiveHitVecDir(rot); break;
        case HitVec::None: unit.give->SetDmgGiveHitVec({}); break;
        case HitVec::Spread15:
        case HitVec::Spread30: {
            const f32 spread = base::radians(shape.hitVec == HitVec::Spread15 ? 15 : 30);
            cVec turned = rot;
            // One random bit picks the side, so the angle is always the full spread and never
            // something between: a yaw of 100 degrees becomes 85 or 115 for Spread15. It is drawn
            // again on each call, and his own rotation is left alone because a copy is turned.
            turned.y = Adjust_theta(rot.y + ((irand() & 1) ? spread : -spread));
            unit.give->SetDmgGiveHitVecDir(turned);
            break;
        }
    }
    // Comes last, so that the record goes active with this blow's values and not those of the one
    // before.
    unit.give->SetDamageCollActive(true);
}

// The frame switches every record off before the action runs, so a blow that landed in this frame's exchange shows
// as the record's victim; a record that the action has armed again may also be touching him.
bool cEm00::ckAtkHit() {
    const cGameObj* hero = Getplayer();
    // Only the object with the kHero id counts, so any other player object gives false. The null
    // test also keeps a record without a victim from matching a missing player.
    if (!hero || hero->objId != kHero) {
        return false;
    }
    for (Em00Give* unit : {&dmgGiveHand, &dmgGiveSweep, &dmgGiveBody, &dmgGiveBox}) {
        if (unit->give && (unit->give->partner.get() == hero || unit->give->CkHitObj(hero))) {
            atkHitFlag = true;
            return true;
        }
    }
    return false;
}

// Arms the kick unit directly from its own table, with no hit window, attack set or power bonus
// involved. It stays armed until something such as clearAtkCollision switches it off.
void cEm00::setKickDamage(s32 variant) {
    if (!dmgGivePl.give) {
        return;
    }
    // Variants outside 1 to 4, negative ones included, use row 0, so the index cannot leave the
    // table.
    const KickRow& kick = kKicks[variant >= 1 && variant <= 4 ? variant : 0];
    dmgGivePl.give->attackKind = kick.damageKind;
    dmgGivePl.give->damage = kick.power;
    dmgGivePl.give->SetDamageCollOffset(kick.offset);
    dmgGivePl.give->SetDamageCollShapeParam(kick.size);
    // The hit goes the way he has moved since prevPos. From {2, 0, 4.5} to {2, 0, 5} it is {0, 0,
    // 0.5}, and if he has not moved it is zero.
    dmgGivePl.give->SetDmgGiveHitVec(*pos - prevPos);
    dmgGivePl.give->hitSeBlock = kNoHitSe;
    dmgGivePl.give->hitSeNo = 0;
    dmgGivePl.give->SetDamageCollActive(true);
}

// Makes his body a contact hit that deals no damage and has no direction or hit sound. It writes
// the same record as the body rows of the attack table, so whichever of the two runs last decides
// the kind, radius and damage.
void cEm00::setBodyDamage() {
    if (!dmgGiveBody.give) {
        return;
    }
    dmgGiveBody.give->attackKind = kPushKind;
    // The offset is not touched, so the radius is measured around the place the unit already has.
    dmgGiveBody.give->SetDamageCollRadius(dmgGiveBody.coll, kind == EmId::BossA ? 3.0f : 2.0f);
    dmgGiveBody.give->damage = 0;
    dmgGiveBody.give->SetDmgGiveHitVec({});
    dmgGiveBody.give->hitSeBlock = kNoHitSe;
    dmgGiveBody.give->hitSeNo = 0;
    dmgGiveBody.give->SetDamageCollActive(true);
}
