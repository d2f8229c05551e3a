// `cSubScrShopMain`, the skill shop: the player buys skills, roulette commands and upgrade items for money, or sells
// skills back at the other counter, while the hero shows the skill under the cursor.
#pragma once

#include "ui/subscreen/hero_preview.h"
#include "ui/subscreen/shop_tables.h"
#include "ui/subscreen/sub_scr_base.h"

class cSubScrShopMain : public cSubScrBase {
public:
    enum class Mode : u8 { Start, Tabs, SlideIn, Skills, Reels, Items, SlideOut, Leave };
    enum class Phase : u8 { Start, Browse, Confirm, SetNow, Done };
    enum class Tab : s8 { Skills, Reels, Items, Leave };
    enum class RowState : u8 { Buyable, TooDear, Owned };
    // `boughtFlags`
    static constexpr u8 kBoughtSkill = 0x1;
    static constexpr u8 kBoughtReelWhileFull = 0x2;

    s32 reset() override;
    void open() override;
    void close() override;
    void move() override;
    void control() override;
    void trans() override;

    Mode mode() const { return static_cast<Mode>(step[0]); }
    Phase phase() const { return static_cast<Phase>(step[1]); }
    // What the tab under the tab cursor is, at the counter that the entrance chose.
    Tab tabKind() const;
    bool selling() const;
    // The table entries on sale, one for each line; `lineCount` says how many are valid.
    s32 countReelLines();
    s32 countItemLines();
    s32 listLength() const;
    s32 listIndex() const { return listTop + listCursor; }
    // The state of the list's line, and its price as shown.
    RowState lineState(s32 line) const;
    s32 linePrice(s32 line) const;

    static bool IsSold(s32 stage);
    static bool IsItemSold(const ShopItemRow& row);
    static bool IsItemBought(s32 item);

    cIDBase panel;
    cIDBase popupLayout;
    s8 tab = 0;
    s16 listCursor = 0;
    s16 listTop = 0;
    s8 confirmChoice = 0;  // 0 yes
    struct LineCounts {
        s32 reels = 0;
        s32 items = 0;
    };
    LineCounts lineCount;
    std::array<u8, kShopReelCount> reelLines{};  // table entries
    std::array<u8, kShopItemCount> itemLines{};
    std::array<s16, kShopListRows> rowEntry{};  // the table entry in each row, -1 for none
    u8 boughtFlags = 0;
    cSubScrHeroPreview preview;

private:
    void setMode(Mode next) { step[0] = static_cast<u8>(next); }
    void setPhase(Phase next) { step[1] = static_cast<u8>(next); }
    s32 tabCount() const;

    void slidePanel();
    void controlTabs();
    void controlList();
    void moveListCursor();
    void controlConfirm();
    void controlSetNow();
    void finishList();
    void buy();
    void buySkill();
    void buyReel();
    void buyItem(const ShopItemRow& row);
    void sell();

    void showTabs();
    void showRows();
    void showTitle();
    void showConfirm();
    void demonstrate();
    bool isNew(s32 line) const;
    const SkillRecord* skillAt(s32 line) const;
};
