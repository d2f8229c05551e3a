// The stage objects of the building, each on its own beside the sample hero in a walled room.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"
#include "collision/shape/collision_manager.h"
#include "core/objects/object_manager.h"
#include "object/model/mesh.h"
#include "roomobj/om_common.h"
#include "roomobj/stage/beam.h"
#include "roomobj/stage/fire.h"
#include "roomobj/stage/gate.h"
#include "roomobj/stage/hanging.h"
#include "roomobj/stage/liftable.h"
#include "roomobj/stage/pillar.h"
#include "roomobj/stage/plain.h"
#include "roomobj/stage/platform.h"
#include "roomobj/stage/siege.h"
#include "roomobj/stage/stage_props.h"
#include "scenario/prompt/action_button.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

// One NaN or infinite component is enough to fail, which catches a simulation that has blown up.
bool finite(const cVec& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Places stage objects in the hero's room and strikes them with a damage sphere of radius 0.3. The
// sphere has no offset, so a test has to aim at the surface it means to touch. Unlike a helper
// that waits, hit() plays just one frame, which leaves any cool-down between two blows to the
// test.
class StageTest : public FightTest {
protected:
    StageTest() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("ol/");
        });
        mountDisc(files);
        blow_ = g_DmgManage.CreateDamageGive(DMG_KIND::Player, nullptr);
        blow_->AddDamageCollSphere(blowPlace_, {0, 0, 0}, 0.3f);
        blow_->SetDamageCollActive(false);
    }

    // The cast gives null when the factory builds a different class for the id, so a test's null
    // check also checks the class. Position and angles are applied after Initialize, before any
    // frame is played.
    template <typename Class>
    Class* place(eObjId id, const cVec& at, const cVec& angles = {0, 0, 0}) {
        Class* object = nullptr;
        runInTask([&] {
            object = dynamic_cast<Class*>(CreateObj(id));
            if (object && object->Initialize()) {
                object->setPos(at);
                object->setRot(angles);
            }
        });
        return object;
    }

    // A blow by the hero's side that lands on whatever is at the point in the next frame.
    void hit(const cVec& point, s32 damage, s16 kind = 1) {
        // The place, amount and kind are all set before the collision goes live, so the one frame
        // sees the complete blow.
        MtxInitTransVec(blowPlace_, point);
        blow_->damage = damage;
        blow_->attackKind = kind;
        blow_->SetDamageCollActive(true);
        play(1);
        blow_->SetDamageCollActive(false);
    }

    void moveHeroTo(const cVec& at) {
        hero->setPos(at);
        // The previous position moves along with the new one. Otherwise code that compares the two
        // would take the jump for one frame of travel.
        hero->prevPos = at;
    }

private:
    cDamageGive* blow_ = nullptr;
    cMatrix blowPlace_;
};

TEST_F(StageTest, EveryHangingSettlesAndSnapsBackWhenMoved) {
    for (const eObjId id : {eObjId{0x40c}, eObjId{0x41c}, eObjId{0x430}}) {
        SCOPED_TRACE(id);
        auto* hanging = place<cClothHanging>(id, {4, 0, 4});
        ASSERT_NE(hanging, nullptr);
        const ClothStrands& layout = hanging->row().layout;
        const ClothStrand& first = layout.strands.front();
        const cParts& root = *hanging->getPart(first.root);
        // Parts of a strand follow each other, so the last one is root + partsPerStrand - 1. For a
        // root of 1 and four parts a strand, that is part 4.
        const cParts& end = *hanging->getPart(first.root + layout.partsPerStrand - 1);
        const f32 restDrop = root.pos->y - end.pos->y;
        for (int frame = 0; frame < 20000; ++frame) {
            // Only the object's own move() is called, without the rest of the frame. The long run
            // gives small errors time to grow, so that drift or a NaN would show.
            hanging->move();
        }
        for (const ClothNode& node : hanging->nodes) {
            EXPECT_TRUE(finite(node.position));
        }
        for (const cParts& part : hanging->parts()) {
            EXPECT_TRUE(finite(*part.pos));
        }
        // It still hangs down from its root, about as long as at rest.
        EXPECT_GT(root.pos->y - end.pos->y, restDrop * 0.8f);
        EXPECT_NEAR(end.pos->x, root.pos->x, restDrop * 0.3f);

        hanging->setPos({-4, 0, 4});
        // No move() runs after setPos, so the nodes must have been shifted by setPos itself. Equal
        // x in the first two nodes means the strand hangs straight, and a negative x means it left
        // its old place at 4.
        const ClothNode& top = hanging->cloth.node(first.column, 0);
        const ClothNode& below = hanging->cloth.node(first.column, 1);
        EXPECT_NEAR(top.position.x, below.position.x, 1e-4f);
        EXPECT_LT(top.position.x, 0);
        // Makes room before the next id is tried.
        ReleaseObj(hanging);
    }
}

