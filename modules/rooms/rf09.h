// What the shot test room's package and its module agree on.
#pragma once

#include <array>

#include "effect/effect_types.h"

namespace shotRoom {

inline constexpr u16 kRoom = 0xf09;
inline constexpr f32 kWallZ = 6;  // the wall across the yard
inline constexpr const char* kShotEffectTag = "SHT";
inline constexpr u32 kInFlight = 48;
// The "SHT" chunks, in order: the data types of the enemies that fire shots, and the effects of the shot table in each.
struct ShotEffects {
    eEffDataType type;
    std::array<eEffId, 8> ids;  // 0 ends the list
};
inline constexpr ShotEffects kShotEffects[] = {
    {EnemyEffectType(0x00), {64, 65, 142}},
    {EnemyEffectType(0x17), {1, 2, 3, 13}},
    {EnemyEffectType(0x50), {15, 16, 21}},
    {EnemyEffectType(0x52), {1, 2, 9}},
    {EnemyEffectType(0x56), {6, 7, 8}},
    {EnemyEffectType(0x60), {4, 5}},
    {EnemyEffectType(0x64), {22, 23, 24, 25, 26}},
    {EnemyEffectType(0x65), {2, 3}},
    {EnemyEffectType(0x6a), {3, 4, 13, 14}},
    {EnemyEffectType(0x70), {1, 2, 3, 5, 6, 7, 8}},
};

}  // namespace shotRoom
