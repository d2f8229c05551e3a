/*
 * Draws a known scene, runs the screen filters over it and checks single pixels of the outcome.
 * The scene is eight stripes at falling depth values with two white squares, so effects that
 * depend on distance, brightness or neighbouring pixels can be told apart. Tests set the
 * parameters on the global cFilter_tag and call filtered(), which draws the scene anew, builds the
 * filter packets into the ordering table and sends them. The last tests check how filter records
 * are loaded and how colour ramps become tables.
 */
#include "render/filter/filter.h"

#include "disc/formats/filter_writer.h"
#include "disc/formats/package_writer.h"
#include "platform/gfx/device.h"
#include "render/camera/camera.h"
#include "render/ordering_table.h"
#include "support/game_test.h"
#include "support/picture.h"

namespace {

namespace gfx = platform::gfx;
using enum FilterEffect;

// Eight stairs across the screen, each twice as far as the one before, with a white square on the first and the last.
constexpr int kStairs = 8;
// The alpha of 0x80 differs from the 0xff of the white squares, which the alpha view relies on.
constexpr u32 kStairColor = gs::rgba(40, 100, 160, 0x80);
constexpr int kSquareTop = 200, kSquareSize = 24;

constexpr int depthOfStair(int stair) {
    // A larger value is nearer. The stairs run from 6544 at stair 0 over 3267 at stair 1 down to
    // 41 at stair 7.
    return (6554 >> stair) - 10;
}

constexpr int middleOf(int stair) {
    return 64 * stair + 32;
}

class Filters : public GameTest {
protected:
    Filters() {
        resetGraphics(0, 4);
        OtInit(Ot_work);
        pCamWork = nullptr;
        // The filter object is global and would carry parameters and views over from the test
        // before. loadData() then sets it up for a room without a filter chunk.
        cFilter_tag = {};
        cFilter_tag.loadData();
    }

    static void fill(int x, int y, int width, int height, int z, u32 color) {
        const gs::XyOffset corner = gs::centredOffset(512, 448);
        std::array<Quad, 6> memory;
        gs::PacketWriter packet(memory);
        // Sprite corners are given in sixteenths of a pixel, hence the factor of 16 on top of the
        // drawing offset.
        packet.putGif(gs::Test{}, gs::Prim{.shape = gs::Shape::Sprite}, gs::Rgbaq{color},
                      gs::Xyz2{corner.x + 16 * x, corner.y + 16 * y, z},
                      gs::Xyz2{corner.x + 16 * (x + width), corner.y + 16 * (y + height), z});
        gfx::sendGifPacket(packet.written());
    }

    static Picture filtered(Flags<FilterEffect> effects, const char* name = nullptr) {
        for (int stair = 0; stair < kStairs; ++stair) {
            fill(64 * stair, 0, 64, 448, depthOfStair(stair), kStairColor);
        }
        for (const int stair : {0, kStairs - 1}) {
            fill(middleOf(stair) - kSquareSize / 2, kSquareTop, kSquareSize, kSquareSize, depthOfStair(stair), ~0u);
        }
        cFilter_tag.params.effects = effects;
        // The scene has to be drawn before the filters, since they work on the picture and its
        // depths. The table is emptied first, so that only packets of this call are sent.
        OtReset(Ot_work);
        cFilter_tag.initialize();
        cFilter_tag.Filter_main();
        OtKick(Ot_work);
        if (name) {
            savePicture(drawnPicture(), std::string("filter_") + name);
        }
        return drawnPicture();
    }

    static u32 stair(const Picture& picture, int number) { return picture.at(middleOf(number), 50); }
    static u32 belowSquare(const Picture& picture, int number, int distance) {
        // Distance 0 is the first row under the square.
        return picture.at(middleOf(number), kSquareTop + kSquareSize + distance);
    }
    static testing::Matcher<u32> isUntouched() { return IsColor(40, 100, 160); }

    static void loadChunk(disc::Blob chunk) {
        Sys.roomPackage = loadBlob(disc::PackageWriter().add("FI2", std::move(chunk)).build());
        cFilter_tag.loadData();
    }

