// Half floats without infinity or NaN: the top exponent is an ordinary one, so the largest magnitude is 131008.
#pragma once

#include "base/types.h"

// Rounds to nearest, ties to even; what is too large saturates.
u16 F32toF16(f32 value);
f32 F16toF32(u16 half);
