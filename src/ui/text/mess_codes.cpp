// The two interpreters of control codes: one for the start of a page and one for typing.

#include "core/package.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "object/obj.h"
#include "render/camera/camera.h"
#include "scenario/event/event.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "ui/text/mess_common.h"
#include "ui/text/message.h"

namespace {

constexpr eObjId kUnseenSpeaker = 0x102;
// `move()` counts `hold` down and `waitForButton()` does nothing until it is 0, so a page cannot
// be turned right after a Music code.
constexpr s16 kMusicHoldFrames = 30;

// The play camera, while a message has taken it.
CameraView savedCamera;

bool scenePlays() {
    return Sys.eventFlags.has(EventFlag::Scene);
}

cObj* objectNamed(std::string_view name) {
    const eObjId id = cScenario::getObjIdFromStr(name);
    return id == kNoObjId ? nullptr : GetNearObj(id, &pCamWork->position);
}

s16 paramOr(MessCode code, u32 number, s16 fallback) {
    return code.param(number) == kMessDefaultParam ? fallback : static_cast<s16>(code.param(number));
}

u8 cutOf(u16 param) {
    return static_cast<u8>(param == kMessCurrentCut ? Event.getCutNo() : param);
}

s32 cutFrame() {
    return base::toInt(Event.getCutFrame());
}

void startEffect(MessCode code) {
    // Four characters choose the effect data, and a name that begins otherwise starts nothing.
    // Parameter 3 goes in one higher: 4 in the text passes 5.
    const std::string_view source = code.name(1).substr(0, 4);
    const bool isCore = source == "CORE" || source == "core";
    if (isCore || source == "ROOM" || source == "room") {
        SetEffect(isCore ? eEffDataType::Core : eEffDataType::Room, code.param(3) + 1, objectNamed(code.name(4)));
    }
}

}  // namespace

// The codes that mean the same to both interpreters. False for any other.
bool cMessWork::runCommonCode(MessCode code) {
    using enum MessCommand;
    // False ends the set-up in `runSetupCode`, while `runTypingCode` ignores the result. The spare
    // codes do nothing but must answer true, or a page would begin at them.
    switch (code.command()) {
        case Stamp:
            flags.set(MessFlag::Stamped);
            stamp = static_cast<u8>(code.param(1));
            return true;
        case Tag: tag = static_cast<u8>(code.param(1)); return true;
        case Mark: flags.set(MessFlag::Marked); return true;
        case NoVoice: flags.set(MessFlag::NoVoice); return true;
        case Speed: speed = code.param(1) / 100.0f; return true;
        case Param: param = static_cast<s16>(code.param(1)); return true;
        case Camera: takeCamera(code.name(1)); return true;
        case Spare88:
        case SpareD3:
        case SpareD5:
        case SpareD6:
        case SpareD7:
        case SpareD8:
        case SpareE0:
        case SpareE1:
        case SpareE2: return true;
        default: return false;
    }
}

cMessWork::Result cMessWork::runSetupCode(MessCode code) {
    using enum MessCommand;
    // Next lets `startPage()` go on to the following code, Wait repeats this one in the next
    // frame, and Stop makes it the first of the page, as a character does.
    switch (code.command()) {
        case Speaker:
        case FarSpeaker: setSpeaker(code); break;
        case TextOnly: setWindow(Kind::Placed, Style::NoSpeaker, nullptr); break;
        case Balloon: setBalloon(code); break;
        case ChoiceAcross:
        case ChoiceDown:
            setWindow(code.is(ChoiceAcross) ? Kind::ChoiceAcross : Kind::ChoiceDown, Style::NoSpeaker, nullptr);
            cursor = static_cast<s16>(code.param(1));
            choiceNum = 0;
            break;
        case AutoPage: mode = Mode::AutoPage; break;
        case NoFastTyping: mode = Mode::NoFastTyping; break;
        // Typing leaves the work on Close or Reopen, so set-up must step over them; stopping here
        // would close the new window at once, again and again.
        case Close:
        case Page:
        case Reopen: break;
        case Delay: return delay(code.param(1));
        case WaitCut:
        case WaitFrame:
        case WaitCutFrame: return waitForScene(code);
        default: return runCommonCode(code) ? Result::Next : Result::Stop;
    }
    return Result::Next;
}

