// `cVec` and its operations. The named helpers take the destination first, and it may be one of the sources. Unless a
// comment says otherwise, everything works on x, y and z and gives w = 1.
#pragma once

#include "object/math/scalar.h"

struct alignas(16) cVec {
    f32 x = 0;
    f32 y = 0;
    f32 z = 0;
    f32 w = 1;

    constexpr f32& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr f32 operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr bool operator==(const cVec&) const = default;

    // These four keep w.
    constexpr void setXYZ(const cVec& v) { *this = {v.x, v.y, v.z, w}; }
    constexpr void operator+=(const cVec& v) { *this = {x + v.x, y + v.y, z + v.z, w}; }
    constexpr void operator-=(const cVec& v) { *this = {x - v.x, y - v.y, z - v.z, w}; }
    constexpr void operator*=(f32 k) { *this = {x * k, y * k, z * k, w}; }
};

inline constexpr cVec V0001{0, 0, 0, 1};
inline constexpr cVec V1111{1, 1, 1, 1};
inline constexpr cVec V1001{1, 0, 0, 1};
inline constexpr cVec V0101{0, 1, 0, 1};
inline constexpr cVec V0011{0, 0, 1, 1};
inline constexpr cVec ZeroVec{0, 0, 0, 1};

// clang-format off
constexpr cVec operator+(const cVec& a, const cVec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr cVec operator-(const cVec& a, const cVec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr cVec operator-(const cVec& v) { return {-v.x, -v.y, -v.z}; }
constexpr cVec operator*(const cVec& v, f32 k) { return {v.x * k, v.y * k, v.z * k}; }
constexpr cVec operator*(const cVec& a, const cVec& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

constexpr void VecCopy(cVec& out, const cVec& v) { out = v; }
constexpr void VecSet(cVec& out, f32 x, f32 y, f32 z) { out = {x, y, z}; }
constexpr void VecAdd(cVec& out, const cVec& a, const cVec& b) { out = a + b; }
constexpr void VecSub(cVec& out, const cVec& a, const cVec& b) { out = a - b; }
constexpr void VecMulVec(cVec& out, const cVec& a, const cVec& b) { out = a * b; }

constexpr f32 VecDot(const cVec& a, const cVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr cVec VecLerp(const cVec& from, const cVec& to, f32 t) { return from + (to - from) * t; }

constexpr f32 kelVu0LengthSq(const cVec& v) { return VecDot(v, v); }
inline f32 kelVu0Length(const cVec& v) { return base::sqrt(kelVu0LengthSq(v)); }
inline f32 VecLength(const cVec& v) { return kelVu0Length(v); }
inline f32 kelVu0LengthAB(const cVec& a, const cVec& b) { return kelVu0Length(a - b); }
// clang-format on

constexpr cVec VecCross(const cVec& a, const cVec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The unit vector along `v`; a zero vector stays zero.
inline cVec VecUnit(const cVec& v) {
    const f32 length = kelVu0Length(v);
    return length > 0 ? v * (1 / length) : V0001;
}

// Some unit vector at right angles to `v`.
inline cVec VecPerpendicular(const cVec& v) {
    return VecUnit(VecCross(v, std::fabs(v.x) < std::fabs(v.z) ? V1001 : V0011));
}

constexpr cVec VecSaturate(const cVec& v) {
    return {base::saturate(v.x), base::saturate(v.y), base::saturate(v.z)};
}

inline bool VecIsFinite(const cVec& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The horizontal distance between two points, and its square.
constexpr f32 kelVu0MagnitudeSqXZ(const cVec& a, const cVec& b) {
    const cVec d = a - b;
    return d.x * d.x + d.z * d.z;
}

inline f32 kelVu0MagnitudeXZ(const cVec& a, const cVec& b) {
    return base::sqrt(kelVu0MagnitudeSqXZ(a, b));
}

// The heading in which `to` lies when seen from `from`.
inline f32 VecHeading(const cVec& from, const cVec& to) {
    return kelVu0Atan2(to.x - from.x, to.z - from.z);
}

// Takes w from `a`.
constexpr void kelVu0AddVectorXYZ(cVec& out, const cVec& a, const cVec& b) {
    out = {a.x + b.x, a.y + b.y, a.z + b.z, a.w};
}

inline void kelVu0SinCos(cVec& out, f32 theta) {
    out = {kelVu0Sin(theta), kelVu0Cos(theta), 0, 0};
}

// Keeps w.
inline void Adjust_theta_vec(cVec& angles) {
    angles.setXYZ({Adjust_theta(angles.x), Adjust_theta(angles.y), Adjust_theta(angles.z)});
}
