// The effect block that the main enemy's packages carry, which each kind registers under its own type.
#pragma once

#include "disc/formats/byte_writer.h"
#include "disc/formats/effect_writer.h"

namespace disc {

// The kinds' own effects and the art that they draw with, added to a block that may hold shots and riders too.
void addMainEnemyKindEffects(EffectBlockWriter& block);
Blob mainEnemyKindEffects();

}  // namespace disc
