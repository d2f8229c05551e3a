// `cObjBase`: an object with a motion player, root motion, sequence effects and a ground shadow.
#pragma once

#include "object/motion/ik.h"
#include "object/motion/motion.h"
#include "object/motion/sequence.h"
#include "object/obj.h"

struct GP_KAGE_WORK;
struct tagEFF_PARAM;
struct _COBJBASE_SHADOWDATA;

// cObjBase::kageFlag
enum class KageFlag : u32 {
    IgnoresLightAreas = 0x10000000,
    PartShadowAtAnyDistance = 0x20000000,
    Off = 0x80000000,
};

// The actions of `cObjBase::R0_scenario`: each plays `reqMotion`.
enum class ScriptedAction : u8 { None, InPlace, TurnAndMove, Move, RotateAndMove, Placed };
enum class ScriptedStep : u8 { Start, Play, Ended };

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
    // For an effect that belongs to the motion: as large as the object, and mirrored with the motion.
    tagEFF_PARAM motionEffectParam() const;

    // The parts, the inverse kinematics and the world matrices, in one go.
    void calcPose() {
        calcParts();
        ik.InverseKinematics(this);
        calcWorldParts();
    }

    // Whether the sequence has one of these windows open in this frame.
    bool inWindow(SeqBits bits) const { return motSeqFlag.has(bits); }

    // `work` lies in main memory; object/model/shadow.h has the lists.
    void KageInit(GP_KAGE_WORK* work, std::span<const _COBJBASE_SHADOWDATA> list);
    // Once a frame, after the parts are computed.
    void KageDraw();

    MotionBlock motion;
    f32 motionFrame = 0;
    Flags<MotionFlag> motionPlayFlag;
    cVec nullSpeed;       // the motion's root displacement in this frame, in object space
    cVec nullRotSpeed;    // its root rotation
    cVec nullScaleSpeed;  // and the change of its root scale
    IK ik;

    SequenceState sequence;
    SeqBits motSeqFlag;
    f32 lastMotionSpeed = 0;  // the motion's rate at the last sequence step
    bool seqMute = false;     // the sequence starts no effects; its sounds go on

    // For `R0_scenario`.
    MotionRequest reqMotion;
    cVec scriptedPos;  // where `ScriptedAction::Placed` puts the object
    Quaternion scriptedRot;
    cVec turnTarget;
    f32 turnStep = 0;

    std::span<const _COBJBASE_SHADOWDATA> shadowList;
    GP_KAGE_WORK* shadowWork = nullptr;
    cVec groundNormal;
    f32 groundHeight = 0;
    cVec prevPos;
    Flags<KageFlag> kageFlag;
    const char* className = "cObjBase";
};
