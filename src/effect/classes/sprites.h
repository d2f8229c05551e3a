// Particles that draw their sprite differently: shaded, subdivided, or many times over.
#pragma once

#include "effect/core/esp_base.h"

// A sprite with a brightness for each corner, and perhaps a halo: a second, larger copy of itself.
class esp01 : public espBase {
    void draw() override;
    void drawSprite() override;
    void drawHalo();
};

// A quad that is cut into a grid, with a scrolling texture and perhaps a soft border.
class esp08 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void drawSprite() override;
    u32 vertexAlpha(s32 column, s32 row, u32 alpha) const;

    cVec uvScale;
    f32 uvOffsetU = 0;
    f32 uvOffsetV = 0;
    s32 gridN = 2;  // vertices along a side
    u32 edgeFade = 0;
};

// Copies of the sprite, on a ring about its birthplace or along a line.
class esp21 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void draw() override;
    void drawRing();
    void drawLine();

    u32 copyCount = 0;
    u32 copySeed = 0;
    cVec basePos;
};

// Rain or snow from one particle: copies that fill a box ahead of the camera, and wrap round in it.
class esp22 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void draw() override;
    void drawSprite() override;

    u32 copySeed = 0;
};
