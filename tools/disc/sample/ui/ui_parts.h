// The pieces that several of the sample layouts are made of.
#pragma once

#include "disc/sample/ui/ui_art.h"

namespace disc {

// Element colours, from channels that run to 255.
constexpr COL tint(u32 red, u32 green, u32 blue, f32 opacity = 1) {
    return (red + 1) / 2 | (green + 1) / 2 << 8 | (blue + 1) / 2 << 16 | COL{base::toInt<u8>(opacity * kOpaque)} << 24;
}

constexpr COL unseen(COL color) {
    return WithAlpha(color, 0);
}

inline constexpr COL kGoldTint = tint(255, 205, 90);
inline constexpr COL kRedTint = tint(240, 50, 45);
inline constexpr COL kBlueTint = tint(90, 200, 255);

// Colour codes of text elements.
inline constexpr u8 kWhiteText = 0;
inline constexpr u8 kBlackText = 1;
inline constexpr u8 kGoldText = 26;

// A sprite that looks round.
Element& addRound(ElementSet& set, TextureRef texture, f32 x, f32 y, f32 diameter);
Element& addButton(ElementSet& set, ButtonIcon icon, f32 x, f32 y, f32 diameter);
Element& addFullScreen(ElementSet& set, TextureRef texture);

// A bar's frame around an inside whose top-left corner is (x, y). Answers the pivot there: scaling that lengthens the
// frame, and the fills under it.
Element& addTrough(ElementSet& set, f32 x, f32 y, f32 width, f32 height);
Element& addFill(ElementSet& set, const Element& trough, f32 width, f32 height, TextureRef texture = art::kTube);

// The black twin of a text element, which the widget gives the same message.
Element& addShadow(ElementSet& set, const Element& text);

}  // namespace disc
