// Where the picture's buffers lie in the graphics device's memory, in pages of 8 KB.
#pragma once

#include "platform/gfx/registers.h"

inline constexpr int DispFbp = 0;  // the buffer that is shown
inline constexpr gs::Format DispPsm = gs::Format::Ct32;
inline constexpr int kDrawPage = 0x70;
inline constexpr int kDepthPage = 0xf8;
inline constexpr int kWorkPage = 0x140;
