// The fixed-width number names used everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using s8 = std::int8_t;
using s16 = std::int16_t;
using s32 = std::int32_t;
using s64 = std::int64_t;
using f32 = float;

namespace base {

template <typename E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, std::underlying_type_t<E>>;

// The number behind an enumerator.
template <typename E>
constexpr std::underlying_type_t<E> toNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// `alignment` is a power of two.
template <typename T>
constexpr T alignUp(T value, std::type_identity_t<T> alignment) {
    return (value + alignment - 1) & ~(alignment - 1);
}

}  // namespace base
