// The bonus movie page: three or four films, hidden behind question marks until the game unlocks them.

#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/subscreen/page_parts.h"
#include "disc/sample/ui/ui_art.h"
#include "ui/subscreen/bonus_layout.h"

namespace disc {

// Builds the layout and its textures separately; they meet only through entry numbers, so a word's
// place in kWords must agree with the number its sprite uses.
Blob bonusPackage() {
    using enum BonusId;
    constexpr TextureRef kPlate{1, kBonusFile.slot};
    constexpr u32 kFirstWord = 2;
    // Order matters: the first four are the rows' titles, the fifth is the locked word and the
    // sixth the heading. With kFirstWord at 2 they take entries 2 to 7.
    constexpr const char* kWords[] = {"STAFF ROLL", "TRAILER", "THE MAKING", "THE SHOW", "? ? ?", "EXTRAS"};
    constexpr u32 kLockedWord = kFirstWord + 4;
    constexpr f32 kRowY[kBonusEntryCount] = {150, 200, 250, 300};

    ElementSet set;
    addBackdrop(set);
    addPlate(set, kPlate, 106, 100, 300, 250);
    addWord(set, {kFirstWord + 5, kBonusFile.slot}, kScreenCentreX, 74, 150, 38).z(3);
    // Every part of a row starts hidden and carries an id numbered by the row, so each can be
    // shown on its own.
    for (s32 entry = 0; entry < kBonusEntryCount; ++entry) {
        const f32 y = kRowY[entry];
        set.sprite(art::kArrow, 140, y, 14, 14).id(Nth(CursorMarks, entry)).color(kGoldTint).z(4).hidden();
        addWord(set, {kFirstWord + static_cast<u32>(entry), kBonusFile.slot}, kScreenCentreX + 10, y, 180, 32)
            .id(Nth(Entries, entry))
            .hidden();
        addCursorBar(set, kScreenCentreX, y, 270, 40).id(Nth(Highlights, entry)).hidden();
        // Locked, the cursor stays on the first row, so the marks start there.
        if (entry < kBonusEntryCount - 1) {
            // Lies at the same spot as the row's title, so the two stand in for each other. The
            // last row gets no such word.
            addWord(set, {kLockedWord, kBonusFile.slot}, kScreenCentreX + 10, y, 120, 32)
                .id(Nth(Locked, entry))
                .color(tint(150, 150, 150))
                .hidden();
        }
    }
    LayoutPackage package{.sets = {{0, set.build()}}, .textures = {{kPlate.entry, plateTexture()}}};
    // Fills the entries the sprites above refer to: word 4, the question marks, lands on entry 6,
    // which is kLockedWord.
    for (u32 word = 0; word < std::size(kWords); ++word) {
        package.textures[kFirstWord + word] = wordTexture(kWords[word], 128, 32);
    }
    return writeLayoutPackage(package);
}

}  // namespace disc
