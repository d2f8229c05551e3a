// Four floats or four integers at once, as the vertex programs work with them. Compiler vector types, so that every
// machine computes the same values.
#pragma once

#include "object/math/matrix.h"
#include "platform/gfx/vu1.h"

namespace vu {

using platform::gfx::Vu1;

using Float4 = f32 __attribute__((vector_size(16)));
using Int4 = s32 __attribute__((vector_size(16)));

inline constexpr Float4 kXyz = {1, 1, 1, 0};  // multiply by it to clear w

inline Float4 lanes(const cVec& v) {
    return std::bit_cast<Float4>(v);
}

inline Float4 splat(f32 value) {
    return Float4{value, value, value, value};
}

inline Float4 toFloats(Int4 v) {
    return __builtin_convertvector(v, Float4);
}

// Truncates. The lanes are within the range of an integer.
inline Int4 toInts(Float4 v) {
    return __builtin_convertvector(v, Int4);
}

// A lane that is no number becomes 0.
inline Float4 atLeastZero(Float4 v) {
    return v > 0 ? v : Float4{};
}

inline Float4 limited(Float4 v, Float4 high) {
    v = atLeastZero(v);
    return v < high ? v : high;
}

inline f32 dot3(Float4 a, Float4 b) {
    const Float4 product = a * b;
    return product[0] + product[1] + product[2];
}

// w becomes 0.
inline Float4 unit3(Float4 v) {
    const f32 lengthSq = dot3(v, v);
    return lengthSq > 0 ? v * kXyz * (1 / std::sqrt(lengthSq)) : Float4{};
}

struct Matrix {
    Float4 row[4] = {};

    static Matrix from(const cMatrix& m) { return std::bit_cast<Matrix>(m); }
    static Matrix load(const Vu1& vu, int address) {
        return {{vu[address].as<Float4>(), vu[address + 1].as<Float4>(), vu[address + 2].as<Float4>(),
                 vu[address + 3].as<Float4>()}};
    }

    // Both ignore v's own w.
    Float4 direction(Float4 v) const { return row[0] * v[0] + row[1] * v[1] + row[2] * v[2]; }
    Float4 point(Float4 v) const { return direction(v) + row[3]; }
};

}  // namespace vu
