// Kinds of enemy that share one sound bank, named by the group's first kind. The sound manager picks enemy blocks by
// it, and the sample disc writes one bank for each group.
#pragma once

#include <algorithm>
#include <array>

#include "base/types.h"

inline constexpr std::array<s32, 6> kEnemyBankGroups[] = {
    {0x201, 0x228},
    {0x202, 0x229},
    {0x214, 0x215},
    {0x216, 0x24b},
    {0x248, 0x24c},
    {0x278, 0x279},
    {0x21e, 0x22f},
    {0x220, 0x221, 0x222},
    {0x250, 0x251},
    {0x265, 0x254, 0x266},
    {0x270, 0x271, 0x272, 0x273},
    {0x275, 0x276},
    {0x2a2, 0x2a3, 0x2a4, 0x2a5, 0x2a6, 0x2a9},
    {0x2a7, 0x2a8, 0x2ab},
    {0x26a, 0x26b, 0x26c},
};

// The first kind of the kind's group, or the kind itself when it is in none.
constexpr s32 EnemyBankIdOfKind(s32 kind) {
    for (const auto& group : kEnemyBankGroups) {
        if (kind != 0 && std::ranges::find(group, kind) != group.end()) {
            return group[0];
        }
    }
    return kind;
}
