// The motions that the main enemy's normal actions play, sorted by the shape of clip that each wants: the windows of
// its role and whether it loops. The reactions, the basic movements and the hero's hold motions are em00_motions.h's.
#pragma once

#include <span>

#include "base/types.h"

namespace disc {

enum class Em00ClipShape : u8 {
    Idle,       // a looping stance
    Lie,        // lying face up, looping
    Pose,       // a gesture that ends; a late cancel window
    Walk,       // looping, by root translation
    Run,        // looping, by root translation
    Hop,        // a side or back hop, a cancel window before it ends
    Sway,       // a duck aside, a cancel window before it ends
    Strike,     // open to a counter-hit until a short set-A window, then a follow-up window
    Kick,       // Strike, looping
    StrikeTwo,  // the same with set B's window after set A's: a second part, or the swing, shot or throw cue
    Heavy,      // Strike, slower
    HeavyTwo,   // StrikeTwo, slower
    Shot,       // Strike whose set-A window, a shot's cue, lasts one frame
    ShotTwo,    // Shot with set B's one-frame window after set A's
    HeavyShot,  // Shot, slower
    Lunge,      // a catch window (both sets) and a cancel window before it ends
    Hold,       // counter hits of set A and set B and a decision frame
    Pair,       // a strike that the partner may not interrupt
    Leap,       // airborne in the middle, a late cancel window
    Climb,      // airborne, up onto the shoulders of the one below, and stays up there
    Duck,       // low, in a lying window
    Block,      // a short guard with a cancel window
    Fall,       // drops by root translation, further than any hover height
    TurnRight,  // a quarter turn on the spot by the root
    TurnLeft,
};

struct Em00ActionMotions {
    Em00ClipShape shape;
    std::span<const u32> words;
};

std::span<const Em00ActionMotions> em00ActionMotions();

// Sequences that some actions name for a motion instead of the word after it.
struct Em00NamedSequence {
    u32 motion;
    u32 sequence;
};
std::span<const Em00NamedSequence> em00NamedSequences();

}  // namespace disc
