// The skill shop's and its entrance's layout packages and element ids, shared by the pages and the disc tool. Where ids
// form a row, only the first is named.
#pragma once

#include "ui/cockpit/cockpit_layouts.h"

inline constexpr LayoutFile kShopFile{"idskillshop", eIdData::SkillShop};
inline constexpr LayoutFile kShopEntranceFile{"idskillshopIn", eIdData::ShopEntrance};

namespace shop_set {
inline constexpr eIdNo kShop = 1;
inline constexpr eIdNo kPanel = 2;
inline constexpr eIdNo kTexts = 3;
inline constexpr eIdNo kPopups = 4;
}  // namespace shop_set

inline constexpr u32 kShopBackdropTexture = 3;

inline constexpr s32 kShopTabCount = 4;
inline constexpr s32 kShopListRows = 6;
inline constexpr s32 kShopMostTags = 2;

// The shop's own messages.
namespace shop_message {
inline constexpr u16 kWelcome = 0x2000;
inline constexpr u16 kNothingToBuy = 0x2001;
inline constexpr u16 kNothingToSell = 0x2002;
inline constexpr u16 kConfirm = 0x2003;
inline constexpr u16 kYesNo = 0x2004;
inline constexpr u16 kTabs = 0x2005;  // skills, reel commands, items
inline constexpr u16 kLeaveTab = 0x2008;
inline constexpr u16 kSellTab = 0x2009;
inline constexpr u16 kSetSkillNow = 0x200a;
inline constexpr u16 kSetReelNow = 0x200b;
inline constexpr u16 kSkillTexts = 0x200c;      // + technique
inline constexpr u16 kReelTexts = 0x2085;       // + command
inline constexpr u16 kReelCategories = 0x20a3;  // + group; group 0 is never sold, so 0x20a3 is command 30's text
inline constexpr u16 kFirstItemName = 0x20a7;   // to 0x20b0
inline constexpr u16 kFirstItemText = 0x20b1;   // to 0x20b9
inline constexpr u16 kLast = 0x20b9;
}  // namespace shop_message

// The entrance: a veil over the frozen game with the two counters.
enum class ShopEntranceId : s8 {
    Overlay = 0,
    Cursor = 1,
    LeaveHighlight = 2,
    Backdrop = 3,  // shown when the entrance is reached from another page
    Count = 4,
};
inline constexpr f32 kShopEntranceCursorX[2] = {-184, 44};

enum class ShopId : s8 {
    TabCursor = 0,
    TabTitles = 1,  // four
    TabShadows = 5,
    Money = 9,
    SellBanner = 10,
    Title = 11,
    TitleShadow = 12,
    Description = 13,
    DescriptionShadow = 14,
    Tags = 15,  // two
    TagPlates = 17,
    Confirm = 19,
    ConfirmText = 20,
    ConfirmShadow = 21,
    ConfirmChoices = 22,
    ConfirmCursor = 23,
    Frame = 24,
    Count = 25,
};
inline constexpr f32 kShopTabX[kShopTabCount] = {19, 148, 278, 407};
inline constexpr f32 kShopConfirmX[2] = {62, 186};

enum class ShopPanelId : s8 {
    Root = 0,
    Numbers = 1,  // six rows each
    Names = 7,
    Prices = 13,
    OwnedMarks = 19,
    NewMarks = 25,
    ListCursor = 31,
    ScrollBar = 32,
    Count = 33,
};
inline constexpr f32 kShopRowY[kShopListRows] = {102, 136, 170, 204, 238, 272};
inline constexpr f32 kShopPanelAway = 350;  // how far left of its place the panel waits
