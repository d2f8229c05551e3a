// Room 0x003: a dark stage on which one effect of each particle class and each emitter kind is shown in turn.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/effects/exhibits.h"
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/ui/room_text.h"
#include "rooms/r003.h"
#include "rooms/r020.h"

namespace disc {

namespace {

using namespace effect_gallery;
using enum Material;

constexpr Daylight kNightfall{.sunDirection = {0.4f, -0.7f, -0.6f},
                              .sunColor = {0.3f, 0.3f, 0.38f},
                              .skyColor = {0.3f, 0.31f, 0.42f},
                              .zenith = {8, 10, 34},
                              .horizon = {36, 40, 78},
                              .clouds = {52, 54, 88},
                              .haze = {18, 120}};

constexpr f32 kHalfWidth = 6;
constexpr f32 kBack = -4;
constexpr f32 kFront = 3;

StageSet stage() {
    constexpr f32 kMargin = 8;
    StageSet set(kNightfall);
    // The ground runs kMargin past the bounds on every side: x from -14 to 14 and z from -12 to
    // 11.
    set.ground(Flagstones, {-kHalfWidth - kMargin, 0, kBack - kMargin}, {kHalfWidth + kMargin, 0, kFront + kMargin});
    // The flare's source drifts from over the low wall to behind the high one.
    set.piece().block(Brick, {-kHalfWidth, 0, kBack - 0.5f}, {0, 1.5f, kBack});
    set.piece().block(Brick, {0, 0, kBack - 0.5f}, {kHalfWidth, 4.5f, kBack});
    // One solid, 4.5 high, covers both walls, so the low one blocks as high up as the high one.
    set.piece().solid({-kHalfWidth, 0, kBack - 0.5f}, {kHalfWidth, 4.5f, kBack});
    // The front and the two sides get a solid without a block, so they have no bricks to show. The
    // sides stand at 3.6, well inside the walls' ends at 6.
    set.piece().solid({-kHalfWidth, 0, kFront}, {kHalfWidth, 2, kFront + 0.5f});
    for (const f32 side : {-3.6f, 3.6f}) {
        set.piece().solid({side - 0.2f, 0, kBack}, {side + 0.2f, 2, kFront});
    }
    // The profile runs from the bowl's floor (0.7, closed by its zero radius) out to the rim at
    // 0.8, in to the waist and down to the foot.
    set.piece({kBrazier})
        .shape(
            Masonry,
            Surface().loft(
                {{{0, 0.7f, 0}, 0, 0}, {{0, 0.8f, 0}, 0.35f, 0.35f}, {{0, 0.5f, 0}, 0.12f, 0.12f}, {{}, 0.25f, 0.25f}},
                8));
    return set;
}

EffectModel shard() {
    return {
        writeModel({{"shard",
                     {Surface().loft({{{0, 0.6f, 0}, 0, 0}, {{0, 0.1f, 0}, 0.45f, 0.3f}, {{0, -0.5f, 0}, 0, 0}}, 4)}}}),
        writeTm3({materialTextures()[base::toNumber(Brick)]})};
}

// Brightest near its foot.
EffectModel lightColumn() {
    Surface tube;
    // The end rings have a radius, so the tube is open and its inside can be seen. The back faces
    // are there for that.
    tube.loft({{{0, 2.6f, 0}, 0.8f, 0.8f}, {{0, 0.5f, 0}, 0.45f, 0.45f}, {{}, 0.7f, 0.7f}}, 12).addBackFaces();
    // Only the top ring, at 2.6, is above 2, so the mask touches its vertices alone. The others
    // keep all their bits.
    tube.forEachVertex([](Vertex& vertex) { vertex.color &= vertex.position.y > 2 ? gs::kKeepColor : ~0u; });
    return {writeModel({{"column", {tube}, {.flags = ScrMeshFlag::DepthSorted}}}), writeTm3({{paintArt(Art::Energy)}})};
}

// Its petals open.
EffectModel flower() {
    constexpr int kPetals = 6;
    constexpr u16 kFrames = 31;
    Skeleton bones;
    MotionWriter opening(kFrames);
    Surface petals;
    const u8 root = bones.add({});
    for (int i = 0; i < kPetals; ++i) {
        const f32 heading = Adjust_theta(kTwoPi * static_cast<f32>(i) / kPetals);
        const u8 part = bones.add({}, root);
        // The ellipsoid is centred at 0.5 with a half height of 0.5, so the petal's foot is at its
        // bone's origin and the petal hinges there.
        petals.ellipsoid({0, 0.5f, 0}, {0.2f, 0.5f, 0.04f}, 8, {.skin = Skin::on(part)});
        // Both keys hold the same heading, so only the tilt moves, from 0.1 to 1.1 radians over
        // frames 0 to 30.
        opening.rotate(part, {{0, {0.1f, heading, 0}}, {kFrames - 1, {1.1f, heading, 0}}}, Curve::Eased);
    }
    const Image blush = Image::generate(8, 32, [](int, int y) {
        return Rgba{255, 120, 190}.mixedWith(kWhite, y / 31.0f);
    });
    return {writeModel({{"flower", {petals}}}, bones), writeTm3({{blush}}), {opening.build()}};
}

}  // namespace

void addEffectGallery(SampleDisc& disc) {
    SampleRoom& room = disc.room(title::kEffectGalleryRoom);
    room.entries = {{kHeroPlace, 0.5f}};
    stage().addTo(room);

    EffectBlockWriter block;
    block.resource(kShardModel, shard()).resource(kColumnModel, lightColumn()).resource(kFlowerModel, flower());
    // Its number is one past the last exhibit's, so it can't collide with those added below.
    block.effect(kFlareElements, flareElements());
    MessageTexts texts{{kKeysHint, "{left-right}Effect   {start}Title"}};
    u16 number = 0;
    for (const Exhibit& exhibit : exhibits()) {
        // Effects count from 1 and texts from 0: the first exhibit is effect 1 and text 0.
        // `number` must therefore step only after both have used it.
        block.effect(number + 1, exhibit.emitters);
        texts.emplace(number++, exhibit.name);
    }
    // The fire sits at 0.75, between the brazier's floor at 0.7 and its rim at 0.8. It and the
    // effect area round it share area bit 0.
    room.package.add("ACD", writeAreaCameras(kUsualFraming))
        .add("EFF", block.build())
        .add("SSD", writeAreaEffects({{{.areaBit = 0}, fireAt(kBrazier + V0101 * 0.75f, 0.6f)}}))
        .add("EAR", writeEffectAreas({{.areaBit = 0, .area = roundArea(kBrazier, kBrazierReach)}}));
    addRoomMessages(room, texts);
}

}  // namespace disc
