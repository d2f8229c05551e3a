// The actions of `cEm66` as data, shared with the disc tool that writes its package.
#pragma once

#include "enemy/rider/em_rider.h"

namespace Em66Actions {

inline constexpr s32 kMotionTypeCount = 50;

// By motion type, as the owner's actions pass them.
constexpr MotionWords kTypeMotions[kMotionTypeCount] = {
    {3, 4},   {5, 6},   {5, 6},   {20, 21}, {7, 8},   {7, 9},   {10, 11}, {26, 27}, {26, 28}, {38, 39},
    {38, 40}, {41, 42}, {41, 43}, {44, 45}, {44, 46}, {53, 54}, {53, 55}, {16, 17}, {29, 30}, {29, 31},
    {32, 33}, {34, 35}, {36, 37}, {18, 19}, {92, 93}, {94, 95}, {96, 97}, {98, 99}, {12, 13}, {14, 15},
    {82, 83}, {84, 85}, {86, 87}, {88, 89}, {90, 91}, {56, 57}, {58, 59}, {60, 61}, {62, 63}, {64, 65},
    {66, 67}, {68, 69}, {70, 71}, {72, 73}, {74, 75}, {76, 77}, {78, 79}, {80, 81}, {22, 23}, {24, 25},
};

constexpr MotionWords kWalkOff{100, 101};
// Where it is set down, in the owner's yaw frame.
constexpr cVec kSetDown{0.1973f, 0, -1.6929f};

inline RiderMotions motionsPlayed() {
    RiderMotions out(std::begin(kTypeMotions), std::end(kTypeMotions));
    out.insert(out.end(), {{3, 0}, kWalkOff});
    return out;
}

}  // namespace Em66Actions
