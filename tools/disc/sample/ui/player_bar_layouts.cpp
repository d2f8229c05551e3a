// The hero's status block: a medal with the level, and the bars and orbs beside it.

#include "disc/sample/ui/ui_layouts.h"
#include "disc/sample/ui/ui_parts.h"
#include "ui/cockpit/cockpit_layouts.h"

namespace disc {

namespace {

// At the capacity that the hero starts with.
constexpr f32 kHealthWidth = 112;
constexpr f32 kHealthHeight = 12;
constexpr f32 kTensionWidth = 100;
constexpr f32 kTensionHeight = 7;

// Stacks the bar's layers in one place, from the lost health at the back to the flashes in front.
// `frame` is used as parent after more elements have been added, so the set must keep earlier
// elements where they are.
void addHealth(ElementSet& set, f32 x, f32 y) {
    using enum PlayerBarId;
    const Element& frame = addTrough(set, x, y, kHealthWidth, kHealthHeight).id(HealthFrame);
    // Every layer has the same size and parent; only id, depth and what the caller chains on
    // differ.
    const auto layer = [&](PlayerBarId id, int z) -> Element& {
        return addFill(set, frame, kHealthWidth, kHealthHeight).id(id).z(z);
    };
    const auto flash = [&](PlayerBarId id, COL color) { layer(id, 5).fade(color, unseen(color), 10).hidden(); };
    const COL loss = kRedTint;
    // The colour holds until 18 and has faded out at 34, so the lost part stays readable for a
    // moment before it goes.
    layer(OldHealth, 2).colorTrack(loss, unseen(loss), {{18, 0}, {34, 1}}).hidden();
    layer(OldHealthGlow, 3).fade(kPlainColor, unseen(kPlainColor), 6).hidden();
    layer(HealthFill, 4).color(tint(90, 235, 110));
    flash(DamageFlash, tint(255, 70, 50, 0.6f));
    flash(HealFlash, tint(220, 255, 220, 0.8f));

    const f32 middle = kHealthHeight / 2;
    // Placed relative to the frame, hence the bare half width and height without x and y. At 1.6
    // times the bar's width it spills about 34 past each end.
    set.sprite(art::kGlow, kHealthWidth / 2, middle, kHealthWidth * 1.6f, 56)
        .id(ChangeGlow)
        .under(frame)
        .with(IdFlag::InheritsScale | IdFlag::ScalesOffset)
        .fade(tint(255, 240, 200, 0.6f), unseen(kGoldTint), 12)
        .hidden();
    // Unlike the layers above, this one has no parent, so it needs the absolute x and y. It starts
    // at the bar's left end.
    addRound(set, art::kBurst, x, y + middle, 34).id(DamageTip).fade(kPlainColor, unseen(kGoldTint), 4).z(6).hidden();
}

void addTension(ElementSet& set, f32 x, f32 y) {
    using enum PlayerBarId;
    const Element& frame = addTrough(set, x, y, kTensionWidth, kTensionHeight).id(TensionFrame);
    // An empty parent between the frame and the fill. The flash hangs from the frame itself, so a
    // change to this pivot concerns the fill alone.
    const Element& carrier = set.pivot(0, 0).id(TensionColor).under(frame);
    addFill(set, carrier, kTensionWidth, kTensionHeight).id(TensionFill).z(2);
    addFill(set, frame, kTensionWidth, kTensionHeight).id(TensionFlash).color(tint(255, 140, 30)).z(3).hidden();
    // Centred 4 pixels beyond the right end, where a full bar stops.
    addRound(set, art::kBurst, kTensionWidth + 4, kTensionHeight / 2, 26)
        .id(TensionFull)
        .under(frame)
        .with(IdFlag::ScalesOffset)
        .pulse(tint(255, 140, 30), kPlainColor, 16)
        .z(4)
        .hidden();
}

Blob mainSet(IdPoint centre) {
    // One colour for each emblem; the list must grow with kEmblemCount.
    constexpr COL kEmblemColors[kEmblemCount] = {tint(200, 140, 80), tint(205, 215, 235), kGoldTint, kRedTint};
    ElementSet set;
    const Element& root = set.pivot(centre.x - 1, centre.y - 1).id(PlayerBarId::Root);
    for (s32 i = 0; i < kEmblemCount; ++i) {
        // All emblems lie on the same spot and start hidden, each under its own id, so one can be
        // shown without repainting another.
        addRound(set, art::kEmblem, 0, 0, 98)
            .id(Nth(PlayerBarId::Emblems, i))
            .under(root)
            .fade(kEmblemColors[i], tint(400, 400, 400), 8)
            .z(7)
            .hidden();
    }
    // The second bar starts 20 below the first, which is 12 high, so 8 pixels remain between them
    // for the two frames. It also starts 6 further left.
    addHealth(set, centre.x + 43, centre.y + 3);
    addTension(set, centre.x + 37, centre.y + 23);
    return set.build();
}

Blob itemSet(IdPoint centre) {
    using enum PlayerItemId;
    ElementSet set;
    const Element& root = set.pivot(centre.x + 55, centre.y - 13).id(Root);
    for (s32 i = 0; i < kItemIconCount; ++i) {
        // Icons are 19 apart but their medals 21 wide, so neighbouring medals overlap by 2 pixels
        // and form a chain.
        const f32 x = 19 * static_cast<f32>(i);
        addRound(set, art::kMedal, x, 0, 21).id(Nth(ReelIcons, i)).under(root);
        addRound(set, art::kOrb, x, 0, 18).id(Nth(KyrIcons, i)).under(root).z(1);
        // Grows from 22 to about 53 wide while it fades, both over 12, so it is gone when it is
        // largest.
        addRound(set, art::kBurst, x, 0, 22)
            .id(Nth(KyrBreaks, i))
            .under(root)
            .fade(kGoldTint, unseen(kRedTint), 12)
            .scaleTrack({{0, 1}, {12, 2.4f}})
            .z(2)
            .hidden();
    }
    return set.build();
}

// It lies over the level ring, and covers the ring's middle.
Blob levelSet(IdPoint centre) {
    using enum PlayerLevelId;
    ElementSet set;
    const Element& root = set.pivot(centre.x - 1, centre.y - 1).id(Root);
    addRound(set, art::kMedal, 0, 0, 64).id(Plate).under(root);
    addRound(set, art::kGlow, 0, 0, 80).id(Halo).under(root).color(kGoldTint).z(1);
    addRound(set, art::kGlow, 0, 0, 90).id(TopGlow).under(root).fade(kRedTint, unseen(kRedTint), 20).z(1);
    set.sprite(art::kWordLevel, 0, -16, 40, 12).under(root).z(2);
    // The track ends at 0.75, not at 1: the digit jumps from half size to 1.4 and settles at 27 by
    // 33, which is its size at rest.
    set.number(1, 0, 5, 36, 44).id(Digit).under(root).scaleTrack({{0, 0.5f}, {4, 1.4f}, {10, 0.75f}}).z(3);

    const Element& topMark =
        set.sprite(art::kWordMax, 0, 2, 48, 26).id(TopMark).under(root).with(IdFlag::HidesChildren).z(3);
    // The three signs stand at -10, 0 and 10 under the MAX mark, whose HidesChildren flag takes
    // them away together with it.
    for (s32 i = 0; i < 3; ++i) {
        addRound(set, art::kWarning, 10 * static_cast<f32>(i - 1), 16, 11)
            .id(Nth(Warnings, i))
            .under(topMark)
            .fade(kPlainColor, kRedTint, 10)
            .z(4);
    }
    // The ring spreads from 64 to 152 wide and is fully faded when it gets there.
    addRound(set, art::kRing, 0, 0, 80)
        .id(ChangeGlow)
        .under(root)
        .fade(kGoldTint, unseen(kGoldTint), 14)
        .scaleTrack({{0, 0.8f}, {14, 1.9f}})
        .z(5);

    // `travel` is how far the word sinks on its way in: it starts at -travel and reaches its place
    // at 8. With y running down, -14 starts 14 below and rises, and 14 starts above and drops. The
    // word then stays until 35 and is gone at 45.
    const auto caption = [&](PlayerLevelId id, TextureRef word, f32 travel) {
        set.sprite(word, 22, -64, 116, 28)
            .id(id)
            .under(root)
            .colorTrack(kPlainColor, unseen(kPlainColor), {{35, 0}, {45, 1}})
            .pathTrack({{0, -travel}, {0, 0}}, IdPathMode::Straight, {{0, 0}, {8, 1}})
            .z(6);
    };
    caption(UpCaption, art::kWordLevelUp, -14);
    caption(DownCaption, art::kWordLevelDown, 14);
    return set.build();
}

Blob lowHealthSet() {
    ElementSet set;
    // The weak end of the pulse keeps an alpha of 0.35, so the red border never vanishes between
    // beats.
    addFullScreen(set, art::kVignette).pulse(tint(200, 0, 0, 0.35f), tint(230, 10, 10, 0.85f), 30);
    return set.build();
}

}  // namespace

// Three sets are laid out around the ring's centre, so moving the ring moves them along; the last
// covers the screen and needs no position. A set already stored under one of these four numbers is
// replaced.
void addPlayerBarSets(LayoutPackage& package, IdPoint ringCentre) {
    package.sets[system_set::kPlayerBar] = mainSet(ringCentre);
    package.sets[system_set::kPlayerItems] = itemSet(ringCentre);
    package.sets[system_set::kPlayerLevel] = levelSet(ringCentre);
    package.sets[system_set::kLowHealth] = lowHealthSet();
}

}  // namespace disc
