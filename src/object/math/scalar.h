// Angles and rounding. Angles are radians in -pi..pi; headings lie in the x-z plane and run from +z towards +x.
#pragma once

#include "base/float_math.h"

// Wraps into -pi..pi; pi itself becomes -pi.
inline f32 Adjust_theta(f32 theta) {
    const s64 halfTurns = s64{base::toInt(theta * (1 / kPi))} + (theta > 0 ? 1 : 0);
    return base::saturate(theta) - static_cast<f32>(halfTurns & ~s64{1}) * kPi;
}

inline f32 kelVu0Sin(f32 theta) {
    return std::sin(base::saturate(theta));
}

inline f32 kelVu0Cos(f32 theta) {
    return std::cos(base::saturate(theta));
}

// Arguments this close to an axis count as lying on it.
inline f32 kelVu0Atan2(f32 y, f32 x) {
    constexpr f32 kTiny = 1e-5f;
    const bool onXAxis = !(std::fabs(y) >= kTiny);
    if (!(std::fabs(x) >= kTiny)) {
        return onXAxis ? 0 : y < 0 ? -kHalfPi : kHalfPi;
    }
    if (onXAxis) {
        return x > 0 ? 0 : y < 0 ? -kPi : kPi;
    }
    return std::atan2(y, x);
}

inline f32 kelVu0Acos(f32 cosine) {
    return kelVu0Atan2(base::sqrt(1 - cosine * cosine), cosine);
}

// Rounds to a multiple of `step`; negative values are truncated toward zero instead.
inline f32 RoundFloat(f32 value, f32 step) {
    const f32 steps = base::divide(value, step);
    const auto whole = static_cast<f32>(base::toInt(steps));
    return (steps - whole >= 0.5f ? whole + 1 : whole) * step;
}

// The size in texels that a TEX0 register value gives.
inline void GetTex0Size(u64 tex0, s32& width, s32& height) {
    width = 1 << (tex0 >> 26 & 0xf);
    height = 1 << (tex0 >> 30 & 0xf);
}
