// What the cameras and the model hiding put on the screen. Everything has one flat colour, so it can be measured there.

#include "core/disc/file_names.h"
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/event_writer.h"
#include "disc/formats/filter_writer.h"
#include "disc/sample/sample_disc.h"
#include "render/camera/hero_camera_fixture.h"
#include "scenario/progress/core_save.h"
#include "support/render_test.h"
#include "support/stage.h"
#include "support/whole_game.h"

namespace {

using disc::Surface;

// The values index kPaints and, through paints(), the room's textures, so all three must keep the
// same order.
enum Paintwork : u8 { Ground, Green, Blue };
constexpr disc::Rgba kPaints[] = {{90, 90, 90}, {0, 255, 0}, {0, 0, 255}};

std::vector<disc::Texture> paints() {
    std::vector<disc::Texture> textures;
    for (const disc::Rgba& color : kPaints) {
        textures.push_back({disc::Image(8, 8, color)});
    }
    return textures;
}

disc::Mesh block(const char* name, Paintwork paint, const cAabb& box) {
    return {name, {Surface(paint).box(box.min, box.max)}, {.flags = ScrMeshFlag::AlwaysClipTriangles}};
}

disc::Mesh ground() {
    return block("ground", Ground, {{-9, -1, -9}, {9, 0, 9}});
}

// The rectangle round all pixels of one paint.
struct Patch {
    // Looks at every second pixel each way, so an edge may be off by a pixel; the tolerances of
    // the tests leave room for that.
    Patch(const Picture& picture, Paintwork paint) {
        const auto isPaint = IsColor(kPaints[paint].r, kPaints[paint].g, kPaints[paint].b, 40);
        for (int y = 0; y < picture.height; y += 2) {
            for (int x = 0; x < picture.width; x += 2) {
                if (isPaint.Matches(picture.at(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
    }

    // With no pixel found, left keeps INT_MAX and right -1, so this is false.
    bool shows() const { return left <= right; }
    int middleX() const { return (left + right) / 2; }
    int middleY() const { return (top + bottom) / 2; }
    // Without the check an absent paint would give a huge negative number; 0 reads plainly in a
    // failed comparison.
    int height() const { return shows() ? bottom - top : 0; }

    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
};

// Of something one unit tall that squarely faces the camera.
f32 pixelsPerUnit(f32 distance, f32 fov = cCamera::kDefaultFov) {
    // 224 is half the picture's height. At distance 3 with a field of view of 40 degrees this
    // gives 224 / (3 * 0.364), about 205 pixels.
    return 224 / (distance * std::tan(base::radians(fov / 2)));
}

ACD_RECORD areaAround(const cVec& centre, f32 radius, ACD_RECORD record) {
    // The area's base is set one unit below the centre, so that a hero standing on the floor is
    // within it and not on its edge.
    record.area.AreaSet(centre - V0101, eAreaType::Circle, 2 * radius, 0, 3);
    return record;
}

// A green post, one unit tall, marks the hero's chest; a blue one his opponent's, two units ahead.
class CameraPicture : public HeroCameraTest {
protected:
    // Exactly one unit tall, from 0.8 to 1.8, so its height in pixels compares directly with
    // pixelsPerUnit.
    static constexpr cAabb kPost{{-0.05f, 0.8f, -0.05f}, {0.05f, 1.8f, 0.05f}};
    static constexpr cVec kAhead{0, 0, 2};

    CameraPicture() {
        resetRendering();
        enterRoom({.scenery = {ground(), block("hero", Green, kPost),
                               block("foe", Blue, {kPost.min + kAhead, kPost.max + kAhead})},
                   .textures = paints()});
        camera.setCamUpdate(false);
    }

    // Draws the stage as it stands, without advancing the camera; moving it first is up to the
    // test.
    static Picture shoot(const std::string& name) {
        const Picture picture = drawFrame(drawStage);
        savePicture(picture, "camera-" + name);
        return picture;
    }
};

TEST_F(CameraPicture, TheHeroCameraMovesThroughItsPresets) {
    settle();
    const Picture normal = shoot("normal");
    EXPECT_NEAR(Patch(normal, Green).height(), pixelsPerUnit(4), 8);
    // The post's middle is at 1.3 and the camera looks at 1.06, so the post sits 0.24 units above
    // the centre row; rows count downwards, hence the minus.
    EXPECT_NEAR(Patch(normal, Green).middleY(), 224 - 0.24f * pixelsPerUnit(4), 8);

    const struct {
        const char* name;
        eObjId opponent;
        f32 heroDistance;  // presets look at a point ahead of him
    } fights[] = {{"duel", 0x200, 2.35f}, {"large", 0x204, 3.65f}, {"rider", 0x26a, 5.6f}};
    // One dummy serves all three fights. Only its objId changes, and that alone selects the
    // preset.
    Dummy opponent(kAhead);
    hero.lockTarget = &opponent;
    for (const auto& fight : fights) {
        opponent.objId = fight.opponent;
        settle();
        const Picture picture = shoot(fight.name);
        const Patch heroPost(picture, Green), foePost(picture, Blue);
        const f32 expected = pixelsPerUnit(fight.heroDistance);
        // The tolerance is a tenth of the expected height, because that height more than doubles
        // between the farthest preset and the nearest.
        EXPECT_NEAR(heroPost.height(), expected, expected / 10) << fight.name;
        EXPECT_GT(foePost.left, heroPost.right + 20) << fight.name << ": the opponent shows past his right shoulder";
    }

    // The opponent is a local, so the hero must let go of it before the test ends; it also sends
    // the camera back to its normal view.
    hero.lockTarget = nullptr;
    settle();
    // Compared with the first picture and not with a computed place, which shows that no sideways
    // shift from the fights remains.
    EXPECT_NEAR(Patch(shoot("after"), Green).middleX(), Patch(normal, Green).middleX(), 2);
}

TEST_F(CameraPicture, AMotionPlaysToItsEndAndTheViewStaysThere) {
    // Advances only the camera manager, so the motion runs without the rest of the game.
    const auto play = [](int frames) {
        while (frames-- > 0) {
            CamManager.preMove();
        }
    };
    Sys.ticksPerFrame = 2;
    CamManager.setMotCamera();
    CamManager.motCamera.setMotion(loadBlob(disc::writeCameraShot(
        20, {.eye = {3, 1, 0}, .target = V0101}, {.eye = {6, 1, 2}, .target = kAhead + V0101, .fov = 20})));
    play(1);
    const Patch first(shoot("shot-start"), Green);
    // The shot starts 3 units to the side of the green post and looks straight at it, so the post
    // is centred, at column 256.
    EXPECT_NEAR(first.middleX(), 256, 2);
    EXPECT_NEAR(first.height(), pixelsPerUnit(3, 40), 8);

    // Twice the shot's length of 20, so the picture is taken well after the end and shows that the
    // last pose is held.
    play(40);
    EXPECT_TRUE(CamManager.motCamera.isEnded());
    const Patch last(shoot("shot-end"), Blue);
    EXPECT_NEAR(last.middleX(), 256, 2);
    // At the end the eye is 6 units from the blue post with a field of view of 20 degrees: about
    // 212 pixels, close to the first picture's 205 although the distance has doubled.
    EXPECT_NEAR(last.height(), pixelsPerUnit(6, 20), 8);
}

TEST_F(CameraPicture, AWildMotionDoesNotOutliveItsScene) {
    // NaN is the hardest of the three: it survives any easing, so once in the camera's carried
    // state it would not fade with time.
    for (const f32 wild : {NAN, 1e5f, 0.0f}) {
        const disc::CameraPose pose{.eye = V1111 * wild, .fov = wild, .roll = wild};
        CamManager.setMotCamera();
        CamManager.motCamera.setMotion(loadBlob(disc::writeCameraShot(5, pose, pose)));
        CamManager.preMove();
        // The wild pose is drawn as well, so that it passes through the renderer and not just the
        // camera's own arithmetic.
        drawFrame(drawStage);

        camera.setCamUpdate(true);
        CamManager.setPlCamera();
        // Time enough for the view to ease back from far away; what counts is that it arrives, not
        // how fast.
        run(600);
        EXPECT_NEAR(Patch(shoot("recovered"), Green).height(), pixelsPerUnit(4), 8) << wild;
    }
}

// The whole game in a yard with the sample hero, who has a blue pillar behind him.
class CameraYard {
public:
    static constexpr RoomId kRoom = 0x102;
    static constexpr cVec kCloseArea{5, 0, 0};

    // Both areas share a centre. One unit from it only the far area (radius 3) applies; at the
    // centre both do, and priority 1 beats 9. With easeRate 1 the distance is reached at once.
    static disc::Blob areaCameras() {
        constexpr ACD_RECORD kFar{.easeRate = 1, .distance = 12, .priority = 9};
        constexpr ACD_RECORD kClose{.easeRate = 1, .distance = 3, .priority = 1};
        return disc::writeAreaCameras({.distance = 4, .easeRate = 1},
                                      {areaAround(kCloseArea, 3, kFar), areaAround(kCloseArea, 0.5f, kClose)});
    }

    CameraYard(WholeGame& game, const disc::Blob& areas) : game_(game) {
        // Lies about 2 units behind the origin, between a hero who faces +z and a camera 4 units
        // behind him.
        constexpr cAabb kPillar{{-0.4f, 0, -2.2f}, {0.2f, 4, -1.8f}};
        disc::LevelCollision level;
        level.addFloor({-9, 0, -9}, {9, 0, 9});
        // The collision box names the scenery model it belongs to, which ties what blocks the
        // camera to what can be hidden.
        level.addBox(kPillar, {.models = {"pillar"}});
        const std::vector scenery{ground(), block("pillar", Blue, kPillar),
                                  block("post", Green, {{5.5f, 0.7f, -0.05f}, {5.55f, 1.7f, 0}})};
        disc::ByteWriter heaps;
        heaps.put(disc::SampleRoom().heaps);

        disc::FileSet files = sampleFiles();
        // Replaces or adds just this room's package among the sample files, and has to be done
        // before boot reads them.
        files[RoomFileName(kRoom, Language::UsEnglish).c_str()] =
            disc::PackageWriter()
                .add("RHT", heaps.take())
                .add("AKT", disc::writeLevelCollision(level))
                .add("SCP", disc::writeSceneryPackage(scenery, disc::writeTm3(paints())))
                .add("LI3", disc::writeLights({{}}))
                .add("FI2", disc::writeFilters())
                .add("ACD", areas)
                .build();
        game.boot(files, true);
        CoreSave.requestStageClear();  // at full health, so that nothing tints the picture
        game.enterRoom(kRoom);
    }

    Picture standAt(const cVec& position, f32 yaw, const std::string& name) const {
        Sys.player->setPos(position);
        Sys.player->rot.y = yaw;
        // Lets the camera jump to its place behind the new position, where easing would need many
        // frames.
        CamManager.plCamera.snapFrames = 2;
        game_.run(2);
        // Holds the view still for the last four frames, so the saved picture shows a settled one.
        CamManager.plCamera.setCamUpdate(false);
        game_.run(4);
        savePicture(shownPicture(), "camera-" + name);
        return shownPicture();
    }

private:
    // A reference, so standAt can be const and still run the game; the game must outlive the yard.
    WholeGame& game_;
};

TEST(CameraInGame, APillarHidesAndReturnsAndAreasTakeOverByPriority) {
    playWholeGame([](WholeGame& game) {
        const CameraYard yard(game, CameraYard::areaCameras());
        game.run(40);
        EXPECT_FALSE(Patch(yard.standAt({}, 0, "pillar-hidden"), Blue).shows());
        // Turned round, he has the camera on his other side and the pillar ahead of him, so it no
        // longer blocks the view and must be drawn again.
        EXPECT_TRUE(Patch(yard.standAt({}, kPi, "pillar-back"), Blue).shows());

        // At x = 6 he is 1 unit from the shared centre, outside the close area's 0.5.
        EXPECT_NEAR(Patch(yard.standAt({6, 0, 0}, 0, "far-area"), Green).height(), pixelsPerUnit(12), 8);
        EXPECT_NEAR(Patch(yard.standAt({5, 0, 0}, 0, "close-area"), Green).height(), pixelsPerUnit(3), 8);
    });
}

TEST(CameraInGame, ADamagedChunkLeavesTheNormalView) {
    playWholeGame([](WholeGame& game) {
        disc::Blob areas = CameraYard::areaCameras();
        // Writes into the third byte of the little-endian count, turning 2 records into 8,323,074,
        // far more than the chunk holds.
        areas[offsetof(ACD_HEADER, recordCount) + 2] = 0x7f;
        const CameraYard yard(game, areas);
        game.run(40);
        // On this spot the intact chunk gives distance 3, so a height that fits distance 4 shows
        // that its areas are not in use.
        EXPECT_NEAR(Patch(yard.standAt({5, 0, 0}, 0, "damaged"), Green).height(), pixelsPerUnit(4), 8);
    });
}

}  // namespace
