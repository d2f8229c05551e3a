// What the sound test's screens are drawn with. Columns and rows are cells of the debug text.
#pragma once

#include <span>

#include "core/debug/debug_text.h"

namespace ink {

inline constexpr MojiColor kWhite = 8;
inline constexpr MojiColor kRed = 10;
inline constexpr MojiColor kGreen = 12;
inline constexpr MojiColor kCyan = 13;
inline constexpr MojiColor kYellow = 14;
inline constexpr MojiColor kGrey = 15;

}  // namespace ink

inline constexpr int kTestCell = 8;
inline constexpr u32 kTestShapeDepth = 0xfff8;

// Prints lines that start in one column: left(7, "REQ_NO : %4d", number).
struct TextColumn {
    int column = 0;
    MojiColor color = ink::kWhite;

    [[gnu::format(printf, 3, 4)]] void operator()(int row, const char* format, ...) const;

    constexpr TextColumn in(MojiColor other) const { return {column, other}; }
};

inline constexpr TextColumn kLeftColumn{3};

// The edges are in pixels.
void TestDrawBox(int left, int top, int right, int bottom, u32 argb);
void TestDrawCursorBar(int row, int left, int right);
void TestDrawMarkers(int row, int leftColumn, int rightColumn);

// For a number that comes from a file.
const char* TestNameOf(std::span<const char* const> names, s32 number);