TEST_F(StageTest, FallingPostStandsUntilTippedThenLiesFlat) {
    auto* post = place<cOl16>(0x416, {3, 0, 0});
    ASSERT_NE(post, nullptr);
    play(30);
    // Compared exactly, since a post that nobody tipped should not have turned at all.
    EXPECT_EQ(post->rot.x, 0);
    post->setAction(cOl16::Mode::Tip, 0);
    ASSERT_TRUE(playUntil([&] { return post->rot.x >= kPi / 2; }, 200));
    play(20);
    // The wait above accepts an angle past the quarter turn. This check requires the post to end
    // on exactly kPi / 2 and to stay there.
    EXPECT_EQ(post->rot.x, kPi / 2);
}

TEST_F(StageTest, BrokenPostBringsTheBeamDownOnWhoeverStandsUnder) {
    // The hero stands at the middle of the object, where the beam comes down.
    moveHeroTo({0, 0, 0});
    auto* beams = place<cStageBeams>(0x412, {0, 0, 0});
    ASSERT_NE(beams, nullptr);
    play(2);
    // An amount of 1 leaves the post at 0: it only shakes.
    hit({-3.5f, 1.0f, 0}, 1);
    EXPECT_EQ(beams->mode, cStageBeams::Mode::Shaken);
    // The shake has to end before the next blow, so that the change to Collapse starts from Stand.
    play(20);
    ASSERT_EQ(beams->mode, cStageBeams::Mode::Stand);
    const s16 vitalBefore = hero->vital;
    // The post is at 0 after the first blow, so any further damage brings the beam down.
    hit({-3.5f, 1.0f, 0}, 1);
    EXPECT_EQ(beams->mode, cStageBeams::Mode::Collapse);
    play(1);
    // The dead flag follows one frame after the mode changes, hence the extra frame.
    EXPECT_TRUE(beams->omStatus.has(OmStatus::OM_ST_DEAD));
    int frames = 0;
    while (!beams->isReleased() && frames < 120) {
        play(1);
        ++frames;
    }
    // Counts the frames from the dead flag to the release. The margin of 5 leaves room for small
    // changes in the timing of the fall.
    EXPECT_NEAR(frames, 60, 5);
    EXPECT_LT(hero->vital, vitalBefore);
}

TEST_F(StageTest, PillarTakesTwoHundredThenBreaksAndItsTopBouncesOnce) {
    moveHeroTo({0, 0, -8});
    auto* pillar = place<cOl0e>(0x40e, {0, 0, 0});
    ASSERT_NE(pillar, nullptr);
    play(2);
    // Its box blocks the way, but sight, blows and thrown things pass it.
    g_CollScr.Move();
    EXPECT_TRUE(ChkLine({0, 1, -3}, {0, 1, 3}));
    // The same line is clear once see-through surfaces are ignored, so the box is hit by movement
    // checks but not by those that pass such surfaces.
    EXPECT_FALSE(ChkLine({0, 1, -3}, {0, 1, 3}, {.ignore = SurfaceKind::SeeThrough}));
    hit({0, 1.2f, 1.0f}, 200);
    // The whole vital of 200 is spent, yet the pillar stands: reaching 0 only shakes it, and it
    // takes one more blow to break it.
    EXPECT_EQ(pillar->pillarVital, 0);
    EXPECT_EQ(pillar->mode, cOl0e::Mode::Stand);
    EXPECT_EQ(pillar->shakeCount, 5);
    play(10);
    // The shake moves the pillar, so its height has to be back at 0 afterwards, or repeated hits
    // would shift it.
    EXPECT_NEAR(pillar->getPos()->y, 0, 1e-6f);
    hit({0, 1.2f, 1.0f}, 1);
    EXPECT_EQ(pillar->mode, cOl0e::Mode::Break);
    play(1);
    // The collision box goes in the frame after the break, well before the pieces are released, so
    // the falling pillar no longer blocks the way.
    EXPECT_EQ(pillar->collBox, nullptr);
    // First the top has to finish falling, then the remaining phases have to run out. Two waits
    // show which of them hangs if one does.
    ASSERT_TRUE(playUntil([&] { return pillar->action != cOl0e::BreakAction::TopFalls; }, 200));
    ASSERT_TRUE(playUntil([&] { return pillar->isReleased(); }, 200));
}

TEST_F(StageTest, FakePillarFadesAsTheHeroNearsAndReturnsWhenHeLeaves) {
    moveHeroTo({0, 0, 20});
    auto* pillar = place<cOl0e>(0x40e, {0, 0, 0});
    ASSERT_NE(pillar, nullptr);
    // The result is not the new state: both this call and the later setFake(false) return false.
    EXPECT_FALSE(pillar->setFake(true));
    play(5);
    EXPECT_EQ(pillar->alpha(), 1);
    EXPECT_FALSE(pillar->canLockOn());
    moveHeroTo({0, 0, 10});
    // At a distance of 10 the alpha is only bounded, not given exactly. At 4 it has to be exactly
    // 0, and at 19 exactly 1 again after 70 frames.
    play(80);
    EXPECT_LE(pillar->alpha(), 0.5f);
    moveHeroTo({0, 0, 4});
    play(2);
    EXPECT_EQ(pillar->alpha(), 0);
    moveHeroTo({0, 0, 19});
    play(70);
    EXPECT_EQ(pillar->alpha(), 1);
    EXPECT_FALSE(pillar->setFake(false));
    // Turning the fake off returns the pillar to its ordinary standing mode.
    EXPECT_EQ(pillar->mode, cOl0e::Mode::Stand);
}

