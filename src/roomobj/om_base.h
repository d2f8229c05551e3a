// `cOmBase`: the base of room objects: scenery that acts, gimmicks, doors, items and weapons.
#pragma once

#include "object/game_obj.h"
#include "roomobj/om_ids.h"

// cOmBase::omStatus
enum class OmStatus : u32 {
    Dead = 0x2,
    NoTarget = 0x4,
};

// cOmBase::omAttr
enum class OmAttr : u32 {
    NoDamage = 0x2,
    Door = 0x4,  // hidden while its solid covers the hero
    AlwaysCalc = 0x8,
    Recalc = 0x10,
    KeepMoving = 0x40,
    AlwaysVisible = 0x80,  // target searches see it through walls
    Lockable = 0x100,
    KeepOnBreak = 0x200,
    WideTarget = 0x400,
    StrongOnly = 0x800,
    Searchable = 0x1000,  // and never on a boss bar
    NoLockOn = 0x2000,
};

// TODO: Room objects have no behaviour yet: no set-up, damage, drops or prompts.
class cOmBase : public cGameObj {
public:
    bool canLockOn() const {
        return omAttr.has(OmAttr::Lockable) && !omAttr.has(OmAttr::NoLockOn) && !omStatus.has(OmStatus::Dead);
    }
    bool isItemId() const { return objId >= OmId::FirstItem && objId <= OmId::LastItem; }
    void dieCommon() { omStatus.set(OmStatus::Dead); }

    Flags<OmStatus> omStatus;
    Flags<OmAttr> omAttr = OmAttr::Recalc;
};
