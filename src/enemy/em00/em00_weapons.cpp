// What he carries, holds, throws and fires. The objects come from the factory; one that it does not build leaves its
// slot empty, and he goes on without it.
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "enemy/rider/em6c.h"
#include "enemy/roster_body.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fused_bomb.h"
#include "roomobj/scenery/shot.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

constexpr eObjId kThrowable = 0x364;
// Written to shotWait when a bomb is put in his hand, not when it leaves it.
constexpr f32 kShotWait = 150;
constexpr f32 kThrowFuse = 150;
constexpr s16 kThrowableSe = 17;  // from his voice base

struct ThrowHand {
    s32 part;
    cVec offset;
};
// Indexed by slot, so slot 0 is part 10 and slot 1 is part 16, with x mirrored between them.
constexpr ThrowHand kThrowHands[] = {{10, {-0.1f, -0.2f, -0.05f}}, {16, {0.1f, -0.2f, -0.05f}}};
constexpr s32 kHardestLevel = 5;
constexpr eObjId kBreaksWeapons = 0x279;  // what he holds breaks when he lets go

// Both ends of a range count. The gaps are refused: 0x364, for one, is the throwable and goes
// through createThrowObj instead.
constexpr KindRange kHoldIds[] = {{0x361, 0x363}, {0x365, 0x370}, {0x372, 0x375},
                                  {0x377, 0x37a}, {0x37d, 0x380}, 0x3b7};

bool isHoldId(eObjId id) {
    return std::ranges::any_of(kHoldIds, [&](const KindRange& range) { return id >= range.first && id <= range.last; });
}

// Placement relative to the part that holds the weapon. Angles are in radians here, unlike
// CarryPose.
struct HandPlace {
    eObjId id;
    cVec offset;
    cVec angles;
};

constexpr HandPlace kHandPlaces[] = {
    {0x363, {0.3f, -0.07f, 0.6f}, {0, base::radians(20), 0}},
    {0x366, {}, {}},
    {0x369, {}, {}},
    {0x36d, {-0.5452f, -0.0683f, 0.6069f}, {0.4714501f, 0.17922089f, -2.014021f}},
    {0x377, {0.57f, -0.04f, 0.47f}, {0, base::radians(45), 0}},
    {0x378, {0.57f, -0.04f, 0.47f}, {0, base::radians(45), 0}},
};
// Used for an id without a row above; its own id of 0 is not looked at.
constexpr HandPlace kOtherHandPlace{0, {0.2f, -0.03f, 0.3f}, {0, base::radians(20), 0}};

struct CarryPose {
    s32 part;
    cVec offset;
    cVec degrees;
};

// Indexed by the pose given to setWeaponHold, whose range check has the last index, 10, written
// out. Adding a row means raising that number too, or the new pose reads as pose 0.
constexpr CarryPose kCarryPoses[] = {
    {2, {-0.36f, 0.43f, -0.17f}, {90, 0, 40}},
    {16, {0.71f, -0.044f, -0.054f}, {0, -30, 0}},
    {4, {0, 0.0975f, 0.019f}, {0, 0, 0}},
    {10, {-0.2f, -0.1f, 0.08f}, {0, 155, 40}},
    {4, {}, {}},
    {2, {}, {}},
    {4, {}, {}},
    {2, {}, {}},
    {2, {0.01f, 0.15f, -0.17f}, {90, 0, 35}},
    {16, {0.435f, -0.037f, 0.297f}, {0, -45, -180}},
    {16, {0.1f, -0.027f, 0.01f}, {0, 90, 0}},
};

cVec radiansOf(const cVec& degrees) {
    return {base::radians(degrees.x), base::radians(degrees.y), base::radians(degrees.z)};
}

}  // namespace

// A filled slot is left alone, so a bomb already in the hand is not replaced and lost from view.
void cEm00::createThrowObj(s32 slot) {
    if ((slot != 0 && slot != 1) || throwObj[slot]) {
        return;
    }
    const ThrowHand& hand = kThrowHands[slot];
    const cParts* part = getPart(hand.part);
    if (!part) {
        return;
    }
    cOm60* bomb = SpawnProp<cOm60>(kThrowable, *part->pos);
    // Stored before the test, so a failed spawn leaves the slot empty and shotWait untouched.
    throwObj[slot] = bomb;
    if (!bomb) {
        return;
    }
    bomb->setOwnerSe(base::toNumber(eSeBlk::Enemy), static_cast<s16>(GetSeqSEBase(this) + kThrowableSe));
    bomb->setHold(this, hand.part, hand.offset, {});
    shotWait = kShotWait;
}

