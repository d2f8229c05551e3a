// Builds a file's bytes from records. Every format writer starts from this.
#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace disc {

using Blob = std::vector<u8>;

class ByteWriter {
public:
    u32 size() const { return static_cast<u32>(bytes_.size()); }

    // Each `put` appends and answers the offset at which it wrote.
    template <typename T>
    u32 put(const T& record) {
        static_assert(std::is_trivially_copyable_v<T>);
        return putRaw(&record, sizeof record);
    }

    // The elements of a vector, array or span.
    template <typename Records>
    u32 putAll(const Records& records) {
        static_assert(std::is_trivially_copyable_v<std::remove_reference_t<decltype(*std::data(records))>>);
        return putRaw(std::data(records), std::size(records) * sizeof(*std::data(records)));
    }

    // Cut or zero-filled to the size of its field.
    u32 putText(std::string_view text, u32 fieldSize) {
        const u32 offset = putAll(text.substr(0, fieldSize));
        bytes_.resize(offset + fieldSize);
        return offset;
    }

    u32 putZeros(u32 count) { return putText({}, count); }

    // Pads with zeros and answers the new size.
    u32 align(u32 alignment) {
        bytes_.resize(base::alignUp(size(), alignment));
        return size();
    }

    // Overwrites what was put earlier, such as an offset that was not known then.
    template <typename T>
    void patch(u32 offset, const T& record) {
        std::memcpy(&bytes_.at(offset + sizeof record - 1) - (sizeof record - 1), &record, sizeof record);
    }

    Blob take() { return std::move(bytes_); }

private:
    u32 putRaw(const void* data, std::size_t length) {
        const u32 offset = size();
        bytes_.resize(offset + length);
        if (length != 0) {
            std::memcpy(bytes_.data() + offset, data, length);
        }
        return offset;
    }

    Blob bytes_;
};

}  // namespace disc
