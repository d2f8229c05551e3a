// The size of the picture that the cameras project onto. The video mode set-up writes it.
#pragma once

#include "base/types.h"

inline s32 DISPLAY_W = 512;
inline s32 DISPLAY_H = 448;
inline f32 DisplayHf = 448;
// Of the display to the virtual screen of 640 x 480.
inline f32 ScreenHeightRatio = 448.0f / 480;
