// Numbers as the user writes them, on the command line and in input files.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

// Nothing unless the whole text is a number that fits.
template <typename T>
std::optional<T> parseNumber(std::string_view text, int radix = 10) {
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, radix);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace platform
