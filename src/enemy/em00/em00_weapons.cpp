// What he carries, holds, throws and fires. The objects come from the factory; one that it does not build leaves its
// slot empty, and he goes on without it.
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

// TODO: the throwables (cOm60, 0x364), the projectiles (cOmbe, 0x3be) and the weapons' flights, falls and breaks
// (cOmWeapon::setThrow, setState4/12/13/15/17/18, SetBreak) come with the room objects' classes. Until then the
// factory builds none of them, so creation fails and the calls below that need them do nothing.

namespace {

constexpr eObjId kThrowable = 0x364;
constexpr eObjId kProjectile = 0x3be;
constexpr f32 kShotWait = 150;

constexpr KindRange kHoldIds[] = {{0x361, 0x363}, {0x365, 0x370}, {0x372, 0x375},
                                  {0x377, 0x37a}, {0x37d, 0x380}, 0x3b7};

bool isHoldId(eObjId id) {
    return std::ranges::any_of(kHoldIds, [&](const KindRange& range) { return id >= range.first && id <= range.last; });
}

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
constexpr HandPlace kOtherHandPlace{0, {0.2f, -0.03f, 0.3f}, {0, base::radians(20), 0}};

struct CarryPose {
    s32 part;
    cVec offset;
    cVec degrees;
};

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

void cEm00::createThrowObj(s32 slot) {
    if ((slot != 0 && slot != 1) || throwObj[slot]) {
        return;
    }
    const cParts* hand = getPart(slot == 0 ? 10 : 16);
    if (!hand) {
        return;
    }
    cObj* object = CreateObj(kThrowable, kNoObjId);
    if (!object || !object->Initialize()) {
        if (object) {
            ReleaseObj(object);
        }
        return;
    }
    // TODO: hang the throwable on the hand (its holder and sound records) once cOm60 exists.
    shotWait = kShotWait;
}

void cEm00::throwThrowObj(s32 slot) {
    if ((slot != 0 && slot != 1) || !throwObj[slot]) {
        return;
    }
    throwObj[slot] = nullptr;
}

void cEm00::dropThrowObj(s32 slot, bool /*noFuse*/) {
    if ((slot != 0 && slot != 1) || !throwObj[slot]) {
        return;
    }
    throwObj[slot] = nullptr;
}

cGameObj* cEm00::createHoldObj(eObjId id) {
    if (!isHoldId(id)) {
        return nullptr;
    }
    cObj* object = CreateObj(id, kNoObjId);
    auto* held = dynamic_cast<cGameObj*>(object);
    if (!held || !held->Initialize()) {
        if (object) {
            ReleaseObj(object);
        }
        return nullptr;
    }
    held->setPos(*pos);
    return held;
}

void cEm00::setWeaponHand(cOmWeapon* weapon, eObjId id) {
    if (!weapon) {
        return;
    }
    const auto* place = std::ranges::find(kHandPlaces, id, &HandPlace::id);
    HandPlace hand = place != std::end(kHandPlaces) ? *place : kOtherHandPlace;
    s32 part = id == 0x36d && kind == EmId::GiantDemon ? 12 : 16;
    const auto negate = [&] {
        hand.offset.x = -hand.offset.x;
        hand.angles.y = -hand.angles.y;
    };
    if (kind == 0x279) {
        part = 10;
        negate();
    } else if (mirror && kind != EmId::HeavyDemon && kind != EmId::Splitter) {
        negate();
        part = kind < 0x220 ? 10 : kind == EmId::GiantDemon ? 18 : 10;
    }
    weapon->setParent(this, part, hand.offset, hand.angles);
    switch (id) {
        case 0x366: specialWeapon = weapon; break;
        case 0x369: weapon369 = weapon; break;
        case 0x36d: weapon36d = weapon; break;
        case 0x375:
        case 0x377:
        case 0x378: weapon3 = weapon; break;
        default: heldWeapon = weapon; break;
    }
}

void cEm00::setTwinWeapon(cOmWeapon* weapon, s32 side) {
    if (!weapon) {
        return;
    }
    const bool pair = kind == 0x225 || kind == 0x24d;
    const s32 part = side == 0 ? 10 : 16;
    const f32 across = side == 0 ? -1.0f : 1.0f;
    if (pair) {
        weapon->setParent(this, part, {0.08f * across, -0.03f, 0}, {0, 0, side == 0 ? 0 : kPi});
    } else {
        weapon->setParent(this, part, {0.28f * across, -0.035f, 0.185f}, {0, base::radians(45) * across, 0});
    }
}

void cEm00::setWeaponHold(cGameObj* object, s32 pose) {
    auto* weapon = dynamic_cast<cOmWeapon*>(object);
    if (!weapon) {
        return;
    }
    const CarryPose& carry = kCarryPoses[pose >= 0 && pose <= 10 ? pose : 0];
    weapon->setParent(this, carry.part, carry.offset, radiansOf(carry.degrees));
}

void cEm00::dropWeapon() {
    if (cOmWeapon* weapon = heldWeapon) {
        // TODO: kind 0x279 breaks it (cOmWeapon::SetBreak) once weapons break.
        weapon->setFall();
    }
    heldWeapon = nullptr;
}

void cEm00::throwWeapon(cOmWeapon* weapon, s32 /*unused*/, s32 part) {
    const cGameObj* hero = Getplayer();
    if (!weapon || !hero) {
        return;
    }
    const cParts* from = getPart(part);
    const cVec origin = from ? *from->pos : *pos;  // a missing part throws from his position
    Snd.SeCall(eSeBlk::Enemy, 30, *this);
    weapon->setPos(origin);
    // TODO: the flight toward the hero (cOmWeapon::setThrow) with the weapons' states.
}

void cEm00::throwWeapon2() {
    if (auto* weapon = dynamic_cast<cOmWeapon*>(carryObj.get())) {
        weapon->setPos(*pos + cVec{0, 1.5f, 0});
        weapon->prevPos = *pos;
        // TODO: the thrown flight (cOmWeapon::setState4) with the weapons' states.
    }
}

void cEm00::createRocks() {
    if (kind != EmId::Armoured) {
        return;
    }
    constexpr f32 kRing[kRocks][2] = {{0, 5},       {5, 0},        {-5, 0},       {0, -5},
                                      {3.5f, 3.5f}, {-3.5f, 3.5f}, {3.5f, -3.5f}, {-3.5f, -3.5f}};
    constexpr eObjId kRockIds[] = {0x3b8, 0x3b9, 0x3ba};
    Snd.SeCall(eSeBlk::Core, 263, *this);
    for (u32 i = 0; i < kRocks; ++i) {
        auto* rock = dynamic_cast<cOmWeapon*>(createHoldObj(kRockIds[irand() % 3]));
        if (!rock) {
            return;
        }
        const f32 x = kRing[i][0] + fRand1_1() * 0.5f;
        const f32 z = kRing[i][1] + fRand1_1() * 0.5f;
        rock->setPos(*pos + cVec{x, -6, z});
        rock->rot = {};
        rockObj[i] = rock;
    }
}

void cEm00::createGroundRock() {
    if (kind != EmId::Armoured) {
        return;
    }
    if (auto* rock = dynamic_cast<cOmWeapon*>(createHoldObj(0x3b8))) {
        rock->setPos(*pos - cVec{0, 0.6f, 0});
        groundRock = rock;
    }
}

void cEm00::dropRocks(u32 count, s32 /*target*/) {
    if (kind != EmId::Armoured) {
        return;
    }
    u32 released = 0;
    for (ObjRef<cOmWeapon>& rock : rockObj) {
        if (released >= count) {
            return;
        }
        if (rock) {
            rock = nullptr;
            ++released;
        }
    }
}

void cEm00::breakRocks() {
    for (ObjRef<cOmWeapon>& rock : rockObj) {
        rock = nullptr;
    }
}

void cEm00::setHoldObjR(cGameObj* object) {
    const cParts* arm = getPart(8);
    if (!arm || !object) {
        return;
    }
    constexpr cVec kPoints[] = {{-0.4407f, 0.1209f, 0.1202f},
                                {-0.4407f, -0.1205f, 0.1209f},
                                {-0.4407f, -0.121f, -0.12f},
                                {-0.4407f, 0.1201f, -0.121f}};
    const cVec point = kPoints[ammoCount >= 1 && ammoCount <= 3 ? ammoCount : 0];
    ammoCount = static_cast<s8>(std::max(ammoCount - 1, 0));
    object->setPos(point * arm->worldMatrix);
}

void cEm00::setHoldObjL(cGameObj* object) {
    const cParts* arm = getPart(10);
    if (!arm || !object) {
        return;
    }
    object->setPos(*arm->pos);
}

void cEm00::fireShot(s32 /*type*/, s32 /*variant*/) {
    cObj* shot = CreateObj(kProjectile, kNoObjId);
    if (!shot) {
        return;
    }
    // TODO: aim by the shot table once the projectile (cOmbe::SetSpeed) exists.
    ReleaseObj(shot);
}

void cEm00::fireShot2(s32 /*type*/, s32 /*variant*/) {
    cObj* shot = CreateObj(kProjectile, kNoObjId);
    if (!shot) {
        return;
    }
    // TODO: aim by the riders' table once the projectile (cOmbe::SetSpeed) exists.
    ReleaseObj(shot);
}
