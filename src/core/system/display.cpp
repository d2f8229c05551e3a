/*
 * Keeps the pair of display and draw environments in dispBuf and swaps them. DispSwap patches the
 * half offsets, builds the display packet, swaps, and then rebuilds the pair from defaults, so
 * that position, colour and video mode are taken from Sys afresh each time. SetVideoMode runs the
 * longer sequence that a change of mode needs.
 */
#include "core/system/display.h"

#include "core/system/display_layout.h"
#include "core/system/pacing.h"
#include "core/system/screen.h"
#include "platform/gfx/device.h"
#include "platform/gfx/display.h"
#include "platform/kernel/clock.h"
#include "sound/movie/movie.h"

namespace gfx = platform::gfx;

s32 DeflickerWeight = DeflickerWeightFor(VideoMode::Ntsc);

namespace {

constexpr int kPalMagnification = 6;
constexpr int kPalShiftX = 30;

gfx::DoubleBuffer dispBuf;

void placeDisplay(gfx::DisplayEnv& display) {
    // Adding works only on a freshly built environment; a second pass over the same one would
    // shift the picture twice.
    display.x += Sys.dispOffsetX;
    display.y += Sys.dispOffsetY;
    display.page = DispFbp;
    display.format = DispPsm;
    if (Sys.videoMode == VideoMode::Pal) {
        display.magnification = kPalMagnification;
        display.clocks = PalVisibleW * kPalMagnification;
        display.lines = PalBufH;
        display.x += kPalShiftX;
        display.bufferWidth = PalBufW / gs::kWidthUnit;
    }
}

void setHalfOffsets(bool halfSize) {
    // In full size the side follows the field and gets no half offset. In half size it follows the
    // frame, and a non-zero field parity turns the offset on.
    const u32 side = halfSize ? Sys.parity() : Sys.fieldParity & 1;
    for (gfx::DrawEnv& env : dispBuf.sides[side].draw) {
        gfx::setHalfOffset(env, gs::kScreenCentre, gs::kScreenCentre, halfSize && Sys.fieldParity != 0);
    }
}

void clearBetweenBlanks() {
    platform::waitVBlank();
    VramClear();
    platform::waitVBlank();
}

}  // namespace

void Set_bg_mode(BgMode mode, u8 red, u8 green, u8 blue) {
    if (mode != BgMode::SkipClear && mode != BgMode::Clear) {
        return;
    }
    if (mode == BgMode::Clear) {
        Sys.bgColor = gs::rgba(red, green, blue, 0);
    }
    // Just the clear switch changes here. A new colour reaches the sides when DispEnvSet next
    // runs, which in DispSwap is after the swap.
    for (gfx::DoubleBuffer::Side& side : dispBuf.sides) {
        side.clear = mode == BgMode::Clear;
    }
}

void ResetGraph() {
    gfx::resetDisplay();
    platform::setVBlankPeriod(Sys.videoMode == VideoMode::Pal ? platform::kPalBlankPeriod : platform::kNtscBlankPeriod);
}

void SetVideoMode(VideoMode mode) {
    // Stored first, because DispEnvSet and ResetGraph both read it.
    Sys.videoMode = mode;
    clearBetweenBlanks();
    DispEnvSet();
    ResetGraph();
    clearBetweenBlanks();
    DeflickerWeight = DeflickerWeightFor(mode);
    Movie.Init();
    platform::setVBlankHandler(VSyncHandler);
}

void VramClear() {
    // One page at a time.
    constexpr int kWidth = 64;
    // 64 x 32 pixels of 4 bytes make 8 KB, one page.
    constexpr int kHeight = 32;
    static constexpr std::array<u8, kWidth * kHeight * sizeof(u32)> kZeros{};
    for (int block = 0; block < gs::kBlockCount; block += gs::kBlocksPerPage) {
        gfx::uploadImage({.block = block, .bufferWidth = 1, .width = kWidth, .height = kHeight}, kZeros);
    }
    gfx::waitForDrawing();
}

void DispEnvSet() {
    dispBuf = gfx::defaultDoubleBuffer({.width = DISPLAY_W, .height = DISPLAY_H});
    for (gfx::DoubleBuffer::Side& side : dispBuf.sides) {
        placeDisplay(side.display);
        for (gfx::DrawEnv& env : side.draw) {
            env.frame.page = kDrawPage;
            env.zbuf.page = kDepthPage;
        }
        side.clearColor = Sys.bgColor & gs::kKeepColor;
    }
}

void DispSwap() {
    const bool halfSize = Sys.gameFlags.has(GameFlag::HalfSizeScreen);
    setHalfOffsets(halfSize);
    DispPacketMake(halfSize);
    gfx::swapDoubleBuffer(dispBuf, Sys.frameCount);
    DispEnvSet();
}
