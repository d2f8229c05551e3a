// What the back lot's package and its module agree on.
#pragma once

#include "object/math/vec.h"

namespace backLot {

inline constexpr u16 kRoom = 0x104;

// Set numbers, in the order in which a newcomer meets them.
enum Member : u8 {
    kLookout,
    kBrawler,
    kDodger,
    kRunner,
    kIronMan,
    kDandy,
    kCaller,
    kBoss,
    kMemberCount,
};
// He dies summoning the helper in his place, with the camera on him.
inline constexpr u8 kDevilMember = kRunner;

}  // namespace backLot