TEST_F(StageTest, SiegeStructureComesApartPartByPartAndThenIsDead) {
    moveHeroTo({0, 0, -10});
    auto* siege = place<cOl40>(0x440, {0, 0, 0});
    ASSERT_NE(siege, nullptr);
    g_CollScr.Move();
    EXPECT_TRUE(ChkLine({-3, 1, 0}, {3, 1, 0}));
    EXPECT_FALSE(ChkLine({-3, 1, 0}, {3, 1, 0}, {.ignore = SurfaceKind::SeeThrough}));
    siege->setVitalMax(50);
    EXPECT_EQ(siege->partMax[1], 50);
    // The top front gets twice the amount passed in: 50 gives 50 for part 1 and 100 for part 5.
    EXPECT_EQ(siege->partMax[5], 100);
    play(2);
    // The front and the top front at once: both lose the body's amount.
    hit({0, 1.05f, 1.2f}, 30);
    // The sphere touches both parts, and each loses the full 30 instead of sharing it: 50 - 30 =
    // 20 and 100 - 30 = 70.
    EXPECT_EQ(siege->partVital[1], 20);
    EXPECT_EQ(siege->partVital[5], 70);
    play(5);
    const cVec sides[] = {{0, 0.6f, 2.2f},     {0, 0.6f, -2.3f}, {-1.0f, 0.6f, -0.2f},
                          {1.0f, 0.6f, -0.2f}, {0, 1.6f, 1.0f},  {0, 1.6f, -0.6f}};
    for (const cVec& at : sides) {
        // 120 is more than the largest maximum of 100, so one blow is enough for each part. The
        // four frames after it keep the blows apart.
        hit(at, 120);
        play(4);
    }
    // One stage a frame: the back passes its six before its flag.
    ASSERT_TRUE(playUntil([&] { return siege->isDead(); }, 30));
    // Part 0 is skipped, as the check covers only the parts from 1 on.
    for (u32 part = 1; part < cOl40::kParts; ++part) {
        EXPECT_EQ(siege->broken[part], 1) << part;
    }
    play(100);
    // Dead does not mean gone here: the object stays in the room as a wreck.
    EXPECT_FALSE(siege->isReleased());
}

// The prompt stands on the side that the hero is on, and only while that side still stands.
TEST_F(StageTest, SiegeStructureOffersItsPromptOnlyOnAStandingSide) {
    auto* siege = place<cOl40>(0x440, {0, 0, 0});
    ASSERT_NE(siege, nullptr);
    // Sets the vital directly so that only the back falls, then waits for the object's own move to
    // raise the broken flag.
    siege->partVital[static_cast<u32>(cOl40::Part::Back)] = 0;
    ASSERT_TRUE(playUntil([&] { return siege->broken[static_cast<u32>(cOl40::Part::Back)] != 0; }, 30));
    const auto offersAt = [&](const cVec& at) {
        moveHeroTo(at);
        // Turns the hero toward the origin, where the structure stands. At {0, 0, -3} the angle is
        // 0, which faces +z, and at {3, 0, 0} it is -pi / 2.
        hero->rot.y = std::atan2(-at.x, -at.z);  // facing the structure
        bool offered = false;
        runInTask([&] {
            // Clears a request left from an earlier frame, so the answer comes from this one
            // move() alone. The hero's position and angle have to be set before it.
            g_ActBtn.reset();
            siege->move();
            offered = g_ActBtn.hasRequest();
        });
        return offered;
    };
    EXPECT_FALSE(offersAt({0, 0, -3})) << "behind, where the back is down";
    EXPECT_TRUE(offersAt({0, 0, 3})) << "before the front";
    EXPECT_TRUE(offersAt({3, 0, 0})) << "beside side B";
    EXPECT_TRUE(offersAt({-3, 0, 0})) << "beside side A";
    EXPECT_FALSE(offersAt({0, 0, 5})) << "beyond reach";
}

