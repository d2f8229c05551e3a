/*
 * Renders rooms and models off the game's own drawing path and compares single pixels, found by
 * world position, with colours worked out from the textures, lights and fog. The Scene fixture
 * builds a furnished yard and keeps one finished picture; its tests read that picture, or change
 * an actor, draw again and compare the two. The Programs tests build smaller rooms and draw one
 * model with a chosen VU program, so that a wrong colour points to that program. Camera, scale and
 * flags must be set before the frame is drawn. The last test steps a fade without drawing.
 */
#include "object/model/mesh.h"
#include "platform/gfx/device.h"
#include "platform/gfx/packet_writer.h"
#include "render/camera/camera.h"
#include "render/light/world_light.h"
#include "render/packet_area.h"
#include "render/scroll_array.h"
#include "support/render_test.h"
#include "support/stage.h"

namespace {

using disc::Image;
using disc::Rgba;
using disc::Surface;

// For the floor and walls, whose large triangles reach past the near plane and the guard band when
// the camera is close.
constexpr Flags<ScrMeshFlag> kLarge = ScrMeshFlag::AlwaysClipTriangles;

// Two by two cells. The size must be a power of two, so that half of it is a single bit: with 64,
// bit 32 of x ^ y is clear at (0, 0) and (40, 40), which get a, and set at (40, 0), which gets b.
Image checker(Rgba a, Rgba b, int size = 64) {
    return Image::generate(size, size, [&](int x, int y) { return (x ^ y) & size / 2 ? b : a; });
}

Bytes plainTexture(Rgba color) {
    return loadBlob(disc::writeTm3Block({{Image(8, 8, color)}}));
}

// The sum of the three colour channels, 0 to 765. The alpha in the top byte is left out.
int brightness(u32 pixel) {
    return (pixel & 0xff) + (pixel >> 8 & 0xff) + (pixel >> 16 & 0xff);
}

// The second part makes it a skinned model, and so a lit one.
Bytes litBall(const SCR_MESH& entry = {}) {
    disc::Skeleton bones;
    // The inner call runs first and its result becomes the parent of the second bone.
    bones.add({}, bones.add({}));
    return loadBlob(disc::writeModel({{"ball", {Surface().ellipsoid({}, {0.4f, 0.4f, 0.4f}, 32)}, entry}}, bones));
}

// A yard that ends in fog, with one of everything.
class Scene : public RenderTest {
protected:
    static constexpr LightColor kFog{150, 170, 200};
    static constexpr cVec kShinyAt{-1.5f, 2.4f, 0};
    static constexpr cVec kMirrorAt{1.5f, 2.2f, -1};
    static constexpr cVec kGlassAt{-1.6f, 0.5f, 1.5f};
    static constexpr cVec kCrateAt{-3, 0, -7};
    static constexpr cVec kPoolAt{1.7f, -0.1f, 0};
    // The direction in which the light travels, so the way to the sun is its negative: up, to the
    // right and toward the camera.
    const cVec sunlight = VecUnit({-0.6f, -0.5f, -0.6f});

    // The values index the texture list given to enterRoom, so both must keep the same order.
    enum SceneryTexture : u8 { Tiles, Bricks };

