// Where textures and colour tables lie in the graphics device's memory, in blocks of 256 bytes. Header-only, so the
// disc tool uses it too.
#pragma once

#include "core/system/display_layout.h"
#include "platform/gfx/registers.h"

namespace vram {

inline constexpr u32 kClutBlocks = 4;  // that one colour table takes

inline constexpr u32 kCapturedImage = 5120;  // 256 x 256, 32-bit; it lies inside the buffer being drawn
inline constexpr u32 kPermanentCluts = 7168;
inline constexpr u32 kFrameCluts = 7200;  // every pool of the texture manager starts here each frame
inline constexpr u32 kSpriteClut = 7408;
inline constexpr u32 kFixedSheetClut = 7616;
inline constexpr u32 kClutsEnd = kDepthPage * gs::kBlocksPerPage;
inline constexpr u32 kPermanentTextures = 9728;  // the first is the blob shadow
inline constexpr u32 kFrameTextures = 10240;
inline constexpr u32 kTextImages = 15104;  // a font's sheet, an icon or a balloon, just before it is drawn
inline constexpr u32 kFixedSheet = 15136;  // 512 x 512, 4-bit

}  // namespace vram

// Where each sprite's image goes, just before it is drawn.
inline constexpr u32 STENCIL_COCKPIT_ADDR = 0x3800;

constexpr u32 VramClutBlock(u32 clutSlot) {
    return vram::kPermanentCluts + vram::kClutBlocks * clutSlot;
}

// Bits that one pixel takes in a row of an image; 0 for a number that is no pixel format.
constexpr u32 GetTexPixelBits(gs::Format format) {
    // The device draws only some of these, but the size rules cover the console's whole set.
    constexpr struct {
        u8 format;
        u8 bits;
    } kFormats[] = {{0x00, 32}, {0x01, 32}, {0x30, 32}, {0x31, 32}, {0x02, 16}, {0x0a, 16}, {0x32, 16},
                    {0x3a, 16}, {0x13, 8},  {0x1b, 8},  {0x14, 4},  {0x24, 4},  {0x2c, 4}};
    for (const auto& row : kFormats) {
        if (row.format == base::toNumber(format)) {
            return row.bits;
        }
    }
    return 0;
}

// The buffer width that holds `width` pixels, in units of 64; 0 for an unknown format.
constexpr u32 GetTexBufWidth(gs::Format format, u32 width) {
    const u32 units = (width + gs::kWidthUnit - 1) / gs::kWidthUnit;
    if (format == gs::Format::T8 || format == gs::Format::T4) {
        return base::alignUp(units, 2);
    }
    return GetTexPixelBits(format) != 0 ? units : 0;
}

// The smallest n for which 2^n is at least `value`.
constexpr u32 GetTexSizeLog2(u32 value) {
    return value > 1 ? std::bit_width(value - 1) : 0;
}
