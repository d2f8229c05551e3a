/*
 * Runs one message window as a state machine that `move()` advances: a page is set up, opened and
 * typed, may wait for a button or a choice, and closes. The phases share `cur`, the code reached,
 * and `curUnits`, the typing time up to it; `nextCode()` moves both together. A phase that stops
 * on a code leaves `cur` there for the next phase to read. `start()` must come first, and
 * `release()` gives back the voice and the camera.
 */
#include "ui/text/mess_work.h"

#include "core/input/pad.h"
#include "core/package.h"
#include "core/sys.h"
#include "object/obj.h"
#include "scenario/event/event.h"
#include "sound/se_numbers.h"
#include "sound/snd.h"
#include "ui/text/font.h"
#include "ui/text/mess_common.h"
#include "ui/text/message.h"

namespace {

constexpr s32 kOpenFrames = 6;
constexpr s32 kFastFactor = 10;
constexpr u32 kAutoPageFrames = 90;
constexpr u8 kBeforeFirstPage = 255;

// Every waiting work counts it up.
u32 sharedWaitFrames = 0;

bool pressed(Flags<Key> keys) {
    return Sys.pad.key.keysPressed.has(keys);
}

bool advanceKeyHeld() {
    return Sys.pad.key.keys.has(PadTextFastKey);
}

s32 pressedDirection(Flags<Key> back, Flags<Key> forward) {
    return (pressed(forward) ? 1 : 0) - (pressed(back) ? 1 : 0);
}

}  // namespace

void cMessWork::start(u16 number, cObj* owner, u8 windowGroup) {
    flags.set(MessFlag::InUse);
    speaker = owner;
    group = windowGroup;
    setMessage(number);
    enter(Phase::PageStart);
}

void cMessWork::setMessage(u16 number) {
    messNo = number;
    text = pageText = cur = Message.getMessageAddr(number);
    ruby = pageRuby = Message.getRubyAddr(number);
    pageUnits = curUnits = typed = 0;
    // The page counter is 8 bits wide, so `markPage()` turns 255 into 0 for the first page.
    page = kBeforeFirstPage;
    speed = 1;
    style = Style::Speaker;
    kind = Kind::Subtitle;
    mode = Mode::Normal;
    tag = 0;
    param = 0;
    cursor = 0;
    flags.set(MessFlag::NextCharSounds);
}

void cMessWork::close() {
    // `shut()` reads this flag and finishes the work instead of going on to the next window.
    flags.set(MessFlag::CloseRequested);
    if (phase != Phase::Closing && phase != Phase::Finished) {
        enter(Phase::Closing);
    }
}

void cMessWork::release() {
    if (!flags.take(MessFlag::InUse)) {
        return;
    }
    freeVoice();
    if (!Message.getKeepCamera()) {
        restoreCamera();
    }
    Message.clearKeepCamera();
    enter(Phase::Finished);
}

void cMessWork::enter(Phase newPhase) {
    phase = newPhase;
    step = 0;
    animCount = 0;
}

void cMessWork::move() {
    switch (phase) {
        case Phase::PageStart: startPage(); break;
        case Phase::Opening: open(); break;
        case Phase::Typing: type(); break;
        case Phase::ButtonWait: waitForButton(); break;
        case Phase::ChoiceAcross:
        case Phase::ChoiceDown: choose(); break;
        case Phase::Closing: shut(); break;
        case Phase::Finished: break;
    }
    if (hold > 0) {
        --hold;
    }
}

void cMessWork::nextCode() {
    // The time must be read before `cur` moves on, as it belongs to the code being left.
    curUnits += cMessCommon::getCodeTime(cur);
    cur = MessCode(cur).next();
}

void cMessWork::markPage(const u16* first, s32 units) {
    pageText = first;
    pageUnits = units;
    ++page;
    // Ruby entries before the page are dropped: with the page at offset 40, entries at 12 and 39
    // are passed and one at 40 stays.
    while (pageRuby && *pageRuby != kRubyEnd && *pageRuby < pageText - text) {
        pageRuby += RubyEntrySize(pageRuby);
    }
}

void cMessWork::startPage() {
    // The count includes this work, so 1 means that it is alone.
    const bool olderIsClosing = Message.countWindowGroup(group) > 1;
    if (olderIsClosing) {
        return;
    }
    Result result = Result::Next;
    while ((result = runSetupCode(MessCode(cur))) == Result::Next) {
        nextCode();
    }
    if (result == Result::Stop) {
        bindVoice();
        markPage(cur, curUnits);
        enter(Phase::Opening);
    }
}

void cMessWork::bindVoice() {
    const Bytes voice = speaker ? SearchData(speaker->motionPack, "SES") : Bytes();
    // The same voice stays loaded from page to page; another, or none, frees the old block first.
    if (voice == voiceData) {
        return;
    }
    freeVoice();
    voiceData = voice;
    if (voice) {
        voiceBlk = Snd.SeDataSet(voice);
    }
}

void cMessWork::freeVoice() {
    if (voiceBlk != eSeBlk::None) {
        Snd.SeBlkFree(voiceBlk);
    }
    voiceData = {};
    voiceBlk = eSeBlk::None;
}

void cMessWork::setOpenness(s32 frame) {
    const f32 u = static_cast<f32>(frame) / kOpenFrames;
    // Fast at first, then slower: frame 3 of 6 gives 0.75, while `openT` is 0.25.
    openX = openY = 2 * u - u * u;
    openT = u * u;
}

