// `cEmRider`: what the figures that ride on a main enemy share: they hang on one of its parts and follow it, and the
// owner starts their actions with setters. Each setter puts the rider into mode 0 and an action, at a step and a
// sub-step; the action's step then starts its motion in the rider's next update. Riders are created, attached and
// released by their owner; they are never hurt, never push and never show a gauge.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "enemy/em_base.h"

class cEm00;

enum class RiderFlag : u32 {
    Bit0 = 0x1,  // shooting or taunting
    Bit1 = 0x2,  // aiming at the hero, or a volley is pending; it shields its owner
};

// How a stage of an action ends once its motion does.
enum class RiderEnd : u8 {
    Hold,              // it plays on until the owner changes the action or the step
    Idle,              // back to action 0
    IdleIfOwnerLives,  // the same, but held while the owner is dead
};

// One stage of an action: the even step starts the motion, the odd one after it plays it.
struct RiderStage {
    std::array<MotionWords, 7> bySubStep{};  // the last one for any sub-step above
    u8 blend = 5;
    RiderEnd end = RiderEnd::Idle;
};

constexpr std::array<MotionWords, 7> everySubStep(MotionWords words) {
    return {words, words, words, words, words, words, words};
}

// One motion for sub-step 0 and another for any other.
constexpr std::array<MotionWords, 7> subStepZeroOr(MotionWords zero, MotionWords other) {
    return {zero, other, other, other, other, other, other};
}

constexpr RiderStage stage(MotionWords words, u8 blend, RiderEnd end) {
    return {everySubStep(words), blend, end};
}

// An action as data. The first stage starts at step 0, the next at step 2, and so on.
struct RiderAction {
    std::array<RiderStage, 4> stages{};
    u8 stageCount = 1;
    s16 startSound = -1;    // block 1, when the action starts
    bool mirrored = false;  // a mirrored twin plays these motions mirrored
};

// Every motion and sequence that a rider may play, for whoever writes its package.
using RiderMotions = std::vector<MotionWords>;
inline void AddRiderMotions(std::span<const RiderAction> actions, RiderMotions& out) {
    for (const RiderAction& row : actions) {
        for (u32 index = 0; index < row.stageCount; ++index) {
            out.insert(out.end(), row.stages[index].bySubStep.begin(), row.stages[index].bySubStep.end());
        }
    }
}

class cEmRider : public cEmBase {
public:
    ~cEmRider() override;

    // The set-up; its creator calls it. False: the model could not be made.
    bool Initialize() override;
    bool isClip() override;
    void Release() override;
    void move() override;
    void emptyHook() override {}

    // Hangs the rider's root on the owner's part; nothing when that part or the root is missing.
    void setParentPart(cEm00* owner, s32 part, const cVec& offsetPos, const cVec& offsetRot);
    // Puts it where the owner's part is, with the owner's rotation and opacity, and out of the picture while he is.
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

    // ---- What each rider gives the shared set-up and update
    virtual MotionWords firstMotion() const { return {3, 4}; }
    virtual void setUpMore() {}
    virtual void onAttached() {}
    // Its own speed; by default the owner's, or the enemies' rate without one.
    virtual f32 ownSpeed() const;
    // Before the actions, after them (before the rider follows its owner's part), and after the parts are computed.
    virtual void beforeActions() {}
    virtual void afterActions() {}
    virtual void afterParts() {}
    // Mode 0's actions; nothing by default.
    virtual void act() {}

    // Runs one action of a table: starts the stage of an even step, plays that of an odd one. `mirror` plays it
    // mirrored.
    void runStages(const RiderAction& row, bool mirror = false);
    // True in the frame in which the stage of this step was started.
    bool stageStarted() const { return stageStarted_; }
    // True in the frame in which the playing stage's motion ended.
    bool stageEnded() const { return stageEnded_; }
    void goIdle() { setAction(EmMode::Normal, 0); }
    // Block 1 of the rider's own bank.
    void playSound(s16 number);

    // The glowing riders of kind 0x26A: lights of their own, and a texture whose scroll pulses.
    void setUpGlow();
    void pulseTexture();
    f32 texPhase = 0;

private:
    bool stageStarted_ = false;
    bool stageEnded_ = false;
};
