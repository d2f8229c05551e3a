// The steps of a sub-screen visit, one handler for each state, and the save, load and movie work that some of them do.

#include "core/input/pad.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "core/system/display.h"
#include "player/pl00.h"
#include "render/screen/fade.h"
#include "scenario/save/save_load.h"
#include "sound/movie/movie.h"
#include "sound/snd.h"
#include "ui/subscreen/sub_scr.h"

namespace {

using State = cSubScr::State;
using Handler = void (cSubScr::*)();

constexpr u32 kFadeFrames = 15;
constexpr s16 kMovieStartDelay = 5;  // frames for which a bonus movie waits, paused, before it runs
constexpr f32 kMusicPauseFrames = 1;
constexpr f32 kMusicResumeFrames = 20;
constexpr s32 kFirstBonusMovie = 2;
constexpr s32 kEuropeanThirdMovie = 5;

constexpr Flags<StopFlag> kFrozen = StopFlag::Hero | StopFlag::Enemies | StopFlag::RoomObjects | StopFlag::Effects |
                                    StopFlag::Scenery | StopFlag::Cockpit;
constexpr Flags<HideFlag> kMovieHides = HideFlag::Hero | HideFlag::Enemies | HideFlag::RoomObjects | HideFlag::Effects |
                                        HideFlag::Scenery | HideFlag::Filters | HideFlag::Cockpit | HideFlag::Costume;
constexpr Flags<StopFlag> kMovieStops = StopFlag::Hero | StopFlag::Enemies | StopFlag::RoomObjects | StopFlag::Effects |
                                        StopFlag::Messages | StopFlag::Cockpit;

// The bonus movie that is playing.
MovieHandle movieHandle = 0;
// Calls of `movieStep` left before the movie's wait is over.
s16 movieCounter = 0;

}  // namespace

// Every state starts with no fade begun and at step 0. Calling this each frame with the same state
// would restart its fade without end.
void cSubScr::setState(State next) {
    state = next;
    fadeStarted = 0;
    subStep = 0;
}

// Called every frame until it answers true; only the first call starts the fade. The fade is of
// the holding kind, so the screen stays black while pages are swapped behind it.
bool cSubScr::fadedOut() {
    if (fadeStarted == 0) {
        Fade.start(0, kFadeAndHold, FadeBlend::Mix, kFadeClear, kFadeBlack, kFadeFrames);
        fadeStarted = 1;
    }
    return Fade.status().has(FadeFlag::Reached);
}

// This fade does not hold, so its end shows as a status with no flags left, not as `Reached`.
bool cSubScr::fadedIn() {
    if (fadeStarted == 0) {
        Fade.start(0, kFadeOnce, FadeBlend::Mix, kFadeBlack, kFadeClear, kFadeFrames);
        fadeStarted = 1;
    }
    return !Fade.status().any();
}

void cSubScr::runState() {
    // By State.
    constexpr Handler kHandlers[kStateCount] = {
        &cSubScr::idle,         &cSubScr::freeze,       &cSubScr::openScreen,    &cSubScr::settle,
        &cSubScr::fadeIn,       &cSubScr::run,          &cSubScr::switchFadeOut, &cSubScr::switchScreen,
        &cSubScr::closeFadeOut, &cSubScr::closeScreen,  &cSubScr::saveFadeOut,   &cSubScr::idle,
        &cSubScr::save,         &cSubScr::reopenMap,    &cSubScr::loadFadeOut,   &cSubScr::load,
        &cSubScr::afterLoad,    &cSubScr::movieFadeOut, &cSubScr::movie,         &cSubScr::afterMovie,
        &cSubScr::leavePose,    &cSubScr::finish,
    };
    // A negative state becomes a huge unsigned number and is passed over like one past the end. A
    // handler left out of the table would still be within range, as a null pointer.
    const auto number = static_cast<u32>(state);
    if (number < std::size(kHandlers)) {
        (this->*kHandlers[number])();
    }
}

void cSubScr::freeze() {
    Sys.objFlags.set(kFrozen);
    Sys.eventFlags.set(EventFlag::SubScreenOpen);
    // The pages live for the whole run, so their steps from the previous visit are cleared before
    // one is opened.
    for (const Entry& slot : entry) {
        if (slot.screen) {
            slot.screen->step = {};
        }
    }
    if ((openFlags & kNoFirstFadeOut) != 0 || fadedOut()) {
        setState(State::Open);
    }
}

