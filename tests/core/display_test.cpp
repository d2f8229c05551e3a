/*
 * Checks the step from the drawn buffer to the shown picture: the deflicker filter, the PAL
 * scaling, the half-size screen and the background clear. The tests queue a grey rectangle or
 * upload an image, run the display calls in the frame loop's order and sample pixels around the
 * expected edges. Display state is global, so the fixture puts it back after each test.
 */
#include "core/system/display.h"

#include "core/system/display_layout.h"
#include "core/system/screen.h"
#include "platform/gfx/device.h"
#include "render/ordering_table.h"
#include "render/packet_area.h"
#include "render/screen/primitives.h"
#include "support/game_test.h"
#include "support/picture.h"

namespace {

class DisplayTest : public GameTest {
protected:
    DisplayTest() {
        // The packet area and the ordering table must be ready before a test queues its first
        // primitive.
        platform::gfx::resetDevice({.threads = 1});
        GpPacketInit();
        OtInit(Ot_work);
        OtReset(Ot_work);
    }
    ~DisplayTest() override {
        // Video mode, flags and screen constants would otherwise carry over into the next test,
        // PAL above all.
        Sys.clear();
        SetScreenConstants(false);
    }

    static void fill(f32 left, f32 top, f32 right, f32 bottom) {
        const std::array<cVec, 4> corners{{{left, top, 1}, {right, top, 1}, {left, bottom, 1}, {right, bottom, 1}}};
        Gp_draw_poly4(corners, gs::rgba(200, 200, 200, gs::kFull), GpMode::Screen, nullptr, eOtType::Hud, 0);
    }

    // The frame loop's part in it.
    static Picture show() {
        DispEnvSet();
        DispSwap();
        OtKick(Ot_work);
        DispPacketSend();
        OtReset(Ot_work);
        return shownPicture();
    }
};

TEST_F(DisplayTest, TheDeflickerSpreadsALineOverThreeUnlessItIsOff) {
    fill(100, 50, 200, 51);
    const Picture filtered = show();
    // The line's own row keeps half of its 200 and the rows above and below get a quarter, 50
    // each. Three rows of 100 pixels differ from black.
    EXPECT_THAT(filtered.at(100, 50), IsColor(100, 100, 100));
    EXPECT_THAT(filtered.at(199, 49), IsColor(50, 50, 50));
    EXPECT_THAT(filtered.at(199, 51), IsColor(50, 50, 50));
    EXPECT_EQ(countOtherThan(filtered, 0), 300);

    Sys.objFlags.set(StopFlag::Deflicker);
    fill(100, 50, 200, 51);
    const Picture plain = show();
    EXPECT_THAT(plain.at(100, 50), IsColor(200, 200, 200));
    EXPECT_EQ(countOtherThan(plain, 0), 100);
}

TEST_F(DisplayTest, PalShowsTheWholeDrawingWithOrWithoutTheResample) {
    Sys.videoMode = VideoMode::Pal;
    for (const bool resample : {true, false}) {
        OtReset(Ot_work);
        fill(256, 224, 504, 440);
        if (resample) {
            PalResampleDraw();
        }
        const Picture picture = show();
        // The 512 by 448 drawing is fitted to 424 by 512. The rectangle's left edge 256 goes to
        // 212 and its right edge 504 to about 417; its top 224 goes to 256 and its bottom 440 to
        // about 503. The samples lie a few pixels to either side of these edges.
        ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(424, 512));
        EXPECT_THAT(picture.at(215, 260), IsColor(200, 200, 200, 3));
        EXPECT_THAT(picture.at(414, 498), IsColor(200, 200, 200, 3));
        for (const auto& [x, y] : {std::pair(208, 300), {300, 252}, {420, 300}, {300, 507}}) {
            EXPECT_THAT(picture.at(x, y), IsColor(0, 0, 0)) << x << ", " << y;
        }
    }
}

TEST_F(DisplayTest, TheHalfSizeScreenIsEnlarged) {
    Sys.gameFlags.set(GameFlag::HalfSizeScreen);
    const std::vector<u8> grey(256 * 112 * sizeof(u32), 200);
    DispSwap();
    // The image fills the lower right quarter of a 512 by 224 drawing. Lines are doubled and
    // columns are not: y = 112 moves to 224, while x = 256 stays, so x = 253 is still black.
    platform::gfx::uploadImage(
        {.block = kDrawPage * gs::kBlocksPerPage, .bufferWidth = 8, .x = 256, .y = 112, .width = 256, .height = 112},
        grey);
    DispPacketSend();
    const Picture picture = bufferPicture(0, 512, 448);
    EXPECT_THAT(picture.at(257, 226), IsColor(200, 200, 200));
    EXPECT_THAT(picture.at(509, 445), IsColor(200, 200, 200));
    EXPECT_THAT(picture.at(253, 300), IsColor(0, 0, 0));
}

TEST_F(DisplayTest, SkippingTheClearLastsOneSwapAndTheColourStays) {
    Set_bg_mode(BgMode::Clear, 10, 20, 30);
    fill(0, 0, 10, 10);
    show();
    // No colour is given here. The first swap keeps the old drawing, and the second clears with
    // the 10, 20, 30 set earlier.
    Set_bg_mode(BgMode::SkipClear);
    DispSwap();
    EXPECT_THAT(drawnPicture().at(5, 5), IsColor(200, 200, 200));
    DispSwap();
    EXPECT_THAT(drawnPicture().at(5, 5), IsColor(10, 20, 30));
}

}  // namespace
