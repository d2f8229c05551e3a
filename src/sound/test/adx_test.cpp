// The play tool's menu, and the input of its four play modes.
#include "sound/test/adx_test.h"

#include "sound/test/test_screen.h"

using enum PadButton;

namespace {

// The order is a contract: entry 0 opens the file browser, and each later entry minus one is its
// DeckKind. "AFS PLAY MODE" at 3 gives kind 2, which is also the index of "afs" in
// kDeckExtensions.
constexpr const char* kMenuTexts[] = {"FILE SELECT", "ADX PLAY MODE", "AIX PLAY MODE", "AFS PLAY MODE",
                                      "ACX PLAY MODE"};

// The multi-track mode has nothing to choose, and starts with the volume.
enum class Row : s32 { Choice, Volume, PanLeft, PanRight, MuteOrBalance, Count };

// The parameter cursor counts from this row, not from Row::Choice. Cursor 0 is therefore Choice
// for three of the kinds and Volume for Aix.
s32 firstRowOf(DeckKind kind) {
    return base::toNumber(kind == DeckKind::Aix ? Row::Volume : Row::Choice);
}

// A folder that does not have the development tree is browsed from its top.
std::string startDirectory() {
    constexpr const char* kSoundDirectory = "d:/velnori/room/sound/";
    const bool exists = platform::listHostDirectory(kSoundDirectory).error == cHostDir::Error::None;
    return exists ? kSoundDirectory : std::string(platform::kHostDrive);
}

}  // namespace

cAdxTest::cAdxTest() : browser_(startDirectory(), kDeckExtensions) {}

// The pointers stand in DeckKind order, since the kind is used as the index. For Adx the result
// depends on slot_, so a reference taken before slot_ changes still means the old slot.
cAdxDeck& cAdxTest::deck(DeckKind kind) {
    return *std::array{&slots_[slot_], &aix_, &afs_, &acx_}[base::toNumber(kind)];
}

// Only the menu can end the tool. The other modes go back to the menu through mode_, and the frame
// still counts as running.
bool cAdxTest::Frame(const TestPad& pad) {
    if (mode_ == Mode::Menu) {
        return Menu(pad);
    }
    mode_ == Mode::FileSelect ? FileSelect(pad) : PlayMode(pad);
    return true;
}

bool cAdxTest::Menu(const TestPad& pad) {
    if (pad.triggered.has(Cross)) {
        return false;
    }
    TestStepCursor(menuCursor_, pad.vertical(), std::size(kMenuTexts));
    if (pad.triggered.has(Circle)) {
        // Rows are numbered from a first row that depends on the kind, so an old cursor must not
        // carry over. Cursor 4 is MuteOrBalance for Adx, but for Aix it would be 1 + 4 = 5, which
        // is Row::Count.
        parameterCursor_ = 0;
        slot_ = 0;
        mode_ = menuCursor_ == 0 ? Mode::FileSelect : Mode::Play;
        // File select sits at 0 and would give kind -1, so it is held at 0, which is Adx.
        kind_ = DeckKind{std::max(menuCursor_ - 1, 0)};
        return true;
    }
    printf(21, 3, ink::kCyan, "TEST ADX");
    for (s32 i = 0; i < std::ssize(kMenuTexts); ++i) {
        printf(20, 5 + i, i == menuCursor_ ? ink::kYellow : ink::kWhite, "%s", kMenuTexts[i]);
    }
    return true;
}

void cAdxTest::StopAll() {
    for (cAdxDeck& slot : slots_) {
        slot.player.release();
    }
    for (cAdxDeck* other : {&aix_, &afs_, &acx_}) {
        other->player.release();
    }
}

void cAdxTest::PlayMode(const TestPad& pad) {
    cAdxDeck& current = deck(kind_);
    if (!current.isLoaded()) {
        drawNotLoaded();
        mode_ = pad.triggered.has(kFaceButtons) ? Mode::Menu : mode_;
        return;
    }
    // An error blocks the input until a face button clears it, and that press does nothing else. A
    // running preview takes the place of the input too.
    if (current.error != TestError::None) {
        current.error = pad.triggered.has(kFaceButtons) ? TestError::None : current.error;
    } else if (current.isPreviewing()) {
        current.runPreview();
    } else {
        playInput(current, pad);
    }
    // The input may have changed the slot.
    deck(kind_).refresh();
    drawPlayMode(deck(kind_));
}

void cAdxTest::playInput(cAdxDeck& current, const TestPad& pad) {
    current.dropEndedPlayer();
    if (pad.triggered.has(Cross)) {
        mode_ = Mode::Menu;
        return;
    }
    if (kind_ == DeckKind::Adx && pad.triggered.has(L1)) {
        extendedView_ = !extendedView_;
    }
    // With R2 held every deck is released first, so the new stream plays alone. Without it the
    // other decks play on.
    if (pad.triggered.has(Circle)) {
        if (pad.held.has(R2)) {
            StopAll();
        }
        current.play();
    }
    // This comes right after the start, so that an error set by now ends the frame before pause,
    // cursor or edits touch the deck.
    current.dropFailedPlayer();
    if (current.error != TestError::None) {
        return;
    }
    if (pad.triggered.has(Square)) {
        current.player.togglePause();
    }
    if (pad.triggered.has(Triangle)) {
        current.player.release();
    }
    if (kind_ == DeckKind::Adx && pad.triggered.has(L2)) {
        std::ranges::for_each(slots_, [](cAdxDeck& slot) { slot.player.release(); });
    }
    // The row count shrinks with the first row: 5 - 0 = 5 rows for Adx, 5 - 1 = 4 for Aix.
    TestStepCursor(parameterCursor_, pad.vertical(), base::toNumber(Row::Count) - firstRowOf(kind_));
    current.stepTrack(pad.shoulders());
    editRow(current, pad);
}

void cAdxTest::editRow(cAdxDeck& current, const TestPad& pad) {
    switch (Row{firstRowOf(kind_) + parameterCursor_}) {
        case Row::Choice:
            if (current.hasEntries()) {
                current.stepEntry(pad.horizontal());
            } else {
                TestStepCursor(slot_, pad.horizontal(), kSlotCount);
            }
            break;
        case Row::Volume: current.editVolume(pad); break;
        case Row::PanLeft: current.editPan(0, pad.horizontal()); break;
        case Row::PanRight: current.editPan(1, pad.horizontal()); break;
        // This is MuteOrBalance: a deck with tracks mutes, and the others shift their balance.
        default:
            if (!current.hasTracks()) {
                current.editBalance(pad.horizontal());
            } else if (pad.triggered.has(Left | Right)) {
                current.toggleMute();
            }
            break;
    }
}
