// Plain sprites that differ only in where they stand, or how strongly they show there.
#pragma once

#include "effect/core/esp_base.h"

// The floor under a point, from one unit above it to `depth` + 1 below.
std::optional<cVec> FindGroundUnder(const cVec& point, f32 depth = 10);

// Lives in the world, but is drawn as a screen sprite at its projected position.
class esp15 : public espBase {
    void draw() override;
};

// Dropped onto the ground at birth.
class esp26 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
};

// Closes on a target, slowly at first, or moves along the line to it.
class esp29 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    std::optional<cVec> targetPoint() const;

    f32 startDist = 0;
    s32 arrivalFrame = 0;
    u8 targetPart = 0;
    ObjRef<cObj> targetObj;
    cVec targetOffset;
};

// Drawn halfway between two parts of its owner.
class esp30 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void draw() override;
};

// Pulled a share of the way towards the camera, at its own height.
class esp33 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;

    cVec basePos;
};

// Weather: it wraps round in a box about the camera, and fades near the sides.
class esp35 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override;

    f32 boxHalf = 0;
    f32 fadeBand = 0;
};

// A blob shadow on the ground under a part of its owner, which fades as the part rises.
class esp38 : public espBase {
    void update() override;
    void draw() override;
};
