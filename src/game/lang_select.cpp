/*
 * Runs the language and display set-up as a state machine, one handler a frame followed by a
 * redraw. `enter` zeroes the phase and `move` raises it before the handler runs, so the first
 * frame of an entered state sees phase 1, on which Trial and Position do their one-off work.
 * Choices go into `Sys` as they are made, and the text follows them. Finish gives up the layout
 * and its file, then raises `done_` for the owner.
 */
#include "game/lang_select.h"

#include "core/disc/dvd.h"
#include "core/memory/heap.h"
#include "core/system/display.h"
#include "platform/kernel/log.h"
#include "ui/layout/id_manager.h"

using namespace lang_select;
using base::toNumber;

namespace {

constexpr Key kDecide = Key::Cross;
constexpr Key kCancel = Key::Triangle;
constexpr Key kReset = Key::Square;
constexpr Key kKeep = Key::Circle;

constexpr COL kCurrentColor = 0x806c94da;
constexpr COL kOtherColor = 0x62808080;

// 450 frames at 30 a second make 15 seconds.
constexpr s32 kTrialFrames = 450;
constexpr s32 kSettleFrames = 10;  // that a screen needs after a change of mode
constexpr s32 kFramesPerSecond = 30;
constexpr s32 kOffsetStepX = 5;
constexpr s32 kMaxOffsetX = 160;
constexpr s32 kMaxOffsetY = 32;

bool pressed(Key key) {
    return Sys.pad.key.keysPressed.has(key);
}

s32 direction(Key less, Key more) {
    const Flags<Key> repeat = Sys.pad.key.keysRepeatB;
    return repeat.has(less) ? -1 : repeat.has(more) ? 1 : 0;
}

s32 movedCursor(s32 cursor, s32 count) {
    // `count` is added because the remainder of a negative number is not positive in C++: Up from
    // entry 0 of 5 gives (0 - 1 + 5) % 5 = 4, the last entry.
    return (cursor + direction(Key::Up, Key::Down) + count) % count;
}

s32 languageCursor() {
    return toNumber(Sys.language) - toNumber(kFirstLanguage);
}

bool keepsVideoMode() {
    return Sys.debug.has(BootFlag::KeepVideoMode);
}

void ensureVideoMode(VideoMode mode) {
    if (Sys.videoMode != mode && !keepsVideoMode()) {
        SetVideoMode(mode);
    }
}

// Refuses a change to the mode already in use. Both 60 Hz choices want Ntsc, so in Ntsc both are
// refused. When the debug switch keeps the mode, nothing is refused and each state can still be
// reached.
bool isRefused(DisplayChoice choice) {
    const VideoMode wanted = choice == DisplayChoice::Use50Hz ? VideoMode::Pal : VideoMode::Ntsc;
    return choice != DisplayChoice::Position && wanted == Sys.videoMode && !keepsVideoMode();
}

}  // namespace

void LangSelect::move() {
    ++phase_;
    switch (state_) {
        case State::SetUp: setUp(); break;
        // Returns past `draw`, which would use the layout that has just been released.
        case State::Finish: finish(); return;
        case State::Language: chooseLanguage(); break;
        case State::Confirm: confirm(); break;
        case State::Display: chooseDisplay(); break;
        case State::Trial: try60Hz(); break;
        case State::To50Hz: switchTo(VideoMode::Pal); break;
        case State::To60Hz: switchTo(VideoMode::Ntsc); break;
        case State::Position: adjustPosition(); break;
    }
    draw();
}

void LangSelect::enter(State next) {
    state_ = next;
    phase_ = 0;
}

void LangSelect::setUp() {
    cIDManager::FileName path;
    cIDManager::getLocalFileName(path, kLayoutName);
    Dvd.CheckWait(Dvd.ReadAlloc(path.data(), &layoutFile_, RoomHeap));
    if (!layoutFile_) {
        platform::log("%s: missing or too large", path.data());
    }
    IDSys->setIDData(eIdData::LanguageSelect, layoutFile_);
    layout_.initialize(eIdData::LanguageSelect, kElementSet);
    layout_.setPackedMessData(eIdData::LanguageSelect, kMessagePack);
    Sys.pad.port[0].stickAsPad = true;
    // Replaces the language taken from the settings, so the cursor starts on the first entry.
    Sys.language = kFirstLanguage;
    enter(State::Language);
}

// The order runs from user to memory: the layout is released, the manager's data is replaced by
// nothing, and only then are the bytes freed. The exchange leaves `layoutFile_` empty, so it does
// not go on pointing at freed memory.
void LangSelect::finish() {
    layout_.release();
    IDSys->setIDData(eIdData::LanguageSelect, {});
    cHeap::free(std::exchange(layoutFile_, {}).data());
    Sys.pad.port[0].stickAsPad = false;
    done_ = true;
}

void LangSelect::chooseLanguage() {
    // There is no separate cursor: the language itself moves, so the text changes with each step.
    Sys.language = Language{toNumber(kFirstLanguage) + movedCursor(languageCursor(), kLanguageChoices)};
    if (pressed(kDecide)) {
        enter(State::Confirm);
    }
}

