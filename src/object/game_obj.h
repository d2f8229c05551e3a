// `cGameObj`: the base of everything that fights or can be interacted with: the hero, enemies and room objects.
#pragma once

#include "object/obj_base.h"

// cGameObj::emFlag
enum class EmFlag : u32 {
    Clipped = 0x1,
    ClippedThisFrame = 0x2,
    NoLevelCollision = 0x4,
    Suspended = 0x8,
    HideBeforeCamera = 0x10,
};

class cGameObj : public cObjBase {
public:
    cGameObj() { className = "cGameObj"; }

    bool isClip() override;
    bool Initialize() override;
    void setSuspend(bool suspend) override;

    virtual const cVec* getLockOnPos() { return getPos(); }
    virtual void setPos(const cVec& position);
    virtual void setRot(const cVec& angles) { rot.setXYZ(angles); }
    virtual cVec* getPos() { return pos; }
    virtual cVec* getRot() { return &rot; }
    virtual const cVec* getHitCheckPos() { return getPos(); }

    cVec pathTarget;
    f32 pathLength = 0;

    u64 placementKey = 0;
    u64 collGroupName = 0;  // eight packed characters

    s16 vitalMax = 0;
    s16 vital = 0;
    f32 mutekiTimer = 0;  // frames for which it cannot be hurt
    f32 playSpeed = 1;
    Flags<EmFlag> emFlag;

    s32 kind = 0;
    s32 dropItem = 0;
    s8 raderType = 0;
    u16 groundMaterial = 0;
    cVec moveDelta;  // in the last frame
    cVec speedVec;
    f32 plDist2 = 0;  // the squared distance to the hero

    s16 motionEffectNo = -1;
    u32 motionEffectErase = 2;

    // Scratch for the running action.
    cVec actVec0, actVec1;
    s32 actWork0 = 0, actWork1 = 0, actWork2 = 0, actWork3 = 0;
    f32 actWorkF0 = 0, actWorkF1 = 0, actWorkF2 = 0, actWorkF3 = 0;
    s16 actWorkS0 = 0, actWorkS1 = 0, actWorkS2 = 0, actWorkS3 = 0;
};
