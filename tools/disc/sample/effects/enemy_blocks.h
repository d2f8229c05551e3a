// The effect block that the main enemy's packages carry, which each kind registers under its own type.
#pragma once

#include "disc/formats/byte_writer.h"

namespace disc {

Blob mainEnemyKindEffects();

}  // namespace disc
