// The skill shop and its entrance, on the sample disc's layouts.

#include "scenario/progress/core_save.h"
#include "ui/skill/skill_list.h"
#include "ui/subscreen/sub_scr_test.h"

namespace {

using Mode = cSubScrShopMain::Mode;
using Phase = cSubScrShopMain::Phase;
using RowState = cSubScrShopMain::RowState;
using EntranceMode = cSubScrShopEntrance::Mode;

// Walks through the shop's entrance to one of its two counters, opens a tab's list, buys or sells
// there and checks the money, the progress record and the list that results. The helpers follow
// that order: enter() needs a closed subscreen, openTab() needs the tabs that enter() ends on, and
// pick() and buyPicked() need an open list. Gold, clears and owned skills are set up before
// enter(). Counter 0 sells to the player and counter 1 buys back, with the same list code and row
// states serving both. SkillList is one global list, shared by the tests and the shop.
class SkillShop : public SubScrTest {
protected:
    static cSubScrShopMain& shop() { return SubScr->shopMain; }
    static cSubScrShopEntrance& entrance() { return SubScr->shopEntrance; }
    // Both parts are needed: right after a switch is asked for, the old page may still be the one
    // running.
    static bool shopShown() { return running() && SubScr->curId == RequestOf(eSubScrId::ShopMain); }
    static bool entranceShown() { return running() && SubScr->curId == RequestOf(eSubScrId::ShopEntrance); }

