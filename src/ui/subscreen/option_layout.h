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

// The settings' values and the description, in this order on both pages from the page's `Settings` element.
enum class OptionSettingId : s8 {
    OptionBitSet = 0,  // the enemies' gauges hidden
    OptionBitClear = 1,
    SoundModes = 2,  // three, in the page's own order
    VibrationOn = 5,
    VibrationOff = 6,
    Description = 7,
    DescriptionShadow = 8,
    Count = 9,
};

// The pause menu's page.
enum class OptionId : s8 {
    Cursor = 0,
    Highlights = 1,
    Settings = 9,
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
    Settings = 7,
    Count = 16,
};

// A setting's element on either page.
template <base::ScopedEnum Id>
constexpr Id SettingOf(Id settings, OptionSettingId setting) {
    return Nth(settings, base::toNumber(setting));
}

inline constexpr f32 kOptionCursorY[kOptionEntryCount] = {107, 142, 176, 209, 241, 276, 312, 347};
inline constexpr IdPoint kOptionChoiceX{-62, 62};  // of the marker, from the dialog, for yes and no
