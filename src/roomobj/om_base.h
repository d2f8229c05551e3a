// `cOmBase`: the base of room objects: scenery that acts, gimmicks, doors, items and weapons.
#pragma once

#include "object/game_obj.h"

// cOmBase::omAttr
enum class OmAttr : u32 {
    NoDamage = 0x2,
    Door = 0x4,  // hidden while its solid covers the hero
    AlwaysCalc = 0x8,
    Recalc = 0x10,
    KeepMoving = 0x40,
    Lockable = 0x100,
    KeepOnBreak = 0x200,
    StrongOnly = 0x800,
    NoLockOn = 0x2000,
};

// TODO: Room objects have no behaviour yet: no set-up, damage, drops or prompts.
class cOmBase : public cGameObj {
public:
    Flags<OmAttr> omAttr = OmAttr::Recalc;
};