    FilterParams& params = cFilter_tag.params;
};

TEST_F(Filters, TheDepthImageCountsStepsFromNearToFar) {
    cFilter_tag.views.set(FilterView::Depth);
    const Picture picture = filtered({}, "depth_view");
    for (int i = 0; i < kStairs; ++i) {
        // Stair 0 has depth 6544, which gives step 223 - 204 = 19 and index 19 + 2 + 1 = 22. After
        // every seven steps one index is left out, so multiples of 8 never occur. Step 223 reaches
        // 255.
        const int step = 223 - depthOfStair(i) / 32;
        const int index = step + step / 7 + 1;
        EXPECT_THAT(stair(picture, i), IsColor(index, index, index)) << i;
        // Making the depth image must leave the depth buffer as it was.
        EXPECT_EQ(drawnDepth(middleOf(i), 50), depthOfStair(i));
    }
}

TEST_F(Filters, TheViewsShowGreenAndBrightAlpha) {
    Sys.gameFlags.set(GameFlag::GreyView);
    // The stairs' green of 100 is 0x64, so only the pixels of the two squares differ.
    EXPECT_EQ(countOtherThan(filtered({}), 0x646464), 2 * kSquareSize * kSquareSize);

    Sys.gameFlags.reset();
    cFilter_tag.views.set(FilterView::Alpha);
    EXPECT_EQ(countOtherThan(filtered({}), 0x808080), 2 * kSquareSize * kSquareSize);
}

TEST_F(Filters, FogAndTintFollowDepthUnlessGreyIsOn) {
    // The first list holds colours and the second alphas, each with its position in the table. The
    // colour is red throughout, and the alpha rises from nothing at 150 to 0x80, which covers
    // fully, at 240.
    params.ramps.fog =
        FilterRamp::make({{0xff, 0}, {0xff, 255}}, {{0, 0}, {0, 150}, {0x80000000, 240}, {0x80000000, 255}});
    const Picture fog = filtered(DepthFog, "fog");
    EXPECT_THAT(stair(fog, 0), isUntouched());
    // Stair 2 has depth 1628 and so index 198. That is 48 / 90 of the way up the alpha, which
    // takes red from 40 to about 155 and green from 100 to about 46.
    EXPECT_THAT(stair(fog, 2), IsColor(155, 46, 74, 8));
    EXPECT_THAT(stair(fog, 7), IsColor(255, 0, 0));

    params.ramps.tint = FilterRamp::make({{0x808080, 0}, {0x808080, 150}, {0x4080ff, 240}, {0x4080ff, 255}}, {});
    const Picture tint = filtered(DepthTint, "tint");
    EXPECT_THAT(stair(tint, 0), isUntouched());
    // The tint multiplies, with 0x80 standing for 1: red 40 * 255 / 128 = 79, green unchanged,
    // blue 160 * 64 / 128 = 80.
    EXPECT_THAT(stair(tint, 7), IsColor(79, 100, 80));

    // Grey suppresses the other three, so the pictures must agree in every pixel.
    EXPECT_EQ(filtered(Grey | DepthFog | DepthTint | ToneCurve).pixels, filtered(Grey).pixels);
}

TEST_F(Filters, DepthBlurSoftensOnlyItsRangeAndStaysInPlace) {
    // The lowest byte is red. A stair has 40, so more than 60 just below the square means that
    // white has spread there.
    const auto blurred = [](const Picture& picture, int number) { return u8(belowSquare(picture, number, 1)) > 60; };
    params.blurStart = 5, params.blurEnd = 20;
    const Picture far = filtered(DepthBlur, "blur");
    EXPECT_FALSE(blurred(far, 0));
    EXPECT_TRUE(blurred(far, 7));
    EXPECT_THAT(far.at(middleOf(7), kSquareTop + kSquareSize / 2), IsColor(255, 255, 255));
    // The bottom right corner shows that the blurred picture is laid back without a shift or an
    // uncovered edge.
    EXPECT_THAT(far.at(511, 447), isUntouched());

    params.eventBlurStart = 10, params.eventBlurEnd = 110;
    // The event blur works only while the Scene flag is set, whatever its range says.
    EXPECT_FALSE(blurred(filtered(EventBlur), 0));
    Sys.eventFlags.set(EventFlag::Scene);
    const Picture near = filtered(EventBlur);
    EXPECT_TRUE(blurred(near, 0));
    EXPECT_FALSE(blurred(near, 7));
}

TEST_F(Filters, TonesFollowGreen) {
    params.ramps.tone = FilterRamp::make({{0x4080ff, 0}, {0x4080ff, 128}, {0, 255}}, {});
    EXPECT_THAT(stair(filtered(ToneCurve), 3), IsColor(79, 100, 80));

    // A room without the chunk: three quarters of the way to the sepia ramp at 100.
    EXPECT_THAT(stair(filtered(Sepia, "sepia"), 3), IsColor(89, 88, 85, 1));
    EXPECT_EQ(cFilter_tag.toneWidth, 512);
    EXPECT_THAT(stair(filtered(Sepia | Grey), 3), IsColor(58, 58, 58));
    EXPECT_THAT(stair(filtered({}), 3), isUntouched());
    // The width is set back when no tone effect runs, so it does not linger from an earlier frame.
    EXPECT_EQ(cFilter_tag.toneWidth, 0);
}

TEST_F(Filters, AfterimageMixesInTheShownFrame) {
    for (const auto& [strength, green] : {std::pair{0, 100}, {32, 75}, {128, 0}}) {
        params.afterimageStrength = strength;
        // The shown frame is black here. A strength of 32 out of 128 therefore leaves three
        // quarters of 100, and 128 leaves nothing.
        EXPECT_EQ(u8(stair(filtered(Afterimage), 3) >> 8), green);
    }
}

TEST_F(Filters, GlowSpreadsAroundBrightPixelsAndGlareAlongTheAxes) {
    params.glowStep = 32, params.glowIterations = 2;
    const Picture glow = filtered(Glow, "glow");
    EXPECT_GT(u8(belowSquare(glow, 0, 6)), 60);
    EXPECT_THAT(belowSquare(glow, 0, 40), isUntouched());

    const Picture glare = filtered(CrossGlare, "glare");
    // The glare reaches 20 rows down and, at the height of the square, across to the middle of the
    // next stair. The diagonal point checked last stays clean, which a round glow of that size
    // would not allow.
    EXPECT_GT(u8(belowSquare(glare, 0, 20)), 60);
    EXPECT_GT(u8(glare.at(middleOf(1), kSquareTop + kSquareSize / 2)), 60);
    EXPECT_THAT(belowSquare(glare, 1, 20), isUntouched());
}

TEST_F(Filters, AnEffectThatDoesNotFitIsLeftOutWhole) {
    // So many passes do not fit. The glow must then vanish completely, without half its packets,
    // and the sepia after it must still run.
    params.glowIterations = 255;
    EXPECT_EQ(filtered(Glow | Sepia).pixels, filtered(Sepia).pixels);
}

TEST_F(Filters, LightSetsPickRecordsAndABadChunkCountsAsAbsent) {
    std::array<FilterRecord, 6> records;
    for (u8 set = 0; set < records.size(); ++set) {
        records[set] = {.effects = Glow, .glowIterations = set};
    }
    const disc::Blob chunk = disc::writeFilters(records);
    // Records lie in reverse order behind a header of 16 bytes: set 5 comes first and set 2 is the
    // fourth. A record takes 632 bytes and has its glow iterations at byte 617.
    EXPECT_EQ(chunk[16 + 617], 5);
    EXPECT_EQ(chunk[16 + 3 * 632 + 617], 2);
    loadChunk(chunk);
    EXPECT_EQ(params.effects, Glow);
    cFilter_tag.setRecord(5);
    // There is no set 6, and asking for it must leave the parameters of set 5 in place.
    EXPECT_EQ(cFilter_tag.setRecord(6), nullptr);
    EXPECT_EQ(params.glowIterations, 5);

    // One ramp with a bad count is enough to reject the whole chunk, as is a chunk cut short. In
    // both cases the effects of a room without a chunk apply.
    records[2].ramps.fog.colorCount = 9;
    for (const disc::Blob& bad : {disc::writeFilters(records), disc::Blob(chunk.begin(), chunk.begin() + 9000)}) {
        cFilter_tag.clear();
        loadChunk(bad);
        EXPECT_EQ(params.effects.word(), 0xc00u);
    }
}

TEST_F(Filters, RampsSortTheirStopsAndSkipTheUnusedDepthIndices) {
    // The stops are given from last to first on purpose. The tables must come out as if they had
    // been in order.
    params.ramps.tone = params.ramps.tint = FilterRamp::make({{0xffffff, 255}, {0, 0}}, {});
    const FilterSharedClut linear = Fil_clut_set(FilterTable::Tone);
    EXPECT_EQ(linear.table[0], 0x80000000);
    // The value fits 129 * 255 / 256 with the fraction dropped, which is 128 or 0x80.
    EXPECT_EQ(linear.table[129], 0x80808080);
    // The staged copy has entries 8 to 15 and 16 to 23 exchanged, the order in which the hardware
    // reads a palette of 256 colours.
    EXPECT_EQ(linear.staged[8], linear.table[16]);

    const FilterClut& byDepth = Fil_clut_set(FilterTable::Tint).table;
    EXPECT_EQ(byDepth[1], 0x80000000);
    // 248 is a multiple of 8, which no depth step produces, so it holds the neutral colour. Index
    // 255 is step 223 of 224 and gets 223 * 255 / 224 = 253, or 0xfd.
    EXPECT_EQ(byDepth[248], 0x80808080);
    EXPECT_EQ(byDepth[255], 0x80fdfdfd);
}

}  // namespace
