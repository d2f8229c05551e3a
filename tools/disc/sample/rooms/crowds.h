// Crowds of main enemies in rings round the hero, for the rooms where he fights many at once.
#pragma once

#include <span>
#include <vector>

#include "disc/formats/placement_writer.h"

namespace disc {

struct FighterRing {
    f32 radius;
    u8 fighters;
};

struct CrowdFighter {
    eObjId objId;
    eObjId kind;
};

// Eight kinds from three gang packages.
inline constexpr CrowdFighter kGangOfEight[] = {{0x201, 0x200}, {0x20b, 0x205}, {0x201, 0x201}, {0x204, 0x214},
                                                {0x201, 0x20c}, {0x20b, 0x21e}, {0x201, 0x21a}, {0x201, 0x202}};

// The rings from the inside out, each evenly round the origin and facing it, the fighters taken in turn so that
// neighbours differ. With `stagger` the rings beyond 5 units are turned by half a place. Set numbers count from 0.
std::vector<Placement> ringsOfFighters(std::span<const FighterRing> rings, std::span<const CrowdFighter> fighters,
                                       bool stagger);

}  // namespace disc
