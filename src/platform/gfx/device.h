// The graphics device: DMA, VIF, vector unit 1, GIF and a software rasteriser over 4 MB of local memory. There is one,
// and only the game's thread calls it.
//
// Whatever is sent has been read when the call returns, so the channels are never busy and the memory is free again;
// only rasterising goes on in the background. A bad chain is logged in one line and abandoned.
#pragma once

#include <chrono>
#include <span>

#include "platform/gfx/registers.h"
#include "platform/kernel/arena.h"

namespace platform::gfx {

enum class Simd : u8 { Portable, Avx2 };

// The best level that this machine runs; every level draws the same pixels.
Simd bestSimd();

struct Settings {
    int threads = 0;   // that rasterise, the caller's included; 0 chooses by the machine
    bool draw = true;  // false walks the packets and rasterises nothing
    Simd simd = bestSimd();
};

// Starts afresh with zeroed memory and registers. Without this call the device has the default settings.
void resetDevice(const Settings& settings = {});

// Changes `Settings::draw` and keeps all else, the number of threads too.
void setDrawing(bool draw);

// Run the source chain whose first tag is at this bus address. The VIF1 channel also runs the codes in each tag.
void sendVif1Chain(BusAddress address);
void sendGifChain(BusAddress address);

// While this is on, the VIF1 channel, which carries what is drawn, returns at once; uploads through the GIF channel go
// on, so that the textures are in place for a frame that is drawn later. Long unattended runs use it to pay for only
// some of their frames.
void skipChains(bool skip);

// Hands GIF data, from any memory, straight to the GIF.
void sendGifPacket(std::span<const Quad> packet);

// Returns once everything sent has been drawn. Reading the picture or local memory waits by itself.
void waitForDrawing();

// A rectangle of a buffer in local memory.
struct ImageArea {
    int block = 0;
    int bufferWidth = 0;  // in gs::kWidthUnit
    gs::Format format = gs::Format::Ct32;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels are packed row after row, gs::transferBits each. False for an unknown format, a bad rectangle or too few
// bytes.
bool uploadImage(const ImageArea& area, std::span<const u8> pixels);
bool downloadImage(const ImageArea& area, std::span<u8> pixels);

// The time that callers have spent inside the device so far; a frame's share is the difference of two readings.
std::chrono::nanoseconds timeInDevice();

}  // namespace platform::gfx
