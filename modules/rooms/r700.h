// What the sand pit's package and its module agree on.
#pragma once

#include "object/math/vec.h"

namespace sandPit {

inline constexpr u16 kRoom = 0x700;

// The sinking spot: whoever stands in it struggles, and sinks when he drifts to its middle.
inline constexpr u16 kSinkingSpot = 0;
inline constexpr cVec kSinkingCentre{5, 0, 5};
inline constexpr f32 kSinkingRadius = 3;

// Set numbers.
enum Member : u8 {
    kBurrower,   // dives into the sand and bursts out under the hero
    kDigger,     // the same, with a blow as he comes up
    kTunneller,  // likewise
    kLurker,     // waits under the sand until the hero comes near
    kStroller,   // a plain fighter, who may stray into the sinking spot
    kMemberCount,
};

// They come one at a time: the lurker is there from the start, and each of the others rises once the one before him
// is down.
inline constexpr u8 kOneByOne[] = {kLurker, kBurrower, kDigger, kTunneller, kStroller};

}  // namespace sandPit
