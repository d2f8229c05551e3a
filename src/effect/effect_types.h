// The two numbers that name an effect.
#pragma once

#include <span>

#include "base/types.h"

// Which block of effect data. Each of the families starts a run of numbers.
enum class eEffDataType : s32 {
    Core = 0,
    Room = 1,
    Brush = 2,
    AreaDriven = 3,
    Debug = 4,
    Invalid = 5,
    Event = 6,
    Hero = 7,
    Weapon = 8,
    Layout = 72,
    Spare = 73,
    Enemy = 88,
    RoomObject = 344,
    StageObject = 600,
    Utility = 856,
    Animation = 1112,
};

// Which entry of the block, from 1.
using eEffId = s32;

// The block of the enemy whose object id has this low byte.
constexpr eEffDataType EnemyEffectType(u8 number) {
    return static_cast<eEffDataType>(base::toNumber(eEffDataType::Enemy) + number);
}

// Writes the type's name, cut to fit, for error messages.
void getEffTypeString(std::span<char> out, eEffDataType type);
