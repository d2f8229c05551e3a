// The arena's rings: each runs the battle chosen at the casino's desk. ARENA_ROOM names the module's entries, and
// ARENA_BARRIER turns the ring's barrier on.
#include "minigame/arena/coliseum_battle.h"
#include "rooms/extra_game_room.h"

#define ARENA_ENTRY2(room, entry) R##room##entry
#define ARENA_ENTRY(room, entry) ARENA_ENTRY2(room, entry)

namespace {

ColiseumBattle battle;

}  // namespace

extern "C" void ARENA_ENTRY(ARENA_ROOM, Init)() {
    if (IsExtraGameRoom()) {
        ExtraGameRoomInit();
        return;
    }
    if (ARENA_BARRIER) {
        battle.flags.set(ColiseumBattle::Flag::Barrier);
    }
    battle.Initialize();
}

extern "C" void ARENA_ENTRY(ARENA_ROOM, Move)() {
    if (IsExtraGameRoom()) {
        return;
    }
    battle.Main();
}
