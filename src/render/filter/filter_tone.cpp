// The effects that follow a pixel's own colour, or that of the last frame.
#include "core/sys.h"
#include "core/system/screen.h"
#include "render/filter/filter_pass.h"
#include "render/filter/filter_tables.h"

using namespace filter;

namespace {

constexpr FilterPass kGreenToIndices = ChannelStep(kDrawn, kWork, kFull, kWideStrips);

}  // namespace

// Multiplies each channel of the picture by that channel of the table, at the indices that the pass reads.
void classCFILTER_TAG::scaleChannels(FilterClut table, FilterPass pass) {
    pass.blend = kScaleDest;
    for (const ColorChannel channel : {ColorChannel::Red, ColorChannel::Green, ColorChannel::Blue}) {
        uploadClutChannel(kClut, table, channel);
        pass.target.keepMask = ~(0xffu << 8 * base::toNumber(channel));
        drawPass(pass);
    }
}

// Replaces the picture by the table's colours at the work buffer's indices.
void classCFILTER_TAG::showIndices(const FilterClut& table, int stripWidth) {
    uploadClut(kClut, table);
    drawPass({.source = Indices(kWork, kFull), .stripWidth = stripWidth});
}

void classCFILTER_TAG::drawAfterimage() {
    gs::Tex0 lastFrame = Source(kShown, kFull);
    lastFrame.bufferWidth = DispBufW / gs::kWidthUnit;
    drawPass({.source = lastFrame,
              .sampling = {.size = {Sys.videoMode == VideoMode::Pal ? PalVisibleW : kFull.width, kFull.height}},
              .blend = gs::blendMixFixed(params.afterimageStrength),
              .stripWidth = kNarrowStrips});
}

void classCFILTER_TAG::drawToneCurve() {
    drawPass(kGreenToIndices);
    scaleChannels(BuildClut(FilterTable::Tone, params), {.source = Indices(kWork, kFull), .sampling = Jittered(kFull)});
}

// Shows the alphas that make a pixel glow.
void classCFILTER_TAG::drawAlphaView() {
    FilterClut table = IdentityClut();
    std::fill_n(table.begin(), gs::kFull, 0);
    drawPass(CopyToWork(kDrawn));
    showIndices(table, kFull.width);
}

void classCFILTER_TAG::drawGreyView() {
    drawPass(kGreenToIndices);
    showIndices(IdentityClut(), kWideStrips);
}

void classCFILTER_TAG::drawSepia() {
    params.toneColors = params.effects.has(FilterEffect::Grey) ? kGreyTone : kSepiaTone;
    toneBlend = gs::kFull;
    toneWidth = kFull.width;
    drawPass(kGreenToIndices);
    uploadClut(kClut, BuildClut(FilterTable::ToneColors, params));
    drawPass({.source = Indices(kWork, kFull), .blend = gs::kBlendMix});
}
