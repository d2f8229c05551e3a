// The casino's card and slot rooms: their screens, rooms and modules' data.
#pragma once

#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sample_disc.h"

namespace disc {

// "idblackjack" and "idpoker".
void addCardScreens(SampleDisc& disc);

}  // namespace disc

namespace disc {

// The four suits of playing cards.
void addCardModels(SampleDisc& disc);

}  // namespace disc

namespace disc {

// Room 0x006 and its door in the casino hall.
void addCardRoom(SampleDisc& disc);

// The four walls, ceiling, collision and door picture of a small room off the hall, its door in the wall at high z.
void addSideRoomShell(StageSet& set, const cVec& low, const cVec& high, f32 height, const Finish& walls);

}  // namespace disc

namespace disc {

// "idslot".
void addSlotScreens(SampleDisc& disc);

// Room 0x005 and its door in the casino hall.
void addSlotRoom(SampleDisc& disc);

}  // namespace disc
