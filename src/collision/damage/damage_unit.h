// Where an object hurts others (a give) and where it can be hurt (a take). The records come from `g_DmgManage`. The
// owner adds collisions, switches them as its actions go, fills in its gives and reads its takes each frame.
#pragma once

#include <span>

#include "base/flags.h"
#include "object/math/matrix.h"
#include "object/obj_ref.h"

class cCollisionUnit;
class cGameObj;
enum class eCollisionLayer : s32;
enum class eSeBlk : s32;

// The side of a record. A give hits the takes of every other side; `All` hits its own as well.
enum class DMG_KIND : u8 { Player, Enemy, Object, All, None };

enum class DamageRole : u8 { None, Give, Take };

enum class DamageFlag : u32 {
    ThroughWalls = 1,  // on either record of a contact
};

enum class DamageResult : u32 {
    Hit = 0x1,
    Touched = 0x2,    // always set together with `Hit`
    PerFrame = 0x3bf  // what the exchange clears; the other bits are the owner's
};

// Names one collision; unique among all gives, or among all takes.
using DamageCollId = s32;
inline constexpr DamageCollId kNoDamageColl = -1;

inline constexpr eSeBlk kNoHitSe{-1};

// One collision of a record.
struct DMG_COLL_LINK {
    cVec position;
    DMG_COLL_LINK* next = nullptr;
    cCollisionUnit* unit = nullptr;  // null while the link is free
    DamageCollId id = kNoDamageColl;
    s16 flashFrames = 0;  // until the collision is switched off; 0 for no countdown
};

class cDamageUnit {
public:
    // A new collision is active, and follows `matrix` until the record is released. The answer is kNoDamageColl when a
    // pool is full or the record has no side.
    DamageCollId AddDamageCollSphere(const cMatrix& matrix, const cVec& offset, f32 radius);
    DamageCollId AddDamageCollCylinder(const cMatrix& matrix, const cVec& offset, const cVec& rotation, f32 height,
                                       f32 radius);
    DamageCollId AddDamageCollRectbox(const cMatrix& matrix, const cVec& offset, const cVec& rotation,
                                      const cVec& size);

    // Without an id these change every collision; an id that the record does not have is ignored.
    void SetDamageCollActive(bool active);
    void SetDamageCollActive(DamageCollId id, bool active);
    // Switches, and switches off again after `frames` tests.
    void SetDamageCollFlashActive(bool active, s16 frames);
    void SetDamageCollFlashActive(DamageCollId id, bool active, s16 frames);
    void SetDamageCollRadius(DamageCollId id, f32 radius);
    void SetDamageCollOffset(const cVec& offset);
    // The size of the boxes.
    void SetDamageCollShapeParam(const cVec& size);
    cCollisionUnit* GetDamageColl(DamageCollId id) const;

    void SetDamageKind(DMG_KIND kind);
    DMG_KIND kind() const { return kind_; }
    bool inUse() const { return inUse_; }

    // Whether a collision touches one of `object`'s this frame, be it a hit or not.
    bool CkHitObj(const cGameObj* object);

    Flags<DamageFlag> flags;
    // A give's zero vector stands for "away from the collision". On a take, zero unless it was hit this frame.
    cVec hitVec;
    cVec hitPos;  // on a take: the centre of the collision that hit it last
    cGameObj* owner = nullptr;
    ObjRef<cGameObj> partner;   // this frame's last victim, or last attacker
    ObjRef<cGameObj> excluded;  // a give never hits it

    // The attack: written into a give by its owner, and copied into the takes that it hits.
    eSeBlk hitSeBlock = kNoHitSe;
    s16 hitSeNo = 0;
    s16 attackKind = 0;
    s32 damage = 0;

protected:
    explicit cDamageUnit(DamageRole role) : role_(role) {}

    template <typename Visit>
    void forEachLink(Visit visit) {
        for (DMG_COLL_LINK* link = links_; link; link = link->next) {
            visit(*link);
        }
    }

private:
    friend class cDamageManage;

    template <typename Create>
    DamageCollId addColl(Create createUnit);
    DMG_COLL_LINK* findLink(DamageCollId id) const;
    eCollisionLayer layer() const;
    void countDownFlashes();
    void releaseLinks();

    DMG_COLL_LINK* links_ = nullptr;
    DMG_KIND kind_ = DMG_KIND::None;
    DamageRole role_;
    bool inUse_ = false;
};

class cDamageTake : public cDamageUnit {
public:
    explicit cDamageTake(DamageRole role = DamageRole::Take) : cDamageUnit(role) {}

    bool isHit() const { return result.has(DamageResult::Hit); }

    Flags<DamageResult> result;

private:
    friend class cDamageManage;

    void beginFrame();
};

class cDamageGive : public cDamageUnit {
public:
    explicit cDamageGive(DamageRole role = DamageRole::Give) : cDamageUnit(role) {}

    void SetDmgGiveHitVec(const cVec& direction) { hitVec.setXYZ(direction); }
    // Forward, for an object with this rotation.
    void SetDmgGiveHitVecDir(const cVec& rotation);

private:
    friend class cDamageManage;

    void beginFrame();
    void CheckHit();
    bool mayHit(const cDamageUnit& take) const;
    void hit(cDamageTake& take, const DMG_COLL_LINK& link);
};