cMessWork::Result cMessWork::runTypingCode(MessCode code) {
    using enum MessCommand;
    switch (code.command()) {
        case End:
        case Speaker:
        case FarSpeaker:
        case TextOnly:
        case Balloon:
        case Close:
        case Chain:
        case Reopen:
        case ChoiceAcross:
        case ChoiceDown:
        case WaitCut:
        case WaitFrame:
        case WaitCutFrame: return endWindow();
        case Button:
            // The kind of window decides what a button wait means. The work stays on the Button
            // code until the wait or the choice steps past it.
            enter(kind == Kind::ChoiceAcross ? Phase::ChoiceAcross
                  : kind == Kind::ChoiceDown ? Phase::ChoiceDown
                                             : Phase::ButtonWait);
            return Result::Stop;
        // Typing meets this code again in each frame and never passes it; `close()` still ends the
        // window.
        case Hold: return Result::Wait;
        case WaitForGo: return waitForGo();
        case HoldToCut: return holdToCut();
        case Page: turnPage(); break;
        // Choices are numbered from 0, so marks 0, 1 and 2 give a count of 3, whatever their
        // order.
        case ChoiceMark: choiceNum = std::max(choiceNum, static_cast<s16>(code.param(1) + 1)); break;
        case Sound: playSound(code); break;
        case Effect: startEffect(code); break;
        case Music:
            Snd.BgmEventStart(code.param(1));
            hold = kMusicHoldFrames;
            break;
        default: runCommonCode(code); break;
    }
    return Result::Next;
}

void cMessWork::setWindow(Kind windowKind, Style windowStyle, cObj* owner) {
    kind = windowKind;
    style = windowStyle;
    speaker = owner;
    // A Tag code must therefore come after the code that sets the window.
    tag = 0;
}

void cMessWork::setSpeaker(MessCode code) {
    // If no object is found, the window is a subtitle without a speaker, and so without a voice.
    // An unseen speaker's text is still typed, but `draw()` skips it.
    cObj* named = objectNamed(code.name(1));
    setWindow(named && named->objId == kUnseenSpeaker ? Kind::Unseen : Kind::Subtitle,
              code.is(MessCommand::Speaker) ? Style::Speaker : Style::FarSpeaker, named);
}

void cMessWork::setBalloon(MessCode code) {
    setWindow(Kind::Balloon, Style::NoSpeaker, nullptr);
    tail = static_cast<Tail>(paramOr(code, 1, 0));
    winX = paramOr(code, 2, static_cast<s16>(kScreenCentreX));
    winY = paramOr(code, 3, static_cast<s16>(kScreenCentreY));
}

cMessWork::Result cMessWork::delay(u16 frames) {
    // The flag tells a first visit from a repeat. With 2 frames, the first call loads 2 and waits,
    // the second waits, and the third finds 0, clears the flag and goes on.
    if (!flags.has(MessFlag::Delaying)) {
        waitCount = static_cast<s16>(frames);
    }
    flags.set(MessFlag::Delaying, waitCount > 0);
    if (waitCount <= 0) {
        return Result::Next;
    }
    --waitCount;
    return Result::Wait;
}

// The work stays on the code, so that the next window's set-up meets it again.
cMessWork::Result cMessWork::endWindow() {
    // A kept camera is left alone only if the message ends here without another character or
    // pause.
    if (!Message.getKeepCamera() || !lookAhead(MessCommand::End)) {
        checkCamera();
    }
    enter(Phase::Closing);
    return Result::Stop;
}