// The slot is emptied before the bomb is thrown, so a second call for the same slot does nothing.
void cEm00::throwThrowObj(s32 slot) {
    cOm60* bomb = (slot == 0 || slot == 1) ? throwObj[slot].get() : nullptr;
    if (!bomb) {
        return;
    }
    throwObj[slot] = nullptr;
    // Forward speed grows with distance beyond 3 units but not below 0.05. At 8 units it is (8 -
    // 3) x 0.02 = 0.1; at 5 units the sum gives 0.04, so 0.05 is used. The floor gives way at 5.5
    // units.
    const f32 reach = std::max(0.05f, (base::sqrt(plDist2) - 3) * 0.02f);
    // The fourth component is 0 so that the matrix only turns this vector: it is a velocity, and
    // his position must not be added to it.
    const cVec local{fRand1_1() * 0.02f, fRand1_1() * 0.01f + 0.3f, reach, 0};
    bomb->setThrow(local * worldMatrix, kThrowFuse);
}

// Like throwThrowObj, but with no push toward the hero: the bomb hops up at about 0.2 and strays a
// little to any side. With noFuse it is given a fuse of 0 in place of the usual 150.
void cEm00::dropThrowObj(s32 slot, bool noFuse) {
    cOm60* bomb = (slot == 0 || slot == 1) ? throwObj[slot].get() : nullptr;
    if (!bomb) {
        return;
    }
    throwObj[slot] = nullptr;
    const cVec local{fRand1_1() * 0.02f, fRand1_1() * 0.01f + 0.2f, fRand1_1() * 0.02f, 0};
    bomb->setThrow(local * worldMatrix, noFuse ? 0 : kThrowFuse);
}

// Only makes the object, at his own position. It is not attached or stored in a slot here; the
// caller has to pass the result on.
cGameObj* cEm00::createHoldObj(eObjId id) {
    if (!isHoldId(id)) {
        return nullptr;
    }
    return SpawnProp<cGameObj>(id, *pos);
}

// Works out the hand and placement, attaches the weapon, then files it under a slot chosen by id.
// The hand depends on kind, id and mirror together, so a change to one rule needs checking against
// the others.
void cEm00::setWeaponHand(cOmWeapon* weapon, eObjId id) {
    if (!weapon) {
        return;
    }
    const auto* place = std::ranges::find(kHandPlaces, id, &HandPlace::id);
    HandPlace hand = place != std::end(kHandPlaces) ? *place : kOtherHandPlace;
    s32 part = id == 0x36d && kind == EmId::GiantDemon ? 12 : 16;
    // Flips only the sideways offset and the yaw; height, depth and the other two angles stay as
    // the row has them.
    const auto negate = [&] {
        hand.offset.x = -hand.offset.x;
        hand.angles.y = -hand.angles.y;
    };
    // Flipped here and, when mirrored, once more below, which cancels out. With 0x363 kind 0x279
    // gets part 10, x -0.3 and yaw -20 degrees; mirrored, he gets part 16, x 0.3 and yaw 20.
    if (kind == kBreaksWeapons) {
        part = 10;
        negate();
    }
    // Mirrored, he holds it in the other hand; kind 0x279, who holds his in the left, then in the right.
    if (mirror && kind != EmId::HeavyDemon && kind != EmId::Splitter) {
        negate();
        part = kind == EmId::GiantDemon ? 18 : kind == kBreaksWeapons ? 16 : 10;
    }
    weapon->setParent(this, part, hand.offset, hand.angles);
    // The slot decides who finds the weapon later: dropWeapon looks only at heldWeapon, and gun
    // shots look for their muzzle on weapon369. So the ids named here are not let go by
    // dropWeapon.
    switch (id) {
        case 0x366:
            weapon->setState6();
            specialWeapon = weapon;
            break;
        case 0x369:
            weapon->setState8();
            weapon369 = weapon;
            break;
        case 0x36d: weapon36d = weapon; break;
        case 0x375:
        case 0x377:
        case 0x378: weapon3 = weapon; break;
        default: heldWeapon = weapon; break;
    }
}

// Attaches one of two weapons, side 0 to part 10 and any other side to part 16. It neither looks
// at mirror nor stores the weapon in a slot.
void cEm00::setTwinWeapon(cOmWeapon* weapon, s32 side) {
    if (!weapon) {
        return;
    }
    const bool pair = kind == 0x225 || kind == 0x24d;
    const s32 part = side == 0 ? 10 : 16;
    const f32 across = side == 0 ? -1.0f : 1.0f;
    // These two kinds hold the weapons close to the hands, the second rolled half a turn; others
    // get them further out, yawed 45 degrees to opposite sides.
    if (pair) {
        weapon->setParent(this, part, {0.08f * across, -0.03f, 0}, {0, 0, side == 0 ? 0 : kPi});
    } else {
        weapon->setParent(this, part, {0.28f * across, -0.035f, 0.185f}, {0, base::radians(45) * across, 0});
    }
}

