// The pause menu: the way to the other pages on the left, the hero's tallies on the right, the gallery below them,
// and the hero's status around the level ring, where the cockpit has it.

#include "disc/formats/image_writer.h"
#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/subscreen/page_parts.h"
#include "disc/sample/ui/paint.h"
#include "disc/sample/ui/ui_art.h"
#include "ui/cockpit/cockpit_layouts.h"
#include "ui/subscreen/menu_layout.h"

namespace disc {

namespace {

// Texture entries of the menu file fall into three groups: 1 is the plate, 2 fills the photo's box
// while no photo is shown, and the thirteen lettered words take 3 to 15. menuPackage stores the
// pictures under these same numbers, so another picture needs an entry outside that range.
constexpr TextureRef kPlate{1, kMenuFile.slot};
constexpr TextureRef kNoPhoto{2, kMenuFile.slot};
constexpr u32 kFirstWord = 3;

// The lettered labels, in texture order from kFirstWord.
constexpr const char* kWords[] = {"PAUSE", "PLAY TIME",  "MONEY",    "DEFEATED", "RATING",  "ROULETTE",    "SKILLS",
                                  "NEW",   "TECHNIQUES", "ROULETTE", "MAP",      "OPTIONS", "BACK TO GAME"};
// The values are indices into kWords, so both must keep one order. Entries is the first of the
// five words of the page list, which stand last in kWords; a label added after them would need its
// own value.
enum class Word { Pause, PlayTime, Money, Defeated, Rating, Roulette, Skills, New, Entries };

// A word's place in the enum becomes its texture entry: Money is 2, so its picture is entry 3 + 2
// = 5.
constexpr TextureRef wordRef(Word word) {
    return {kFirstWord + static_cast<u32>(word), kMenuFile.slot};
}

// These names are message texts, apart from the lettered pictures in kWords. Both follow the order
// of the entries, so moving an entry means changing both lists and keeping kEntryY in step.
constexpr const char* kEntryNames[kMenuEntryCount] = {"Techniques", "Roulette", "Map", "Options", "Back to the game"};
constexpr const char* kPhotoCaptions[kPhotoCount] = {
    "Morning in the yard", "The old well",        "Street lamps",      "A quiet alley",   "Rooftops",
    "The market at noon",  "Rain on the street",  "The night watch",   "The back lot",    "Broken crates",
    "The gang's fire",     "After the fight",     "The works at dawn", "Steam and iron",  "The big crusher",
    "The treasure box",    "The hall of figures", "The riders' room",  "A hidden garden", "The long stair",
    "The casino lights",   "The arena sand",      "The last bridge",   "Home again",
};

// Centre lines of the entries. The gaps differ (50, 57, 48, 53), so a row's place must be looked
// up here and can't be worked out from its index.
constexpr f32 kEntryY[kMenuEntryCount] = {46, 96, 153, 201, 254};
constexpr f32 kRowLeft = 262;
constexpr f32 kRowRight = 486;
constexpr IdPoint kPhotoCentre{370, 362};
constexpr f32 kPhotoWidth = 224;
constexpr f32 kPhotoHeight = 112;

// The anchor makes `right` the edge that stays put, while `y` is the top of the digits. With 11
// units to a digit, three digits ending at 426 start at 393, which is what the gaps between
// neighbouring figures are worked out from.
Element& addNumber(ElementSet& set, MenuId id, s8 digits, f32 right, f32 y) {
    return set.number(digits, right, y, 11, 16).id(id).anchor(IdAnchor::TopRight).z(4);
}

// The two dots sit 4 and 11 units below the top of the digits, so `y` here is the same top edge
// that addNumber takes.
void addColon(ElementSet& set, f32 x, f32 y) {
    for (const f32 dy : {4.0f, 11.0f}) {
        set.sprite(art::kSolid, x, y + dy, 3, 3).color(kGoldTint).z(4);
    }
}

void addEntries(ElementSet& set) {
    using enum MenuId;
    addPlate(set, kPlate, 14, 20, 200, 262);
    // The bar starts on the first entry and has one id, while the arrows below have an id for each
    // row.
    addCursorBar(set, 114, kEntryY[0], 188, 38).id(CursorBar);
    for (s32 i = 0; i < kMenuEntryCount; ++i) {
        set.sprite(art::kArrow, 32, kEntryY[i], 14, 14).id(Nth(Highlights, i)).color(kGoldTint).z(3);
        // Nth steps on from Word::Entries: for i = 2 it gives 8 + 2 = 10, hence texture 13, the
        // picture of MAP.
        addWord(set, wordRef(Nth(Word::Entries, i)), 110, kEntryY[i], wordWidth(20), 20);
    }
}

void addTallies(ElementSet& set) {
    using enum MenuId;
    addPlate(set, kPlate, 236, 26, 264, 236);
    addWord(set, wordRef(Word::Pause), 368, 13, wordWidth(20), 20).id(Title).z(5);
    // The heading has no text of its own here, just an id under which it can be given one. Its
    // shadow is a second element with its own id, so a new text has to reach both.
    const Element& heading = addCentredLine(set, 368, 44, 0.8f, kGoldText).id(EntryText).z(5);
    addShadow(set, heading).id(EntryShadow);

    // Labels are centred on y, whereas numbers hang from their top edge. That is why the numbers
    // below use the row less 8, half their height of 16: on row 76 the digits reach from 68 to 84.
    const auto label = [&](Word word, f32 y) { addWord(set, wordRef(word), kRowLeft + 46, y, wordWidth(17), 17); };
    constexpr f32 kRows[] = {76, 104, 132, 160, 188, 216};
    label(Word::PlayTime, kRows[0]);
    // The time is laid out from the right edge. The hours end at 426, the colon stands at 430 and
    // the two digits of the minutes start at 434; the seconds repeat the same step 30 units on.
    addNumber(set, Hours, 3, kRowRight - 60, kRows[0] - 8);
    addColon(set, kRowRight - 56, kRows[0] - 8);
    addNumber(set, Minutes, 2, kRowRight - 30, kRows[0] - 8).with(IdFlag::LeadingZeros);
    addColon(set, kRowRight - 26, kRows[0] - 8);
    addNumber(set, Seconds, 2, kRowRight, kRows[0] - 8).with(IdFlag::LeadingZeros);

    label(Word::Money, kRows[1]);
    addNumber(set, Money, 8, kRowRight, kRows[1] - 8);
    // Eight digits of 11 units reach left to 398, so the coin, centred at 388 and 14 wide, ends at
    // 395 and stays clear of even the longest sum.
    set.sprite(art::kCoin, kRowRight - 98, kRows[1], 14, 14).z(4);

    label(Word::Defeated, kRows[2]);
    constexpr COL kLevelColors[kKillLevels] = {tint(200, 140, 80), tint(205, 215, 235), kGoldTint, kRedTint};
    for (s32 i = 0; i < kKillLevels; ++i) {
        // Counts from the right so that the last level ends on the common edge at 486 and the one
        // before it at 450. A step of 36 leaves 3 units between fields of three digits, which are
        // 33 wide; a fourth digit would not fit.
        const f32 right = kRowRight - 36 * static_cast<f32>(kKillLevels - 1 - i);
        addNumber(set, Nth(Kills, i), 3, right, kRows[2] - 8).color(kLevelColors[i]);
    }

    label(Word::Rating, kRows[3]);
    addNumber(set, Rating, 4, kRowRight, kRows[3] - 8);

    // Builds "count / total": the total fills 453 to 486, the count ends at 446, and a thin bar
    // turned by 0.4 stands between them as the stroke.
    const auto fraction = [&](Word word, f32 y, MenuId count, MenuId total) {
        label(word, y);
        addNumber(set, count, 3, kRowRight - 40, y - 8);
        set.sprite(art::kSolid, kRowRight - 35, y, 2, 14).color(kGoldTint).turn(0.4f).z(4);
        addNumber(set, total, 3, kRowRight, y - 8);
    };
    fraction(Word::Roulette, kRows[4], ReelCount, ReelTotal);
    fraction(Word::Skills, kRows[5], SkillCount, SkillTotal);
}

void addGallery(ElementSet& set) {
    using enum MenuId;
    // The plate is the parent of everything in the gallery, and the positions below are measured
    // from its top left corner. Its left edge is 370 - 134 = 236, so an offset of 112 + 22 = 134
    // lands on the photo's centre line again.
    const Element& gallery =
        addPlate(set, kPlate, kPhotoCentre.x - 134, 284, 268, 156).id(Gallery).with(IdFlag::HidesChildren);
    // This picture lies one layer under Photo, in the same box, and is seen as long as Photo is
    // hidden. The black overlay and the glow follow on layers 4 and 5, so they can cover either
    // picture.
    set.sprite(kNoPhoto, kPhotoWidth / 2 + 22, 84, kPhotoWidth, kPhotoHeight).under(gallery).z(2);
    set.sprite(kNoPhoto, kPhotoWidth / 2 + 22, 84, kPhotoWidth, kPhotoHeight).id(Photo).under(gallery).z(3).hidden();
    set.sprite(art::kSolid, kPhotoWidth / 2 + 22, 84, kPhotoWidth, kPhotoHeight)
        .id(Overlay)
        .under(gallery)
        .color(unseen(tint(0, 0, 0)))
        .z(4)
        .hidden();
    // Unlike the black overlay this one is not hidden, but its colour starts unseen, so a change
    // of colour is enough to bring it up. It is larger than the photo, so its light spills over
    // the edges.
    set.sprite(art::kGlow, kPhotoWidth / 2 + 22, 84, kPhotoWidth * 1.3f, kPhotoHeight * 1.4f)
        .id(SecondOverlay)
        .under(gallery)
        .color(unseen(kGoldTint))
        .z(5);
    addLine(set, 40, 15, 0.6f, kWhiteText).id(Caption).under(gallery).z(5);
    set.number(2, kPhotoWidth + 18, 8, 9, 13).id(PhotoNumber).under(gallery).anchor(IdAnchor::TopRight).z(5);
    const Element& dial = set.sprite(art::kRing, 24, 15, 20, 20).under(gallery).color(kGoldTint).z(5);
    // Hung from the ring at offset zero, the hand shares the ring's centre.
    set.sprite(art::kArrow, 0, 0, 10, 10).id(Dial).under(dial).color(tint(255, 236, 170)).z(6);
    addWord(set, wordRef(Word::New), 236, 14, wordWidth(18), 18)
        .id(NewMark)
        .under(gallery)
        .pulse(kPlainColor, kRedTint, 20)
        .z(6);
}

// All the groups go into one set, so their ids come from the single enum MenuId and must not
// clash. The backdrop lies on layer 0, below the plates on layer 1.
Blob menuSet() {
    ElementSet set;
    addBackdrop(set).id(MenuId::Backdrop);
    addEntries(set);
    addTallies(set);
    addGallery(set);
    return set.build();
}

// Authored where the cockpit has its bar: the menu lifts it to its own ring.
Blob statusSet() {
    using enum MenuStatusId;
    constexpr f32 kHealthWidth = 112;
    constexpr f32 kHealthHeight = 12;
    constexpr f32 kTensionWidth = 100;
    constexpr f32 kTensionHeight = 7;
    // Adding kMenuLift puts the whole bar lower by just the amount that the menu raises it.
    // levelSet adds the same lift; if one of them left it out, the level and the bar would come
    // apart.
    constexpr IdPoint kRing{kMenuRingCentre.x, kMenuRingCentre.y + kMenuLift};
    ElementSet set;
    // The health frame is the root of the status: the emblems, the fill and the tension bar all
    // hang from it, directly or through the tension frame, so moving it moves them together.
    Element& health = addTrough(set, kRing.x + 43, kRing.y + 3, kHealthWidth, kHealthHeight).id(HealthFrame);
    constexpr COL kEmblemColors[kLevelIconCount] = {tint(200, 140, 80), tint(205, 215, 235), kGoldTint, kRedTint};
    for (s32 i = 0; i < kLevelIconCount; ++i) {
        // The emblems share one place, size and layer and differ by colour and id. The offset from
        // the health frame brings them to the ring's centre less 1 on both axes (43 - 44 and 3 -
        // 4), which is where levelSet puts its root.
        addRound(set, art::kEmblem, -44, -4, 98).id(Nth(LevelIcons, i)).under(health).color(kEmblemColors[i]).z(7);
    }
    addFill(set, health, kHealthWidth, kHealthHeight).id(HealthFill).color(tint(90, 235, 110)).z(4);

    Element& tension = addTrough(set, -6, 20, kTensionWidth, kTensionHeight).id(TensionFrame).under(health);
    addFill(set, tension, kTensionWidth, kTensionHeight).id(TensionFill).z(2);
    // The heat lies over the tension fill in the same box and one layer higher, so it covers that
    // fill where the two overlap once it is shown.
    addFill(set, tension, kTensionWidth, kTensionHeight).id(HeatFill).color(tint(255, 140, 30)).z(3).hidden();
    addRound(set, art::kBurst, kTensionWidth + 4, kTensionHeight / 2, 26)
        .id(TensionFull)
        .under(tension)
        .with(IdFlag::ScalesOffset)
        .pulse(tint(255, 140, 30), kPlainColor, 16)
        .z(4)
        .hidden();
    return set.build();
}

Blob levelSet() {
    using enum MenuLevelId;
    ElementSet set;
    // One unit up and left of the ring's centre, to agree with the emblems of statusSet. A change
    // here needs the same change there.
    const Element& root = set.pivot(kMenuRingCentre.x - 1, kMenuRingCentre.y + kMenuLift - 1).id(Root);
    addRound(set, art::kMedal, 0, 0, 64).under(root);
    set.sprite(art::kWordLevel, 0, -16, 40, 12).under(root).z(2);
    set.number(1, 0, 5, 36, 44).id(Digit).under(root).z(3);
    const Element& topMark =
        set.sprite(art::kWordMax, 0, 2, 48, 26).id(TopMark).under(root).with(IdFlag::HidesChildren).z(3);
    // The middle mark has index 1, so the offsets run -10, 0, 10 for the first three. They belong
    // to the top mark and not to the root, so they go with it when it is hidden.
    for (s32 i = 0; i < kHealthWarningCount; ++i) {
        addRound(set, art::kWarning, 10 * static_cast<f32>(i - 1), 16, 11)
            .id(Nth(Warnings, i))
            .under(topMark)
            .pulse(kPlainColor, kRedTint, 10)
            .z(4);
    }
    return set.build();
}

// Message numbers come from two bases: the entries count up from kEntries, and the photos from
// kPhotos. The prompt takes kPhotos itself, so the caption of photo 1 is kPhotos + 1 although it
// stands at index 0 in the list.
MessageTexts menuTexts() {
    MessageTexts texts;
    for (s32 i = 0; i < kMenuEntryCount; ++i) {
        texts[static_cast<u16>(menu_message::kEntries + i)] = kEntryNames[i];
    }
    texts[menu_message::kPhotos] = "{l1}{r1} Photos";
    for (s32 photo = 1; photo <= kPhotoCount; ++photo) {
        texts[static_cast<u16>(menu_message::kPhotos + photo)] = kPhotoCaptions[photo - 1];
    }
    return texts;
}

// Half as high as it is wide, like the box of 224 by 112 that shows it, so the shading is enlarged
// evenly.
Blob noPhotoTexture() {
    using namespace paint;
    return writeTim2(Canvas(64, 32).fill(box(0, 0, 64, 32), downward(0, kSteel, 32, kInk)));
}

}  // namespace

Blob menuPackage() {
    LayoutPackage package{.sets = {{menu_set::kMenu, menuSet()},
                                   {menu_set::kStatus, statusSet()},
                                   {menu_set::kLevel, levelSet()},
                                   {menu_set::kTexts, packedTexts(menuTexts())}},
                          .textures = {{kPlate.entry, plateTexture()}, {kNoPhoto.entry, noPhotoTexture()}}};
    // Fills the entries after the two named above: word 0 goes to entry 3 and word 12 to entry 15,
    // matching wordRef.
    for (u32 word = 0; word < std::size(kWords); ++word) {
        package.textures[kFirstWord + word] = wordTexture(kWords[word], kWordWidth, kWordHeight);
    }
    return writeLayoutPackage(package);
}

}  // namespace disc
