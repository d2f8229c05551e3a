// The display: every frame is drawn into one draw buffer, and the display packet then copies it into the buffer that is
// shown, filtered against flicker. The frame loop owns the sequence.
#pragma once

#include "core/sys.h"

enum class BgMode : u32 {
    SkipClear = 0,  // for the next swap only
    Clear = 1,      // the colour stays until it is changed
};

void Set_bg_mode(BgMode mode, u8 red = 0, u8 green = 0, u8 blue = 0);

void SetVideoMode(VideoMode mode);

// Resets the display for `Sys.videoMode`, and the clock's blank rate with it.
void ResetGraph();

// The weight of a line against its two neighbours, out of 128.
extern s32 DeflickerWeight;

constexpr s32 DeflickerWeightFor(VideoMode mode) {
    return mode == VideoMode::Pal ? 80 : 64;
}

void VramClear();
void DispEnvSet();
void DispSwap();
void DispPacketMake(bool halfSize);
void DispPacketSend();

// Adds the packet that stretches the drawing to the PAL buffer's size to the frame's last layer.
void PalResampleDraw();