void cEm00::setWeaponHold(cGameObj* object, s32 pose) {
    // An object that is not a weapon, or a null one, is ignored.
    auto* weapon = dynamic_cast<cOmWeapon*>(object);
    if (!weapon) {
        return;
    }
    const CarryPose& carry = kCarryPoses[pose >= 0 && pose <= 10 ? pose : 0];
    weapon->setParent(this, carry.part, carry.offset, radiansOf(carry.degrees));
}

// Breaks or drops what is in heldWeapon and empties the slot either way, so calling it with empty
// hands is harmless.
void cEm00::dropWeapon() {
    if (cOmWeapon* weapon = heldWeapon) {
        if (kind == kBreaksWeapons) {
            weapon->SetBreak();
        } else {
            weapon->setFall();
        }
    }
    heldWeapon = nullptr;
}

// Throws the given weapon at the hero; without a hero nothing happens and he keeps it. No slot is
// cleared here, so one that still refers to the weapon is for the caller to empty.
void cEm00::throwWeapon(cOmWeapon* weapon, s32 /*unused*/, s32 part) {
    const cGameObj* hero = Getplayer();
    if (!weapon || !hero) {
        return;
    }
    const cParts* from = getPart(part);
    const cVec origin = from ? *from->pos : *pos;  // a missing part throws from his position
    // Aims 1.5 above the hero's position, then strays by up to 0.2 on each axis.
    const cVec aim = *hero->pos + cVec{fRand1_1() * 0.2f, fRand1_1() * 0.2f + 1.5f, fRand1_1() * 0.2f};
    const f32 speed = CoreSave.getGameLevel() == kHardestLevel ? 0.9f : 0.6f;
    Snd.SeCall(eSeBlk::Enemy, 30, *this);
    weapon->setPos(origin);
    // Both positions start equal, so the weapon has no leap behind it from where it was last held.
    weapon->prevPos = origin;
    // The direction is made unit length first, so the speed is the same at any range.
    weapon->setThrow(VecUnit(aim - origin) * speed, this);
}

// Throws the carried object level, at 0.3, from 1.5 above his position. carryObj is still set
// afterwards.
void cEm00::throwWeapon2() {
    auto* weapon = dynamic_cast<cOmWeapon*>(carryObj.get());
    if (!weapon) {
        return;
    }
    f32 yaw = rot.y;
    if (const cGameObj* hero = Getplayer()) {
        // He can bend the throw by 60 degrees at most: a hero 90 degrees to the side is missed by
        // 30. Without a hero it goes straight ahead.
        yaw = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, *hero->pos, base::radians(60)));
    }
    cVec velocity;
    VecRotY(velocity, {0, 0, 0.3f}, yaw);
    weapon->setPos(*pos + cVec{0, 1.5f, 0});
    weapon->prevPos = *pos;
    weapon->setState4(velocity, this);
}

void cEm00::dropActWeapon() {
    if (cOmWeapon* weapon = actWeapon) {
        // The slot is emptied first, so a later think2 finds nothing to let go again.
        actWeapon = nullptr;
        weapon->setState21();
    }
}

// Raises a ring of rocks around an Armoured enemy; for other kinds nothing happens, not even the
// sound.
void cEm00::createRocks() {
    if (kind != EmId::Armoured) {
        return;
    }
    // Offsets along the world axes, not turned by his facing. The diagonal 3.5 pairs lie about
    // 4.95 out, so the eight points form a near even ring of radius 5. The table must keep one row
    // for each slot of rockObj.
    constexpr f32 kRing[kRocks][2] = {{0, 5},       {5, 0},        {-5, 0},       {0, -5},
                                      {3.5f, 3.5f}, {-3.5f, 3.5f}, {3.5f, -3.5f}, {-3.5f, -3.5f}};
    constexpr eObjId kRockIds[] = {0x3b8, 0x3b9, 0x3ba};
    Snd.SeCall(eSeBlk::Core, 263, *this);
    for (u32 i = 0; i < kRocks; ++i) {
        const eObjId id = kRockIds[irand() % 3];
        const f32 x = kRing[i][0] + fRand1_1() * 0.5f;
        const f32 z = kRing[i][1] + fRand1_1() * 0.5f;
        // Each rock starts 6 below him, up to half a unit off its ring point in x and z.
        auto* rock = SpawnProp<cOmWeapon>(id, *pos + cVec{x, -6, z});
        if (!rock) {
            return;  // the rocks made so far stay
        }
        rock->setState12(this);
        rockObj[i] = rock;
    }
}

// A single rock just under him, kept apart from the ring: dropRocks and breakRocks do not touch
// groundRock. If the spawn fails, groundRock keeps what it had.
void cEm00::createGroundRock() {
    if (kind != EmId::Armoured) {
        return;
    }
    if (auto* rock = SpawnProp<cOmWeapon>(0x3b8, *pos - cVec{0, 0.6f, 0})) {
        rock->setState15(this);
        groundRock = rock;
    }
}

