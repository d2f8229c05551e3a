// The scenario's life cycle, its frame, and skipping.
#include "scenario/scenario.h"

#include <utility>

#include "core/flow/world_time.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/placement.h"
#include "platform/kernel/log.h"
#include "player/pl00.h"
#include "scenario/prompt/action_button.h"
#include "scenario/save/room_save.h"
#include "scenario/screen_fades.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/snd.h"
#include "ui/text/message.h"

namespace {

constexpr u32 kTaskStackSize = 6144;

cScenario scenario;

bool isHalted() {
    return Sys.debug.has(DebugFlag::Halt) || Sys.debug.has(DevelopFlag::NoScenario) ||
           Sys.eventFlags.has(EventFlag::SubScreenOpen) || Sys.gameFlags.has(GameFlag::GameOver) ||
           Sys.objFlags.has(StopFlag::Scenario);
}

}  // namespace

cScenario* const g_Sce = &scenario;

void cScenario::systemInit() {
    taskMgr.init(kTaskCount, kTaskStackSize);
    taskMgr.allocStack();
}

void cScenario::softReset() {
    taskMgr.killAll();
    extraGame = false;
    dropRoomFunctions();
    g_SceAt = {};  // the triggers go with the room heap
}

void cScenario::roomSet() {
    taskMgr.killAll();
    Sys.eventFlags.clear(EventFlag::Running | EventFlag::Skipping);
    // A new task inherits the flags left on its slot. An old mark would let an ordinary script run
    // on through a soft event.
    for (cTaskWork& task : taskMgr.works) {
        task.flags.clear(TaskFilter::SoftEvent);
    }
    // For a room that is not in the table this points at the `kEnd` entry, not at null.
    roomEntry = &FindRoomEntry(Sys.currentRoom);
    g_RoomSave.setRoom(Sys.currentRoom);
}

void cScenario::roomPreInit() {
    g_EmSet.stopOnce = false;
    if (roomEntry->PreInit) {
        roomEntry->PreInit();
    }
    if (Sys.gameFlags.has(GameFlag::SaveLoaded | GameFlag::NewGame) && !Sys.debug.has(BootFlag::TestStart)) {
        extraGame = false;
    }
}

void cScenario::roomInit() {
    messNo = kNoMessage;
    // The old functions are dropped before `Init` runs, so that those which `Init` sets survive.
    dropRoomFunctions();
    softEventNest = 0;
    Sys.focusId = SysGameState::kNoFocus;
    taskMgr.filter.reset();
    // The resets above are done even with the scenario switched off; only `Init` and its bracket
    // in `WorldTime` are left out.
    if (Sys.debug.has(DevelopFlag::NoScenario)) {
        return;
    }
    WorldTime.beginRoomInit();
    if (roomEntry->Init) {
        roomEntry->Init();
    }
    WorldTime.endRoomInit();
}

// Forgets the exit functions without calling them. A regular departure goes through `roomRelease`,
// which calls them first.
void cScenario::dropRoomFunctions() {
    roomMoveFunc = nullptr;
    SetRoomExitFunc(nullptr);
    setJumpExitFunc(nullptr);
    skipFunc = nullptr;
    skipArg = nullptr;
    skipEnable = false;
}

// The jump function runs before the room function, and the tasks are killed only after both, so
// either can still find them in their slots.
void cScenario::roomRelease() {
    execJumpExitFunc();
    execRoomExitFunc();
    taskMgr.killAll();
}

void cScenario::moveAt() {
    // Watched ahead of the halt test, so that a change in the hero's state is noticed even while
    // the scenario stands still.
    watchHero();
    if (isHalted()) {
        return;
    }
    Sys.focusId = SysGameState::kNoFocus;
    if (!isHeroDown()) {
        g_SceAt.age();
    }
    if (roomMoveFunc) {
        roomMoveFunc();
    }
    g_ActBtn.move();
}

void cScenario::move() {
    watchHero();
    if (isHalted()) {
        return;
    }
    // With the hero down, triggers and skipping rest, but the room's `Move` and the task manager
    // go on. The `HeroDown` filter is then set for the tasks.
    if (isHeroDown()) {
        runRoom();
        return;
    }
    g_SceAt.evaluate();
    runRoom();
    checkSkip();
}

void cScenario::runRoom() {
    if (roomEntry && roomEntry->Move) {
        roomEntry->Move();
    }
    taskMgr.run();
}

