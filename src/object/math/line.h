// Distances between a point `p` and the line or segment from `a` to `b`. A line with a = b is the point `a`.
#pragma once

#include "object/math/vec.h"

// Which part of a segment lies nearest to a point.
enum class LenPosLineReslt : s32 { First, Second, Between };

// The foot of `p` on the infinite line.
void GetPointCalcPointLine(const cVec& a, const cVec& b, const cVec& p, cVec& out);

// The distance to the segment; `nearest` receives its nearest point.
f32 GetDistCalcPointSegment(const cVec& a, const cVec& b, const cVec& p, cVec* nearest = nullptr);

// The distance to the segment.
f32 LengthPositionToGivenLine(const cVec& p, const cVec& a, const cVec& b, LenPosLineReslt& result);

// Points from `p` towards the line; its length is |b - a| squared times the distance.
void GetLineNormal(cVec& out, const cVec& a, const cVec& b, const cVec& p);

// The distance to the infinite line.
f32 GetDistPointLine(const cVec& a, const cVec& b, const cVec& p);

// `p`, moved in the direction of `toward` by its distance to the line.
void GetPointAtLineDistance(cVec& out, const cVec& a, const cVec& b, const cVec& p, const cVec& toward);

// In the x-y plane: 1 when `p` is to the left of a -> b, -1 to its right, 0 on it.
s32 chack_point_line(const cVec& a, const cVec& b, const cVec& p);
