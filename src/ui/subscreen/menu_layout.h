// The pause menu's layout package and element ids, shared by the page and the disc tool. Where ids form a row, only
// the first is named.
#pragma once

#include <array>
#include <string_view>

#include "ui/cockpit/cockpit_layouts.h"

inline constexpr LayoutFile kMenuFile{"idsubscrmenu", eIdData::PauseMenu};

namespace menu_set {
inline constexpr eIdNo kMenu = 0;
inline constexpr eIdNo kStatus = 1;
inline constexpr eIdNo kLevel = 2;
inline constexpr eIdNo kTexts = 3;
}  // namespace menu_set

inline constexpr s32 kMenuEntryCount = 5;
inline constexpr s32 kPhotoCount = 24;
inline constexpr s32 kKillLevels = 4;
inline constexpr s32 kLevelIconCount = 4;
inline constexpr s32 kHealthWarningCount = 3;

// The menu's messages.
namespace menu_message {
inline constexpr u16 kEntries = 0x2000;  // + entry
inline constexpr u16 kPhotos = 0x2005;   // + photo; the first is the caption without one
inline constexpr u16 kLast = 0x201d;
}  // namespace menu_message

// The menu, with the photo gallery.
enum class MenuId : s8 {
    CursorBar = 0,
    Highlights = 1,
    EntryText = 6,
    EntryShadow = 7,
    Money = 8,
    Hours = 9,
    Minutes = 10,
    Seconds = 11,
    ReelCount = 12,
    ReelTotal = 13,
    Kills = 14,  // of levels 1, 2, 3 and 5
    Rating = 18,
    SkillCount = 19,
    SkillTotal = 20,
    Gallery = 21,
    NewMark = 22,
    Photo = 23,
    Overlay = 24,
    SecondOverlay = 25,
    PhotoNumber = 26,
    Caption = 27,
    Dial = 28,
    Title = 29,
    Backdrop = 30,
    Count = 31,
};

// The hero's status. The health bar's frame carries the rest.
enum class MenuStatusId : s8 {
    HealthFrame = 0,
    LevelIcons = 1,
    HealthFill = 5,
    TensionFrame = 6,
    TensionFill = 7,
    HeatFill = 8,  // while the heat mode runs
    TensionFull = 9,
    Count = 10,
};

enum class MenuLevelId : s8 { Root = 0, TopMark = 1, Warnings = 2, Digit = 5, Count = 6 };

// The frame is the cockpit's item row (system set 12), lifted to the menu's level ring.
inline constexpr s32 kMenuFrameCount = base::toNumber(PlayerItemId::Count);
inline constexpr f32 kMenuLift = 60;
inline constexpr IdPoint kMenuRingCentre{46, 334};

// The gallery: photo n, from 1, unlocks with its stage, four to a stage, at 0, 15, 30 and 45 minutes of the stage
// clock.
struct PhotoRow {
    char path[32];
    s16 stage;
    s16 minutes;
};

constexpr std::array<PhotoRow, kPhotoCount> makePhotoTable() {
    std::array<PhotoRow, kPhotoCount> table{};
    constexpr char kPrefix[] = "id/photo/merane_tex";
    constexpr char kSuffix[] = ".tm2";
    for (s32 n = 1; n <= kPhotoCount; ++n) {
        PhotoRow& row = table[n - 1];
        s32 length = 0;
        for (const char c : std::string_view(kPrefix)) {
            row.path[length++] = c;
        }
        row.path[length++] = static_cast<char>('0' + n / 100);
        row.path[length++] = static_cast<char>('0' + n / 10 % 10);
        row.path[length++] = static_cast<char>('0' + n % 10);
        for (const char c : std::string_view(kSuffix)) {
            row.path[length++] = c;
        }
        row.stage = static_cast<s16>(1 + (n - 1) / 4);
        row.minutes = static_cast<s16>(15 * ((n - 1) % 4));
    }
    return table;
}

inline constexpr std::array<PhotoRow, kPhotoCount> kPhotoTable = makePhotoTable();
