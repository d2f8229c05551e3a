/*
 * Builds a room from freshly written package data and fills it with actors and a jointed figure.
 * `enterRoom` stores the package and environment in `Sys` before the loaders run, since they take
 * no data as arguments. Actors register themselves in the object list, which `drawStage` walks to
 * update each one before anything is linked for drawing.
 */
#include "support/stage.h"

#include "core/objects/object_manager.h"
#include "disc/formats/package_writer.h"
#include "object/model/shadow.h"
#include "render/light/world_light.h"
#include "render/scroll_array.h"
#include "support/game_test.h"

void enterRoom(const StageRoom& room) {
    constexpr int kUpdatesToSettle = 300;
    disc::PackageWriter package;
    package.add("LI3", disc::writeLights({room.lights}));
    // A room without scenery gets no "SCP" block at all, while "LI3" is there in any case.
    if (!room.scenery.empty()) {
        package.add("SCP", disc::writeSceneryPackage(room.scenery, disc::writeTm3(room.textures)));
    }
    Sys.roomPackage = loadBlob(package.build());
    Sys.envChunk = room.environment.empty() ? Bytes() : loadBlob(room.environment);
    Sys.objFlags.set(StopFlag::Shadows);

    SetupScrollObj();
    LightData_RoomLoad(World_light_work);
    World_light_work.Light_curent_set(0);
    for (int i = 0; i < kUpdatesToSettle; ++i) {
        World_light_work.Move();
    }
}

objScroll& scenery(std::string_view name) {
    // The name must belong to the scenery of the room entered, as the search result is
    // dereferenced directly.
    return *scrArray.SearchScroll(PackName(name));
}

Actor& Actor::create(Bytes model, Bytes textures, const cVec& position) {
    Actor& actor = *ObjHeap.create<Actor>();
    actor.setId(0x200);
    actor.Initialize();
    EXPECT_TRUE(actor.setupModel(model, textures));
    actor.setPos(position);
    // Listed last, when model and position are set, so a walk of the list never meets a half-made
    // actor.
    registObj(&actor);
    return actor;
}

void Actor::castShadow() {
    static constexpr _COBJBASE_SHADOWDATA kDisc[] = {{.size = 0.8f, .part = 0, .quads = 1, .alpha = 200}};
    KageInit(&shadow_, kDisc);
    kageFlag.set(KageFlag::PartShadowAtAnyDistance);
}

void Actor::move() {
    // The parts are placed first, because the shadow belongs to part 0.
    calcParts();
    KageDraw();
}

Figure::Figure(u32 sides) {
    using disc::Skin;
    const u8 hips = bones.add({0, 0.95f, 0});
    const u8 chest = bones.add({0, 1.3f, 0}, hips);
    const u8 head = bones.add({0, 1.55f, 0}, chest);
    // The rings run from the neck down to the hips. The first and last have no radius and so close
    // the ends, and the ring at 1.1 is shared by both bones so that the waist can bend.
    body.loft({{{0, 1.52f, 0}, 0, 0, Skin::on(chest)},
               {{0, 1.46f, 0}, 0.22f, 0.12f, Skin::on(chest)},
               {{0, 1.3f, 0}, 0.21f, 0.14f, Skin::on(chest)},
               {{0, 1.1f, 0}, 0.16f, 0.11f, Skin::between(hips, chest)},
               {{0, 0.92f, 0}, 0.2f, 0.13f, Skin::on(hips)},
               {{0, 0.82f, 0}, 0, 0, Skin::on(hips)}},
              sides);
    // The top of the head is at 1.66 + 0.14 = 1.8, the figure's height.
    body.ellipsoid({0, 1.66f, 0}, {0.11f, 0.14f, 0.12f}, sides, {.skin = Skin::on(head)});

    // Answers its middle joint.
    const auto addLimb = [&](const cVec& root, const cVec& tip, f32 radius, u8 parent) {
        const u8 upper = bones.add(root, parent);
        // The lower bone starts halfway along the limb, which is where ring 3 of 6 lies.
        const u8 lower = bones.add(VecLerp(root, tip, 0.5f), upper);
        std::vector<disc::Ring> rings;
        for (int i = 0; i <= 6; ++i) {
            // Each ring is 6% of the radius thinner than the last, and the tip closes to a point.
            // An arm of 0.07 measures 0.07 * 0.82 = 0.0574 at the elbow and 0.049 at ring 5.
            const f32 size = i == 6 ? 0 : radius * (1 - 0.06f * i);
            const Skin skin = i == 3 ? Skin::between(upper, lower) : Skin::on(i < 3 ? upper : lower);
            rings.push_back({VecLerp(root, tip, i / 6.0f), size, size, skin});
        }
        body.loft(rings, sides);
        return lower;
    };
    for (const f32 side : {-1.0f, 1.0f}) {
        addLimb({0.1f * side, 0.95f, 0}, {0.16f * side, -0.05f, 0}, 0.1f, hips);
        // The second pass overwrites the first, so the joint on the +x side is kept, at x = (0.15
        // + 0.85) / 2 = 0.5.
        leftElbow = addLimb({0.15f * side, 1.4f, 0}, {0.85f * side, 1.4f, 0}, 0.07f, chest);
    }
}

void drawStage() {
    World_light_work.Move();
    for (cObj* object : objArray) {
        object->move();
    }
    ObjTrans();
}
