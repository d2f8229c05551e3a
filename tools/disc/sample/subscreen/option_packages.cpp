// The option pages: the settings on a plate, their values beside them, and an extra page that shows the controls.

#include "disc/sample/subscreen/page_packages.h"
#include "disc/sample/subscreen/page_parts.h"
#include "disc/sample/ui/ui_art.h"
#include "ui/subscreen/option_layout.h"

namespace disc {

namespace {

// Both option files number their textures alike: the plate is 1 and the 22 words take 2 to 23. The
// files differ in their slot, which Words supplies.
constexpr u32 kPlateEntry = 1;
constexpr u32 kFirstWord = 2;

// The words, in texture order from kFirstWord.
enum class Word {
    Controls,
    Gauges,
    Sound,
    Vibration,
    Load,
    Quit,
    Defaults,
    Back,
    On,
    Off,
    Stereo,
    Mono,
    Surround,
    Options,
    Combo,
    Heavy,
    Dodge,
    Act,
    Roulette,
    // The picture for this value reads LET LOOSE, so the enum's names are no guide to the
    // lettering; kWords is.
    Tension,
    TurnAround,
    Taunt,
};
// Matched to the enum by position alone. On has the value 8, so it must be the ninth string and
// becomes texture 10; a word put into one list and not the other shifts all the pictures after it.
constexpr const char* kWords[] = {"CONTROLS", "ENEMY GAUGES", "SOUND",       "VIBRATION",  "LOAD",   "QUIT GAME",
                                  "DEFAULTS", "BACK",         "ON",          "OFF",        "STEREO", "MONO",
                                  "SURROUND", "OPTIONS",      "COMBO",       "HEAVY BLOW", "DODGE",  "ACTION",
                                  "ROULETTE", "LET LOOSE",    "TURN AROUND", "TAUNT"};

// Rows 1 to 3 must stay gauges, sound and vibration in both lists, because addSettings puts the
// values on those rows whichever page it builds. The title's list differs by leaving out loading
// and quitting.
constexpr Word kMenuEntries[kOptionEntryCount] = {Word::Controls, Word::Gauges, Word::Sound,    Word::Vibration,
                                                  Word::Load,     Word::Quit,   Word::Defaults, Word::Back};
constexpr Word kTitleEntries[kTitleOptionEntryCount] = {Word::Controls,  Word::Gauges,   Word::Sound,
                                                        Word::Vibration, Word::Defaults, Word::Back};

// Carries the file's slot, so the same drawing code can refer to the words of either option file.
// The Words given to a page must hold the slot of the file it is packed in.
struct Words {
    eIdData slot;
    TextureRef operator()(Word word) const { return {kFirstWord + static_cast<u32>(word), slot}; }
};

constexpr f32 kEntryX = 142;
constexpr f32 kValueX = 300;

Element& addValue(ElementSet& set, const Words& words, Word word, f32 y) {
    return addWord(set, words(word), kValueX, y, wordWidth(22), 22).color(tint(200, 230, 255));
}

// The settings' values on rows 1 to 3, the sound's in the page's order, and the description below.
template <base::ScopedEnum Id, typename RowY>
void addSettings(ElementSet& set, const Words& words, RowY rowY, Id settings, const std::array<Word, 3>& sounds) {
    using enum OptionSettingId;
    // Turns a setting into the page's own id, counted from the base `settings`, so that the two
    // pages can use different id enums. `steps` moves on to a neighbour: SoundModes with 2 is the
    // third sound word.
    const auto id = [&](OptionSettingId setting, s32 steps = 0) { return Nth(SettingOf(settings, setting), steps); };
    // The option bit hides the gauges: set, they are off.
    addValue(set, words, Word::Off, rowY(1)).id(id(OptionBitSet));
    // On and Off lie on the same spot under two ids, so the row reads properly only while one of
    // them is hidden. The vibration row works in the same way.
    addValue(set, words, Word::On, rowY(1)).id(id(OptionBitClear));
    for (s32 work = 0; work < 3; ++work) {
        // The index is the sound mode's number and the array gives the word for it. Mode 0 is
        // Stereo on the menu's page and Mono on the title's, so swapping the arrays would show the
        // wrong word for the mode that is set.
        addValue(set, words, sounds[static_cast<std::size_t>(work)], rowY(2)).id(id(SoundModes, work));
    }
    addValue(set, words, Word::On, rowY(3)).id(id(VibrationOn));
    addValue(set, words, Word::Off, rowY(3)).id(id(VibrationOff));
    const Element& text = addCentredLine(set, kScreenCentreX, 404, 0.75f, kWhiteText).id(id(Description));
    addShadow(set, text).id(id(DescriptionShadow));
}

// Builds the page of controls as a set of its own, with a background that fills the screen. It
// draws on the textures of the option file, so it needs no pictures beyond those that file already
// holds.
Blob extraPage(const Words& words) {
    struct Control {
        ButtonIcon button;
        Word word;
    };
    // As the README and the yard's lessons give them.
    constexpr Control kControls[] = {
        {ButtonIcon::Square, Word::Combo},     {ButtonIcon::Triangle, Word::Heavy}, {ButtonIcon::Cross, Word::Heavy},
        {ButtonIcon::RightStick, Word::Dodge}, {ButtonIcon::Circle, Word::Act},     {ButtonIcon::R1, Word::Roulette},
        {ButtonIcon::R2, Word::Tension},       {ButtonIcon::L1, Word::TurnAround},  {ButtonIcon::L2, Word::Taunt}};
    ElementSet set;
    addFullScreen(set, art::kSolid).color(tint(6, 8, 16)).z(0);
    addPlate(set, {kPlateEntry, words.slot}, 96, 60, 320, 345);
    addWord(set, words(Word::Controls), kScreenCentreX, 90, wordWidth(36), 36).z(3);
    for (u32 row = 0; row < std::size(kControls); ++row) {
        // Nine rows of 30 units run from 134 to 374, inside the plate, which ends at 405. One more
        // row would be centred at 404 and cross its rim.
        const f32 y = 134 + 30 * static_cast<f32>(row);
        addButton(set, kControls[row].button, 150, y, 26).z(3);
        addWord(set, words(kControls[row].word), 285, y, wordWidth(25), 25).z(3);
    }
    return set.build();
}

// The messages from 0x2000 follow the order of the eight menu entries. The title has six rows but
// keeps the same numbers, so a row's index is not enough there: Defaults is row 4 on the title,
// yet its text is 0x2006.
MessageTexts optionTexts(bool title) {
    MessageTexts texts{
        {0x2000, "How to fight."},
        {0x2001, "Show the gauges of the enemies that you fight."},
        {0x2002, "Stereo, mono, or surround sound."},
        {0x2003, "Let the controller shake."},
        {0x2004, "Load a saved game."},
        {0x2005, "Leave the game for the title."},
        {0x2006, "Set everything back as it was."},
        {0x2007, title ? "Back to the title." : "Back to the menu."},
        {option_message::kLeaveQuestion, "Leave the game? What is not saved is lost."},
    };
    return texts;
}

// Builds either page from one list of entries. `title` picks the rows, ids and texts, so it must
// fit the list: with `title` set, more than six entries would read past the end of kTitleRowY.
Blob optionPackage(const LayoutFile& file, std::span<const Word> entries, bool title) {
    const Words words{file.slot};
    ElementSet set;
    addBackdrop(set);
    addPlate(set, {kPlateEntry, file.slot}, 24, 66, 400, 306);
    addWord(set, words(Word::Options), 120, 40, wordWidth(34), 34).z(3);

    constexpr f32 kTitleRowY[kTitleOptionEntryCount] = {107, 142, 176, 209, 241, 276};
    const auto rowY = [&](std::size_t entry) { return title ? kTitleRowY[entry] : kOptionCursorY[entry]; };
    if (title) {
        using enum TitleOptionId;
        // The title's cursor is a single arrow left at the origin, so it has to be moved to a row.
        // The menu's page has a bar that already starts on row 0, and an arrow for each row.
        set.sprite(art::kArrow, 0, 0, 14, 14).id(Cursor).color(kGoldTint).z(4);
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            addWord(set, words(entries[entry]), kEntryX - wordWidth(21) / 2, rowY(entry) - 11, wordWidth(21), 21)
                .id(Nth(Entries, static_cast<s32>(entry)))
                .anchor(IdAnchor::TopLeft)
                .color(tint(255, 255, 255));
            // A grey copy of the word in the same box, one layer below the white one and without
            // an id. It stays in place when the white word is hidden or faded, so the entry turns
            // grey and does not vanish.
            addWord(set, words(entries[entry]), kEntryX - wordWidth(21) / 2, rowY(entry) - 11, wordWidth(21), 21)
                .anchor(IdAnchor::TopLeft)
                .color(tint(150, 150, 150))
                .z(2);
        }
        addSettings(set, words, rowY, Settings, {Word::Mono, Word::Stereo, Word::Surround});
    } else {
        using enum OptionId;
        addCursorBar(set, kEntryX + 50, rowY(0), 300, 32).id(Cursor);
        for (std::size_t entry = 0; entry < entries.size(); ++entry) {
            set.sprite(art::kArrow, 46, rowY(entry), 14, 14)
                .id(Nth(Highlights, static_cast<s32>(entry)))
                .color(kGoldTint)
                .z(4);
            addWord(set, words(entries[entry]), kEntryX, rowY(entry), wordWidth(21), 21);
        }
        addSettings(set, words, rowY, Settings, {Word::Stereo, Word::Mono, Word::Surround});

        // The question's parts use layers 5 to 7 so that they lie over the settings, whose highest
        // layer is 4. The plate is the parent, and its flag ties the children's visibility to its
        // own.
        Element& dialog = addPlate(set, {kPlateEntry, file.slot}, 126, 250, 260, 100).id(Dialog).z(5);
        dialog.with(IdFlag::HidesChildren);
        // The page sets the marker's place from the middle of the plate's row of choices, as the words stand.
        const Element& choices = set.pivot(130, 62).under(dialog);
        // The pivot stands at the middle of the plate's width of 260, so `x` is an offset to the
        // left or right of that middle, and a height of 0 keeps both words on one line.
        const auto choice = [&](OptionId id, OptionId shadow, f32 x) {
            const Element& word = addCentredLine(set, x, 0, 0.9f, kWhiteText).id(id).under(choices).z(7);
            addShadow(set, word).id(shadow);
        };
        // kOptionChoiceX is a pair of horizontal places and not a point: its x belongs to Yes and
        // its y to No.
        choice(Yes, YesShadow, kOptionChoiceX.x);
        choice(No, NoShadow, kOptionChoiceX.y);
        // Starts under No, on the layer between the plate and the words.
        addCursorBar(set, kOptionChoiceX.y, 0, 96, 32).id(Choice).under(choices).z(6);
    }

    LayoutPackage package{.sets = {{option_set::kPage, set.build()},
                                   {option_set::kExtraPage, extraPage(words)},
                                   {option_set::kTexts, packedTexts(optionTexts(title))}},
                          .textures = {{kPlateEntry, plateTexture()}}};
    // Both packages carry all 22 words, even those that their page leaves out, so that one
    // numbering holds for both files.
    for (u32 word = 0; word < std::size(kWords); ++word) {
        package.textures[kFirstWord + word] = wordTexture(kWords[word], kWordWidth, kWordHeight);
    }
    return writeLayoutPackage(package);
}

}  // namespace

Blob optionPackage() {
    return optionPackage(kOptionFile, kMenuEntries, false);
}

Blob titleOptionPackage() {
    return optionPackage(kTitleOptionFile, kTitleEntries, true);
}

}  // namespace disc
