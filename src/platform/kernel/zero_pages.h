// Host memory that reads as zero and takes no room until a page of it is first written: for large buffers of which a
// run may touch only a part. Clearing them as they are made would make every page resident at once.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

namespace platform {

class ZeroPages {
public:
    explicit ZeroPages(std::size_t size);
    ZeroPages(const ZeroPages&) = delete;
    ZeroPages& operator=(const ZeroPages&) = delete;
    ~ZeroPages();

    void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

// `count` elements whose value is all-zero bytes until written.
template <typename T>
class ZeroArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    explicit ZeroArray(std::size_t count) : pages_(count * sizeof(T)), count_(count) {}

    T* data() const { return static_cast<T*>(pages_.data()); }
    std::size_t size() const { return count_; }
    T& operator[](std::size_t i) const { return data()[i]; }
    std::span<T> span() const { return {data(), count_}; }

private:
    ZeroPages pages_;
    std::size_t count_ = 0;
};

}  // namespace platform
