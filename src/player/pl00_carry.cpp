// What the hero carries: a weapon in his right hand, a heavy object overhead and the paper on his back. The searches
// for what lies in reach, taking, throwing, firing, wear, dropping, and the free-weapon search that others use.
#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/sys.h"
#include "object/math/matrix.h"
#include "object/math/steering.h"
#include "player/carry.h"
#include "player/pl00.h"
#include "player/weapon_grips.h"
#include "roomobj/om_throw.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

// The weapons that the hero can take.
constexpr eObjId kHeroWeapons[] = {0x361, 0x362, 0x363, 0x368, 0x36d, 0x375, 0x377, 0x378, 0x379, 0x37b, 0x380,
                                   0x390, 0x3a8, 0x3a9, 0x3aa, 0x3ab, 0x3ad, 0x3ae, 0x3af, 0x3b4, 0x3b7};
// Those that other characters look for.
constexpr eObjId kFreeWeapons[] = {0x361, 0x362, 0x363, 0x368, 0x379, 0x380, 0x3af, 0x3b7};

constexpr eObjId kPaper = 0x376;
constexpr cVec kPaperOffset{0, 0.047f, -0.14f};
constexpr f32 kPaperOffsetZLongCoat = -0.155f;  // costumes 2 to 5

constexpr f32 kThrowSpeed = 0.7f;
// Speeds and offsets here are in the hero's own frame, where +z is straight ahead. heroAhead turns
// them into world directions before they are used.
constexpr cVec kThrowAhead{0, 0.01f, 0.7f};
constexpr cVec kFireAhead{0, 0, 0.7f};
// About 0.45 long against the 0.7 of other throws, and nearly as much upward as forward, so the
// lob is slower and steeper.
constexpr cVec kLob{0, 0.3f, 0.34f};
constexpr eObjId kLobbedWeapon = 0x3af;
constexpr f32 kCarryHeight = 1.6f;

constexpr s16 kFireSe = 302;
constexpr s16 kFireBangSe = 260;

bool contains(std::span<const eObjId> ids, eObjId id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Lying in the room and neither released nor suspended.
bool isAvailable(const cObj& object) {
    return !object.objFlag.has(ObjFlag::Suspended | ObjFlag::Released) && IsPlacedObjId(object.objId);
}

// Both ends are raised by 0.5, so between two points at floor level anything lower than that does
// not block the line.
bool clearLine(const cVec& from, const cVec& to) {
    const cVec raise{0, 0.5f, 0};
    return !ChkLine(from + raise, to + raise);
}

// Turns a hero-frame vector by his heading only. His position is not added, so the result serves
// as a speed, or as an offset once the caller adds *pos.
cVec heroAhead(const pl00& hero, const cVec& local) {
    cVec out;
    VecRotY(out, local, hero.rot.y);
    return out;
}

// Where a throw aims with a focus target, or nothing without one. `fromRoot` is the launcher's rule: any target with
// parts is aimed at its root, any other 1.6 above its lock-on point.
std::optional<cVec> aimPoint(cGameObj* target, bool fromRoot) {
    if (!target) {
        return std::nullopt;
    }
    // Objects without parts give null here and fall through to the lock-on point.
    const cParts* root = target->getPart(0);
    const bool enemy = KindOf(target->objId) == ObjKind::Enemy;
    if (root && (enemy || fromRoot)) {
        return *root->pos + cVec{0, 0.5f, 0};
    }
    // Reached by an enemy without parts, which gets 1.6, by any partless target of the launcher,
    // also 1.6, and by a non-enemy under a normal throw, which gets 1.0 even if it has parts.
    const f32 lift = enemy || fromRoot ? 1.6f : 1.0f;
    return *target->getLockOnPos() + cVec{0, lift, 0};
}

// The result has length 0.7 whatever the distance; only the direction comes from the two points.
cVec speedToward(const cVec& from, const cVec& to) {
    return VecUnit(to - from) * kThrowSpeed;
}

// The previous position is moved along with the current one, so that a comparison of the two does
// not see the jump to the launch point as travel.
void placeAt(cGameObj& object, const cVec& point) {
    object.pos->setXYZ(point);
    object.prevPos.setXYZ(point);
}

}  // namespace

// The inverse of heroAhead for points: the hero's position is taken off first, then his heading is
// undone. Swapping the two steps would turn the point about the world origin instead of about him.
cVec ToHeroFrame(const pl00& hero, const cVec& point) {
    cVec out;
    VecRotY(out, point - *hero.pos, -hero.rot.y);
    return out;
}

