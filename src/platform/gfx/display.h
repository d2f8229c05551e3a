// The display: which part of local memory is shown, the double-buffer record that the game swaps each frame, and the
// read-back of the shown picture for the host. The vertical blank itself belongs to the clock.
#pragma once

#include <array>
#include <vector>

#include "platform/gfx/registers.h"

namespace platform::gfx {

// The picture is `clocks / magnification` pixels wide and `lines` high.
struct DisplayEnv {
    int page = 0;
    int bufferWidth = 8;  // in gs::kWidthUnit
    gs::Format format = gs::Format::Ct32;
    int x = 0;  // clocks right of the standard position
    int y = 0;  // lines below it
    int magnification = 5;
    int clocks = 2560;
    int lines = 448;
};

// The registers of one context that a swap sets.
struct DrawEnv {
    gs::Frame frame;
    gs::Zbuf zbuf;
    gs::XyOffset offset;
    gs::Scissor scissor;
    gs::Test test;
};

struct DoubleBuffer {
    struct Side {
        DisplayEnv display;
        std::array<DrawEnv, 2> draw;  // by context
        bool clear = false;           // the swap fills the first context's frame with `clearColor`, and depth with 0
        u32 clearColor = 0;
    };
    std::array<Side, 2> sides;
};

struct DoubleBufferSetup {
    gs::Format format = gs::Format::Ct32;
    int width = 512;
    int height = 448;
    gs::DepthTest depthTest = gs::DepthTest::GEqual;
    bool clear = true;
};

// Two frames from page 0 and a depth buffer after them; each side draws into the frame that the other shows.
DoubleBuffer defaultDoubleBuffer(const DoubleBufferSetup& setup);

// Shows side `index & 1`, sets its drawing registers and clears if it says so.
void swapDoubleBuffer(const DoubleBuffer& buffer, u32 index);

// Centres the frame on these primitive coordinates (pixels), half a line further down for the odd field.
void setHalfOffset(DrawEnv& env, int centreX, int centreY, bool oddField);

// For a change of video standard: clears the registers and shows the default area. Local memory stays.
void resetDisplay();

struct Picture {
    int width = 0;
    int height = 0;
    int shiftX = 0;  // pixels by which the game has moved the picture on the screen
    int shiftY = 0;
    std::vector<u32> pixels;  // rows from the top; bytes R, G, B, A

    u32 at(int x, int y) const { return pixels[y * width + x]; }
};

// What the screen shows now, opaque; it is meant to fill a 4:3 area. Reuses the picture's memory.
void readDisplay(Picture& picture);

}  // namespace platform::gfx
