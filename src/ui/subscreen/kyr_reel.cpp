/*
 * Edits the reel in two modes kept in step[0]: one picks a slot, the other picks the command to
 * put there. control() changes the row, page, list cursor or the saved slots, and move() rebuilds
 * the list of commands from the progress record before it shows anything. The list is therefore as
 * fresh as the last move(), and a command that has been placed drops out at the next one.
 */
#include "ui/subscreen/kyr_reel.h"

#include "base/float_math.h"
#include "scenario/progress/core_save.h"
#include "sound/se_numbers.h"
#include "ui/subscreen/page_texts.h"
#include "ui/text/system_messages.h"

namespace {

using Id = KyrReelId;

// The order here is the order on the page. Commands 11, 15 and 24 are not offered. The length also
// bounds `list`, so buildList() cannot overrun it.
constexpr u8 kCandidates[cSubScrKyrReel::kCandidateCount] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14,
                                                             16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30};

u16 nameOf(u8 command) {
    return static_cast<u16>(system_message::kReelNames + command);
}

}  // namespace

s32 cSubScrKyrReel::reset() {
    cSubScrBase::reset();
    return sub_scr_request::kCloseAll;
}

void cSubScrKyrReel::open() {
    cSubScrBase::open();
    if (bindFile(kKyrReelFile)) {
        resetAnim();
        animOn = true;
        setPackedMessData(kKyrReelFile.slot, kKyrReelTextSet);
        // A cleared step means Mode::Slots, so the page opens on the slots and not in the list.
        step = {};
        request = RequestOf(eSubScrId::KyrReel);
    }
    row = 0;
    page = 0;
    listCursor = listTop = 0;
}

void cSubScrKyrReel::close() {
    cSubScrBase::close();
    unbindFile(kKyrReelFile);
}

void cSubScrKyrReel::buildList() {
    listCount = 0;
    for (const u8 command : kCandidates) {
        const auto number = static_cast<eCommandNo>(command);
        if (CoreSave.ckKyrReel(number) && !CoreSave.ckReelSlot(number)) {
            list[static_cast<std::size_t>(listCount++)] = command;
        }
    }
}

std::optional<u8> cSubScrKyrReel::listed() const {
    // The cursor may stand on an empty row, because the window has six rows however few commands
    // there are, and because placing a command shortens the list under it. Both cases answer none.
    const s32 index = listTop + listCursor;
    return index < listCount ? std::optional(list[static_cast<std::size_t>(index)]) : std::nullopt;
}

void cSubScrKyrReel::move() {
    buildList();
    showCursors();
    showSlots();
    showList();

    PlaceScrollBar(element(Id::ScrollBar), kReelListRows, listCount, listTop);

    u16 description = kyr_reel_message::kNoDescription;
    // The description follows the active cursor: the slot's command in one mode, the listed
    // command in the other. The exit row, an empty slot and an empty list row keep the blank text.
    if (row != kExitRow && mode() == Mode::Slots) {
        const u8 command = CoreSave.getReelSlot(static_cast<u8>(slotNumber()));
        description = command == kNoCommand ? description : static_cast<u16>(kyr_reel_message::kDescriptions + command);
    } else if (row != kExitRow) {
        const std::optional<u8> command = listed();
        description = command ? static_cast<u16>(kyr_reel_message::kDescriptions + *command) : description;
    }
    SetText(*this, Id::Description, Id::DescriptionShadow, description);
    cIDBase::move();
}

void cSubScrKyrReel::showCursors() {
    cIDWork& slotCursor = element(Id::SlotCursor);
    slotCursor.localX = kReelSlotCursorX[page];
    // The exit row is -1 and has no entry in the table, so the height is left alone; the cursor is
    // hidden there anyway.
    if (row != kExitRow) {
        slotCursor.localY = kReelSlotCursorY[row];
    }
    element(Id::ListCursor).localY = kReelListCursorY[listCursor];
    SetText(*this, Id::Hint, Id::HintShadow, kyr_reel_message::kHintReplace);
    showOnly(Id::PageMarks, 2, page);

    const bool onExit = row == kExitRow;
    element(Id::ExitHighlight).show(onExit);
    element(Id::ExitMark).show(onExit);
    slotCursor.show(!onExit && mode() == Mode::Slots);
    element(Id::ListCursor).show(!onExit && mode() == Mode::Commands);
    const bool hints = !onExit && mode() == Mode::Commands;
    element(Id::Hint).show(hints);
    element(Id::HintShadow).show(hints);
    if (hints) {
        SetText(*this, Id::Hint, Id::HintShadow,
                listed() ? kyr_reel_message::kHintReplace : kyr_reel_message::kHintPut);
    }
}

