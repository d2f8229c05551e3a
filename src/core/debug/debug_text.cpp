/*
 * Formats short texts into one shared buffer and draws them glyph by glyph from a font texture.
 * The entries first test whether the text starts near the screen; then drawFormatted cuts it,
 * drawString places its characters and drawGlyph sends each as a textured rectangle. Font, glyph
 * size and glyph count are shared by all calls, so Moji_init must run before text can appear, and
 * Moji_frame_reset before the first text of a frame.
 */
#include "core/debug/debug_text.h"

#include <cstdarg>

#include "core/disc/dir.h"
#include "core/disc/file_names.h"
#include "core/memory/heap.h"
#include "core/system/screen.h"
#include "platform/disc/archive_format.h"
#include "render/screen/primitives.h"
#include "render/texture/vram_layout.h"

namespace {

// The font is 256 x 32 texels of 8 x 8 cells, starting at the space.
constexpr int kCell = 8;
constexpr int kCellsPerRow = 32;
constexpr f32 kFontWidth = 256;
constexpr f32 kFontHeight = 32;

constexpr u32 kMaxGlyphs = 2048;
constexpr u32 kGlyphPriority = 1;
constexpr f32 kNearestDepth = 0xffff;
constexpr MojiColor kGlyphsOnly = 0x8;
constexpr MojiColor kLastPaletteColor = 15;
constexpr std::array<u32, 8> kPalette{0x80808080, 0x80800000, 0x80000080, 0x80800080,
                                      0x80008000, 0x80808000, 0x80008080, 0x80404040};

// The control codes 1 to 4 stand for the font's four symbols.
constexpr std::array<u8, 5> kSymbolCodes{0, 125, 96, 124, 123};

struct DebugText {
    u8 glyphWidth = kCell;
    u8 glyphHeight = kCell;
    u32 glyphCount = 0;  // in this frame
    Bytes font;
    std::array<char, 512> line{};
};

DebugText text;

void drawGlyph(u8 code, int x, int y, MojiColor color) {
    // Only the first glyph after a reset selects the font, and the later ones rely on it. Without
    // the reset the texture would not be selected again.
    if (text.glyphCount++ == 0) {
        Gp_select_texture(text.font, STENCIL_COCKPIT_ADDR, vram::kSpriteClut, eOtType::Debug, kGlyphPriority + 1);
    }
    // Cells count from the space: 'A' is 65 - 32 = 33, so column 1, row 1 and texel (8, 8).
    // Control code 1 becomes 125, cell 93, texel (232, 16).
    const int cell = (code < kSymbolCodes.size() ? kSymbolCodes[code] : code) - ' ';
    const auto left = static_cast<f32>(cell % kCellsPerRow * kCell);
    const auto top = static_cast<f32>(cell / kCellsPerRow * kCell);
    GP_INFO info{.flags = GpFlag::TexRect,
                 .st = {left / kFontWidth, top / kFontHeight, (left + kCell) / kFontWidth, (top + kCell) / kFontHeight},
                 .test = {.depth = gs::DepthTest::GEqual}};
    const bool fromPalette = color <= kLastPaletteColor;
    // Colour 3 sets the test and 11 clears it, though both take palette entry 3. In a colour word
    // that bit is part of the colour, so the test is set whatever it holds.
    info.flags.set(GpFlag::Test, !fromPalette || (color & kGlyphsOnly) == 0);
    const std::array<cVec, 2> corners{
        {{static_cast<f32>(x), static_cast<f32>(y), kNearestDepth},
         {static_cast<f32>(x + text.glyphWidth), static_cast<f32>(y + text.glyphHeight), kNearestDepth}}};
    Gp_draw_debugChar(corners, fromPalette ? kPalette[color % kPalette.size()] : color, &info, eOtType::Debug,
                      kGlyphPriority);
}

void drawString(std::string_view string, int startX, int y, MojiColor color) {
    int x = startX;
    for (const char letter : string) {
        // Past the limit the rest of the string is dropped. Spaces move x without spending a
        // glyph.
        if (text.glyphCount > kMaxGlyphs) {
            return;
        }
        if (letter == '\n') {
            x = startX;
            y += text.glyphHeight;
            continue;
        }
        if (letter != ' ') {
            drawGlyph(static_cast<u8>(letter), x, y, color);
        }
        x += text.glyphWidth;
    }
}

// Tests only where the text starts: at line height 8, y = -8 passes, while y = -9 drops the whole
// text.
bool isNearScreen(int y, int lineHeight) {
    return y >= -lineHeight && y <= 2 * DISPLAY_H + lineHeight;
}

// Cuts the text at the right edge, as if its characters were `cutWidth` wide. False when it starts beyond it.
bool drawFormatted(int x, int y, MojiColor color, int cutWidth, const char* format, std::va_list arguments) {
    if (x >= DISPLAY_W) {
        return false;
    }
    std::vsnprintf(text.line.data(), text.line.size(), format, arguments);
    if (text.font) {
        // With 20 pixels left and a width of 8, 20 / 8 keeps 2 characters. The early return above
        // keeps this count from going negative, which substr would take as a huge length.
        drawString(std::string_view(text.line.data()).substr(0, (DISPLAY_W - x) / cutWidth), x, y, color);
    }
    return true;
}

// Columns and rows are 13-bit signed numbers.
int pixelOf(int cell) {
    // The product wraps to 16 bits: cell 8191 gives 65528, which becomes -8, the same as cell -1.
    return static_cast<s16>(static_cast<u32>(cell) * kCell);
}

}  // namespace

void Moji_init() {
    const char* path = Sys.debug.has(TestFlag::SecondDebugFont) ? kSecondDebugFontPath : kDebugFontPath;
    // readFile needs room for whole sectors, not just for the file's own size.
    const u32 size = base::alignUp(Dir.getFileSize(path), platform::kSectorSize);
    text = {.font = Dir.readFile(path, SystemHeap.allocBytes(size, 64))};
}

void Moji_frame_reset() {
    text.glyphCount = 0;
}

void Moji_size_set(u8 width, u8 height) {
    const bool given = width != 0 && height != 0;
    text.glyphWidth = given ? width : kCell;
    text.glyphHeight = given ? height : kCell;
}

bool Moji_print_off() {
    return true;
}

int printf(int width, int height, int x, int y, MojiColor color, int, const char* format, ...) {
    if (Moji_print_off() || !isNearScreen(y, text.glyphHeight)) {
        return 1;
    }
    // Each size is cut to a byte, so a width of 256 becomes 0 and gives 8 x 8. The row test above
    // still used the earlier height.
    Moji_size_set(static_cast<u8>(width), static_cast<u8>(height));
    std::va_list arguments;
    va_start(arguments, format);
    const bool drawn = drawFormatted(x, y, color, text.glyphWidth, format, arguments);
    va_end(arguments);
    // Goes back to 8 x 8, not to the size that was current before the call.
    Moji_size_set(0, 0);
    return !drawn;
}

int printf(int x, int y, MojiColor color, int, const char* format, ...) {
    if (Moji_print_off() || !isNearScreen(y, text.glyphHeight)) {
        return 1;
    }
    std::va_list arguments;
    va_start(arguments, format);
    const bool drawn = drawFormatted(x, y, color, text.glyphWidth, format, arguments);
    va_end(arguments);
    return !drawn;
}

void printf(int column, int row, MojiColor color, const char* format, ...) {
    if (!isNearScreen(pixelOf(row), kCell)) {
        return;
    }
    std::va_list arguments;
    va_start(arguments, format);
    drawFormatted(pixelOf(column), pixelOf(row), color, kCell, format, arguments);
    va_end(arguments);
}
