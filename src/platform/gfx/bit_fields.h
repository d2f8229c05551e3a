// How the hardware's 64-bit words are described: a plain struct names the fields, and its `Layout` says where each one
// lies. `gs::bits` and `gs::decode` go between the two forms, so builders and the device share one description.
#pragma once

#include <bit>
#include <type_traits>

#include "base/types.h"

// The 128-bit unit in which everything travels to the graphics device.
struct alignas(16) Quad {
    u64 low = 0;
    u64 high = 0;

    friend constexpr bool operator==(const Quad&, const Quad&) = default;
};
static_assert(sizeof(Quad) == 16);

namespace gs {

// Takes any 32-bit integer without a cast. Bits beyond the field's width are dropped.
using Number = s64;

template <auto Member, int First, int Width>
struct Field {
    static constexpr u64 kMask = (u64{1} << Width) - 1;

    template <class Word>
    static constexpr u64 pack(const Word& word) {
        if constexpr (std::is_same_v<decltype(word.*Member), const float&>) {
            return u64{std::bit_cast<u32>(word.*Member)} << First;
        } else {
            return (static_cast<u64>(word.*Member) & kMask) << First;
        }
    }

    template <class Word>
    static constexpr void unpack(Word& word, u64 bits) {
        using Type = std::remove_reference_t<decltype(word.*Member)>;
        if constexpr (std::is_same_v<Type, float>) {
            word.*Member = std::bit_cast<float>(static_cast<u32>(bits >> First));
        } else {
            word.*Member = static_cast<Type>(bits >> First & kMask);
        }
    }
};

template <class... Each>
struct Fields {
    template <class Word>
    static constexpr u64 pack([[maybe_unused]] const Word& word) {
        return (u64{0} | ... | Each::pack(word));
    }

    template <class Word>
    static constexpr void unpack(Word& word, u64 bits) {
        (Each::unpack(word, bits), ...);
    }
};

template <class Word>
constexpr u64 bits(const Word& word) {
    return Word::Layout::pack(word);
}

template <class Word>
constexpr Word decode(u64 bits) {
    Word word;
    Word::Layout::unpack(word, bits);
    return word;
}

}  // namespace gs
