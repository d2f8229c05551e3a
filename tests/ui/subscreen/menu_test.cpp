// The pause menu, on the sample disc's layout.

#include "core/flow/world_time.h"
#include "scenario/progress/core_save.h"
#include "ui/subscreen/sub_scr_test.h"

namespace {

// Sets the global progress record and clocks, opens the pause menu and compares its works and
// cursor fields with what was set. open() runs frames until the menu is running, so the checks
// after it see a page that is up. work() hands out a reference, so a check reads the state left by
// the last frame.
class PauseMenu : public SubScrTest {
protected:
    static cSubScrMenu& menu() { return SubScr->menu; }
    static const cIDWork& work(MenuId id) { return *menu().getIDWork(base::toNumber(id)); }
    static void open() {
        SubScr->SubScrOn(eSubScrId::Menu, 0, 0);
        frameUntil(running);
    }
};

TEST_F(PauseMenu, ShowsWhatTheProgressRecordHolds) {
    CoreSave.setGold(12345);
    for (int kill = 0; kill < 3; ++kill) {
        CoreSave.addKillEmNum();
    }
    // Kills are counted apart by game level: the three above fall under the starting level and the
    // next under level 2, so the first count reads 3 and the second 1.
    CoreSave.setGameLevel(2);
    CoreSave.addKillEmNum();
    // Thirty counts make a second, so this is 2:03:04.
    WorldTime.setGlobalTime(2 * cWorldTime::kCountsPerHour + 3 * cWorldTime::kCountsPerMinute + 4 * 30);
    open();
    picture("pause_menu");

    EXPECT_EQ(work(MenuId::Money).number, 12345);
    EXPECT_EQ(work(MenuId::Hours).number, 2);
    EXPECT_EQ(work(MenuId::Minutes).number, 3);
    EXPECT_EQ(work(MenuId::Seconds).number, 4);
    EXPECT_EQ(work(MenuId::Kills).number, 3);
    EXPECT_EQ(work(Nth(MenuId::Kills, 1)).number, 1);
    // Whole-number division: 50 / 4 gives 12.
    EXPECT_EQ(work(MenuId::Rating).number, (3 + 2) * 10 / 4);
    EXPECT_EQ(work(MenuId::SkillTotal).number, kSkillCount);
    EXPECT_GT(work(MenuId::SkillCount).number, 0);
    const cIDWork& digit = *menu().level.getIDWork(base::toNumber(MenuLevelId::Digit));
    EXPECT_EQ(digit.number, 2);
    EXPECT_TRUE(menu().status.getIDWork(base::toNumber(MenuStatusId::LevelIcons) + 1)->shown());
    EXPECT_FALSE(menu().status.getIDWork(base::toNumber(MenuStatusId::LevelIcons))->shown());
    EXPECT_TRUE(work(MenuId::Highlights).shown());
    EXPECT_FALSE(work(Nth(MenuId::Highlights, 1)).shown());
}

TEST_F(PauseMenu, ARatingOfNoFightsIsNoughtAndLongPlayStopsAtItsLimit) {
    EXPECT_EQ(cSubScrMenu::Rating(0, 0, 0, 0), 0u);
    EXPECT_EQ(cSubScrMenu::Rating(1, 0, 0, 1), 30u);
    // Exactly 100 hours still shows as 100, while 101 shows as 99.
    for (const auto& [hours, shown] : {std::pair{100u, 100}, std::pair{101u, 99}}) {
        WorldTime.setGlobalTime(hours * cWorldTime::kCountsPerHour);
        open();
        EXPECT_EQ(work(MenuId::Hours).number, shown);
        SubScr->close();
    }
}

TEST_F(PauseMenu, TheCursorWrapsAndEntriesLeadOn) {
    open();
    frame(Key::Up);
    // Up from entry 0 wraps to 4; the two presses down then go 4, 0, 1, and entry 1 leads to the
    // reel page.
    EXPECT_EQ(menu().step[0], 4);
    EXPECT_EQ(work(MenuId::CursorBar).localY, 254);
    frame(Key::Down);
    frame(Key::Down);
    frame(Key::Decide);
    EXPECT_EQ(menu().request, RequestOf(eSubScrId::KyrReel));
    EXPECT_EQ(SubScr->state, cSubScr::State::SwitchFadeOut);
}

TEST_F(PauseMenu, PhotosUnlockWithTheStageClockAndCrossFade) {
    WorldTime.setStageTime(0);
    open();
    EXPECT_TRUE(cSubScrMenu::IsPhotoUnlocked(1));
    EXPECT_FALSE(cSubScrMenu::IsPhotoUnlocked(2));
    EXPECT_EQ(menu().photoCount, 1);
    EXPECT_TRUE(work(MenuId::NewMark).shown());

    frame(Key::R1);
    EXPECT_EQ(menu().photoSel, 1);
    // photoSel changes with the key, but photoShown follows only later in the cross-fade, so the
    // work is checked after this wait.
    frameUntil([] { return menu().photoShown == 1; });
    frame();
    EXPECT_TRUE(menu().photoFile);
    EXPECT_TRUE(work(MenuId::Photo).shown());
    EXPECT_FALSE(work(MenuId::NewMark).shown());
    picture("pause_menu_photo");

    WorldTime.setStageTime(16 * cWorldTime::kCountsPerMinute);
    frame();
    EXPECT_EQ(menu().photoCount, 2);
    EXPECT_TRUE(work(MenuId::NewMark).shown());
    // With two photos unlocked the presses go 1, 0, 2: 0 is a stop of its own before the wrap.
    frame(Key::L1);
    frame(Key::L1);
    EXPECT_EQ(menu().photoSel, 2);
}

}  // namespace