    Scene() {
        // Blue fading toward white in the upper half and plain orange in the lower, so a
        // reflection tells by its colour which half it came from.
        const Image sky = Image::generate(64, 64, [](int, int y) {
            return y < 32 ? Rgba{0, 90, 255}.mixedWith(disc::kWhite, y / 64.0f) : Rgba{230, 140, 0};
        });
        const disc::Paint tiled{.texture = {-8, -8, 7, 7}};
        Surface walls(Bricks);
        // The side walls run in opposite directions along z, which turns the front of each toward
        // the middle of the yard. Swapping a start and its direction would show the wall's back.
        walls.grid({-6, 0, 15}, {0, 0, -60}, {0, 5, 0}, 15, 1, {.texture = {-8, 0, 7, 2}});
        walls.grid({6, 0, -45}, {0, 0, 60}, {0, 5, 0}, 15, 1, {.texture = {-8, 0, 7, 2}});
        walls.grid({-6, 0, -45}, {12, 0, 0}, {0, 5, 0}, 3, 1);
        // The two floor grids meet at z -15. The pool ends up at y -0.1 + 0.11 = 0.01, just above
        // the floor, so the two do not share a plane. The back wall at z -45 is 53 units from the
        // camera at z 8, beyond the end of the fog at 45.
        enterRoom({.scenery = {{"floor",
                                {Surface(Tiles)
                                     .grid({-15, 0, 15}, {30, 0, 0}, {0, 0, -30}, 6, 6, tiled)
                                     .grid({-15, 0, -15}, {30, 0, 0}, {0, 0, -30}, 6, 6, tiled)},
                                {.flags = kLarge}},
                               {"walls", {walls}, {.flags = kLarge}},
                               {"pool",
                                {Surface(Tiles).grid({-0.8f, 0, 1.5f}, {1.6f, 0, 0}, {0, 0, -3}, 12, 24)},
                                {.position = FileVec::from(kPoolAt + cVec{0, 0.11f, 0}), .flags = ScrMeshFlag::Water}}},
                   .textures = {{checker({200, 200, 200}, {60, 120, 60}), disc::Depth::Indexed4},
                                {checker({180, 70, 50}, {120, 40, 30})}},
                   .lights = {.modelAmbient = {0.25f, 0.25f, 0.25f},
                              .background = {40, 60, 110},
                              .fog = {kFog, {12, 45}},
                              .lights = {disc::directionalLight(sunlight, {0.75f, 0.75f, 0.75f})}},
                   .environment = disc::writeTim2(sky)});

        const Figure shape;
        figure = &Actor::create(loadBlob(disc::writeModel({{"body", {shape.body}}}, shape.bones)),
                                loadBlob(disc::writeTm3({{checker({240, 200, 80}, {200, 150, 60})}})), {});
        figure->castShadow();
        // Bends one arm only, so the skinning test can tell the two sides apart.
        figure->getPart(shape.leftElbow)->rot.z = kHalfPi;

        Actor::create(litBall({.highlightPower = 4, .highlightStrength = 15}), plainTexture({160, 0, 0}), kShinyAt);
        // With a black texture, the colours that the mirror test reads can only come from the
        // environment.
        Actor::create(litBall({.flags = ScrMeshFlag::EnvMapped | ScrMeshFlag::ConstantLight}),
                      plainTexture(disc::kBlack), kMirrorAt);
        glass = &Actor::create(
            loadBlob(disc::writeModel({{"glass", {Surface().box({-0.4f, -0.5f, -0.02f}, {0.4f, 0.5f, 0.02f})}}})),
            plainTexture({0, 0, 255}), kGlassAt);
        glass->alpha() = 0.5f;
        Actor::create(loadBlob(disc::writeModel({{"crate", {Surface().box({-0.6f, 0, -0.6f}, {0.6f, 1.2f, 0.6f})}}})),
                      loadBlob(disc::writeTim2(checker({150, 100, 40}, {110, 70, 20}))), kCrateAt);

        // The tests' points are chosen for this view. A test that moves the camera can no longer
        // look up points in the kept picture.
        lookAt({0, 2.2f, 8}, {0, 1.1f, 0});
        drawFrame(drawStage);  // a shadow takes its place in the layer from the frame before
        picture = drawFrame(drawStage);
    }

    // Reads the picture kept by the constructor, also after a test has changed the scene. For a
    // newer frame call colorAt with that frame.
    u32 at(const cVec& point) const { return colorAt(picture, point); }

