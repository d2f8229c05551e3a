// A small skinned figure with two motions, for tests and benchmarks of the object model. It faces +z.
#pragma once

#include "disc/formats/model_writer.h"
#include "disc/formats/motion_writer.h"
#include "object/game_obj.h"
#include "object/model/shadow.h"

struct TestFigure : cGameObj {
    enum Part : u8 {
        Hips,
        Chest,
        Head,
        LeftArm,
        RightArm,
        Tail,  // and the parts after it, up to the legs
        LeftThigh = 18,
        LeftKnee,
        LeftAnkle,
        LeftToe,
        RightThigh,
        RightKnee,
        RightAnkle,
        RightToe,
        PartCount = 40,
    };

    enum class Clip : u32 { Walk = 3, Wave = 5 };
    enum class Window : u16 { Step = 0x4 };

    // The walk covers 0.05 a frame. Its sequence has a sound, a window and an effect.
    static constexpr u16 kWalkFrames = 30;
    static constexpr u16 kStepSound = 0x1e;
    static constexpr u16 kSoundFrame = 7;
    static constexpr u16 kWindowFrames[] = {10, 12};
    static constexpr u16 kEffectFrame = 20;

    static disc::Blob model();
    // Every rotation of every part has keys.
    static disc::Blob walk();
    static disc::Blob package();

    // In the object heap, and set up from that package.
    static TestFigure& create(Bytes loadedPackage);

    // One update of the motion, as a hero would run it.
    void move() override;

    GP_KAGE_WORK shadow;
};
