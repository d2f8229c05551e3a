// What the yard's package and its module agree on.
#pragma once

#include "base/types.h"

namespace yard {

// The boards with the lessons are numbered like their tutorial pages.
enum Trigger : u16 { kLessonCount = 4, kControlsBoard = kLessonCount };
enum Text : u16 { kWelcome, kControls };

}  // namespace yard
