// The sample disc's layouts, font, system texts and skill tables. Tests that draw the cockpit borrow them.
#pragma once

#include "disc/sample/sample_disc.h"

namespace disc {

// It takes the first entries of the language files, so it comes before whatever adds to those.
void addUserInterface(SampleDisc& disc);

}  // namespace disc
