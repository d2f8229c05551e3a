// The records of the image files: TIM2 pictures, TM3 packs and bundles. Shared with the disc tool.
#pragma once

#include <array>
#include <optional>

#include "platform/gfx/registers.h"

struct Tim2FileHeader {
    static constexpr u8 kCompact = 0;   // the pictures start right after this header; with any other layout at 128
    static constexpr u8 kSwizzled = 6;  // with the magic "TIM3": one picture, stored as it lies in local memory
    static constexpr u32 kWideHeaderSize = 128;

    std::array<char, 4> magic{'T', 'I', 'M', '2'};
    u8 version = 4;
    u8 layout = kCompact;
    u16 pictureCount = 1;
    std::array<u8, 8> unused{};
};
static_assert(sizeof(Tim2FileHeader) == 16);

enum class Tim2ImageType : u8 { Rgb16 = 1, Rgb24, Rgba32, Indexed4, Indexed8 };

constexpr std::optional<gs::Format> PixelFormatOf(Tim2ImageType type) {
    switch (type) {
        case Tim2ImageType::Rgb16: return gs::Format::Ct16;
        case Tim2ImageType::Rgb24: return gs::Format::Ct24;
        case Tim2ImageType::Rgba32: return gs::Format::Ct32;
        case Tim2ImageType::Indexed4: return gs::Format::T4;
        case Tim2ImageType::Indexed8: return gs::Format::T8;
    }
    return std::nullopt;
}

// The headers of all pictures stand back to back.
struct Tim2Picture {
    u32 totalSize = 0;
    u32 clutSize = 0;
    u32 imageSize = 0;   // the colour table follows this far behind the pixels; also the local memory that they take
    u16 headerSize = 0;  // from here to the pixels
    u16 clutColors = 0;
    u8 pictureFormat = 0;
    u8 mipmapCount = 1;
    u8 clutType = 0;
    Tim2ImageType imageType{};
    u16 width = 0;
    u16 height = 0;
    u64 tex0 = 0;  // gives the size in powers of two and the texture function
    u64 tex1 = 0;
    std::array<u32, 2> unused{};
};
static_assert(sizeof(Tim2Picture) == 48);

// Followed by an offset (u32) for each picture and, aligned to 8, a name (u64) for each.
struct Tm3Header {
    std::array<char, 4> magic{'T', 'M', '3', 0};
    u32 pictureCount = 0;
    u32 unused = 0;
    // 0: each offset leads to a complete image. Otherwise they lead to consecutive `Tm3Record`s, which are followed by
    // this many bytes of local memory, swizzled, and then by the colour tables.
    u32 pixelBytes = 0;
};
static_assert(sizeof(Tm3Header) == 16);

struct Tm3Record {
    Tim2FileHeader file;
    Tim2Picture picture;
};
static_assert(sizeof(Tm3Record) == 64);

// Followed by its entries. The two record arrays hold one DMA ref tag for each `BundleBlock`, and a spare one. A
// record's address counts from the start of its array until the bundle is relocated.
struct BundleHeader {
    static constexpr u32 kRelocated = 0x80000000;

    u32 entryWord = 0;  // the number of entries, and kRelocated
    u16 areaWidth = 0;  // the pixels take as much local memory as a 32-bit image of this size
    u16 areaHeight = 0;
    u32 textureRecords = 0;
    u32 clutRecords = 0;
    u16 textureCount = 0;
    u16 clutCount = 0;
    u32 unused = 0;

    constexpr u32 entryCount() const { return entryWord & ~kRelocated; }
    constexpr bool isRelocated() const { return (entryWord & kRelocated) != 0; }
    constexpr u32 blockCount() const { return u32{areaWidth} * areaHeight / 64; }
};
static_assert(sizeof(BundleHeader) == 24);

struct BundleEntry {
    u32 slotOffset = 0;
    u32 clutCount = 0;
    u64 tex0 = 0;  // its block counts from the bundle's first, and its colour-table block is a table number
    u64 secondRegister = 0;
};
static_assert(sizeof(BundleEntry) == 24);

// A whole upload, ready for the GIF; the pixels follow.
struct BundleBlock {
    Quad setupTag;
    Quad destination;  // counted like the entry's tex0
    Quad position;
    Quad size;
    Quad direction;
    Quad imageTag;
};
static_assert(sizeof(BundleBlock) == 0x60);