// The box turns with the hero, and its borders count as inside. Each min has to be no greater than
// its max, or nothing can match.
bool InHeroBox(const pl00& hero, const cVec& point, const HeroBox& box) {
    const cVec local = ToHeroFrame(hero, point);
    return local.x >= box.min.x && local.x <= box.max.x && local.y >= box.min.y && local.y <= box.max.y &&
           local.z >= box.min.z && local.z <= box.max.z;
}

// Returns the first weapon in list order that passes, not the nearest one. The line test comes
// last, after the cheaper checks have thinned out the candidates.
cOmWeapon* pl00::searchWeapon() {
    // Compared with a squared distance, so the reach is 2 on the ground plane.
    constexpr f32 kReachSq = 4;
    constexpr f32 kStuckDrop = 1.0f;  // a stuck weapon counts this much lower
    // 30 degrees to either side of his heading.
    constexpr f32 kStuckFacing = 0.523599f;
    for (cObj* object : objArray) {
        if (!isAvailable(*object) || !contains(kHeroWeapons, object->objId)) {
            continue;
        }
        auto* weapon = dynamic_cast<cOmWeapon*>(object);
        if (!weapon || !weapon->ckGetEnable() || kelVu0MagnitudeSqXZ(*weapon->pos, *pos) > kReachSq) {
            continue;
        }
        const bool stuck = weapon->getHitFlag();
        // A stuck weapon 2.5 above his feet counts as 1.5 and is in reach, while a loose one at
        // that height is not. In turn, a stuck one at 0.2 counts as -0.8 and is too low.
        const f32 dy = weapon->pos->y - pos->y - (stuck ? kStuckDrop : 0);
        if (dy < -0.5f || dy > 1.7f) {
            continue;
        }
        // Only a stuck weapon has to be in front of him; a loose one may lie behind his back.
        if (stuck && std::fabs(Turn_dest(*pos, rot.y, *weapon->pos, kPi)) > kStuckFacing) {
            continue;
        }
        if (clearLine(*pos, *weapon->pos)) {
            return weapon;
        }
    }
    return nullptr;
}

void pl00::pickUpWeapon() {
    // A weapon already in heldWeapon is kept and merely attached to the hand again; the search
    // runs only for an empty hand and may leave it empty.
    if (!heldWeapon) {
        heldWeapon = searchWeapon();
    }
    if (cOmWeapon* weapon = heldWeapon) {
        const WeaponGrip& grip = WeaponGripOf(weapon->objId);
        weapon->setParent(this, PlPart::RightHand, grip.offset, grip.angles);
    }
}

void pl00::dropWeapon() {
    // The pointer is emptied before the weapon is let go, and with an empty hand nothing happens.
    if (cOmWeapon* weapon = std::exchange(heldWeapon, nullptr)) {
        weapon->setFall();
    }
}

void pl00::DiscardWeapon() {
    if (cOmWeapon* weapon = std::exchange(heldWeapon, nullptr)) {
        weapon->setDiscard();
    }
}

void pl00::throwWeapon() {
    cOmWeapon* weapon = heldWeapon;
    const cParts* hand = getPart(PlPart::RightHand);
    // Without a weapon or a hand part the throw is skipped, and whatever he holds stays in his
    // hand.
    if (!weapon || !hand) {
        return;
    }
    const cVec start = *hand->pos;
    cVec speed = heroAhead(*this, kThrowAhead);
    // The lobbed weapon ignores the focus target and goes the same way ahead every time.
    if (weapon->objId == kLobbedWeapon) {
        speed = heroAhead(*this, kLob);
    } else if (const std::optional<cVec> aim = aimPoint(lockTarget, false)) {
        speed = speedToward(start, *aim);
    }
    placeAt(*weapon, start);
    weapon->setThrowPL(speed);
    heldWeapon = nullptr;
}

// Launches a separate projectile and leaves heldWeapon as it is, so the launcher stays in his
// hand. If the projectile or its root part is missing, neither a shot nor a sound results.
void pl00::fireWeapon(cOmWeapon* projectile) {
    const cParts* root = projectile ? projectile->getPart(cOmWeapon::kRootPart) : nullptr;
    if (!root) {
        return;
    }
    const cVec start = *root->pos;
    const std::optional<cVec> aim = aimPoint(lockTarget, true);
    const cVec speed = aim ? speedToward(start, *aim) : heroAhead(*this, kFireAhead);
    placeAt(*projectile, start);
    projectile->setThrowPL(speed);
    playSe(kFireSe);
    playSe(kFireBangSe);
}

// SetDamage reports whether the weapon is used up. Once it is, the weapon is broken and the hand
// emptied, so later calls do nothing.
void pl00::damageWeapon(s32 amount) {
    cOmWeapon* weapon = heldWeapon;
    if (weapon && weapon->SetDamage(amount)) {
        weapon->SetBreak();
        heldWeapon = nullptr;
    }
}

