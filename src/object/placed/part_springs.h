// Small springs that move single parts of a human figure after its pose is computed. With `atRest` they start anew.
#pragma once

#include <array>

#include "object/math/vec.h"

class cModel;

// Tips the chest part about its x axis.
class BustSpring {
public:
    void move(cModel& model, bool atRest);

private:
    cVec lever_;  // a point in front of the part, left behind in the world
    cVec prevRoot_;
    f32 velocity_ = 0;
};

// Slides three rings along each forearm.
class RingSprings {
public:
    static constexpr u32 kRingCount = 8;

    void move(cModel& model, bool atRest);
    // `tilt` and `swing` are the two drives.
    void slide(cModel& model, u32 ring, f32 tilt, f32 swing, bool atRest);

    f32 push = 0;  // added to every ring's tilt in the next update

private:
    struct Arm {
        cVec elbow;
        cVec wrist;
    };

    std::array<Arm, 2> prevArms_{};
    std::array<f32, kRingCount> velocities_{};
};
