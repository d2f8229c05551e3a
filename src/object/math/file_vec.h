// Numbers as model and motion files store them.
#pragma once

#include "object/math/vec.h"

// No real position, angle or rate comes near this; a float beyond it, or no number at all, marks its file as corrupt.
constexpr bool IsPlausible(f32 value) {
    constexpr f32 kLimit = 1e7f;
    return value >= -kLimit && value <= kLimit;
}

// Three floats with no fourth and no alignment beyond their own.
struct FileVec {
    f32 x = 0;
    f32 y = 0;
    f32 z = 0;

    static constexpr FileVec from(const cVec& v) { return {v.x, v.y, v.z}; }
    constexpr operator cVec() const { return {x, y, z}; }
    constexpr bool isPlausible() const { return IsPlausible(x) && IsPlausible(y) && IsPlausible(z); }
};
