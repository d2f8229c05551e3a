/*
 * Renders single characters through FreeType and sets them side by side into a line of text. The
 * constructor fixes size and shape once for the face, and every later glyph gets them. widthOf()
 * and line() both step by the rounded advance from glyph(), so the measured width matches what is
 * drawn.
 */
#include "disc/formats/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace disc {

namespace {

void check(FT_Error error) {
    if (error != 0) {
        throw std::runtime_error(VELNORI_FONT_FILE ": cannot render this font");
    }
}

FT_Fixed fixed(f32 value) {
    // FreeType's 16.16 fixed point: 1 becomes 65536, and 0.5 becomes 32768.
    return std::lround(value * 0x10000);
}

}  // namespace

Typeface::Typeface(const TypeStyle& style) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Owned at once, so that a throw further down still releases it. The face is declared after
    // the library and so is released before it.
    library_.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    check(FT_New_Face(library, VELNORI_FONT_FILE, 0, &face));
    face_.reset(face, FT_Done_Face);

    check(FT_Set_Pixel_Sizes(face, 0, style.height));
    FT_Matrix shape{fixed(style.stretch), fixed(style.slant), 0, fixed(1)};
    FT_Set_Transform(face, &shape, nullptr);
}

RenderedGlyph Typeface::glyph(char character) const {
    // The cast keeps a byte above 127 from turning negative where char is signed. Text is read
    // byte by byte, not as UTF-8.
    check(FT_Load_Char(face_.get(), static_cast<u8>(character), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT));
    const FT_GlyphSlotRec& slot = *face_->glyph;
    const FT_Bitmap& bitmap = slot.bitmap;
    const auto coverage = [&](int x, int y) { return Rgba{255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]}; };
    return {.image = Image::generate(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), coverage),
            .left = slot.bitmap_left,
            .top = slot.bitmap_top,
            .advance = static_cast<int>((slot.advance.x + 32) / 64)};
}

int Typeface::widthOf(std::string_view text) const {
    int width = 0;
    for (const char character : text) {
        width += glyph(character).advance;
    }
    return width;
}

Image Typeface::line(std::string_view text, int width, int height) const {
    Image image(width, height);
    // Centres the capitals: with height 32 and an H 16 high the baseline is 24, and the letters
    // fill rows 8 to 24.
    const int baseline = (height + glyph('H').top) / 2;
    int pen = (width - widthOf(text)) / 2;
    for (const char character : text) {
        const RenderedGlyph each = glyph(character);
        image.draw(pen + each.left, baseline - each.top, each.image);
        pen += each.advance;
    }
    return image;
}

}  // namespace disc
