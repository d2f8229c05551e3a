// The layout files that a room's module asks for: the three boss bars, the casino tickets and the tutorial pages.

#include "disc/formats/package_writer.h"
#include "disc/sample/ui/ui_layouts.h"
#include "disc/sample/ui/ui_parts.h"
#include "disc/sample/ui/ui_text.h"
#include "ui/cockpit/boss_looks.h"
#include "ui/cockpit/cockpit_layouts.h"

namespace disc {

namespace {

constexpr f32 kPortraitSize = 60;

// Returns the element so that the caller can chain an id onto it and then hand it on as the
// frame's parent.
Element& addPortrait(ElementSet& set, const Element& parent, TextureRef picture, f32 x, f32 y) {
    return addRound(set, picture, x, y, kPortraitSize).under(parent).z(7);
}

Element& addPortraitFrame(ElementSet& set, const Element& portrait) {
    // Being a child at (0, 0), the frame follows its portrait. It lies one step behind and is 6
    // wider, so a rim of 3 pixels shows all round.
    return addRound(set, art::kMedal, 0, 0, kPortraitSize + 6).under(portrait).z(6);
}

}  // namespace

Blob bossBarLayout() {
    using enum BossBarId;
    // The sheet takes entry 2, in the midst of the portraits, which fill the rest of 1 to 11. The
    // loop below has to skip it.
    constexpr TextureRef kSheet{2, kBossBarFile.slot};
    constexpr u32 kLastPicture = 11;
    constexpr f32 kWidth = 310;
    constexpr f32 kHeight = 12;

    ElementSet set;
    const Element& frame = addTrough(set, 68, 32, kWidth, kHeight).id(DropIn);
    // The trail starts at zero width and lies behind the fill. Both take their colours from the
    // sheet, here from the first look.
    addFill(set, frame, kWidth, kHeight, kSheet).id(Trail).uv(kBossLooks[0].trail).scale(0, 1).z(2);
    addFill(set, frame, kWidth, kHeight, kSheet).id(Fill).uv(kBossLooks[0].fill).z(3);
    const Element& corner = set.pivot(42, 42).id(SlideIn);
    // The inner call runs first, and its id lands on the portrait; the frame stays without one.
    addPortraitFrame(set, addPortrait(set, corner, {1, kSheet.slot}, 0, 0).id(Picture));

    // A portrait's picture number is its entry, so entry 5 shows portrait 5.
    LayoutPackage package{.sets = {{0, set.build()}}};
    for (u32 entry = 1; entry <= kLastPicture; ++entry) {
        package.textures[entry] = entry == kSheet.entry ? bossBarSheet(true) : portraitTexture(entry);
    }
    return writeLayoutPackage(package);
}

// Builds two separate sets: the panel with the portrait, and a single bar slot. The slot's root
// lies at (0, 0), so its place on the screen has to come from whoever uses it.
Blob middleBossLayout() {
    constexpr TextureRef kSheet{1, kMiddleBossFile.slot};
    constexpr f32 kWidth = 230;
    constexpr f32 kHeight = 8;

    ElementSet panel;
    const Element& root = panel.pivot(48, 16).id(MiddleBossPanelId::Root);
    const Element& portrait =
        addPortrait(panel, root, {kMiddleBossLooks[0].picture, kSheet.slot}, -2, 26).id(MiddleBossPanelId::Picture);
    addPortraitFrame(panel, portrait).id(MiddleBossPanelId::Frame);

    ElementSet slot;
    const Element& frame = addTrough(slot, 0, 0, kWidth, kHeight).id(MiddleBossSlotId::Root);
    // This trail is a tinted plain fill, not a piece of the sheet, which is why the sheet can be
    // made without pale trails.
    addFill(slot, frame, kWidth, kHeight).id(MiddleBossSlotId::Trail).color(tint(255, 236, 170)).z(2);
    addFill(slot, frame, kWidth, kHeight, kSheet).id(MiddleBossSlotId::Fill).z(3);

    LayoutPackage package{.sets = {{0, panel.build()}, {kMiddleBossSlotSet, slot.build()}},
                          .textures = {{kSheet.entry, bossBarSheet(false)}}};
    // Looks that share a picture just write the same entry again. No look may use entry 1: this
    // loop runs after the sheet was stored there and would replace it.
    for (const MiddleBossLook& look : kMiddleBossLooks) {
        package.textures[look.picture] = portraitTexture(look.picture);
    }
    return writeLayoutPackage(package);
}

// Two upright segments at the left edge, which empty downwards.
Blob lastBossLayout() {
    using enum LastBossBarId;
    constexpr TextureRef kPortrait{1, kLastBossFile.slot};
    constexpr f32 kWidth = 11;
    constexpr f32 kHeight = 116;

    ElementSet set;
    const Element& root = set.pivot(30, 74);
    addPortraitFrame(set, addPortrait(set, root, kPortrait, 6, -32));
    const auto segment = [&](LastBossBarId fill, LastBossBarId trail, f32 bottom, COL color) {
        // Every column is the same rectangle, widened by `rim` on all sides: with a rim of 3 it
        // starts at -3 and measures 17 by 122. The bottom anchor keeps the foot in place when the
        // height changes, which lets a segment empty downwards.
        const auto column = [&](f32 rim, COL shade, int z) -> Element& {
            return set.sprite(art::kSolid, -rim, bottom + rim, kWidth + 2 * rim, kHeight + 2 * rim)
                .under(root)
                .anchor(IdAnchor::BottomLeft)
                .color(shade)
                .z(z);
        };
        column(3, tint(200, 150, 60), 0);
        column(1.5f, tint(10, 12, 20), 1);
        column(0, tint(255, 236, 170), 2).id(trail);
        column(0, color, 3).id(fill);
    };
    segment(UpperFill, UpperTrail, kHeight, tint(180, 70, 230));
    // The upper segment spans 0 to 116 and the lower one 121 to 237, both measured from the root.
    // The 5 between them is one less than the two outer rims need, so the rims overlap by a pixel
    // and leave no gap.
    segment(LowerFill, LowerTrail, 2 * kHeight + 5, kRedTint);
    return writeLayoutPackage({.sets = {{0, set.build()}}, .textures = {{kPortrait.entry, portraitTexture(12)}}});
}

Blob ticketLayout() {
    constexpr TextureRef kTicket{1, kTicketFile.slot};
    ElementSet set;
    const auto counter = [&](TicketId id, f32 y) {
        const Element& count =
            set.number(3, 496, y, 13, 19).id(id).anchor(IdAnchor::TopRight).with(IdFlag::HidesChildren).z(1);
        // Three digits of 13 reach 39 to the left of the right edge at 496. The ticket covers -71
        // to -41 and so ends 2 pixels before them; as a child it hides with the number.
        addRound(set, kTicket, -56, 9, 30).under(count);
    };
    counter(TicketId::Count, 408);
    counter(TicketId::SecondCount, 140);
    return writeLayoutPackage({.sets = {{0, set.build()}}, .textures = {{kTicket.entry, ticketTexture()}}});
}

// Everything hangs from the title, so that nothing shows before the panel has grown.
Blob tutorialLayout() {
    using enum TutorialId;
    constexpr TextureRef kPanel{1, kTutorialFile.slot};
    ElementSet set;
    const Element& root = set.sprite(kPanel, kScreenCentreX, 206, 400, 270).id(Root);
    // Children are placed from the title, which stands 112 above the panel's centre: the text at
    // 36 starts 76 above that centre, and the hint at 224 lies 112 below it.
    const Element& title = set.text(0, -112, 1.1f, kGoldText).id(Title).under(root).with(IdFlag::HidesChildren).z(1);
    addShadow(set, title).id(TitleShadow);
    const Element& text = set.text(-172, 36, 0.85f, kWhiteText).id(Text).under(title).anchor(IdAnchor::TopLeft).z(1);
    addShadow(set, text).id(TextShadow);
    addButton(set, ButtonIcon::LeftStick, 150, 4, 34).id(FirstPicture).under(title).z(1);
    // Shares place and size with the first picture, so either one fits the same gap in the page.
    addRound(set, art::kOrb, 150, 4, 34).id(SecondPicture).under(title).z(1);
    const Element& hint = set.sprite(art::kWordConfirm, 146, 224, 70, 19).under(title).z(1);
    addButton(set, ButtonIcon::Circle, -48, 0, 22).under(hint).z(1);

    // The messages travel as a package of their own, stored as a set beside the elements.
    const Blob texts = PackageWriter().add("MSD", writeMessageBank(tutorialMessages())).build();
    return writeLayoutPackage(
        {.sets = {{0, set.build()}, {kTutorialTextSet, texts}}, .textures = {{kPanel.entry, panelTexture()}}});
}

}  // namespace disc
