// The ramps and colour tables that the screen filters are made of. Private to render/filter.
#pragma once

#include "render/filter/filter.h"

namespace filter {

inline constexpr u32 kUnchanged = 0x80808080;

constexpr FilterRamp WithEvenAlpha(FilterRamp ramp, u32 alpha, std::array<u16, 4> positions) {
    ramp.alphaCount = positions.size();
    ramp.alphas = {{alpha, alpha, alpha, alpha}, {positions[0], positions[1], positions[2], positions[3]}};
    return ramp;
}

inline constexpr std::array<u16, 4> kSepiaStops{0, 20, 200, 255};
inline constexpr FilterRamp kSepiaTone =
    WithEvenAlpha(FilterRamp::make({{0x20202b2b, 0}, {0x30203240, 20}, {0x806080a0, 200}, {0xff608098, 255}}, {}),
                  0x60606060, kSepiaStops);
inline constexpr FilterRamp kGreyTone =
    WithEvenAlpha(FilterRamp::make({{0x10101010, 0}, {0x30303030, 80}, {0x40404040, 110}, {0xa0a0a0a0, 255}}, {}),
                  kUnchanged, {0, 80, 110, 255});

// The parameters of a room without "FI2".
FilterParams DefaultParams();

// Entry i is i in all four bytes.
FilterClut IdentityClut();

// The table of a ramp or, for FilterTable::Depth, of the depth blur.
FilterClut BuildClut(FilterTable which, const FilterParams& params);

// The alphas rise from 0 to 128 between two view depths. Beyond the end they stay 128, or with `bandOnly` drop to 0.
FilterClut DepthBlurClut(f32 start, f32 end, bool bandOnly);

// In the order in which the device stores it.
FilterClut StagedClut(const FilterClut& table);

}  // namespace filter