    Actor* figure = nullptr;
    Actor* glass = nullptr;
    Picture picture;
};

TEST_F(Scene, TheRoomIsTexturedToTheNearPlaneAndEndsInFog) {
    savePicture(picture, "scene");
    EXPECT_THAT(at({-0.5f, 0, 2.5f}), testing::AnyOf(IsColor(200, 200, 200, 1), IsColor(60, 120, 60, 1)));
    // One unit apart the tiles must differ, which a floor of one flat colour would fail.
    EXPECT_NE(at({-0.5f, 0, 2.5f}), at({0.5f, 0, 2.5f}));
    EXPECT_THAT(at({3, 3, -45}), IsColor(kFog.r, kFog.g, kFog.b, 2));
    // The front of the crate is 14.4 units away in z, so a fog from 12 to 45 has reached about 7%:
    // green goes from 100 to about 105 and blue from 40 to about 51.
    EXPECT_THAT(at(kCrateAt + cVec{-0.3f, 0.9f, 0.6f}), IsColor(150, 105, 50, 8));

    // Low over the floor, nearly all of its triangles in view cross the near plane or the guard band.
    for (int step = 0; step < 24; ++step) {
        // The eye moves from x -3 to almost 0 while the view turns by one radian a step, so the 24
        // views point in widely different directions.
        const cVec eye{-3 + 0.13f * step, 0.15f, 9};
        lookAt(eye, eye + cVec{kelVu0Sin(step), -0.6f, kelVu0Cos(step)});
        const Picture low = drawFrame(drawStage);
        // The background colour must not show in a single pixel. The assertion stops at the first
        // view with a hole.
        ASSERT_EQ(countOtherThan(low, Sys.bgColor), 512 * 448) << "holes in view " << step;
    }
}

TEST_F(Scene, TheFigureIsSkinnedLitAndCastsAShadow) {
    // Blue below 40% of red. Both colours of the figure pass, 80 of 240 and 60 of 200, and light
    // that dims all channels alike leaves the ratio as it is. The grey and green tiles fail.
    const auto isSkin = [](u32 pixel) { return (pixel >> 16 & 0xff) * 5 < (pixel & 0xff) * 2; };
    EXPECT_TRUE(isSkin(at({-0.68f, 1.4f, 0})));
    EXPECT_TRUE(isSkin(at({0.5f, 1.58f, 0}))) << "the bent forearm";
    // Where the straight arm would be, as on the other side at -0.68, there must be none now that
    // the elbow is bent.
    EXPECT_FALSE(isSkin(at({0.72f, 1.4f, 0})));
    // The first point lies on the side toward the sun, the second on the side away from it.
    EXPECT_GT(brightness(at({0.07f, 1.7f, 0})), 1.5f * brightness(at({-0.09f, 1.62f, 0})));

    // The kept picture still has the shadow, so the same spot of floor can be compared with and
    // without it. The spot lies to the left and behind, where the sunlight carries the shadow.
    figure->kageFlag.set(KageFlag::Off);
    const cVec underneath{-0.35f, 0, -0.3f};
    EXPECT_GT(brightness(colorAt(drawFrame(drawStage), underneath)), 1.15f * brightness(at(underneath)));

    // Far away it takes the colour of the fog.
    figure->setPos({3, 0, -34});
    // From z 8 to -34 are 42 units, which is 30 / 33 or about 91% of the way through the fog. The
    // remaining 9% of the figure's own colour needs the wide tolerance.
    EXPECT_THAT(colorAt(drawFrame(drawStage), {3, 1.25f, -34}), IsColor(kFog.r, kFog.g, kFog.b, 20));
}

TEST_F(Scene, GlassLetsHalfOfWhatIsBehindItThrough) {
    // Hiding the pane gives the colour behind it. Half of that and half of the pane's own blue
    // must make up the kept picture: 200 behind gives 100 in red and (200 + 255) / 2 = 227 in
    // blue.
    glass->objFlag.set(ObjFlag::Hidden);
    const u32 behind = colorAt(drawFrame(drawStage), kGlassAt);
    EXPECT_THAT(at(kGlassAt),
                IsColor((behind & 0xff) / 2, (behind >> 8 & 0xff) / 2, ((behind >> 16 & 0xff) + 255) / 2, 2));
}

TEST_F(Scene, ATranslucentFigureShowsOnlyItsOutside) {
    // Seen from the side, one arm lies in front of the chest.
    figure->rot.y = kHalfPi;
    figure->alpha() = 0.5f;
    // A black figure adds no light of its own, so each surface drawn at alpha 0.5 only halves what
    // is behind it. One layer leaves a half, an arm over the chest would leave a quarter or less
    // if both were blended.
    figure->color.setXYZ({});
    figure->objFlag.set(ObjFlag::Translucent);
    // Otherwise the shadow could darken the background in one picture and not in the other.
    figure->kageFlag.set(KageFlag::Off);
    const Picture faded = drawFrame(drawStage);
    savePicture(faded, "scene_faded_figure");
    figure->objFlag.set(ObjFlag::Hidden);
    const Picture without = drawFrame(drawStage);
    for (const f32 height : {1.1f, 1.35f, 1.4f}) {
        EXPECT_NEAR(brightness(colorAt(faded, {0, height, 0})), brightness(colorAt(without, {0, height, 0})) / 2, 6);
    }
}

TEST_F(Scene, AHighlightLiesHalfwayBetweenTheLightAndTheEye) {
    // The sum of the unit vectors to the eye and to the sun, hence the minus. Scaled by the ball's
    // radius of 0.4 it gives the point where the highlight peaks.
    const cVec halfway = VecUnit(VecUnit(pCamWork->position - kShinyAt) - sunlight);
    // The ball's texture has no green, so what green there is comes from the highlight.
    EXPECT_NEAR(at(kShinyAt + halfway * 0.4f) >> 8 & 0xff, 90, 12);
    // This point faces away from the sun and gets the ambient light alone: 160 * 0.25 = 40.
    EXPECT_THAT(at(kShinyAt + cVec{-0.3f, -0.2f, 0.17f}), IsColor(40, 0, 0, 4));
}

TEST_F(Scene, TheMirrorAndTheWaterShowTheEnvironment) {
    // The casts to int come before the subtraction, which would wrap around in u32 where red is
    // the larger.
    const auto blueOverRed = [](u32 pixel) { return int(pixel >> 16 & 0xff) - int(pixel & 0xff); };
    EXPECT_GT(blueOverRed(at(kMirrorAt + cVec{0, 0.15f, 0.37f})), 120);
    EXPECT_THAT(at(kMirrorAt + cVec{0, -0.15f, 0.37f}), IsColor(230, 140, 0, 4));
    // The point itself hangs above the water. The line of sight through it goes on to meet the
    // surface at about x 1.86, z -0.76, inside the pool.
    EXPECT_GT(blueOverRed(at(kPoolAt + cVec{0, 0.3f, 0})), 50);

    // Advances the clock that the waves follow; nothing else in the scene is changed.
    Sys.frameCount += 20;
    EXPECT_NE(drawFrame(drawStage).pixels, picture.pixels) << "the waves travel";
}

// ---- Single programs

class Programs : public RenderTest {
protected:
    // Red, green, blue and white, clockwise from the top left.
    static Image quarters() {
        return Image(32, 32, {255, 0, 0})
            .fill(16, 0, 16, 16, {0, 255, 0})
            .fill(16, 16, 16, 16, {0, 0, 255})
            .fill(0, 16, 16, 16, disc::kWhite);
    }

