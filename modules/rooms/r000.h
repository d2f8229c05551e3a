// What the casino hall's package and its module agree on. The hall holds the arena desk, the jukebox and the betting
// window of the dog track, whose lanes lie behind its west wall.
#pragma once

#include "object/math/vec.h"

namespace casino_hall {

inline constexpr u16 kRoom = 0x000;

// Trigger numbers 0-7 are the hall's own; the doors to the other casino rooms take 8 and up.
enum Trigger : u16 { kArenaDesk, kJukebox, kDogRace, kNotice };

// Texts 1 to 25 are the dogs' names (room messages 0x1001 to 0x1019), 26 and 27 the race's bet screen prompts; the
// arena's list shows text 0x2b. The next tells a newcomer of his stake.
enum Text : u16 {
    kNoticeText,
    kFirstDogName,
    kChooseDogText = 0x1a,
    kStakeText = 0x1b,
    kNoLimitText = 0x2b,
    kStakeNotice
};
inline constexpr u16 kDogNameCount = 25;

// A new game brings no gold: the house stakes a newcomer once, at his first entry. The hall keeps no room record, so
// the stake is remembered among the play-through's progress flags, which the room modules share.
inline constexpr u32 kStakeGiven = 32;  // the progress flag
inline constexpr s32 kNewcomerStake = 1000;

// Where the hero stands when he comes back from an arena fight.
inline constexpr cVec kDeskFront{-6, 0, -9.4f};
inline constexpr f32 kDeskFacing = 3.1415927f;

}  // namespace casino_hall
