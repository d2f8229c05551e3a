// The message numbers that code asks for, shared by the game and the disc tool.
#pragma once

#include "base/types.h"

namespace system_message {

inline constexpr u16 kDigits = 0x0004;  // the characters 0 to 9

inline constexpr u16 kTutorialPages = 0x2000;  // the first title of kTutorialPageCount
inline constexpr u16 kTutorialTexts = 0x2006;
inline constexpr u16 kTutorialBlank = 0x200c;
inline constexpr u16 kTutorialPageCount = 6;

inline constexpr u16 kDefaultText = 0x3000;  // of a layout element without a message
inline constexpr u16 kExtraGameQuestion = 0x3004;
inline constexpr u16 kNoController = 0x3007;
inline constexpr u16 kArenaUnlocked = 0x300f;  // after the first clear of the last battle
inline constexpr u16 kYes = 0x300d;
inline constexpr u16 kNo = 0x300e;
inline constexpr u16 kCarryCaption = 0x3010;
inline constexpr u16 kActionLabels = 0x3011;  // + the prompt's action
inline constexpr u16 kSkillNames = 0x304e;    // + the skill
inline constexpr u16 kEmptyRow = 0x30c1;      // of a list or a slot
inline constexpr u16 kSkillNoticeTitle = 0x30c5;
inline constexpr u16 kReelNames = 0x30d1;  // + the reel command
inline constexpr u16 kGainNotice = 0x30f0;
inline constexpr u16 kReelNoticeTitle = 0x30f1;
inline constexpr u16 kRouletteCaption = 0x30f2;
inline constexpr u16 kDemoCaption = 0x3101;

}  // namespace system_message
