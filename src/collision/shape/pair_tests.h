// Whether two collision shapes touch. The tests are cheap rather than exact: a box grows by the other shape's radius
// with sharp edges, and a segment is sampled at intervals of its radius.
#pragma once

#include "collision/shape/shape.h"

namespace cCollisionUtils {

// A segment in the world, thickened by a radius.
struct Segment {
    cVec start;
    cVec end;
    f32 length = 0;  // in the shape's own space
    f32 radius = 0;
};

// Strict: spheres that only just touch do not count.
inline bool checkBoundingSphere(const cVec& centre1, f32 radius1, const cVec& centre2, f32 radius2) {
    return kelVu0LengthSq(centre1 - centre2) < (radius1 + radius2) * (radius1 + radius2);
}

bool checkBoxFaces(const cVec& point, f32 radius, const BoxCorners& box);
bool checkSegmentSegment(const Segment& first, const Segment& second);
bool checkSegmentBox(const Segment& segment, const BoxCorners& box);

// For shapes, in either order, whose bounding spheres overlap.
bool checkShapes(const cCollisionShape& a, const cCollisionShape& b);

}  // namespace cCollisionUtils
