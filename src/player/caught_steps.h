// The steps of the hero's caught states that the holding enemy writes into him, so that both change phase in the same
// frame. The hero's handlers and the enemy's holds both go by these names.
#pragma once

#include "base/types.h"

enum class CaughtStep : u8 {
    Start,  // the first hold motion
    Hold,
    Second,  // the next phase: the hit, the loop, the death phase
    PlaySecond,
    Escape,  // he breaks free
    PlayEscape,
    Third,  // the alternative ending: release or counter
    PlayThird,
};

// The enemy's catch types, for `pl00::setCatchAct`. Types 28 to 39 start the hero's own finishers.
inline constexpr u32 kFirstFinisherCatch = 28;
inline constexpr u32 kLastFinisherCatch = 39;
