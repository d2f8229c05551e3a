// The quadword that heads a block of constants for the vector unit.
#pragma once

#include "platform/gfx/tags.h"

// Sends the `quadwords` behind it to `address` of the unit's data memory.
constexpr Quad UnpackConstants(int address, gs::Number quadwords) {
    return vif::quad(vif::kNop, vif::kNop, vif::stcycl(4, 4), vif::unpack({.count = quadwords, .address = address}));
}

template <typename Block>
inline constexpr u32 kQuadsOf = sizeof(Block) / sizeof(Quad);
