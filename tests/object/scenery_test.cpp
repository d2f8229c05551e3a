/*
 * Builds room scenery from mesh entries and checks the drawn colours and the state that the pieces
 * end up with. load() packs one two-coloured card per entry into the room package and has the
 * scenery set up from it; frame() then advances everything by one step and returns the picture.
 * The colour at a point tells which half of a card lies there, and so how it has scrolled or
 * turned.
 */
#include "core/objects/object_list.h"
#include "disc/formats/image_writer.h"
#include "disc/formats/model_writer.h"
#include "disc/formats/package_writer.h"
#include "object/math/half_float.h"
#include "object/model/mesh.h"
#include "object/model/pools.h"
#include "object/placed/obj_scroll.h"
#include "render/camera/camera.h"
#include "render/light/world_light.h"
#include "render/scroll_array.h"
#include "support/level.h"
#include "support/render_test.h"

namespace {

using namespace disc;
using enum ScrMeshFlag;

class Scenery : public RenderTest {
protected:
    Scenery() { LightData_RoomLoad(World_light_work); }

    // One card for each entry. Its left half is red and its right half blue.
    void load(const std::vector<SCR_MESH>& entries) {
        std::vector<Mesh> meshes;
        for (const SCR_MESH& entry : entries) {
            meshes.push_back({.surfaces = {Surface().grid({-1, -1, 0}, {2, 0, 0}, {0, 2, 0}, 2, 2)}, .entry = entry});
        }
        const Image image = Image(16, 16, {0, 0, 200}).fill(0, 0, 8, 16, {200, 0, 0});
        Sys.roomPackage =
            loadBlob(PackageWriter().add("SCP", writeSceneryPackage(meshes, writeTm3({{image}}))).build());
        SetupScrollObj();
    }

    // The index counts the objects that were built, which differs from the entry's number once an
    // entry before it has failed.
    objScroll& piece(u32 index = 0) { return static_cast<objScroll&>(*scrArray[index]); }

    Picture frame() {
        return drawFrame([&] {
            // Pieces move first, then their layers, and only then is anything drawn, so a picture
            // shows the complete state of its frame.
            std::ranges::for_each(scrArray, &cObj::move);
            cScrArray::moveLayers(scrMoveArray);
            std::ranges::for_each(scrArray, &cObj::Trans);
        });
    }

