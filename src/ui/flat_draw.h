// Screen polygons that text and widgets draw beside their layouts, all in the 2D layer and in front of the scene.
#pragma once

#include <span>

#include "base/bytes.h"
#include "ui/layout/layout_format.h"

inline constexpr f32 kFrontDepth = 65535;

struct ScreenRect {
    f32 x = 0;
    f32 y = 0;
    f32 width = 0;  // a negative size mirrors the picture
    f32 height = 0;
};

// `block` is where the image goes in the graphics device's memory.
void DrawFlatQuad(Bytes image, u32 block, const ScreenRect& rect, const UvRect& uv, COL color, u32 priority);
void DrawFlatSprite(Bytes image, u32 block, const ScreenRect& rect, const UvRect& uv, COL color, u32 priority);
void DrawFlatFill(const ScreenRect& rect, COL color, u32 priority);

// A slice of an ellipse, as a fan of 32 rim points.
struct FlatFan {
    static constexpr s32 kSteps = 31;

    IdPoint centre;
    IdPoint start;  // the first rim point, from the centre
    f32 stepAngle = 0;
    IdPoint stretch;  // of the other rim points
    IdPoint centreUv;
    f32 uStep = 0;  // along the rim
    s32 uLag = 0;   // steps before u starts to run
};

void DrawFlatFan(Bytes image, const FlatFan& fan);
