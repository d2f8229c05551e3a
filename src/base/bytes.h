// A bounded view of loaded data. It owns nothing and no access leaves it: what lies outside reads as absent or zero.
// A default view is absent, which is how lookups say "not there".
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "base/types.h"

namespace base {

class Bytes {
public:
    constexpr Bytes() = default;
    constexpr Bytes(std::nullptr_t) {}
    Bytes(void* data, std::size_t size) : data_(static_cast<u8*>(data)), size_(data ? size : 0) {}

    // Views a vector or array of bytes, which must outlive the view.
    template <typename Container, typename = std::enable_if_t<!std::is_same_v<std::remove_const_t<Container>, Bytes> &&
                                                              std::is_convertible_v<Container&, std::span<u8>>>>
    Bytes(Container& bytes) : Bytes(std::data(bytes), std::size(bytes)) {}

    u8* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    explicit operator bool() const { return data_ != nullptr; }
    std::span<u8> span() const { return {data_, size_}; }

    // Views are the same data when they start at the same place.
    bool operator==(const Bytes& other) const { return data_ == other.data_; }

    bool has(std::size_t offset, std::size_t length) const { return offset <= size_ && length <= size_ - offset; }

    bool hasArray(std::size_t offset, std::size_t count, std::size_t stride) const {
        return offset <= size_ && (stride == 0 || count <= (size_ - offset) / stride);
    }

    // From `offset` to the end; absent when nothing is there.
    Bytes from(std::size_t offset) const { return offset < size_ ? Bytes(data_ + offset, size_ - offset) : Bytes(); }

    // Exactly `length` bytes, or absent.
    Bytes sub(std::size_t offset, std::size_t length) const {
        return has(offset, length) ? Bytes(data_ + offset, length) : Bytes();
    }

    // A copy of the record at any alignment.
    template <typename T>
    std::optional<T> tryRead(std::size_t offset = 0) const {
        return has(offset, sizeof(T)) ? std::optional<T>(read<T>(offset)) : std::nullopt;
    }

    // The same, with a default record in place of one that does not fit.
    template <typename T>
    T read(std::size_t offset = 0) const {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (has(offset, sizeof(T))) {
            std::memcpy(static_cast<void*>(&value), data_ + offset, sizeof(T));
        }
        return value;
    }

    template <typename T>
    bool write(std::size_t offset, const T& value) const {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!has(offset, sizeof(T))) {
            return false;
        }
        std::memcpy(data_ + offset, &value, sizeof(T));
        return true;
    }

    // The record in place; null when it does not fit or is not aligned.
    template <typename T>
    T* at(std::size_t offset = 0) const {
        return array<T>(offset, 1).data();
    }

    // `count` records in place; empty unless all fit and are aligned.
    template <typename T>
    std::span<T> array(std::size_t offset, std::size_t count) const {
        if (!hasArray(offset, count, sizeof(T)) || reinterpret_cast<std::uintptr_t>(data_ + offset) % alignof(T) != 0) {
            return {};
        }
        return {reinterpret_cast<T*>(data_ + offset), count};
    }

    // The text up to its terminator, `maxLength` or the end of the view.
    std::string_view text(std::size_t offset, std::size_t maxLength = std::string_view::npos) const {
        const Bytes rest = from(offset);
        const std::string_view whole(reinterpret_cast<const char*>(rest.data_), std::min(rest.size_, maxLength));
        return whole.substr(0, whole.find('\0'));
    }

    bool startsWith(std::string_view magic) const { return text(0, magic.size()) == magic; }

private:
    u8* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace base

using base::Bytes;