// Releases up to count rocks in slot order. Empty slots are passed over without being counted:
// with slots 0 and 1 already empty, a count of 3 frees slots 2, 3 and 4. Asking for more than are
// left frees the rest.
void cEm00::dropRocks(u32 count, s32 target) {
    if (kind != EmId::Armoured) {
        return;
    }
    u32 released = 0;
    for (ObjRef<cOmWeapon>& rock : rockObj) {
        if (released >= count) {
            return;
        }
        if (cOmWeapon* falling = rock) {
            rock = nullptr;
            falling->setState13(target);
            ++released;
        }
    }
}

void cEm00::breakRocks() {
    for (ObjRef<cOmWeapon>& rock : rockObj) {
        if (cOmWeapon* broken = rock) {
            // Emptied before the break, so the slot no longer refers to a rock that is going away.
            rock = nullptr;
            broken->SetBreak();
        }
    }
}

// Sends the object off from one of four points around part 8, stepping round them as ammoCount
// falls.
void cEm00::setHoldObjR(cGameObj* object) {
    const cParts* arm = getPart(8);
    auto* weapon = dynamic_cast<cOmWeapon*>(object);
    if (!arm || !weapon) {
        return;
    }
    // The corners of a small square, all at the same x along the arm.
    constexpr cVec kPoints[] = {{-0.4407f, 0.1209f, 0.1202f},
                                {-0.4407f, -0.1205f, 0.1209f},
                                {-0.4407f, -0.121f, -0.12f},
                                {-0.4407f, 0.1201f, -0.121f}};
    // Read before the count drops. Starting from 4, which is out of range and reads as 0, the
    // points go 0, 3, 2, 1; once the count is 0 it stays there and point 0 is used again.
    const cVec point = kPoints[ammoCount >= 1 && ammoCount <= 3 ? ammoCount : 0];
    ammoCount = static_cast<s8>(std::max(ammoCount - 1, 0));
    launchFromBody(*weapon, point * arm->worldMatrix, &cOmWeapon::setState17);
}

// The counterpart for part 10: it leaves from the part itself and does not use ammoCount.
void cEm00::setHoldObjL(cGameObj* object) {
    const cParts* arm = getPart(10);
    auto* weapon = dynamic_cast<cOmWeapon*>(object);
    if (!arm || !weapon) {
        return;
    }
    launchFromBody(*weapon, *arm->pos, &cOmWeapon::setState18);
}

// Shared end of the two functions above, which differ only in starting point and in the launch
// member they pass. The object leaves level along his facing at 0.1, with prevPos set to the start
// so that no earlier move is left over.
void cEm00::launchFromBody(cOmWeapon& object, const cVec& at, void (cOmWeapon::*launch)(const cVec&, cGameObj*)) {
    cVec velocity;
    VecRotY(velocity, {0, 0, 0.1f}, rot.y);
    object.setPos(at);
    object.prevPos = at;
    (object.*launch)(velocity, this);
}

// ---- Shots

// Where a shot leaves him.
enum class ShotFrom : u8 {
    Local,      // `local` through his matrix
    LeadHand,   // part 10, part 16 when mirrored; missing: `local`
    OffHand,    // part 16, part 10 when mirrored; missing: `local`
    Part,       // `part`; missing: `local`
    Gun,        // 0.8 ahead of part 0 of the gun 0x369 he holds; without it: `local`
    Raised,     // his position raised by `local`.y
    Fan,        // part 6; missing: his position raised by 2
    Arms,       // between parts 9 and 14 (his position when either is missing), at the hero's height plus `local`.y
    SideStep,   // `local` through his matrix, x mirrored for any variant but 0
    SideLocal,  // `local` through his matrix, x by variant: 1 one unit right, 2 one left
};

// How the velocity is built, with s the speed and sx, sy what ShotSpread gives. Only Facing uses
// both; TowardHero drops sy, and the other aims ignore the spread altogether.
enum class ShotAim : u8 {
    Facing,      // (sx, sy, s) turned by his facing
    TowardHero,  // (sx, 0, s) turned by the yaw toward the hero, at most 45 degrees from his facing
    AtPoint,     // straight at the hero's position raised by `raise`, scattered by a unit at most when `scatter`
    Fan,         // (0, 0, s) tilted 25 degrees down and turned by the fan's offset
    Level,       // (0, 0, s) turned by the yaw to the hero's chest plus the variant's offset
    Slant,       // (0, 0, s) turned 10 degrees out, to the side it starts on
};

// What turns a shot across its flight.
enum class ShotSpread : u8 {
    None,
    ByVariant,    // sx from `sideways`
    Random,       // sx = fRand1_1 x `spread`
    ThreeInFour,  // in three of four, sx = fRand1_1 x 0.3 and sy = fRand1_1 x 0.01
};

