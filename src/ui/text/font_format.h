// The glyph attributes of a font ("MSA"), shared by the game and the disc tool. The sheet ("MST") is a texture bundle.
// Two glyphs share a cell: glyph i lies in cell i / 2, and its low bit picks the palette that shows it.
#pragma once

#include "base/types.h"

// Bits 12 to 14 of a character code.
enum class eFontKind : u8 { System, SystemExtra, Room, Layout, Menu };
inline constexpr u32 kFontKindCount = 5;

struct FontHeader {
    u16 marker = 1;  // never 0
    u16 sheetWidth = 0;
    u16 sheetHeight = 0;
    u8 cellWidth = 0;
    u8 cellHeight = 0;
};
static_assert(sizeof(FontHeader) == 8);

// One for each glyph, after the header.
struct GlyphWord {
    static constexpr u32 kSilent = 0x1;  // a class bit: typing it makes no voice sound

    u32 charClass : 8 = 0;
    u32 left : 6 = 0;
    u32 top : 6 = 0;
    u32 right : 6 = 0;
    u32 reserved : 6 = 0;

    s32 width() const { return static_cast<s32>(right) - static_cast<s32>(left) + 1; }
};
static_assert(sizeof(GlyphWord) == 4);
