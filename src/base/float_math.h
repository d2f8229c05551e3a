// Float operations that behave like the console's, which has no NaN and no infinity: they stay finite and saturate.
// Use them to divide by what may be zero, for roots and arc functions, and for every float-to-integer conversion.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/types.h"

inline constexpr f32 kPi = 3.1415927f;
inline constexpr f32 kTwoPi = 2 * kPi;
inline constexpr f32 kHalfPi = kPi / 2;

namespace base {

// Where results saturate: far beyond any game value, yet the product of two is still finite.
inline constexpr f32 kFloatLimit = 1e18f;

constexpr f32 radians(f32 degrees) {
    return degrees * (kPi / 180);
}

// Unlike std::clamp it accepts any input: NaN gives 0, or the bound nearest to it.
constexpr f32 clamp(f32 value, f32 low, f32 high) {
    const f32 number = value == value ? value : 0.0f;
    return number < low ? low : number > high ? high : number;
}

// Brings any bit pattern, such as a float from a file, into the finite range.
constexpr f32 saturate(f32 value) {
    return clamp(value, -kFloatLimit, kFloatLimit);
}

// x / 0 saturates with the sign of x; 0 / 0 is 0.
inline f32 divide(f32 dividend, f32 divisor) {
    return saturate(dividend / divisor);
}

// The root of the magnitude.
inline f32 sqrt(f32 value) {
    return saturate(std::sqrt(std::fabs(value)));
}

inline f32 acos(f32 cosine) {
    return std::acos(clamp(cosine, -1, 1));
}

inline f32 asin(f32 sine) {
    return std::asin(clamp(sine, -1, 1));
}

// Truncates toward zero and stops at the ends of the integer type.
template <typename Int = s32>
constexpr Int toInt(f32 value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<f32>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<f32>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<Int>(value) : Int{0};
}

constexpr f32 lerp(f32 from, f32 to, f32 t) {
    return from + (to - from) * t;
}

}  // namespace base
