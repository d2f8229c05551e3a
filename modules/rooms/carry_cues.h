// What the rooms' packages and modules agree on for the hero's gimmicks: the yard's paper and ledge, and the conjuring
// spot 0x608 with its scripted moves, the hand-over to the second body and a bystander's errand.
#pragma once

#include "object/math/vec.h"

namespace carry {

// In the yard: the terrace's ledge, climbed from the east and jumped down the same way.
inline constexpr u16 kLedgeClimb = 48;
inline constexpr cVec kLedgeFoot{-5.3f, 0, 8};
inline constexpr cVec kLedgeTop{-6.7f, 1.2f, 8};
inline constexpr f32 kLedgeEdgeX = -6.05f;
inline constexpr f32 kLedgeFrom = 6.5f;  // along z
inline constexpr f32 kLedgeTo = 9.5f;
// The door to the conjuring spot in the yard's west wall.
inline constexpr cVec kYardToSpot{-10.4f, 0, -6};

// Room 0x608: a spot where the hero conjures a weapon, and four pads where the module moves him.
inline constexpr u16 kSpotRoom = 0x608;
inline constexpr u16 kConjureSpot = 0;
inline constexpr cVec kConjurePlace{0, 0, 4};
enum Pad : u16 { kJumpPad = 1, kIgnitionPad, kCliffPad, kPyramidPad };
inline constexpr cVec kPads[] = {{-4, 0, -2}, {-1.5f, 0, -2}, {1.5f, 0, -2}, {4, 0, -2}};
inline constexpr f32 kPyramidFrames = 150;

// Also in room 0x608: the spot where the second body takes over, and a bystander whom the hero sends off to press a
// switch; he comes back and catches the hero to thank him.
inline constexpr u16 kHandOver = 5;
inline constexpr cVec kHandOverPlace{-4.5f, 0, 4.5f};
inline constexpr u16 kErrand = 6;
inline constexpr u8 kErrandRunner = 0;  // set number
inline constexpr cVec kErrandRunnerHome{6, 0, -6};
// Where he is asked: before him, as he waits facing the court.
inline constexpr cVec kErrandPlace{4.9f, 0, -6};
inline constexpr cVec kSwitchPlace{-5.5f, 0, -5.5f};

}  // namespace carry
