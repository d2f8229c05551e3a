// What the effect gallery shows. Each effect stands at the origin, or on the hero, who owns them all.
#pragma once

#include "disc/formats/effect_writer.h"
#include "rooms/r003.h"

namespace disc {

// What the gallery's block must hold besides.
enum ExhibitModel : u8 { kShardModel, kColumnModel, kFlowerModel };
inline constexpr eEffId kFlareElements = effect_gallery::kExhibitCount + 1;

struct Exhibit {
    const char* name;
    EmitterList emitters;  // the first is the one that it is about
};

std::array<Exhibit, effect_gallery::kExhibitCount> exhibits();
EmitterList flareElements();

}  // namespace disc
