// What the effect gallery's package and its module agree on.
#pragma once

#include "object/math/vec.h"

namespace effect_gallery {

// Exhibit n is the room's effect n + 1, and its name the room's text n.
inline constexpr u16 kExhibitCount = 33;
inline constexpr u16 kKeysHint = kExhibitCount;

// Each is shown for that long, and then the stage stays empty for the rest of its turn.
inline constexpr u32 kShownFrames = 80;
inline constexpr u32 kTurnFrames = 90;

inline constexpr cVec kHeroPlace{-1.9f, 0, 0.6f};

// It burns while the hero is near.
inline constexpr cVec kBrazier{2.9f, 0, -2.5f};
inline constexpr f32 kBrazierReach = 2.5f;

}  // namespace effect_gallery
