// The reel editor: the roulette's ten slots in two columns, the owned commands beside them, and what the one under
// the cursor does.

#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/subscreen/page_parts.h"
#include "disc/sample/ui/ui_art.h"
#include "ui/subscreen/kyr_reel_layout.h"

namespace disc {

namespace {

// These entry numbers tie the sprites in reelSet to the textures in kyrReelPackage. A new word
// needs a number of its own here and a texture there.
constexpr TextureRef kPlate{1, kKyrReelFile.slot};
constexpr TextureRef kTitleWord{2, kKyrReelFile.slot};
constexpr TextureRef kDoneWord{3, kKyrReelFile.slot};
constexpr TextureRef kPageWords[2] = {{4, kKyrReelFile.slot}, {5, kKyrReelFile.slot}};

// Lays out the page in its opening state: the slot cursor is visible on the first slot, while the
// exit row's highlight and arrow, the list's cursor and the hint start hidden.
Blob reelSet() {
    using enum KyrReelId;
    ElementSet set;
    addBackdrop(set);
    addWord(set, kTitleWord, 100, 40, 150, 36).z(3);
    addPlate(set, kPlate, 14, 64, 320, 282);
    addPlate(set, kPlate, 340, 14, 160, 250);

    addCursorBar(set, 175, 86, 120, 30).id(ExitHighlight).hidden();
    addWord(set, kDoneWord, 175, 86, 90, 24);
    set.sprite(art::kArrow, 112, 86, 14, 14).id(ExitMark).color(kGoldTint).z(4).hidden();
    // A page is one column of slots, with its heading and a thin gold mark beneath. Both pages are
    // laid out side by side, at the x of their own cursor position.
    for (u32 page = 0; page < 2; ++page) {
        const f32 x = kReelSlotCursorX[page];
        addWord(set, kPageWords[page], x, 108, wordWidth(14), 14).color(tint(140, 140, 140));
        set.sprite(art::kSolid, x, 118, 120, 2).id(Nth(PageMarks, static_cast<s32>(page))).color(kGoldTint).z(3);
        for (s32 row = 0; row < kReelSlotsPerPage; ++row) {
            // Slot ids run on from one column to the next: with five rows to a page, the second
            // column's first line is slot 5, counted from 0.
            addLine(set, x - 68, kReelSlotCursorY[row], 0.7f, kNormalText)
                .id(Nth(Slots, static_cast<s32>(page) * kReelSlotsPerPage + row));
        }
    }
    // One bar serves both columns; its starting place comes from the same tables as the lines, so
    // changing those moves bar and text together.
    addCursorBar(set, kReelSlotCursorX[0], kReelSlotCursorY[0], 148, 38).id(SlotCursor);

    // Only the visible rows of the command list exist as elements, so a longer list has to be
    // shown by changing their text.
    for (s32 row = 0; row < kReelListRows; ++row) {
        addLine(set, 354, kReelListCursorY[row], 0.7f, kNormalText).id(Nth(List, row));
    }
    addCursorBar(set, 416, kReelListCursorY[0], 144, 36).id(ListCursor).hidden();
    set.sprite(art::kSolid, 492, 20, 4, 236).id(ScrollBar).anchor(IdAnchor::TopLeft).color(kGoldTint).z(3);

    const Element& hint = addCentredLine(set, 420, 282, 0.6f, kWhiteText).id(Hint).hidden();
    // The shadow has an id and a hidden flag of its own, apart from the hint's.
    addShadow(set, hint).id(HintShadow).hidden();
    addPlate(set, kPlate, 14, 360, 486, 70);
    const Element& text = addCentredLine(set, kScreenCentreX, 395, 0.75f, kWhiteText).id(Description);
    addShadow(set, text).id(DescriptionShadow);
    return set.build();
}

// Starts with the page's own three messages, then has the commands' texts added to the same table.
// Message numbers are its keys, so the commands' numbers must keep clear of these three.
MessageTexts reelTexts() {
    MessageTexts texts{{kyr_reel_message::kNoDescription, "Choose a slot, then the move to put in it."},
                       {kyr_reel_message::kHintReplace, "{circle} Put in the slot"},
                       {kyr_reel_message::kHintPut, "Nothing left to put in"}};
    addReelCommandTexts(texts, kyr_reel_message::kDescriptions);
    return texts;
}

}  // namespace

Blob kyrReelPackage() {
    // Set 0 is the layout and kKyrReelTextSet holds the packed messages. The page words are drawn
    // at the shared word size, while the title and "DONE" have sizes of their own.
    return writeLayoutPackage(
        {.sets = {{0, reelSet()}, {kKyrReelTextSet, packedTexts(reelTexts())}},
         .textures = {{kPlate.entry, plateTexture()},
                      {kTitleWord.entry, wordTexture("ROULETTE", 128, 32)},
                      {kDoneWord.entry, wordTexture("DONE", 64, 16)},
                      {kPageWords[0].entry, wordTexture("SLOTS 1-5", kWordWidth, kWordHeight)},
                      {kPageWords[1].entry, wordTexture("SLOTS 6-10", kWordWidth, kWordHeight)}}});
}

}  // namespace disc
