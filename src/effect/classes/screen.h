// Effects that work on the picture that has been drawn so far.
#pragma once

#include "effect/core/esp_base.h"

// Blurs whatever has an alpha above 128 and adds it to the picture. All glows share one kernel.
class esp06 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void draw() override;
};

// Stretches the whole picture outwards from its own place on the screen.
class esp07 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override;
    f32 distanceFade();

    f32 screenX = 0;
    f32 screenY = 0;
};

// A heat haze: it wobbles the picture behind its quad.
class esp18 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override;

    f32 offsetX = 0;  // of the centre's texels
    f32 offsetY = 0;
    f32 offsetZ = 0;  // draws the corners in
    f32 phaseX = 0;
    f32 phaseY = 0;
    f32 phaseZ = 0;
};
