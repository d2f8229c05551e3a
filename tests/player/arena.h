// What the room of arena_test.cpp and its module agree on. Things happen while the hero stands at these places.
#pragma once

#include "object/math/vec.h"

namespace arena {

inline constexpr cVec kShrine{-10, 0, 0};  // fills the heat gauge
inline constexpr cVec kTrap{10, 0, 0};     // knocks him down
inline constexpr cVec kBell{0, 0, -10};    // brings in the latecomer and sends him to the shelter
inline constexpr cVec kShelter{-6, 0, 12};

inline constexpr u8 kLatecomer = 1;  // a set number

}  // namespace arena
