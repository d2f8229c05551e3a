// `cEmRider`: what the figures that ride on a main enemy share: they hang on one of its parts and follow it, and the
// owner starts their actions with setters. Each setter puts the rider into mode 0 and an action, at a step and a
// sub-step; the action's step then starts its motion in the rider's next update.
#pragma once

#include "enemy/em_base.h"

class cEm00;

enum class RiderFlag : u32 {
    Bit0 = 0x1,  // shooting or taunting
    Bit1 = 0x2,  // a volley is pending; it shields its owner
};

// TODO: the riders have no body, set-up or actions of their own yet, and the factory does not build them, so an owner
// that creates one goes on without it. The setters, the attachment and the following are the calls that the owner
// makes.
class cEmRider : public cEmBase {
public:
    void move() override {}
    void emptyHook() override {}

    // Hangs the rider's root on the owner's part; nothing when that part or the root is missing.
    void setParentPart(cEm00* owner, s32 part, const cVec& offsetPos, const cVec& offsetRot);
    // Puts it where the owner's part is, with the owner's rotation and opacity.
    void followParentPart();

    bool ckFlagBit0() const { return actFlag.has(RiderFlag::Bit0); }
    bool ckFlagBit1() const { return actFlag.has(RiderFlag::Bit1); }

    ObjRef<cEm00> parent;
    s32 parentPartNo = -1;
    cVec parentOfsPos;
    cVec parentOfsRot;
    Flags<RiderFlag> actFlag;

protected:
    void startAct(StateByte newAction, StateByte newStep = {}, StateByte newSubStep = {}) {
        setAction(EmMode::Normal, newAction, newStep, newSubStep);
    }
    // Maps a type to a start step: 1 to 2, 2 to 4, 3 to 6, up to `last`; any other to 0.
    static u8 stepOf(s32 type, s32 last) { return type >= 1 && type <= last ? static_cast<u8>(type * 2) : 0; }
};
