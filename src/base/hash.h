// A running 64-bit digest (FNV-1a), for telling whether two runs came to the same state.
#pragma once

#include <array>
#include <bit>

#include "base/types.h"

namespace base {

class Hash {
public:
    // The values must have no padding and no pointers.
    template <typename... Values>
    void add(const Values&... values) {
        (addBytes(std::bit_cast<std::array<u8, sizeof(Values)>>(values)), ...);
    }

    u64 value() const { return value_; }

private:
    template <std::size_t Size>
    void addBytes(const std::array<u8, Size>& bytes) {
        for (const u8 byte : bytes) {
            value_ = (value_ ^ byte) * 0x100000001b3;
        }
    }

    u64 value_ = 0xcbf29ce484222325;
};

}  // namespace base