TEST_F(StageTest, PlatformShuttlesWithinItsTrackPausesAndCarriesTheHero) {
    auto* platform = place<cOl21>(0x421, {0, 0, 4});
    ASSERT_NE(platform, nullptr);
    platform->initMove({-6, 0, 4}, {6, 0, 4}, 120);
    // The hero is put on the platform after initMove, so that he is carried from the first frame
    // on.
    moveHeroTo(*platform->getPos());
    bool paused = false;
    for (int frame = 0; frame < 600; ++frame) {
        const f32 before = platform->getPos()->x;
        const f32 heroBefore = hero->getPos()->x;
        play(1);
        const f32 step = platform->getPos()->x - before;
        // A pause covers only some of the frames, so it is remembered once seen.
        paused = paused || platform->action == cOl21::Action::Pausing;
        EXPECT_GE(platform->getPos()->x, -6.2f);
        EXPECT_LE(platform->getPos()->x, 6.2f);
        // The hero's change in x has to match the platform's in each frame, including the frames
        // where it turns back or stands still.
        EXPECT_NEAR(hero->getPos()->x - heroBefore, step, 0.05f);
    }
    EXPECT_TRUE(paused);

    // A track along z, and one of no time.
    platform->initMove({0, 0, -6}, {0, 0, 6}, 60);
    play(300);
    EXPECT_GE(platform->getPos()->z, -6.3f);
    EXPECT_LE(platform->getPos()->z, 6.3f);
    platform->initMove({0, 0, 0}, {4, 0, 0}, 0);
    // A time of 0 would make distance over time infinite. Requiring exactly 0 also rejects a NaN.
    EXPECT_EQ(platform->velocity.x, 0);
}

TEST_F(StageTest, LiftablePropBreaksOnAHitAndFadesAfterItsPiecesFly) {
    moveHeroTo({0, 0, -6});
    auto* prop = place<cStageLiftable>(0x410, {0, 0, 0});
    ASSERT_NE(prop, nullptr);
    play(2);
    // A blow of amount 0 still counts as contact, so the prop shakes but loses nothing.
    hit({0, 0.6f, 0}, 0);
    EXPECT_EQ(prop->mode, cStageLiftable::Mode::Hit);
    play(16);
    EXPECT_EQ(prop->mode, cStageLiftable::Mode::Wait);
    hit({0, 0.6f, 0}, 5);
    EXPECT_EQ(prop->mode, cStageLiftable::Mode::Break);
    // Full alpha after 29 frames and a partial one 8 frames later place the start of the fade
    // between the two, after the pieces have had time to fly.
    play(29);
    EXPECT_EQ(prop->alpha(), 1);
    play(8);
    EXPECT_LT(prop->alpha(), 1);
    EXPECT_GT(prop->alpha(), 0);
    ASSERT_TRUE(playUntil([&] { return prop->isReleased(); }, 20));
    EXPECT_TRUE(prop->omStatus.has(OmStatus::OM_ST_DEAD));
}

TEST_F(StageTest, EveryThinRowSetsUpItsNumbers) {
    // Walks each table and compares the built object with its row, so a new row is checked without
    // a new test. The objects share one place, so each is released before the next is made.
    for (const PropRow& row : kPropRows) {
        SCOPED_TRACE(row.id);
        auto* prop = place<cStageProp>(row.id, {0, 0, 6});
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->vital, 1);
        EXPECT_EQ(prop->pieceCount, row.pieces);
        EXPECT_EQ(prop->hitSeNo, -1);
        EXPECT_EQ(prop->breakSeNo, row.breakSe);
        EXPECT_EQ(prop->breakEffId, row.effectId);
        EXPECT_EQ(prop->dmgTake != nullptr, row.take.kind != TakeShape::Kind::None);
        // The damage source exists only for rows with a blast radius above 0. Its amount is 0, so
        // it reports its kind to what it touches but takes no vital.
        EXPECT_EQ(GiveInUse(prop->dmgGive), row.blastRadius > 0);
        if (GiveInUse(prop->dmgGive)) {
            EXPECT_EQ(prop->dmgGive->attackKind, kBlastKind);
            EXPECT_EQ(prop->dmgGive->damage, 0);
        }
        EXPECT_EQ(prop->omAttr.has(OmAttr::OM_AT_STRONG_ONLY), row.strongOnly);
        EXPECT_EQ(prop->omAttr.has(OmAttr::OM_AT_NO_DAMAGE), row.noDamage);
        EXPECT_EQ(prop->dmgTake->flags.has(DamageFlag::ThroughWalls), row.throughWalls);
        ReleaseObj(prop);
    }
    for (const PaneRow& row : kPaneRows) {
        auto* pane = place<cStagePane>(row.id, {0, 2, 6});
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->vital, 1);
        EXPECT_NE(pane->dmgTake, nullptr);
        ReleaseObj(pane);
    }
    for (const SlideDoorRow& row : kSlideDoorRows) {
        // The rows share a base class, so the object is placed as cOmBase and then cast. A null
        // result means that the id built something other than a sliding door.
        auto* door = dynamic_cast<cOmDoor2*>(place<cOmBase>(row.id, {0, 0, 6}));
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->openLength, row.openLength);
        EXPECT_EQ(door->doorSize.x, row.size.x);
        EXPECT_NE(door->collBox, nullptr);
        ReleaseObj(door);
    }
    for (const HingedDoorRow& row : kHingedDoorRows) {
        auto* door = dynamic_cast<cOmDoor*>(place<cOmBase>(row.id, {0, 0, 6}));
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->pieceCount, 1);
        EXPECT_TRUE(door->omAttr.has(OmAttr::OM_AT_NO_DAMAGE));
        // A hinged door takes no damage in any row, yet may still have a shape that notices hits,
        // depending on the row.
        EXPECT_EQ(door->dmgTake != nullptr, row.take.kind != TakeShape::Kind::None);
        ReleaseObj(door);
    }
    for (const LiftRow& row : kLiftRows) {
        auto* prop = place<cStageLiftable>(row.id, {0, 0, 6});
        ASSERT_NE(prop, nullptr);
        EXPECT_TRUE(prop->canCarry());
        EXPECT_EQ(prop->vital, 1);
        ReleaseObj(prop);
    }
}

