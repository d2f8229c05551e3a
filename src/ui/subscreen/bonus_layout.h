// The bonus movie page's layout package and element ids, shared by the page and the disc tool. Where ids form a row,
// only the first is named.
#pragma once

#include "ui/cockpit/cockpit_layouts.h"

inline constexpr LayoutFile kBonusFile{"idsubscrbonus", eIdData::BonusMovies};

// Four entries where the fourth movie exists, else three.
inline constexpr s32 kBonusEntryCount = 4;

enum class BonusId : s8 { CursorMarks = 0, Entries = 4, Highlights = 8, Locked = 12, Count = 15 };
