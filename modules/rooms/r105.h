// What the building's package and its module agree on.
#pragma once

#include "base/types.h"
#include "object/math/vec.h"

namespace building {

inline constexpr u16 kRoom = 0x105;
inline constexpr u16 kBackRoom = 0x101;

// The platform that the module raises and lets fall again, and the coin that rides on it.
inline constexpr const char* kLiftKey = "LIFT";
inline constexpr const char* kRiderKey = "RIDER";
inline constexpr cVec kLiftAt{-3, 0, 2};
inline constexpr f32 kLiftRise = 1.5f;

}  // namespace building
