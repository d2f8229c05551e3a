// The record of one arena battle, as the battle table holds it and `g_CasinoWork` carries it into the arena room.
#pragma once

#include <array>
#include <span>

#include "base/types.h"

struct ColiseumRecord {
    static constexpr s16 kKeep = -1;  // in the level fields: the hero's own

    u16 number = 0;       // 1 to 51
    u16 room = 0;         // the arena room
    u16 unlockStage = 0;  // 0: only once the game has been cleared
    u16 arenaLevel = 0;   // for the enemy manager
    u16 gameLevel = 0;
    s16 toDefeat = 0;
    s32 timeLimit = 0;  // seconds; 0: none
    s32 prize = 0;
    s16 vitalLevel = kKeep;
    s16 health = 0;  // with kKeep a percentage of the hero's maximum, else an absolute value
    s16 tensionLevel = kKeep;
    s16 unused = 0;
    f32 tension = 0;  // percent of the gauge's maximum
    s16 reelLevel = kKeep;
    s16 kyrItems = 0;
    s32 music = 0;  // the room's music request
};
static_assert(sizeof(ColiseumRecord) == 40);

inline constexpr u16 kColiseumBattleCount = 51;

namespace coliseum_detail {

// The columns of the battle table. The vital and tension levels are the hero's own in every battle.
struct BattleRow {
    u16 number;
    u16 room;
    u16 unlockStage;
    u16 arenaLevel;
    u16 gameLevel;
    s16 toDefeat;
    s32 timeLimit;
    s32 prize;
    s16 healthPercent;
    s16 tensionPercent;
    s16 reelLevel;
    s16 kyrItems;
    s32 music;
};

// clang-format off
inline constexpr BattleRow kBattles[] = {
//   no.  room unlock arena level defeat time prize health tension reel kyr music
    { 1, 0x40, 1, 2, 2,  3,   0,  1000, 100,  30, 0, 0, 32},
    { 2, 0x4f, 1, 2, 2,  4,   0,  1000, 100,  30, 0, 0, 32},
    { 3, 0x41, 1, 2, 2,  3,   0,  1000, 100,  30, 0, 0, 32},
    { 4, 0x4f, 1, 2, 2,  5,  60,  1500, 100,  30, 0, 0, 22},
    { 5, 0x42, 1, 2, 2,  2,   0,  2000,  30,  30, 0, 0, 32},
    { 6, 0x4f, 1, 2, 3,  2,   0,  3000, 100,  30, 2, 2, 12},
    { 7, 0x40, 2, 3, 2,  3,  50,  2000, 100,  30, 0, 0, 22},
    { 8, 0x41, 2, 3, 2,  3,   0,  1500,  50,  30, 0, 0, 32},
    { 9, 0x4f, 2, 3, 2,  3,   0,  1500, 100,  30, 0, 0, 32},
    {10, 0x4f, 2, 3, 2,  8,  85,  2000, 100,   0, 0, 0, 22},
    {11, 0x42, 2, 3, 3,  2,   0,  2000, 100,  30, 1, 1, 32},
    {12, 0x4f, 2, 2, 3,  3,   0,  3000, 100,  30, 2, 2, 14},
    {13, 0x40, 3, 4, 2,  3,   0,  1500, 100,  30, 1, 1, 32},
    {14, 0x4f, 3, 4, 3,  8, 165,  2500, 100,   0, 0, 0, 22},
    {15, 0x41, 3, 4, 5,  3,  15,  2500,   1,   0, 0, 0, 22},
    {16, 0x42, 3, 4, 2,  6,   0,  4000, 100,  30, 2, 2, 32},
    {17, 0x4f, 3, 4, 2, 50, 120,  3500,  50,   0, 0, 0, 29},
    {18, 0x4f, 3, 3, 3,  1,   0,  4000, 100,  30, 1, 1, 15},
    {19, 0x4f, 3, 3, 2,  5,   0,  4500, 100,  30, 2, 2, 16},
    {20, 0x40, 4, 5, 3,  3,   0,  3500, 100,  30, 0, 0,  4},
    {21, 0x4f, 4, 5, 2,  2,   0,  2500,  50,  30, 0, 0,  4},
    {22, 0x4f, 4, 5, 2,  8,  90,  2500, 100,  30, 0, 0,  4},
    {23, 0x4f, 4, 5, 2,  3,   0,  2000, 100,  30, 0, 0, 32},
    {24, 0x41, 4, 5, 3,  1,   0,  3500, 100,  30, 0, 0,  3},
    {25, 0x4f, 4, 4, 3,  1,   0,  4000, 100,  30, 1, 1, 19},
    {26, 0x42, 5, 6, 2,  3,   0,  2500, 100,  20, 1, 1, 32},
    {27, 0x4f, 5, 6, 2,  8, 120,  3000, 100,  20, 0, 0, 22},
    {28, 0x40, 5, 6, 2,  3, 105,  3000, 100,  20, 0, 0, 22},
    {29, 0x41, 5, 6, 3,  1,   0,  3500,   1,  20, 0, 0,  3},
    {30, 0x4f, 5, 5, 3,  3,   0,  5000, 100,  50, 2, 2, 20},
    {31, 0x42, 6, 7, 2,  2,   0,  4000, 100,  30, 1, 1, 38},
    {32, 0x42, 6, 7, 2,  3,  60,  3000, 100,  20, 1, 1, 22},
    {33, 0x41, 6, 7, 3,  1,   0, 10000, 100,  20, 1, 1, 47},
    {34, 0x4f, 6, 6, 3,  5,   0,  5000, 100,  30, 2, 2, 16},
    {35, 0x4f, 7, 8, 3,  4,  60,  4000, 100,  20, 1, 1, 22},
    {36, 0x42, 7, 8, 3,  8,  85,  3500, 100,   0, 0, 0, 22},
    {37, 0x40, 7, 8, 3,  2,  50,  4000, 100,  20, 1, 1, 28},
    {38, 0x4f, 7, 7, 3,  1,   0,  5000, 100,  20, 1, 1, 30},
    {39, 0x4f, 7, 7, 3,  1,   0, 15000, 100,  50, 2, 2, 28},
    {40, 0x42, 7, 5, 2, 30,   0, 20000, 100, 100, 3, 3, 26},
    {41, 0x40, 0, 8, 2,  3,   0, 10000, 100,  30, 2, 2, 48},
    {42, 0x41, 0, 8, 5,  4,   0, 10000, 100,  30, 2, 2,  1},
    {43, 0x4f, 0, 8, 5,  1,   0, 10000, 100,  20, 2, 2, 15},
    {44, 0x4f, 0, 1, 5,  1,   0, 10000, 100,  20, 2, 2, 13},
    {45, 0x4f, 0, 2, 5,  1,   0, 11000, 100,  20, 2, 2, 13},
    {46, 0x4f, 0, 3, 5,  1,   0, 12000, 100,  20, 2, 2, 17},
    {47, 0x4e, 0, 5, 5,  1,   0, 13000, 100,  20, 3, 3, 21},
    {48, 0x4e, 0, 6, 5,  1,   0, 14000, 100,  20, 3, 3, 23},
    {49, 0x4e, 0, 7, 5,  1,   0, 15000, 100,  20, 3, 3, 24},
    {50, 0x4f, 0, 8, 5,  1,   0, 50000, 100,  20, 4, 4, 44},
    {51, 0x4f, 0, 8, 5,  1,   0, 99999, 100,  20, 5, 5, 45},
};
// clang-format on
static_assert(std::size(kBattles) == kColiseumBattleCount);

constexpr std::array<ColiseumRecord, kColiseumBattleCount> buildTable() {
    std::array<ColiseumRecord, kColiseumBattleCount> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const BattleRow& row = kBattles[i];
        table[i] = {.number = row.number,
                    .room = row.room,
                    .unlockStage = row.unlockStage,
                    .arenaLevel = row.arenaLevel,
                    .gameLevel = row.gameLevel,
                    .toDefeat = row.toDefeat,
                    .timeLimit = row.timeLimit,
                    .prize = row.prize,
                    .health = row.healthPercent,
                    .tension = static_cast<f32>(row.tensionPercent),
                    .reelLevel = row.reelLevel,
                    .kyrItems = row.kyrItems,
                    .music = row.music};
    }
    return table;
}

inline constexpr std::array<ColiseumRecord, kColiseumBattleCount> kTable = buildTable();

}  // namespace coliseum_detail

// By list index 0 to 50, battle number - 1.
inline std::span<const ColiseumRecord, kColiseumBattleCount> ColiseumBattleTable() {
    return coliseum_detail::kTable;
}
