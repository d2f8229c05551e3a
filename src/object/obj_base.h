// `cObjBase`: an object with a motion player, root motion, sequence effects and a ground shadow.
#pragma once

#include "object/obj.h"

// cObjBase::kageFlag
enum class KageFlag : u32 {
    SkyLit = 0x10000000,
    PartShadowAtAnyDistance = 0x20000000,
    Off = 0x80000000,
};

class cObjBase : public cObj {
public:
    void R0_scenario() override;

    // Root motion, scaled by `factor`. None of these moves the object while an event scene plays.
    void addNullSpeed(f32 factor = 1);
    void addNullSpeed_Rotation(f32 factor = 1);
    void addNullSpeed_Dir(f32 heading, f32 factor);

    void turnToPoint(const cVec& target, f32 maxStep);

    // Starts and ends the effects that the sequence asks for in this frame.
    void SetSeqEffect();

    cVec nullSpeed;     // the motion's root displacement in this frame, in object space
    cVec nullRotSpeed;  // and its root rotation
    f32 motionFrame = 0;
    f32 lastMotionSpeed = 0;

    // For `R0_scenario`.
    cVec scriptedPos;
    cVec turnTarget;
    f32 turnStep = 0;

    cVec groundNormal;
    f32 groundHeight = 0;
    cVec prevPos;
    Flags<KageFlag> kageFlag;
    const char* className = "cObjBase";
};
