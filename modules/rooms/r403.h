// What the perch's package and its module agree on.
#pragma once

#include "object/math/vec.h"

namespace perch {

inline constexpr u16 kRoom = 0x403;

// The top of the stack of crates that the leader leaps to while his two men fight, and watches from.
inline constexpr cVec kPerchTop{1.954f, 4.0f, -14.872f};

// Set numbers.
enum Member : u8 {
    kLeader,  // kind 0x21c
    kFirst,   // kind 0x208
    kSecond,  // kind 0x20b
    kMemberCount,
};

}  // namespace perch
