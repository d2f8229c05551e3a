// What the card room's package and its module agree on. The room lies at z 3 and beyond, so that the table camera,
// which looks from the origin's side at the card plane z = 0, sees nothing of it but the felt and the cards.
#pragma once

#include "object/math/vec.h"

namespace card_room {

inline constexpr u16 kRoom = 0x006;

enum Trigger : u16 { kBlackJackTable, kPokerTable };

// Room messages 0x1000 to 0x1002: the double-up prompt.
enum Text : u16 { kDoubleUpText, kYesText, kNoText };

// Where a player who leaves a table comes back out in the hall, and how the hall's door is entered.
inline constexpr cVec kHallDoorFront{10.6f, 0, -4};
inline constexpr f32 kHallDoorFacing = -1.5707964f;

// The table camera.
inline constexpr cVec kTableEye{0, 0.03f, 1.0f, 1};
inline constexpr cVec kTableTarget{0, 0.03f, 0, 1};

}  // namespace card_room
