/*
 * Handles what the main enemy owns and carries: giving it back, suspending it and moving it along
 * with him, besides answering where a lock-on should aim. Two visitor helpers walk the carried
 * objects and the riders and skip empty references; setSuspend and setPos both go through them.
 * Release keeps its own lists, so a new field for a held object has to be entered there as well as
 * in the visitor. Each reference or damage unit released here is emptied, so the destructor's call
 * to Release after an earlier one does not give it back twice.
 */
#include "enemy/em00/em00.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "game/demo_limit.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"

const std::array<cVec, 8> cEm00::kFixedPoints{{
    {-1.157f, 0, -21},
    {-0.121f, 0, -3.74f},
    {-4.199f, 0, -10.703f},
    {-4.834f, 0, -10.53f},
    {-0.943f, 0, -37.747f},
    {-5.98f, 0, -32.094f},
    {-4.968f, 0, -31.884f},
    {0, 0, 0},
}};

namespace {

// Riders and the other objects that he carries and that follow him.
template <typename Visit>
void forEachCarried(cEm00& enemy, Visit visit) {
    // The references become plain pointers before the first visit, an empty one as null.
    // Throwables, rocks, groundRock and actWeapon are not in this list.
    for (cGameObj* object : std::initializer_list<cGameObj*>{
             enemy.heldWeapon, enemy.specialWeapon, enemy.twinWeapon0, enemy.twinWeapon1, enemy.carryObj, enemy.weapon3,
             enemy.weapon2, enemy.weapon369, enemy.weapon36d, enemy.heldItem}) {
        if (object) {
            visit(*object);
        }
    }
}

template <typename Visit>
void forEachRider(cEm00& enemy, Visit visit) {
    for (cEmRider* rider : std::initializer_list<cEmRider*>{enemy.rider63, enemy.rider66, enemy.rider6b,
                                                            enemy.rider6c[0], enemy.rider6c[1]}) {
        if (rider) {
            visit(*rider);
        }
    }
}

void releaseGive(Em00Give& unit) {
    if (unit.give) {
        // The exchange empties the field before the manager is called, so no pointer to the
        // released unit stays behind.
        g_DmgManage.ReleaseDamageGive(std::exchange(unit.give, nullptr));
    }
    unit.coll = kNoDamageColl;
}

template <typename T>
void releaseObject(ObjRef<T>& slot) {
    if (T* object = slot) {
        ReleaseObj(object);
    }
    slot = nullptr;
}

// Unlike releaseObject, this lets the object end itself through dieCommon instead of handing it to
// ReleaseObj.
template <typename T>
void endCarried(ObjRef<T>& slot) {
    if (T* object = slot) {
        object->dieCommon();
    }
    slot = nullptr;
}

}  // namespace

cEm00::cEm00() {
    className = "cEm00";
    setData.setNo = kNoSetNo;
}

cEm00::~cEm00() {
    // Inside a destructor a virtual call resolves to this class's own version, so a derived
    // override would not run here.
    Release();
}

bool cEm00::isClip() {
    if (Sys.objFlags2.has(HideFlag::Enemies)) {
        return true;
    }
    return cGameObj::isClip() || Sys.debug.has(DebugFlag::HideEventFigures);
}

void cEm00::Release() {
    freePenInfo();
    releaseData();
    if (dmgTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(dmgTake, nullptr));
    }
    takeColl.fill(kNoDamageColl);
    for (Em00Give* unit : {&dmgGiveHand, &dmgGiveSweep, &dmgGiveBody, &dmgGiveBox, &dmgGivePl}) {
        releaseGive(*unit);
    }
    for (ObjRef<cOmWeapon>* slot : {&heldWeapon, &specialWeapon, &twinWeapon0, &twinWeapon1, &weapon3, &weapon2,
                                    &weapon369, &weapon36d, &groundRock, &actWeapon}) {
        endCarried(*slot);
    }
    // carryObj may hold any game object. Only one derived from cOmBase is ended; another kind is
    // merely let go.
    if (auto* carried = dynamic_cast<cOmBase*>(carryObj.get())) {
        carried->dieCommon();
    }
    carryObj = nullptr;
    endCarried(heldItem);
    // The rocks break and the throwables drop, as they do when he dies.
    breakRocks();
    dropThrowObj(0, false);
    dropThrowObj(1, false);
    for (ObjRef<cObj>& prop : attachObj) {
        releaseObject(prop);
    }
    releaseObject(extraObj);
    releaseObject(rider63);
    releaseObject(rider66);
    releaseObject(rider6b);
    releaseObject(rider6c[0]);
    releaseObject(rider6c[1]);
    releaseObject(spareObj[0]);
    releaseObject(spareObj[1]);
    g_CollSolidManage.ReleaseUnit(this);
}

