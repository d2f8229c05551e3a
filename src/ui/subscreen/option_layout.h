// The two option pages' layout packages and element ids, shared by the pages and the disc tool. Where ids form a row,
// only the first is named.
#pragma once

#include "ui/cockpit/cockpit_layouts.h"

inline constexpr LayoutFile kOptionFile{"idsubscroption", eIdData::Options};
inline constexpr LayoutFile kTitleOptionFile{"idsubscroptionT", eIdData::TitleOptions};

namespace option_set {
inline constexpr eIdNo kPage = 0;
inline constexpr eIdNo kExtraPage = 1;
inline constexpr eIdNo kTexts = 2;
}  // namespace option_set

inline constexpr s32 kOptionEntryCount = 8;
inline constexpr s32 kTitleOptionEntryCount = 6;

namespace option_message {
inline constexpr u16 kDescriptions = 0x2000;  // + entry of the pause menu's page
inline constexpr u16 kLeaveQuestion = 0x2008;
}  // namespace option_message

// The pause menu's page.
enum class OptionId : s8 {
    Cursor = 0,
    Highlights = 1,
    DisplayOn = 9,
    DisplayOff = 10,
    SoundModes = 11,  // stereo, mono, surround
    VibrationOn = 14,
    VibrationOff = 15,
    Description = 16,
    DescriptionShadow = 17,
    Dialog = 18,
    Yes = 19,
    YesShadow = 20,
    No = 21,
    NoShadow = 22,
    Choice = 23,  // beside yes or no
    Count = 24,
};

// The title's page. The cursor frame is placed on the entry's own element.
enum class TitleOptionId : s8 {
    Cursor = 0,
    Entries = 1,
    DisplayOn = 7,
    DisplayOff = 8,
    SoundModes = 9,  // mono, stereo, surround
    VibrationOn = 12,
    VibrationOff = 13,
    Description = 14,
    DescriptionShadow = 15,
    Count = 16,
};

inline constexpr f32 kOptionCursorY[kOptionEntryCount] = {107, 142, 176, 209, 241, 276, 312, 347};
inline constexpr IdPoint kOptionChoiceX{-62, 62};  // of the marker, from the dialog, for yes and no