// One type of shot as data: fireShot picks the row, shotOrigin reads where it starts and
// shotVelocity how it flies. Fields a row leaves out keep the defaults below, so a change to a
// default reaches many rows.
struct ShotAimRow {
    f32 speed;
    f32 hardSpeed;        // at the hardest level
    bool jitter = false;  // the speed plus fRand1_1 x 0.1
    ShotFrom from = ShotFrom::Local;
    cVec local{0, 1.3f, 0.3f};
    s32 part = 0;
    ShotAim aim = ShotAim::Facing;
    ShotSpread spread = ShotSpread::None;
    f32 spreadScale = 0;
    std::array<f32, 8> sideways{};  // by variant; offsets in degrees for the fan and the level shots
    f32 raise = 1.3f;               // above the hero's feet
    bool scatter = false;
    s32 shotKind = 0;
    s32 altShotKind = -1;  // the slanted shot: for any variant but 0
};

namespace {

// For the hand shots this is only the fallback when the hand part is missing; type 1 really starts
// there.
constexpr cVec kAhead{0, 1.3f, 1.2f};

// The index is the type given to fireShot, so rows must not be reordered. Sideways speeds do not
// grow with the level: in type 7, 0.1 across 0.8 turns the shot about 7 degrees, but across the
// hardest level's 1.0 only about 6.
constexpr ShotAimRow kShotAims[] = {
    {.speed = 0.8f, .hardSpeed = 1.2f, .shotKind = 0},
    {.speed = 0.1f, .hardSpeed = 0.1f, .local = kAhead, .shotKind = 1},
    {.speed = 0.5f,
     .hardSpeed = 0.8f,
     .from = ShotFrom::LeadHand,
     .local = kAhead,
     .aim = ShotAim::TowardHero,
     .shotKind = 3},
    {.speed = 0.5f,
     .hardSpeed = 0.8f,
     .from = ShotFrom::OffHand,
     .local = kAhead,
     .aim = ShotAim::TowardHero,
     .shotKind = 3},
    {.speed = 0.5f, .hardSpeed = 0.8f, .local = {0, 0.3f, 0.3f}, .shotKind = 4},
    {.speed = 0.8f,
     .hardSpeed = 1.0f,
     .from = ShotFrom::LeadHand,
     .local = kAhead,
     .aim = ShotAim::TowardHero,
     .shotKind = 6},
    {.speed = 0.8f, .hardSpeed = 1.0f, .from = ShotFrom::Part, .local = {0, 1.7f, 0}, .part = 4, .shotKind = 6},
    {.speed = 0.8f,
     .hardSpeed = 1.0f,
     .from = ShotFrom::Gun,
     .spread = ShotSpread::ByVariant,
     .sideways = {0, 0.1f, 0.2f, -0.1f, -0.2f},
     .shotKind = 13},
    {.speed = 0.8f,
     .hardSpeed = 1.0f,
     .from = ShotFrom::Part,
     .local = {0, 1.7f, 0},
     .part = 4,
     .aim = ShotAim::TowardHero,
     .shotKind = 18},
    {.speed = 0.5f,
     .hardSpeed = 0.8f,
     .from = ShotFrom::Part,
     .local = {0, 0.5f, 0},
     .part = 31,
     .aim = ShotAim::AtPoint,
     .raise = 1.6f,
     .shotKind = 19},
    {.speed = 0.5f, .hardSpeed = 0.8f, .shotKind = 20},
    {.speed = 0.5f, .hardSpeed = 0.8f, .shotKind = 21},
    {.speed = 0.5f, .hardSpeed = 0.8f, .jitter = true, .spread = ShotSpread::ThreeInFour, .shotKind = 22},
    {.speed = 0.5f,
     .hardSpeed = 0.8f,
     .jitter = true,
     .local = {0, 0, 0.3f},
     .spread = ShotSpread::Random,
     .spreadScale = 0.1f,
     .shotKind = 23},
    {.speed = 0.8f, .hardSpeed = 1.0f, .from = ShotFrom::SideLocal, .local = {0, 0.3f, 0.3f}, .shotKind = 24},
    {.speed = 0.8f, .hardSpeed = 1.0f, .shotKind = 25},
    {.speed = 0.3f, .hardSpeed = 0.5f, .from = ShotFrom::Gun, .aim = ShotAim::AtPoint, .scatter = true, .shotKind = 12},
    {.speed = 0.2f,
     .hardSpeed = 0.2f,
     .aim = ShotAim::TowardHero,
     .spread = ShotSpread::ByVariant,
     .sideways = {0, 0.1f, -0.1f},
     .shotKind = 11},
    {.speed = 0.5f,
     .hardSpeed = 0.8f,
     .jitter = true,
     .local = {0, 0, 0.3f},
     .spread = ShotSpread::Random,
     .spreadScale = 0.3f,
     .shotKind = 23},
    {.speed = 0.5f,
     .hardSpeed = 0.8f,
     .jitter = true,
     .local = {0, 0, 0.3f},
     .spread = ShotSpread::ByVariant,
     .sideways = {0, 0.3f, -0.3f, 0.15f, -0.15f},
     .shotKind = 23},
    {.speed = 0.8f, .hardSpeed = 1.0f, .from = ShotFrom::Raised, .local = {0, 1.5f, 0}, .shotKind = 2},
    {.speed = 0.5f,
     .hardSpeed = 0.5f,
     .from = ShotFrom::Fan,
     .aim = ShotAim::Fan,
     .sideways = {-45, -27, -9, 9, 27, 45, -45, -45},
     .shotKind = 29},
    {.speed = 0.5f, .hardSpeed = 0.8f, .local = {0, 0.3f, 0.3f}, .shotKind = 16},
    {.speed = 0.3f, .hardSpeed = 0.3f, .shotKind = 26},
    {.speed = 0.5f, .hardSpeed = 0.8f, .shotKind = 17},
    {.speed = 1.2f,
     .hardSpeed = 1.5f,
     .from = ShotFrom::Arms,
     .local = {0, 0.3f, 0},
     .aim = ShotAim::Level,
     .sideways = {0, 5, 10, 15, 0, -5, -10, -15},
     .shotKind = 31},
    {.speed = 0.8f,
     .hardSpeed = 1.0f,
     .from = ShotFrom::Arms,
     .local = {0, 1.5f, 0},
     .aim = ShotAim::Level,
     .sideways = {0, 10, 20, 30, 0, -10, -20, -30},
     .shotKind = 32},
    {.speed = 0.3f,
     .hardSpeed = 0.3f,
     .from = ShotFrom::SideStep,
     .local = {-1, 1.3f, 0.3f},
     .aim = ShotAim::Slant,
     .shotKind = 28,
     .altShotKind = 27},
};
// fireShot reads an unknown type as type 0, so a lost row would go unnoticed while playing; this
// stops the build instead.
static_assert(std::size(kShotAims) == 28);

// The shots of types 5 and 6 that the five partners fire are their own.
constexpr s32 kPartnerShotKinds[] = {7, 8, 9, 10};

// A variant beyond the row reads as variant 0: the fan's volley counts on past its eight.
f32 byVariant(const std::array<f32, 8>& values, s32 variant) {
    // Entries a row does not list are 0, so in type 7 variants 5 to 7 fly straight like variant 0.
    // In the fan variant 8 and up read as -45 degrees.
    return variant >= 0 && variant < static_cast<s32>(values.size()) ? values[variant] : values[0];
}

}  // namespace

