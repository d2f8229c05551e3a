// What the small enemies' placements in the yard and the street and their cues in those rooms' modules agree on.
#pragma once

#include "object/math/vec.h"

namespace roster {

// In the yard: set numbers, and the trigger that sends the creature off on its walk.
inline constexpr u8 kCreature = 32;
inline constexpr u8 kSpottedCreature = 33;
inline constexpr u16 kCreatureLeaves = 32;
inline constexpr cVec kCreatureHome{2.6f, 0, -2.5f};
inline constexpr cVec kSpottedCreatureHome{-2.6f, 0, -1.5f};
inline constexpr cVec kTerraceSteps{-3, 0, 5};

// In the street.
inline constexpr u8 kFirstPigeon = 32;
inline constexpr u8 kPigeonCount = 5;
inline constexpr cVec kFlock{3, 0, 8.5f};

}  // namespace roster
