// `cEm66`: the passenger of kind 0x265, on its part 32. It stays in its first action and plays the motion types that
// its owner gives.
#pragma once

#include "enemy/rider/em_rider.h"

// TODO: see cEmRider; its cloth, its motions and `separate` come with it.
class cEm66 : public cEmRider {
public:
    static constexpr s32 kMotionTypes = 50;

    cEm66() { className = "cEm66"; }

    // A type of 50 or more plays type 0.
    void setMotionType(s32 type) { motionType = type >= 0 && type < kMotionTypes ? type : 0; }
    // Takes it off its owner.
    void separate(cEm00* /*owner*/) { parent = nullptr; }

    s32 motionType = 0;
};