// Finds the starting point in world space. Each source that relies on a part has a fallback, so a
// shot still leaves from somewhere sensible when the model lacks it.
cVec cEm00::shotOrigin(const ShotAimRow& row, s32 variant) const {
    const auto partOr = [&](s32 index) {
        const cParts* found = getPart(index);
        return found ? *found->pos : row.local * worldMatrix;
    };
    switch (row.from) {
        case ShotFrom::Local: return row.local * worldMatrix;
        case ShotFrom::LeadHand: return partOr(mirror ? 16 : 10);
        case ShotFrom::OffHand: return partOr(mirror ? 10 : 16);
        case ShotFrom::Part: return partOr(row.part);
        case ShotFrom::Gun: {
            // He may no longer have the gun, or it may lack the part; both cases end at the
            // fallback.
            const cParts* muzzle = weapon369 ? weapon369->getPart(0) : nullptr;
            return muzzle ? cVec{0, 0, 0.8f} * muzzle->worldMatrix : row.local * worldMatrix;
        }
        case ShotFrom::Raised: return *pos + cVec{0, row.local.y, 0};
        case ShotFrom::Fan: {
            const cParts* found = getPart(6);
            return found ? *found->pos : *pos + cVec{0, 2.0f, 0};
        }
        case ShotFrom::Arms: {
            cVec between = *pos;
            const cParts* left = getPart(9);
            const cParts* right = getPart(14);
            if (left && right) {
                between = (*left->pos + *right->pos) * 0.5f;
            }
            const cGameObj* hero = Getplayer();
            // Height comes from the hero, not from the arms, so the shot starts level with its
            // target even when his arms are far above.
            between.y = (hero ? hero->pos->y : pos->y) + row.local.y;
            return between;
        }
        case ShotFrom::SideStep: {
            cVec local = row.local;
            // The row has x at -1, so variant 0 starts on that side and the others at +1.
            // ShotAim::Slant turns by the same test, which keeps each shot heading outward.
            local.x = variant == 0 ? local.x : -local.x;
            return local * worldMatrix;
        }
        case ShotFrom::SideLocal: {
            cVec local = row.local;
            // Replaces the row's x entirely; variants other than 1 and 2 start in the middle.
            local.x = variant == 1 ? 1.0f : variant == 2 ? -1.0f : 0.0f;
            return local * worldMatrix;
        }
    }
    return *pos;
}

