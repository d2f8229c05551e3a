// The device's 4 MB of local memory, the buffers that are laid over it, and sets of its pages, by which the renderer
// tells which pieces of work may overlap in time.
#pragma once

#include <algorithm>
#include <bit>
#include <span>

#include "platform/gfx/memory/swizzle.h"
#include "platform/kernel/zero_pages.h"

namespace platform::gfx {

// Pixels; `right` and `bottom` lie just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    int area() const { return (right - left) * (bottom - top); }

    Rect clippedTo(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    Rect joinedWith(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const Rect&) const = default;
};

class PageSet {
public:
    // Pages wrap at the end of memory.
    void add(int first, int count);
    void add(const PageSet& other);
    bool has(int page) const { return words_[page / 64] >> page % 64 & 1; }
    bool overlaps(const PageSet& other) const;
    template <typename Visit>
    void forEach(Visit visit) const {
        for (std::size_t word = 0; word < words_.size(); ++word) {
            for (u64 bits = words_[word]; bits != 0; bits &= bits - 1) {
                visit(static_cast<int>(word * 64) + std::countr_zero(bits));
            }
        }
    }

private:
    std::array<u64, kPageCount / 64> words_{};
};

// A buffer: where it starts, how wide its rows of pages are, and its format.
struct Surface {
    int block = 0;
    int pitch = 0;  // pages in a row
    gs::Format format = gs::Format::Ct32;

    // `bufferWidth` is in gs::kWidthUnit.
    static Surface at(gs::Number block, gs::Number bufferWidth, gs::Format format);

    u32 row(u32 y) const {
        const Swizzle& swizzle = swizzleOf(format);
        return (block << kBlockShift) + ((y >> swizzle.y.pageLog2) * pitch << kPageShift) + swizzle.rowInPage(y);
    }

    PageSet pages(const Rect& area) const;
    // Whether two pixels of the area can share their memory.
    bool foldsOnItself(const Rect& area) const;

    bool operator==(const Surface&) const = default;
};

class LocalMemory {
public:
    u32* words() { return words_.data(); }
    const u32* words() const { return words_.data(); }

    // Move `count` pixels of a row, from x on, to or from packed pixel number `first` of `pixels`.
    void writeRow(const Surface& surface, int x, int y, int count, const u8* pixels, std::size_t first);
    void readRow(const Surface& surface, int x, int y, int count, u8* pixels, std::size_t first) const;

    // The usual upload, much faster: kStripeRows rows of `count` 8-bit pixels each. False, and nothing is written,
    // unless they fill whole cache lines of local memory.
    static constexpr int kStripeRows = 4;
    bool writeStripe(const Surface& surface, int x, int y, int count, const u8* pixels);
    // Whether a stripe that fits holds these pixels already.
    static bool fitsStripe(const Surface& surface, int x, int y, int count);
    bool holdsStripe(const Surface& surface, int x, int y, int count, const u8* pixels) const;

    void copyPages(const LocalMemory& from, const PageSet& pages);

private:
    static constexpr int kPageWords = 1 << (kPageShift - kWordShift);

    // Reads as zero, and only the pages drawn or uploaded to take room: a snapshot holds the few that textures read.
    platform::ZeroArray<u32> words_{kPageCount * kPageWords};
};

}  // namespace platform::gfx
