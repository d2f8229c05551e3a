// `SceRoomTable`: every room of the game, with the slot of its state record and the entries of its module. The entries
// are null except while the room's module is linked.
#pragma once

#include <span>

#include "base/types.h"

namespace platform {
struct Module;
}

// Where a new game begins.
inline constexpr u16 kFirstRoom = 0x100;
inline constexpr u16 kCasinoRoom = 0x000;

struct SceRoomEntry {
    using Func = void (*)();

    static constexpr u16 kEnd = 0xffff;
    static constexpr u16 kNoSaveSlot = 0xffff;

    u16 room = kEnd;
    u16 saveSlot = kNoSaveSlot;
    Func PreInit = nullptr;
    Func Init = nullptr;
    Func Move = nullptr;
    bool hasModule = false;
};

// The last record is the end marker.
extern const std::span<SceRoomEntry> SceRoomTable;

// The room's record, or the end marker.
SceRoomEntry& FindRoomEntry(u16 room);

// Fills the room's entries from its module's exports, and empties them again.
void BindRoomEntries(u16 room, const platform::Module& module);
void UnbindRoomEntries();