// Builds the velocity in two steps, first the sideways part from the spread, then the direction
// from the aim. It needs the finished origin, since several aims are measured from there and not
// from his feet.
cVec cEm00::shotVelocity(const ShotAimRow& row, s32 variant, const cVec& origin, f32 speed) const {
    cVec across{};
    switch (row.spread) {
        case ShotSpread::None: break;
        case ShotSpread::ByVariant: across.x = byVariant(row.sideways, variant); break;
        case ShotSpread::Random: across.x = fRand1_1() * row.spreadScale; break;
        case ShotSpread::ThreeInFour:
            if ((irand() & 3) != 0) {
                across.x = fRand1_1() * 0.3f;
                across.y = fRand1_1() * 0.01f;
            }
            break;
    }
    const cGameObj* hero = Getplayer();
    // Without a hero his own position stands in, so the aims below still have a point to work
    // with.
    const cVec heroAt = hero ? *hero->pos : *pos;
    cVec velocity;
    switch (row.aim) {
        case ShotAim::Facing: VecRotY(velocity, {across.x, across.y, speed}, rot.y); break;
        case ShotAim::TowardHero: {
            const f32 toward = VecHeading(origin, heroAt);
            // The heading is taken from the shot's origin, but the turn is limited from his
            // facing: a hero 70 degrees to the left gets a shot 45 degrees to the left.
            const f32 yaw = Adjust_theta(rot.y + Turn_dest_dir(rot.y, toward, base::radians(45)));
            VecRotY(velocity, {across.x, 0, speed}, yaw);
            break;
        }
        case ShotAim::AtPoint: {
            cVec target = heroAt + cVec{0, row.raise, 0};
            if (row.scatter) {
                // Each axis is moved separately, so the miss can be larger than one unit when they
                // add up.
                target += cVec{fRand1_1(), fRand1_1(), fRand1_1()};
            }
            velocity = VecUnit(target - origin) * speed;
            break;
        }
        case ShotAim::Fan: {
            cMatrix tilt;
            // The six listed variants are 18 degrees apart, from -45 to 45 around his facing, so
            // variant 3 goes out at 9. The fan follows where he faces and not the hero.
            MtxInitRotVec(tilt, {base::radians(25), rot.y + base::radians(byVariant(row.sideways, variant)), 0});
            kelVu0ApplyMatrixXYZ(velocity, tilt, {0, 0, speed});
            break;
        }
        case ShotAim::Level: {
            // There is no limit from his facing here, so these can leave to his side or back. In
            // type 25 variant 2 goes 10 degrees to one side of the hero and variant 6 the same to
            // the other; 0 and 4 go straight at him.
            const f32 yaw =
                VecHeading(origin, heroAt + cVec{0, 1.3f, 0}) + base::radians(byVariant(row.sideways, variant));
            VecRotY(velocity, {0, 0, speed}, yaw);
            break;
        }
        case ShotAim::Slant:
            VecRotY(velocity, {0, 0, speed}, Adjust_theta(rot.y + base::radians(variant == 0 ? -10.0f : 10.0f)));
            break;
    }
    return velocity;
}

// Fires one shot, or none when CreateShot has nothing to give. The row fixes speed, start and
// look; variant picks among the members of a volley, so the caller fires a spread by calling again
// with the next variant.
void cEm00::fireShot(s32 type, s32 variant) {
    cOmbe* shot = CreateShot();
    if (!shot) {
        return;
    }
    const ShotAimRow& row = kShotAims[type >= 0 && type < static_cast<s32>(std::size(kShotAims)) ? type : 0];
    f32 speed = CoreSave.getGameLevel() == kHardestLevel ? row.hardSpeed : row.speed;
    if (row.jitter) {
        // Added after the level's speed is chosen: a 0.5 shot ends between 0.4 and 0.6.
        speed += fRand1_1() * 0.1f;
    }
    const cVec origin = shotOrigin(row, variant);
    const cVec velocity = shotVelocity(row, variant, origin, speed);
    s32 shotKind = row.altShotKind >= 0 && variant != 0 ? row.altShotKind : row.shotKind;
    // The first partner keeps the row's own kind, 6. The next four are numbered from FirstPartner
    // + 1, so that one gets 7 and FirstPartner + 4 gets 10; the partner kinds must stay
    // consecutive for this index to hold.
    if ((type == 5 || type == 6) && EmId::isPartner(kind) && kind != EmId::FirstPartner) {
        shotKind = kPartnerShotKinds[kind - EmId::FirstPartner - 1];
    }
    LaunchShot(*shot, this, origin, velocity, shotKind);
}