cOmThrow* pl00::searchThrowObj() {
    // The square of 1.5, measured from a point 0.8 ahead of him rather than from his feet.
    constexpr f32 kReachSq = 2.25f;
    // 60 degrees to either side of his heading.
    constexpr f32 kFacing = 1.0472f;
    if (mode != PlMode::Normal) {
        return nullptr;
    }
    const cVec reference = *pos + heroAhead(*this, {0, 0, 0.8f});
    cOmThrow* best = nullptr;
    // Starts as the reach limit and shrinks with each find, so the nearest object wins. After one
    // at 2.0, one at 1.0 replaces it and one at 1.5 is passed over; on a tie the later one wins.
    f32 bestDistSq = kReachSq;
    for (cObj* object : objArray) {
        // Where it lies is the cheap test, so the room's many far objects are passed over first.
        if (!isAvailable(*object)) {
            continue;
        }
        const f32 distSq = kelVu0MagnitudeSqXZ(*object->pos, reference);
        if (distSq > bestDistSq || std::fabs(object->pos->y - pos->y) > 0.5f) {
            continue;
        }
        auto* candidate = dynamic_cast<cOmThrow*>(object);
        if (!candidate || !candidate->canCarry() || std::fabs(Turn_dest(*pos, rot.y, *candidate->pos, kPi)) > kFacing ||
            !clearLine(prevPos, *candidate->pos)) {
            continue;
        }
        best = candidate;
        bestDistSq = distSq;
    }
    return best;
}

void pl00::liftThrowObj() {
    // The object from the last pick-up prompt comes first, even over one already held, so he lifts
    // what the player was shown. The fresh search is the fallback when both are empty.
    if (nearThrowObj) {
        heldObject = nearThrowObj.get();
    }
    if (!heldObject) {
        heldObject = searchThrowObj();
    }
    if (cOmThrow* object = heldObject) {
        object->SetParent(this);
    }
}

void pl00::throwThrowObj() {
    cOmThrow* object = heldObject;
    if (!object) {
        return;
    }
    // The flight starts at the carrying height above his feet, and the aim is worked out from that
    // same point, so direction and start agree.
    const cVec start = *pos + cVec{0, kCarryHeight, 0};
    const std::optional<cVec> aim = aimPoint(lockTarget, false);
    object->SetThrow(aim ? speedToward(start, *aim) : heroAhead(*this, kThrowAhead));
    placeAt(*object, start);
    heldObject = nullptr;
}

void pl00::dropThrowObj() {
    if (cOmThrow* object = std::exchange(heldObject, nullptr)) {
        object->SetFall();
        // It falls from overhead, 1.6 above his feet, not from wherever it was last placed.
        placeAt(*object, *pos + cVec{0, kCarryHeight, 0});
    }
}

void pl00::DiscardThrowObj() {
    if (cOmThrow* object = std::exchange(heldObject, nullptr)) {
        object->SetVanishFall();
        placeAt(*object, *pos + cVec{0, kCarryHeight, 0});
    }
}

void pl00::setPaper() {
    if (paperObj) {
        return;
    }
    // The record is marked before the spawn, so it holds even when no paper object can be made.
    // The check above keeps a second call from adding another paper.
    CoreSave.setPaper();
    cOmWeapon* paper = SpawnAndPlaceAs<cOmWeapon>(kPaper, *pos);
    if (!paper) {
        return;
    }
    const u8 costume = CoreSave.getCostumeNo();
    cVec offset = kPaperOffset;
    if (costume >= 2 && costume <= 5) {
        offset.z = kPaperOffsetZLongCoat;
    }
    paper->setParent(this, PlPart::Back, offset, {});
    paperObj = paper;
}

// The first match in list order is returned, not the nearest. The range is a ground-plane radius
// with its edge included, and weapons that are reserved are passed over unless the caller asks for
// them.
cOmWeapon* SearchGetWeapon(const cVec& point, bool includeReserved, f32 range) {
    for (cObj* object : objArray) {
        if (!isAvailable(*object) || !contains(kFreeWeapons, object->objId)) {
            continue;
        }
        auto* weapon = dynamic_cast<cOmWeapon*>(object);
        if (!weapon || !weapon->ckGetEnable() || (weapon->isReserved() && !includeReserved)) {
            continue;
        }
        const f32 dy = point.y - weapon->pos->y;
        if (kelVu0MagnitudeSqXZ(point, *weapon->pos) <= range * range && dy >= -0.5f && dy <= 1.7f &&
            clearLine(point, *weapon->pos)) {
            return weapon;
        }
    }
    return nullptr;
}
