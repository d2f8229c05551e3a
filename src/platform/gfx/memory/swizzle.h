// Where a pixel lies in local memory. Addresses here count nibbles, so that one number names both a word and an element
// in it: bits 0-2 are the nibble in the word, 3-8 the word in the block, 9-13 the block in the page, the rest the page.
// Inside a page each address bit is one coordinate bit, so an address is a column's share plus a row's.
#pragma once

#include <array>
#include <string_view>

#include "platform/gfx/registers.h"

namespace platform::gfx {

inline constexpr int kWordShift = 3;
inline constexpr int kBlockShift = 9;
inline constexpr int kPageShift = 14;
inline constexpr int kPageCount = gs::kBlockCount / gs::kBlocksPerPage;
inline constexpr u32 kAddressMask = (kPageCount << kPageShift) - 1;
inline constexpr int kCoordinateLimit = 2048;

// In the 8- and 4-bit formats this address bit is x2 ^ y1 ^ y2, so both shares hold it.
inline constexpr u32 kTwistBit = 1 << 6;

// How one coordinate's bits spread over the address in a page.
struct SwizzleAxis {
    struct Move {
        u32 mask = 0;
        int shift = 0;  // left; negative is right
    };

    std::array<Move, 7> moves{};
    int moveCount = 0;
    int pageLog2 = 0;  // of the page's size along this axis
    u32 inverted = 0;  // address bits

    constexpr void add(int coordinateBit, int addressBit) {
        int at = 0;
        while (at < moveCount && moves[at].shift != addressBit - coordinateBit) {
            ++at;
        }
        moveCount += at == moveCount;
        moves[at] = {moves[at].mask | 1 << coordinateBit, addressBit - coordinateBit};
        ++pageLog2;
    }

    constexpr u32 spread(u32 coordinate) const {
        u32 address = inverted;
        for (const Move& move : moves) {
            address ^=
                move.shift < 0 ? (coordinate & move.mask) >> -move.shift : (coordinate & move.mask) << move.shift;
        }
        return address;
    }
};

struct Swizzle {
    SwizzleAxis x;
    SwizzleAxis y;
    bool twisted = false;

    // `bits` names the coordinate bit behind each address bit, lowest first; a capital letter inverts it.
    constexpr Swizzle(std::string_view bits, bool isTwisted) : twisted(isTwisted) {
        for (int bit = 0; bit < kPageShift; ++bit) {
            const char name = bits[3 * bit];
            if (name != '-') {
                SwizzleAxis& axis = name == 'x' || name == 'X' ? x : y;
                axis.add(bits[3 * bit + 1] - '0', bit);
                axis.inverted |= name == 'X' || name == 'Y' ? 1 << bit : 0;
            }
        }
    }

    constexpr u32 column(u32 at) const { return x.spread(at) + (at >> x.pageLog2 << kPageShift); }

    constexpr u32 rowInPage(u32 at) const {
        return y.spread(at) | (twisted && (at >> 1 ^ at >> 2) & 1 ? kTwistBit : 0);
    }

    constexpr u32 join(u32 columnShare, u32 rowShare) const {
        const u32 twist = twisted ? rowShare & kTwistBit : 0;
        return ((columnShare ^ twist) + (rowShare ^ twist)) & kAddressMask;
    }
};

//                                  element  word in the block block in the page
inline constexpr Swizzle kSwizzle32{"-- -- -- x0 y0 x1 x2 y1 y2 x3 y3 x4 y4 x5", false};
inline constexpr Swizzle kSwizzle16{"-- -- x3 x0 y0 x1 x2 y1 y2 y3 x4 y4 x5 y5", false};
inline constexpr Swizzle kSwizzleZ16{"-- -- x3 x0 y0 x1 x2 y1 y2 y3 x4 y5 Y4 X5", false};
inline constexpr Swizzle kSwizzle8{"-- y1 x3 x0 y0 x1 x2 y2 y3 x4 y4 x5 y5 x6", true};
inline constexpr Swizzle kSwizzle4{"y1 x3 x4 x0 y0 x1 x2 y2 y3 y4 x5 y5 x6 y6", true};

constexpr const Swizzle& swizzleOf(gs::Format format) {
    switch (format) {
        case gs::Format::Ct16: return kSwizzle16;
        case gs::Format::Z16S: return kSwizzleZ16;
        case gs::Format::T8: return kSwizzle8;
        case gs::Format::T4: return kSwizzle4;
        default: return kSwizzle32;
    }
}

// Swizzle::column for every x below kCoordinateLimit.
const u32* columnTable(gs::Format format);

}  // namespace platform::gfx