TEST_F(StageTest, PropsBreakAsTheirRowsSay) {
    moveHeroTo({0, 0, -8});
    auto* crate = place<cOl18>(0x418, {0, 0, 0});
    auto* charge = place<cOl32>(0x432, {6, 0, 0});
    ASSERT_TRUE(crate && charge);
    play(2);
    // The big crate shrugs off weak blows and takes strong ones.
    hit({0, 1, 2.3f}, 30);
    EXPECT_EQ(crate->mode, cOmScrfix::Mode::Wait);
    // Same point and same amount as the blow before, so only the kind decides that this one breaks
    // the crate.
    hit({0, 1, 2.3f}, 30, kBlastKind);
    EXPECT_EQ(crate->mode, cOmScrfix::Mode::Break);
    // The charge takes no blows at all, and goes off when told.
    hit({6, 0.5f, 0.6f}, 30, kBlastKind);
    EXPECT_EQ(charge->mode, cOmScrfix::Mode::Wait);
    // Breaks the charge by command, the way that its immunity to blows does not stop.
    charge->setBreak();
    play(2);
    EXPECT_TRUE(charge->omStatus.has(OmStatus::OM_ST_DEAD));
    // Both references are taken while the objects still exist, since they are what shows the
    // release afterwards.
    const ObjRef<cOmBase> crateLeft(crate), chargeLeft(charge);
    ASSERT_TRUE(playUntil([&] { return !crateLeft && !chargeLeft; }, 80));
}

TEST_F(StageTest, PaneShattersOnTheFirstBlow) {
    moveHeroTo({0, 0, -8});
    auto* pane = place<cOl31>(0x431, {0, 1, 0});
    ASSERT_NE(pane, nullptr);
    play(2);
    hit({0, 1, 0.15f}, 1);
    // The mode is read right after the single frame of the blow, so there is no shaking stage in
    // between.
    EXPECT_EQ(pane->mode, cOmGlass::Mode::Break);
    ASSERT_TRUE(playUntil([&] { return pane->isReleased(); }, 80));
}

TEST_F(StageTest, SlidingDoorOpensAndClosesByItsLength) {
    auto* door = place<cOl0a>(0x40a, {0, 0, 6});
    ASSERT_NE(door, nullptr);
    door->setOpen();
    ASSERT_TRUE(playUntil([&] { return door->isOpen(); }, 60));
    // The door opens upward, and 4.2 is how far it travels from its place at 0.
    EXPECT_NEAR(door->getPos()->y, 4.2f, 1e-3f);
    door->setClose();
    ASSERT_TRUE(playUntil([&] { return !door->isOpen(); }, 200));
    EXPECT_NEAR(door->getPos()->y, 0, 1e-3f);
}

TEST_F(StageTest, GatesOpenAndCloseOnTheirControls) {
    auto* leaf = place<cOl22>(0x422, {-6, 0, 6});
    auto* panel = place<cOl26>(0x426, {0, 0, 6});
    auto* slider = place<cOl29>(0x429, {6, 0, 6});
    ASSERT_TRUE(leaf && panel && slider);
    EXPECT_TRUE(leaf->setOpen());
    EXPECT_TRUE(panel->setOpen());
    slider->setOpen();
    ASSERT_TRUE(playUntil([&] { return slider->isOpen(); }, 30));
    // The slider was placed at x 6 and moves 0.7 along x, so it stops at 6.7.
    EXPECT_NEAR(slider->getPos()->x, 6.7f, 1e-3f);
    ASSERT_TRUE(playUntil([&] { return leaf->isOpen() && panel->isOpen(); }, 200));
    // The leaf turns its part 0, while the panel turns the object itself, so the two angles are
    // read from different places.
    EXPECT_NEAR(leaf->getPart(0)->rot.x, -kPi / 2, 1e-3f);
    EXPECT_EQ(panel->rot.x, -kPi / 2);
    // Shut again at once, and the slider slides back.
    leaf->setCloseFix();
    // No frame is played after setCloseFix(), so both the flag and the angle have to change within
    // the call.
    EXPECT_FALSE(leaf->isOpen());
    EXPECT_EQ(leaf->getPart(0)->rot.x, 0);
    slider->setClose();
    ASSERT_TRUE(playUntil([&] { return !slider->isOpen(); }, 30));
    EXPECT_NEAR(slider->getPos()->x, 6, 1e-3f);
}

