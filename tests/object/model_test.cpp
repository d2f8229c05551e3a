/*
 * Checks how models are read from bytes, posed, lit, shaded and drawn. A test figure is built from
 * a package in memory; setupModel takes its parts and meshes from shared pools, calcParts works
 * out the world matrices and Trans draws from them. Results are read from the matrices and pool
 * counts, or from pixels at projected world points. Backgrounds and textures have plain colours,
 * so an expected pixel can be worked out from opacity alone.
 */
#include "core/package.h"
#include "disc/formats/image_writer.h"
#include "disc/formats/light_writer.h"
#include "object/model/mesh.h"
#include "object/model/pools.h"
#include "render/light/world_light.h"
#include "support/level.h"
#include "support/render_test.h"
#include "support/test_figure.h"

namespace {

using namespace disc;
using enum TestFigure::Part;

// The members are initialised in the order they are declared, so the package has to stand before
// the figure made from it. Both are ready before the constructor body sets up light and camera.
class Models : public RenderTest {
protected:
    Models() {
        LightData_RoomLoad(World_light_work);
        Sys.bgColor = 0;
        lookAt({0, 1, 6}, {0, 1, 0});
    }

    Picture draw(cModel& model) {
        // Tests move parts and change scales directly, so the matrices are worked out anew before
        // drawing.
        model.calcParts();
        return drawFrame([&] { model.Trans(); });
    }

