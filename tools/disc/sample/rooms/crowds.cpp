/*
 * Sets fighters on circles round the origin, with one count running through the rings to pick both
 * each fighter's kind and its set number.
 */
#include "disc/sample/rooms/crowds.h"

#include "object/math/scalar.h"

namespace disc {

std::vector<Placement> ringsOfFighters(std::span<const FighterRing> rings, std::span<const CrowdFighter> fighters,
                                       bool stagger) {
    std::vector<Placement> placements;
    for (const FighterRing& ring : rings) {
        // Half a place in a ring of eight is 22.5 degrees.
        const f32 shift = stagger && ring.radius > 5 ? 0.5f : 0;
        for (u8 i = 0; i < ring.fighters; ++i) {
            const f32 heading = Adjust_theta(kTwoPi * (static_cast<f32>(i) + shift) / ring.fighters);
            // With eight kinds the ninth placement takes the first again, even in a new ring; the
            // list must not be empty.
            const CrowdFighter& fighter = fighters[placements.size() % fighters.size()];
            placements.push_back({.objId = fighter.objId,
                                  .kind = fighter.kind,
                                  .position = {ring.radius * std::sin(heading), 0, ring.radius * std::cos(heading)},
                                  .angle = Adjust_theta(heading + kPi),
                                  .setNo = static_cast<u8>(placements.size())});
        }
    }
    return placements;
}

}  // namespace disc
