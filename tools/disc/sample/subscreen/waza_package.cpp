// The technique list: the standard combo and the special moves on the left, the owned skills in a panel that slides
// to whichever side is free, and the hero before a backdrop of his own.

#include "disc/formats/image_writer.h"
#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/subscreen/page_parts.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/ui_art.h"
#include "ui/subscreen/waza_layout.h"

namespace disc {

using namespace paint;

namespace {

// Builds the package from two sets made here, the page and the sliding panel, a shared popup set,
// and the textures that they draw from. A sprite names its picture by entry number and slot, and
// wazaPackage files the pictures under the same numbers, so both sides must change together. Entry
// 9 has no constant and is written out in panelSet and in wazaPackage.
constexpr TextureRef kPlate{1, kWazaFile.slot};
constexpr TextureRef kBackdrop{kWazaBackdropTexture, kWazaFile.slot};
constexpr TextureRef kIcons{kWazaIconTexture, kWazaFile.slot};
constexpr TextureRef kTitleWord{5, kWazaFile.slot};
constexpr TextureRef kComboWord{6, kWazaFile.slot};
constexpr TextureRef kSpecialWord{7, kWazaFile.slot};
constexpr TextureRef kBackWord{8, kWazaFile.slot};
constexpr TextureRef kDamageWord{10, kWazaFile.slot};

// Both columns take their rows from here, so a combo step and a special move of equal index stand
// level. Row 0 lies at kWazaSlotTop itself.
constexpr f32 slotY(s32 row) {
    return kWazaSlotTop + kWazaSlotStep * static_cast<f32>(row);
}

// The top row: nothing, a triangle, a frame and a ring; the special moves and the standard combo's frame.
Blob iconTexture() {
    // The row is made of cells 32 wide: the triangle keeps within 32 to 64, the frame within 64 to
    // 96 and the ring within 96 to 128.
    Canvas canvas(128, 128);
    canvas.inked(outline(polygon({{48, 5}, {59, 25}, {37, 25}}), 2.5f), kPaleGold);
    canvas.fill(outline(box(66, 3, 94, 29, 4), 2.5f), kGold);
    canvas.inked(outline(circle(112, 16, 10), 3), kPaleGold);
    return writeTim2(canvas);
}

Blob pageSet() {
    using enum WazaId;
    ElementSet set;
    set.sprite(art::kSolid, 190, 150, 380, 290).id(Backdrop).color(tint(6, 8, 16, 0.55f)).z(0);
    addPlate(set, kPlate, 2, 6, 372, 292).id(Frame);
    addWord(set, kTitleWord, 440, 24, 120, 30).id(Title);
    addWord(set, kComboWord, 70, 12, 70, 16).id(StandardTitle);
    addWord(set, kSpecialWord, 260, 12, 80, 16).id(SpecialTitle);

    // The bar is a child of this pivot, so its 86, 0 is an offset, and moving the pivot carries
    // the bar along.
    const Element& cursor = set.pivot(kWazaSlotX[0], slotY(0)).id(SlotCursor).with(IdFlag::HidesChildren);
    addCursorBar(set, 86, 0, 172, 34).under(cursor);
    for (s32 row = 0; row < kStandardSteps; ++row) {
        set.number(1, 22, slotY(row) - 8, 10, 16).id(Nth(StepNumbers, row)).z(4);
        addLine(set, 34, slotY(row), 0.62f, kWhiteText).id(Nth(StandardRows, row));
        // A link leads down to the next step, so the last step has none.
        if (row < kStandardSteps - 1) {
            set.sprite(art::kSolid, 22, slotY(row) + 20, 2, 14).id(Nth(Links, row)).color(kGoldTint).z(3);
        }
        addRound(set, art::kBurst, 168, slotY(row), 14).id(Nth(LevelMarks, row)).color(kRedTint).z(5).hidden();
    }
    for (s32 move = 0; move < kSpecialMoves; ++move) {
        set.sprite(kIcons, 214, slotY(move), 24, 24).id(Nth(SpecialIcons, move)).z(4);
        addLine(set, 230, slotY(move), 0.62f, kWhiteText).id(Nth(SpecialRows, move));
        // One run of LevelMarks serves both columns: the steps take 0 to kStandardSteps - 1 and
        // move 0 takes kStandardSteps, so a change in the number of steps shifts the moves' ids.
        addRound(set, art::kBurst, 356, slotY(move), 14)
            .id(Nth(LevelMarks, kStandardSteps + move))
            .color(kRedTint)
            .z(5)
            .hidden();
    }
    set.sprite(kIcons, 97, slotY(0), 180, 36).id(InUseFrame).z(5).hidden();
    // The way back stands on row 6 of the left column, so only combo rows 0 to 5 are clear of it.
    addCursorBar(set, 97, slotY(6), 120, 30).id(ExitHighlight).hidden();
    addWord(set, kBackWord, 97, slotY(6), 70, 20).id(ExitWord);

    for (s32 tag = 0; tag < 2; ++tag) {
        const f32 y = 314 + 26 * static_cast<f32>(tag);
        // A plate is placed by its top left corner, the text by its middle: 20 + 150 / 2 gives 95,
        // and y - 12 centres the 24 high plate on the line, at 314 or 340.
        addPlate(set, kPlate, 20, y - 12, 150, 24).id(Nth(TagPlates, tag)).hidden();
        addCentredLine(set, 95, y, 0.6f, kGoldText).id(Nth(Tags, tag)).hidden();
    }
    addPlate(set, kPlate, 2, 370, 508, 72).id(HelpPlate);
    const Element& hint = addCentredLine(set, kScreenCentreX, 386, 0.6f, kWhiteText).id(Hints);
    addShadow(set, hint).id(Nth(Hints, 1));
    // Help's ids go in pairs of text and shadow: 0 and 1 for this line, 2 and 3 for the one to its
    // right.
    const Element& help = addCentredLine(set, 170, 416, 0.6f, kWhiteText).id(Help);
    addShadow(set, help).id(Nth(Help, 1));
    const Element& back = addCentredLine(set, 400, 416, 0.6f, kWhiteText).id(Nth(Help, 2));
    addShadow(set, back).id(Nth(Help, 3));
    addRound(set, art::kGlow, 410, 350, 160).id(HeroShadow).color(tint(255, 220, 160, 0.25f)).z(0);
    return set.build();
}

Blob panelSet() {
    using enum WazaPanelId;
    ElementSet set;
    // The panel's places count from this pivot, so changing its x alone slides the plate and the
    // list together.
    const Element& root = set.pivot(kWazaPanelX[0], 0).id(Root);
    addPlate(set, kPlate, 0, 44, 326, 296).under(root);
    // The plate is 326 wide: the title stands at its middle, 163, and the two buttons 22 in from
    // either edge, at 22 and 304.
    const Element& title = addCentredLine(set, 163, 62, 0.7f, kGoldText).id(FilterTitle).under(root).z(6);
    addShadow(set, title).id(FilterShadow);
    addButton(set, ButtonIcon::L1, 22, 62, 22).id(FilterArrows).under(root).z(5);
    addButton(set, ButtonIcon::R1, 304, 62, 22).id(Nth(FilterArrows, 1)).under(root).z(5);
    for (s32 row = 0; row < kWazaPanelRows; ++row) {
        const f32 y = kWazaPanelRowY[row];
        // Anchored at the right, so that numbers of any length end at 44, short of the names at
        // 54.
        set.number(3, 44, y - 8, 9, 15).id(Nth(Numbers, row)).anchor(IdAnchor::TopRight).under(root).z(5);
        addLine(set, 54, y, 0.6f, kWhiteText).id(Nth(Names, row)).under(root).z(5);
        // The two marks share the row's right end and would overlap if shown together; both start
        // hidden.
        addWord(set, {9, kWazaFile.slot}, 290, y, 36, 14).id(Nth(NewMarks, row)).under(root).z(6).hidden();
        addRound(set, art::kBurst, 296, y, 14).id(Nth(SecondMarks, row)).color(kRedTint).under(root).z(6).hidden();
    }
    addCursorBar(set, 160, kWazaPanelRowY[0], 300, 32).id(ListCursor).under(root);
    // Placed by its top left corner, the bar runs from 74 to 336, within the plate's 44 to 340.
    set.sprite(art::kSolid, 316, 74, 4, 262).id(ScrollBar).anchor(IdAnchor::TopLeft).color(kGoldTint).under(root).z(5);
    return set.build();
}

}  // namespace

Blob wazaPackage() {
    // Textures are keyed by entry, so no two may share a number: 1, 2 and 5 to 10 are taken here,
    // and the layout header's backdrop and icon entries must differ from these and from each
    // other.
    return writeLayoutPackage({.sets = {{waza_set::kPage, pageSet()},
                                        {waza_set::kPanel, panelSet()},
                                        {waza_set::kPopups, hitPopupSet(400, 150, kDamageWord)}},
                               .textures = {{kPlate.entry, plateTexture()},
                                            {2, plateTexture()},
                                            {kBackdrop.entry, heroBackdropTexture()},
                                            {kIcons.entry, iconTexture()},
                                            {kTitleWord.entry, wordTexture("TECHNIQUES", 128, 32)},
                                            {kComboWord.entry, wordTexture("COMBO", 64, 16)},
                                            {kSpecialWord.entry, wordTexture("SPECIAL", 64, 16)},
                                            {kBackWord.entry, wordTexture("BACK", 64, 16)},
                                            {9, wordTexture("NEW", 32, 16)},
                                            {kDamageWord.entry, wordTexture("DAMAGE", kWordWidth, kWordHeight)}}});
}

}  // namespace disc
