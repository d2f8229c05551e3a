// The vocabulary of room scripts: the scenario's operations, put together for the things that most rooms do. Whatever
// waits must be called from a script, that is, from a function given to `start` or `onTrigger`. See docs/modules.md.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "core/objects/player_place.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "object/game_obj.h"
#include "scenario/event/event.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "scenario/save/save_load.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/message.h"

namespace script {

using Script = void (*)();

// Starting and waiting

inline void start(Script body) {
    g_Sce->taskExec(body);
}

// For a script that has to go on while the hero is down.
inline void outliveHero() {
    g_Sce->taskMgr.current->flags.set(TaskFilter::HeroDown);
}

// Runs the script whenever the trigger fires. `when` replaces the trigger's own condition.
inline void onTrigger(u16 number, Script body, Flags<eAreaTrgType> when = {}) {
    g_SceAt.AtDataSet_exec(number, cScenario::kAnySlot, body, when);
}

inline void wait(u16 frames) {
    cScenario::sleep(frames);
}

void waitUntil(auto condition) {
    while (!condition()) {
        cScenario::sleep();
    }
}

// Talking. Texts are numbered from the room's first own message.

// Shows the text while the game goes on.
inline void show(u16 text) {
    g_Sce->setMess(Message.getRoomMessNo(text));
}

// Stops the game until the text has been read, perhaps under one of the room's cameras.
inline void say(u16 text, const char* camera = nullptr) {
    g_Sce->execUpCut(Message.getRoomMessNo(text), camera);
}

// Scenes

namespace detail {

inline Script afterCutscene = nullptr;

inline void endCutscene(void*) {
    g_Sce->skipEnable = false;
    while (g_Sce->softEventNest > 0) {
        g_Sce->endSoftEvent();
    }
    if (afterCutscene) {
        afterCutscene();
    }
}

}  // namespace detail

// Runs `body` in a soft event that START cuts short. A skip ends the calling script too, so whatever has to happen in
// either case goes into `after`.
inline void cutscene(Script body, Script after = nullptr, eSoftEventType type = eSoftEventType::Freeze) {
    g_Sce->waitEventStartOk();
    g_Sce->startSoftEvent(type);
    detail::afterCutscene = after;
    g_Sce->skipFunc = detail::endCutscene;
    g_Sce->skipSlot = g_Sce->taskMgr.currentIndex;
    g_Sce->skipFlagNo = -1;
    g_Sce->skipFadeIn = true;
    g_Sce->skipEnable = true;
    body();
    detail::endCutscene(nullptr);
}

// Plays an event file. False when the disc has none of that number. It waits for any soft event to end, so it cannot be
// part of a `cutscene`.
inline bool playScene(s32 number) {
    g_Sce->waitEventStartOk();
    return Event.playStartWait(number);
}

// Memory

// True the first time only, for as long as the room is remembered. There are 32 such things, in the room's word 0.
inline bool firstTime(u32 thing) {
    u32& done = *g_RoomSave.getFree(0);
    const bool first = (done & base::bitMask(thing)) == 0;
    done |= base::bitMask(thing);
    return first;
}

inline void waitForCardMenu() {
    waitUntil([] { return !Sys.saveFlags.has(SaveFlag::MenuOpen); });
}

inline void offerSave() {
    SaveLoad->openSave(eSavePoint::InRoom);
    waitForCardMenu();
}

// Returns only when the player has backed out.
inline void offerLoad() {
    SaveLoad->openLoad();
    waitForCardMenu();
}

// Leaving. A script ends its soft event first.

inline void jumpTo(RoomId room, const cVec& pos, f32 heading, JumpFlag fade = JumpFlag::BlackFade) {
    cScenario::beginRoomJump(room, pos, heading, kDoorKindDirect, fade, true);
}

// From the title.
inline void startNewGame(RoomId room, const cVec& pos, f32 heading, JumpFlag fade = JumpFlag::BlackFade) {
    Sys.eventFlags.clear(EventFlag::Title);
    Sys.gameFlags.set(GameFlag::NewGame);
    CoreSave.requestStageClear();
    jumpTo(room, pos, heading, fade);
}

inline void returnToTitle() {
    jumpTo(kStartRoom, {}, 0);
}

// Enemies that the room's placements hold back

// Brings them in, by set number; those already there or dead stay as they are.
inline void callIn(std::span<const u8> members) {
    for (const u8 member : members) {
        g_EmSet.setEm(member);
    }
}

inline bool allDown(std::span<const u8> members) {
    for (const u8 member : members) {
        if (!cEmWrap(member).isDead()) {
            return false;
        }
    }
    return true;
}

// Whether every enemy in the room is down, those without a set number too: the helpers that a fighter calls.
inline bool roomIsDown() {
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        if (enemy.vital > 0) {
            return false;
        }
    }
    return true;
}

// Brings in each band once the one before it is down, with whoever it called to its side. `called` sees each band as it
// stands in the room, those whom the room's set-up placed included.
inline void callInBands(std::span<const std::span<const u8>> bands,
                        void (*called)(std::span<const u8> band) = nullptr) {
    for (const std::span<const u8> band : bands) {
        callIn(band);
        if (called) {
            called(band);
        }
        waitUntil([&] { return allDown(band) && roomIsDown(); });
    }
}

// Bosses

// The cockpit's bars on which the room's bosses show their life; the cockpit leaves them to the rooms that need them.
enum class BossBar : u8 { Boss = 0x1, Middle = 0x2, Last = 0x4 };

inline void setUpBossBars(Flags<BossBar> bars) {
    if (!Cockpit) {
        return;
    }
    if (bars.has(BossBar::Boss)) {
        Cockpit->bossBar.roomInit();
    }
    if (bars.has(BossBar::Middle)) {
        Cockpit->middleBoss.roomInit();
    }
    if (bars.has(BossBar::Last)) {
        Cockpit->lastBossBar.roomInit();
    }
}

// The middle-boss bars show only while one of those whom they hold is within `reach` of `hero` (on the ground), so
// that the bar of one who is still far off, or not yet come, does not stand over an empty room. For the room's `Move`.
inline void showMiddleBarsNear(const cVec& hero, f32 reach) {
    if (!Cockpit) {
        return;
    }
    cCockMiddleBoss& bars = Cockpit->middleBoss;
    bars.shown = std::ranges::any_of(bars.slots, [&](const cCockMiddleBoss::Slot& slot) {
        const cGameObj* const object = slot.object;
        return object && std::hypot(object->pos->x - hero.x, object->pos->z - hero.z) < reach;
    });
}

// Cues from other files. A room's module may be furnished by several features: each adds its source to the room's
// module target and declares, at namespace scope, `const script::RoomCues cues{addMyCues};`. The room's `Init` calls
// `addContributedCues`. Every link starts with fresh statics, so the list is this module's own.

namespace detail {

inline constexpr int kMaxContributedCues = 16;
inline Script contributedCues[kMaxContributedCues]{};
inline int contributedCueCount = 0;

}  // namespace detail

struct RoomCues {
    explicit RoomCues(Script add) {
        if (detail::contributedCueCount < detail::kMaxContributedCues) {
            detail::contributedCues[detail::contributedCueCount++] = add;
        }
    }
};

inline void addContributedCues() {
    for (int i = 0; i < detail::contributedCueCount; ++i) {
        detail::contributedCues[i]();
    }
}

}  // namespace script
