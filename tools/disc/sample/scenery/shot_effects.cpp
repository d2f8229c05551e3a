/*
 * Fills effect blocks for the shots of chosen data types: addShotEffects writes the same glint
 * cluster under the ids that the shot table lists for them, and addEffectArt writes the textures.
 * A block built elsewhere needs both calls; shotEffectBlock makes both on a new one.
 */
#include "disc/sample/scenery/shot_effects.h"

#include <algorithm>
#include <vector>

#include "disc/formats/effect_writer.h"
#include "disc/formats/image_writer.h"
#include "disc/sample/effects/effect_art.h"
#include "disc/sample/effects/recipe.h"
#include "rooms/rf09.h"

namespace disc {

bool addShotEffects(EffectBlockWriter& block, std::span<const eEffDataType> types) {
    std::vector<eEffId> ids;
    eEffDataType first = eEffDataType::Core;
    for (const shotRoom::ShotEffects& effects : shotRoom::kShotEffects) {
        if (std::ranges::find(types, effects.type) == types.end()) {
            continue;
        }
        // The first match in the table's order, not the caller's, sets the one tint that all the
        // ids share.
        if (ids.empty()) {
            first = effects.type;
        }
        for (const eEffId id : effects.ids) {
            // Leaves out 0 and ids already taken, so this call writes no id twice.
            if (id != 0 && std::ranges::find(ids, id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    // Numbers 7 apart share a colour: remainder 0 gives hue 0 and tint {0.6, 1, 0.8}.
    const f32 hue = static_cast<f32>(base::toNumber(first) % 7) / 7;
    const cVec tint{0.6f + 0.4f * hue, 1 - 0.6f * hue, 0.3f + 0.5f * (1 - hue)};
    // A cluster of glints that flies with the shot, large enough to be seen coming from across a room, and goes with
    // it.
    for (const eEffId id : ids) {
        block.effect(
            id,
            {Recipe(Art::Glint, 48).count(8).carried().size(1.1f, 0.6f).tint(tint).fading().thrown(V0101, 0.015f, 1)});
    }
    return !ids.empty();
}

void addEffectArt(EffectBlockWriter& block) {
    for (u8 art = 0; art < base::toNumber(Art::Count); ++art) {
        block.texture(art, writeTim2(paintArt(Art{art})));
    }
}

Blob shotEffectBlock(std::span<const eEffDataType> types) {
    EffectBlockWriter block;
    if (!addShotEffects(block, types)) {
        return {};
    }
    addEffectArt(block);
    return block.build();
}

}  // namespace disc
