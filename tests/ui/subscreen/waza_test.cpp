// The technique list, on the sample disc's layout, with a hero for the preview.

#include "scenario/progress/core_save.h"
#include "ui/skill/skill_list.h"
#include "ui/subscreen/sub_scr_test.h"

namespace {

class TechniqueList : public SubScrTest {
protected:
    static cSubScrWaza& page() { return SubScr->waza; }
    static void open() {
        // The request alone does not show the page. Frames have to pass until the manager reaches
        // Run, and the test fails if that takes more than 200.
        SubScr->SubScrOn(eSubScrId::Waza, 0, 0x11);
        frameUntil(running);
    }
    // The list row of a technique, after the page has built its list.
    static s32 rowOf(PL_SKILL technique) {
        for (s32 index = 0; index < SkillList.getListNum(); ++index) {
            if (SkillList.getListRecord(index)->technique == technique) {
                return index;
            }
        }
        return -1;
    }
    // Places the cursor directly instead of pressing keys, then decides in one frame. The list
    // shows eight rows at a time, so index 13 becomes top 8 and cursor 5. The skill list must
    // already be open.
    static void pickListRow(s32 index) {
        page().listTop = static_cast<s16>(index - index % 8);
        page().listCursor = static_cast<s16>(index % 8);
        frame(Key::Decide);
    }
};

TEST_F(TechniqueList, ChoosingASkillThatAnotherStepUsesSwapsThem) {
    open();
    // Both skills are read before any choice is made, because the swap overwrites them.
    const PL_SKILL first = CoreSave.getCombo(0, 0);
    const PL_SKILL second = CoreSave.getCombo(0, 1);
    frame(Key::Decide);
    ASSERT_EQ(page().mode(), cSubScrWaza::Mode::Skills);
    EXPECT_EQ(page().listTop + page().listCursor, rowOf(first)) << "the list opens on the slot's skill";
    pickListRow(rowOf(second));
    EXPECT_EQ(CoreSave.getCombo(0, 0), second);
    EXPECT_EQ(CoreSave.getCombo(0, 1), first);
    EXPECT_EQ(page().slotRow, 1) << "on to the next step";
}

TEST_F(TechniqueList, TheEmptyStepTakesOnlyAnUnusedSkillAndTheEraseKeyShortens) {
    // The step limit and the extra skill are set before opening, since the page builds its list
    // when it opens.
    CoreSave.setComboST(6);
    CoreSave.setSkill(20, cSkillList::kNew);
    open();
    const s32 set = CoreSave.getComboMax(0);
    // The test needs at least one empty step among the six.
    ASSERT_LT(set, 6);
    // The cursor starts on row 0, so with four steps set, four presses lead to row 4, the first
    // empty one.
    for (s32 row = 0; row < set; ++row) {
        frame(Key::Down);
    }
    EXPECT_EQ(page().slotRow, set) << "the first empty step";
    // Only the first empty step can be reached: the next press skips any others and lands on the
    // exit row.
    frame(Key::Down);
    EXPECT_EQ(page().slotRow, cSubScrWaza::kExitRow);
    frame(Key::Up);
    frame(Key::Decide);
    // A refused choice leaves the list open, which is why the next pick below needs no new Decide.
    pickListRow(rowOf(CoreSave.getCombo(0, 0)));
    EXPECT_EQ(CoreSave.getComboMax(0), set) << "refused: it is in use";

    // Finds the first listed technique that no combo uses; -1 makes the assertion below fail
    // before it can serve as an index.
    const auto unused = [] {
        for (s32 index = 0; index < SkillList.getListNum(); ++index) {
            if (!cSubScrWaza::FindInCombos(SkillList.getListRecord(index)->technique)) {
                return index;
            }
        }
        return -1;
    }();
    ASSERT_GE(unused, 0);
    const PL_SKILL fresh = SkillList.getListRecord(unused)->technique;
    pickListRow(unused);
    EXPECT_EQ(CoreSave.getComboMax(0), set + 1);
    EXPECT_EQ(CoreSave.getCombo(0, static_cast<u32>(set)), fresh);
    picture("technique_list");

    frame(Key::Cancel);
    CoreSave.setComboMax(0, 6);
    page().column = 0;
    // Rows count from zero, so row 5 is the last of six steps and row 4 the last of five. Each
    // erase takes one off the end.
    page().slotRow = 5;
    frame(Key::Option);
    EXPECT_EQ(CoreSave.getComboMax(0), 5);
    page().slotRow = 4;
    frame(Key::Option);
    EXPECT_EQ(CoreSave.getComboMax(0), 4);
    page().slotRow = 5;
    frame(Key::Option);
    EXPECT_EQ(CoreSave.getComboMax(0), 4) << "the first four stay";
}

TEST_F(TechniqueList, FromTheShopTheMenuKeyGoesBack) {
    // The second argument is 1 here, where open() passes 0; it marks the visit as coming from the
    // shop.
    SubScr->SubScrOn(eSubScrId::Waza, 1, 0x11);
    frameUntil(running);
    frame(Key::Pause);
    EXPECT_EQ(page().request, sub_scr_request::kBack);
}

}  // namespace
