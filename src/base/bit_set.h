// A set of numbered bits over 32-bit words, counted from the most significant bit of the first word, as files and saves
// store them. A number outside the set reads as clear and cannot be set.
#pragma once

#include <array>

#include "base/types.h"

namespace base {

// The mask of bit `number` within its word.
constexpr u32 bitMask(u32 number) {
    return 0x80000000u >> (number % 32);
}

template <u32 Count>
struct BitSet {
    std::array<u32, (Count + 31) / 32> words{};

    constexpr bool has(u32 number) const { return number < Count && (words[number / 32] & bitMask(number)) != 0; }

    constexpr void set(u32 number, bool on = true) {
        if (number < Count) {
            u32& word = words[number / 32];
            word = on ? word | bitMask(number) : word & ~bitMask(number);
        }
    }

    constexpr void clear(u32 number) { set(number, false); }
    constexpr void reset() { words = {}; }
    constexpr bool any() const { return *this != BitSet{}; }
    constexpr bool operator==(const BitSet&) const = default;
};

}  // namespace base

using base::BitSet;