TEST_F(StageTest, BatteredGateClosesWhenItsVitalRunsOut) {
    moveHeroTo({0, 0, -8});
    auto* gate = place<cOl1b>(0x41b, {0, 0, 0});
    ASSERT_NE(gate, nullptr);
    play(2);
    // The point is given in the space of the gate's part 0 and carried into the world by that
    // part's matrix, which keeps the aim right however the gate stands. It is worked out again for
    // the second blow because the gate is moving by then.
    hit(cVec{0, 0, 2.28f} * gate->getPart(0)->worldMatrix, 200);
    // The vital may go below 0: a blow of 200 that ends at -80 means it started at 120.
    EXPECT_EQ(gate->vital, -80);
    EXPECT_TRUE(gate->isActive());
    hit(cVec{0, 0, 2.28f} * gate->getPart(0)->worldMatrix, 200);
    // Once the vital has run out, further blows take nothing while the gate closes.
    EXPECT_EQ(gate->vital, -80);
    ASSERT_TRUE(playUntil([&] { return !gate->isActive(); }, 200));
    EXPECT_EQ(gate->open, 0);
    EXPECT_NEAR(gate->getPart(0)->rot.x, 0, 1e-3f);
}

TEST_F(StageTest, MechanismMovesBetweenPosesAndLightsItsFire) {
    auto* mechanism = place<cOl2b>(0x42b, {0, 0, 6});
    ASSERT_NE(mechanism, nullptr);
    EXPECT_EQ(mechanism->getState(), 1);
    mechanism->setOpen();
    play(1);
    // Asking for the open pose from state 1 starts no movement.
    EXPECT_FALSE(mechanism->isActive());
    mechanism->setClose();
    play(30);
    EXPECT_TRUE(mechanism->isActive());
    // The state still names the old pose while the parts are moving. It changes to 2 only when the
    // movement ends.
    EXPECT_EQ(mechanism->getState(), 1);
    ASSERT_TRUE(playUntil([&] { return !mechanism->isActive(); }, 40));
    EXPECT_EQ(mechanism->getState(), 2);
    // kPoses is indexed by state and then by part, so this is the angle of part 1 in state 2.
    EXPECT_NEAR(mechanism->getPart(1)->rot.y, cOl2b::kPoses[2][1].y, 1e-3f);
    mechanism->setFire();
    mechanism->setFire();
    // The fire is a flag and not a count: two calls to set it still give 1, and the first call to
    // clear it is enough.
    EXPECT_EQ(mechanism->fire, 1);
    mechanism->clearFire();
    mechanism->clearFire();
    EXPECT_EQ(mechanism->fire, 0);
}

TEST_F(StageTest, ContraptionHealsAndOnceSmashedStartsItsFire) {
    moveHeroTo({0, 0, -8});
    auto* contraption = place<cOl2c>(0x42c, {0, 0, 0});
    ASSERT_NE(contraption, nullptr);
    play(2);
    // Carries a point in the object's own space into the world, so the aim does not depend on
    // where the object stands.
    const cVec spot = cVec{0, 1.5f, 0.5f} * contraption->worldMatrix;
    hit(spot, 40);
    // 297 - 40 = 257. After 165 quiet frames the vital is back at 297 and goes no higher.
    EXPECT_EQ(contraption->vital, 257);
    play(165);
    EXPECT_EQ(contraption->vital, 297);
    // 300 is more than the healed 297, so a single blow smashes it.
    hit(spot, 300);
    EXPECT_EQ(contraption->mode, cOl2c::Mode::Smashed);
    play(1);
    // The start of the fire and the fire itself are separate stages: the first is reported one
    // frame after the smash, the second some time later, and Done follows a frame after that.
    EXPECT_TRUE(contraption->isFireStart());
    EXPECT_FALSE(contraption->isFire());
    ASSERT_TRUE(playUntil([&] { return contraption->isFire(); }, 60));
    play(1);
    EXPECT_EQ(contraption->mode, cOl2c::Mode::Done);
}