void LangSelect::confirm() {
    confirmCursor_ = movedCursor(confirmCursor_, toNumber(ConfirmChoice::Count));
    if (pressed(kDecide)) {
        enter(ConfirmChoice{confirmCursor_} == ConfirmChoice::Start ? State::Finish : State::Display);
    } else if (pressed(kCancel)) {
        enter(State::Language);
    }
}

void LangSelect::chooseDisplay() {
    // In the order of DisplayChoice, whose number is the index.
    constexpr std::array kStateByChoice{State::Trial, State::To50Hz, State::To60Hz, State::Position};
    displayCursor_ = movedCursor(displayCursor_, toNumber(DisplayChoice::Count));
    if (pressed(kDecide) && !isRefused(DisplayChoice{displayCursor_})) {
        enter(kStateByChoice[displayCursor_]);
    } else if (pressed(kCancel)) {
        enter(State::Confirm);
    }
}

// Input is ignored for the first ten frames while the picture settles, but the countdown already
// runs: it is 449 after phase 1 and 0 at phase 450. Keeping the mode goes through To60Hz, which
// finds Ntsc already set and just waits; a cancel or a timeout goes to 50 Hz.
void LangSelect::try60Hz() {
    if (phase_ == 1) {
        ensureVideoMode(VideoMode::Ntsc);
        countdown_ = kTrialFrames;
    }
    --countdown_;
    if (phase_ <= kSettleFrames) {
        return;
    }
    if (pressed(kKeep)) {
        enter(State::To60Hz);
    } else if (pressed(kCancel) || countdown_ == 0) {
        enter(State::To50Hz);
    }
}

void LangSelect::switchTo(VideoMode mode) {
    ensureVideoMode(mode);
    if (phase_ == kSettleFrames) {
        enter(State::Display);
    }
}

void LangSelect::adjustPosition() {
    if (phase_ == 1) {
        savedOffsetX_ = Sys.dispOffsetX;
        savedOffsetY_ = Sys.dispOffsetY;
    }
    Sys.dispOffsetX =
        std::clamp(Sys.dispOffsetX + direction(Key::Left, Key::Right) * kOffsetStepX, -kMaxOffsetX, kMaxOffsetX);
    Sys.dispOffsetY = std::clamp(Sys.dispOffsetY + direction(Key::Up, Key::Down), -kMaxOffsetY, kMaxOffsetY);
    // A reset to zero stays in this state, so a cancel can still bring back the offsets saved on
    // entry.
    if (pressed(kReset)) {
        Sys.dispOffsetX = Sys.dispOffsetY = 0;
    } else if (pressed(kDecide)) {
        enter(State::Display);
    } else if (pressed(kCancel)) {
        Sys.dispOffsetX = savedOffsetX_;
        Sys.dispOffsetY = savedOffsetY_;
        enter(State::Display);
    }
}

void LangSelect::setText(Item item, s32 firstMessage) {
    layout_.element(item).messNo = static_cast<u16>(firstMessage + toNumber(Sys.language));
}

void LangSelect::markEntry(Item firstEntry, s32 count, s32 current) {
    for (s32 entry = 0; entry < count; ++entry) {
        layout_.getIDWork(toNumber(firstEntry) + entry)->color = entry == current ? kCurrentColor : kOtherColor;
    }
}

void LangSelect::draw() {
    // In the two switching states no panel matches, so all five stay hidden while the mode
    // settles.
    layout_.element(Item::LanguagePanel).show(state_ == State::Language);
    layout_.element(Item::ConfirmPanel).show(state_ == State::Confirm);
    layout_.element(Item::DisplayPanel).show(state_ == State::Display);
    layout_.element(Item::TrialPanel).show(state_ == State::Trial && phase_ > kSettleFrames);
    layout_.element(Item::PositionPanel).show(state_ == State::Position);

    setText(Item::LanguageText, kLanguageMessage);
    setText(Item::ConfirmText, kConfirmMessage);
    // Each choice has a run of five messages: cursor 2 gives 8200 + 5 * 2 = 8210, to which
    // `setText` adds the language.
    setText(Item::DisplayText, kDisplayMessages + kLanguageChoices * displayCursor_);
    setText(Item::TrialText, kTrialMessage);
    setText(Item::PositionText, kPositionMessage);
    setText(Item::PositionHelp, kPositionHelpMessage);
    // The panel first shows at phase 11 with 439 frames left, and 439 / 30 + 1 = 15. The last 29
    // frames show 1, so the player does not see 0.
    layout_.element(Item::TrialSeconds).number = countdown_ / kFramesPerSecond + 1;

    markEntry(Item::LanguageEntries, kLanguageChoices, languageCursor());
    markEntry(Item::ConfirmEntries, toNumber(ConfirmChoice::Count), confirmCursor_);
    markEntry(Item::DisplayEntries, toNumber(DisplayChoice::Count), displayCursor_);

    layout_.move();
    layout_.trans();
}
