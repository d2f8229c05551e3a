// Writes effect blocks ("EFF": the chunks "TBL" and "EMD" with their "EST" records), and a room's area-driven effects
// ("SSD") and their areas ("EAR").
//
//     EffectBlockWriter block;
//     block.texture(0, writeTim2(puff)).effect(kDust, {{.lifeFrames = 20, .spawnCount = 6, .texDataType = 1}});
//     room.package.add("EFF", block.build());
#pragma once

#include "disc/formats/byte_writer.h"
#include "effect/data/class_params.h"
#include "effect/effect_types.h"

namespace disc {

using EmitterList = std::vector<EST_EMITTER>;

struct EffectModel {
    Blob model{};
    Blob textures{};
    std::vector<Blob> motions{};
};

class EffectBlockWriter {
public:
    EffectBlockWriter& texture(u8 index, Blob image);
    // Ids count from 1.
    EffectBlockWriter& effect(eEffId id, const EmitterList& emitters);
    // The numbers, 0 to 63, are shared by all blocks that are registered at one time.
    EffectBlockWriter& resource(u8 number, const EffectModel& content);

    Blob build() const;

private:
    std::vector<Blob> textures_;
    std::vector<Blob> effects_;
    std::vector<Blob> resources_;
};

struct AreaEffect {
    SSD_ENTRY entry{};
    EmitterList emitters{};
};

Blob writeAreaEffects(const std::vector<AreaEffect>& effects);
Blob writeEffectAreas(const std::vector<EAR_AREA>& areas);

}  // namespace disc
