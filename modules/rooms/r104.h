// What the back lot's package and its module agree on.
#pragma once

#include <span>

#include "object/math/vec.h"

namespace backLot {

inline constexpr u16 kRoom = 0x104;

// Set numbers.
enum Member : u8 {
    kLookout,
    kBrawler,
    kDodger,
    kRunner,
    kIronMan,
    kSecondLookout,
    kRearGuard,
    kBoss,
    kMemberCount,
};
// They come in bands, each once the one before it is down, the boss last; all but the first are held back. One man
// at a time after the first two, the easier before the harder.
inline constexpr u8 kFirstBand[] = {kLookout, kBrawler};
inline constexpr u8 kSecondBand[] = {kSecondLookout};
inline constexpr u8 kThirdBand[] = {kRunner};
inline constexpr u8 kFourthBand[] = {kDodger};
inline constexpr u8 kFifthBand[] = {kIronMan};
inline constexpr u8 kSixthBand[] = {kRearGuard};
inline constexpr u8 kLastBand[] = {kBoss};
inline constexpr std::span<const u8> kBands[] = {kFirstBand, kSecondBand, kThirdBand, kFourthBand,
                                                 kFifthBand, kSixthBand,  kLastBand};

}  // namespace backLot
