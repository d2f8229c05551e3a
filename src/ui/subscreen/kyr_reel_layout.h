// The reel editor's layout package and element ids, shared by the page and the disc tool. Where ids form a row, only
// the first is named.
#pragma once

#include "scenario/progress/progress_record.h"
#include "ui/cockpit/cockpit_layouts.h"

inline constexpr LayoutFile kKyrReelFile{"idsubscrkyrreel", eIdData::ReelEditor};
inline constexpr eIdNo kKyrReelTextSet = 1;

inline constexpr s32 kReelSlotsPerPage = 5;
inline constexpr s32 kReelListRows = 6;

namespace kyr_reel_message {
inline constexpr u16 kNoDescription = 0x2000;
inline constexpr u16 kDescriptions = 0x2085;  // + command
inline constexpr u16 kHintReplace = 0x20bb;
inline constexpr u16 kHintPut = 0x20bc;
}  // namespace kyr_reel_message

enum class KyrReelId : s8 {
    SlotCursor = 0,
    ListCursor = 1,
    Hint = 2,
    HintShadow = 3,
    Slots = 4,  // ten, the second page's five after the first's
    List = 14,  // six rows
    ExitHighlight = 20,
    ScrollBar = 21,
    Description = 22,
    DescriptionShadow = 23,
    PageMarks = 24,  // of the two pages
    ExitMark = 26,
    Count = 27,
};

inline constexpr f32 kReelSlotCursorX[2] = {96, 254};
inline constexpr f32 kReelSlotCursorY[kReelSlotsPerPage] = {132, 178, 225, 270, 317};
inline constexpr f32 kReelListCursorY[kReelListRows] = {37, 78, 118, 159, 200, 240};