void cSubScr::openScreen() {
    // The hero is released before `open`, because the base `open` copies the stop flags and
    // `close` writes them back. With the copy taken earlier, closing the page would stop him
    // again, and `leavePose` relies on him still running to step out of the pose.
    if (showsPlayer(curId)) {
        posePlayer(true);
        Sys.objFlags.clear(StopFlag::Hero);
    }
    if (cSubScrBase* current = getCurrent()) {
        current->open();
        // One update runs while the page is still undrawn, and before its first `control`.
        current->move();
    }
    setState(State::Settle);
}

void cSubScr::settle() {
    setState(State::FadeIn);
}

void cSubScr::fadeIn() {
    // The flag skips the fade only for the page that began the visit. With 0x02 alone the masked
    // value equals 0x02 and Run follows at once; after a switch it is 0x82, and the page fades in.
    if ((openFlags & (kSwitched | kNoFirstFadeIn)) == kNoFirstFadeIn) {
        setState(State::Run);
    } else if (fadedIn()) {
        openFlags &= ~kSwitched;
        setState(State::Run);
    }
}

// A page that is gone (after the quit request, or one that was never built) is asked nothing: the visit then waits for
// the soft reset.
void cSubScr::run() {
    using namespace sub_scr_request;
    cSubScrBase* current = getCurrent();
    if (Sys.objFlagsExt.has(StopFlagExt::SubScreens) || !current) {
        return;
    }
    // Input comes before the update, so `move` works with this frame's choice, and the request is
    // read after both.
    current->control();
    current->move();
    const s32 request = current->request;
    if (request == kCloseAll) {
        setState(State::CloseFadeOut);
    } else if (request == kMovie || request == kSave || request == kLoad) {
        // The request number is kept as `nextId` and later becomes `curId`. No page has such an
        // id, so nothing is updated or drawn during the work.
        nextId = request;
        setState(request == kMovie ? State::MovieFadeOut : request == kSave ? State::SaveFadeOut : State::LoadFadeOut);
    } else if (request == kBack) {
        back();
    } else if (request != curId) {
        // The quit request also goes this way: the screen fades out, and `switchScreen` then asks
        // for the reset.
        forward(request);
    }
}

void cSubScr::forward(s32 target) {
    const cSubScrBase* current = getCurrent();
    // Pushes the page being left. A visit begun at Menu that goes on to Map, ShopEntrance and
    // ShopMain holds 0, 0, 3, 8 at depth 4. When the stack is full the switch still happens, but
    // the page left is not recorded.
    if (depth < idStack.size()) {
        idStack[depth] = curId;
        paramStack[depth] = current ? current->param : 0;
        ++depth;
    }
    if (target == RequestOf(eSubScrId::Waza) && curId == RequestOf(eSubScrId::ShopMain)) {
        setParam(eSubScrId::Waza, 1);
    }
    if (target == RequestOf(eSubScrId::ShopEntrance)) {
        setParam(eSubScrId::ShopEntrance, 1);
    }
    nextId = target;
    setState(State::SwitchFadeOut);
}

void cSubScr::back() {
    if (depth <= 1) {
        setState(State::CloseFadeOut);
        return;
    }
    // From ShopMain in that example depth falls to 3 and `nextId` is 8; place 2 holds Map, so
    // ShopEntrance gets 1. The next step back falls to 2 with Map as `nextId`, and Map gets 2.
    --depth;
    nextId = idStack[depth];
    idStack[depth] = -1;
    setState(State::SwitchFadeOut);
    if (depth >= 3 && idStack[depth - 1] == RequestOf(eSubScrId::Map)) {
        setParam(eSubScrId::ShopEntrance, 1);
    }
    if (depth < 3 && nextId == RequestOf(eSubScrId::Map)) {
        setParam(eSubScrId::Map, 2);
    }
}

void cSubScr::switchFadeOut() {
    // Makes `fadeIn` bring back the picture for the next page even if the visit was opened without
    // a first fade.
    openFlags |= kSwitched;
    if (fadedOut()) {
        setState(State::Switch);
    }
}

