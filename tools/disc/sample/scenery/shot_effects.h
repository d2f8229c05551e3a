// The effects of the shot table that come with the enemies who fire them: a puff of sparks for each, in a colour of
// its data type. The shot test room and the main enemies' packages carry them.
#pragma once

#include <span>

#include "disc/formats/effect_writer.h"
#include "disc/formats/package_writer.h"
#include "effect/effect_types.h"

namespace disc {

// One block with the shot table's effects of these data types (as the shot room lists them); empty when there are
// none.
Blob shotEffectBlock(std::span<const eEffDataType> types);

// The same effects added to a block that holds others too, with the textures that they draw; false when there are none.
bool addShotEffects(EffectBlockWriter& block, std::span<const eEffDataType> types);
void addEffectArt(EffectBlockWriter& block);

}  // namespace disc