    // In so many cells that it takes several batches.
    static Surface square() { return Surface().grid({-1, -1, 0}, {2, 0, 0}, {0, 2, 0}, 20, 2); }

    // The program stays set on the model after the call, as do the scale, position and flags that
    // a test gave it.
    static Picture drawWith(cModel& model, VuProgram program) {
        return drawFrame([&] {
            model.drawProgram = program;
            model.calcParts();
            model.Trans();
        });
    }
};

TEST_F(Programs, EachUnlitOneDrawsItsKindOfPositions) {
    enterRoom({.scenery = {{"square", {square()}, {.flags = ScrMeshFlag::NeverClipped}}}, .textures = {{quarters()}}});
    cObj& whole = scenery("square");
    cObj& floats =
        Actor::create(loadBlob(disc::writeModel({{"square", {square()}}})), loadBlob(disc::writeTim2(quarters())), {});
    // Two programs run on a model at a hundredth of its size and must still cover the same area as
    // the others at full size. A program that does not clip is expected to drop triangles that
    // come too near.
    const struct {
        VuProgram program;
        cObj& model;
        f32 scale = 1;
        bool twoSided = false;
        bool clips = true;
    } cases[] = {{VuProgram::Unlit, whole},
                 {VuProgram::UnlitNoClip, whole, 1, false, false},
                 {VuProgram::UvMatrix, whole},
                 {VuProgram::Projected, whole, 0.01f},
                 {VuProgram::TwoSided, whole, 0.01f, true, false},
                 {VuProgram::PerMesh, floats},
                 {VuProgram::UvMatrixFloat, floats}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.program));
        each.model.scale = V1111 * each.scale;
        lookAt({0, 0, 5}, {});
        const Picture front = drawWith(each.model, each.program);
        EXPECT_THAT(colorAt(front, {-0.5f, 0.5f, 0}), IsColor(255, 0, 0));
        EXPECT_THAT(colorAt(front, {0.5f, -0.5f, 0}), IsColor(0, 0, 255));
        // The square measures about 277 by 323 pixels because the pixels are not square. The
        // margin of 600 is for its edges.
        EXPECT_NEAR(countOtherThan(front, 0), 277 * 323, 600);

