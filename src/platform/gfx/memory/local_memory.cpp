/*
 * Moves pixels between packed rows and swizzled local memory, and finds the pages that an area
 * covers. A row chooses its format once, then joins each column's share from a table with the
 * row's share. Aligned 8-bit stripes are instead rearranged sixteen words at a time, and writing
 * and comparing them build the same tile. The page sets round outwards, so they may name a page
 * that no pixel touches.
 */
#include "platform/gfx/memory/local_memory.h"

#include <cstring>

namespace platform::gfx {

namespace {

using gs::Format;

template <const Swizzle& kSwizzle>
constexpr auto kColumns = [] {
    std::array<u32, kCoordinateLimit> columns{};
    for (u32 x = 0; x < columns.size(); ++x) {
        columns[x] = kSwizzle.column(x);
    }
    return columns;
}();

// Copies one pixel; both places count nibbles.
template <Format kFormat>
void copyPixel(u8* to, std::size_t toNibble, const u8* from, std::size_t fromNibble) {
    if constexpr (kFormat == Format::T4) {
        const int value = from[fromNibble / 2] >> fromNibble % 2 * 4 & 0xf;
        const int shift = toNibble % 2 * 4;
        // Two pixels share a byte, the even nibble in its low half, so the neighbour's half is
        // read and put back.
        to[toNibble / 2] = (to[toNibble / 2] & ~(0xf << shift)) | value << shift;
    } else {
        std::memcpy(to + toNibble / 2, from + fromNibble / 2, gs::transferBits(kFormat) / 8);
    }
}

// Calls `move` with the format as a type, and each pixel's nibble in local memory and among the packed pixels.
template <Format kFormat, typename Move>
void walkRow(u32 row, int x, int count, std::size_t first, Move move) {
    // T8H uses the 32-bit swizzle, which gives nibble 0 of a word; its pixel is the top byte, six
    // nibbles on.
    constexpr u32 kInWord = kFormat == Format::T8H ? 6 : 0;
    constexpr std::size_t kNibbles = gs::transferBits(kFormat) / 4;
    const u32* columns = columnTable(kFormat);
    for (int i = 0; i < count; ++i) {
        // Columns wrap at 2048: a run of 4 from x = 2046 takes columns 2046, 2047, 0 and 1.
        const u32 address = swizzleOf(kFormat).join(columns[(x + i) & (kCoordinateLimit - 1)], row);
        move(std::integral_constant<Format, kFormat>(), address + kInWord, (first + i) * kNibbles);
    }
}

template <typename Move>
void walkRow(const Surface& surface, int x, int y, int count, std::size_t first, Move move) {
    const u32 row = surface.row(y);
    switch (surface.format) {
        case Format::Ct32: return walkRow<Format::Ct32>(row, x, count, first, move);
        case Format::Ct24: return walkRow<Format::Ct24>(row, x, count, first, move);
        case Format::Ct16: return walkRow<Format::Ct16>(row, x, count, first, move);
        case Format::T8: return walkRow<Format::T8>(row, x, count, first, move);
        case Format::T4: return walkRow<Format::T4>(row, x, count, first, move);
        case Format::T8H: return walkRow<Format::T8H>(row, x, count, first, move);
        case Format::Z16S: return walkRow<Format::Z16S>(row, x, count, first, move);
    }
}

// Sixteen by four 8-bit pixels are sixteen consecutive words, which a few rounds of interleaving put in order.
constexpr int kTileWidth = 16;
using TileRow [[gnu::vector_size(kTileWidth)]] = u8;

// Takes turns between the first or second halves of two rows, kRun bytes at a time.
template <std::size_t kRun, std::size_t kHalf>
TileRow interleaved(TileRow a, TileRow b) {
    // With kRun 1 and kHalf 0 the indices begin 0, 16, 1, 17, which is a0 b0 a1 b1; with kRun 2
    // and kHalf 1 they begin 8, 9, 24, 25.
    return [&]<std::size_t... kByte>(std::index_sequence<kByte...>) {
        return __builtin_shufflevector(a, b,
                                       (kByte / kRun % 2 * 16 + kHalf * 8 + kByte / kRun / 2 * kRun + kByte % kRun)...);
    }
    (std::make_index_sequence<kTileWidth>());
}

using Tile = std::array<TileRow, 4>;

Tile swizzledTile(const u8* pixels, std::size_t stride, bool upperRowsTwisted) {
    TileRow rows[LocalMemory::kStripeRows];
    for (std::size_t y = 0; y < std::size(rows); ++y) {
        TileRow& row = rows[y];
        std::memcpy(&row, pixels + y * stride, sizeof row);
        // Where y1 ^ y2 is set, x2 is flipped, so columns 0-3 trade places with 4-7, and 8-11 with
        // 12-15. That holds for two rows of each stripe: the lower two for y = 0, the upper two
        // for y = 4.
        if ((y < 2) == upperRowsTwisted) {
            row = __builtin_shufflevector(row, row, 4, 5, 6, 7, 0, 1, 2, 3, 12, 13, 14, 15, 8, 9, 10, 11);
        }
    }
    TileRow left[2];
    TileRow right[2];
    for (const int y : {0, 1}) {
        // A word's bytes are ordered by y1, then x3: the first word of row 0 gathers column 0 of
        // rows 0 and 2, then column 8 of rows 0 and 2.
        const TileRow low = interleaved<1, 0>(rows[y], rows[y + 2]);
        const TileRow high = interleaved<1, 1>(rows[y], rows[y + 2]);
        left[y] = interleaved<2, 0>(low, high);
        right[y] = interleaved<2, 1>(low, high);
    }
    return {interleaved<8, 0>(left[0], left[1]), interleaved<8, 1>(left[0], left[1]),
            interleaved<8, 0>(right[0], right[1]), interleaved<8, 1>(right[0], right[1])};
}

// The rows and columns of pages that an area touches.
Rect pageGrid(Format format, const Rect& area) {
    const int xShift = swizzleOf(format).x.pageLog2;
    const int yShift = swizzleOf(format).y.pageLog2;
    return {area.left >> xShift, area.top >> yShift, ((area.right - 1) >> xShift) + 1,
            ((area.bottom - 1) >> yShift) + 1};
}

}  // namespace

const u32* columnTable(Format format) {
    switch (format) {
        case Format::Ct16: return kColumns<kSwizzle16>.data();
        case Format::Z16S: return kColumns<kSwizzleZ16>.data();
        case Format::T8: return kColumns<kSwizzle8>.data();
        case Format::T4: return kColumns<kSwizzle4>.data();
        default: return kColumns<kSwizzle32>.data();
    }
}

void PageSet::add(int first, int count) {
    while (count > 0) {
        first %= kPageCount;
        // A run stays inside one 64-bit word and is at least 1 long, so the shift by 64 - run
        // stays below 64. Pages 510 to 513 set the last two bits of the last word, then pages 0
        // and 1.
        const int run = std::min(count, 64 - first % 64);
        words_[first / 64] |= ~u64{0} >> (64 - run) << first % 64;
        first += run;
        count -= run;
    }
}

void PageSet::add(const PageSet& other) {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        words_[i] |= other.words_[i];
    }
}