// ---- The final boss's volleys, fired together with his riders

namespace {

// SideRiderMuzzle and SideRiderHand read the same part; they differ in what happens without a
// rider, when the muzzle volley stays at the boss's own height.
enum class VolleyFrom : u8 {
    SideRiderMuzzle,  // part 14 of the first side rider
    OwnHand,          // part 16, facing along his neck
    SideRiderHand,    // part 14 of the first side rider
    Horn,             // (0, 0.3, -0.4) through part 22, part 28 for any variant but 0
    SideRiderArm,     // part 8 of the first side rider
    Arms,             // between parts 9 and 14
};

// No speed or aim is kept here: fireShot2 launches with zero velocity and passes on only a place,
// a kind and a facing.
struct VolleyRow {
    VolleyFrom from;
    bool sounds;
    s32 shotKind;
    s32 altShotKind = -1;  // for any variant but 0
};

// Indexed by the type given to fireShot2; an unknown type reads as 0. Only type 1 has a second
// kind, 33 for variant 0 and 34 for the others.
constexpr VolleyRow kVolleys[] = {
    {VolleyFrom::SideRiderMuzzle, true, 35},
    {VolleyFrom::OwnHand, false, 33, 34},
    {VolleyFrom::SideRiderHand, false, 36},
    {VolleyFrom::Horn, true, 37},
    {VolleyFrom::SideRiderArm, false, 38},
    {VolleyFrom::Arms, false, 39},
    {VolleyFrom::Arms, true, 40},
};

constexpr s16 kVolleySe[] = {284, 291};

}  // namespace

// Launches one volley from the boss or from his first side rider. The starting point is found
// first, then its height is replaced by the hero's, and the facing and sounds follow once the
// launch has succeeded.
void cEm00::fireShot2(s32 type, s32 variant) {
    cOmbe* shot = CreateShot();
    if (!shot) {
        return;
    }
    const VolleyRow& row = kVolleys[type >= 0 && type < static_cast<s32>(std::size(kVolleys)) ? type : 0];
    const cEm6c* side = rider6c[0];
    const auto riderPart = [&](s32 index) -> const cParts* { return side ? side->getPart(index) : nullptr; };
    // Stays in use when the rider or the part is missing, so the volley then comes from the boss's
    // own position.
    cVec origin = *pos;
    bool toHeroHeight = true;
    f32 facing = rot.y;
    switch (row.from) {
        case VolleyFrom::SideRiderMuzzle:
            if (const cParts* muzzle = riderPart(14)) {
                origin = *muzzle->pos;
            }
            toHeroHeight = side != nullptr;
            break;
        case VolleyFrom::OwnHand:
            if (const cParts* hand = getPart(16)) {
                origin = *hand->pos;
                // The neck's turn is added only when the hand is found; otherwise the shot faces
                // the way he does.
                facing = Adjust_theta(rot.y + neckAngle);
            }
            break;
        case VolleyFrom::SideRiderHand:
        case VolleyFrom::SideRiderArm:
            if (const cParts* from = riderPart(row.from == VolleyFrom::SideRiderArm ? 8 : 14)) {
                origin = *from->pos;
            }
            break;
        case VolleyFrom::Horn:
            if (const cParts* horn = getPart(variant == 0 ? 22 : 28)) {
                origin = cVec{0, 0.3f, -0.4f} * horn->worldMatrix;
            }
            break;
        case VolleyFrom::Arms: {
            const cParts* left = getPart(9);
            const cParts* right = getPart(14);
            // A missing left part is replaced by his own position, but a missing right one leaves
            // the start at his position alone. ShotFrom::Arms differs: it needs both.
            if (right) {
                origin = ((left ? *left->pos : *pos) + *right->pos) * 0.5f;
            }
            break;
        }
    }
    if (const cGameObj* hero = Getplayer(); hero && toHeroHeight) {
        // Overrides whatever height the part gave, so the volley starts level with the hero's
        // position.
        origin.y = hero->pos->y;
    }
    const s32 shotKind = row.altShotKind >= 0 && variant != 0 ? row.altShotKind : row.shotKind;
    // A failed launch ends here, before any sound is played for it.
    if (!LaunchShot(*shot, this, origin, {}, shotKind)) {
        return;
    }
    // With no velocity passed to the launch, this is the one direction the shot is given here.
    shot->rot.y = facing;
    if (row.sounds) {
        // Both sounds play together at the volley's start, not at the boss.
        for (s16 number : kVolleySe) {
            Snd.SeCall(eSeBlk::Room, number, &origin);
        }
    }
}
