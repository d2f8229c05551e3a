/*
 * Carries the hero through a door, within the room or to another one. `getJumpData` fills
 * `pending`, then `setDoorJump` covers the screen and freezes the scene. From there `move`, called
 * regularly, advances the jump one step at a time whenever no fade is changing. The map may come
 * first and redirect `pending`; after it, a jump to another room is handed to the game flow, while
 * one within the room places the hero, fades back in and then unfreezes the scene.
 * `EventFlag::RoomJump` marks the whole span.
 */
#include "scenario/door/door.h"

#include "core/flow/world_time.h"
#include "core/input/pad.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "game/game.h"
#include "player/pl00.h"
#include "scenario/door/room_jump.h"
#include "scenario/scenario.h"
#include "scenario/screen_fades.h"
#include "sound/snd.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/message.h"

cDoor Door;

namespace {

// A jump to any of these rooms sets the stage time back to 0 in `leaveRoom()`.
constexpr RoomId kStageStarts[] = {kFirstRoom, 0x200, 0x300, 0x400, 0x500, 0x600, 0x700, 0x802, 0x806};

constexpr u8 kMapAtDoor = 2;
constexpr u8 kMapOpenFlags = 0x11;

constexpr s16 kCoverFrames = 30;
constexpr f32 kSafeDuringJump = 1000;
constexpr f32 kSafeAfterJump = 30;
constexpr s16 kArrivalCountdown = 5;

// Both ends of a fade share their lower 24 bits, as in 0x00a0a0a0 and 0x80a0a0a0, so that only the
// top byte changes while it runs.
struct Cover {
    u32 clear;
    u32 opaque;
};

// White wins if both flags are set. Without either there is no cover, and the jump starts and ends
// without a fade.
std::optional<Cover> coverOf(Flags<JumpFlag> flags) {
    if (flags.has(JumpFlag::WhiteFade)) {
        return Cover{.clear = 0x00a0a0a0, .opaque = 0x80a0a0a0};
    }
    if (flags.has(JumpFlag::BlackFade)) {
        return Cover{.clear = kFadeClear, .opaque = kFadeBlack};
    }
    return std::nullopt;
}

void freezeScene() {
    Sys.eventFlags.set(EventFlag::RoomJump);
    KeyStop();
    Sys.objFlags.set(StopFlag::EventObjects | StopFlag::Camera | StopFlag::Prompts | StopFlag::Triggers);
    Sys.objFlags2.set(HideFlag::Prompts);
    g_Sce->taskMgr.filter.set(TaskFilter::SoftEvent);

    // In `kStartRoom` the hero is left untouched. Elsewhere the long timer spans the jump, and
    // `finishInRoom()` cuts it to 30.
    if (Sys.currentRoom != kStartRoom) {
        pl00& hero = *Getplayer();
        hero.DiscardWeapon();
        hero.DiscardThrowObj();
        hero.mutekiTimer = kSafeDuringJump;
    }
}

}  // namespace

// Leaves `doorKind` and `flags` as they are, so a caller that needs other ones sets them first, as
// `getJumpData()` does.
void DoorJump::aimAt(u16 newRoom, const cVec& place, f32 newYaw, u8 newEntry) {
    x = place.x;
    y = place.y;
    z = place.z;
    yaw = newYaw;
    room = newRoom;
    entry = newEntry;
}

bool cDoor::getJumpData(u8 index, u8 doorKind, Flags<JumpFlag> flags, bool rawRoom, bool skipMap) {
    const auto record = FindJumpRecord(index);
    // Leaves before anything is written, so a missing record keeps the earlier `pending` and
    // `noMap`.
    if (!record) {
        return false;
    }
    // A jump to the current room becomes `kSameRoom`, which only moves the hero. `rawRoom` keeps
    // the real number, and with it the jump goes through `leaveRoom()` even if the target is the
    // room he is in.
    const bool staysInRoom = !rawRoom && record->room == Sys.currentRoom;
    pending = {.doorKind = doorKind, .flags = flags};
    // The record holds its yaw in degrees and the jump in radians: 90 becomes about 1.571.
    pending.aimAt(staysInRoom ? DoorJump::kSameRoom : record->room, PositionOf(record->target),
                  base::radians(record->target.yaw), record->entry);
    noMap = skipMap;
    return true;
}

void cDoor::setCasinoJumpPoint(u16 room, u8 entry) {
    // An entry that isn't found falls back to a default position instead of cancelling the call.
    const RoomJumpPosition place = cRoomJump().getEntry(room, entry).value_or(RoomJumpPosition{});
    returnJump.aimAt(room, {place.x, place.y, place.z}, place.yaw);
}

void cDoor::setDoorJump() {
    // A request during a running jump is dropped, so the fade and the step flags below aren't
    // restarted halfway.
    if (Sys.eventFlags.has(EventFlag::RoomJump)) {
        return;
    }
    if (!Sys.gameFlags.take(GameFlag::KeepLoadingScreen)) {
        Message.closeAll();
    }
    if (const auto cover = coverOf(pending.flags)) {
        Fade.start(0, kFadeAndHold, FadeBlend::Mix, cover->clear, cover->opaque, kCoverFrames);
        Game.pauseCooldown = kCoverFrames;
    }
    // Cleared for each jump, so that the map opens once and the hero is placed once per jump.
    heroPlaced_ = false;
    mapOpened_ = false;
    freezeScene();
}