bool PageSet::overlaps(const PageSet& other) const {
    u64 shared = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        shared |= words_[i] & other.words_[i];
    }
    return shared != 0;
}

Surface Surface::at(gs::Number block, gs::Number bufferWidth, Format format) {
    const int pageWidth = 1 << swizzleOf(format).x.pageLog2;
    // Part of a page counts as a whole one: 576 pixels of T8, whose pages are 128 wide, give a
    // pitch of 5. A width of 0 gives a pitch of 0.
    return {static_cast<int>(block & (gs::kBlockCount - 1)),
            static_cast<int>(((bufferWidth & 63) * gs::kWidthUnit + pageWidth - 1) / pageWidth), format};
}

PageSet Surface::pages(const Rect& area) const {
    PageSet set;
    if (area.empty()) {
        return set;
    }
    const Rect grid = pageGrid(format, area);
    // A buffer that starts inside a page lays each of its pages across two real ones. Block 40 is
    // 8 blocks into page 1, so two columns from there touch pages 1, 2 and 3.
    const int spill = block % gs::kBlocksPerPage != 0;
    for (int row = grid.top; row < grid.bottom; ++row) {
        set.add(block / gs::kBlocksPerPage + row * pitch + grid.left, grid.right - grid.left + spill);
    }
    return set;
}

