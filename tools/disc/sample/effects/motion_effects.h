// The core effects that no code names: the sequences of the sample's motions ask for them.
#pragma once

#include "base/types.h"

namespace disc {

enum class MotionEffect : u8 { Stamp = 200, BodyFall };

}  // namespace disc
