// What the brawl's package and its module agree on.
#pragma once

#include "base/types.h"

namespace brawl {

inline constexpr u8 kFighterCount = 30;

}  // namespace brawl
