// `cOm71`: a runner of the dog race. An animated model with a small collision sphere; the race and the room module
// choose its motion by name and its coat from four texture sets. It plays the motion, chains a stumble into running
// again and, on request, keeps to the floor, out of walls and out of other solids.
#pragma once

#include "roomobj/om_base.h"

namespace OmId {
inline constexpr eObjId Runner = 0x371;
}

// cOm71::runFlags
enum class RunFlag : u32 {
    Racing = 0x4,         // set by the race; the runner does not read it
    RunAfter = 0x8,       // after the current motion, run again
    KeepOnFloor = 0x10,   // follow the floor below
    OutOfWalls = 0x20,    // push out of level walls
    Solid = 0x40,         // take part in the collision solids
    NoTravel = 0x80,      // the motion's root translation is not applied
    MotionEnded = 0x100,  // the current motion ended in this update
};

// The pack's entries (word n of the pack) that the motions use. One shared by the runner and the disc generator.
struct RunnerEntries {
    static constexpr u32 kWait = 3;
    static constexpr u32 kRun = 4;
    static constexpr u32 kRunSequence = 5;
    static constexpr u32 kTurn = 7;
    static constexpr u32 k010 = 13;
    static constexpr u32 k100 = 17;
    static constexpr u32 kStumble = 18;
    static constexpr u32 kStumbleSequence = 19;
    static constexpr u32 k102 = 20;
};

class cOm71 : public cOmBase {
public:
    enum class Mode : u8 { Start, Play, Removal };

    static constexpr u32 kCoats = 4;
    static constexpr u16 kRunAloneRoom = 0x305;  // here the run has no sequence
    static constexpr f32 kSolidShare = 0.1f;
    static constexpr f32 kSolidRadius = 0.4f;
    static constexpr cVec kSolidOffset{0, 0.5f, 0, 0};
    static constexpr f32 kWallRadius = 0.3f;
    static constexpr f32 kFloorDepth = 20;

    cOm71();
    ~cOm71() override;
    bool Initialize() override;
    void move() override;

    void SetMotionWait();
    void SetMotionRun();
    void SetMotionTurn();
    void SetMotion010();
    void SetMotionKokeru();  // the stumble; running follows by itself
    void SetMotion100();
    void SetMotion102();
    // 0 keeps the model's own coat as it is, 1 to 4 put on a coat; above 4 nothing changes.
    void SetTexColor(unsigned short colour);

    Flags<RunFlag> runFlags;
    u32 runColour = 0;

private:
    void play(u32 motionEntry, u32 sequenceEntry, u32 blend);
    void playing();
};