bool Surface::foldsOnItself(const Rect& area) const {
    const Rect grid = pageGrid(format, area);
    // Page column `pitch` of one row is column 0 of the next, and more pages than memory has wrap
    // round. Going past the pitch counts even when the area has a single row of pages.
    return grid.right > pitch || (grid.bottom - grid.top) * pitch > kPageCount;
}

void LocalMemory::writeRow(const Surface& surface, int x, int y, int count, const u8* pixels, std::size_t first) {
    u8* memory = reinterpret_cast<u8*>(words());
    walkRow(surface, x, y, count, first, [=](auto format, u32 address, std::size_t packed) {
        copyPixel<format()>(memory, address, pixels, packed);
    });
}

bool LocalMemory::fitsStripe(const Surface& surface, int x, int y, int count) {
    // The last condition is needed because stripes index the column table without wrapping.
    return surface.format == Format::T8 && (x | count) % kTileWidth == 0 && y % kStripeRows == 0 &&
           x + count <= kCoordinateLimit;
}

bool LocalMemory::writeStripe(const Surface& surface, int x, int y, int count, const u8* pixels) {
    if (!fitsStripe(surface, x, y, count)) {
        return false;
    }
    const u32 row = surface.row(y);
    for (int i = 0; i < count; i += kTileWidth) {
        const u32 address = kSwizzle8.join(kColumns<kSwizzle8>[x + i], row);
        const Tile tile = swizzledTile(pixels + i, count, address & kTwistBit);
        // x + i is a multiple of 16, so the twist bit in the address comes from the row alone;
        // without it the address is the first of the tile's sixteen words.
        std::memcpy(words() + ((address & ~kTwistBit) >> kWordShift), tile.data(), sizeof tile);
    }
    return true;
}

// Does not test the fit itself, so `fitsStripe` must have said yes first.
bool LocalMemory::holdsStripe(const Surface& surface, int x, int y, int count, const u8* pixels) const {
    const u32 row = surface.row(y);
    for (int i = 0; i < count; i += kTileWidth) {
        const u32 address = kSwizzle8.join(kColumns<kSwizzle8>[x + i], row);
        const Tile tile = swizzledTile(pixels + i, count, address & kTwistBit);
        if (std::memcmp(words() + ((address & ~kTwistBit) >> kWordShift), tile.data(), sizeof tile) != 0) {
            return false;
        }
    }
    return true;
}

// T4 pixels are merged into their bytes, so the destination must hold defined values beforehand.
void LocalMemory::readRow(const Surface& surface, int x, int y, int count, u8* pixels, std::size_t first) const {
    const u8* memory = reinterpret_cast<const u8*>(words());
    walkRow(surface, x, y, count, first, [=](auto format, u32 address, std::size_t packed) {
        copyPixel<format()>(pixels, packed, memory, address);
    });
}

void LocalMemory::copyPages(const LocalMemory& from, const PageSet& pages) {
    for (int page = 0; page < kPageCount; ++page) {
        if (pages.has(page)) {
            std::copy_n(from.words() + page * kPageWords, kPageWords, words() + page * kPageWords);
        }
    }
}

}  // namespace platform::gfx