    Bytes package = loadBlob(TestFigure::package());
    TestFigure& figure = TestFigure::create(package);
    const cVec chest{0, 1.25f, 0.18f};
};

TEST_F(Models, SetUpFromBytesWrittenByHand) {
    Blob data(304);
    const Bytes bytes = data;
    // Writes the values one after another and moves on by the size of each, so the argument types
    // fix the layout: 0u takes four bytes, u16{1} two and 'a' one.
    const auto put = [&](u32 offset, auto... values) { ((bytes.write(offset, values), offset += sizeof values), ...); };
    put(8, u16{1});
    put(16, 32u);
    put(32, 96u, 0u, 'a', 'b');  // the entry
    put(32 + 52, 0x10u);
    put(32 + 67, u8{9});
    // Offsets count from the start of the structure that holds them. The geometry at 128 finds its
    // part at 128 + 160 = 288 and its sub-mesh at 128 + 48 = 176, whose bounds lie at 176 + 32 =
    // 208.
    put(128, 0u, 160u, u16{1}, u16{1});  // its geometry
    put(128 + 32, 48u);
    put(176, 32u, 0u, 80u, 96u, 0u, u16{2}, u8{255});  // a sub-mesh
    put(176 + 32, -1.0f, 0.0f, 2.0f, 0u, 3.0f, 4.0f, 2.0f, 0u);
    put(288, 0.0f, 5.0f, 0.0f, s16{-1}, s16{-1});  // a part

    ASSERT_TRUE(figure.setupModel(loadBlob(data), nullptr));
    // The bounds run from (-1, 0, 2) to (3, 4, 2), and their middle is (1, 2, 2).
    EXPECT_THAT(figure.box.centre, IsAt({1, 2, 2}));
    // The part stands at y = 5, so the offset that takes a vertex into its space is -5.
    EXPECT_THAT(figure.getPart(0)->inverseBindOffset, IsAt({0, -5, 0}));
    EXPECT_EQ(figure.getPart(1), nullptr);
    const MESH_WORK* mesh = figure.getMeshPtr("ab");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(figure.getMeshPtr(5), mesh);
    EXPECT_TRUE(mesh->isHidden());
    EXPECT_EQ(mesh->layer, 9);
}

TEST_F(Models, ReturnWhatTheyTookAndReportAnEmptyPool) {
    const Bytes model = SearchData(package, "MD");
    ASSERT_TRUE(figure.setupModel(model, nullptr));
    EXPECT_EQ(PartsPoolUsage().capacity - PartsPoolUsage().freeCount, PartCount);
    EXPECT_EQ(MeshPoolUsage().capacity - MeshPoolUsage().freeCount, 2);

    // The model needs two meshes, so a pool of one makes setup fail partway. The figure must then
    // draw nothing at all.
    MeshPoolInit(1);
    EXPECT_FALSE(figure.setupModel(model, nullptr));
    EXPECT_TRUE(Sys.gameFlags.has(GameFlag::OutOfMeshes));
    EXPECT_EQ(countOtherThan(draw(figure), 0), 0);
    PartsPoolInit(PartCount - 1);
    EXPECT_FALSE(figure.setupModel(model, nullptr));
    // The earlier mesh flag must be gone by now, so that the flags tell which pool ran out this
    // time.
    EXPECT_TRUE(Sys.gameFlags.has(GameFlag::OutOfParts) && !Sys.gameFlags.has(GameFlag::OutOfMeshes));
    cHeap::destroy(&figure);
    // All of the smaller pool is free again, so the failed setup holds on to no parts.
    EXPECT_EQ(PartsPoolUsage().freeCount, PartCount - 1);
}

TEST_F(Models, CorruptDataFailsOrDrawsSafely) {
    const Blob model = TestFigure::model();
    for (const std::size_t size : {std::size_t{10}, std::size_t{100}, model.size() / 2, model.size() - 700}) {
        EXPECT_FALSE(figure.setupModel(loadBlob({model.begin(), model.begin() + size}), nullptr)) << size;
    }
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    const Bytes data = loadBlob(model);
    for (int round = 0; round < 300; ++round) {
        // Starts each round from the intact model, so damage does not add up and at most three
        // bytes differ.
        std::ranges::copy(model, data.data());
        for (int change = 0; change < 3; ++change) {
            // Odd rounds damage bytes anywhere, while even rounds keep to the first 220, where a
            // change is far more likely to hit the structures than the vertices.
            data.data()[random() % (round % 2 ? model.size() : 220)] = random();
        }
        // The result is ignored because either outcome is acceptable. What matters is that moving
        // and drawing get through whatever was accepted.
        figure.setupModel(data, SearchData(package, "TM3"));
        figure.playMotion(TestFigure::Clip::Walk, {.blend = 2, .flags = MotionFlag::Mirror});
        figure.move();
        beginFrame();
        figure.Trans();
        OtKick(Ot_work);
    }
}

TEST_F(Models, ScaleCompensationKeepsAChildSquareAndSpinKeepsItsPlace) {
    figure.scale = {2, 1, 1};
    figure.getPart(Hips)->rot.z = kHalfPi;
    figure.objFlag.set(ObjFlag::ScaleCompensated);
    cParts& head = *figure.getPart(Head);
    head.partsFlag.set(PartsFlag::Spin);
    head.spinAngle = kHalfPi;
    figure.calcParts();
    // The hips' own x axis has length 2 and the turn then points it along y. Had the figure's
    // scale been applied after the turn, this axis would have length 1 and the one across it
    // length 2.
    EXPECT_THAT(figure.getPart(Hips)->worldMatrix[0], IsAt({0, 2, 0}));
    EXPECT_THAT(*head.pos, IsAt({-0.6f, 1, 0}));
    // The hips' turn about z leaves the head's z axis alone, so the quarter spin shows as that
    // axis moving onto x. The position checked above does not take part in the spin.
    EXPECT_THAT(head.worldMatrix[2], IsAt(V1001));
}

TEST_F(Models, AFigureShowsItsTexturesAndCastsAShadow) {
    LevelCollision level;
    level.addFloor({-5, 0, -5}, {5, 0, 5});
    loadLevel(level);
    Sys.bgColor = 0xc8c8c8;
    lookAt({2.5f, 2.2f, 4}, {0, 0.9f, 0});
    figure.playMotion(TestFigure::Clip::Walk, {.startFrame = 7, .flags = MotionFlag::SeedRoot});
    figure.move();
    const auto drawWithShadow = [&] {
        return drawFrame([&] {
            figure.KageDraw();
            figure.Trans();
        });
    };
    Picture picture = drawWithShadow();
    savePicture(picture, "figure");
    EXPECT_THAT(colorAt(picture, chest), IsColor(200, 0, 0, 4));
    EXPECT_THAT(colorAt(picture, {0, 1.6f, 0.05f}), IsColor(0, 200, 0, 4));
    const cVec besideToe = figure.partPos(LeftToe) + V1001 * 0.1f;
    // The background is 200 in each channel, so a value below 180 beside the toe can come only
    // from the shadow.
    EXPECT_LT(colorAt(picture, besideToe) & 0xff, 180u);

    figure.kageFlag.set(KageFlag::Off);
    figure.setMeshDisplay("head", false);
    const Bytes exchange = loadBlob(writeTextureExchange({{}, {{"unknown", 0}, {"coat", 1}}}));
    // The exchange data holds two sets, numbered 0 and 1, so set 2 is refused. Set 1 also names a
    // texture the model does not have, which must not stop "coat" from being exchanged.
    EXPECT_FALSE(figure.setTextureExchange(figure.textureData, exchange, 2));
    EXPECT_TRUE(figure.setTextureExchange(figure.textureData, exchange, 1));
    figure.objFlag2.set(ObjFlag2::TextureExchange);
    picture = drawWithShadow();
    EXPECT_THAT(colorAt(picture, chest), IsColor(0, 200, 0, 4));
    // With the head's mesh hidden, the background shows where the green was.
    EXPECT_THAT(colorAt(picture, {0, 1.65f, 0.05f}), IsColor(200, 200, 200));
    EXPECT_THAT(colorAt(picture, besideToe), IsColor(200, 200, 200));
}

TEST_F(Models, FromAfarTheShadowIsOneDiscThatFadesWithHeight) {
    LevelCollision level;
    level.addFloor({-5, 0, -5}, {5, 0, 5});
    loadLevel(level);
    Sys.bgColor = 0xc8c8c8;
    lookAt({0, 10, 8}, {});
    figure.calcLights();
    const auto groundUnderFigureAt = [&](f32 height) {
        figure.setPos({0, height, 0});
        return colorAt(drawFrame([&] { figure.KageDraw(); }), {}) & 0xff;
    };
    // The shadow is darkest with the figure on the floor, weaker at height 1 and gone at 3, where
    // the background's 200 returns unchanged.
    EXPECT_LT(groundUnderFigureAt(0), groundUnderFigureAt(1));
    EXPECT_LT(groundUnderFigureAt(1), 190u);
    EXPECT_EQ(groundUnderFigureAt(3), 200u);
}

TEST_F(Models, ASeeThroughFigureShowsOnlyItsNearestSurface) {
    // Puts the arm behind the chest as the camera sees it. If both surfaces were blended, the arm
    // would add to the chest's half of 200 and the pixel would exceed 100.
    figure.getPart(LeftArm)->localPos->setXYZ({0, 0.1f, -0.5f});
    figure.alpha() = 0.5f;
    figure.objFlag.set(ObjFlag::Translucent);
    EXPECT_THAT(colorAt(draw(figure), chest), IsColor(100, 0, 0, 4));
}

// A fading body that stands a little farther off than another, but leans over him toward the camera, as a foe does who
// falls or is thrown against the hero: the one behind shows through the faded body, and once nothing of that body is
// left to see, nothing of it hides him. `faded` is darkened so that what is seen at the chest tells the two apart.
TEST_F(Models, AFadingBodyThatLeansOverAnotherNeverCutsHimOut) {
    TestFigure& faded = TestFigure::create(package);
    faded.setPos({0, 0, -0.6f});
    // The body stands 0.6 behind the other, but its chest comes forward by 1 and so ends up about
    // 0.4 in front.
    faded.getPart(Chest)->localPos->z += 1;
    faded.color.setXYZ({});
    faded.objFlag.set(ObjFlag::Translucent);
    faded.calcParts();
    const auto chestColor = [&](f32 opacity, TestFigure& before) {
        faded.alpha() = opacity;
        const Picture picture = drawFrame([&] {
            before.calcParts();
            // The order matters: the figure has to be in the picture before the faded body is
            // blended over it.
            before.Trans();
            faded.Trans();
        });
        savePicture(picture, "faded_body_over_figure_" + std::to_string(static_cast<int>(opacity * 10)));
        return colorAt(picture, chest);
    };
    // Half of black over 200 red leaves 100.
    EXPECT_THAT(chestColor(0.5f, figure), IsColor(100, 0, 0, 6)) << "seen through the faded body";
    EXPECT_THAT(chestColor(0, figure), IsColor(200, 0, 0, 4));

    // The one behind fading too: only the faded body's own opacity is taken from him.
    figure.alpha() = 0.5f;
    figure.objFlag.set(ObjFlag::Translucent);
    EXPECT_THAT(chestColor(0, figure), IsColor(100, 0, 0, 4));
}

TEST_F(Models, DistanceFadesThemAndChoosesTheirDetail) {
    const auto card = [](u32 color, Flags<ScrMeshFlag> flags) {
        return Mesh{.surfaces = {Surface().quad({-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}, {.color = color})},
                    .entry = {.flags = flags}};
    };
    ASSERT_TRUE(
        figure.setupModel(loadBlob(writeModel({card(0x80000080, {}), card(0x80800000, ScrMeshFlag::FarDetail)})),
                          loadBlob(writeTm3({{Image(8, 8, {200, 200, 200})}}))));
    figure.objFlag2.set(ObjFlag2::LinearDistanceFade);
    const struct {
        f32 distance;
        int red, blue;
    } cases[] = {{12, 200, 0}, {14, 0, 200}, {85, 0, 100}, {96, 0, 0}};
    // The near card is red and the far one blue, so the change of detail falls between 12 and 14.
    // At 85 half of the 200 is left, and at 96 nothing.
    for (const auto& [distance, red, blue] : cases) {
        lookAt({0, 0, distance}, {});
        EXPECT_THAT(colorAt(draw(figure), {}), IsColor(red, 0, blue, 4)) << distance;
    }
}

TEST_F(Models, AScreenSpaceModelIgnoresTheCameraAndIsLinkedOnce) {
    // The camera looks away from the model, so an ordinary draw would not show it.
    lookAt({50, 0, 0}, {60, 0, 0});
    ASSERT_TRUE(figure.setupModel(loadBlob(writeModel({{.surfaces = {Surface().box(V1111 * -5, V1111 * 5)}}})),
                                  figure.textureData));
    figure.objFlag.set(ObjFlag::ScreenSpace | ObjFlag::NeverClipped);
    figure.firstMesh->flags.set(MeshFlag::NoFog);
    figure.setPos({0, 0, -150});
    figure.rotOffset = {-180, -30, 0};
    figure.calcParts();
    const Picture picture = drawFrame([&] { figure.Trans_screen(); });
    // The offset of (-180, -30) counts in pixels from the screen's centre at (256, 224).
    EXPECT_THAT(picture.at(256 - 180, 224 - 30), IsColor(200, 0, 0, 4));
    EXPECT_THAT(picture.at(256, 224), IsColor(0, 0, 0));
}

TEST_F(Models, TheThreeStrongestLightsThatApplyAreChosen) {
    const auto add = [&](LightRecord record, f32 intensity) {
        LightState& state = World_light_work.current;
        record.a = base::kFloatLimit;
        record.c = intensity;
        record.position = V1111;
        state.lights[state.lightCount++] = {record, {}};
    };
    // The strongest light of all, but meant for enemies. The figure is not one, so index 0 must
    // not appear among its slots.
    LightRecord forEnemies = directionalLight(V0101, V1111);
    forEnemies.flags = LightFlag::LightsEnemies;
    add(forEnemies, 1);
    for (const f32 intensity : {0.2f, 0.9f, 0.5f, 0.7f}) {
        add(directionalLight(V0101, V1111), intensity);
    }
    add(skyLight(V1001, 0.5f), 1);
    figure.calcLights();
    // Indices 1 to 4 have intensities 0.2, 0.9, 0.5 and 0.7, so index 1 is dropped. The slots are
    // not sorted by strength: they hold 0.7, 0.5 and 0.9, which is why the first colour is 0.7.
    // The sky light takes no slot and has a place of its own.
    EXPECT_THAT(figure.lightSlots, testing::ElementsAre(4, 3, 2));
    EXPECT_THAT(World_light_work.scratch.lights[0].color, IsAt(V1111 * 0.7f));
    EXPECT_THAT(World_light_work.scratch.sky.direction, IsAt(V1001));
    EXPECT_EQ(World_light_work.scratch.sky.color.w, 0.5f);
}

}  // namespace
