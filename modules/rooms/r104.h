// What the back lot's package and its module agree on.
#pragma once

#include <span>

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
// They come in bands, each once the one before it is down, the boss last; all but the first are held back.
inline constexpr u8 kFirstBand[] = {kLookout, kBrawler};
inline constexpr u8 kSecondBand[] = {kRunner};
inline constexpr u8 kThirdBand[] = {kDodger};
inline constexpr u8 kFourthBand[] = {kIronMan, kDandy};
inline constexpr u8 kFifthBand[] = {kCaller};
inline constexpr u8 kLastBand[] = {kBoss};
inline constexpr std::span<const u8> kBands[] = {kFirstBand,  kSecondBand, kThirdBand,
                                                 kFourthBand, kFifthBand,  kLastBand};

// He dies summoning the helper in his place, with the camera on him: his placement says so.
inline constexpr u8 kDevilMember = kRunner;

}  // namespace backLot
