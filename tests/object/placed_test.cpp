/*
 * Exercises placed objects: how they follow a parent, choose meshes and textures by motion or id,
 * fade before the camera, are looked up and find paths. The puppet tests share a figure and a
 * simple object that uses the same motion pack, and mostly change one of them, call move() and
 * read the result. The other tests put objects into the global game state and query it.
 */
#include "core/objects/object_list.h"
#include "disc/formats/image_writer.h"
#include "disc/formats/package_writer.h"
#include "disc/formats/path_writer.h"
#include "game/game.h"
#include "object/model/mesh.h"
#include "object/placed/obj_cock.h"
#include "object/placed/obj_simple.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "support/level.h"
#include "support/render_test.h"
#include "support/test_figure.h"

namespace {

using namespace disc;
using enum TestFigure::Part;

class Puppets : public RenderTest {
protected:
    Puppets() {
        // The pack has to be in place before Initialize(), which is called on a puppet that has no
        // other source of a model here.
        puppet.motionPack = figure.motionPack;
        puppet.Initialize();
    }

    TestFigure& figure = TestFigure::create(loadBlob(TestFigure::package()));
    cObjSimple& puppet = *ObjHeap.create<cObjSimple>();
};

TEST_F(Puppets, ShadowsGoByObjectId) {
    using enum cObjSimple::ShadowType;
    const std::pair<eObjId, cObjSimple::ShadowType> cases[] = {
        {0x264, Wide}, {0x265, Human}, {0x266, None}, {0x230, Disc}, {0x641, Human}, {0x635, None}, {0x300, None}};
    for (const auto& [id, type] : cases) {
        EXPECT_EQ(cObjSimple::getShadowType(id), type) << id;
    }
}

TEST_F(Puppets, FollowAParentsPartWhileItLives) {
    figure.setPos({5, 0, 0});
    // A quarter turn about y carries the offset's +z onto +x, so the puppet's head belongs at 5 +
    // 1 = 6, at the head's own height of 1.6.
    figure.rot.y = kHalfPi;
    figure.alpha() = 0.5f;
    figure.calcParts();
    puppet.SetParentInfo(&figure, Head, {0, 0, 1}, {});
    // PartCount is one past the last part. The call must be refused and leave the attachment to
    // the head as it was.
    puppet.SetParentInfo(&figure, PartCount, {}, {});
    puppet.attachType = cObjSimple::AttachType::ThreeParts;
    puppet.move();
    EXPECT_THAT(puppet.partPos(Head), IsAt({6, 1.6f, 0}));
    EXPECT_EQ(puppet.alpha(), 0.5f);

    cHeap::destroy(&figure);
    // Moves the puppet away from where it followed, so that any further pull from the destroyed
    // parent would show as a change of x.
    puppet.pos->x = 0;
    puppet.move();
    EXPECT_EQ(puppet.pos->x, 0);
}

TEST_F(Puppets, TheMotionChoosesTheHands) {
    Skeleton bones;
    // Adds bones until number 27 is reached, because the hands are chosen from the rotation of
    // part 27.
    while (bones.add({}) < 27) {
    }
    std::vector<Mesh> meshes;
    for (const char* name : {"RH_00", "RH_01", "RH_02", "LH_00", "LH_01", "HD_01"}) {
        meshes.push_back({.name = name, .surfaces = {Surface().box({}, V1111)}});
    }
    puppet.motionPack =
        loadBlob(PackageWriter().add("MD", TestFigure::model()).add("MD", writeModel(meshes, bones)).build());
    // Selects the second of the two models in the pack, the one with the hand meshes, and so must
    // precede Initialize().
    puppet.SetPackIndex(1);
    ASSERT_TRUE(puppet.Initialize());
    puppet.SetOneBodyFlag(true);
    puppet.getPart(27)->rot = {0.5f, 0, -0.2f};
    puppet.move();
    std::vector<bool> shown;
    for (const MESH_WORK& mesh : puppet.meshes()) {
        shown.push_back(!mesh.isHidden());
    }
    // In the order of the names above, just RH_02 and LH_00 stay visible: one mesh for each hand,
    // and HD_01 hidden with the rest.
    EXPECT_THAT(shown, testing::ElementsAre(false, false, true, true, false, false));
}

TEST_F(Puppets, TheirIdSaysWhereTheTextureExchangesLie) {
    const Blob exchange = writeTextureExchange({{}, {{"face", 0}}});
    const Blob textures = writeTm3({{.image = Image(8, 8), .name = "coat"}, {.image = Image(8, 8), .name = "face"}});
    puppet.motionPack = loadBlob(PackageWriter().add("TM3", textures).set(17, "TXE", exchange).build());
    // The exchange sits in entry 17, and only 0x227 leads there. That id comes last so that its
    // table is still in place for the check after the loop.
    for (const eObjId id : {0x200, 0x228, 0x227}) {
        puppet.setId(id);
        puppet.SetTexChange(1);
        EXPECT_EQ(puppet.objFlag2.has(ObjFlag2::TextureExchange), id == 0x227);
    }
    // Group 1 replaces "face", texture 1, with texture 0; group 0 is empty.
    EXPECT_EQ(puppet.textureExchange[1], 0);
}

TEST_F(Puppets, SpringsSwingWithinTheirLimits) {
    BustSpring bust;
    RingSprings rings;
    bust.move(figure, true);
    figure.getPart(29)->rot.x = 0.1f;
    bust.move(figure, false);
    bust.move(figure, false);
    EXPECT_NEAR(figure.getPart(29)->rot.x, 0.05f, 1e-4f);

    rings.push = 1;
    rings.move(figure, false);
    EXPECT_FLOAT_EQ(figure.getPart(30)->localPos->x, -0.175f);
    EXPECT_FLOAT_EQ(figure.getPart(35)->localPos->x, 0.275f);
    // A push is used up by a single move, so it has to be set again for the next one.
    EXPECT_EQ(rings.push, 0);
}

TEST_F(Puppets, TheCockpitHostCopiesAPoseAndHidesAfterItsTime) {
    objCock& host = *ObjHeap.create<objCock>();
    host.Initialize();
    host.setupModel(figure.modelData, nullptr);
    Skeleton bones;
    bones.add({0, 7, 0});
    // The host took the full model first; now its source shrinks to a single bone at height 7. The
    // pose copy must cope with a source that has fewer parts: the chest ends at 7.4, which is the
    // copied 7 plus the host's own 0.4.
    figure.setupModel(loadBlob(writeModel({{.surfaces = {Surface().box({}, V1111)}}}, bones)), nullptr);
    host.source = &figure;
    host.mode = objCock::Mode::Start;
    int updates = 0;
    // The clip test precedes each move, so 301 means still visible after 300 moves. The bound of
    // 400 ends the loop if the host never hides.
    for (; !host.isClip() && updates < 400; ++updates) {
        host.move();
    }
    EXPECT_EQ(updates, 301);
    EXPECT_THAT(host.partPos(Chest), IsAt({0, 7.4f, -150}));
}

using GameObjects = GameTest;

TEST_F(GameObjects, FadeWhileTheyHideTheHero) {
    Sys.player = ObjHeap.create<pl00>();
    pCamWork->position = {0, 1, 6};
    const struct {
        f32 z;
        f32 alpha;
        bool translucent;
    } cases[] = {{3.5f, 0, false}, {3.4f, 0.216f, true}, {2, 1, false}, {-1, 1, false}};
    for (const auto& each : cases) {
        Dummy object({0, 0, each.z});
        object.calcCamFade();
        EXPECT_NEAR(object.alpha(), each.alpha, 1e-4f);
        EXPECT_EQ(object.objFlag.has(ObjFlag::Translucent), each.translucent);
    }
}

TEST_F(GameObjects, TheNearestLiveOneOfAnIdIsFound) {
    Dummy far({10, 0, 0}), gone({1, 0, 0}), near({5, 0, 0});
    for (Dummy* object : {&far, &gone, &near}) {
        object->setId(0x300);
        objArray.add(object);
    }
    // Still in the list and closest to the origin, but no longer eligible.
    gone.markReleased();
    // Without a position there is nothing to measure from, and the object added first is returned.
    EXPECT_EQ(GetNearObj(0x300), &far);
    EXPECT_EQ(GetNearObj(0x300, &V0001), &near);
    // The limit is exclusive: the object at exactly 5 is not found.
    EXPECT_EQ(GetNearObj(0x300, &V0001, 5), nullptr);
}

TEST_F(GameObjects, PlanAPathStraightOrRoundAWall) {
    LevelCollision level;
    level.addFloor({-20, 0, -20}, {20, 0, 20});
    level.addBox({{-10, 0, -1}, {4, 3, 1}});
    loadLevel(level);
    const auto useGraph = [](const std::vector<cVec>& nodes) {
        Game.pathFinding.reset();
        Game.pathFinding.setData(loadBlob(writePathData(nodes, {{0, 1, 0, {}}, {1, 2, 0, {}}, {2, 3, 0, {}}})));
    };
    Game.lodScale = 0.5f;
    useGraph({{0, 0, -3}, {6, 0, -3}, {6, 0, 3}, {0, 0, 3}});
    Dummy walker({0, 0, -4});
    cVec next;

    walker.searchPath({3, 0, -8});
    EXPECT_TRUE(walker.getPathPos(&next));
    // The way is clear, so the length is the straight distance: 3 across and 4 along give 5.
    EXPECT_FLOAT_EQ(walker.pathLength, 5);

    walker.searchPath({0, 0, 4});
    EXPECT_FALSE(walker.getPathPos(&next));
    EXPECT_THAT(next, IsAt({6, 0, -3})) << "it skips the node beside it";
    // Three links of 6 each. The unit from the walker to the graph and the unit from its last node
    // to the goal are not counted.
    EXPECT_FLOAT_EQ(walker.pathLength, 18);

    // Halfway up a ramp no node is on its level, so it joins the nearest link.
    useGraph({{-6, 4, -3}, {6, 0, -3}, {6, 0, 3}, {0, 0, 3}});
    // The first link falls from 4 at x -6 to 0 at x 6, so at x 0 it passes at height 2, the
    // walker's own.
    walker.setPos({0, 2, -4});
    walker.searchPath({0, 0, 4});
    EXPECT_EQ(walker.nearestLink, 0);
    EXPECT_THAT(walker.pathTarget, IsAt({6, 0, -3}));
    // The path data is global and would otherwise reach later tests.
    Game.pathFinding.reset();
}

}  // namespace
