// The technique list's layout package and element ids, shared by the page and the disc tool. Where ids form a row,
// only the first is named.
#pragma once

#include "ui/cockpit/cockpit_layouts.h"

inline constexpr LayoutFile kWazaFile{"idsubscrwaza", eIdData::TechniqueList};

namespace waza_set {
inline constexpr eIdNo kPage = 0;
inline constexpr eIdNo kPanel = 1;
inline constexpr eIdNo kPopups = 2;
}  // namespace waza_set

inline constexpr u32 kWazaBackdropTexture = 3;
inline constexpr u32 kWazaIconTexture = 4;  // the special moves' buttons, in its top row

inline constexpr s32 kStandardSteps = 6;
inline constexpr s32 kSpecialMoves = 5;
inline constexpr s32 kWazaPanelRows = 8;
inline constexpr s32 kWazaFilterCount = 11;

// Help and hints of the page, among the system's messages.
namespace waza_message {
inline constexpr u16 kHint = 0x30d0;
inline constexpr u16 kHelpSlots = 0x30f3;
inline constexpr u16 kHelpErase = 0x30f4;
inline constexpr u16 kHelpBack = 0x30f5;
inline constexpr u16 kHelpSkills = 0x30f6;
}  // namespace waza_message

enum class WazaId : s8 {
    SlotCursor = 0,
    StandardRows = 1,
    Links = 7,
    SpecialRows = 12,
    SpecialIcons = 17,
    LevelMarks = 22,  // the six steps, then the five moves
    ExitHighlight = 33,
    Help = 34,  // two pairs
    Hints = 38,
    Tags = 40,
    InUseFrame = 42,
    StepNumbers = 43,
    StandardTitle = 49,
    SpecialTitle = 50,
    Title = 51,
    Backdrop = 52,
    TagPlates = 53,
    HelpPlate = 55,
    ExitWord = 56,
    HeroShadow = 57,
    Frame = 58,
    Count = 59,
};

enum class WazaPanelId : s8 {
    Root = 0,
    Numbers = 1,
    Names = 9,
    NewMarks = 17,
    SecondMarks = 25,
    ListCursor = 33,
    ScrollBar = 34,
    FilterTitle = 35,
    FilterShadow = 36,
    FilterArrows = 37,
    Count = 39,
};

inline constexpr f32 kWazaSlotX[2] = {11, 195};
inline constexpr f32 kWazaSlotTop = 30;
inline constexpr f32 kWazaSlotStep = 40;
inline constexpr f32 kWazaPanelX[2] = {175, 10};
inline constexpr f32 kWazaPanelRowY[kWazaPanelRows] = {87, 120, 153, 186, 219, 252, 285, 318};