        // From behind, the back faces must vanish except with the two-sided program.
        lookAt({0, 0, -5}, {});
        EXPECT_EQ(countOtherThan(drawWith(each.model, each.program), 0) != 0, each.twoSided);

        // At 0.3 units the square overfills the view. From the front a clipping program fills all
        // 512 * 448 pixels and the others draw nothing; from behind nothing shows, and the
        // two-sided program is no exception since it does not clip.
        for (const f32 side : {1.0f, -1.0f}) {
            lookAt({0.3f, 0.5f, 0.3f * side}, {0.3f, 0.5f, 0});
            EXPECT_EQ(countOtherThan(drawWith(each.model, each.program), 0), each.clips && side > 0 ? 512 * 448 : 0);
        }
    }
}

TEST_F(Programs, EverySubMeshHasItsOwnTextureAndEveryMeshItsOwnProgram) {
    const auto tile = [](u8 texture, f32 x, f32 y) {
        return Surface(texture).grid({x, y, 0}, {1, 0, 0}, {0, 1, 0}, 13, 1);
    };
    // The top mesh switches texture between its two surfaces, and the left one differs from its
    // neighbours in having a highlight. The colours form a chequered pattern, so a texture carried
    // over from the mesh before shows up.
    const std::vector<disc::Mesh> meshes = {{"top", {tile(0, -1, 0), tile(1, 0, 0)}},
                                            {"left", {tile(1, -1, -1)}, {.highlightPower = 1}},
                                            {"right", {tile(0, 0, -1)}}};
    const Bytes textures = loadBlob(disc::writeTm3Block({{Image(8, 8, {255, 0, 0})}, {Image(8, 8, {0, 255, 0})}}));
    // Full ambient light and no lamps, so a lit model shows its texture colours unchanged.
    enterRoom({.lights = {.modelAmbient = V1111}});
    disc::Skeleton bones;
    for (const char* kind : {"one part", "skinned"}) {
        SCOPED_TRACE(kind);
        // The skeleton outlives the pass: the first model gets one bone, the second gets two and
        // is skinned.
        bones.add({});
        cObj& model = Actor::create(loadBlob(disc::writeModel(meshes, bones)), textures, {});
        const Picture picture = drawWith(model, VuProgram::PerMesh);
        EXPECT_THAT(colorAt(picture, {-0.5f, 0.5f, 0}), IsColor(255, 0, 0, 1));
        EXPECT_THAT(colorAt(picture, {0.5f, 0.5f, 0}), IsColor(0, 255, 0, 1));
        EXPECT_THAT(colorAt(picture, {-0.5f, -0.5f, 0}), IsColor(0, 255, 0, 1));
        EXPECT_THAT(colorAt(picture, {0.5f, -0.5f, 0}), IsColor(255, 0, 0, 1));
    }
}

