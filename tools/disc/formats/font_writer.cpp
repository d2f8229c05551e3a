#include "disc/formats/font_writer.h"

#include <cctype>

#include "disc/formats/image_writer.h"
#include "disc/formats/typeface.h"
#include "render/texture/vram_layout.h"
#include "ui/text/font_format.h"

namespace disc {

namespace {

constexpr int kCell = 32;
constexpr int kSheetSide = 256;
constexpr int kCellsPerRow = kSheetSide / kCell;
constexpr int kGlyphCount = glyphOf(kLastFontCharacter) + 1;

// Lines overlap by up to eight rows, so the ink keeps to the middle of its cell.
constexpr int kBaseline = 23;
constexpr int kMargin = 2;

// A texel has four bits, two for each of the glyphs in its cell.
constexpr int kLevelBits = 2;
constexpr int kFullLevel = 3;

class Sheet {
public:
    GlyphWord put(int index, const RenderedGlyph& glyph);
    Blob takePixels() { return std::move(pixels_); }

private:
    // The whole sheet, though the glyphs fill only part of it: a glyph's sprite spans its cell, and the filter reads
    // the texel row under the cell, which would otherwise show what another texture left in that memory.
    Blob pixels_ = Blob(kSheetSide * kSheetSide / 2);
};

GlyphWord Sheet::put(int index, const RenderedGlyph& glyph) {
    const int top = kBaseline - glyph.top;
    const int firstX = index / 2 % kCellsPerRow * kCell + kMargin;
    const int firstY = index / 2 / kCellsPerRow * kCell + top;
    for (int y = 0; y < glyph.image.height(); ++y) {
        for (int x = 0; x < glyph.image.width(); ++x) {
            const int level = (glyph.image.at(x, y).a * kFullLevel + 127) / 255;
            const int texel = (firstY + y) * kSheetSide + firstX + x;
            pixels_.at(texel / 2) |= level << (index % 2 * kLevelBits + texel % 2 * 4);
        }
    }
    const int width = glyph.image.width() != 0 ? glyph.image.width() : glyph.advance - 1;
    return {.left = kMargin, .top = static_cast<u32>(top), .right = static_cast<u32>(kMargin + width - 1)};
}

// Two tables of 8 x 2 colours side by side, so that they land one memory block apart.
BundleUpload palettes() {
    ByteWriter colors;
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 16; ++x) {
            const int texel = row * 8 + x % 8;
            const int level = texel >> (x / 8 * kLevelBits) & kFullLevel;
            colors.put(deviceColor(kWhite.withAlpha(static_cast<f32>(level) / kFullLevel)));
        }
    }
    return {.destination = {.bufferWidth = 1}, .size = {16, 2}, .pixels = colors.take()};
}

Blob writeSheet(const Blob& pixels) {
    const gs::Tex0 tex0{.bufferWidth = GetTexBufWidth(gs::Format::T4, kSheetSide),
                        .format = gs::Format::T4,
                        .widthLog2 = GetTexSizeLog2(kSheetSide),
                        .heightLog2 = GetTexSizeLog2(kSheetSide),
                        .clutLoad = 1};
    return writeBundleContent({.entries = {{.clutCount = 2, .tex0 = gs::bits(tex0)}},
                               .blockCount = kSheetSide * kSheetSide / 2 / gs::kBlockBytes,
                               .textures = {{{0, tex0.bufferWidth, tex0.format}, {kSheetSide, kSheetSide}, pixels}},
                               .cluts = {palettes()}});
}

}  // namespace

FontFiles writeFont() {
    const Typeface face({.height = 22});
    Sheet sheet;
    std::vector<GlyphWord> glyphs(kGlyphCount);
    for (char character = kFirstFontCharacter; character <= kLastFontCharacter; ++character) {
        GlyphWord& word = glyphs[glyphOf(character)];
        word = sheet.put(glyphOf(character), face.glyph(character));
        word.charClass = std::isalnum(character) ? 0 : GlyphWord::kSilent;
    }

    ByteWriter attributes;
    attributes.put(
        FontHeader{.sheetWidth = kSheetSide, .sheetHeight = kSheetSide, .cellWidth = kCell, .cellHeight = kCell});
    attributes.putAll(glyphs);
    return {writeSheet(sheet.takePixels()), attributes.take()};
}

}  // namespace disc
