// The words of the creatures' packages that their classes play, shared with the disc tool.
#pragma once

#include "object/game_obj.h"

namespace Em30Motion {

inline constexpr MotionWords Sniff{3, 4};
inline constexpr MotionWords Walk{5, 6};
inline constexpr MotionWords Wait{21, 22};
inline constexpr MotionWords Gnaw{23, 24};
inline constexpr MotionWords Look{25, 26};
inline constexpr MotionWords Leave{27, 28};  // the end of its scripted walk

}  // namespace Em30Motion

namespace Em32Motion {

inline constexpr MotionWords Peck{3, 4};
inline constexpr MotionWords Hop{5, 6};
inline constexpr MotionWords Startle{7, 8};
inline constexpr MotionWords Fly{9, 10};  // flaps while bit 0x8000 of its sequence is set
inline constexpr MotionWords Land{13, 14};

}  // namespace Em32Motion

// The sequence bit under which a bird's open wings show.
inline constexpr u16 kEm32WingsOpen = 0x8000;
