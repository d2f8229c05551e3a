// `cOmBase`: the base of every room object (ids 0x300-0x4ff): scenery that acts, doors, gimmicks, stage objects, items
// and weapons. It sets up the model from the object's data pack, keeps the placement record, takes damage, breaks and
// releases its collision once, drops its item, and answers the hero's lock-on and carry questions. Its children run a
// state machine on the routine bytes; their move is `moveCheck`, their own work, then `moveCommon`.
#pragma once

#include "effect/effect_types.h"
#include "object/game_obj.h"
#include "roomobj/om_format.h"
#include "roomobj/om_ids.h"

class cDamageTake;

// cOmBase::omStatus
enum class OmStatus : u32 {
    OM_ST_BREAKING = 0x1,   // destruction has begun
    OM_ST_DEAD = 0x2,       // broken and out of the collision: no damage, lock-on, drop or prompt
    NoTarget = 0x4,         // held by someone
    OM_ST_CARRY = 0x8,      // the hero may lift it
    OM_ST_DROPPED = 0x10,   // its one drop is done
    OM_ST_SET_ITEM = 0x20,  // an item that the room data placed
};

// cOmBase::omHitClass: what the hits of this frame were.
enum class OmHitClass : u32 {
    Special = 0x1,     // attack kinds 46 and 47
    HeroStrong = 0x2,  // a blow of 11 or more by the hero's side, of a kind that is not a grab or a throw
    Heavy = 0x4,       // crushing kinds
};

// cOmBase::omAttr
enum class OmAttr : u32 {
    On = 0x1,  // a gimmick's switch, which its room module works
    OM_AT_NO_DAMAGE = 0x2,
    OM_AT_DOOR = 0x4,  // hidden while its solid covers the hero
    OM_AT_ALWAYS_CALC = 0x8,
    OM_AT_RECALC = 0x10,
    EventBreakEffect = 0x20,   // a door's break effect belongs to the event that is running
    OM_AT_KEEP_MOVING = 0x40,  // events do not suspend it
    AlwaysVisible = 0x80,      // target searches see it through walls
    OM_AT_LOCKABLE = 0x100,
    OM_AT_KEEP_ON_BREAK = 0x200,  // keeps `OM_AT_KEEP_MOVING` while it breaks
    WideTarget = 0x400,
    OM_AT_STRONG_ONLY = 0x800,  // only hits of class `Special` or `HeroStrong` count
    Searchable = 0x1000,        // and never on a boss bar
    OM_AT_NO_LOCKON = 0x2000,
};

class cOmBase : public cGameObj {
public:
    // The key that a drop value of `kOmsDropNothing` becomes.
    static constexpr s32 kDropNothing = 0x9c3;
    static constexpr f32 kHitCoolDown = 3;  // frames
    static constexpr f32 kFallOutHeight = -1000;

    cOmBase();
    ~cOmBase() override;

    bool isClip() override;
    bool Initialize() override;
    void move() override;
    void setPos(const cVec& position) override;
    void setRot(const cVec& angles) override;

    // Keeps a copy of the record, turns its drop value into `dropItem` and runs `Initialize`. Answers true, even when
    // `Initialize` failed.
    virtual bool setOmParam(const OMS_RECORD* record);
    // The sub-bases start their destruction here.
    virtual void setBreak() {}

    // False while room objects are halted; otherwise clears this frame's hit classes.
    bool moveCheck();
    // Texture scroll, the parts when something changed, and the fall out of the world.
    void moveCommon();
    // True when `take` was hit this frame and the hit counted; vital, cool-down and `hitVec` then follow it.
    bool checkDamage(cDamageTake* take);
    void classifyHit(const cDamageTake& take);

    void setScrSollEnable(bool enable);
    // Once the broken state begins: the room remembers the break, the collision goes, the item drops.
    void releaseCollision();
    void dieCommon();

    bool canCarry() const { return omStatus.has(OmStatus::OM_ST_CARRY); }
    bool canLockOn() const;
    bool canItemDrop() const;
    void itemDrop();

    void setTexChange(u32 index);
    void setMeshDispFromLayer(u32 layer, bool show);
    // True lets the layer's meshes take part in the distance fade.
    void setMeshFadeFromLayer(u32 layer, bool fade);
    void setMeshColorFromLayer(u32 layer, f32 red, f32 green, f32 blue);
    void setMeshAlphaFromLayer(u32 layer, f32 alpha);

    // Once a frame, by objects that the hero can act on: the check prompt while he is within `range` and faces it.
    void setActBtn(f32 range);

    bool isItemId() const { return objId >= OmId::FirstItem && objId <= OmId::LastItem; }

    // The start speed, per frame, that carries a body from `from` to `to` over an arc whose top lies `height` above the
    // higher of the two, under `gravity` (per frame squared, negative). Without height or without downward gravity
    // it is the straight step.
    static void calcParabolaVector(cVec& out, const cVec& from, const cVec& to, f32 height, f32 gravity);
    // What a placement's drop value becomes in `dropItem`.
    static s32 dropIdOf(u32 dropValue);
    // Whether an object of this id drops a random item when it has no drop of its own.
    static bool dropsByDefault(eObjId id);

    Flags<OmStatus> omStatus;
    Flags<OmHitClass> omHitClass;
    Flags<OmAttr> omAttr = OmAttr::OM_AT_RECALC;
    cVec hitVec = V0001;                  // the direction of the last hit times its damage, at most 60
    cVec oldRot = V0001;                  // at the end of the last move
    const OMS_RECORD* omParam = nullptr;  // the object's own copy; null when the room data did not place it
    eEffId hitEffId = 0;
    eEffDataType hitEffType = eEffDataType::Core;
    eEffId breakEffId = 0;
    eEffDataType breakEffType = eEffDataType::Core;
    s16 hitSeNo = 0;  // in the room block; negative: none
    s16 breakSeNo = 0;

private:
    OMS_RECORD placement_;
};
