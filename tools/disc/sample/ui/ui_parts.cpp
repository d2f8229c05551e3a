/*
 * Adds shared pieces to an element set and answers the new element, so that a caller can chain its
 * id, colour or layer. A trough comes before its fills: its pivot marks the top-left corner of the
 * inside, and addFill hangs bars from it. A shadow likewise needs its text first, since it copies
 * that text's scale and anchor.
 */
#include "disc/sample/ui/ui_parts.h"

namespace disc {

Element& addRound(ElementSet& set, TextureRef texture, f32 x, f32 y, f32 diameter) {
    return set.sprite(texture, x, y, diameter * kRoundWidth, diameter);
}

Element& addButton(ElementSet& set, ButtonIcon icon, f32 x, f32 y, f32 diameter) {
    return addRound(set, art::kButtons, x, y, diameter).uv(ButtonIconRect(icon));
}

// Sprites land a pixel right of and below their position.
Element& addFullScreen(ElementSet& set, TextureRef texture) {
    return set.sprite(texture, kScreenCentreX - 1, kScreenCentreY - 1, 2 * kScreenCentreX, 2 * kScreenCentreY)
        .uv({0.02f, 0.02f, 0.98f, 0.98f});
}

Element& addTrough(ElementSet& set, f32 x, f32 y, f32 width, f32 height) {
    // An inside 16 high gets a rim of 4 and a frame 24 high, which starts 4 above the pivot.
    const f32 rim = 2 + height / 8;
    const f32 outer = height + 2 * rim;
    Element& root = set.pivot(x, y);
    set.sprite(art::kTrough, 0, -rim, width, outer)
        .under(root)
        .anchor(IdAnchor::TopLeft)
        .uv({0.25f, 0, 0.75f, 1})
        .with(IdFlag::InheritsScale)
        .z(1);
    // The end piece scales its offset, not its size, so it follows the end of a lengthened frame
    // without being stretched.
    set.sprite(art::kTroughEnd, width, -rim, outer / 2, outer)
        .under(root)
        .anchor(IdAnchor::TopLeft)
        .uv({0.05f, 0, 0.97f, 1})
        .with(IdFlag::ScalesOffset)
        .z(1);
    return root;
}

Element& addFill(ElementSet& set, const Element& trough, f32 width, f32 height, TextureRef texture) {
    return set.sprite(texture, 0, 0, width, height)
        .under(trough)
        .anchor(IdAnchor::TopLeft)
        .uv(art::kStretched)
        .with(IdFlag::InheritsScale);
}

Element& addShadow(ElementSet& set, const Element& text) {
    return set.text(2, 2, text.record.scaleX, kBlackText)
        .under(text)
        .anchor(text.record.anchor)
        .z(text.record.group + 4);
}

}  // namespace disc
