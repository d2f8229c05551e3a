// `cOmSub`: the mover that a room object embeds to move itself, or one part of its model, along a scripted path: an
// eased move or turn over a number of frames, or a fall or rise under gravity that ends in bounces. It can shake what
// it moves, run backwards, jump to its end, and carry up to eight riders along. The owner calls `move` once a frame.
#pragma once

#include <array>

#include "base/flags.h"

#include "object/math/vec.h"
#include "object/obj_ref.h"

class cGameObj;
class cObj;
class cParts;

// cOmSub::flags
enum class OmSubFlag : u8 {
    Position = 0x1,
    Rotation = 0x2,
    Shake = 0x8,
    Gravity = 0x10,
};

class cOmSub {
public:
    enum class Class : u8 { Eased, Hold, Gravity };

    // cOmSub::phase
    enum class Phase : u8 { SetUp, Accelerate, ToCruise, Cruise, ToDecelerate, Decelerate, Arrive, Ended };

    static constexpr u32 kMaxRiders = 8;

    // Part -1 is the object itself; an index that the model lacks leaves the mover without target.
    void initMove1_pos(cObj* object, s32 part, u32 frames, const cVec& offset, f32 accelShare, f32 decelShare);
    // `extraFlags` joins `OmSubFlag::Rotation`.
    void initMove1_ang(cObj* object, s32 part, u32 frames, const cVec& angles, f32 accelShare, f32 decelShare,
                       u32 extraFlags = 0);
    void initMove3_y(cObj* object, s32 part, const cVec& startSpeed, f32 gravity, f32 heightChange, f32 bounce);
    // Holds the target where it is; `move` goes on answering true.
    void initHold(cObj* object, s32 part);

    // One frame. True while the move runs; false once it has ended or when there is no target.
    bool move();
    void setReverse(bool reverse);
    // Amplitudes are in hundredths of the offset per unit, and degrees of the turn.
    void setVibration(u32 startFrames, u32 endFrames, f32 startAmplitude, f32 middleAmplitude, f32 endAmplitude);
    // The target and its riders at the end state, at once.
    void setEndPos();

    // The first empty slot; false when all are taken.
    bool addRider(cGameObj* rider);
    void clearRiders();

    bool hasTarget() const { return target_ != nullptr; }
    bool ended() const { return phase == Phase::Ended; }

    Phase phase = Phase::SetUp;
    u8 reverse = 0;
    Class moveClass = Class::Eased;
    Flags<OmSubFlag> flags;
    ObjRef<cObj> owner;
    cVec* posPtr = nullptr;  // the target's position: the object's, or the part's local one
    std::array<ObjRef<cGameObj>, kMaxRiders> riders{};
    f32 elapsed = 0;  // frames, by the world's rate
    f32 duration = 0;
    f32 accelTime = 0, cruiseTime = 0, decelTime = 0;
    cVec velocity = V0001;
    cVec angVelocity = V0001;
    cVec basePos = V0001, baseRot = V0001;
    cVec posOffset = V0001, rotOffset = V0001;
    cVec endPos = V0001, endRot = V0001;
    cVec startPos = V0001, startRot = V0001;
    cVec accel = V0001, decel = V0001;  // a gravity move keeps its gravity in `accel`
    cVec angAccel = V0001, angDecel = V0001;
    f32 accelShare = 0, decelShare = 0;
    f32 reqAccelShare = 0, reqDecelShare = 0;
    f32 shakeStartFrames = 0, shakeEndFrames = 0;
    f32 shakeStart = 0, shakeMiddle = 0, shakeEnd = 0;
    f32 bounce = 0;
    // The distances of the phases of an eased move.
    cVec accelPart = V0001, cruisePart = V0001;
    cVec angAccelPart = V0001, angCruisePart = V0001;

private:
    void setUp(cObj* object, s32 part);
    void computeEnds();
    // Puts the target and riders at a state; the riders move by the change.
    void placeTarget(const cVec& position, const cVec& angles);
    void prepareEased();
    bool moveEased();
    bool moveGravity();
    cVec easedAt(f32 time, const cVec& start, const cVec& accelVec, const cVec& accelDist, const cVec& cruiseVel,
                 const cVec& cruiseDist, const cVec& decelVec) const;
    void recalcAll();
    cVec shakeOffset(const cVec& offset, f32 unit) const;

    cParts* target_ = nullptr;  // the owner itself or one of its parts; lives as long as `owner`
};
