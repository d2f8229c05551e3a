// The size and place of the picture being drawn. The display packet's builder rewrites these every frame; where two
// values are given, the second holds for the half-size screen.
#pragma once

#include "base/types.h"

extern s32 DISPLAY_W;          // 512
extern f32 DisplayWf;          // 512
extern s32 DISPLAY_H;          // 448, 224
extern f32 DisplayHf;          // 448, 224
extern s32 DispBufW;           // of the displayed buffer: 512, in PAL 448
extern s32 DispBufH;           // 448, in PAL 512
extern s32 DrawW;              // 512, 256
extern f32 DrawWf;             // 512, 256
extern s32 FilterWorkTbp;      // the texture block of the work area: 0x2800, 0x1500
extern s32 FilterTexW;         // 256, 128
extern s32 FilterTexLog2W;     // 9, 8
extern s32 FilterTexLog2H;     // 8, 7
extern s32 FilterSpan;         // 1024, 512
extern s32 ScreenTopY;         // the top row in primitive coordinates: 1824, 1936
extern f32 ScreenTopYf;        // 1824, 1936
extern f32 ScreenHeightRatio;  // DISPLAY_H / 480

inline constexpr s32 PalBufW = 448;
inline constexpr s32 PalBufH = 512;
inline constexpr s32 PalVisibleW = 424;

void SetScreenConstants(bool halfSize);
