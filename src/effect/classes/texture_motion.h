// How the classes with moving textures move them.
#pragma once

#include <optional>

#include "object/math/scalar.h"

// Keeps a texture offset that moves by less than 2 within -2..2.
constexpr f32 WrapScroll(f32 offset) {
    return offset > 2 ? offset - 2 : offset < -2 ? offset + 2 : offset;
}

// The wave's height at `phase`, which then moves on. The record gives the amplitude in hundredths and the step in
// tenths of a radian. Nothing for a wave that stands still.
inline std::optional<f32> StepWave(f32 (*wave)(f32), f32& phase, f32 amplitude, f32 step) {
    if (step == 0) {
        return std::nullopt;
    }
    const f32 height = wave(phase) * amplitude * 0.01f;
    phase = Adjust_theta(phase + step * 0.1f);
    return height;
}
