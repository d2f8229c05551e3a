/*
 * Checks the on-screen debug text and the 2D line and quad calls by reading pixels back from the
 * drawn picture. A callback queues its primitives between a reset of the graphics, packet area and
 * ordering table and the kick that draws them, so the draws of one test do not mix.
 */
#include "core/debug/debug_text.h"

#include "core/debug/draw_2d.h"
#include "core/disc/file_names.h"
#include "render/ordering_table.h"
#include "render/packet_area.h"
#include "support/disc_test.h"
#include "support/picture.h"
#include "support/program.h"

namespace {

constexpr u32 kBackground = 0x400000;
constexpr int kCellArea = 8 * 8;

class DebugTextTest : public DiscTest {
protected:
    DebugTextTest() {
        mountDisc({{kDebugFontPath, sampleFiles().at(kDebugFontPath + 1)}});
        Moji_init();
        OtInit(Ot_work);
    }

    static Picture draw(const std::function<void()>& print) {
        resetGraphics(kBackground);
        GpPacketInit();
        OtReset(Ot_work);
        Moji_frame_reset();
        print();
        OtKick(Ot_work);
        return drawnPicture();
    }

    static int drawnArea(const std::function<void()>& print) { return countOtherThan(draw(print), kBackground); }
};

TEST_F(DebugTextTest, DrawsCellsOrGlyphsAndStopsAtTheEdge) {
    // Column 60 leaves room for four 8-pixel cells before x = 512: "1", "2", the space and "4".
    // The space draws nothing and "56" is cut off, so three cells are filled.
    EXPECT_EQ(drawnArea([] { printf(60, 1, 0, "%s", "12 456"); }), 3 * kCellArea);
    EXPECT_EQ(drawnArea([] { printf(0, 1, 8, "-"); }), 5);
    EXPECT_EQ(drawnArea([] { EXPECT_EQ(printf(0, 8, 0, 0, "off"), 1); }), 0);

    const Picture lines = draw([] { printf(2, 1, 2, "A\n-"); });
    EXPECT_THAT(lines.at(2 * 8 + 3, 2 * 8 + 3), IsColor(255, 0, 0)) << "a newline returns to the first column";

    savePicture(draw([] {
                    for (int code = ' '; code <= '~'; ++code) {
                        // Character codes 32 to 126 give rows 1 to 3, with styles 10, 12 and 14.
                        printf(code % 32, code / 32, 8 + code / 32 * 2 % 8, "%c", code);
                    }
                }),
                "debug_text");
}

TEST_F(DebugTextTest, LinesAndQuadsTakeRedInTheHighByte) {
    const Picture picture = draw([] {
        Draw_Line_2d(160, 28, 376, 28, 0x805c0000, 0);
        Draw_LineStrip_2d(std::array<POINT_2D, 3>{{{10, 100}, {50, 100}, {50, 140}}}, 0x80005c00, 0);
        Draw_Poly4_2d(std::array<POINT_2D, 4>{{{200, 200}, {220, 200}, {200, 210}, {220, 210}}}, 0x8000005c, 0);
    });
    EXPECT_THAT(picture.at(300, 28), IsColor(0x5c, 0, 0));
    EXPECT_THAT(picture.at(50, 120), IsColor(0, 0x5c, 0));
    EXPECT_THAT(picture.at(210, 205), IsColor(0, 0, 0x5c));
    // The line covers 216 pixels, the strip two runs of 40 and the quad 20 by 10; the tolerance of
    // 2 allows for end points and the shared corner.
    EXPECT_NEAR(countOtherThan(picture, kBackground), 216 + 80 + 200, 2);
}

}  // namespace
