// Writes a font: the sheet ("MST") and the glyph attributes ("MSA") of the printable ASCII characters.
#pragma once

#include "disc/formats/byte_writer.h"
#include "ui/text/message_format.h"

namespace disc {

inline constexpr char kFirstFontCharacter = ' ';
inline constexpr char kLastFontCharacter = '~';

// The glyphs follow the button icons.
constexpr u16 glyphOf(char character) {
    return static_cast<u16>(character - kFirstFontCharacter + kButtonIconCount);
}

struct FontFiles {
    Blob sheet;
    Blob attributes;
};

FontFiles writeFont();

}  // namespace disc