// Every stage class at once, driven through its controls and broken where it breaks, with slow motion on and off.
TEST_F(StageTest, ZooOfEveryClassRunsTwoThousandFramesAndLeavesNothingBehind) {
    // Both counts are taken before anything is placed, so they can be compared with the counts
    // after everything is released.
    const u32 freeUnits = g_CollisionManager.freeCount();
    const u32 solids = g_CollScr.solidCount();
    std::vector<ObjRef<cOmBase>> zoo;
    for (eObjId id = 0x400; id <= 0x440; ++id) {
        // The range holds 65 ids. Four single ones, the 13 from 0x433 to 0x43f and 0x42a are
        // skipped, which leaves the 47 asserted below.
        const bool plain = id == 0x40b || id == 0x40f || id == 0x41e || id == 0x427 || (id >= 0x433 && id < 0x440);
        if (plain || id == 0x42a) {
            continue;
        }
        const u32 n = static_cast<u32>(zoo.size());
        // A grid seven wide with steps of 3.5: n = 8 stands in column 1 of row 1, at x -7 and z
        // -7. The last row ends at n = 46, which leaves a free corner for the hero.
        auto* object = place<cOmBase>(id, {-10.5f + 3.5f * (n % 7), 0, -10.5f + 3.5f * (n / 7)});
        ASSERT_NE(object, nullptr) << id;
        zoo.emplace_back(object);
    }
    ASSERT_EQ(zoo.size(), 47u);
    moveHeroTo({11, 0, 11});
    // Picks the controls by class, and round changes which one is used. Classes without controls
    // of their own fall through to setBreak().
    const auto drive = [&](cOmBase* object, int round) {
        const bool even = round % 2 == 0;
        if (auto* door = dynamic_cast<cOmDoor2*>(object)) {
            even ? door->setOpen() : door->setClose();
        } else if (auto* leaf = dynamic_cast<cOl22*>(object)) {
            // The cast to void gives both branches of the conditional the same type, since
            // setOpen() returns a value and setCloseFix() is used without one.
            even ? (void)leaf->setOpen() : leaf->setCloseFix();
        } else if (auto* panel = dynamic_cast<cOl26*>(object)) {
            panel->setOpen();
        } else if (auto* slider = dynamic_cast<cOl29*>(object)) {
            even ? slider->setOpen() : slider->setClose();
        } else if (auto* gate = dynamic_cast<cOl1b*>(object)) {
            gate->setClose();
        } else if (auto* mechanism = dynamic_cast<cOl2b*>(object)) {
            round % 3 == 0   ? (void)mechanism->setClose()
            : round % 3 == 1 ? (void)mechanism->setInit()
                             : (void)mechanism->setOpen();
            even ? mechanism->setFire() : mechanism->clearFire();
        } else if (auto* pillar = dynamic_cast<cOl0e*>(object)) {
            pillar->setFake(round % 4 == 1);
        } else if (auto* platform = dynamic_cast<cOl21*>(object)) {
            // The track is laid around the platform's current position, so each round restarts it
            // from wherever it happens to be.
            platform->initMove(*platform->getPos() - cVec{2, 0, 0}, *platform->getPos() + cVec{2, 0, 0}, 40);
            platform->setCollisionActive(even);
        } else if (auto* post = dynamic_cast<cOl16*>(object)) {
            post->setAction(cOl16::Mode::Tip, 0);
        } else if (auto* hanging = dynamic_cast<cClothHanging*>(object)) {
            hanging->setPos(*hanging->getPos() + cVec{0, 0, even ? 0.5f : -0.5f});
        } else if (auto* siege = dynamic_cast<cOl40*>(object)) {
            siege->setVitalMax(round % 5 == 0 ? 0 : 40);
        } else {
            object->setBreak();
        }
    };
    for (int frame = 0; frame < 2000; ++frame) {
        // The speed changes every 100 frames: frames 0 to 99 run at full speed, 100 to 199 at
        // half.
        Sys.gameSpeed = (frame / 100) % 2 ? 0.5f : 1.0f;
        if (frame % 40 == 0) {
            for (cOmBase* object : zoo) {
                if (object) {
                    drive(object, frame / 40);
                }
            }
        }
        // The target changes each frame, so over 2000 frames each of the 47 gets its turn at least
        // 42 times. As 47 is not a multiple of 3, each meets both kinds of blow.
        cOmBase* target = zoo[frame % zoo.size()];
        if (!target) {
            // A turn whose object is gone still plays a frame, so the number of frames does not
            // depend on what has broken.
            play(1);
        } else {
            hit(*target->getPos() + cVec{0, 0.8f, 0}, 60, frame % 3 ? kBlastKind : 1);
        }
    }
    // Sys is global, so the normal speed is put back before the clean-up frames.
    Sys.gameSpeed = 1;
    // The props, panes, liftables, hinged doors, beams and pillar have all broken and gone.
    EXPECT_GE(std::ranges::count_if(zoo, [](const ObjRef<cOmBase>& object) { return !object; }), 30);
    for (cOmBase* object : zoo) {
        if (object) {
            for (const cParts& part : object->parts()) {
                EXPECT_TRUE(finite(*part.pos)) << object->objId;
            }
            EXPECT_TRUE(finite(*object->getPos())) << object->objId;
            ReleaseObj(object);
        }
    }
    // Gives the releases some frames to take effect before the counts are compared.
    play(5);
    EXPECT_EQ(g_CollisionManager.freeCount(), freeUnits);
    EXPECT_EQ(g_CollScr.solidCount(), solids);
}

