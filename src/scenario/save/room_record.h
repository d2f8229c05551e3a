// What a room remembers: its enemies, its broken objects and a few words for its module. Saved byte for byte.
#pragma once

#include <array>

#include "base/flags.h"
#include "enemy/placement_format.h"

struct BrokenObject {
    u64 key = 0;  // 0: the entry is free
    u8 broken = 0;
    std::array<u8, 7> reserved{};
};

struct RoomRecord {
    enum class Flag : u32 {
        EnemiesRecorded = 0x80000000,
    };

    Flags<Flag> flags;
    u32 reserved0 = 0;
    u8 enemyCount = 0;
    std::array<u8, 3> reserved1{};
    std::array<EM_SET_SAVE, 64> enemies{};
    u32 reserved2 = 0;
    std::array<BrokenObject, 256> brokenObjects{};
    std::array<u32, 16> freeWords{};
};
static_assert(sizeof(RoomRecord) == 5712 && offsetof(RoomRecord, enemies) == 12);
static_assert(offsetof(RoomRecord, brokenObjects) == 1552 && offsetof(RoomRecord, freeWords) == 5648);

// By save slot. Slot 0 is shared by the ordinary rooms, and lasts only for a continue.
using RoomRecords = std::array<RoomRecord, 7>;
