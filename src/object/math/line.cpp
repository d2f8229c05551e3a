/*
 * Measures points against lines and segments in two ways. `footParameter` projects a point onto
 * the line for the nearest-point functions, while `GetLineNormal` gives the perpendicular
 * direction from which `GetDistPointLine` takes its distance.
 */
#include "object/math/line.h"

namespace {

// Where the foot of `p` lies on the line: 0 at `a`, 1 at `b`.
f32 footParameter(const cVec& a, const cVec& b, const cVec& p) {
    // With a = (0,0,0), b = (4,0,0) and p = (1,3,0) this is 4 / 16 = 0.25.
    return base::divide(VecDot(p - a, b - a), kelVu0LengthSq(b - a));
}

}  // namespace

void GetPointCalcPointLine(const cVec& a, const cVec& b, const cVec& p, cVec& out) {
    out = VecLerp(a, b, footParameter(a, b, p));
}

f32 GetDistCalcPointSegment(const cVec& a, const cVec& b, const cVec& p, cVec* nearest) {
    const cVec point = VecLerp(a, b, base::clamp(footParameter(a, b, p), 0, 1));
    const f32 distance = kelVu0LengthAB(p, point);
    if (nearest) {
        *nearest = point;
    }
    return distance;
}

f32 LengthPositionToGivenLine(const cVec& p, const cVec& a, const cVec& b, LenPosLineReslt& result) {
    const f32 toFirst = kelVu0LengthAB(a, p);
    const f32 toSecond = kelVu0LengthAB(b, p);
    const f32 nearer = std::min(toFirst, toSecond);
    // With a right angle at the nearer end, this would be the distance to the farther one.
    const f32 hypotenuse = base::sqrt(kelVu0LengthSq(b - a) + nearer * nearer);
    // A longer far side means an obtuse angle at the nearer end, so the foot lies outside the
    // segment. For a segment from (0,0) to (4,0) and p = (-3,4), 6.4 is below 8.06 and the first
    // end is nearest, at 5.
    if (hypotenuse <= std::max(toFirst, toSecond)) {
        result = toFirst < toSecond ? LenPosLineReslt::First : LenPosLineReslt::Second;
        return nearer;
    }
    result = LenPosLineReslt::Between;
    return GetDistPointLine(a, b, p);
}

void GetLineNormal(cVec& out, const cVec& a, const cVec& b, const cVec& p) {
    out = VecCross(b - a, VecCross(b - a, p - a));
}

f32 GetDistPointLine(const cVec& a, const cVec& b, const cVec& p) {
    cVec normal;
    GetLineNormal(normal, a, b, p);
    // Any point of the line would do in place of `a`, since the normal ignores movement along the
    // line.
    return VecDot(VecUnit(normal), a - p);
}

void GetPointAtLineDistance(cVec& out, const cVec& a, const cVec& b, const cVec& p, const cVec& toward) {
    // This reaches the line only when `toward` lies straight across from `p`; a slanted direction
    // stops short.
    out = p + VecUnit(toward - p) * GetDistPointLine(a, b, p);
}

s32 chack_point_line(const cVec& a, const cVec& b, const cVec& p) {
    const f32 side = VecCross(b - a, p - a).z;
    return (side > 0) - (side < 0);
}