    const cVec left{-0.5f, 0, 0};
};

TEST_F(Scenery, ScrollsItsTexture) {
    load({{.scrollSpeedU = F32toF16(0.5f), .scrollSpeedV = F32toF16(-0.75f)}});
    // Half a texture per frame swaps the red and blue halves, so the left side alternates: blue
    // now, red in the next frame.
    EXPECT_THAT(colorAt(frame(), left), IsColor(0, 0, 200, 4));
    EXPECT_THAT(colorAt(frame(), left), IsColor(200, 0, 0, 4));
    // Two steps of -0.75 make -1.5. Whole turns are dropped and the sign is kept, which leaves
    // -0.5.
    EXPECT_EQ(piece().firstMesh->scrollV, -0.5f);
    Sys.objFlags.set(StopFlag::Scenery);
    // Another step would have turned this side blue again; staying red shows that the scroll has
    // stopped.
    EXPECT_THAT(colorAt(frame(), left), IsColor(200, 0, 0, 4));
}

TEST_F(Scenery, RotatesAndFacesTheCamera) {
    load({{.spinSpeed = {0, 0, 90}}, {.position = {0, 0, -9}, .flags = FaceCameraY}});
    // A quarter turn per frame brings the red left half to the bottom, and the next one carries it
    // to the right, which leaves blue on the left.
    EXPECT_THAT(colorAt(frame(), {0, -0.5f, 0}), IsColor(200, 0, 0, 4));
    EXPECT_THAT(colorAt(frame(), left), IsColor(0, 0, 200, 4));
    // Seen from behind, a card that turns to the camera has its red half on the +x side; one that
    // stood still would show blue there.
    lookAt({0, 0, -14}, {0, 0, -9});
    EXPECT_THAT(colorAt(frame(), {0.5f, 0, -9}), IsColor(200, 0, 0, 4));
}

TEST_F(Scenery, PulsesAndDarkens) {
    load({{.flags = FastPulse, .darkening = 255, .pulseSpeed = 192, .pulseDepth = 255}});
    Sys.frameCount = 0;
    // A quarter of a period each frame; the colour follows a frame later.
    for (const int red : {200, 100, 0, 100, 200}) {
        EXPECT_THAT(colorAt(frame(), left), IsColor(red, 0, 0, 4));
    }
    piece().setBit(objScroll::ScrollFlags::NoPulse);
    piece().baseColor = V1111;
    scrArray.fadeLength = 4;
    scrArray.fadeCounter = 3;
    // Three of four fade steps at full darkening leave a quarter of the light: 200 / 4 = 50.
    EXPECT_THAT(colorAt(frame(), left), IsColor(50, 0, 0, 4));
}

TEST_F(Scenery, FadesNearTheCameraAndIsPushedByIt) {
    load({{.nearFadeDistance = F32toF16(4)}, {.position = {3, 0, 0}, .flags = CameraPush}});
    lookAt({0, 0, 3.05f}, {});
    frame();
    // 255 times 0.5 cubed is 31.9, cut down to 31.
    EXPECT_EQ(piece(0).nearAlpha, 31) << "halfway into the fade, cubed";

    lookAt({3, 0, 50}, {3, 0, 0});
    frame();
    EXPECT_EQ(piece(0).nearAlpha, 255);
    // The push is towards the camera, which stands on the +z side.
    EXPECT_THAT(*piece(1).pos, IsAt({3, 0, 0.5f}));
}

TEST_F(Scenery, TakesItsRangeTestAndProgramFromItsEntry) {
    load({{.farDistance = 50},
          {.flags = NightOnly | SkipClearTexels},
          {.flags = DayOnly | NoDepthWrite | AlwaysClipTriangles}});
    frame();
    // The entry's 50 becomes ten times as much, and the fade band is 15 percent of that: 500 *
    // 0.15 = 75.
    EXPECT_EQ(piece().drawDistance, 500);
    EXPECT_EQ(piece().fadeBand, 75);
    const auto testOf = [&](u32 index) { return piece(index).firstMesh->packets.heads[0].test.low; };
    EXPECT_THAT((std::array{testOf(0), testOf(1), testOf(2)}), testing::ElementsAre(0x517fd, 0x5000d, 0x51001));
    EXPECT_EQ(piece(0).drawProgram, VuProgram::UnlitNoClip);
    EXPECT_EQ(piece(2).drawProgram, VuProgram::Unlit);
    Sys.roomDrawParam = 5;
    frame();
    // The program is chosen again while frames run and not fixed at loading, so a change of the
    // room's parameter reaches pieces that already exist.
    EXPECT_EQ(piece(0).drawProgram, VuProgram::Unlit);

    EXPECT_TRUE(piece(1).isClip() && !piece(2).isClip());
    scrArray.darkened = true;
    // No frame is run in between: isClip() has to follow the darkened state at once.
    EXPECT_TRUE(!piece(1).isClip() && piece(2).isClip());

    constexpr u64 kBlends[] = {0x44, 0x41, 0x49, 0xa1, 0x09, 0x48, 0x42, 0x06, 0x06};
    // Only the low byte depends on the index, and the last two indices share one value.
    for (u32 index = 0; index < std::size(kBlends); ++index) {
        MeshSetBlend(*piece().firstMesh, index);
        EXPECT_EQ(piece().firstMesh->packets.heads[1].alpha.low, 0x8000000000 | kBlends[index]);
    }
}

TEST_F(Scenery, AnEntryThatCannotBeBuiltLeavesNoObject) {
    // Leaves room for a single mesh. The entry with the NaN position must not use it up, the
    // second entry takes it, and the third finds none left.
    MeshPoolInit(1);
    load({{.position = {NAN, 0, 0}}, {.layer = 7}, {}});
    ASSERT_EQ(scrArray.size(), 1);
    EXPECT_EQ(piece().displayGroup, 7);
    // The piece keeps its entry's number, 1, although it is the first object in the array.
    EXPECT_EQ(piece().param, 1);
}

}  // namespace