TEST_F(Programs, TexturesScrollTurnOrStickToTheScreen) {
    enterRoom({.scenery = {{"square", {square()}}}, .textures = {{quarters()}}});
    objScroll& model = scenery("square");
    // Adds the model's position, so the same corner of the square is read after the model has
    // moved.
    const auto topLeft = [&](VuProgram program) {
        return colorAt(drawWith(model, program), *model.pos + cVec{-0.5f, 0.5f, 0});
    };

    // Half a texture to the side brings the green quarter to where the red one was.
    model.firstMesh->scrollU = 0.5f;
    EXPECT_THAT(topLeft(VuProgram::Unlit), IsColor(0, 255, 0));
    model.firstMesh->scrollU = 0;

    // Each block carries its own constants, so the matrix has to be set in all of them. It maps
    // (u, v) to (-v, u + 0.5): the middle of the red quarter, (0.25, 0.25), becomes (-0.25, 0.75),
    // which wraps to (0.75, 0.75) in the blue one.
    for (MeshMatrixBlock& block : model.firstMesh->packets.blocks) {
        block.constants.setUvMatrix({{{0, 1}, {-1, 0}, {0, 0.5f}}});
    }
    EXPECT_THAT(topLeft(VuProgram::UvMatrix), IsColor(0, 0, 255));

    model.scale = V1111 * 0.01f;
    // The corner that is read moves to x 0.5, where green was while the square stood in the
    // middle. Green again means that the texture stayed with the screen and did not follow the
    // model.
    model.pos->x = 1;
    EXPECT_THAT(topLeft(VuProgram::Projected), IsColor(0, 255, 0));
}

TEST_F(Programs, TheFixedSheetIsReadFromItsOwnPlaceInMemory) {
    namespace gfx = platform::gfx;
    // One word per pixel is the exact size for a 32-bit format and more than a 4-bit one needs.
    const auto fill = [](const gfx::ImageArea& area, u32 word) {
        std::vector<u32> words(area.width * area.height, word);
        gfx::uploadImage(area, Bytes(words.data(), words.size() * sizeof(u32)).span());
    };
    // Sets each 4-bit pixel to index 1. The next upload writes a single pixel at x 1, the entry
    // for that index, in the green that the test expects.
    fill({.block = 15136, .bufferWidth = 8, .format = gs::Format::T4, .width = 512, .height = 512}, 0x11111111);
    fill({.block = 7616, .bufferWidth = 1, .x = 1, .width = 1, .height = 1}, 0x8000ff00);
    // A texture of its own would replace the fixed one each frame.
    enterRoom({.scenery = {{"square", {Surface(kNoTexture).grid({-1, -1, 0}, {2, 0, 0}, {0, 2, 0}, 1, 1)}}}});
    objScroll& model = scenery("square");
    MESH_WORK& mesh = *model.firstMesh;
    mesh.flags.set(MeshFlag::FixedTexture32 | MeshFlag::FixedTexture4);  // with both, the sheet wins
    // The flags change after the room was entered, so the packet is sized and filled again with
    // them in place.
    MeshPacketInitUnlit(mesh, loadBlob(disc::Blob(MeshPacketSizeUnlit(mesh))).data());
    EXPECT_THAT(colorAt(drawWith(model, VuProgram::Unlit), {}), IsColor(0, 255, 0, 1));
}

