#include "scenario/room_table.h"

#include <cstdio>

#include "core/disc/file_names.h"
#include "platform/loader/module_loader.h"

namespace {

constexpr u16 kNone = SceRoomEntry::kNoSaveSlot;

struct RoomRange {
    u16 first;
    u16 last;
    u16 saveSlot;
    bool hasModule = true;
};

// The back lot keeps a record of its own, so that the gang's dead stay dead when the hero comes back.
// Room 0x107, the sample story's hall of figures, is ours beside the game's own: as 0x110 the stage map would give it
// the works' name, since a room's name there goes by its number within its stage.
// clang-format off
constexpr RoomRange kRooms[] = {
    {0x000, 0x008, kNone}, {0x020, 0x023, kNone}, {0x040, 0x045, kNone}, {0x046, 0x04b, kNone, false},
    {0x04c, 0x04f, kNone}, {0x050, 0x053, kNone, false},
    {0x100, 0x101, 0}, {0x102, 0x102, 1}, {0x103, 0x103, 0}, {0x104, 0x104, 3}, {0x105, 0x106, 2},
    {0x107, 0x107, 0}, {0x110, 0x110, 0},
    {0x200, 0x203, 0}, {0x204, 0x204, 1}, {0x205, 0x207, 0},
    {0x300, 0x300, 1}, {0x301, 0x303, 0}, {0x304, 0x304, 2}, {0x305, 0x305, 0},
    {0x400, 0x403, 0}, {0x404, 0x404, 1}, {0x405, 0x409, 0},
    {0x500, 0x500, 0}, {0x501, 0x501, 1}, {0x503, 0x503, 2}, {0x504, 0x508, 0}, {0x509, 0x509, 3},
    {0x600, 0x606, 0}, {0x607, 0x607, 2}, {0x608, 0x608, 0},
    {0x700, 0x700, 0}, {0x701, 0x701, 1}, {0x702, 0x704, 0},
    {0x800, 0x800, 1}, {0x801, 0x801, 0}, {0x802, 0x802, 3}, {0x803, 0x805, 0}, {0x806, 0x806, 2},
    {0xf00, 0xf10, kNone},
};
// clang-format on

constexpr u32 kRoomCount = 113;

constexpr u16 kRoomsWithPreInit[] = {0x040, 0x100, 0x102, 0x104, 0x105, 0x202, 0x203,
                                     0x300, 0x400, 0x405, 0x503, 0x801, 0xf04};
constexpr u16 kToolRoomsWithMove[] = {0xf01, 0xf05, 0xf09, 0xf0d};

constexpr auto buildTable() {
    std::array<SceRoomEntry, kRoomCount + 1> table;
    u32 count = 0;
    for (const RoomRange& range : kRooms) {
        for (u16 room = range.first; room <= range.last; ++room) {
            table[count++] = {.room = room, .saveSlot = range.saveSlot, .hasModule = range.hasModule};
        }
    }
    return table;
}

static_assert(buildTable()[kRoomCount - 1].room == 0xf10 && buildTable()[kRoomCount].room == SceRoomEntry::kEnd);
constinit auto table = buildTable();

bool isAmong(std::span<const u16> rooms, u16 room) {
    return std::ranges::find(rooms, room) != rooms.end();
}

// One room's entry goes by its neighbour's name.
u16 preInitRoomOf(u16 room) {
    return room == 0x202 ? 0x203 : room;
}

SceRoomEntry::Func findEntry(const platform::Module& module, u16 room, const char* entry) {
    char name[16];
    std::snprintf(name, sizeof name, "R%03x%s", room, entry);
    return platform::findModuleExport<void()>(module, name);
}

}  // namespace

constinit const std::span<SceRoomEntry> SceRoomTable = table;

SceRoomEntry& FindRoomEntry(u16 room) {
    return *std::ranges::find(table.begin(), table.end() - 1, room, &SceRoomEntry::room);
}

void BindRoomEntries(u16 room, const platform::Module& module) {
    SceRoomEntry& entry = FindRoomEntry(room);
    if (!entry.hasModule) {
        return;
    }
    const u16 named = ModuleRoomOf(room);
    if (isAmong(kRoomsWithPreInit, named)) {
        entry.PreInit = findEntry(module, preInitRoomOf(named), "PreInit");
    }
    entry.Init = findEntry(module, named, "Init");
    if (StageOf(room) != kToolStage || isAmong(kToolRoomsWithMove, room)) {
        entry.Move = findEntry(module, named, "Move");
    }
}

void UnbindRoomEntries() {
    for (SceRoomEntry& entry : table) {
        entry.PreInit = entry.Init = entry.Move = nullptr;
    }
}
