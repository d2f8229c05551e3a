// What the yard's package and its module agree on.
#pragma once

#include "base/types.h"

namespace yard {

// The boards with the lessons are numbered like their tutorial pages.
// The gate into town places its own prompt, which reaches the hero before the gate house.
enum Trigger : u16 { kLessonCount = 4, kControlsBoard = kLessonCount, kGate };
enum Text : u16 { kWelcome, kControls };

}  // namespace yard