TEST_F(Programs, AMeshTakesTheFogThatItsFlagsName) {
    // This fog is complete after one unit, so the square takes on its colour entirely, and the
    // amount of green names the preset.
    const auto thick = [](u8 green) { return disc::Fog{{0, green, 0}, {0, 1}}; };
    enterRoom({.scenery = {{"square", {square()}}},
               .lights = {.fog = {{0, 0, 255}, {0, 10}}, .presetFogs = {thick(10), thick(20), thick(30), thick(40)}}});
    objScroll& model = scenery("square");
    const auto plain = model.firstMesh->flags;
    // Where two presets are named, Fog1 wins over Fog2 and Fog3 over Fog1. In the first row the
    // white square is halfway to the blue room fog. The last shows that black fog still applies to
    // a mesh with NoFog.
    const struct {
        Flags<MeshFlag> flags;
        ModelFog mode;
        testing::Matcher<u32> color;
    } cases[] = {{{}, ModelFog::Room, IsColor(127, 127, 255, 2)},
                 {MeshFlag::NoFog, ModelFog::Room, IsColor(255, 255, 255, 1)},
                 {MeshFlag::Fog1 | MeshFlag::Fog2, ModelFog::Room, IsColor(0, 10, 0, 1)},
                 {MeshFlag::Fog2, ModelFog::Room, IsColor(0, 20, 0, 1)},
                 {MeshFlag::Fog3 | MeshFlag::Fog1, ModelFog::Room, IsColor(0, 30, 0, 1)},
                 {MeshFlag::Fog4, ModelFog::Room, IsColor(0, 40, 0, 1)},
                 {MeshFlag::NoFog, ModelFog::Black, IsColor(246, 246, 246, 2)}};
    for (const auto& each : cases) {
        // Starts from the flags the mesh was loaded with, so no case inherits those of the one
        // before.
        model.firstMesh->flags = plain | each.flags;
        model.fogMode = each.mode;
        EXPECT_THAT(colorAt(drawWith(model, VuProgram::Unlit), {}), each.color) << &each - cases;
    }
}

TEST_F(Programs, TheSingleQuadIsDrawnWhenItsProgramStarts) {
    const auto quadOf = [](const auto& value) { return std::bit_cast<Quad>(value); };
    const Picture picture = drawFrame([&] {
        Quad unused;
        Quad load;
        GetProgTags(unused, load, VuProgram::SingleQuad);
        // One quad for the program load, one for the tag that sends data, 15 of data and one for
        // the end tag. The 15 are four matrix rows, two GIF tags, the colour, and two quads for
        // each of four corners. Changing the data means changing both counts.
        const std::span<Quad> memory = GpPacketAllocQuads(18);
        gs::PacketWriter packet(memory);
        packet.put(load);
        packet.put(dma::cnt(15, vif::stcycl(4, 4), vif::unpack({.count = 15})));
        for (const cVec& row : pCamWork->screenMatrix.row) {
            packet.put(quadOf(row));
        }
        packet.put(gif::Tag{.last = false}.quad());
        packet.put(gif::Tag{
            .loops = 4, .prim = gs::Prim{gs::Shape::Strip}, .registerCount = 3, .registers = gif::kVertexRegisters}
                       .quad());
        packet.put(quadOf(std::array{10, 20, 30, 128}));
        // In strip order, left to right and top to bottom, so that two triangles make the whole
        // quad.
        for (const cVec& corner : {cVec{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}) {
            packet.put(quadOf(V0011));
            packet.put(quadOf(corner));
        }
        // The program starts only here, after its matrix and vertices have been unpacked.
        packet.put(dma::end(0, vif::mscal(0)));
        OtLinkPacketTail(Ot_work, eOtType::Hud, 1, &memory.front(), &memory.back());
    });
    // The quad reaches to 1 on each side, so 0.9 is inside and 1.1 outside.
    EXPECT_THAT(colorAt(picture, {0.9f, -0.9f, 0}), IsColor(10, 20, 30));
    EXPECT_THAT(colorAt(picture, {1.1f, 0, 0}), IsColor(0, 0, 0));
}

TEST(SceneryList, ADarkeningFadeRunsItsLength) {
    // One list starts with its counter at 0 and the other at 2, with the flag the other way round.
    // Both must keep their length through two moves and clear it with the third.
    for (cScrArray list : {cScrArray{{}, true, 0, 3, 0}, cScrArray{{}, false, 0, 3, 2}}) {
        list.move();
        list.move();
        EXPECT_EQ(list.fadeLength, 3);
        list.move();
        EXPECT_TRUE(list.fadeLength == 0 && list.fadeCounter == 0);
    }
}

}  // namespace
