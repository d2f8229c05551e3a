/*
 * Moves one cursor over three or four entries and turns key presses into requests. move()
 * refreshes the elements from the cursor and the unlock flag; control() changes the cursor and
 * sets `request`, which the manager acts on.
 */
#include "ui/subscreen/bonus.h"

#include <utility>

#include "core/sys.h"
#include "sound/se_numbers.h"

namespace {

using Id = BonusId;

}  // namespace

s32 cSubScrBonus::EntryCount() {
    const bool fourth =
        Sys.language == Language::Japanese || Sys.language == Language::UsEnglish || Sys.language == Language::Korean;
    return fourth ? kBonusEntryCount : kBonusEntryCount - 1;
}

bool cSubScrBonus::IsUnlocked() {
    return Sys.gameFlags2.has(GameFlag2::BonusMovies);
}

s32 cSubScrBonus::reset() {
    cSubScrBase::reset();
    return sub_scr_request::kCloseAll;
}

void cSubScrBonus::open() {
    cSubScrBase::open();
    if (bindFile(kBonusFile)) {
        resetAnim();
        animOn = true;
        request = RequestOf(eSubScrId::Bonus);
        step = {};
    }
    // The exchange clears the flag as it reads it, so one setting keeps the cursor for a single
    // opening.
    if (!std::exchange(keepCursor, false)) {
        cursor = 0;
    }
}

void cSubScrBonus::close() {
    cSubScrBase::close();
    unbindFile(kBonusFile);
}

void cSubScrBonus::move() {
    const bool unlocked = IsUnlocked();
    const s32 count = EntryCount();
    showOnly(Id::CursorMarks, kBonusEntryCount, cursor);
    showOnly(Id::Highlights, kBonusEntryCount, cursor);
    for (s32 i = 0; i < kBonusEntryCount; ++i) {
        element(Nth(Id::Entries, i)).show(unlocked && i < count);
    }
    // There is one locked mark fewer than there are entries: with three entries, marks 0 and 1
    // show and mark 2 stays hidden.
    for (s32 i = 0; i < kBonusEntryCount - 1; ++i) {
        element(Nth(Id::Locked, i)).show(!unlocked && i < count - 1);
    }
    cIDBase::move();
}

void cSubScrBonus::control() {
    if (repeated(kUpKeys | kDownKeys)) {
        sound(CoreSe::Cursor);
        cursor = static_cast<s8>(cursor + (repeated(kUpKeys) ? -1 : 1));
    }
    const auto last = static_cast<s8>(EntryCount() - 1);
    // While locked, the cursor is forced to 0 before Decide is read, so no other entry can be
    // chosen. Unlocked, it wraps: with four entries, down from 3 gives 4, then 0.
    if (!IsUnlocked()) {
        cursor = 0;
    } else if (cursor < 0) {
        cursor = last;
    } else if (cursor > last) {
        cursor = 0;
    }
    if (pressed(Key::Decide)) {
        sound(CoreSe::Decide);
        request = sub_scr_request::kMovie;
    }
    if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        if (param == 0) {
            request = sub_scr_request::kBack;
        } else if (param == 1) {
            request = sub_scr_request::kCloseAll;
        }
    }
}