void cMessWork::turnPage() {
    // Surplus units are dropped, so that the new page does not start several characters in after
    // fast typing.
    typed = curUnits;
    // The page starts after the Page code, which `type()` has yet to step over. That code takes no
    // time, so the units are already right.
    markPage(MessCode(cur).next(), curUnits);
    // The first character of the new page is therefore silent, and NoVoice has to be given again.
    flags.clear(MessFlag::NextCharSounds | MessFlag::NoVoice);
    checkCamera();
}

cMessWork::Result cMessWork::waitForGo() {
    const bool go = flags.take(MessFlag::Go);
    flags.set(MessFlag::WaitingForGo, !go);
    return go ? Result::Next : Result::Wait;
}

void cMessWork::playSound(MessCode code) const {
    // Parameter 1 indexes this list; 6 is the speaker's voice block, which stays silent while none
    // is loaded. Numbers past the end fall back to Core.
    const eSeBlk sources[] = {eSeBlk::Core, eSeBlk::Enemy, eSeBlk::Eb, eSeBlk::Room,
                              eSeBlk::Hero, eSeBlk::Core,  voiceBlk};
    const eSeBlk block = code.param(1) < std::size(sources) ? sources[code.param(1)] : eSeBlk::Core;
    if (block != eSeBlk::None) {
        Snd.SeCallObj(block, static_cast<s16>(code.param(2)), speaker);
    }
}

cMessWork::Result cMessWork::waitForScene(MessCode code) {
    if (!scenePlays()) {
        return Result::Next;
    }
    bool early = false;
    if (code.is(MessCommand::WaitFrame)) {
        early = cutFrame() < code.param(1);
    } else if (code.is(MessCommand::WaitCut)) {
        syncCut = cutOf(code.param(1));
        syncEndCut = cutOf(code.param(2));
        Event.setCutSyncMess(syncEndCut);
        early = Event.getCutNo() < syncCut;
    } else {
        syncCut = cutOf(code.param(1));
        syncFrame = code.param(2);
        syncEndCut = cutOf(code.param(3));
        syncEndFrame = code.param(4);
        early = Event.getCutNo() < syncCut || cutFrame() < syncFrame;
    }
    return early ? Result::Wait : Result::Next;
}

cMessWork::Result cMessWork::holdToCut() const {
    const s32 cut = Event.getCutNo();
    // With start cut 3, end cut 5 and end frame 20, cut 4 holds throughout, cut 5 holds up to
    // frame 20 and goes on at 21, and cut 2 does not hold.
    const bool within = cut >= syncCut && (cut < syncEndCut || cutFrame() <= syncEndFrame);
    return within ? Result::Wait : Result::Next;
}

// Searches the codes that would be reached in no time.
bool cMessWork::lookAhead(MessCommand command) const {
    MessCode code(cur);
    // The code at `cur` counts too. The match is tested before End, so End itself can be searched
    // for.
    while (!code.is(command)) {
        if (code.is(MessCommand::End) || cMessCommon::getCodeTime(code.at()) != 0) {
            return false;
        }
        ++code;
    }
    return true;
}

void cMessWork::takeCamera(std::string_view name) {
    if (scenePlays()) {
        return;
    }
    // A second Camera code must not save the message's own view over the play camera.
    if (camMode == CameraMode::Play) {
        savedCamera = *pCamWork;
    }
    camMode = CameraMode::Message;
    camData = SearchCameraData(name);
}

void cMessWork::checkCamera() {
    if (!lookAhead(MessCommand::CameraCut) && !lookAhead(MessCommand::CameraKeep) && !lookAhead(MessCommand::Camera)) {
        restoreCamera();
    }
}

void cMessWork::restoreCamera() {
    if (camMode == CameraMode::Message) {
        // Only the view part of the camera work is written back; the mode then makes a second call
        // do nothing.
        static_cast<CameraView&>(*pCamWork) = savedCamera;
        camMode = CameraMode::Play;
    }
}
