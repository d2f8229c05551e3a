/*
 * Answers closest-point, containment and crossing questions for triangles, quads, boxes, segments
 * and spheres. The sphere-against-face tests find the nearest point of the face and compare its
 * distance with the radius. The segment-against-face tests find where the segment crosses the
 * plane, then ask whether that point lies inside the rim. Two oriented boxes are compared axis by
 * axis until one axis separates them.
 */
#include "collision/geometry.h"

namespace {

// Keeps a point on the edge that two faces share from slipping between them.
constexpr f32 kEdgeTolerance = 1e-6f;

template <typename T>
void give(T* out, const T& value) {
    if (out) {
        *out = value;
    }
}

bool isOutside(f32 side) {
    return side <= -kEdgeTolerance;
}

bool reaches(const cVec& centre, f32 radius, const cVec& point, cVec* closest) {
    // Written as a negated "within", so that a distance that is not a number counts as out of
    // reach.
    if (!(kelVu0LengthSq(centre - point) <= radius * radius)) {
        return false;
    }
    give(closest, point);
    return true;
}

// How far a point's projection lies inside an edge, measured from each of its ends.
struct EdgeProjection {
    EdgeProjection(const cVec& p, const cVec& from, const cVec& to)
        : pastStart(VecDot(p - from, to - from)), beforeEnd(VecDot(p - to, from - to)) {}

    bool within() const { return pastStart >= 0 && beforeEnd >= 0; }
    // The two values add up to the squared length of the edge. On an edge of length 4, a point 1
    // past the start gives 4 and 12, so the fraction is 4 / 16 = 0.25.
    f32 fraction() const { return base::divide(pastStart, pastStart + beforeEnd); }

    f32 pastStart;
    f32 beforeEnd;
};

f32 unitClamp(f32 value) {
    return base::clamp(value, 0, 1);
}

}  // namespace

cVec ClosestPointOnTriangle(const cVec& p, const cVec& a, const cVec& b, const cVec& c) {
    const EdgeProjection ab(p, a, b);
    const EdgeProjection ac(p, a, c);
    const EdgeProjection bc(p, b, c);
    // The corners are settled first, then the edges, then the inside. A point that lies behind
    // both edges leaving a corner is nearest to that corner.
    if (ab.pastStart <= 0 && ac.pastStart <= 0) {
        return a;
    }
    if (ab.beforeEnd <= 0 && bc.pastStart <= 0) {
        return b;
    }
    if (ac.beforeEnd <= 0 && bc.beforeEnd <= 0) {
        return c;
    }

    const cVec normal = VecCross(b - a, c - a);
    // Proportional to the signed area of the triangle that `p`, seen along the normal, forms with
    // `a` and `b`. Zero or less means that `p` lies on `ab` or beyond it, on the side away from
    // `c`.
    const f32 weightC = VecDot(normal, VecCross(a - p, b - p));
    if (weightC <= 0 && ab.within()) {
        return VecLerp(a, b, ab.fraction());
    }
    const f32 weightA = VecDot(normal, VecCross(b - p, c - p));
    if (weightA <= 0 && bc.within()) {
        return VecLerp(b, c, bc.fraction());
    }
    const f32 weightB = VecDot(normal, VecCross(c - p, a - p));
    if (weightB <= 0 && ac.within()) {
        return VecLerp(a, c, ac.fraction());
    }

    // Here `p` lies over the face, and the weights become shares of the corners. For a = (0, 0), b
    // = (1, 0), c = (0, 1) and p = (0.25, 0.25) they are 0.5, 0.25 and 0.25, which give back `p`.
    const f32 total = weightA + weightB + weightC;
    const f32 u = base::divide(weightA, total);
    const f32 v = base::divide(weightB, total);
    return a * u + b * v + c * (1 - u - v);
}

cVec ClosestPointOnBox(const cVec& p, const cOrientedBox& box) {
    cVec closest = box.centre;
    for (int i = 0; i < 3; ++i) {
        // Limits the offset along each axis by itself: with a half size of 2, a projection of 5
        // becomes 2, while one of 1 stays.
        closest += box.axes[i] * base::clamp(VecDot(p - box.centre, box.axes[i]), -box.halfSize[i], box.halfSize[i]);
    }
    return closest;
}

