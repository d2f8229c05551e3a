// What the rooms of story_test.cpp and their module agree on.
#pragma once

#include "object/math/vec.h"

namespace story {

// The chunk of each room package that names the story to play.
inline constexpr char kStoryTag[] = "PLAY";

inline constexpr cVec kDoor{0, 0, 8};
inline constexpr cVec kArrival{1, 0, -2};

inline constexpr s32 kScene = 96;         // returns to play, and has a hook
inline constexpr s32 kLeadingScene = 16;  // does not
inline constexpr u16 kActorId = 0x100;

}  // namespace story
