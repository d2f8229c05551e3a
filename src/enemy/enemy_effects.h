// The effects that the enemy framework asks for.
#pragma once

#include "effect/effect_types.h"

namespace EmEffect {

// Of the core block
inline constexpr eEffId DarkWorld = 9;
inline constexpr eEffId DarkWorldEnd = 10;
inline constexpr eEffId BigHit = 15;

// Of the core enemy block
inline constexpr eEffId BystanderHit = 16;

}  // namespace EmEffect
