// "idJukebox": the jukebox's screen (set 0: the album tabs, two columns of six track plates, the cursor marks and the
// exit) and its texts (set 1: a title for each music request, at 0x2000 + its number).
#include "disc/formats/image_writer.h"
#include "disc/formats/layout_writer.h"
#include "disc/formats/message_writer.h"
#include "disc/formats/package_writer.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/ui_art.h"
#include "disc/sample/ui/ui_parts.h"

namespace disc {

namespace {

using namespace paint;

constexpr eIdData kSlot = eIdData::Jukebox;
constexpr TextureRef kPanel{1, kSlot};
constexpr TextureRef kTitle{2, kSlot};
constexpr TextureRef kExit{3, kSlot};
constexpr TextureRef kFirstTab{4, kSlot};
// The tabs take entries 4 to 7, one for each album from kFirstTab on, so 8 is the first entry free
// for the note.
constexpr TextureRef kNote{8, kSlot};
constexpr u16 kTitleBase = 0x2000;
// 56 is exactly the number of pairs that titles() can form from 8 first words and 7 second words;
// a larger count would index past the end of kSecond.
constexpr u16 kRequestCount = 0x38;

// Ids are handed out in blocks: tabs 0 to 3, the strips below them 4 to 7, marks 8 to 10, then
// exit, panel, title and note, 12 plates from 16, 12 larger plates from 28 and 12 texts from 48. A
// fifth album or a seventh row would run into the next block.
Blob screenSet() {
    ElementSet set;
    for (s32 album = 0; album < 4; ++album) {
        const f32 x = 96 + 106 * static_cast<f32>(album);
        set.sprite({kFirstTab.entry + static_cast<u32>(album), kSlot}, x, 96, 96, 28).id(album).z(3);
        set.sprite(art::kSolid, x, 112, 90, 4).id(4 + album).color(kGoldTint).z(4);
    }
    // The marks point right, at the plate or the EXIT beside them.
    set.sprite(art::kArrow, 40, 153, 14, 12).id(8).turn(kHalfPi).z(4);
    // The arrow's picture points up, hence the quarter turn. This mark sits at the left edge of
    // the second column: 378 - 210 / 2 = 273.
    set.sprite(art::kArrow, 272, 153, 14, 12).id(9).turn(kHalfPi).z(4);
    set.sprite(art::kArrow, 200, 400, 14, 12).id(10).turn(kHalfPi).z(4);
    set.sprite(kExit, 256, 400, 90, 26).id(11).z(3);
    set.sprite(kPanel, 256, 250, 500, 400).id(12).color(tint(255, 255, 255, 0.95f)).z(1);
    set.sprite(kTitle, 256, 50, 220, 50).id(13).z(3);
    for (s32 k = 0; k < 12; ++k) {
        // The left column is numbered to its end before the right one starts: k = 7 is the second
        // plate on the right, at x = 378 and y = 153 + 40.2 = 193.2.
        const f32 x = k < 6 ? 146 : 378;
        const f32 y = 153 + 40.2f * static_cast<f32>(k % 6);
        set.sprite(art::kSolid, x, y, 210, 32).id(16 + k).color(tint(40, 44, 70, 0.9f)).z(2);
        set.sprite(art::kSolid, x, y, 214, 36).id(28 + k).color(tint(255, 205, 90, 0.6f)).z(2);
        // The plate reaches 105 to either side of x, so the text begins 9 pixels inside its left
        // edge.
        set.text(x - 96, y - 17, 0.7f, kWhiteText).id(48 + k).anchor(IdAnchor::TopLeft).z(3);
    }
    // The playing track's mark: the code moves it to that track's plate.
    set.sprite(kNote, 236, 153, 22, 22).id(14).z(4).pulse(kGoldTint, tint(255, 255, 255), 20);
    return set.build();
}

// A quaver, in gold: what plays.
Image note() {
    return Canvas(32, 32)
        .fill(circle(11, 24, 6), kGold)
        .fill(box(15, 4, 18, 24), kGold)
        .fill(polygon({{18, 4}, {27, 10}, {27, 15}, {18, 9}}), kGold);
}

MessageTexts titles() {
    constexpr const char* kFirst[] = {"Dawn", "Lantern", "Copper", "Harbour", "Ember", "Willow", "Iron", "Velvet"};
    constexpr const char* kSecond[] = {"March", "Waltz", "Blues", "Reel", "Hymn", "Stomp", "Lament"};
    MessageTexts texts;
    for (u16 request = 0; request < kRequestCount; ++request) {
        // The first word changes fastest: request 0 is "Dawn March", 8 is "Dawn Waltz" and 55 is
        // "Velvet Lament". No two requests share a title.
        texts[static_cast<u16>(kTitleBase + request)] =
            std::string(kFirst[request % std::size(kFirst)]) + " " + kSecond[request / std::size(kFirst)];
    }
    return texts;
}

}  // namespace

void addJukeboxLayout(SampleDisc& disc) {
    // Set 1 is a nested package holding a message bank, where set 0 is a list of elements.
    LayoutPackage package{
        .sets = {{0, screenSet()}, {1, PackageWriter().add("MSD", writeMessageBank(titles())).build()}},
        .textures = {{kPanel.entry, panelTexture()},
                     {kTitle.entry, writeTim2(word("JUKEBOX", 256, 64, kPaleGold, kGold))},
                     {kExit.entry, writeTim2(word("EXIT", 128, 32, kWhite, {200, 210, 230}))},
                     {kNote.entry, writeTim2(note())}},
    };
    constexpr const char* kAlbums[] = {"STREET", "STAGE", "NIGHT", "FINALE"};
    // These entries must match the ones that screenSet() computes for the tabs.
    for (u32 album = 0; album < 4; ++album) {
        package.textures[kFirstTab.entry + album] = writeTim2(word(kAlbums[album], 128, 32, kPaleGold, kBronze));
    }
    disc.addFile("id/idJukebox.idd", writeLayoutPackage(package));
}

}  // namespace disc