    // Through the entrance, to the counter chosen.
    static void enter(s8 counter) {
        SubScr->SubScrOn(eSubScrId::ShopEntrance, 0, 0x11);
        // The entrance fades in first, so the keys wait until it lets the player choose.
        frameUntil([] { return entranceShown() && entrance().mode() == EntranceMode::Choose; });
        if (counter == 1) {
            frame(Key::Right);
        }
        frame(Key::Decide);
        frameUntil(shopShown);
    }
    // Opens the list of a tab and waits until it can be browsed.
    static void openTab(s32 tab) {
        // Each press moves to another tab, so the number must be one that the right key reaches;
        // otherwise this loop does not end.
        while (shop().tab != tab) {
            frame(Key::Right);
        }
        frame(Key::Decide);
        // The phase can read Browse while the list is still sliding in, so the mode is checked as
        // well.
        frameUntil([] { return shop().phase() == Phase::Browse && shop().mode() != Mode::SlideIn; });
    }
    static void pick(s32 line) {
        shop().listTop = static_cast<s16>(line - line % kShopListRows);
        shop().listCursor = static_cast<s16>(line % kShopListRows);
        frame();
    }
    static void buyPicked() {
        frame(Key::Decide);
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_EQ(shop().phase(), Phase::Confirm);
        frame(Key::Decide);
    }
    // Skills that the hero has bought, so that there is something to sell.
    static void ownSome(s32 count) {
        // This fills the shared list, so it has to run before the shop opens its own. The count
        // must not be larger than the list, since the loop does not look at its length.
        SkillList.buildList(SkillFilter::ForSale);
        for (s32 line = 0; line < count; ++line) {
            SkillList.setListLevel(line, cSkillList::kOwned);
        }
    }
    // The first line of the open list in that state, or -1.
    static s32 firstLine(RowState state) {
        for (s32 line = 0; line < shop().listLength(); ++line) {
            if (shop().lineState(line) == state) {
                return line;
            }
        }
        return -1;
    }
};

TEST_F(SkillShop, TheEntranceFadesInAndShowsAtOnceWhenThePlayerComesBack) {
    SubScr->SubScrOn(eSubScrId::ShopEntrance, 0, 0x11);
    frameUntil(entranceShown);
    frameUntil([] { return entrance().mode() == EntranceMode::Choose; });
    EXPECT_EQ(entrance().overlayAlpha, cSubScrShopEntrance::kFullAlpha);
    frame(Key::Right);
    EXPECT_EQ(SubScr->shopKind, 1);
    frame(Key::Down);
    EXPECT_EQ(entrance().counter, cSubScrShopEntrance::kLeaveRow);
    // The leave row belongs to no counter, so shopKind falls back to 0 and the right key is needed
    // again further down.
    EXPECT_EQ(SubScr->shopKind, 0);
    frame(Key::Up);
    frame(Key::Right);
    picture("shop_entrance");
    frame(Key::Decide);
    frameUntil(shopShown);
    EXPECT_EQ(SubScr->shopKind, 1) << "the counter that sells back";
    picture("shop_tabs_selling");

    frame(Key::Cancel);
    frameUntil(entranceShown);
    // Coming back from the shop skips the fade-in, so Choose must hold as soon as the entrance is
    // shown, with no further wait.
    EXPECT_EQ(entrance().mode(), EntranceMode::Choose) << "no fade-in";
    EXPECT_EQ(entrance().counter, 0);
    frame(Key::Pause);
    // frameUntil returns the number of frames it ran, which serves here to measure the closing
    // fade.
    const int frames = frameUntil(idle);
    EXPECT_GE(frames, 8) << "the veil fades out";
}

TEST_F(SkillShop, AnEntranceReachedFromAnotherPageGoesBack) {
    SubScr->SubScrOn(eSubScrId::Option, 0, 0x11);
    frameUntil(running);
    // The request is written by hand, which stands for any page that leads here. The entrance gets
    // param 1 from such a switch, and cancel then returns to that page instead of closing the
    // subscreen.
    SubScr->option.request = RequestOf(eSubScrId::ShopEntrance);
    frameUntil(entranceShown);
    EXPECT_EQ(entrance().param, 1);
    EXPECT_EQ(entrance().mode(), EntranceMode::Choose) << "no fade-in";
    frame(Key::Cancel);
    frameUntil([] { return running() && SubScr->curId == RequestOf(eSubScrId::Option); });
}

TEST_F(SkillShop, BuyingASkillWithExactlyItsPriceThenSettingIt) {
    enter(0);
    openTab(0);
    // A line that is too dear is preferred, because setting the gold to its price must then turn
    // it into one that can be bought. Where every line is affordable, any of those will do.
    const s32 line = firstLine(RowState::TooDear) >= 0 ? firstLine(RowState::TooDear) : firstLine(RowState::Buyable);
    ASSERT_GE(line, 0) << "the shop sells a skill";
    const PL_SKILL skill = SkillList.getListRecord(line)->technique;
    const s32 price = shop().linePrice(line);
    CoreSave.setGold(price);
    pick(line);
    EXPECT_EQ(shop().lineState(line), RowState::Buyable) << "money equal to the price is enough";
    picture("shop_skills");
    buyPicked();
    EXPECT_EQ(CoreSave.getGold(), 0);
    EXPECT_EQ(CoreSave.getSkill(skill), cSkillList::kNew);
    EXPECT_EQ(shop().boughtFlags, cSubScrShopMain::kBoughtSkill);
    EXPECT_EQ(shop().lineState(line), RowState::Owned);

    // Leaving the list is what brings up the question, because boughtFlags is set; it takes one
    // more frame to appear.
    frame(Key::Cancel);
    frame();
    ASSERT_EQ(shop().phase(), Phase::SetNow) << "asked whether to set it now";
    frame(Key::Decide);
    frameUntil([] { return running() && SubScr->curId == RequestOf(eSubScrId::Waza); });
    EXPECT_EQ(SubScr->waza.param, 1);
    // The menu key closes this page back to the shop's tabs, not the whole subscreen, since the
    // shop opened it.
    frame(Key::Pause);
    frameUntil(shopShown);
    EXPECT_EQ(shop().mode(), Mode::Tabs);
}

TEST_F(SkillShop, AReelCommandBoughtWithTheSlotsFullAsksToChangeTheRoulette) {
    // With a command in each slot there is no room for the new one, which is what sets boughtFlags
    // to kBoughtReelWhileFull below.
    for (u8 slot = 0; slot < kReelSlotCount; ++slot) {
        CoreSave.setReelSlot(slot, 1);
    }
    CoreSave.setClearNum(1);
    CoreSave.setGold(1000000);
    enter(0);
    openTab(1);
    const s32 line = firstLine(RowState::Buyable);
    ASSERT_GE(line, 0);
    // A line's number is not its place in kShopReels; reelLines turns the one into the other.
    const s32 command = kShopReels[shop().reelLines[line]].command;
    pick(line);
    buyPicked();
    EXPECT_TRUE(CoreSave.ckKyrReel(command));
    // The price is read after the purchase, which works because a bought line keeps its place in
    // the list.
    EXPECT_EQ(CoreSave.getGold(), 1000000 - shop().linePrice(line));
    EXPECT_EQ(shop().boughtFlags, cSubScrShopMain::kBoughtReelWhileFull);
    frame(Key::Cancel);
    frame();
    ASSERT_EQ(shop().phase(), Phase::SetNow);
    frame(Key::Decide);
    frameUntil([] { return running() && SubScr->curId == RequestOf(eSubScrId::KyrReel); });
}

TEST_F(SkillShop, AnItemChainShowsItsNextLevelAndStaysGreyWhenComplete) {
    CoreSave.setClearNum(1);
    CoreSave.setGold(1000000);
    enter(0);
    openTab(2);
    // Finds an item by its name's message, because line numbers shift as items come and go; -1
    // means that it is not listed.
    const auto lineOf = [](u16 name) {
        for (s32 line = 0; line < shop().lineCount.items; ++line) {
            if (kShopItems[shop().itemLines[line]].name == name) {
                return line;
            }
        }
        return -1;
    };
    constexpr u16 kHealthLine = 0x20a7;
    const s32 vitalMax = CoreSave.getVitalMax();
    // The four levels share one name and are entries 0 to 3 of kShopItems, so level serves both as
    // the expected entry and as the item number. Buying entry 0 makes the same line show entry 1,
    // and so on up to 3, after which there is no next level to show.
    for (s32 level = 0; level < 4; ++level) {
        const s32 line = lineOf(kHealthLine);
        ASSERT_GE(line, 0);
        EXPECT_EQ(shop().itemLines[line], level) << "the chain shows its next level";
        pick(line);
        buyPicked();
        EXPECT_EQ(CoreSave.getItemNum(level), 1);
    }
    EXPECT_GT(CoreSave.getVitalMax(), vitalMax);
    EXPECT_EQ(CoreSave.getVital(), CoreSave.getVitalMax()) << "full health";
    const s32 last = lineOf(kHealthLine);
    EXPECT_EQ(shop().itemLines[last], 3) << "the last level stays";
    EXPECT_EQ(shop().lineState(last), RowState::Owned);

    constexpr u16 kFifthStep = 0x20af;
    constexpr u16 kSixthStep = 0x20b0;
    // These two steps have names of their own, so the sixth appears as a new line and does not
    // take the place of the fifth.
    EXPECT_LT(lineOf(kSixthStep), 0) << "not before the fifth step";
    const u8 steps = CoreSave.getComboST();
    pick(lineOf(kFifthStep));
    buyPicked();
    EXPECT_EQ(CoreSave.getComboST(), steps + 1);
    EXPECT_EQ(CoreSave.getSkill(26), cSkillList::kNew) << "the step's skill comes with it";
    EXPECT_GE(lineOf(kSixthStep), 0) << "a line of its own once the fifth is bought";
    picture("shop_items");
}

TEST_F(SkillShop, TheOtherCounterBuysBackForHalfButNotWhatAComboUses) {
    CoreSave.setClearNum(1);
    ownSome(8);
    enter(1);
    openTab(0);
    // At this counter the states read differently: Owned marks a skill that a combo uses and that
    // cannot be sold, and Buyable one that the shop will take.
    const s32 inCombo = firstLine(RowState::Owned);
    const s32 free = firstLine(RowState::Buyable);
    ASSERT_GE(free, 0) << "a skill to sell";
    if (inCombo >= 0) {
        pick(inCombo);
        frame(Key::Decide);
        EXPECT_EQ(shop().phase(), Phase::Browse) << "a skill in a combo is not sold";
    }
    const SkillRecord* record = SkillList.getListRecord(free);
    // Kept before the sale, because the sold line leaves the list and its number then belongs to
    // another skill.
    const PL_SKILL skill = record->technique;
    const s32 gold = CoreSave.getGold();
    const s32 count = shop().listLength();
    pick(free);
    buyPicked();
    // Half the price in whole numbers, so an odd price loses the remainder: 25 would give 12.
    EXPECT_EQ(CoreSave.getGold(), gold + record->price / 2);
    EXPECT_EQ(CoreSave.getSkill(skill), cSkillList::kNotOwned);
    EXPECT_EQ(shop().listLength(), count - 1);
    // The limit is at least 1, so that index 0 is still accepted when the sale empties the list.
    EXPECT_LT(shop().listIndex(), std::max(shop().listLength(), 1));
}

TEST_F(SkillShop, SellingTheLastRowMovesTheCursorUp) {
    CoreSave.setClearNum(1);
    ownSome(8);
    enter(1);
    openTab(0);
    s32 last = shop().listLength() - 1;
    // Lines at the end may be in use by a combo, so the search goes upwards to the last one that
    // can be sold.
    while (last >= 0 && shop().lineState(last) != RowState::Buyable) {
        --last;
    }
    ASSERT_GE(last, 0);
    const s32 count = shop().listLength();
    pick(last);
    buyPicked();
    if (last == count - 1) {
        EXPECT_EQ(shop().listIndex(), last - 1);
    }
    EXPECT_LT(shop().listIndex(), shop().listLength());
}

// The cursor of six rows over n lines, after each key from a start.
TEST_F(SkillShop, TheListCursorWrapsAndPages) {
    struct Case {
        s32 lines;
        s16 top, cursor;
        Key key;
        s16 wantTop, wantCursor;
    };
    constexpr Case kCases[] = {
        {.lines = 14, .top = 0, .cursor = 5, .key = Key::Down, .wantTop = 1, .wantCursor = 5},
        {.lines = 14, .top = 8, .cursor = 5, .key = Key::Down, .wantTop = 0, .wantCursor = 0},
        {.lines = 14, .top = 0, .cursor = 0, .key = Key::Up, .wantTop = 8, .wantCursor = 5},
        {.lines = 14, .top = 6, .cursor = 2, .key = Key::Right, .wantTop = 8, .wantCursor = 5},
        {.lines = 14, .top = 6, .cursor = 5, .key = Key::Right, .wantTop = 0, .wantCursor = 0},
        {.lines = 14, .top = 2, .cursor = 3, .key = Key::Left, .wantTop = 0, .wantCursor = 0},
        {.lines = 14, .top = 2, .cursor = 0, .key = Key::Left, .wantTop = 8, .wantCursor = 5},
        {.lines = 3, .top = 0, .cursor = 0, .key = Key::Up, .wantTop = 0, .wantCursor = 2},
        {.lines = 3, .top = 0, .cursor = 2, .key = Key::Down, .wantTop = 0, .wantCursor = 0},
        {.lines = 3, .top = 0, .cursor = 1, .key = Key::Right, .wantTop = 0, .wantCursor = 0},
        {.lines = 0, .top = 0, .cursor = 0, .key = Key::Up, .wantTop = 0, .wantCursor = 0},
    };
    CoreSave.setClearNum(1);
    enter(0);
    openTab(1);
    // The cases set the count to as many as 14, so the real list must hold at least that many
    // lines behind it.
    ASSERT_GE(shop().lineCount.reels, 14);
    for (const Case& c : kCases) {
        // The shop counts the lines again in each frame; the key alone leaves the count as the case has it.
        shop().lineCount.reels = c.lines;
        shop().listTop = c.top;
        shop().listCursor = c.cursor;
        // control() is called without frame(), so the key is written to the pad here, both as a
        // fresh press and as a repeat.
        Sys.pad.key.keysPressed = c.key;
        Sys.pad.key.keysRepeatA = c.key;
        shop().control();
        EXPECT_EQ(shop().listTop, c.wantTop) << c.lines << " lines, from " << c.top << "/" << c.cursor;
        EXPECT_EQ(shop().listCursor, c.wantCursor) << c.lines << " lines, from " << c.top << "/" << c.cursor;
    }
}

TEST_F(SkillShop, TheMenuKeyLeavesFromAConfirmation) {
    CoreSave.setGold(1000000);
    enter(0);
    openTab(2);
    pick(0);
    frame(Key::Decide);
    ASSERT_EQ(shop().phase(), Phase::Confirm);
    picture("shop_confirm");
    // From inside the shop this key leads to the entrance, even with a question open; at the
    // entrance the same key closes the subscreen.
    frame(Key::Pause);
    frameUntil(entranceShown);
}

}  // namespace