void cEm00::setSuspend(bool suspend) {
    cGameObj::setSuspend(suspend);
    forEachCarried(*this, [&](cGameObj& object) { object.setSuspend(suspend); });
    for (cObj* prop : attachObj) {
        if (prop) {
            prop->setSuspend(suspend);
        }
    }
    forEachRider(*this, [&](cEmRider& rider) { rider.setSuspend(suspend); });
}

// The result points at the member lockOnPos, which the next call overwrites, so copy it to keep
// it. Kinds without a case below, and missing parts, fall back to his own position.
const cVec* cEm00::getLockOnPos() {
    lockOnPos = *pos;
    const cGameObj* hero = Getplayer();
    // Picks whichever point is nearer the hero on the ground plane; squared distances suffice for
    // comparing. With the hero at the origin, own (3, 0) gives 9 and the other (1, 2) gives 5, so
    // the other wins. A tie, no hero or no other point keeps his own.
    const auto nearerOf = [&](const cVec& own, const cVec* other) {
        if (other && hero && kelVu0MagnitudeSqXZ(*other, *hero->pos) < kelVu0MagnitudeSqXZ(own, *hero->pos)) {
            return *other;
        }
        return own;
    };
    const auto partPos = [](const cModel* model, s32 index) -> const cVec* {
        const cParts* part = model ? model->getPart(index) : nullptr;
        return part ? part->pos : nullptr;
    };
    if (kind == EmId::BossC) {
        cVec own = *pos;
        if (const cVec* body = partPos(this, 2)) {
            // Follows the body part sideways but keeps the height of his position, so the motion
            // does not bob the mark.
            own = {body->x, pos->y, body->z};
        }
        lockOnPos = nearerOf(own, partPos(rider66.get(), 3));
    } else if (kind == EmId::BossB) {
        const cVec* head = partPos(this, 4);
        lockOnPos = nearerOf(head ? *head : *pos, partPos(rider63.get(), 4));
    } else if (kind == EmId::FinalBoss && hero) {
        const auto atHeroHeight = [&](s32 part, const cVec& offset) {
            const cParts* limb = getPart(part);
            if (limb) {
                lockOnPos = offset * limb->worldMatrix;
                lockOnPos.y = hero->pos->y;
            }
        };
        // Each later call overwrites the point, so part 14 wins over 9 and 9 over 16. A missing
        // limb leaves the earlier choice standing.
        atHeroHeight(16, {0, 0.2f, 0});
        if (emState.has(Em00State::Exposed)) {
            atHeroHeight(9, {0, 0.1f, 0});
        }
        if (emState.has(Em00State::SecondLimbExposed)) {
            atHeroHeight(14, {0, 0.1f, 0});
        }
    }
    return &lockOnPos;
}

void cEm00::setPos(const cVec& position) {
    cGameObj::setPos(position);
    // The pose must be rebuilt first, since the carried objects and riders are placed from their
    // parent next; otherwise they would follow the old place.
    calcPose();
    forEachCarried(*this, [](cGameObj& object) {
        if (auto* weapon = dynamic_cast<cOmWeapon*>(&object)) {
            weapon->calcParentPos();
        } else if (auto* item = dynamic_cast<cOmItem*>(&object)) {
            item->calcParentPos();
        }
    });
    forEachRider(*this, [](cEmRider& rider) {
        rider.followParentPart();
        rider.calcParts();
    });
}

bool cEm00::isReacting() {
    // Every death action counts as a reaction except the one in which he fades away.
    return mode == EmMode::Damage || (mode == EmMode::Death && !isIn(kVanishDeathAction));
}

const cObj* cEm00::weaponInHand() const {
    return heldWeapon;
}

Flags<MotionFlag> cEm00::getMotFlag() const {
    return mirror ? Flags<MotionFlag>(MotionFlag::Mirror) : Flags<MotionFlag>();
}

std::array<cGameObj*, 3> cEm00::limbs() const {
    if (kind != EmId::FinalBoss) {
        // An empty initialiser fills all three entries with null.
        return {};
    }
    return {rider6b.get(), rider6c[0].get(), rider6c[1].get()};
}

void cEm00::GetPlMotion(EM00_PLMOT_TYPE type, f32 blend, f32 startFrame) {
    cGameObj* hero = Getplayer();
    if (!hero) {
        return;
    }
    // The motion depends on whether the hero still has vitality, so a hold that kills must take
    // that off before this call to get the dead variant.
    const u32 word = em00PlMotionWord(type, hero->vital > 0);
    hero->playMotionFrom(motionPack, Em00Word(word),
                         {.blend = static_cast<u32>(base::toInt(blend)), .startFrame = startFrame});
}

bool Em00DemoRoom() {
    constexpr u16 kDemoRoom = 0x45;
    // Both conditions are needed: the same room without the show enabled counts as ordinary play.
    return Sys.currentRoom == kDemoRoom && cShow::isEnabled();
}