void cSubScr::switchScreen() {
    if (nextId == sub_scr_request::kQuit) {
        Sys.gameFlags.set(GameFlag::ResetRequested);
    }
    if (cSubScrBase* current = getCurrent()) {
        if (showsPlayer(curId)) {
            posePlayer(false);
            // A page that shows the hero is followed by a wait until he has left the pose; other
            // pages lead straight to Open.
            setState(State::LeavePose);
        } else {
            setState(State::Open);
        }
        current->close();
    } else {
        setState(State::Open);
    }
    // Changed last, since `getCurrent` and `showsPlayer` above still need the page being left.
    curId = nextId;
}

void cSubScr::closeFadeOut() {
    if ((openFlags & kNoLastFadeOut) != 0 || fadedOut()) {
        setState(State::CloseScreen);
    }
}

void cSubScr::closeScreen() {
    if (cSubScrBase* current = getCurrent()) {
        if (showsPlayer(curId)) {
            posePlayer(false);
        }
        current->close();
    }
    curId = -1;
    // The hidden objects return now, behind the black, but the game stays stopped until `finish`
    // restores `savedStop`.
    Sys.objFlags2 = savedDisp;
    setState(State::Finish);
}

void cSubScr::saveFadeOut() {
    if (fadedOut()) {
        if (cSubScrBase* current = getCurrent()) {
            current->close();
        }
        // With `curId` at the save request `isMapShown` still answers true, so the music treats
        // the save as part of the map.
        curId = nextId;
        setState(State::Save);
    }
}

void cSubScr::save() {
    if (saveStep()) {
        setState(State::ReopenMap);
    }
}

void cSubScr::reopenMap() {
    // Set after the old page has closed, as `releaseFile` clears `param`. The stack is untouched,
    // so the way back from the map is as before the save.
    setParam(eSubScrId::Map, 3);
    curId = RequestOf(eSubScrId::Map);
    setState(State::Open);
}

void cSubScr::loadFadeOut() {
    if (fadedOut()) {
        if (cSubScrBase* current = getCurrent()) {
            current->close();
        }
        curId = nextId;
        setState(State::Load);
    }
}

void cSubScr::load() {
    if (loadStep()) {
        setState(State::AfterLoad);
    }
}

void cSubScr::afterLoad() {
    // Without a loaded game the visit goes on at Option with its stack intact.
    if (!Sys.gameFlags.has(GameFlag::SaveLoaded)) {
        curId = RequestOf(eSubScrId::Option);
        setState(State::Open);
        return;
    }
    // `SubScrOn` refuses unless the state is Idle, so the old visit is closed first. The new one
    // starts its own stack, and Back on the map then closes it.
    close();
    SubScrOn(eSubScrId::Map, 3, kNoFirstFadeOut | kNoLastFadeIn);
    // True only if the request was accepted. The screen is already black, so Freeze and its fade
    // are passed over.
    if (state == State::Freeze) {
        setState(State::Open);
    }
}

void cSubScr::movieFadeOut() {
    if (fadeStarted == 0) {
        // Unlike `fadedOut`, this fade does not hold its black, so it does not stay over the
        // movie.
        Fade.start(0, kFadeOnce, FadeBlend::Mix, kFadeClear, kFadeBlack, kFadeFrames);
        // Split from the lowest byte up: 0x332211 is kept as 0x11, 0x22, 0x33, the order in which
        // `afterMovie` passes them back.
        savedBgColor = {static_cast<u8>(Sys.bgColor), static_cast<u8>(Sys.bgColor >> 8),
                        static_cast<u8>(Sys.bgColor >> 16)};
        fadeStarted = 1;
    }
    Sys.objFlags.set(StopFlag::Lights);
    Set_bg_mode(BgMode::Clear);
    if (!Fade.status().any()) {
        if (cSubScrBase* current = getCurrent()) {
            current->close();
        }
        curId = nextId;
        setState(State::Movie);
    }
}

void cSubScr::movie() {
    Sys.objFlags.set(StopFlag::Lights);
    Set_bg_mode(BgMode::Clear);
    if (movieStep()) {
        setState(State::AfterMovie);
    }
}

