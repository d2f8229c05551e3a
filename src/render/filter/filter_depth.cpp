// The effects that follow depth. They read the depth image: the depth buffer as 224 steps from near to far, kept in the
// alpha of the displayed buffer as indices that leave out every multiple of 8.
#include "core/debug/debug_text.h"
#include "render/filter/filter_pass.h"
#include "render/filter/filter_tables.h"

using namespace filter;

namespace {

// A 16-bit depth read as a colour has five bits of green, so green tells apart 32 steps within a band of depths.
constexpr int kStepsPerBand = 32;
constexpr int kBandDepth = 1024;
constexpr int kBands = 7;

struct DepthTables {
    FilterClut fromGreen{};   // to the index of that step in the nearest band
    FilterClut toNextBand{};  // from an index to the one a band further away
};

constexpr DepthTables kTables = [] {
    std::array<u32, 256> indexOfStep{};
    std::array<u32, 256> stepOfIndex{};
    for (u32 index = 0, step = 0; index < 256; step += index++ % 8 != 0) {
        indexOfStep[step] = index;
        stepOfIndex[index] = step;
    }
    DepthTables tables;
    for (u32 i = 0; i < 256; ++i) {
        tables.fromGreen[i] = indexOfStep[(255 - i) >> 3] << 24;
        tables.toNextBand[i] = indexOfStep[(stepOfIndex[i] + kStepsPerBand) & 255] << 24;
    }
    return tables;
}();

void ListTable(const FilterClut& table) {
    for (int i = 0; i < std::ssize(table); ++i) {
        printf(32 + 112 * (i / 32), 8 * (i % 32 + 5), 0, 0, "%02x:%08x", i, table[i]);
    }
}

// Takes the alpha of the work buffer through the table, in the `bands` farthest bands.
constexpr FilterPass MapBands(int bands) {
    return {.source = Indices(kWork, kFull),
            .target = Target(kWork, kFull, gs::kKeepColor),
            .upToDepth = bands * kBandDepth - 1};
}

constexpr FilterPass BlurCopy(int from, int to) {
    return {.source = Source(WorkBlock(from), kHalfBuffer),
            .sampling = {.size = kHalfBuffer},
            .target = Target(WorkBlock(to), kHalfBuffer),
            .size = kHalfBuffer,
            .stripWidth = kNarrowStrips};
}

}  // namespace

void classCFILTER_TAG::prepareDepth() {
    drawPass({.source = Source(kDepth, kFull, gs::Format::Z16S), .target = Target(kWork, kFull)});
    drawPass(ChannelStep(kWork, kWork, kFull, kWideStrips));
    ListTable(kTables.fromGreen);
    uploadClut(kClut, kTables.fromGreen);
    drawPass(MapBands(kBands));
    uploadClut(kClut, kTables.toNextBand);
    for (int bands = 1; bands < kBands; ++bands) {
        drawPass(MapBands(bands));
    }
    drawPass({.source = Source(kWork, kFull), .target = Target(kShown, kFull, gs::kKeepColor)});
}

void classCFILTER_TAG::drawDepthTint() {
    addReg(gs::Rgbaq{gs::kNeutral});
    scaleChannels(BuildClut(FilterTable::Tint, params), {.source = Indices(kShown, kFull)});
}

void classCFILTER_TAG::drawDepthFog() {
    drawPass(CopyToWork(kShown));
    uploadClut(kClut, BuildClut(FilterTable::Fog, params));
    drawPass({.source = Indices(kWork, kFull),
              .sampling = {.size = kFull},
              .blend = gs::kBlendMix,
              .stripWidth = kNarrowStrips});
}

// A small blurred copy of the picture, with the table's alpha at each pixel's depth, is mixed over it. The copy fills
// all 256 rows of its buffer, since all of them are stretched back.
void classCFILTER_TAG::blurByDepth(const FilterClut& table) {
    constexpr int kHalfTexel = gs::kSubpixels / 2;
    uploadClut(kClut, table);
    drawPass({.source = Indices(kShown, kFull),
              .sampling = {.size = kFull, .start = kHalfTexel, .endExtra = kHalfTexel, .filter = gs::kNearest},
              .target = Target(WorkBlock(0), kHalfBuffer, gs::kKeepColor),
              .size = kHalfBuffer});
    drawPass({.source = Source(kDrawn, kFull),
              .sampling = {.size = kFull, .start = kHalfTexel, .endExtra = kHalfTexel},
              .target = Target(WorkBlock(0), kHalfBuffer, gs::kKeepAlpha),
              .size = kHalfBuffer,
              .stripWidth = kNarrowStrips});
    drawPass(BlurCopy(0, 1));
    drawPass(BlurCopy(1, 0));
    // The two copies have each moved it by half a texel.
    drawPass({.source = Source(WorkBlock(0), kHalfBuffer),
              .sampling = {.size = kHalfBuffer, .start = gs::kSubpixels, .endExtra = gs::kSubpixels},
              .blend = gs::kBlendMix,
              .stripWidth = kNarrowStrips});
}

void classCFILTER_TAG::drawDepthBlur() {
    blurByDepth(BuildClut(FilterTable::Depth, params));
}

void classCFILTER_TAG::drawEventBlur() {
    blurByDepth(DepthBlurClut(params.eventBlurStart / 100.0f, params.eventBlurEnd / 100.0f, true));
}

void classCFILTER_TAG::drawDepthView() {
    FilterClut table = IdentityClut();
    for (u32& entry : table) {
        entry = (entry & gs::kKeepColor) | entry >> 25 << 24;
    }
    drawPass(CopyToWork(kShown));
    showIndices(table, kFull.width);
}
