// The sample disc's permanent textures, for tests that draw shadows.
#pragma once

#include "disc/formats/byte_writer.h"

namespace disc {

// The first bundle that the game loads: it begins with the blob shadow.
Blob shadowBundle();

}  // namespace disc