void cScenario::watchHero() {
    const pl00* const hero = Getplayer();
    if (!hero || Sys.currentRoom == kStartRoom) {
        return;
    }
    // A vital of 0 counts as down, 1 does not. The filter bit doubles as the memory of the last
    // state, so the code below runs once per change, in both directions.
    const bool down = hero->vital <= 0;
    if (down == isHeroDown()) {
        return;
    }
    taskMgr.filter.set(TaskFilter::HeroDown, down);
    Sys.objFlags2.set(HideFlag::Prompts, down);
    if (down) {
        endMess();
    }
}

// True while a skip runs. An event scene does its own skipping.
bool cScenario::checkSkip() {
    if (Sys.eventFlags.has(EventFlag::Scene)) {
        return false;
    }
    if (Sys.eventFlags.has(EventFlag::Skipping)) {
        return true;
    }
    // Slot 0 belongs to the skip task itself, so a script there, or a `skipSlot` left at its
    // default of 0, cannot be skipped.
    const bool skippable = skipEnable && skipSlot > kSkipTaskSlot && skipSlot < kTaskCount;
    if (!skippable || !Sys.pad.key.keysPressed.has(Key::Skip)) {
        return false;
    }
    const auto body = +[] { g_Sce->runSkip(); };
    // The skip task is started before anything else is touched. If no slot is given, the script
    // plays on and a later press can try again.
    if (taskExec(body, kSkipTaskSlot) == cTaskManager::kNoSlot) {
        return false;
    }
    // It has to run during the script's soft event, and so has `skipFunc`, which inherits the mark.
    taskMgr.works[kSkipTaskSlot].flags.set(TaskFilter::SoftEvent);
    Sys.eventFlags.set(EventFlag::Skipping);
    FadeToBlack(kFadeOnce);
    // Killing the script frees its slot, which `runSkip` later hands to `skipFunc`.
    taskMgr.works[skipSlot].kill();
    skipEnable = false;
    return true;
}

void cScenario::runSkip() {
    // Waits for the fade begun in `checkSkip`, so that messages and effects are not removed while
    // it is still running.
    while (Fade.status().any()) {
        sleep();
    }
    // -1 means no flag; 0 is a valid flag number.
    if (skipFlagNo >= 0) {
        Sys.roomBits.set(skipFlagNo);
    }
    Message.deleteAll();
    Snd.RoomSeFadeOut();
    KillEventEffect();
    if (skipFunc) {
        taskExec(skipFunc, skipArg, skipSlot);
    }
    if (skipFadeIn) {
        FadeFromBlack();
    }
    // Cleared last, because `checkSkip` starts no second skip while it is set. `skipFunc` is a
    // task of its own and may outlast it.
    Sys.eventFlags.clear(EventFlag::Skipping);
}

SceRoomEntry* cScenario::getRoomTable(u16 room) {
    SceRoomEntry& entry = FindRoomEntry(room);
    return entry.room != SceRoomEntry::kEnd ? &entry : nullptr;
}

int cScenario::taskExec(cTaskWork::Body body, int slot) {
    slot = taskMgr.execute(body, slot);
    if (slot != cTaskManager::kNoSlot) {
        // Reset at each start, so that a task does not see the `userWord` or `triggerMask` of the
        // one before. A caller fills them in after this returns.
        taskInfo[slot] = {};
    }
    return slot;
}

void cScenario::sleep(u16 frames) {
    cTaskWork* const task = g_Sce->taskMgr.current;
    if (!task) {
        platform::panic("only a scenario task can wait for the scenario");
    }
    task->sleep(frames);
}

void cScenario::SetRoomExitFunc(int (*func)(void*), void* arg) {
    roomExitFunc = func;
    roomExitArg = arg;
}

void cScenario::setJumpExitFunc(void (*func)(void*), void* arg) {
    jumpExitFunc = func;
    jumpExitArg = arg;
}

int cScenario::execRoomExitFunc() {
    // The pointer is cleared before the call, so the function runs once for each time it is set,
    // and one that it registers itself is not wiped out. Without a function the answer is 0.
    return roomExitFunc ? std::exchange(roomExitFunc, nullptr)(roomExitArg) : 0;
}

void cScenario::execJumpExitFunc() {
    if (jumpExitFunc) {
        std::exchange(jumpExitFunc, nullptr)(jumpExitArg);
    }
}
