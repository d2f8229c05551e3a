// The pictures of the core effect block, which every sample effect uses. Most are white and take the particle's colour.
#pragma once

#include "disc/formats/image.h"

namespace disc {

enum class Art : u8 {
    Glow,
    Puff,   // four cells
    Flame,  // four cells
    Glint,
    Burst,
    Ring,
    Streak,  // for trails: its head is at the top
    Star,
    Arrow,
    Energy,  // it repeats
    Hexagon,
    Sigil,
    Vignette,
    Solid,
    Count,
};

constexpr u8 cellsAcross(Art art) {
    return art == Art::Puff || art == Art::Flame ? 2 : 1;
}

Image paintArt(Art art);

}  // namespace disc