void ClosestPointsOfSegments(const cVec& start1, const cVec& end1, const cVec& start2, const cVec& end2, cVec* on1,
                             cVec* on2) {
    constexpr f32 kPointLengthSq = 0.01f;
    const cVec along1 = end1 - start1;
    const cVec along2 = end2 - start2;
    const f32 lengthSq1 = kelVu0LengthSq(along1);
    const f32 lengthSq2 = kelVu0LengthSq(along2);
    const f32 offset1 = VecDot(along1, start1 - start2);
    const f32 offset2 = VecDot(along2, start1 - start2);

    f32 s = 0;
    f32 t = 0;
    // Segments this short are handled apart, which keeps the divisions below away from a length
    // near zero.
    if (lengthSq1 <= kPointLengthSq) {
        t = lengthSq2 <= kPointLengthSq ? 0 : unitClamp(offset2 / lengthSq2);
    } else if (lengthSq2 <= kPointLengthSq) {
        s = unitClamp(-offset1 / lengthSq1);
    } else {
        const f32 alignment = VecDot(along1, along2);
        const f32 denominator = lengthSq1 * lengthSq2 - alignment * alignment;
        // The denominator is zero for parallel segments. Their lines are equally far apart
        // everywhere, so the start of the first will do.
        s = denominator == 0 ? 0 : unitClamp((alignment * offset2 - offset1 * lengthSq2) / denominator);
        const f32 onLine2 = (alignment * s + offset2) / lengthSq2;
        t = unitClamp(onLine2);
        // Once `t` is clamped, `s` no longer fits it and is solved again for the end that was
        // chosen. For (0, 0) to (10, 0) against (4, 2) to (6, 4), `s` is 0.2 and `t` would be -1;
        // `t` becomes 0 and `s` becomes 0.4, the point below (4, 2).
        if (t != onLine2) {
            s = unitClamp((alignment * t - offset1) / lengthSq1);
        }
    }
    give(on1, start1 + along1 * s);
    give(on2, start2 + along2 * t);
}

bool SphereTriangle(const cVec& centre, f32 radius, const cVec& a, const cVec& b, const cVec& c, cVec* closest) {
    const cVec middle = (a + b + c) * (1.0f / 3);
    // A sphere of this radius round the middle holds the whole triangle, so a centre beyond both
    // radii is turned away without the costlier search.
    const f32 reach = std::max({kelVu0LengthAB(middle, a), kelVu0LengthAB(middle, b), kelVu0LengthAB(middle, c)});
    if (kelVu0LengthAB(centre, middle) > reach + radius) {
        return false;
    }
    return reaches(centre, radius, ClosestPointOnTriangle(centre, a, b, c), closest);
}

bool SphereSquare(const cVec& centre, f32 radius, const cVec& a, const cVec& b, const cVec& c, const cVec& d,
                  cVec* closest) {
    // The two triangles share the diagonal from `b` to `d` and together cover the quad.
    const cVec first = ClosestPointOnTriangle(centre, a, b, d);
    const cVec second = ClosestPointOnTriangle(centre, b, c, d);
    const bool firstIsNearer = kelVu0LengthSq(centre - first) <= kelVu0LengthSq(centre - second);
    return reaches(centre, radius, firstIsNearer ? first : second, closest);
}

bool PointInTriangle(TriangleCorners corners, const cVec& p) {
    // Unit vectors keep the edge tolerance independent of the triangle's size. From a point
    // inside, the three cross products point the same way; from outside, at least one pair
    // disagrees.
    const cVec toA = VecUnit(corners[0] - p);
    const cVec toB = VecUnit(corners[1] - p);
    const cVec toC = VecUnit(corners[2] - p);
    const cVec overBC = VecCross(toB, toC);
    const cVec overCA = VecCross(toC, toA);
    const cVec overAB = VecCross(toA, toB);
    return !isOutside(VecDot(overBC, overCA)) && !isOutside(VecDot(overBC, overAB)) &&
           !isOutside(VecDot(overCA, overAB));
}

bool PointInQuad(QuadCorners corners, const cVec& p) {
    const cVec normal = VecCross(VecUnit(corners[1] - corners[0]), VecUnit(corners[3] - corners[0]));
    // Starts with the last corner, so the edge from corner 3 to corner 0 is tested too. The normal
    // comes from the corners themselves, so either winding works.
    cVec toPrevious = VecUnit(corners[3] - p);
    for (const cVec& corner : corners) {
        const cVec toCorner = VecUnit(corner - p);
        if (isOutside(VecDot(normal, VecCross(toPrevious, toCorner)))) {
            return false;
        }
        toPrevious = toCorner;
    }
    return true;
}

