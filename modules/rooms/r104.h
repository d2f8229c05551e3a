// What the back lot's package and its module agree on.
#pragma once

#include <span>

#include "object/math/vec.h"

namespace backLot {

inline constexpr u16 kRoom = 0x104;
// The record of the room's "JMP" chunk that leads through the works' door: the way on from the first stage.
inline constexpr u8 kWorksDoorJump = 2;

// Set numbers. They are kept in saved games, so a member who is no longer placed keeps his number.
enum Member : u8 {
    kLookout,
    kBrawler,
    kDodger,  // not placed: he is hard to pin down for a first fight
    kSecondLookout,
    kRearGuard,
    kBoss,
    kMemberCount,
};
// They come one at a time, each once the one before him is down: the three plain men first, then the brawler, and the
// boss last; all but the first are held back.
inline constexpr u8 kFirstBand[] = {kLookout};
inline constexpr u8 kSecondBand[] = {kSecondLookout};
inline constexpr u8 kThirdBand[] = {kRearGuard};
inline constexpr u8 kFourthBand[] = {kBrawler};
inline constexpr u8 kLastBand[] = {kBoss};
inline constexpr std::span<const u8> kBands[] = {kFirstBand, kSecondBand, kThirdBand, kFourthBand, kLastBand};
// The first two are a newcomer's first fights, so they have fewer hit points than the 74 of a plain man of the first
// stage: the first goes down in a few bursts of blows, and the climb runs on through the second to the full men, the
// brawler and the boss. In the order of the members; 0: as many as the kind's own.
inline constexpr s16 kMemberVital[kMemberCount] = {30, 0, 0, 50, 0, 0};
// Whether a member is placed in the lot at all.
inline constexpr bool isPlaced(u8 member) {
    return member != kDodger && member < kMemberCount;
}

}  // namespace backLot
