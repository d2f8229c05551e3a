// `cOmThrow`: a room object that the hero lifts, carries and throws. Carried, it follows him and plays his motion on
// its own model; thrown, it flies in a spinning arc and hurts what it meets; at the end of its flight its child breaks
// it, or it vanishes after falling into water.
#pragma once

#include "collision/damage/damage_unit.h"
#include "roomobj/om_base.h"

class cDamageGive;

class cOmThrow : public cOmBase {
public:
    enum class Action : u8 { Carried, Thrown, Falling, Vanishing };

    static constexpr f32 kFlightFrames = 90;
    static constexpr f32 kVanishFrames = 15;
    static constexpr f32 kStraightFrames = 10;
    static constexpr f32 kGravity = 0.013f;

    cOmThrow();
    ~cOmThrow() override;
    bool Initialize() override;
    void move() override;

    // At the end of a flight: the child breaks the object.
    void setBreak() override = 0;
    // When the hero lifts it: the child switches its own collision off.
    virtual void onLift() = 0;

    void SetParent(cGameObj* holder);
    void SetThrow(const cVec& velocity);
    void SetFall();
    void SetVanishFall();

    cDamageGive* dmgGive = nullptr;
    DamageCollId giveColl = kNoDamageColl;
    cVec velocity = V0001;  // per frame
    f32 flightTime = 0;
    f32 carryBlend = 0;
    f32 gravityDelay = 0;
    cVec savedRootPos = V0001;
    u8 splashed = 0;
    ObjRef<cGameObj> holder;

private:
    void carried();
    void flight();
    void endFlight();
    void resetRoot(const cVec& angles);
    cVec carryOffset() const;
};