void cSubScr::afterMovie() {
    Set_bg_mode(BgMode::Clear, savedBgColor[0], savedBgColor[1], savedBgColor[2]);
    Sys.objFlags.clear(StopFlag::Lights);
    close();
    // Set before the page is opened again, ahead of its `open`. The new stack holds Bonus alone,
    // so Back there ends the visit.
    bonus.keepCursor = true;
    SubScrOn(eSubScrId::Bonus, 0, 0);
    if (state == State::Freeze) {
        setState(State::Open);
    }
}

void cSubScr::leavePose() {
    const pl00* hero = Getplayer();
    // Waits until the hero's step is below the preview steps, then stops him again; `openScreen`
    // releases him if the next page shows him.
    if (!hero || hero->step.number() < base::toNumber(SubScreenStep::StartPreview)) {
        Sys.objFlags.set(StopFlag::Hero);
        setState(State::Open);
    }
}

void cSubScr::finish() {
    if ((openFlags & kNoLastFadeIn) == 0) {
        if (fadeStarted == 0) {
            Fade.start(0, kFadeOnce, FadeBlend::Mix, kFadeBlack, kFadeClear, kFadeFrames);
            fadeStarted = 1;
        }
        // Waits only for the fade to be running, not for its end, so the game resumes while the
        // picture is still coming back.
        if (!Fade.status().has(FadeFlag::Running)) {
            return;
        }
    }
    state = State::Idle;
    fadeStarted = 0;
    Sys.eventFlags.clear(EventFlag::SubScreenOpen);
    Sys.objFlags = savedStop;
}

bool cSubScr::saveStep() {
    return cardStep(true);
}

bool cSubScr::loadStep() {
    return cardStep(false);
}

// The card module lies in `SubScrHeap`, so the step lasts until its task has ended.
bool cSubScr::cardStep(bool save) {
    // These debug settings count the work as done without opening the card menu.
    if (Sys.debug.has(TestFlag::ShowDemo) || Sys.debug.has(StartFlag::NoCard | StartFlag::SkipMap)) {
        return true;
    }
    if (subStep == 0) {
        if (save) {
            SaveLoad->openSave(eSavePoint::Menu);
        } else {
            SaveLoad->openLoad();
        }
        subStep = 1;
    }
    // Both flags have to be clear: the next page loads its file into the same heap.
    if (Sys.saveFlags.has(SaveFlag::MenuOpen) || Sys.saveFlags.has(SaveFlag::CardTaskRunning)) {
        return false;
    }
    Sys.gameFlags.clear(GameFlag::RoomScoped);
    subStep = 0;
    return true;
}

bool cSubScr::movieStep() {
    if (subStep == 0) {
        const bool european = Sys.language != Language::Japanese && Sys.language != Language::UsEnglish;
        // Cursor 0 plays movie 2 and cursor 1 movie 3. Cursor 2 plays movie 4, or 5 in a language
        // other than Japanese and US English.
        const s32 movieNo = european && bonus.cursor == 2 ? kEuropeanThirdMovie : bonus.cursor + kFirstBonusMovie;
        KeyStop();
        Snd.BattleBgmAllPause(kMusicPauseFrames);
        Sys.objFlags2.set(kMovieHides);
        Sys.objFlags.set(kMovieStops);
        movieHandle = Movie.Start(movieNo, false);
        movieCounter = kMovieStartDelay;
        subStep = 1;
    }
    if (subStep == 1) {
        // The starting call already counts: 5 becomes 4 there, and the fifth call reaches 0 and
        // goes on to `Pause`.
        if (--movieCounter > 0) {
            return false;
        }
        Movie.Pause(movieHandle);
        subStep = 2;
    }
    if (Movie.GetStatus(movieHandle) != MovieStatus::None) {
        return false;
    }
    Movie.Stop(movieHandle);
    Snd.BattleBgmAllResume(kMusicResumeFrames);
    Sys.objFlags2.clear(kMovieHides);
    // `Pad` is not part of `kMovieStops`, so it has to be named here to be released.
    Sys.objFlags.clear(kMovieStops | StopFlag::Pad);
    // A fade of no length from black to black keeps the screen dark until the reopened page fades
    // in.
    Fade.start(0, kFadeAndHold, FadeBlend::Mix, kFadeBlack, kFadeBlack, 0);
    subStep = 0;
    return true;
}
