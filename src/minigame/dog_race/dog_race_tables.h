// The dog race's numbers: the 25 running profiles (five for each lane), the odds of each rating rank, the course and
// the camera set-ups. Shared by the race and the disc generator.
#pragma once

#include <array>

#include "object/math/vec.h"

namespace dog_race {

inline constexpr s32 kLanes = 5;
inline constexpr s32 kProfilesPerLane = 5;

// One dog's running profile. Speeds are motion steps; points are z values.
struct DogProfile {
    u32 nameMessage;  // in the casino room's message bank
    s32 startDelay;   // frames
    f32 runSpeed;
    f32 sprintPoint;  // from kSprintBase
    f32 sprintSpeed;
    f32 stumblePoint;   // 0: never; drawn at set-up
    s32 stumbleChance;  // percent
    f32 factorMin;
    f32 factorMax;
};

// [lane][profile]
inline constexpr std::array<std::array<DogProfile, kProfilesPerLane>, kLanes> kProfiles{{
    {{{0x1001, 5, 1.02f, 2, 1.28f, 0, 20, 0.85f, 1.05f},
      {0x1002, 16, 1.07f, 5, 1.35f, 0, 35, 0.85f, 1.00f},
      {0x1003, 12, 0.95f, 1, 1.30f, 0, 10, 0.95f, 1.10f},
      {0x1004, 6, 1.01f, -1, 1.18f, 0, 15, 0.85f, 1.05f},
      {0x1005, 1, 1.06f, 3, 1.25f, 0, 80, 0.70f, 1.15f}}},
    {{{0x1006, 10, 0.97f, -5, 1.35f, 0, 5, 0.85f, 1.15f},
      {0x1007, 8, 1.00f, 0, 1.15f, 0, 10, 0.90f, 1.10f},
      {0x1008, 4, 1.04f, -2, 1.13f, 0, 5, 0.85f, 1.15f},
      {0x1009, 12, 0.92f, 5, 1.10f, 0, 1, 1.05f, 1.15f},
      {0x100a, 7, 0.98f, -1, 1.20f, 0, 5, 0.85f, 1.15f}}},
    {{{0x100b, 16, 0.95f, 3, 1.35f, 0, 50, 0.85f, 1.15f},
      {0x100c, 11, 1.03f, 1, 1.13f, 0, 10, 0.85f, 1.15f},
      {0x100d, 6, 1.06f, 4, 1.23f, 0, 1, 0.85f, 1.05f},
      {0x100e, 10, 1.00f, 1, 1.12f, 0, 15, 0.85f, 1.10f},
      {0x100f, 12, 0.98f, 3, 1.14f, 0, 5, 0.85f, 1.15f}}},
    {{{0x1010, 7, 0.98f, 2, 1.18f, 0, 5, 0.95f, 1.15f},
      {0x1011, 5, 1.02f, -1, 1.12f, 0, 5, 0.85f, 1.15f},
      {0x1012, 8, 1.04f, 5, 1.07f, 0, 5, 0.95f, 1.15f},
      {0x1013, 16, 1.01f, -2, 1.11f, 0, 20, 0.85f, 1.05f},
      {0x1014, 1, 0.98f, 2, 1.23f, 0, 1, 1.00f, 1.15f}}},
    {{{0x1015, 13, 1.07f, 3, 1.21f, 0, 20, 0.85f, 1.15f},
      {0x1016, 3, 0.96f, 5, 1.31f, 0, 15, 0.90f, 1.10f},
      {0x1017, 1, 1.08f, -5, 1.05f, 0, 90, 0.85f, 1.15f},
      {0x1018, 4, 1.03f, 3, 1.19f, 0, 1, 0.95f, 1.05f},
      {0x1019, 9, 0.92f, -3, 1.08f, 0, 5, 0.95f, 1.15f}}},
}};

// Odds in tenths (20 is 2.0) by rating rank, best first; the upper bound is never drawn.
struct OddsRank {
    s32 low;
    s32 high;
};
inline constexpr std::array<OddsRank, kLanes> kOddsRanks{{{20, 50}, {30, 80}, {50, 100}, {80, 150}, {100, 200}}};

// The course: dogs run towards smaller z.
inline constexpr f32 kFinishZ = -45.55f;
inline constexpr f32 kArrivedZ = kFinishZ + 0.2f;
inline constexpr f32 kSprintBase = -30.0f;
inline constexpr f32 kStumbleNear = -43.0f;
inline constexpr f32 kStumbleFar = -25.0f;
inline constexpr s32 kLongDelay = 30;  // frames; a drawn delay of 16 or more always becomes this
inline constexpr s32 kAlwaysLong = 16;

// The sub-screen camera.
struct CameraSetUp {
    cVec eye;
    cVec lookAt;
};
inline constexpr CameraSetUp kPreviewCamera{{0, 0, 3}, {0, 0, 0}};  // also the result's
inline constexpr CameraSetUp kStartCamera{{-25.84f, 1.59f, -9.72f}, {-33.13f, 0.22f, -5.92f}};

// Where the previewed dog stands, and its turn about y.
inline constexpr cVec kPreviewPoint{0.45f, -0.21f, 0.95f};
inline constexpr f32 kPreviewTurn = -0.20944f;

}  // namespace dog_race
