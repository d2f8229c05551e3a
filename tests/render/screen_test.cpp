/*
 * Draws full-screen quads, world polygons, sprites, numbers, shadows and fades, and checks the
 * pixels and depth that come out. Four suites share one fixture under different names, so they
 * differ only in subject. Drawing calls go inside the function given to drawFrame, which returns
 * the finished picture. Many tests steer the result through global state such as Sys, ScrDraw,
 * Fade and IDManager, which has to be set before the drawing call that reads it.
 */
#include <set>

#include "disc/formats/image_writer.h"
#include "disc/formats/package_writer.h"
#include "render/packet_area.h"
#include "render/screen/debug_draw.h"
#include "render/screen/fade.h"
#include "render/screen/primitives.h"
#include "render/screen/sprite_draw.h"
#include "render/shadow_packet.h"
#include "render/texture/vram_layout.h"
#include "support/render_test.h"
#include "ui/layout/id_manager.h"

namespace {

// Red is in the lowest byte and alpha in the highest, where 0x80 is the GS's full opacity.
constexpr u32 kRed = 0x800000ff;
constexpr u32 kGreen = 0x8000ff00;
constexpr u32 kBlue = 0x80ff0000;

using Layers = RenderTest;
using Primitives = RenderTest;
using Sprites = RenderTest;
using Fades = RenderTest;

// A greater depth is nearer to the viewer, so the default of 0 is the farthest.
void cover(u32 color, eOtType layer, u32 priority, f32 depth = 0) {
    Gp_draw_screenQuad(depth, color, {}, layer, priority);
}

// Red on the left, blue on the right.
Bytes twoHalves() {
    return loadBlob(disc::writeTim2(disc::Image(16, 16, {255, 0, 0}).fill(8, 0, 8, 16, {0, 0, 255})));
}

TEST_F(Layers, DecideWhatLiesOnTop) {
    struct Place {
        eOtType layer;
        u32 priority;
    };
    // Within one layer a smaller priority lies on top, except 0, which counts as the last slot and
    // so beats 2. In a shared slot the quad linked first wins, which is why red is on top in both
    // rows that have one. A quad in a layer that is not drawn leaves the other colour visible.
    constexpr struct {
        const char* rule;
        Place red;  // linked first
        Place blue;
        bool redOnTop;
        bool pal = false;
        bool skipScene = false;
    } kCases[] = {
        {"a later layer", {eOtType::Opaque, 1}, {eOtType::Sorted, 900}, false},
        {"a smaller priority", {eOtType::Hud, 5}, {eOtType::Hud, 4}, false},
        {"linked first in one slot", {eOtType::Hud, 5}, {eOtType::Hud, 5}, true},
        {"priorities past the end share a slot", {eOtType::Hud, ~0u}, {eOtType::Hud, 9}, true},
        {"0 is the last slot", {eOtType::Hud, 2}, {eOtType::Hud, 0}, false},
        {"no layer", {eOtType::Backdrop, 1}, {eOtType::Auto, 1}, true},
        {"PAL layer in NTSC", {eOtType::Debug, 1}, {eOtType::Pal, 1}, true},
        {"PAL layer in PAL", {eOtType::Debug, 1}, {eOtType::Pal, 1}, false, true},
        {"skipped scene layers", {eOtType::Backdrop, 1}, {eOtType::Late, 1}, true, false, true},
        {"the layer after them", {eOtType::Backdrop, 1}, {eOtType::Screen, 1}, false, false, true},
    };
    for (const auto& each : kCases) {
        // Mode and flag are written for each row, also when false, so that a row does not inherit
        // them from the one before.
        Sys.videoMode = each.pal ? VideoMode::Pal : VideoMode::Ntsc;
        Sys.gameFlags.set(GameFlag::SkipSceneLayers, each.skipScene);
        const Picture picture = drawFrame([&] {
            cover(kRed, each.red.layer, each.red.priority);
            cover(kBlue, each.blue.layer, each.blue.priority);
        });
        EXPECT_EQ(countOtherThan(picture, each.redOnTop ? kRed : kBlue), 0) << each.rule;
    }
}

TEST_F(Layers, AFullPacketAreaDropsPrimitivesUntilTheNextFrame) {
    const Picture full = drawFrame([] {
        // The request that is one byte too large must take nothing, or the next one, for the whole
        // area, would fail as well. After that no room is left for the quad.
        EXPECT_FALSE(GpPacketAlloc(kPacketAreaSize + 1));
        EXPECT_TRUE(GpPacketAlloc(kPacketAreaSize));
        cover(kRed, eOtType::Hud, 1);
    });
    EXPECT_EQ(countOtherThan(full, 0), 0);
    // The next frame has the area to itself again, so the same call now fills the screen.
    EXPECT_EQ(countOtherThan(drawFrame([] { cover(kRed, eOtType::Hud, 1); }), kRed), 0);
}

TEST_F(Primitives, WorldPolygonsAreSortedByDepthAndLeftOutBehindTheCamera) {
    // All squares share a layer and a priority, and red is linked before green. If distance did
    // not pick the slot, red would win by being first. The call returns true for the square behind
    // the camera too.
    const auto square = [](f32 z, u32 color) {
        const cVec corners[] = {{-0.02f, 0.02f, z}, {0.02f, 0.02f, z}, {-0.02f, -0.02f, z}, {0.02f, -0.02f, z}};
        const GP_INFO noDepth{.flags = GpFlag::Test};
        EXPECT_TRUE(Gp_draw_poly4(corners, color, GpMode::World, &noDepth, eOtType::Sorted, 1));
    };
    const Picture picture = drawFrame([&] {
        square(3, kRed);
        square(4.5f, kGreen);
        square(5.5f, kBlue);
    });
    EXPECT_THAT(colorAt(picture, {}), IsColor(0, 255, 0));
}

TEST_F(Primitives, CropsShortenASpriteFromEitherEnd) {
    const Bytes image = twoHalves();
    const auto drawCropped = [&](GpFlag crop) {
        // Half of the sprite's 64 pixels are cut away, which leaves x 0 to 32 or 32 to 64.
        const GP_INFO info{.flags = crop, .cropX = 0.5f};
        return drawFrame([&] {
            Gp_draw_spriteFT4(std::array{cVec{0, 0, 1}, cVec{64, 64, 1}}, gs::kNeutral, image, STENCIL_COCKPIT_ADDR,
                              vram::kSpriteClut, &info, eOtType::Hud, 1);
        });
    };
    const Picture end = drawCropped(GpFlag::CropEnd);
    // Pixel 26 is at 26 / 64 of the width, still in the red half. Had the texture been squeezed
    // into 32 pixels, it would be blue here.
    EXPECT_THAT(end.at(26, 30), IsColor(255, 0, 0));
    EXPECT_THAT(end.at(34, 30), IsColor(0, 0, 0));

    // This one squeezes the whole texture into what is left.
    const Picture start = drawCropped(GpFlag::CropStart);
    EXPECT_THAT(start.at(30, 30), IsColor(0, 0, 0));
    // 40 is a quarter of the way from 32 to 64 and 56 three quarters, so both halves of the
    // texture are in view.
    EXPECT_THAT(start.at(40, 30), IsColor(255, 0, 0));
    EXPECT_THAT(start.at(56, 30), IsColor(0, 0, 255));
}

TEST_F(Primitives, TheFullScreenQuadResetsDepthAndKeepsColour) {
    const Picture picture = drawFrame([] {
        cover(kRed, eOtType::Opaque, 1, 5000);
        Gp_draw_fullscreen(eOtType::Hud, 5);
    });
    EXPECT_EQ(countOtherThan(picture, kRed), 0);
    // The last pixel of the screen, so a quad that stops short of the right or bottom edge would
    // leave 5000 here.
    EXPECT_EQ(drawnDepth(511, 447), 0);
}

TEST_F(Primitives, DebugMarkersShowUnlessSwitchedOff) {
    lookAt({3, 2, 6}, {});
    const auto markers = [] {
        drawLocator({}, 1);
        drawCircleLine({-1, -0.5f, 0}, {-0.5f, 0.8f, 0.3f}, 0.2f, 0x8000ffff);
        Draw_Line2(std::array{cVec{}, cVec{3, 2, 7}}, 0x80ffffff, true);  // ends behind the camera
    };
    const Picture picture = drawFrame(markers);
    savePicture(picture, "debug_markers");
    std::set<u32> colors;
    for (const u32 pixel : picture.pixels) {
        // Drops the alpha, so that only the colours are compared.
        colors.insert(pixel & 0xffffff);
    }
    // Red, green, blue and the circle's yellow. The white line is checked in the middle of the
    // picture, since it starts at the origin that the camera looks at.
    EXPECT_THAT(colors, testing::IsSupersetOf({0x0000ff, 0x00ff00, 0xff0000, 0x00ffff}));
    EXPECT_THAT(colorAt(picture, {}), testing::Not(IsColor(0, 0, 0)));

    Sys.debug.debug.set(DebugFlag::NoDebugLines);
    EXPECT_EQ(countOtherThan(drawFrame(markers), 0), 0);
}

TEST_F(Primitives, AShadowQuadDarkensTheGroundOnlyInsideTheGuardBand) {
    auto& packet = *SystemHeap.create<KagePacket>();
    Gp_kage_init(packet);
    lookAt({0, 4, 4}, {});
    Sys.bgColor = 0xc8c8c8;
    // The packet is initialised once and linked anew for each picture. Its quads are all cleared
    // first, so nothing of the previous size remains.
    const auto drawShadow = [&](f32 size) {
        return drawFrame([&] {
            std::ranges::for_each(packet.quads, Gp_kage_clearQuad);
            Gp_kage_setQuad(packet.quads[3], size, {}, V0001, 64);
            OtLinkPacket(Ot_work, eOtType::Sorted, 1, &packet.head);
        });
    };
    const Picture picture = drawShadow(1);
    // 64 out of 128 takes away half of the ground's 200.
    EXPECT_THAT(colorAt(picture, {}), IsColor(100, 100, 100, 8));
    EXPECT_THAT(colorAt(picture, {0.9f, 0, 0.9f}), IsColor(200, 200, 200));
    // Depth is still 0 under the shadow: it changes colour only.
    EXPECT_EQ(drawnDepth(256, 224), 0);
    // At size 6 the quad is left out as a whole and the background stays untouched.
    EXPECT_EQ(countOtherThan(drawShadow(6), 0xc8c8c8), 0);
}

TEST_F(Sprites, FollowTheDrawingStateAndIgnoreDepth) {
    const Picture picture = drawFrame([] {
        // Black and at a near depth, so a sprite at depth 10 would be hidden if it were tested.
        cover(0x80000000, eOtType::Opaque, 1, 0xffff);
        ScrDraw->depth = 10;
        ScrDraw->scaleX = 2;
        ScrDraw->red = 3;
        ScrDraw->green = 0.5f;
        ScrDraw->blue = -1;
        // Each channel starts at 200: times 3 is limited to 255, times 0.5 gives 100, and times -1
        // gives 0. The width doubles to 10, while the position is not scaled.
        ScrDraw->drawPolyF(10, 20, 5, 5, 0x80c8c8c8);
        // An empty image draws nothing, so the pixel count below is that of the polygon alone.
        ScrDraw->drawTex({}, 0, 0, 100, 100, 0, 0, 1, 1, gs::kNeutral);
    });
    // The first and last pixel of the rectangle. A sprite at (10, 20) begins one pixel further
    // right and down, at (11, 21), which is also why the tests below place theirs at 99 to start
    // at 100.
    EXPECT_THAT(picture.at(11, 21), IsColor(255, 100, 0));
    EXPECT_THAT(picture.at(20, 25), IsColor(255, 100, 0));
    EXPECT_EQ(countOtherThan(picture, 0), 10 * 5);
}

TEST_F(Sprites, TurnAboutTheirPivotAndAreSqueezedTowardTheMiddle) {
    const Bytes image = twoHalves();
    // The sprite is 40 by 20 around the point (100, 100), and each sample is the middle of one
    // half. Turned by a quarter about its top left corner, it hangs down from y 100 to 140, with
    // red at 110 and blue at 130. Squeezed by 0.5 toward x 256, its centre moves to 256 - 156 / 2
    // = 178 and its width shrinks to 20, hence 173 and 183.
    constexpr struct {
        eSpriteRot pivot;
        f32 angle;
        f32 squeeze;
        int redX, redY, blueX, blueY;
    } kCases[] = {
        {eSpriteRot::Centre, 0, 1, 90, 100, 110, 100},         {eSpriteRot::TopLeft, kHalfPi, 1, 90, 110, 90, 130},
        {eSpriteRot::TopRight, 0, 1, 70, 110, 90, 110},        {eSpriteRot::BottomLeft, 0, 1, 110, 90, 130, 90},
        {eSpriteRot::BottomRight, kPi, 1, 130, 110, 110, 110}, {eSpriteRot::Centre, 0, 0.5f, 173, 100, 183, 100},
    };
    for (const auto& each : kCases) {
        const Picture picture = drawFrame([&] {
            ScrDraw->drawTexRot(image, 99, 99, 40, 20, each.angle, 0, 0, 1, 1, each.squeeze, gs::kNeutral, each.pivot);
        });
        SCOPED_TRACE(&each - kCases);
        EXPECT_THAT(picture.at(each.redX, each.redY), IsColor(255, 0, 0));
        EXPECT_THAT(picture.at(each.blueX, each.blueY), IsColor(0, 0, 255));
    }
    // A pivot outside the known ones makes both functions draw nothing.
    const Picture unknownPivot = drawFrame([&] {
        ScrDraw->drawTexRot(image, 99, 99, 40, 20, 0, 0, 0, 1, 1, 1, gs::kNeutral, eSpriteRot{5});
        ScrDraw->drawRectLine(99, 99, 40, 20, 0, kRed, 1, eSpriteRot{5});
    });
    EXPECT_EQ(countOtherThan(unknownPivot, 0), 0);
}

TEST_F(Sprites, NumbersAreLimitedPaddedAndAligned) {
    // Each cell of the atlas has its number in its red.
    const disc::Image atlas = disc::Image::generate(32, 32, [](int x, int y) {
        return disc::Rgba{static_cast<u8>(y / 8 * 4 + x / 8 + 1), 0, 0};
    });
    const disc::Blob textures = disc::PackageWriter().set(28, "", disc::writeTim2(atlas)).build();
    IDManager.setIDData(eIdData::System, loadBlob(disc::PackageWriter().add("TBL", {}).add("TBL", textures).build()));

    // The value is limited to what the digits can show, so 1234 in three becomes 999. No digits
    // count as one, and twelve as nine, which also keeps INT32_MIN in range. A minus sign goes
    // before the anchor without shifting the digits.
    constexpr struct {
        u32 digits;
        s32 value;
        bool zeroFill;
        eSpriteRot alignment;
        const char* shown;  // in 20 places of 12 pixels; the anchor is at the start of the eleventh
    } kCases[] = {
        {3, 1234, false, eSpriteRot::TopLeft, "          999       "},
        {0, 7, false, eSpriteRot::TopLeft, "          7         "},
        {4, 42, true, eSpriteRot::TopRight, "      0042          "},
        {3, 0, false, eSpriteRot::TopRight, "         0          "},
        {2, -5, false, eSpriteRot::TopLeft, "         -5         "},
        {12, INT32_MIN, false, eSpriteRot::TopLeft, "         -999999999 "},
    };
    for (const auto& each : kCases) {
        const Picture picture = drawFrame([&] {
            // That image does not exist, so the standard atlas stands in.
            ScrDraw->drawNumber(each.digits, each.value, gs::kNeutral, each.zeroFill, each.alignment, 5, 9, 119, 0, 10,
                                10, 2);
        });
        std::string shown;
        for (int place = 0; place < 20; ++place) {
            // A place is 12 pixels wide, 10 for the digit and 2 for the gap. The red value is the
            // cell number, counted from 1, and picks the character: 0 is background, 1 is the
            // digit 0, and 15 is the minus sign. A star would mean a cell that no number should
            // use.
            shown += " 0123456789****-"[picture.at(place * 12 + 5, 5) & 0xf];
        }
        EXPECT_EQ(shown, each.shown);
    }
    // The manager is global, so the atlas must not stay behind for other tests.
    IDManager.clearIDData();
}

// The red of the picture in each of the next frames.
std::vector<u32> fadeFrames(int count) {
    // Each frame draws the fade once, which also moves it on by a step.
    std::vector<u32> reds;
    for (int i = 0; i < count; ++i) {
        reds.push_back(drawFrame([] { Fade.draw(); }).at(511, 447) & 0xff);
    }
    return reds;
}

TEST_F(Fades, DrawOneFrameMoreThanTheirLengthAndThenEndOrHold) {
    using testing::ElementsAre;
    Sys.bgColor = 100;
    // From 0 to 79 in four steps on a background of 100: five frames including both ends, then the
    // fade is over and 100 returns.
    Fade.start(0, kFadeOnce, FadeBlend::Add, 0, 0x4f, 4);
    EXPECT_THAT(fadeFrames(6), ElementsAre(100, 119, 139, 159, 179, 100));
    EXPECT_TRUE(Fade.status().none());

    // At 60 frames a length of 1 takes two steps, so 80, 50 and 20 are subtracted in turn. The
    // hidden frame shows the plain background and leaves the fade unfinished; the last value comes
    // after it and then holds.
    Sys.is60 = 1;
    Fade.start(0, kFadeAndHold, FadeBlend::Subtract, 80, 20, 1);
    EXPECT_THAT(fadeFrames(2), ElementsAre(20, 50));
    Sys.objFlags2.set(HideFlag::Fade);
    EXPECT_THAT(fadeFrames(1), ElementsAre(100));
    Sys.objFlags2.reset();
    EXPECT_TRUE(Fade.isChanging());
    EXPECT_THAT(fadeFrames(2), ElementsAre(80, 80));
    EXPECT_EQ(Fade.status().word(), 0x0f);

    // A blend value of 3 subtracts here, and a length of 0 shows the end value for one frame: 100
    // - 30 = 70.
    Fade.start(0, kFadeOnce, FadeBlend{3}, 0, 30, 0);
    EXPECT_THAT(fadeFrames(2), ElementsAre(70, 100));
}

TEST_F(Fades, CoverTheNearestThingsOnlyWithoutTheDepthTest) {
    // With a length of 0 the first frame is already fully black. Without options the fade is
    // tested against the near quad and loses, so red stays at 255; with kFadeOnce it covers the
    // quad.
    for (const auto& [options, red] : {std::pair{kFadeOnce, 0}, {{}, 255}}) {
        Fade.start(0, options, FadeBlend::Mix, kFadeClear, kFadeBlack, 0);
        const Picture picture = drawFrame([] {
            cover(kRed, eOtType::Hud, 1, 0xffff);
            Fade.draw();
        });
        EXPECT_THAT(picture.at(0, 0), IsColor(red, 0, 0));
    }
}

}  // namespace
