// What the skill shop sells besides skills: the roulette's commands and the upgrade items, with their prices and the
// stage from which each is sold.
#pragma once

#include <array>

#include "scenario/progress/progress_record.h"
#include "ui/subscreen/shop_layout.h"

// Commands and groups are plain numbers here. Designated names in the table tie each value to its
// field.
struct ShopReelRow {
    s32 command = 0;
    s32 price = 0;
    s8 stage = 0;  // -1: never sold here
    u8 group = 0;  // its category's title
};

// Count and rows change together: too many rows do not compile, while a missing one is filled from
// the defaults, as a second entry for command 0 at price 0. The count also sizes the shop's
// `reelLines`.
inline constexpr s32 kShopReelCount = 31;
// Rows stand in command order, so row 4 is command 4. `reelLines` keeps row numbers as `u8`, which
// limits the table to 256 rows.
inline constexpr std::array<ShopReelRow, kShopReelCount> kShopReels{{
    {.command = 0, .price = 30000, .stage = 9, .group = 1},   {.command = 1, .price = 4000, .stage = -1, .group = 1},
    {.command = 2, .price = 4000, .stage = -1, .group = 1},   {.command = 3, .price = 6000, .stage = -1, .group = 1},
    {.command = 4, .price = 6000, .stage = 2, .group = 1},    {.command = 5, .price = 5000, .stage = 1, .group = 2},
    {.command = 6, .price = 30000, .stage = 6, .group = 3},   {.command = 7, .price = 5000, .stage = -1, .group = 1},
    {.command = 8, .price = 15000, .stage = 2, .group = 2},   {.command = 9, .price = 100000, .stage = 9, .group = 3},
    {.command = 10, .price = 7000, .stage = 3, .group = 2},   {.command = 11, .price = 10000, .stage = -1, .group = 0},
    {.command = 12, .price = 10000, .stage = 6, .group = 2},  {.command = 13, .price = 8000, .stage = 2, .group = 1},
    {.command = 14, .price = 6000, .stage = -1, .group = 1},  {.command = 15, .price = 10000, .stage = -1, .group = 1},
    {.command = 16, .price = 7000, .stage = 2, .group = 1},   {.command = 17, .price = 13000, .stage = 5, .group = 2},
    {.command = 18, .price = 6000, .stage = 1, .group = 1},   {.command = 19, .price = 15000, .stage = 7, .group = 1},
    {.command = 20, .price = 10000, .stage = 5, .group = 1},  {.command = 21, .price = 8000, .stage = 4, .group = 1},
    {.command = 22, .price = 9000, .stage = 2, .group = 1},   {.command = 23, .price = 5000, .stage = -1, .group = 2},
    {.command = 24, .price = 10000, .stage = -1, .group = 3}, {.command = 25, .price = 6000, .stage = 2, .group = 1},
    {.command = 26, .price = 10000, .stage = 3, .group = 1},  {.command = 27, .price = 8000, .stage = 3, .group = 1},
    {.command = 28, .price = 15000, .stage = -1, .group = 2}, {.command = 29, .price = 12000, .stage = 4, .group = 1},
    {.command = 30, .price = 50000, .stage = 9, .group = 2},
}};

// Stands in `prerequisite` for "none". It lies above the item numbers 0 to 17, so it cannot be
// taken for a row.
inline constexpr s32 kNoShopItem = 33;
// Fills both `item` and `prerequisite` of row 15. The row keeps its place, so items 16 and 17
// still stand in rows 16 and 17.
inline constexpr s32 kDisabledShopItem = 34;

// The table fills these fields by position, so their order must not change without the rows.
// Prerequisites form chains: item 2 at 15000 needs item 1 at 12000, which needs item 0 at 9000, or
// 36000 for all three.
struct ShopItemRow {
    s32 item = 0;
    s32 prerequisite = kNoShopItem;  // the item that must be bought first
    u16 name = 0;
    u16 text = 0;
    s32 price = 0;
    // Item 13 carries 2 and item 14 carries 1, so at difficulty 2 that chain ends one item
    // earlier.
    s32 maxDifficulty = 0;  // the hardest difficulty at which it is sold
    u8 amount = 0;
    s8 stage = 0;
};

inline constexpr s32 kShopItemCount = 18;
inline constexpr std::array<ShopItemRow, kShopItemCount> kShopItems{{
    {0, kNoShopItem, 0x20a7, 0x20b1, 9000, 2, 1, 0},
    {1, 0, 0x20a7, 0x20b1, 12000, 2, 1, 2},
    {2, 1, 0x20a7, 0x20b1, 15000, 2, 1, 4},
    {3, 2, 0x20a7, 0x20b1, 18000, 2, 1, 6},
    {4, kNoShopItem, 0x20a8, 0x20b2, 18000, 2, 2, 1},
    {5, 4, 0x20a8, 0x20b2, 24000, 2, 2, 3},
    {6, 5, 0x20a8, 0x20b2, 30000, 2, 2, 5},
    {7, kNoShopItem, 0x20a9, 0x20b3, 70000, 2, 3, 7},
    {8, kNoShopItem, 0x20aa, 0x20b4, 10000, 2, 1, 0},
    {9, 8, 0x20aa, 0x20b4, 15000, 2, 1, 2},
    {10, 9, 0x20aa, 0x20b4, 20000, 2, 1, 4},
    {11, 10, 0x20aa, 0x20b4, 25000, 2, 1, 6},
    {12, kNoShopItem, 0x20ae, 0x20b7, 15000, 2, 1, 1},
    {13, 12, 0x20ae, 0x20b7, 30000, 2, 1, 3},
    {14, 13, 0x20ae, 0x20b7, 30000, 1, 1, 5},
    {kDisabledShopItem, kDisabledShopItem, 0x20ae, 0x20b7, 30000, 0, 1, 0},
    {16, kNoShopItem, 0x20af, 0x20b9, 5000, 2, 1, 0},
    {17, 16, 0x20b0, 0x20b9, 10000, 2, 1, 0},
}};
