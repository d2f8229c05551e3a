// One pass of a screen filter: a sprite from one buffer of video memory into another. Private to render/filter.
#pragma once

#include <optional>

#include "render/filter/filter.h"
#include "render/texture/vram_layout.h"

namespace filter {

// Video memory, in blocks.
inline constexpr int kShown = DispFbp * gs::kBlocksPerPage;  // the displayed buffer; its alpha holds the depth image
inline constexpr int kDrawn = kDrawPage * gs::kBlocksPerPage;
inline constexpr int kDepth = kDepthPage * gs::kBlocksPerPage;
inline constexpr int kClut = VramClutBlock(1);
inline constexpr int kWork = kWorkPage * gs::kBlocksPerPage;  // one full-size buffer, or four of half the size

constexpr int WorkBlock(int buffer) {
    return kWork + 0x400 * buffer;
}

struct Size {
    int width = 0;
    int height = 0;
};

inline constexpr Size kFull{512, 448};
inline constexpr Size kHalf{256, 224};
inline constexpr Size kHalfBuffer{256, 256};

inline constexpr int kNarrowStrips = 32;
inline constexpr int kWideStrips = 64;

inline constexpr gs::Alpha kScaleDest{gs::BlendColor::Dest, gs::BlendColor::Zero, gs::BlendFactor::SourceAlpha,
                                      gs::BlendColor::Zero};

// Texel coordinates in sixteenths: `start` on both axes at the top left, `size` + `endExtra` at the bottom right.
struct Sampling {
    Size size;
    int start = 0;
    int endExtra = 0;
    gs::Tex1 filter = gs::kBilinear;
    bool jittered = false;    // every other such pass starts a texel further on
    bool byFraction = false;  // sent as fractions of a square texture
};

constexpr Sampling OneToOne(Size size) {
    return {.size = size, .start = 8, .endExtra = 9, .filter = gs::kNearest};
}

constexpr Sampling Jittered(Size size) {
    return {.size = size, .jittered = true};
}

// The whole of a buffer as wide as `size`, taken as it is.
constexpr gs::Tex0 Source(int block, Size size, gs::Format format = gs::Format::Ct32) {
    return {.block = block,
            .bufferWidth = size.width / gs::kWidthUnit,
            .format = format,
            .widthLog2 = std::bit_width(size.width - 1u),
            .heightLog2 = std::bit_width(size.height - 1u),
            .useAlpha = true,
            .function = gs::TexFunction::Decal,
            .clutBlock = kClut,
            .clutLoad = gs::isIndexed(format)};
}

// A buffer's alpha, through the colour table.
constexpr gs::Tex0 Indices(int block, Size size) {
    return Source(block, size, gs::Format::T8H);
}

constexpr gs::Frame Target(int block, Size size, u32 keepMask = 0, gs::Format format = gs::Format::Ct32) {
    return {block / gs::kBlocksPerPage, size.width / gs::kWidthUnit, format, keepMask};
}

inline constexpr gs::Frame kPictureColor = Target(kDrawn, kFull, gs::kKeepAlpha);

constexpr gs::Clamp Region(int left, int top, Size size) {
    return {gs::Wrap::Region, gs::Wrap::Region, left, size.width - 1, top, size.height - 1};
}

}  // namespace filter

struct FilterPass {
    std::optional<gs::Tex0> source;  // without one the pass fills with the current colour
    filter::Sampling sampling = filter::OneToOne(filter::kFull);
    std::optional<gs::Clamp> clamp;  // by default to what is sampled
    gs::Frame target = filter::kPictureColor;
    std::optional<gs::Alpha> blend;
    filter::Size size = filter::kFull;
    int stripWidth = filter::kWideStrips;
    int shiftX = 0;  // sixteenths of a pixel
    int shiftY = 0;
    std::optional<int> upToDepth;  // only pixels whose stored depth is at most this
};

namespace filter {

// Moves each pixel's green into the alpha of the target. Seen as 16-bit pixels, the two halves of a word lie eight
// columns apart, so it is a copy moved by eight that writes high bytes only.
constexpr FilterPass ChannelStep(int from, int to, Size size, int stripWidth) {
    constexpr u32 kKeepLowByte = 0x3fff;
    const Size halves{size.width, 2 * size.height};
    return {.source = Source(from, halves, gs::Format::Ct16),
            .sampling = OneToOne(halves),
            .target = Target(to, halves, kKeepLowByte, gs::Format::Ct16),
            .size = halves,
            .stripWidth = stripWidth,
            .shiftX = 8 * gs::kSubpixels};
}

constexpr FilterPass CopyToWork(int from) {
    return {.source = Source(from, kFull), .target = Target(kWork, kFull)};
}

}  // namespace filter
