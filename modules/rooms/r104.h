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
    kSecondLookout,
    kRearGuard,
    kBoss,
    kMemberCount,
};
// They come one at a time, each once the one before him is down, the easier before the harder and the boss last; all
// but the first are held back.
inline constexpr u8 kFirstBand[] = {kLookout};
inline constexpr u8 kSecondBand[] = {kBrawler};
inline constexpr u8 kThirdBand[] = {kSecondLookout};
inline constexpr u8 kFourthBand[] = {kDodger};
inline constexpr u8 kFifthBand[] = {kRearGuard};
inline constexpr u8 kLastBand[] = {kBoss};
inline constexpr std::span<const u8> kBands[] = {kFirstBand,  kSecondBand, kThirdBand,
                                                 kFourthBand, kFifthBand,  kLastBand};

}  // namespace backLot
