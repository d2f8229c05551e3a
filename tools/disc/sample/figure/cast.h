// The sample game's characters, for whatever else shows them: the title, event scenes and galleries.
#pragma once

#include "disc/sample/figure/human.h"

namespace disc {

Look heroLook(u32 costume = 0);
// For the bystander kinds, 0x2a2 to 0x2ab.
Look bystanderLook(u16 kind);

}  // namespace disc
