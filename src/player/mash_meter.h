// The one button-mashing meter of the hero: the pummel, the pull, the finishers and the fist fight all go by it. A
// level rises when presses come quicker than the level's interval limit and falls when they come slower; without
// presses it drops by one every `kDecayFrames` once `kReloadFrames` have passed since the last press. Each action
// gives its own limits, its top level (the last index of the limits), its start level and its motion rates.
//
// The meter lives in the hero's scratch words: `actTimer` counts the frames since the last press, `actTimer2` holds
// the level and `actTimer3` the frames until the level drops.
#pragma once

#include <span>

#include "base/types.h"

struct MashRule {
    std::span<const s32> limits;  // by level
    std::span<const f32> rates;   // by level; empty when the action sets no rate
    s32 startLevel = 0;
    // The pummel goes on only while the decay runs, so at level 0 the decay stays out instead of reloading.
    bool restsAtFloor = false;
};

inline constexpr s32 kMashReloadFrames = 10;
inline constexpr s32 kMashDecayFrames = 5;

namespace MashLimits {
inline constexpr s32 kPummel[] = {999, 6, 5, 4, 3, 2};
inline constexpr s32 kFiveLevels[] = {999, 6, 5, 4, 3};
inline constexpr s32 kEightLevels[] = {9, 8, 7, 6, 5, 4, 3, 2};
}  // namespace MashLimits

inline constexpr MashRule kPummelMash{.limits = MashLimits::kPummel, .restsAtFloor = true};