// Not a test of speed: it prints what the objects' own moves cost, for the record.
TEST_F(StageTest, StandingRoomOfFortyObjectsCostsLittle) {
    std::vector<cOmBase*> room;
    const eObjId standing[] = {0x400, 0x403, 0x406, 0x40a, 0x40c, 0x40e, 0x410, 0x412, 0x418, 0x41c};
    for (u32 n = 0; n < 40; ++n) {
        // Ten ids used four times each make 40 objects, eight to a row.
        room.push_back(
            place<cOmBase>(standing[n % std::size(standing)], {-10.5f + 3 * (n % 8), 0, -10 + 4.0f * (n / 8)}));
    }
    play(10);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    constexpr int kFrames = 300;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (cOmBase* object : room) {
            // Calls move() directly instead of playing frames, so the figure leaves out the hero,
            // collision and the rest of the game.
            object->move();
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
    std::printf("40 standing stage objects: %.3f ms of moves a frame\n", ms);
    SUCCEED();
}

TEST_F(StageTest, LiftablesAreCarriedThrownAndDroppedAndBreakWhereTheyLand) {
    moveHeroTo({0, 0, 0});
    auto* pot = place<cStageLiftable>(0x410, {0, 0, 1});
    auto* crate = place<cStageLiftable>(0x411, {3, 0, 1});
    ASSERT_TRUE(pot && crate);
    play(2);
    pot->SetParent(hero);
    // A carried object cannot be picked up again and takes no hits until it is let go.
    EXPECT_FALSE(pot->canCarry());
    EXPECT_TRUE(pot->omStatus.has(OmStatus::NoTarget));
    moveHeroTo({-2, 0, 0});
    play(3);
    // The pot started at x 0 and is now at the hero's -2, so it follows the one who carries it.
    EXPECT_NEAR(pot->getPos()->x, -2, 1e-3f);
    pot->SetThrow({0, 0.05f, 0.3f});
    ASSERT_TRUE(playUntil([&] { return pot->mode == cStageLiftable::Mode::Break; }, 120));
    EXPECT_GT(pot->getPos()->z, 1.5f);
    // Throwing makes the pot a target again, so the flag does not stay on after the carry.
    EXPECT_FALSE(pot->omStatus.has(OmStatus::NoTarget));
    ASSERT_TRUE(playUntil([&] { return pot->isReleased(); }, 60));

    crate->SetParent(hero);
    play(2);
    // Dropping is the second way out of a carry: no velocity is given, and the crate still breaks
    // when it reaches the ground.
    crate->SetFall();
    ASSERT_TRUE(playUntil([&] { return crate->mode == cStageLiftable::Mode::Break; }, 120));
    play(1);
    // The crate swaps its whole mesh for its remains.
    EXPECT_TRUE(crate->getMeshPtr(1)->isHidden());
    EXPECT_FALSE(crate->getMeshPtr(0)->isHidden());
    ASSERT_TRUE(playUntil([&] { return crate->isReleased(); }, 60));
}

TEST_F(StageTest, HingedDoorOpensAwayFromTheHeroWhoPushesAndClosesBehindHim) {
    moveHeroTo({0, 0, 0});
    auto* door = dynamic_cast<cOmDoor*>(place<cOmBase>(0x420, {0.875f, 0, 2.5f}));
    ASSERT_NE(door, nullptr);
    play(2);
    // Holds the stick fully forward, which walks the hero along +z toward the door at 2.5.
    const Input forward{.leftY = 127};
    // The fixture leaves the level's moving solids to the test.
    const auto solidsFollow = [] { g_CollScr.Move(); };
    int pushed = 0;
    while (!door->isOpen() && pushed < 120) {
        // The callback refreshes the moving solids during play, so the door blocks the hero where
        // it currently stands.
        play(1, forward, solidsFollow);
        ++pushed;
    }
    ASSERT_TRUE(door->isOpen());
    // The hero is still in front of the door when it opens, so the closed door held him back while
    // he pushed.
    EXPECT_LT(hero->getPos()->z, 2.5f);
    EXPECT_GE(door->pushCount, cOmDoor::kPushFrames);
    play(60, forward, solidsFollow);
    // Walking on takes him through the opening. The door closes afterwards, with no input at all.
    EXPECT_GT(hero->getPos()->z, 4);
    play(60, {}, solidsFollow);
    EXPECT_FALSE(door->isOpen());
}

TEST_F(StageTest, BreakingKegFlashesItsBlastOnWhatStandsBeside) {
    moveHeroTo({0, 0, -8});
    auto* keg = place<cOl14>(0x414, {0, 0, 0});
    auto* contraption = place<cOl2c>(0x42c, {0.9f, -0.8f, 0});
    ASSERT_TRUE(keg && contraption);
    play(2);
    keg->setBreak();
    int touched = 0;
    for (int frame = 0; frame < 8; ++frame) {
        play(1);
        // Counts the frames in which the blast touches the contraption. At least one must, and no
        // more than the number of frames for which a breaking object keeps its blast live.
        if (contraption->dmgTake->isHit()) {
            EXPECT_EQ(contraption->dmgTake->attackKind, kBlastKind);
            ++touched;
        }
    }
    EXPECT_GE(touched, 1);
    EXPECT_LE(touched, cOmScrfix::kBreakGiveFrames);
    // A blast of amount 0 takes nothing.
    EXPECT_EQ(contraption->vital, contraption->vitalMax);
}

}  // namespace