void cMessWork::open() {
    flags.set(MessFlag::WindowShown);
    // A balloon grows for 6 frames and can go on in the sixth; other windows take one step and can
    // go on in the next frame. Either waits further until its voice has loaded.
    if (animCount < (kind == Kind::Balloon ? kOpenFrames : 1)) {
        setOpenness(++animCount);
        if (animCount < kOpenFrames) {
            return;
        }
    }
    if (voiceBlk == eSeBlk::None || Snd.IsSeLoadEnd(voiceBlk)) {
        flags.set(MessFlag::TextShown);
        enter(Phase::Typing);
    }
}

void cMessWork::type() {
    if (pressed(Key::Decide)) {
        flags.set(MessFlag::FastTyping);
    }
    const bool fast = mode == Mode::Normal && (flags.has(MessFlag::FastTyping) || advanceKeyHeld());
    // A character costs 30 units, so 30 units a frame type one character a frame, and fast typing
    // ten.
    typed += base::toInt(Message.typeSpeed * speed) * (fast ? kFastFactor : 1);

    while (typed >= curUnits) {
        const MessCode code(cur);
        if (!code.isControl()) {
            speak(code.word());
        } else if (runTypingCode(code) != Result::Next) {
            // Time spent on a stop must not pile up, or the text would jump ahead afterwards.
            typed = curUnits;
            return;
        }
        nextCode();
    }
}

// At most every second character sounds.
void cMessWork::speak(u16 character) {
    if (voiceBlk == eSeBlk::None) {
        return;
    }
    const bool silent = flags.has(MessFlag::NoVoice) || (Font.getCharClass(character) & GlyphWord::kSilent) != 0;
    // A silent character sets the flag again, so the next one can sound.
    const bool sounds = flags.has(MessFlag::NextCharSounds) && !silent;
    flags.set(MessFlag::NextCharSounds, !sounds);
    if (sounds) {
        Snd.SeCallObj(voiceBlk, 0, style == Style::Speaker ? speaker.get() : nullptr);
    }
}

void cMessWork::waitForButton() {
    if (step == 0) {
        if (hold != 0) {
            return;
        }
        flags.set(MessFlag::WaitingForButton);
        waitFrames = 0;
        ++step;
    }
    ++waitFrames;
    // Two waiting works count twice a frame and reach 90 after 45 frames.
    ++sharedWaitFrames;
    const bool turns =
        mode == Mode::AutoPage ? sharedWaitFrames >= kAutoPageFrames : advanceKeyHeld() || pressed(Key::Decide);
    if (!turns || Sys.eventFlags.has(EventFlag::Skipping)) {
        return;
    }
    sharedWaitFrames = 0;
    flags.clear(MessFlag::WaitingForButton | MessFlag::FastTyping);
    // Steps over the Button code, on which typing would otherwise stop again.
    nextCode();
    enter(Phase::Typing);
    if (Sys.eventFlags.has(EventFlag::Scene)) {
        Event.clearCutSyncMess();
    }
}

void cMessWork::choose() {
    flags.set(MessFlag::Choosing);
    if (phase == Phase::ChoiceAcross && Sys.eventFlags.has(EventFlag::SubScreenOpen)) {
        return;
    }
    moveCursor();
    if (!pressed(Key::Decide)) {
        return;
    }
    Message.choice = cursor;
    Snd.SeCall(eSeBlk::Core, CoreSe::Decide);
    flags.clear(MessFlag::FastTyping | MessFlag::Choosing);
    flags.set(MessFlag::Chosen);
    nextCode();
    enter(Phase::Typing);
}

void cMessWork::moveCursor() {
    if (choiceNum == 0) {
        cursor = 0;
        return;
    }
    const s32 last = choiceNum - 1;
    s32 wanted = cursor;
    bool moved = false;
    if (phase == Phase::ChoiceAcross) {
        wanted += pressedDirection(Key::Left | Key::LeftStickLeft, Key::Right | Key::LeftStickRight);
        // A row stops at its ends without a sound.
        wanted = std::clamp(wanted, 0, last);
        moved = wanted != cursor;
    } else {
        wanted += pressedDirection(Key::Up | Key::LeftStickUp, Key::Down | Key::LeftStickDown);
        moved = wanted != cursor;
        // A column wraps: with three choices, down from 2 gives 3 and then 0. `moved` is settled
        // before that, so even a lone choice sounds.
        wanted = wanted < 0 ? last : wanted > last ? 0 : wanted;
    }
    cursor = static_cast<s16>(wanted);
    if (moved) {
        Snd.SeCall(eSeBlk::Core, CoreSe::Cursor);
    }
}

void cMessWork::shut() {
    flags.clear(MessFlag::TextShown);
    setOpenness(kOpenFrames - ++animCount);
    if (animCount < kOpenFrames) {
        return;
    }
    flags.clear(MessFlag::WindowShown);
    // `cur` still lies on the code that ended typing. Unless it is End or Chain, the next set-up
    // starts from it.
    const MessCode code(cur);
    if (flags.has(MessFlag::CloseRequested) || code.is(MessCommand::End)) {
        return enter(Phase::Finished);
    }
    if (code.is(MessCommand::Chain)) {
        setMessage(code.param(1));
    }
    enter(Phase::PageStart);
}
