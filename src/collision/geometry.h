// Intersection tests and closest points, shared by every collision layer, the cloth and the shadows. They keep no
// state, and write through an out-pointer only when it is not null and the answer is yes.
#pragma once

#include <array>
#include <span>

#include "object/math/vec.h"

// An axis-aligned box.
struct cAabb {
    cVec min;
    cVec max;

    static constexpr cAabb around(const cVec& centre, f32 radius) {
        return {centre - V1111 * radius, centre + V1111 * radius};
    }

    // `points` is not empty.
    static constexpr cAabb of(std::span<const cVec> points) {
        cAabb box{points[0], points[0]};
        for (const cVec& point : points.subspan(1)) {
            box.merge({point, point});
        }
        return box;
    }

    static constexpr cAabb between(const cVec& a, const cVec& b) { return of(std::array{a, b}); }

    constexpr void merge(const cAabb& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
    }

    // Touching counts.
    constexpr bool overlaps(const cAabb& other) const {
        return max.x >= other.min.x && other.max.x >= min.x && max.z >= other.min.z && other.max.z >= min.z &&
               max.y >= other.min.y && other.max.y >= min.y;
    }
};

struct cOrientedBox {
    cVec centre;
    std::array<cVec, 3> axes = {V1001, V0101, V0011};
    cVec halfSize;
};

// Corners run round the rim; a quad is planar and convex.
using TriangleCorners = std::span<const cVec, 3>;
using QuadCorners = std::span<const cVec, 4>;

cVec ClosestPointOnTriangle(const cVec& p, const cVec& a, const cVec& b, const cVec& c);

// Uses the box's axes as they are.
cVec ClosestPointOnBox(const cVec& p, const cOrientedBox& box);

// A segment no longer than 0.1 counts as its start.
void ClosestPointsOfSegments(const cVec& start1, const cVec& end1, const cVec& start2, const cVec& end2, cVec* on1,
                             cVec* on2);

// Whether the face comes within `radius` of `centre`.
bool SphereTriangle(const cVec& centre, f32 radius, const cVec& a, const cVec& b, const cVec& c, cVec* closest);
bool SphereSquare(const cVec& centre, f32 radius, const cVec& a, const cVec& b, const cVec& c, const cVec& d,
                  cVec* closest);

// `p` lies in the plane of the face. Edges count as inside.
bool PointInTriangle(TriangleCorners corners, const cVec& p);
bool PointInQuad(QuadCorners corners, const cVec& p);

// Both ends belong to the segment; one that lies in the plane misses it.
bool SegmentPlane(const cVec& start, const cVec& end, const cVec& normal, const cVec& onPlane, cVec* crossing);

// Only from the front, which (B - A) x (C - A) points to.
bool SegmentTriangle(const cVec& start, const cVec& end, TriangleCorners corners, cVec* crossing);

// A segment against a quad, from either side.
bool ChkHitGeomWrap(const cVec& start, const cVec& end, QuadCorners corners, const cVec& normal, cVec* crossing);

// A segment that starts inside enters at its start.
bool SegmentSphere(const cVec& start, const cVec& end, const cVec& centre, f32 radius, cVec* entry);

// `largestReach` receives the largest sum of the two boxes' radii along any of the axes tested.
bool OrientedBoxOverlap(const cOrientedBox& box1, const cOrientedBox& box2, f32* largestReach = nullptr);
