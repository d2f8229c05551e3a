// The layouts that take the whole screen: game over and loading.

#include "disc/sample/ui/ui_layouts.h"
#include "disc/sample/ui/ui_parts.h"
#include "ui/cockpit/cockpit_layouts.h"

namespace disc {

namespace {

constexpr f32 kTitleY = 170;
constexpr f32 kTitleWidth = 480;
constexpr f32 kTitleHeight = 72;

// Builds one answer from three layers: the card behind, the plain word, and on top a hidden golden
// copy that grows to 1.7 times its size while it fades. Positions are relative to `row`.
void addChoice(ElementSet& set, const Element& row, TextureRef word, f32 x, GameOverId mark, GameOverId chosen) {
    // Both copies of the word come from here, so they match exactly until the upper one starts to
    // grow.
    const auto addWord = [&]() -> Element& { return set.sprite(word, x, 0, 208, 29).under(row); };
    addWord().z(3);
    Element& card =
        set.sprite(art::kCard, x, 0, 180, 42).id(mark).under(row).pulse(kPlainColor, tint(400, 340, 240), 40).z(2);
    // Only the Continue card begins visible, so the screen opens with the cursor there.
    if (mark != GameOverId::ContinueMark) {
        card.hidden();
    }
    addWord().id(chosen).fade(kGoldTint, unseen(kGoldTint), 24).scaleTrack({{0, 1}, {24, 1.7f}}).z(4).hidden();
}

Blob gameOver() {
    using enum GameOverId;
    ElementSet set;
    // The darkness stops at alpha 0x58, short of opaque, so the scene stays visible behind the
    // title.
    addFullScreen(set, art::kDarkness).fade(unseen(kPlainColor), WithAlpha(kPlainColor, 0x58), 30);
    set.sprite(art::kGlow, kScreenCentreX, kTitleY, 620, 190)
        .id(TitleGlow)
        .colorTrack(tint(160, 0, 0, 0.35f), tint(255, 40, 10, 0.8f), {{0, 0}, {4, 1}, {30, 0.3f}})
        .z(1);
    // Anchored at its corner, hence the half width and height taken off. Its left edge then stays
    // put if the width changes, as a wipe from the left needs.
    set.sprite(art::kWordGameOver, kScreenCentreX - kTitleWidth / 2, kTitleY - kTitleHeight / 2, kTitleWidth,
               kTitleHeight)
        .id(Wipe)
        .anchor(IdAnchor::TopLeft)
        .z(2);

    const Element& choices = set.pivot(kScreenCentreX, 290).id(Choices);
    addChoice(set, choices, art::kWordContinue, -98, ContinueMark, ContinueChosen);
    addChoice(set, choices, art::kWordQuit, 98, QuitMark, QuitChosen);
    // The button is a child, so it appears and vanishes together with the hint.
    const Element& hint =
        set.sprite(art::kWordConfirm, 270, 360, 76, 21).id(Hint).with(IdFlag::HidesChildren).z(2).hidden();
    addButton(set, ButtonIcon::Circle, -52, 0, 24).under(hint).z(2);

    // Covers all the elements above, whose depth is at most 4. Its colour stays unseen until 8 and
    // is full at 32.
    const Element& banner = addFullScreen(set, art::kDarkness)
                                .id(Banner)
                                .with(IdFlag::HidesChildren)
                                .colorTrack(unseen(kPlainColor), kPlainColor, {{8, 0}, {32, 1}})
                                .z(7)
                                .hidden();
    set.sprite(art::kGlow, 0, 66, 700, 70).id(Glow).under(banner).fade(kGoldTint, unseen(kGoldTint), 30).z(8);
    return set.build();
}

Blob extraGameOver() {
    using enum ExtraGameOverId;
    ElementSet set;
    set.sprite(art::kWordDefeated, kScreenCentreX, kTitleY, kTitleWidth, kTitleHeight).id(Title).z(2);
    const Element& blue = set.pivot(kScreenCentreX, kTitleY).color(tint(40, 90, 200, 0.6f));
    set.sprite(art::kGlow, 0, 0, 620, 190).id(Glow).under(blue).z(1);
    // The cover that draws back from the title is a length of the band's own middle, between its rules, so that the
    // letters come out on the band rather than from behind a black block.
    constexpr f32 kBandMiddle = 72;
    // The right edge lies on the screen's right edge and is the fixed one. The cover is 72 high
    // because uv 0.125 to 0.875 takes three quarters of the band, which is shown 96 high below, so
    // both have the same vertical scale.
    set.sprite(art::kBand, 2 * kScreenCentreX, kTitleY - kBandMiddle / 2, 2 * kScreenCentreX, kBandMiddle)
        .id(Cover)
        .uv({0.3f, 0.125f, 0.7f, 0.875f})
        .anchor(IdAnchor::TopRight)
        .z(3);
    // Starts fully transparent, though not hidden: a colour is all it needs to show.
    set.sprite(art::kBand, kScreenCentreX, kTitleY, 760, 96).id(Flash).color(unseen(kPlainColor));
    addFullScreen(set, art::kDarkness).id(Blackout).z(8);
    return set.build();
}

Blob loading() {
    using enum LoadingId;
    ElementSet set;
    addFullScreen(set, art::kDarkness);
    for (s32 i = 0; i < 2; ++i) {
        // The strips lie at 356 and 416, with the word and the sweep line between them.
        set.sprite(art::kStripes, kScreenCentreX - 1, 356 + 60 * static_cast<f32>(i), 2 * kScreenCentreX, 7)
            .id(Nth(Strips, i))
            .uv({0, 0.07f, 1, 0.93f})
            .color(tint(150, 104, 36))
            .z(1);
    }
    set.sprite(art::kWordLoading, 388, 382, 210, 28).z(1);
    // Starts with no width, at the centre; the left anchor makes it grow to the right.
    set.sprite(art::kTube, kScreenCentreX, 399, 0, 4)
        .id(Sweep)
        .anchor(IdAnchor::TopLeft)
        .uv(art::kStretched)
        .color(kGoldTint)
        .z(1);
    set.text(kScreenCentreX, 200, 1).id(Caption).z(1);
    return set.build();
}

}  // namespace

void addScreenSets(LayoutPackage& package) {
    package.sets[system_set::kGameOver] = gameOver();
    package.sets[system_set::kExtraGameOver] = extraGameOver();
    package.sets[system_set::kLoading] = loading();
}

}  // namespace disc
