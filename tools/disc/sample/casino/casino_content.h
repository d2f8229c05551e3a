// The casino's card and slot rooms: their screens, rooms and modules' data.
#pragma once

#include "disc/sample/sample_disc.h"

namespace disc {

// "idblackjack" and "idpoker".
void addCardScreens(SampleDisc& disc);

}  // namespace disc
