/*
 * Switches the globals that describe the picture between a full-size and a half-size set of
 * values. They start at the full-size values, and `SetScreenConstants` writes an integer and its
 * float twin from the same field, so the two stay equal. The drawn picture's nominal width is 512
 * in both sizes and is left alone.
 */
#include "core/system/screen.h"

#include "core/sys.h"

namespace {

struct ScreenSize {
    s32 drawWidth;
    s32 height;
    s32 workBlock;
    s32 filterWidth;
    s32 filterLog2W;
    s32 filterLog2H;
    s32 filterSpan;
    // Puts the middle row at 2048 in both sizes: 1824 + 448 / 2 and 1936 + 224 / 2.
    s32 topY;
    f32 heightRatio;
};

constexpr s32 kWidth = 512;

// clang-format off
constexpr ScreenSize kFull{.drawWidth = 512, .height = 448, .workBlock = 0x2800, .filterWidth = 256, .filterLog2W = 9,
                           .filterLog2H = 8, .filterSpan = 1024, .topY = 1824, .heightRatio = 448.0f / 480};
constexpr ScreenSize kHalf{.drawWidth = 256, .height = 224, .workBlock = 0x1500, .filterWidth = 128, .filterLog2W = 8,
                           .filterLog2H = 7, .filterSpan = 512, .topY = 1936, .heightRatio = 224.0f / 480};
// clang-format on

}  // namespace

s32 DISPLAY_W = kWidth;
f32 DisplayWf = kWidth;
s32 DISPLAY_H = kFull.height;
f32 DisplayHf = kFull.height;
s32 DispBufW = kWidth;
s32 DispBufH = kFull.height;
s32 DrawW = kFull.drawWidth;
f32 DrawWf = kFull.drawWidth;
s32 FilterWorkTbp = kFull.workBlock;
s32 FilterTexW = kFull.filterWidth;
s32 FilterTexLog2W = kFull.filterLog2W;
s32 FilterTexLog2H = kFull.filterLog2H;
s32 FilterSpan = kFull.filterSpan;
s32 ScreenTopY = kFull.topY;
f32 ScreenTopYf = kFull.topY;
f32 ScreenHeightRatio = kFull.heightRatio;

void SetScreenConstants(bool halfSize) {
    const ScreenSize& size = halfSize ? kHalf : kFull;
    DISPLAY_H = size.height;
    DisplayHf = static_cast<f32>(size.height);
    DrawW = size.drawWidth;
    DrawWf = static_cast<f32>(size.drawWidth);
    FilterWorkTbp = size.workBlock;
    FilterTexW = size.filterWidth;
    FilterTexLog2W = size.filterLog2W;
    FilterTexLog2H = size.filterLog2H;
    FilterSpan = size.filterSpan;
    ScreenTopY = size.topY;
    ScreenTopYf = static_cast<f32>(size.topY);
    ScreenHeightRatio = size.heightRatio;
    // A half-size call leaves the displayed buffer's size as the last full-size call set it, or at
    // 512 by 448 if there has been none.
    if (!halfSize) {
        const bool pal = Sys.videoMode == VideoMode::Pal;
        DispBufW = pal ? PalBufW : kWidth;
        DispBufH = pal ? PalBufH : kFull.height;
    }
}
