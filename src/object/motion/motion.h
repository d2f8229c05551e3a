// The motion player: plays "mtb3" data on an object's parts. It points into the data and allocates nothing. In each
// update the owner calls `moveMotion`, `calcParts`, the inverse kinematics if it wants them, and applies the root
// motion; the player itself never moves the object.
#pragma once

#include "base/bytes.h"
#include "base/flags.h"
#include "object/math/vec.h"

class cObjBase;

// cObjBase::motionPlayFlag
enum class MotionFlag : u16 {
    ManualFrame = 0x1,  // the caller sets `motionFrame`
    Mirror = 0x2,
    Reverse = 0x4,
    NoLoop = 0x8,
    RootInFirstPart = 0x10,  // the root translation moves the first part instead of the object
    IgnoreSpeedRecords = 0x20,
    SeedRoot = 0x40,  // the first root displacement is one step wide, wherever the motion starts
};

// The root is not a part: its channels say how the motion moves the whole object.
struct RootPose {
    cVec pos;
    cVec rot;
    cVec scale;
};

struct MotionBlock {
    Bytes data;
    Bytes sequence;         // absent unless it is sound
    bool playable = false;  // `data` passed its check
    u8 endCount = 0;        // how often it reached its end; stops at 255
    f32 blendLeft = 0;      // frames
    f32 blendTotal = 0;
    f32 rate = 0;   // from the sequence's speed records
    f32 speed = 0;  // frames per update at 30 updates a second; negative in reverse
    s32 soundBase = 0;
    RootPose root;
    RootPose prevRoot;
};

// The arguments of `setMotionInfo`, kept for later.
struct MotionRequest {
    Bytes motion;
    Bytes sequence;
    f32 blend = 0;
    f32 speed = 1;
    f32 startFrame = 0;
    Flags<MotionFlag> flags{};
};

// False when there is no playable motion; the parts are back at rest all the same.
bool setMotionInfo(cObjBase* object, Bytes motion, Bytes sequence, u32 blend, f32 speed, f32 startFrame,
                   Flags<MotionFlag> flags = {});

// True in the update in which the motion wraps, and in every update once it has stopped or if it cannot be played.
bool moveMotion(cObjBase* object);

// `moveMotion`, after starting the motion if it, its sequence or its speed is not the current one.
bool updateMotion(cObjBase* object, Bytes motion, Bytes sequence, u32 blend, f32 speed, f32 startFrame,
                  Flags<MotionFlag> flags = {});

void SetMotionStep(cObjBase* object, f32 speed);

// The frames that a motion at speed 1 advances in this update.
f32 MotionTimeStep();

// Where the object's own sound numbers start.
s32 GetSeqSEBase(const cObjBase* object);
void SetSeqSEBase(cObjBase* object, s32 base);

// Move the object by its root displacement: through its world matrix, or along another heading.
void Add_nullspeed(cObjBase* object);
void Add_nullspeedDir(cObjBase* object, f32 heading);