void cDoor::move() {
    if (countdown != 0) {
        --countdown;
    }
    // Waiting for the fade keeps the move hidden until the cover is complete, and later holds
    // `finishInRoom()` back until the picture has returned.
    if (Sys.eventFlags.has(EventFlag::RoomJump) && !Fade.isChanging()) {
        stepJump();
    }
}

void cDoor::stepJump() {
    Sys.objFlags.set(StopFlag::Scenario);
    if (!passMap()) {
        return;
    }
    Sys.eventFlags.clear(EventFlag::UntilJump);
    KeyStop();
    // A jump within the room takes two steps: the first places the hero and starts the fade back,
    // the second, once that fade has ended, gives control back.
    if (pending.room != DoorJump::kSameRoom) {
        leaveRoom();
    } else if (!heroPlaced_) {
        placeHero();
    } else {
        finishInRoom();
    }
}

// False while the map is open. What the player chooses there may change the pending jump.
bool cDoor::passMap() {
    if (Sys.debug.has(BootFlag::DebugStart) || Sys.debug.has(StartFlag::SkipMap) || noMap ||
        pending.room == DoorJump::kSameRoom || pending.doorKind == kDoorKindDirect) {
        return true;
    }
    if (!mapOpened_) {
        openMap();
    }
    // The jump waits here, step after step, for as long as the map is open.
    if (Sys.eventFlags.has(EventFlag::SubScreenOpen)) {
        return false;
    }

    if (SubScr->map.destRoom == cSubScrMap::kToReturnPoint) {
        // The comparison turns the return point into an index of 0 or 1, so every non-zero value
        // picks the second point.
        const CasinoPoint& point = kCasinoPoints[SubScr->map.returnPoint != 0];
        pending.aimAt(kCasinoRoom, point.pos, point.yaw);
    } else if (!Sys.gameFlags.has(GameFlag::SaveLoaded) && Sys.currentRoom == kCasinoRoom &&
               pending.room == kFirstRoom) {
        pending = returnJump;
    }
    return true;
}

void cDoor::openMap() {
    // Stored before the player chooses on the map, so it keeps the door's own target. In the
    // casino it must not be overwritten, since `passMap()` needs it for the way back.
    if (!Sys.gameFlags.has(GameFlag::SaveLoaded) && Sys.currentRoom != kCasinoRoom && Sys.currentRoom != kStartRoom) {
        returnJump = pending;
    }
    Snd.SetBgmState(eBgmState::Normal);
    SubScr->SubScrOn(eSubScrId::Map, kMapAtDoor, kMapOpenFlags);
    g_Sce->roomRelease();
    mapOpened_ = true;
}

void cDoor::placeHero() {
    pl00& hero = *Getplayer();
    cScenario::moveObjPos(&hero, pending.x, pending.y, pending.z, pending.yaw);
    // Rebuilt at once, so that whatever the calls below read from the matrix is already the new
    // place.
    MtxInitCoord(hero.worldMatrix, pending.pos(), hero.rot, V1111, hero.rotOrder);
    hero.reset();
    g_Sce->resetCam();

    countdown = kArrivalCountdown;
    // The old entry must be saved before it is overwritten: with entry 2 and a pending 5,
    // `prevDoor` becomes 2 and the other two 5.
    Sys.prevDoor = Sys.entryDoor;
    Sys.entryDoor = Sys.nextDoor = pending.entry;
    g_Sce->execJumpExitFunc();
    fadeBackIn();
    heroPlaced_ = true;
}

void cDoor::finishInRoom() {
    Sys.eventFlags.clear(EventFlag::RoomJump);
    g_Sce->taskMgr.filter.clear(TaskFilter::SoftEvent);
    // Resets the stop flags as a whole, which also covers the `Scenario` one that `stepJump()`
    // sets on every step.
    Sys.objFlags.reset();
    Sys.objFlagsExt.reset();
    Sys.objFlags2.clear(HideFlag::Prompts);
    Getplayer()->mutekiTimer = kSafeAfterJump;
}

// The jump stays under way until the game flow has released the room.
void cDoor::leaveRoom() {
    Game.setState(cGame::State::RoomRelease);
    Sys.nextRoom = pending.room;
    Sys.jumpKind = pending.doorKind;
    Sys.nextPos = pending.pos();
    Sys.nextAngle = pending.yaw;
    Sys.nextDoor = pending.entry;
    // Only prompts and triggers are released here; the stops on event objects, camera and scenario
    // stay on during the room change.
    Sys.objFlags.clear(StopFlag::Prompts | StopFlag::Triggers);
    Sys.objFlags2.clear(HideFlag::Prompts);
    Sys.eventFlags.set(EventFlag::ArrivedByDoor);
    if (std::ranges::count(kStageStarts, pending.room)) {
        WorldTime.setStageTime(0);
    }
    fadeBackIn();
}

void cDoor::fadeBackIn() const {
    const auto cover = coverOf(pending.flags);
    // Runs the cover backwards, from opaque to clear, and only if a fade is still up. With
    // `StayCovered` the screen is left as it is.
    if (cover && Fade.status().any() && !pending.flags.has(JumpFlag::StayCovered)) {
        Fade.start(0, kFadeOnce, FadeBlend::Mix, cover->opaque, cover->clear, kShortFadeFrames);
    }
}
