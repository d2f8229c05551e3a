/*
 * Draws the test's text and shapes, placing text by cells and boxes by pixels at one common depth.
 */
#include "sound/test/test_screen.h"

#include <cstdarg>

#include "core/debug/draw_2d.h"

void TextColumn::operator()(int row, const char* format, ...) const {
    std::array<char, 80> line{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    // The finished line goes through %s so that a percent sign in it is not taken as a format
    // again. Text beyond 79 characters has been cut off.
    printf(column, row, color, "%s", line.data());
}

void TestDrawBox(int left, int top, int right, int bottom, u32 argb) {
    const auto point = [](int x, int y) { return POINT_2D{static_cast<s16>(x), static_cast<s16>(y)}; };
    // The corners run in rows, top pair and then bottom pair, not around the edge.
    Draw_Poly4_2d(std::array{point(left, top), point(right, top), point(left, bottom), point(right, bottom)}, argb,
                  kTestShapeDepth);
}

void TestDrawCursorBar(int row, int left, int right) {
    // Row 6 covers pixels 48 to 56.
    TestDrawBox(left, row * kTestCell, right, (row + 1) * kTestCell, 0x80006060);
}

void TestDrawMarkers(int row, int leftColumn, int rightColumn) {
    printf(leftColumn, row, ink::kGreen, ">");
    printf(rightColumn, row, ink::kGreen, "<");
}

const char* TestNameOf(std::span<const char* const> names, s32 number) {
    // The cast makes negative numbers too large, so they answer ? as well.
    return static_cast<u32>(number) < names.size() ? names[number] : "?";
}
