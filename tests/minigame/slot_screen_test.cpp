/*
 * Opens the slot machine's screen from a sample disc and checks which layout items are displayed,
 * what they hold and what reaches the picture. Files have to be mounted first, because Open fails
 * without the screen's layout. After that, calls such as PayTable, HelpLook and Message change the
 * screen's state, Update carries it forward a frame at a time and Draw puts it into the picture.
 * Close gives back the display works that Open took.
 */
#include "minigame/slot/slot_screen.h"

#include "disc/sample/casino/casino_content.h"
#include "support/render_test.h"
#include "ui/layout/id_manager.h"
#include "ui/ui_test.h"

namespace {

using namespace slot_item;

class SlotScreenTest : public UiTest {
protected:
    void mountScreens() {
        disc::FileSet files = uiFiles();
        disc::SampleDisc screens;
        disc::addSlotScreens(screens);
        files.merge(screens.build());
        mountDisc(files);
    }

    // An item that has no work counts as not shown, so this can also be asked of items that were
    // never set up.
    bool shown(s32 item) const {
        const cIDWork* work = screen.machine.items[static_cast<std::size_t>(item)].work;
        return work && !work->flags.has(IdFlag::DisplayOff);
    }

    SlotScreen screen;
};

TEST_F(SlotScreenTest, OpensWithGoldAndCaptionShowsThePayTableAndGivesEverythingBack) {
    mountScreens();
    // Taken before Open, so that the same count after Close proves that no display work was kept.
    const s32 before = IDSys->workNum;
    ASSERT_TRUE(screen.Open(0));
    EXPECT_TRUE(shown(Gold) && shown(Caption));
    for (s32 item = Help; item <= LastPayTable; ++item) {
        EXPECT_FALSE(shown(item)) << item;
    }
    EXPECT_EQ(screen.window[Text].work->messNo, 0x1001);

    screen.SetGold(4321);
    for (s32 symbol = 0; symbol < 6; ++symbol) {
        screen.SetPayValue(symbol, 1000 - 100 * symbol);
    }
    screen.PayTable(true);
    screen.HelpLook(1);
    screen.Message(0x1003, true);
    for (int frame = 0; frame < 3; ++frame) {
        beginFrame();
        screen.Update();
        screen.Draw();
    }
    for (s32 item = FirstPay; item <= LastPayTable; ++item) {
        EXPECT_TRUE(shown(item)) << item;
    }
    // The loop above set 1000 - 100 * symbol, so symbol 1 must read 900.
    EXPECT_EQ(screen.machine[FirstPay + 1].work->number, 900);
    EXPECT_EQ(AlphaOf(screen.machine[Help].work->color), 0x48);
    EXPECT_EQ(screen.window[Text].work->messNo, 0x1003);
    const Picture open = picture("slot_screen");
    EXPECT_GT(countDrawn(open, {.left = 140, .top = 110, .right = 370, .bottom = 290}), 20000);

    screen.HelpLook(2);
    screen.Update();
    // Two updates are enough for look 2 to bring the help's alpha from 0x48 down to 0.
    screen.Update();
    EXPECT_EQ(AlphaOf(screen.machine[Help].work->color), 0);
    screen.Close();
    EXPECT_EQ(IDSys->workNum, before);
    EXPECT_FALSE(IDSys->getLayoutAddr(eIdData::SlotMachine, 1));
}

// Each machine's caption over it tells the buttons in letters that stay within its picture: none is cut at its sides.
TEST_F(SlotScreenTest, EachMachinesCaptionIsLetteredWithinItsBand) {
    mountScreens();
    constexpr Region kBand{.left = 32, .top = 6, .right = 480, .bottom = 62};
    constexpr int kSide = 3;
    for (const s32 machine : {0, 1}) {
        SCOPED_TRACE(machine);
        ASSERT_TRUE(screen.Open(machine));
        beginFrame();
        screen.Update();
        screen.Draw();
        const Picture shown = picture("slot_caption_" + std::to_string(machine));
        EXPECT_GT(countDrawn(shown, kBand), 4000) << "two lines of words";
        // The two strips span x 32 to 35 and 477 to 480. A single drawn pixel in either means that
        // a letter touches the side.
        for (const int side : {kBand.left, kBand.right - kSide}) {
            EXPECT_EQ(
                countDrawn(shown, {.left = side, .top = kBand.top, .right = side + kSide, .bottom = kBand.bottom}), 0)
                << side;
        }
        screen.Close();
    }
}

TEST_F(SlotScreenTest, WithoutItsFileTheScreenStaysClosedAndHarmless) {
    disc::FileSet files = uiFiles();
    // Without this file Open returns false, and the calls that follow have no layout to act on.
    // They are expected to return without effect.
    std::erase_if(files, [](const auto& file) { return file.first.find("idslot") != std::string::npos; });
    mountDisc(files);
    EXPECT_FALSE(screen.Open(1));
    screen.PayTable(true);
    screen.Message(0x1003, true);
    screen.SetGold(5);
    screen.Update();
    screen.Draw();
    screen.Close();
}

}  // namespace
