/*
 * Checks what is hidden when it stands between the camera and the hero, and what muffles a sound.
 * Level surfaces carry the names of scenery models and the placement keys of objects. HideModelMgr
 * is set up after the level is loaded, and Update() then compares the line of sight with those
 * surfaces and with the boxes of doors and marked objects. Results are read from the mesh for
 * scenery and from a flag for objects.
 */
#include "render/camera/hide_model.h"

#include "collision/level/collision_scroll.h"
#include "core/objects/object_list.h"
#include "object/model/mesh.h"
#include "object/placed/obj_scroll.h"
#include "render/camera/hero_camera_fixture.h"
#include "render/scroll_array.h"
#include "roomobj/om_base.h"

namespace {

// Scenery with a name and a mesh that is never drawn.
struct Scenery : objScroll {
    explicit Scenery(const char* name) {
        // Only the characters are copied, without a terminator and without a length check, so the
        // name must fit the field.
        std::memcpy(&record.name, name, std::strlen(name));
        entry = &record;
        firstMesh = &mesh;
        scrArray.add(this);
    }
    // The mesh is a member and is destroyed before the base destructor runs, so the base must not
    // be left with a pointer to it.
    ~Scenery() override { firstMesh = nullptr; }

    SCR_MESH record;
    MESH_WORK mesh;
};

struct Prop : cOmBase {
    explicit Prop(const cVec& position) {
        setId(0x310);
        setPos(position);
        objbaseArray.add(this);
    }
    void move() override {}
    bool isHidden() const { return emFlag.has(EmFlag::ClippedThisFrame); }
};

// The camera is four units behind the hero, at -z.
class ModelHiding : public HeroCameraTest {
protected:
    ModelHiding() { level.addFloor({-9, 0, -9}, {9, 0, 9}); }

    // The level keeps the pillars added before, so each call loads it again with one more and has
    // to repeat Setup() for the new surfaces.
    void addPillar(f32 x, f32 z, const disc::CollisionSurface& surface) {
        level.addBox({{x - 0.1f, 0, z - 0.1f}, {x + 0.1f, 4, z + 0.1f}}, surface);
        loadLevel(level);
        hiding.Setup();
    }

    disc::LevelCollision level;
    HideModelMgr hiding;
};

TEST_F(ModelHiding, APillarBetweenCameraAndHeroHidesAndReturns) {
    const Scenery pillar("pillar"), beside("beside"), farBeside("far");
    Prop lamp({}), other({});
    lamp.placementKey = 77;
    // Neither the name "missing" nor the key 5 matches anything here. Such an entry must not keep
    // the ones after it from being hidden.
    addPillar(-0.1f, -2, {.models = {"missing", "pillar"}, .objects = {5, 77}});
    // The line of sight runs along x = -0.2. This pillar's near edge is 0.77 from it and still
    // counts as in the way, while the next one's is 1.04 away and does not.
    addPillar(0.67f, -2.5f, {.models = {"beside"}});
    addPillar(0.94f, -3.5f, {.models = {"far"}});
    hiding.Update();
    EXPECT_TRUE(pillar.mesh.isHidden() && beside.mesh.isHidden() && lamp.isHidden());
    EXPECT_FALSE(farBeside.mesh.isHidden() || other.isHidden());

    hero.pos->x = 5;
    camera.setCamUpdate(false);
    // While hiding is stopped, Update() leaves everything as it was, even though the hero has
    // moved away from the pillar.
    Sys.objFlags.set(StopFlag::ModelHiding);
    hiding.Update();
    EXPECT_TRUE(pillar.mesh.isHidden());
    Sys.objFlags.reset();
    hiding.Update();
    EXPECT_FALSE(pillar.mesh.isHidden() || lamp.isHidden());

    CamManager.setSubScrCamera();
    pCamWork->target = {0.4f, 1, 0};
    pCamWork->position = {0.4f, 1, -3};
    hiding.Update();
    EXPECT_TRUE(pillar.mesh.isHidden()) << "half a unit beside another camera's line of sight";
    // The reset shows everything again at once, without another Update().
    hiding.ResetHiddenModels();
    EXPECT_FALSE(pillar.mesh.isHidden() || lamp.isHidden());
}

TEST_F(ModelHiding, DoorsHideByTheirSolidAndMarkedObjectsByTheirBox) {
    loadLevel(level);
    Prop door({0, 1, -1}), crate({0, 1, -2}), marked({0, 1, -3});
    // The three have equal boxes and solids in the same line. The crate has neither the door
    // attribute nor the flag, so it must stay visible.
    door.omAttr.set(OmAttr::OM_AT_DOOR);
    marked.emFlag.set(EmFlag::HideBeforeCamera);
    for (Prop* prop : {&door, &crate, &marked}) {
        prop->box.setMinMax(-1, 1, -1, 1, -0.1f, 0.1f);
        g_CollScr.AddBox(prop, &prop->worldMatrix, {}, {}, {2, 2, 0.2f}, BoxFacesOf());
    }
    g_CollScr.Move();
    hiding.Update();
    EXPECT_TRUE(door.isHidden() && marked.isHidden());
    EXPECT_FALSE(crate.isHidden());

    // Without a living hero there is nothing to keep in view, so the door comes back.
    hero.markReleased();
    hiding.Update();
    EXPECT_FALSE(door.isHidden());
}

TEST_F(ModelHiding, SoundIsMuffledByAnythingButItsOwnModels) {
    Scenery speaker("speaker");
    addPillar(0, 1, {.models = {"speaker"}});
    addPillar(0, 2, {.kind = SurfaceKind::SoundPasses});
    addPillar(0, 4, {});
    // The list of a sound's own models ends with a null pointer. With it the first pillar is
    // ignored and the second lets sound pass, so the way to z = 3 is open. Without it the first
    // pillar blocks, and beyond z = 4 the plain one blocks in either case.
    objScroll* const own[] = {&speaker, nullptr};
    EXPECT_FALSE(ChkScrollOcclusion(own, {0, 1, 0}, {0, 1, 3}));
    EXPECT_TRUE(ChkScrollOcclusion({}, {0, 1, 0}, {0, 1, 3}));
    EXPECT_TRUE(ChkScrollOcclusion(own, {0, 1, 0}, {0, 1, 5}));
}

}  // namespace
