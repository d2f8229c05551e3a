// Renders characters of the system's DejaVu Sans Bold, for font sheets and lettered pictures.
#pragma once

#include <memory>
#include <string_view>

#include "disc/formats/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace disc {

struct TypeStyle {
    int height = 22;  // of the em square, in pixels
    f32 stretch = 1;  // horizontal
    f32 slant = 0;    // pixels to the right for each pixel up
};

// White, with the coverage as alpha.
struct RenderedGlyph {
    Image image;
    int left = 0;  // from the pen
    int top = 0;   // above the baseline
    int advance = 0;
};

class Typeface {
public:
    // Throws when the font file cannot be read.
    explicit Typeface(const TypeStyle& style);

    RenderedGlyph glyph(char character) const;
    // One line, centred in a picture of that size by its width and its capitals' height.
    Image line(std::string_view text, int width, int height) const;
    int widthOf(std::string_view text) const;

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
};

}  // namespace disc
