// Curves that effects and layout animations share.
#pragma once

#include "object/math/vec.h"

namespace ESLib {

// From p0 to p1, with the tangents m0 and m1.
constexpr f32 ESHermite(f32 t, f32 p0, f32 p1, f32 m0, f32 m1) {
    const f32 t2 = t * t;
    const f32 t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}

// From p1 to p2.
constexpr f32 ESCatMullRom(f32 t, f32 p0, f32 p1, f32 p2, f32 p3) {
    const f32 t2 = t * t;
    const f32 t3 = t2 * t;
    return (-0.5f * t3 + t2 - 0.5f * t) * p0 + (1.5f * t3 - 2.5f * t2 + 1) * p1 +
           (-1.5f * t3 + 2 * t2 + 0.5f * t) * p2 + (0.5f * t3 - 0.5f * t2) * p3;
}

// A smooth step from p0 to p1.
constexpr cVec ESHermiteVec(cVec& out, const cVec& p0, const cVec& p1, f32 t) {
    out.setXYZ({ESHermite(t, p0.x, p1.x, 0, 0), ESHermite(t, p0.y, p1.y, 0, 0), ESHermite(t, p0.z, p1.z, 0, 0)});
    return out;
}

}  // namespace ESLib
