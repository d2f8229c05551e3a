// The title room. It leads into a new game.

#include "core/sys.h"
#include "platform/host/settings.h"
#include "scenario/door/door.h"
#include "scenario/door/room_jump.h"
#include "scenario/scenario.h"

namespace {

// At the room's first entry in the room jump table.
void startNewGame(RoomId room, Flags<JumpFlag> fade) {
    cVec entry;
    cRoomJump().setNextPos(room, 0, &entry);
    Sys.eventFlags.clear(EventFlag::Title);
    Sys.gameFlags.set(GameFlag::NewGame);
    cScenario::beginRoomJump(room, {entry.x, entry.y, entry.z}, entry.w, kDoorKindDirect, fade, true);
}

}  // namespace

extern "C" void R020Init() {
    Sys.eventFlags.set(EventFlag::Title);
}

extern "C" void R020Move() {
    if (!Sys.eventFlags.has(EventFlag::Title)) {
        return;
    }
    if (const std::optional<RoomId> room = platform::settings().startRoom) {
        startNewGame(*room, {});
    } else if (Sys.pad.key.keysPressed.has(Key::Start | Key::Decide)) {
        startNewGame(kFirstRoom, JumpFlag::BlackFade);
    }
}
