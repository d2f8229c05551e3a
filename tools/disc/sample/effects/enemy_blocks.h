// The effect block that the main enemy's packages carry, which each kind registers under its own type.
#pragma once

#include "disc/formats/byte_writer.h"
#include "disc/formats/effect_writer.h"

namespace disc {

Blob mainEnemyKindEffects();
// The effects that the kinds start themselves, for a block that holds more.
void addMainEnemyKindEffects(EffectBlockWriter& block);

}  // namespace disc
