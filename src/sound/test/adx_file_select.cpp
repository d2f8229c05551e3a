// The play tool's browser, which puts a host file on the deck of its kind.
#include <ranges>

#include "sound/test/adx_test.h"
#include "sound/test/test_screen.h"

using enum PadButton;

namespace {

constexpr s32 kPageLength = 10;
constexpr int kFirstListRow = 7;

s32 pageStartOf(s32 entry) {
    // The integer division drops the position within the page: entry 23 gives 20.
    return entry / kPageLength * kPageLength;
}

DeckKind kindOfFile(std::string_view name) {
    const auto matches = [name](const char* extension) { return HasExt(name, extension); };
    // The last extension is left out of the search, so a name that matches none of the others ends
    // up at its index, and the file goes to the last kind. The table must be in the order of
    // DeckKind.
    const auto found = std::find_if(std::begin(kDeckExtensions), std::end(kDeckExtensions) - 1, matches);
    return DeckKind{static_cast<int>(found - kDeckExtensions)};
}

const char* fileErrorText(const cAdxDeck& deck) {
    // By DeckKind.
    constexpr const char* kCreateTexts[] = {"Can't create ADXT handle!!", "Can't create AIXP handle!!",
                                            "Can't create AFS handle!!", "Can't create ACX handle!!"};
    switch (deck.error) {
        case TestError::Memory: return "Memory allocating error!!";
        case TestError::Create: return kCreateTexts[base::toNumber(deck.kind)];
        default: return "Can't open file!!";
    }
}

void drawError(const char* text) {
    kLeftColumn.in(ink::kRed)(20, "%s", text);
    kLeftColumn.in(ink::kRed)(21, "Press \x02 key.");
}

}  // namespace

// Handles one state a call and then draws the list, also beneath an error. Cancel is ignored while
// a preview runs.
void cAdxTest::FileSelect(const TestPad& pad) {
    const bool cancelled = pad.triggered.has(Cross);
    switch (selectState_) {
        case SelectState::Refresh: refreshList(); break;
        case SelectState::Browse:
            if (cancelled) {
                // The directory is read again when the browser is next opened. The early return
                // skips the drawing, as the mode has already changed.
                selectState_ = SelectState::Refresh;
                mode_ = Mode::Menu;
                return;
            }
            browse(pad);
            break;
        case SelectState::Preview: awaitPreview(); break;
        case SelectState::FileError:
            if (cancelled) {
                // The error is cleared here, or it would remain on the deck after the message is
                // dismissed.
                deck(kind_).error = TestError::None;
                selectState_ = SelectState::Browse;
            } else {
                drawError(fileErrorText(deck(kind_)));
            }
            break;
        case SelectState::DirectoryError:
            if (cancelled) {
                browser_.ReturnToRoot();
                // If the root can't be read either, this ends in DirectoryError again and the
                // message stays.
                refreshList();
            } else {
                drawError(browser_.error() == cHostDir::Error::Open ? "Can't open directory!!"
                                                                    : "Can't read directory!!");
            }
            break;
    }
    drawFileSelect();
}

void cAdxTest::refreshList() {
    listCursor_ = 0;
    // `Refresh` returns true on failure.
    selectState_ = browser_.Refresh() ? SelectState::DirectoryError : SelectState::Browse;
}

void cAdxTest::browse(const TestPad& pad) {
    const auto count = static_cast<s32>(browser_.entries().size());
    if (pad.triggered.has(Circle)) {
        if (count != 0) {
            openEntry();
        }
        return;
    }
    // Taken before the vertical step, which could move the cursor to another page. With 23 entries
    // and the cursor at 14 the page starts at 10, and a step right goes to 20, the first entry of
    // the last page. A horizontal step replaces the vertical one.
    const s32 pageStart = pageStartOf(listCursor_);
    TestStepCursor(listCursor_, pad.vertical(), count);
    if (count > kPageLength && pad.horizontal() != 0) {
        listCursor_ = TestWrap(pageStart + pad.horizontal() * kPageLength, 0, pageStartOf(count - 1));
    }
    TestStepCursor(slot_, pad.shoulders(), kSlotCount);
}

void cAdxTest::openEntry() {
    const platform::HostEntry& entry = browser_.entries()[listCursor_];
    if (!entry.isDirectory) {
        kind_ = kindOfFile(entry.name);
        // A failed load needs no check here: it leaves no preview running, so the next
        // `awaitPreview` finds the error and goes to FileError.
        deck(kind_).load(browser_.current() + entry.name);
        selectState_ = SelectState::Preview;
        return;
    }
    // Below the root, the first row leads to the parent directory.
    if (browser_.Depth() > 0 && listCursor_ == 0) {
        browser_.Up();
    } else {
        browser_.Enter(entry.name);
    }
    // The cursor goes back to the top, since its old position means nothing in another directory.
    refreshList();
}

void cAdxTest::awaitPreview() {
    cAdxDeck& opened = deck(kind_);
    opened.runPreview();
    // The deck doesn't treat a blank entry as an error. Here it becomes one, so that opening an
    // archive whose first entry is blank gives a message.
    if (opened.entryIsBlank) {
        opened.error = TestError::Read;
    }
    if (!opened.isPreviewing()) {
        selectState_ = opened.error == TestError::None ? SelectState::Browse : SelectState::FileError;
    }
}

void cAdxTest::drawFileSelect() {
    printf(17, 3, ink::kCyan, "-- ADX FILE SELECT --");
    kLeftColumn(5, "DIR : %s", browser_.current().c_str());
    // Only the page with the cursor is drawn. With the cursor at 14 the page starts at 10, and the
    // mark goes on row 7 + 14 - 10 = 11.
    const s32 start = pageStartOf(listCursor_);
    int row = kFirstListRow;
    for (const platform::HostEntry& entry :
         browser_.entries() | std::views::drop(start) | std::views::take(kPageLength)) {
        printf(5, row, entry.isDirectory ? ink::kGreen : ink::kCyan, entry.isDirectory ? "[D]" : "[F]");
        printf(10, row++, ink::kWhite, "%s", entry.name.c_str());
    }
    kLeftColumn.in(ink::kGreen)(kFirstListRow + listCursor_ - start, ">");
    kLeftColumn(23, "ADX[%d] : %s", slot_, slots_[slot_].name.c_str());
    kLeftColumn(24, "AIX : %s", aix_.name.c_str());
    kLeftColumn(25, "AFS : %s", afs_.name.c_str());
    kLeftColumn(26, "ACX : %s", acx_.name.c_str());
}