bool SegmentPlane(const cVec& start, const cVec& end, const cVec& normal, const cVec& onPlane, cVec* crossing) {
    const cVec unit = VecUnit(normal);
    const f32 approach = VecDot(unit, end - start);
    // Covers a segment parallel to the plane as well as one lying in it, and guards the division.
    // From 3 above to 1 below, `approach` is -4 and `t` is -3 / -4 = 0.75.
    if (approach == 0) {
        return false;
    }
    const f32 t = (VecDot(unit, onPlane) - VecDot(unit, start)) / approach;
    if (!(t >= 0 && t <= 1)) {
        return false;
    }
    give(crossing, VecLerp(start, end, t));
    return true;
}

bool SegmentTriangle(const cVec& start, const cVec& end, TriangleCorners corners, cVec* crossing) {
    const cVec normal = VecCross(corners[1] - corners[0], corners[2] - corners[0]);
    cVec point;
    // The order matters: `point` is filled in by `SegmentPlane`, so the inside test must come
    // last. The first test drops segments that run along the face or come from behind.
    if (VecDot(normal, end - start) >= 0 || !SegmentPlane(start, end, normal, corners[0], &point) ||
        !PointInTriangle(corners, point)) {
        return false;
    }
    give(crossing, point);
    return true;
}

bool ChkHitGeomWrap(const cVec& start, const cVec& end, QuadCorners corners, const cVec& normal, cVec* crossing) {
    cVec point;
    if (!SegmentPlane(start, end, normal, corners[0], &point) || !PointInQuad(corners, point)) {
        return false;
    }
    give(crossing, point);
    return true;
}

bool SegmentSphere(const cVec& start, const cVec& end, const cVec& centre, f32 radius, cVec* entry) {
    const cVec direction = VecUnit(end - start);
    const f32 leaving = VecDot(start - centre, direction);
    const f32 outside = kelVu0LengthSq(start - centre) - radius * radius;
    const f32 discriminant = leaving * leaving - outside;
    // Misses when the start is outside and heading away, or when the line passes the sphere by.
    if ((outside > 0 && leaving > 0) || discriminant < 0) {
        return false;
    }
    // Starting 5 before the centre of a sphere of radius 3, `leaving` is -5 and the discriminant
    // 25 - 16 = 9, so the entry is 5 - 3 = 2 along. From inside the result is negative and becomes
    // 0.
    const f32 distance = std::max(-leaving - base::sqrt(discriminant), 0.0f);
    if (distance * distance > kelVu0LengthSq(end - start)) {
        return false;
    }
    give(entry, start + direction * distance);
    return true;
}

// Looks for a separating axis, working in the frame of `box1`.
bool OrientedBoxOverlap(const cOrientedBox& box1, const cOrientedBox& box2, f32* largestReach) {
    // The cross product of two parallel edges is no axis; without the slack, rounding could separate along it.
    constexpr f32 kParallelSlack = 0.001f;
    const cVec& half1 = box1.halfSize;
    const cVec& half2 = box2.halfSize;
    cVec rotation[3];
    cVec magnitude[3];
    cVec offset;
    for (int i = 0; i < 3; ++i) {
        // Made unit length, so that the half sizes alone decide how far a box reaches.
        const cVec axis = VecUnit(box1.axes[i]);
        offset[i] = VecDot(box2.centre - box1.centre, axis);
        for (int j = 0; j < 3; ++j) {
            rotation[i][j] = VecDot(axis, VecUnit(box2.axes[j]));
            magnitude[i][j] = std::fabs(rotation[i][j]) + kParallelSlack;
        }
    }

    f32 largest = 0;
    const auto separates = [&](f32 distance, f32 reach) {
        largest = std::max(largest, reach);
        return std::fabs(distance) > reach;
    };
    const auto column = [](const cVec(&rows)[3], int j) { return cVec{rows[0][j], rows[1][j], rows[2][j]}; };

    for (int i = 0; i < 3; ++i) {
        // The first test uses an axis of `box1`, the second an axis of `box2`, which is a column
        // of `rotation`.
        if (separates(offset[i], half1[i] + VecDot(half2, magnitude[i])) ||
            separates(VecDot(offset, column(rotation, i)), VecDot(half1, column(magnitude, i)) + half2[i])) {
            return false;
        }
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis is the cross product of edge `i` of `box1` and edge `j` of `box2`. It is
            // perpendicular to both, so just the other two half sizes of each box count. It is not
            // made unit length, but distance and reach are scaled alike.
            const f32 reach1 = half1[i1] * magnitude[i2][j] + half1[i2] * magnitude[i1][j];
            const f32 reach2 = half2[j1] * magnitude[i][j2] + half2[j2] * magnitude[i][j1];
            if (separates(offset[i2] * rotation[i1][j] - offset[i1] * rotation[i2][j], reach1 + reach2)) {
                return false;
            }
        }
    }
    give(largestReach, largest);
    return true;
}
