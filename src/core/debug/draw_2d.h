// Lines and quads in screen pixels, for tools such as the sound test. Colours here are 0xAARRGGBB.
#pragma once

#include <span>

#include "base/types.h"

struct POINT_2D {
    s16 x = 0;
    s16 y = 0;
};

void Draw_Line_2d(s16 x0, s16 y0, s16 x1, s16 y1, u32 argb, u32 depth);
void Draw_LineStrip_2d(std::span<const POINT_2D> points, u32 argb, u32 depth);
void Draw_Poly4_2d(std::span<const POINT_2D, 4> points, u32 argb, u32 depth);