void cSubScrKyrReel::showSlots() {
    for (u32 slot = 0; slot < kReelSlotCount; ++slot) {
        const u8 command = CoreSave.getReelSlot(static_cast<u8>(slot));
        cIDWork& work = element(Nth(Id::Slots, static_cast<s32>(slot)));
        const bool empty = command == kNoCommand;
        work.texNo = empty ? kGreyTextCode : kNormalTextCode;
        work.messNo = empty ? system_message::kEmptyRow : nameOf(command);
    }
}

void cSubScrKyrReel::showList() {
    for (s32 k = 0; k < kReelListRows; ++k) {
        cIDWork& work = element(Nth(Id::List, k));
        const s32 index = listTop + k;
        const bool filled = index < listCount;
        work.texNo = filled ? kNormalTextCode : kGreyTextCode;
        work.messNo = filled ? nameOf(list[static_cast<std::size_t>(index)]) : system_message::kEmptyRow;
    }
}

void cSubScrKyrReel::control() {
    if (mode() == Mode::Slots) {
        controlSlots();
    } else {
        controlList();
    }
    // Read after the mode's own keys, so closing everything overrides a request that leave() has
    // just made.
    if (pressed(kMenuKey)) {
        sound(CoreSe::Cancel);
        request = sub_scr_request::kCloseAll;
    }
}

void cSubScrKyrReel::controlSlots() {
    if (repeated(kUpKeys | kDownKeys)) {
        sound(CoreSe::Cursor);
        row = static_cast<s8>(row + (repeated(kUpKeys) ? -1 : 1));
        // The rows form a ring of the exit and five slots. Up from 0 gives -1, the exit; up again
        // gives -2, which becomes 4; down from 4 gives 5, which becomes the exit.
        row = row < kExitRow ? static_cast<s8>(kReelSlotsPerPage - 1) : row >= kReelSlotsPerPage ? kExitRow : row;
    }
    if (row != kExitRow && repeated(kLeftKeys | kRightKeys)) {
        sound(CoreSe::Cursor);
        page = static_cast<u8>(1 - page);
    }
    if (pressed(Key::Decide)) {
        sound(CoreSe::Decide);
        if (row == kExitRow) {
            leave();
        } else {
            // The list can be entered only from a slot row, so slotNumber() is valid for as long
            // as that mode lasts: row 3 on page 1 is slot 8.
            setMode(Mode::Commands);
        }
    } else if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        leave();
    }
}

// In a short list the cursor wraps to the top as soon as the window's last row passes the end.
void cSubScrKyrReel::controlList() {
    if (repeated(kUpKeys)) {
        sound(CoreSe::Cursor);
        // The cursor first climbs within the window, then the window scrolls. Above the first
        // command it jumps to the end: with ten commands the top becomes 4 and the cursor 5, which
        // is index 9.
        if (--listCursor < 0) {
            listCursor = 0;
            if (--listTop < 0) {
                listCursor = kReelListRows - 1;
                listTop = static_cast<s16>(std::max(listCount - kReelListRows, 0));
            }
        }
    } else if (repeated(kDownKeys)) {
        sound(CoreSe::Cursor);
        if (++listCursor > kReelListRows - 1) {
            listCursor = kReelListRows - 1;
            ++listTop;
            // With ten commands the last window starts at 4. One more step makes the top 5, and 5
            // + 5 reaches the count, so both return to 0.
            if (listTop + kReelListRows - 1 >= listCount) {
                listCursor = listTop = 0;
            }
        }
    }
    if (pressed(Key::Decide)) {
        if (const std::optional<u8> command = listed()) {
            sound(CoreSe::Decide);
            // The mode stays as it is, so another command can be chosen for the same slot straight
            // away. Cancel leads back to the slots.
            CoreSave.setReelSlot(static_cast<u8>(slotNumber()), *command);
        } else {
            sound(CoreSe::Buzzer);
        }
    } else if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        setMode(Mode::Slots);
    }
}

void cSubScrKyrReel::leave() {
    if (param == 0) {
        request = sub_scr_request::kBack;
    } else if (param == 1) {
        request = sub_scr_request::kCloseAll;
    }
}
