/*
 * Runs the save and load screens as a state machine that move advances by at most one step per
 * call. Opening sets SaveFlag::MenuOpen; the next steps freeze the game, start the card task, wait
 * for it to end and put the frozen flags back. After a successful load, closing also jumps into
 * the loaded room.
 */
#include "scenario/save/save_load.h"

#include "core/objects/player_place.h"
#include "core/sys.h"
#include "core/system/display.h"
#include "player/pl00.h"
#include "render/screen/fade.h"
#include "scenario/save/save_manager.h"
#include "scenario/scenario.h"
#include "sound/snd.h"

namespace {

constexpr auto kStopped = StopFlag::Hero | StopFlag::Enemies | StopFlag::Effects | StopFlag::Scenery |
                          StopFlag::Camera | StopFlag::Cockpit | StopFlag::AllObjects | StopFlag::PlayTime;

// Every bit from HideFlag::Prompts up: the whole picture.
constexpr auto kHidden = Flags<HideFlag>::fromWord(0xfff00000);

cSaveLoad menu;

void enterLoadedGame() {
    Sys.gameFlags.set(GameFlag::SaveLoaded);
    Snd.BgmEventFade(0, 10, 0, -1);
    Snd.setFlag(SndFlag::RoomMusic);
    Sys.eventFlags.clear(EventFlag::Title);

    // Room 0x100 is where a new game begins, so a save that leads there is treated as one of a
    // finished game.
    const bool isClearSave = Sys.nextRoom == kFirstRoom;
    if (isClearSave) {
        g_SaveManager->newGameFromClear();
    }
    const pl00& hero = *Getplayer();
    cScenario::beginRoomJumpForce(Sys.nextRoom, *hero.pos, hero.rot.y, isClearSave ? kDoorKindDirect : 0,
                                  JumpFlag::StayCovered, isClearSave);
}

}  // namespace

cSaveLoad* const SaveLoad = &menu;

void cSaveLoad::reset() {
    state_ = State::Idle;
    loaded_ = false;
}

bool cSaveLoad::openSave(eSavePoint savePoint) {
    if (Sys.debug.has(StartFlag::NoCard) || Sys.debug.has(TestFlag::ShowDemo)) {
        // Nothing opens here, so the flag is dropped for whoever waits on it, and the answer is
        // still true.
        Sys.saveFlags.clear(SaveFlag::MenuOpen);
        return true;
    }
    if (savePoint != eSavePoint::Unchanged) {
        Mc.savePoint = savePoint;
    }
    open(State::StartSave);
    return true;
}

bool cSaveLoad::openLoad() {
    open(State::StartLoad);
    return true;
}

void cSaveLoad::open(State first) {
    // Forgets an earlier load; otherwise closing a save menu would enter that game again.
    reset();
    Sys.saveFlags.set(SaveFlag::MenuOpen);
    state_ = first;
}

void cSaveLoad::move() {
    if (!Sys.saveFlags.has(SaveFlag::MenuOpen)) {
        return;
    }
    Set_bg_mode(BgMode::Clear);
    if (Sys.saveFlags.has(SaveFlag::CardTaskRunning)) {
        return;
    }
    switch (state_) {
        case State::Idle: break;
        case State::StartLoad:
            freeze();
            cSaveManager::startMcLoad();
            state_ = State::Load;
            break;
        case State::StartSave:
            freeze();
            cSaveManager::startMcSave();
            state_ = State::Save;
            break;
        case State::Load:
            // Read only after the card task has ended. Without the flag the load failed or was
            // given up, and the menu just closes.
            loaded_ = Sys.gameFlags.has(GameFlag::SaveLoaded);
            state_ = loaded_ ? State::Loaded : State::Close;
            break;
        case State::Save:
        case State::Loaded: state_ = State::Close; break;
        case State::Close: close(); break;
    }
}

// The controller stays on, for the menu.
void cSaveLoad::freeze() {
    // Taken before anything is set, because close writes these words back whole. Changes made to
    // them while the menu is open are lost.
    savedHide_ = Sys.objFlags2;
    savedStop_ = Sys.objFlags;
    savedStopExt_ = Sys.objFlagsExt;
    Sys.objFlags2.set(kHidden);
    Sys.objFlags.set(kStopped);
    Sys.objFlags.clear(StopFlag::Pad);
}

void cSaveLoad::close() {
    // The state stays at Close, so move tries again on its next call until the fade has ended.
    if (Fade.isChanging()) {
        return;
    }
    Sys.saveFlags.clear(SaveFlag::MenuOpen);
    Sys.objFlags2 = savedHide_;
    Sys.objFlags = savedStop_;
    Sys.objFlagsExt = savedStopExt_;
    state_ = State::Idle;
    // Comes after the flags are restored, so that the room jump does not start from the frozen
    // ones.
    if (loaded_) {
        enterLoadedGame();
    }
}
