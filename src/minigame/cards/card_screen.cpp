/*
 * Shared helpers for a card table's screen: highlight blinking, slides along either axis, banner
 * entrances and the backdrop. They keep no state of their own; positions and animations live in
 * the element passed in.
 */
#include "minigame/cards/card_screen.h"

#include "render/screen/primitives.h"
#include "render/texture/vram_layout.h"
#include "ui/layout/id_manager.h"

namespace card_screen {

namespace {

constexpr COL kBlinkDim = 0x50606060;
constexpr COL kBlinkBright = 0x80a0a0a0;
constexpr u16 kBlinkRate = 3;
constexpr COL kBannerClear = 0x00808080;
constexpr COL kBannerOpaque = 0x80808080;
constexpr u16 kBannerFadeFrames = 8;
constexpr u32 kBackgroundColor = 0x80808080;
constexpr u32 kBackgroundPriority = 5;
constexpr f32 kBackgroundRows = 448.0f / 512.0f;  // of the 512-row picture

void place(CustomIDWork& root, s32 offset, bool vertical) {
    vertical ? root.SetOffsetPosY(offset) : root.SetOffsetPosX(offset);
}

void move(CustomIDWork& root, s32 from, s32 to, u16 frames, bool vertical) {
    vertical ? root.SetMoveOffsetPosY(from, to, frames) : root.SetMoveOffsetPosX(from, to, frames);
}

}  // namespace

void Blink(CustomIDWork& highlight, bool on) {
    if (on) {
        highlight.SetColorAnimSin(kBlinkDim, kBlinkBright, kBlinkRate);
    } else {
        highlight.ResetColorAnim();
    }
}

// True means that the mode was known, not that the movement has ended; callers use it to decide
// whether to touch the display. Modes 2 and 3 start from a fixed offset, wherever the element
// stands at the time.
bool Slide(CustomIDWork& root, s32 mode, s32 offsetIn, s32 offsetOut, u16 frames, bool vertical) {
    switch (mode) {
        case 0: place(root, offsetIn, vertical); return true;
        case 1: place(root, 0, vertical); return true;
        case 2: move(root, offsetIn, 0, frames, vertical); return true;
        case 3: move(root, 0, offsetOut, frames, vertical); return true;
        default: return false;
    }
}

bool SlideBanner(CustomIDWork& banner, s32 mode, s32 offsetIn, s32 offsetOut, u16 frames) {
    if (mode == 4) {
        banner.SetColorAnimNormal(kBannerClear, kBannerOpaque, kBannerFadeFrames);
        // A banner that slid out earlier still has its away offset and would fade in there without
        // this.
        banner.SetOffsetPosX(0);
    } else if (!Slide(banner, mode, offsetIn, offsetOut, frames, false)) {
        return false;
    }
    // Mode 3 keeps the banner displayed while it leaves, so it takes mode 0 to hide it.
    banner.SetDisp(mode != 0);
    return true;
}

void DrawBackground(eIdData slot) {
    const std::array<cVec, 4> corners{cVec{-1, -1, 0, 1}, cVec{513, -1, 0, 1}, cVec{-1, 448, 0, 1},
                                      cVec{513, 448, 0, 1}};
    // Only the top 448 of 512 rows are drawn, so the texture's lower edge is at 0.875.
    const GP_INFO info{.flags = GpFlag::TexRect, .st = {0, 0, 1, kBackgroundRows}};
    GpTexturedPacket* packet =
        Gp_draw_polyFT4(corners, kBackgroundColor, GpSpace::Screen, IDSys->getTexAddr(slot, 1), STENCIL_COCKPIT_ADDR,
                        vram::kSpriteClut, &info, eOtType::Backdrop, kBackgroundPriority);
    if (packet) {
        // Pixels with alpha 0 or 1 fail the test, while depth never rejects any.
        packet->test =
            gs::write(gs::Test{.alpha = gs::AlphaTest::Greater, .reference = 1, .depth = gs::DepthTest::Always});
    }
}

}  // namespace card_screen
