// The words of the bystanders' data packages. Shared with the disc tool.
#pragma once

#include "object/game_obj.h"

// Each value is its own bit, so one mask can hold both windows: 0x3.
enum class BystanderWindow : u16 {
    Cue = 0x1,  // the gift appears
    Crouched = 0x2,
};

inline constexpr s32 kBystanderHandPart = 10;
inline constexpr s32 kBystanderSwingPart = 29;

namespace Ema2Motion {

inline constexpr u32 kTextureExchangeWord = 7;

inline constexpr MotionWords Cower{10};
inline constexpr MotionWords StandUp{12};
inline constexpr MotionWords Run{14};
inline constexpr MotionWords RunScared{16};
inline constexpr MotionWords Duck{18};
// cBystander::flinch picks between the first two entries by coin flip, so a list handed to it must
// keep at least two.
inline constexpr MotionWords Flinches[] = {{20}, {22}};
inline constexpr MotionWords Die{36};
inline constexpr MotionWords CrouchedFlinches[] = {{42}, {44}};
inline constexpr MotionWords RunHurt{46};
inline constexpr MotionWords HidingPoses[] = {{48}, {50}, {52}, {54}, {82}};
// The same word as the fourth of HidingPoses, so both name one motion in the package.
inline constexpr MotionWords FixedPose{54};
// These three are played without their sequences.
inline constexpr MotionWords Waves[] = {{56, 56}, {58, 58}, {60, 60}};
// Shares word 56 with the first of Waves, but leaves the second value at its default, where Waves
// repeats the word to leave the sequence out.
inline constexpr MotionWords Thank{56};
inline constexpr MotionWords Offer{62};
inline constexpr MotionWords HoldOut{64};
inline constexpr MotionWords Withdraw{66};
inline constexpr MotionWords Poisoned{68};
inline constexpr MotionWords DiePoisoned{70};
inline constexpr MotionWords CryForHelp{72};
inline constexpr MotionWords DieCrouched{76};
inline constexpr MotionWords PressSwitch{78};
inline constexpr MotionWords Stand{80};
inline constexpr MotionWords Kiss{84};
inline constexpr MotionWords AfterKiss{86};
inline constexpr MotionWords HeroKissed{88};  // played on the hero
inline constexpr MotionWords Struggle{90};
inline constexpr MotionWords StruggleHit{92};
inline constexpr MotionWords Stumble{94};
inline constexpr MotionWords Captive{96};
inline constexpr MotionWords CaptiveFalls{98};

}  // namespace Ema2Motion

namespace Ema5Motion {

// Names repeat between the two namespaces with other words: Stand is 20 here and 80 in Ema2Motion,
// so a motion must be taken from the namespace of the package in use.
inline constexpr MotionWords Stand{20};
inline constexpr MotionWords Topple{28};
inline constexpr MotionWords StandWoman{30};
inline constexpr MotionWords Flinches[] = {{32}, {34}};
inline constexpr MotionWords Die{38};

}  // namespace Ema5Motion
