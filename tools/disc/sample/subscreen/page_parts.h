// What the sample sub-screens are made of: one look for all the pages.
#pragma once

#include "disc/formats/message_writer.h"
#include "disc/sample/ui/ui_parts.h"

namespace disc {

// Colour codes of the pages' text elements.
inline constexpr u8 kNormalText = 6;
inline constexpr u8 kGreyText = 7;

// The dark veil over the frozen game.
Element& addBackdrop(ElementSet& set);
// A steel plate with a golden rim, in the page's texture `plate`.
Element& addPlate(ElementSet& set, TextureRef plate, f32 x, f32 y, f32 width, f32 height);
// The bar that lies under the row of a cursor.
Element& addCursorBar(ElementSet& set, f32 x, f32 y, f32 width, f32 height);
// Text that starts at its position and is centred on it vertically. The page gives it its message.
Element& addLine(ElementSet& set, f32 x, f32 y, f32 scale, u8 colorCode);
Element& addCentredLine(ElementSet& set, f32 x, f32 y, f32 scale, u8 colorCode);
// A lettered picture, drawn in the page's texture `word`.
Element& addWord(ElementSet& set, TextureRef word, f32 x, f32 y, f32 width, f32 height);

// The damage of each hit of a technique that the hero shows: a golden number whose right edge lies at (x, y), with the
// word `label` over it.
Blob hitPopupSet(f32 x, f32 y, TextureRef label);

// What the pages that show the hero draw behind him.
Blob heroBackdropTexture();
// The plate of every page, and a word in gold.
Blob plateTexture();
Blob wordTexture(std::string_view text, int width, int height);
// A word's picture of this size, and every box that shows one at the width that this gives for its height, keep the
// letters' shape.
inline constexpr int kWordWidth = 256;
inline constexpr int kWordHeight = 32;
constexpr f32 wordWidth(f32 height) {
    return height * kWordWidth / kWordHeight;
}

// What each roulette command does, as the reel editor and the shop tell it, from message `first` on.
void addReelCommandTexts(MessageTexts& texts, u16 first);
// The set of a page's own messages.
Blob packedTexts(const MessageTexts& texts);

}  // namespace disc
