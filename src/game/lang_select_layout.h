// What the language screen expects of its layout file. Shared with the disc tool.
#pragma once

#include "core/sys.h"

namespace lang_select {

inline constexpr char kLayoutName[] = "idSelectLang";
inline constexpr u32 kElementSet = 0;
inline constexpr u32 kMessagePack = 1;

inline constexpr Language kFirstLanguage = Language::English;
inline constexpr s32 kLanguageChoices = 5;

enum class ConfirmChoice : s32 { Start, Settings, Count };
enum class DisplayChoice : s32 { Try60Hz, Use50Hz, Use60Hz, Position, Count };

// The element ids. A panel hides its children with it; a menu's entries have consecutive ids.
enum class Item : s32 {
    LanguagePanel,
    ConfirmPanel,
    DisplayPanel,
    TrialPanel,
    PositionPanel,
    LanguageText,
    ConfirmText,
    DisplayText,
    TrialText,
    PositionText,
    PositionHelp,
    TrialSeconds,
    LanguageEntries = 16,
    ConfirmEntries = 24,
    DisplayEntries = 32,
};

// Add the language to each; the display settings have one such run for each choice.
inline constexpr u16 kLanguageMessage = 8190;
inline constexpr u16 kConfirmMessage = 8195;
inline constexpr u16 kDisplayMessages = 8200;
inline constexpr u16 kTrialMessage = 8220;
inline constexpr u16 kPositionMessage = 8225;
inline constexpr u16 kPositionHelpMessage = 8230;

}  // namespace lang_select
