// What the small enemies' placements in the yard and the street and their cues in those rooms' modules agree on.
#pragma once

#include "object/math/vec.h"

namespace roster {

// In the yard: set numbers, and the trigger that sends the creature off on its walk.
inline constexpr u8 kCreature = 32;
inline constexpr u8 kSpottedCreature = 33;
inline constexpr u16 kCreatureLeaves = 32;
inline constexpr cVec kCreatureHome{2.6f, 0, -2.5f};
inline constexpr cVec kSpottedCreatureHome{-2.6f, 0, -1.5f};
inline constexpr cVec kTerraceSteps{-3, 0, 5};

// In the street.
inline constexpr u8 kFirstPigeon = 32;
inline constexpr u8 kPigeonCount = 5;
inline constexpr cVec kFlock{3, 0, 8.5f};

}  // namespace roster

namespace roster {

// The extra-game gate in the street, and the room that it opens. It stands by the square's west side, away from every
// door, so that its prompt never takes the place of a door's.
inline constexpr u8 kGate = 37;
inline constexpr cVec kGatePlace{-8, 0, 11.5f};
inline constexpr u16 kExtraGameRoom = 0x044;
inline constexpr u16 kWayBack = 0;  // the extra-game room's trigger
inline constexpr cVec kWayBackPlace{-3, 1.6f, 0};
// The extra game is a hunt for the purses that lie about the lawn, below the terrace where one arrives.
inline constexpr f32 kTerraceHeight = 1.6f;
inline constexpr cVec kPurses[] = {{-14, 0, -13}, {13, 0, -14}, {14, 0, 12}, {-12, 0, 14}, {1, 0, -16}};
inline constexpr s32 kHuntPrize = 1000;
enum ExtraGameText : u16 { kHuntRules, kHuntWon };

}  // namespace roster

namespace roster {

// The hall of posed figures, through a door in the yard's south house.
inline constexpr u16 kHallRoom = 0x107;
inline constexpr cVec kHallDoor{0, 0, -11};           // in the hall, as in the yard; one arrives a step inside
inline constexpr cVec kArrivalFromDoor{0, 0, -9.5f};  // facing north
inline constexpr u16 kLanternCue = 0;
inline constexpr u8 kLanternBearer = 0;

// Beyond the works yard's east door: the room of the riders' owners, where the final boss fights alone. The room is his
// arena, whose ring is centred on its origin.
inline constexpr u16 kOwnersRoom = 0x201;
// Set numbers. They are kept in saved games, so an owner who is no longer placed keeps his number: only the final boss
// is.
enum Owner : u8 { kGunnerBearer, kPassengerBearer, kFinalBoss, kFalconer, kTameBird };
inline constexpr f32 kRingRadius = 26;               // the final boss's, round the room's origin
inline constexpr cVec kOwnersArrival{0, 0, -31.5f};  // facing north, a step inside the door
// The room's own texts: its board's pages, and the word that his fight is won.
inline constexpr u16 kOwnersBoardText = 0;
inline constexpr u16 kOwnersBeatenText = 1;

}  // namespace roster
