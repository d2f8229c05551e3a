// Lines and markers for the debug displays. All of it goes into the debug layer.
#pragma once

#include <span>

#include "object/math/matrix.h"

// Line strips through all the points. A segment with an end outside the drawable range is left out.
void Draw_Line2(std::span<const cVec> worldPoints, u32 color, bool depthTested);
void Draw_Line_sc(std::span<const cVec> screenPoints, u32 color, bool depthTested);

void Draw_Poly_sc(std::span<const cVec, 4> screenPoints, u32 color);

// The outline of an eight-sided tube.
void drawCircleLine(const cVec& from, const cVec& to, f32 radius, u32 color);

// The three axes of a frame: x red, y green, z blue, their negative halves grey.
void drawLocator(const cMatrix& frame, f32 size);

// These three are kept for their callers and draw nothing.
inline void Circle_line2(const cVec& /*centre*/, f32 /*radius*/, u32 /*color*/, bool /*depthTested*/, int /*plane*/) {}
inline void drawArrow(const cVec& /*from*/, const cVec& /*to*/, u32 /*color*/) {}
inline void drawArrow3D(const cVec& /*from*/, const cVec& /*to*/, f32 /*size*/, u32 /*color*/) {}
