// Debug text: short lines on the screen in an 8 x 8 font.
#pragma once

#include "base/types.h"

// 0 to 7 draw whole character cells and 8 to 15 the glyphs alone, in white, blue, red, magenta, green, cyan, yellow and
// grey. Any larger value is a colour word.
using MojiColor = u32;

// Reads the font.
void Moji_init();

// Each frame may draw a limited number of glyphs.
void Moji_frame_reset();

// A 0 in either gives 8 x 8.
void Moji_size_set(u8 width, u8 height);

// The switch of the two entries that take pixels. It is off in this build.
bool Moji_print_off();

// At a pixel, with a glyph size of its own or in the current one. They answer 1 when they draw nothing.
[[gnu::format(printf, 7, 8)]] int printf(int width, int height, int x, int y, MojiColor color, int spare,
                                         const char* format, ...);
[[gnu::format(printf, 5, 6)]] int printf(int x, int y, MojiColor color, int spare, const char* format, ...);

// At a character cell. This one always draws.
[[gnu::format(printf, 4, 5)]] void printf(int column, int row, MojiColor color, const char* format, ...);
