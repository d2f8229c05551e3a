/*
 * Drives room gimmicks through their public controls and checks their state, flags, positions and
 * lifetimes after set numbers of frames. The fixture advances the world in two ways: play moves
 * the objects, while run also lets the scenario's tasks work after them, which prompts, pages and
 * rewards need. A prompt is tested by calling an object's move inside a task, with the action
 * button reset before and, to accept it, moved after. State lives in globals such as Sys, g_Sce,
 * g_EmManage and CoreSave, so a test sets what it depends on before it acts. An ObjRef stands in
 * for the raw pointer wherever an object may remove itself. The last test needs no scene and only
 * compares two tables.
 */
#include <gtest/gtest.h>

#include "collision/damage/damage_manage.h"
#include "core/package.h"
#include "core/task/task.h"
#include "enemy/em_manage.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "object/obj_ref.h"
#include "player/heat.h"
#include "render/camera/cam_manager.h"
#include "roomobj/gimmick_fixture.h"
#include "roomobj/scenery/arm_hands.h"
#include "roomobj/scenery/cloth_curtain.h"
#include "roomobj/scenery/fire_spitter.h"
#include "roomobj/scenery/fused_bomb.h"
#include "roomobj/scenery/guarded_gate.h"
#include "roomobj/scenery/hazards.h"
#include "roomobj/scenery/lift.h"
#include "roomobj/scenery/minor_props.h"
#include "roomobj/scenery/reward_pot.h"
#include "roomobj/scenery/shot.h"
#include "roomobj/scenery/swing_door.h"
#include "roomobj/scenery/top.h"
#include "roomobj/scenery/tutorial_marker.h"
#include "rooms/rf09.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "ui/cockpit/cockpit.h"

namespace {

// Callers fold the result into a flag with &= on each frame, so one frame with a NaN or an
// infinity fails the test even if the position recovers later.
bool finite(const cVec& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// The gimmicks with the scenario's tasks running, as room modules and prompts start them.
class WorksGimmicks : public Gimmicks {
protected:
    // The Gimmicks part is constructed before this runs and destroyed after the reset below, so
    // the scenario starts and is reset while the base fixture still exists.
    WorksGimmicks() { g_Sce->systemInit(); }
    ~WorksGimmicks() override { g_Sce->softReset(); }

    // Frames with the scenario's tasks after the objects.
    void run(int frames) {
        // One object update is paired with one task pass, so a task that sleeps for some passes
        // has waited for as many object updates.
        for (; frames > 0; --frames) {
            play(1);
            runInTask([] { g_Sce->taskMgr.run(); });
        }
    }

    // Lets `ask` offer its prompts and takes the best with the circle button.
    void accept(const std::function<void()>& ask) {
        runInTask([&] {
            // Requests left from an earlier call are dropped first, so only what `ask` offers can
            // be taken.
            g_ActBtn.reset();
            ask();
            // The press is written after `ask` has run and cleared after the button has moved, so
            // neither the asking object nor a later frame sees it.
            Sys.pad.key.keysPressed = Key::Circle | Key::Action;
            g_ActBtn.move();
            Sys.pad.key.keysPressed = {};
        });
    }

    // Whether `ask` offers a prompt at all.
    bool offers(const std::function<void()>& ask) {
        // Filled in by reference from the task's body, so this relies on runInTask having run that
        // body before it returns.
        bool offered = false;
        runInTask([&] {
            g_ActBtn.reset();
            // With no key held and no g_ActBtn.move() call, the prompt is only noticed and not
            // taken. A test can therefore call this and then accept the same prompt.
            Sys.pad.key.keysPressed = {};
            ask();
            offered = g_ActBtn.hasRequest();
        });
        return offered;
    }

    void standBefore(const cVec& point, f32 distance) {
        // Heading 0 looks along +z, so a hero on the -z side of the point faces it. He takes the
        // point's own height, as a prompt may also ask for the same level.
        hero->setPos({point.x, point.y, point.z - distance});
        hero->rot.y = 0;
    }

    // A blow of the hero's side, which hits whatever is near the point in the next frame.
    void heroStrike(const cVec& point, s32 damage) {
        // The matrix only carries the point. The sphere is placed half a unit above it, so a point
        // at an object's foot still meets the body.
        cMatrix place;
        MtxInitTransVec(place, point);
        cDamageGive* const blow = g_DmgManage.CreateDamageGive(DMG_KIND::Player, nullptr);
        blow->AddDamageCollSphere(place, {0, 0.5f, 0}, 0.8f);
        blow->damage = damage;
        blow->attackKind = 1;
        play(1);
        // The blow exists for a single frame, so it cannot land again later. With the four frames
        // that follow for the reaction, each call costs five frames.
        g_DmgManage.ReleaseDamageGive(blow);
        play(4);
    }

    void pressDecide() {
        // Only the tasks run here and the objects stand still. The key is cleared after that one
        // pass, so a second page or prompt does not take the same press.
        Sys.pad.key.keysPressed = Key::Decide;
        runInTask([] { g_Sce->taskMgr.run(); });
        Sys.pad.key.keysPressed = {};
    }
};

// The colour of the open face.
cVec faceColour(cOm5a& gate) {
    // The first mesh on the layer speaks for the whole layer. Without such a mesh the result is a
    // default cVec.
    for (const MESH_WORK& mesh : gate.meshes()) {
        if (mesh.layer == cOm5a::kOpenFace) {
            return mesh.colorFactor;
        }
    }
    return {};
}

// One visible mesh is enough for a yes. A layer without meshes counts as not shown.
bool layerShown(cOm5a& gate, u32 layer) {
    for (const MESH_WORK& mesh : gate.meshes()) {
        if (mesh.layer == layer && !mesh.flags.has(MeshFlag::Hidden)) {
            return true;
        }
    }
    return false;
}

// ---- The lift

TEST_F(WorksGimmicks, TheLiftQueuesSixteenAndRefusesAnEmptyRequest) {
    auto* const lift = place<cOm53>(OmId::EnemyLift);
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->setGetOffEm(1), 0) << "nothing is queued";
    // Each request uses its own number, from 40 upward, so the queue is filled without repeating
    // an enemy.
    for (u32 setNo = 0; setNo < cOm53::kSlots; ++setNo) {
        EXPECT_EQ(lift->setGetOnEm(setNo + 40), 1);
    }
    EXPECT_EQ(lift->setGetOnEm(99), 0) << "a seventeenth is refused";
    // The queue is full at this point, so the refusal comes from the count of zero and not from a
    // lack of enemies.
    EXPECT_EQ(lift->setGetOffEm(0), 0) << "nobody asked for";
    EXPECT_EQ(lift->liftRiseWait, cOm53::kDefaultRiseWait);
}

TEST_F(WorksGimmicks, TheLiftSinksDeliversOpensAndClosesItsDoorsAndRises) {
    auto* const lift = place<cOm53>(OmId::EnemyLift, {0, 6, 4});
    ASSERT_NE(lift, nullptr);
    // Three are queued and one is asked for below, which leaves 3 - 1 = 2 in the queue at the
    // bottom.
    for (u32 setNo : {70u, 71u, 72u}) {
        lift->setGetOnEm(setNo);
    }
    ASSERT_EQ(lift->setGetOffEm(1), 1);
    ASSERT_TRUE(playUntil([&] { return lift->step == cOm53::RideStep::Bottom; }, 200));
    EXPECT_EQ(lift->liftFloorY, 0) << "the floor under it";
    // The lift moves in steps, so its height at the bottom may differ from the target by up to one
    // step.
    EXPECT_NEAR(lift->pos->y, cOm53::kAboveFloor, cOm53::kSinkStep);
    EXPECT_EQ(lift->liftQueueCount, 2) << "one was taken, though there is no such enemy to bring";
    EXPECT_EQ(lift->liftRequest, 0);
    ASSERT_TRUE(playUntil([&] { return lift->liftDoorPhase == base::toNumber(cOm53::DoorPhase::Open); }, 40));
    // The two parts checked turn about different axes and in opposite directions, x for part 1 and
    // z for part 4.
    EXPECT_NEAR(lift->getPart(1)->rot.x, cOm53::kDoorOpenAngle, 1e-4f);
    EXPECT_NEAR(lift->getPart(4)->rot.z, -cOm53::kDoorOpenAngle, 1e-4f);
    ASSERT_TRUE(playUntil([&] { return lift->liftDoorPhase == base::toNumber(cOm53::DoorPhase::Closed); }, 200));
    // This comparison is exact, as is the one for the height at the top: closing and rising must
    // end on the resting value itself, not near it.
    EXPECT_EQ(lift->getPart(1)->rot.x, 0);
    ASSERT_TRUE(playUntil([&] { return lift->action == cOm53::WorkAction::Wait; }, 600));
    EXPECT_EQ(lift->pos->y, 6) << "back at the top";
}

TEST_F(WorksGimmicks, AfterShortWaitsAtTheBottomTheLiftDoorsStillClose) {
    auto* const lift = place<cOm53>(OmId::EnemyLift, {0, 6, 4});
    ASSERT_NE(lift, nullptr);
    lift->setRiseWaitTime(5);
    // Three short rides and one with the default wait take one enemy each, so four are needed.
    // With three, the last request would find an empty queue and return 0.
    for (u32 setNo : {70u, 71u, 72u, 73u}) {
        lift->setGetOnEm(setNo);
    }
    u8 highest = 0;
    // Sampled on each frame, since a phase that is entered and left again within a ride would not
    // show at its end.
    const auto watch = [&] { highest = std::max(highest, lift->liftDoorPhase); };
    for (int ride = 0; ride < 3; ++ride) {
        SCOPED_TRACE(ride);
        ASSERT_EQ(lift->setGetOffEm(1), 1);
        play(150, {}, watch);
        ASSERT_EQ(lift->action, cOm53::WorkAction::Wait);
    }
    EXPECT_LE(highest, base::toNumber(cOm53::DoorPhase::Closing)) << "never past the last phase";
    // The same lift goes on with the long wait, so this ride also proves that the short ones left
    // the doors in a state from which they can still run their full course.
    lift->setRiseWaitTime(cOm53::kDefaultRiseWait);
    ASSERT_EQ(lift->setGetOffEm(1), 1);
    ASSERT_TRUE(playUntil([&] { return lift->step == cOm53::RideStep::Bottom; }, 200));
    EXPECT_TRUE(playUntil([&] { return lift->liftDoorPhase == base::toNumber(cOm53::DoorPhase::Closed); }, 300));
}

// ---- The swinging door

TEST_F(WorksGimmicks, TheDoorOpensInOneSoftEventWithItsCameraAndTheLinkedDoorFollows) {
    auto* const door = place<cOm4f>(OmId::SwingDoor);
    auto* const link = place<cOm5f>(OmId::LinkedDoor, {4, 0, 4});
    ASSERT_NE(door, nullptr);
    ASSERT_NE(link, nullptr);
    door->connectDoor(link);
    standBefore(*door->pos, 1);
    ASSERT_TRUE(offers([&] { door->move(); }));

    accept([&] { door->move(); });
    EXPECT_TRUE(door->isActive());
    EXPECT_EQ(g_Sce->softEventNest, 1);
    EXPECT_TRUE(CamManager.isCk_CamClass(CamClass::SubScreen));
    // An accepted request returns 0 as well, so the return value cannot tell the two apart. The
    // unchanged nest count shows that nothing new began.
    EXPECT_EQ(door->setOpen(), 0) << "a second request while it swings";
    EXPECT_EQ(g_Sce->softEventNest, 1) << "starts no second event";

    ASSERT_TRUE(playUntil([&] { return door->mode == cOm4f::Mode::Idle; }, 120));
    EXPECT_TRUE(door->isOpen());
    // The end of the swing has to give back everything the start took: the event, the scenario's
    // stop flag and the player's camera. If one were left, the game would stay in the cutscene's
    // state.
    EXPECT_EQ(g_Sce->softEventNest, 0);
    EXPECT_FALSE(Sys.objFlags.has(StopFlag::Scenario));
    EXPECT_TRUE(CamManager.isCk_CamClass(CamClass::Player));
    EXPECT_NEAR(door->getPart(cOm4f::kLeaf)->rot.x, cOm4f::kOpenRot, 1e-3f);
    // The linked door is waited for separately, because it need not be open in the frame in which
    // the first one comes to rest.
    ASSERT_TRUE(playUntil([&] { return link->isOpen(); }, 60)) << "the linked door follows";

    // The event mode is read when a swing starts, so it must be switched off before setClose for
    // the swing to run without an event.
    door->setEventMode(false);
    EXPECT_EQ(door->setClose(), 0);
    EXPECT_EQ(g_Sce->softEventNest, 0) << "no event and no camera change";
    ASSERT_TRUE(playUntil([&] { return !door->isOpen() && !door->isActive(); }, 120));
    EXPECT_TRUE(playUntil([&] { return !link->isOpen(); }, 60));
}

TEST_F(WorksGimmicks, AFixedDoorEndsItsEventOnceAndALockedDoorOffersNothing) {
    auto* const door = place<cOm4f>(OmId::SwingDoor);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->setOpen(), 0);
    // The swing began with an event and the mode changes while it runs. The fix must go by the
    // event that is running and not by the mode, or the count would stay at 1.
    door->setEventMode(false);
    door->setOpenFix();
    EXPECT_EQ(g_Sce->softEventNest, 0) << "the fix ends the event that runs, whatever the event mode says";
    EXPECT_FALSE(Sys.objFlags.has(StopFlag::Scenario));
    EXPECT_TRUE(door->isOpen());
    // Thirty more frames give a leftover swing time to finish. If it ended the event again, the
    // count would no longer be 0.
    play(30);
    EXPECT_EQ(g_Sce->softEventNest, 0) << "and ends it only once";

    door->setCloseFix();
    door->setLock(true);
    standBefore(*door->pos, 1);
    EXPECT_FALSE(offers([&] { door->move(); }));
    // A locked door answers 1 and an accepted request 0. The fix calls are not bound by the lock,
    // as the check below shows.
    EXPECT_EQ(door->setOpen(), 1);
    EXPECT_EQ(door->setClose(), 1);
    door->setOpenFix();
    EXPECT_TRUE(door->isOpen()) << "the fix opens even a locked door";
    door->setOpenCloseRot(1.0f, -0.5f);
    // No frame is played in between: an open door's leaf takes the new open angle within the call.
    EXPECT_EQ(door->getPart(cOm4f::kLeaf)->rot.x, 1.0f);
}

// The pack lays the leaf out leaning by the shut angle from its hinge, 2.4 up; drawn, it hangs straight while shut.
TEST_F(WorksGimmicks, TheDrawnLeafHangsStraightWhileShutAndSwingsOutOpen) {
    // At the origin the skinned points can be compared directly, with no offset for the door's
    // place.
    auto* const door = place<cOm4f>(OmId::SwingDoor, {});
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->firstMesh && door->firstMesh->isLit()) << "a model of one part is drawn whole in its rest pose";
    cMatrix lean;
    // Rebuilds the pack's layout: a turn by the negative shut angle, then a shift up to the hinge.
    // A point 2.35 below the hinge on a straight leaf becomes the matching point of the leaning
    // rest pose.
    MtxInitRotX(lean, -cOm4f::kCloseRot);
    lean[3] = {0, 2.4f, 0, 1};
    const cVec bottom = PointOn(lean, {0, -2.35f, 0, 1});
    const auto drawnBottom = [&] {
        // Lets the parts take up the angle set just before, so the skin matrix does not describe
        // the earlier pose.
        play(2);
        cMatrix skin;
        door->getPart(cOm4f::kLeaf)->calcSkinMatrix(skin);
        return PointOn(skin, bottom);
    };
    const cVec shut = drawnBottom();
    // The hinge is at 2.4 and the point hangs 2.35 below it, so a straight leaf has it at 2.4 -
    // 2.35 = 0.05, with no offset in z.
    EXPECT_NEAR(shut.y, 0.05f, 1e-3f);
    EXPECT_NEAR(shut.z, 0, 1e-3f);
    door->setEventMode(false);
    door->setOpenFix();
    const cVec open = drawnBottom();
    // Turned by 120 degrees, the point lies at 2.4 - 2.35 * cos(120) = 2.4 + 1.175, about 3.58.
    // Any height above the hinge proves that it swings the right way.
    EXPECT_GT(open.y, 2.4f) << "above the hinge, swung up by 120 degrees";
}

TEST_F(WorksGimmicks, TheDoorPromptWantsTheHeroCloseLevelAndFacingIt) {
    auto* const door = place<cOm4f>(OmId::SwingDoor);
    ASSERT_NE(door, nullptr);
    struct Case {
        cVec at;
        f32 heading;
        bool offered;
    };
    // The first row is offered. The others change one thing each: 2.5 higher, one unit farther
    // back, facing away, and one unit to the side, which is still accepted.
    const Case cases[] = {
        {{0, 0, 3}, 0, true},    {{0, 2.5f, 3}, 0, false}, {{0, 0, 2}, 0, false},
        {{0, 0, 3}, kPi, false}, {{1, 0, 3}, 0, true},
    };
    for (const Case& each : cases) {
        hero->setPos(each.at);
        hero->rot.y = each.heading;
        EXPECT_EQ(offers([&] { door->move(); }), each.offered) << each.at.x << " " << each.at.y << " " << each.at.z;
    }
}

// ---- The guarded gate

TEST_F(WorksGimmicks, TheGateTakesHitsOnlyWhileItsFaceShowsAndOpensAtZero) {
    EXPECT_EQ(cOm5a::vitalOf(2), 112);
    EXPECT_EQ(cOm5a::vitalOf(8), 320);
    EXPECT_EQ(cOm5a::vitalOf(9), 80);
    // The vital is chosen when the gate is placed, so the room must be set first. Room 0x200 gives
    // 112, the same as vitalOf(2).
    Sys.currentRoom = 0x200;
    auto* const gate = place<cOm5a>(OmId::GuardedGate);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->vital, 112);
    // A copy, because the gate's own position changes as it opens and the later checks measure
    // from the start.
    const cVec rest = *gate->pos;
    strike(*gate->pos + cVec{0, 0.5f, 0}, 30, 1);
    play(2);
    EXPECT_EQ(gate->vital, 112) << "the face is not yet shown";
    ASSERT_TRUE(playUntil([&] { return gate->gateFaceOn == 1; }, 30));
    EXPECT_NEAR(faceColour(*gate).z, 0.8f, 1e-4f) << "blue at full vital";

    strike(*gate->pos + cVec{0, 0.5f, 0}, 30, 1);
    play(2);
    EXPECT_LT(gate->vital, 112);
    EXPECT_EQ(gate->gateDamage, 30);
    EXPECT_GT(gate->gateShake, 0) << "it shakes";

    // The damage adds up over hits: 30 from the last blow and 20 now make 50, which is over the
    // limit of 40.
    strike(*gate->pos + cVec{0, 0.5f, 0}, 20, 1);
    play(2);
    EXPECT_EQ(gate->action, cOm5a::GuardAction::Jaws) << "more than 40 damage bares the jaws";

    gate->setFaceClose();
    const s16 before = gate->vital;
    strike(*gate->pos + cVec{0, 0.5f, 0}, 30, 1);
    play(2);
    // Not an exact comparison, since the gate regains vital over time and may gain a point during
    // these frames.
    EXPECT_GE(gate->vital, before) << "a hidden face takes no hits";
    gate->setFaceOpen();
    // A face that is still opening is not yet the state to strike in, so the test waits for the
    // full rate.
    ASSERT_TRUE(playUntil([&] { return gate->gateFaceRate == 1; }, 30));

    strike(*gate->pos + cVec{0, 0.5f, 0}, gate->vital - 1, 1);
    play(1);
    EXPECT_GT(faceColour(*gate).x, 0.9f) << "red when nearly beaten";
    play(4);
    // The blow is worth more than what is left, so a point regained in the meantime cannot keep
    // the gate from reaching zero.
    strike(*gate->pos + cVec{0, 0.5f, 0}, gate->vital + 5, 1);
    play(2);
    EXPECT_EQ(gate->mode, cOm5a::Mode::Open);
    EXPECT_TRUE(layerShown(*gate, cOm5a::kBeatenFace)) << "it opens with its beaten face";
    EXPECT_FALSE(layerShown(*gate, cOm5a::kOpenFace));
    ASSERT_TRUE(playUntil([&] { return gate->isOpen(); }, 200));
    EXPECT_NEAR(gate->pos->y, rest.y + cOm5a::kOpenLength, 0.01f) << "type 0 opens upward";
    EXPECT_EQ(gate->getPart(cOm5a::kJawLeft)->rot.z, -cOm5a::kWingLimit);
    EXPECT_FALSE(gate->omAttr.has(OmAttr::OM_AT_LOCKABLE));

    // A close that starts answers 1, and one on a gate already shut answers 2, so a caller can
    // tell whether anything will move.
    EXPECT_EQ(gate->setClose(), 1);
    ASSERT_TRUE(playUntil([&] { return !gate->isOpen() && !gate->isActive(); }, 300));
    EXPECT_NEAR(gate->pos->y, rest.y, 0.05f);
    EXPECT_EQ(gate->setClose(), 2) << "a shut gate answers 2";
    const s16 low = gate->vital;
    play(10);
    // Ten updates at one point per 5 give 10 / 5 = 2.
    EXPECT_EQ(gate->vital, low + 2) << "one point every 5 updates";
}

TEST_F(WorksGimmicks, TheGateFixesAndChangesItsWayOfOpening) {
    auto* const gate = place<cOm5a>(OmId::GuardedGate);
    ASSERT_NE(gate, nullptr);
    const f32 rest = gate->pos->y;
    // No frames are played in this test, so the fix and type calls must move the gate themselves,
    // before they return.
    gate->setOpenFix();
    EXPECT_TRUE(gate->isOpen());
    EXPECT_EQ(gate->pos->y, rest + cOm5a::kOpenLength);
    gate->setOpenType(cOm5a::Down);
    EXPECT_TRUE(gate->isOpen());
    // The gate jumps from one open length above its rest to one below. The new place is reckoned
    // from the rest height and not from where the gate was.
    EXPECT_EQ(gate->pos->y, rest - cOm5a::kOpenLength) << "an open gate moves to the new side at once";
    gate->setCloseFix();
    EXPECT_EQ(gate->pos->y, rest);
    EXPECT_TRUE(gate->omAttr.has(OmAttr::OM_AT_LOCKABLE));
}

// ---- The bomb

TEST_F(WorksGimmicks, AThrownBombBouncesRestsOnTheFloorAndHurtsBothSidesWith50) {
    auto* const bomb = place<cOm60>(OmId::HandBomb, {0, 6, 3});
    ASSERT_NE(bomb, nullptr);
    // The bomb removes itself when it goes off, so its end is read through this reference and the
    // raw pointer is not used after that.
    const ObjRef<cOm60> alive(bomb);
    bomb->setThrow({0, -0.6f, 0.05f}, 200);
    EXPECT_EQ(bomb->bombLit, 1);
    EXPECT_EQ(bomb->bombFuse, 200);
    ASSERT_TRUE(playUntil([&] { return bomb->bombBounced == 1; }, 60));
    // The fall and the sideways motion must both reach exactly zero; a bomb that only slows down
    // does not count as resting.
    ASSERT_TRUE(playUntil([&] { return bomb->bombVel.y == 0 && bomb->bombVel.x == 0; }, 120));
    EXPECT_NEAR(bomb->pos->y, cOm60::kFloorGap, 1e-3f) << "a fast fall does not pass the floor";

    g_EmManage.SetPlCatched();
    const f32 fuse = bomb->bombFuse;
    play(1);
    EXPECT_EQ(bomb->bombFuse, fuse) << "the fuse stands while the hero is held";
    // The fuse stands for as long as this is set, so without clearing it the bomb would not go off
    // within the wait below.
    g_EmManage.plCatched = 0;

    hero->setPos(*bomb->pos);
    hero->vital = hero->vitalMax;
    const s16 before = hero->vital;
    ASSERT_TRUE(playUntil([&] { return !alive; }, 300));
    // The bomb may be gone before its blast has been dealt out, so two more frames pass before the
    // hero's vital is compared.
    play(2);
    EXPECT_LT(hero->vital, before) << "the blast hurts the hero's side";
}

TEST_F(WorksGimmicks, AHeldBombFallsFreeWhenItsHolderGoes) {
    auto* const holder = place<cOmb2>(OmId::Mover, {2, 2, 2});
    auto* const bomb = place<cOm60>(OmId::HandBomb, {0, 2, 0});
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(bomb, nullptr);
    // The holder is at height 2 and the offset adds 1, which gives the height of 3 checked below.
    bomb->setHold(holder, 5, {0, 1, 0}, {});
    play(2);
    EXPECT_TRUE(bomb->ckParent());
    EXPECT_NEAR(bomb->pos->y, 3, 1e-3f);
    EXPECT_EQ(bomb->bombLit, 1) << "the first hold lights it";
    // The holder's pointer is not used again after this. The bomb has to let go of it by itself
    // and go back to falling.
    ReleaseObj(holder);
    play(2);
    EXPECT_FALSE(bomb->ckParent());
    EXPECT_TRUE(playUntil([&] { return bomb->pos->y <= cOm60::kFloorGap + 1e-3f; }, 120));
}

// ---- The top

TEST_F(WorksGimmicks, TheTopRunsItsTableForthAndBackAndBreaksAfter75) {
    auto* const top = place<cOmb3>(OmId::SpinningTop, {0, 0, 0});
    ASSERT_NE(top, nullptr);
    cVec points[] = {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}};
    top->SetPointTbl(points, 0);
    EXPECT_EQ(top->topPoints, nullptr) << "no points is no table";
    top->SetPointTbl(points, 3);
    // Three points have the numbers 0 to 2, so 3 is refused and 1 accepted.
    EXPECT_FALSE(top->SetNextPoint(3));
    EXPECT_TRUE(top->SetNextPoint(1));
    top->topFlags.set(TopFlag::BackAndForth);
    // Far from the three points, so the hero does not stand in the top's path.
    hero->setPos({-8, 0, -8});
    std::vector<u16> visited;
    bool allFinite = true;
    play(900, {}, [&] {
        allFinite &= finite(*top->pos);
        // A number is recorded only when it changes, so the list gives the order of the points and
        // not the frames spent on each.
        if (visited.empty() || visited.back() != top->topPointNo) {
            visited.push_back(top->topPointNo);
        }
    });
    EXPECT_TRUE(allFinite);
    ASSERT_GE(visited.size(), 4u);
    // Starting from point 1, the run goes up to 2, turns at the end of the table and comes down
    // over 1 to 0. Only the first four are compared, as 900 frames may bring more.
    EXPECT_EQ((std::vector<u16>{visited.begin(), visited.begin() + 4}), (std::vector<u16>{1, 2, 1, 0}));

    const ObjRef<cOmb3> alive(top);
    // Three blows of 25 make the 75 that break it.
    for (int hit = 0; hit < 3; ++hit) {
        heroStrike(*top->pos, 25);
    }
    EXPECT_EQ(top->mode, cOmb3::Mode::Break);
    EXPECT_TRUE(playUntil([&] { return !alive; }, 80));
}

// ---- The fire spitter

TEST_F(WorksGimmicks, TheStatueFiresFortyUpdatesAfterItIsSwitchedOnAndStopsWhenBroken) {
    auto* const statue = place<cOmb5>(OmId::FireSpitter, {0, 0, 6});
    ASSERT_NE(statue, nullptr);
    // The nozzles are looked up after the statue's first update.
    play(1);
    cOmb6* const nozzle = statue->spitNozzle[0];
    ASSERT_NE(nozzle, nullptr);
    const ObjRef<cOmb6> nozzleAlive(nozzle);
    EXPECT_NEAR(nozzle->nozzleHome.y, 1.48261f, 1e-4f);
    statue->setActive(true);
    int updates = 0;
    ASSERT_TRUE(playUntil(
        [&] {
            ++updates;
            return nozzle->action == cOmb6::WorkAction::Fly;
        },
        60));
    // The count goes up once per check, and 42 with a margin of 2 accepts 40 to 44, which leaves
    // room for the frames around the forty updates themselves.
    EXPECT_NEAR(updates, 42, 2);
    statue->setActive(false);
    play(3);
    EXPECT_EQ(nozzle->action, cOmb6::WorkAction::Fly) << "a fireball in flight flies on";

    const ObjRef<cOmb5> alive(statue);
    heroStrike(*statue->pos, 10);
    EXPECT_EQ(statue->mode, cOmb5::Mode::Break);
    // When the statue breaks, its nozzle is marked as alone and switched off at once, yet it still
    // exists. Its removal follows within a few frames of the statue's own.
    EXPECT_TRUE(nozzle->nozzleOwned.has(NozzleOwner::Alone));
    EXPECT_FALSE(nozzle->switchedOn());
    EXPECT_TRUE(playUntil([&] { return !alive; }, 80));
    EXPECT_TRUE(playUntil([&] { return !nozzleAlive; }, 10)) << "its nozzles go with it";
}

// ---- The reward pot

TEST_F(WorksGimmicks, ThePotOpensOnceBrokenAndRewardsOnce) {
    auto* const pot = place<cOm51>(OmId::RewardPot);
    ASSERT_NE(pot, nullptr);
    play(1);
    strike(*pot->pos + cVec{0, 0.5f, 0}, 10, 1);
    play(2);
    EXPECT_EQ(pot->mode, cOm51::Mode::Wobble) << "a hit that leaves vital only wobbles it";
    EXPECT_EQ(pot->potBroken, 0);
    // The wobble gets time to end before the second hit, so that hit meets a pot at rest.
    play(20);
    strike(*pot->pos + cVec{0, 0.5f, 0}, 40, 1);
    play(2);
    EXPECT_EQ(pot->potBroken, 1);
    ASSERT_TRUE(playUntil([&] { return pot->potState == base::toNumber(cOm51::PotState::Open); }, 200));
    EXPECT_TRUE(finite(*pot->getPart(cOm51::kLid)->pos));

    hero->setPos(*pot->pos + cVec{0, 0, -2});
    // The kind of reward depends on the gauge, so it is emptied here to get tension.
    g_HeatSys.heatGage = 0;
    accept([&] { pot->move(); });
    EXPECT_EQ(pot->potState, base::toNumber(cOm51::PotState::Reward));
    // The reward runs as a scenario task, so run is needed here; play alone would leave it
    // standing.
    run(40);
    EXPECT_EQ(g_HeatSys.heatGage, cOm51::kTension) << "tension when the gauge is not full";
    run(70);
    pressDecide();
    run(2);
    EXPECT_EQ(pot->potState, base::toNumber(cOm51::PotState::Open));
    EXPECT_EQ(g_Sce->softEventNest, 0);

    // The gauge is full now, so a second reward could not show up there. Gold is compared instead.
    g_HeatSys.heatGage = g_HeatSys.heatGageMax;
    const s32 gold = CoreSave.getGold();
    accept([&] { pot->move(); });
    run(40);
    pressDecide();
    run(2);
    EXPECT_EQ(CoreSave.getGold(), gold) << "the reward comes once";
    EXPECT_EQ(pot->potState, base::toNumber(cOm51::PotState::Open));
}

TEST_F(WorksGimmicks, APromptWithoutAFreeTaskLeavesTheWorldRunning) {
    auto* const pot = place<cOm51>(OmId::RewardPot);
    auto* const marker = place<cOmeb>(OmId::TutorialMarker, {3, 0, 4});
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(marker, nullptr);
    // The state is written directly, since this test is about the prompt and not about breaking
    // the pot.
    pot->potState = base::toNumber(cOm51::PotState::Open);
    std::vector<int> taken;
    runInTask([&] {
        // Starts tasks until the manager has no slot left. Each one sleeps in an endless loop, so
        // it does not end and give its slot back. The plus sign turns the lambda into a plain
        // function pointer.
        for (int slot; (slot = g_Sce->taskExec(+[] {
                           for (;;) {
                               cScenario::sleep();
                           }
                       })) != cTaskManager::kNoSlot;) {
            taken.push_back(slot);
        }
    });
    // If no task had been started, the refusals below would prove nothing about a full manager.
    ASSERT_FALSE(taken.empty());
    hero->setPos(*pot->pos + cVec{0, 0, -2});
    accept([&] { pot->move(); });
    EXPECT_EQ(pot->potState, base::toNumber(cOm51::PotState::Open));
    EXPECT_EQ(g_Sce->softEventNest, 0);
    EXPECT_FALSE(g_Sce->taskMgr.filter.has(TaskFilter::SoftEvent));

    // A copy from before the prompt. Comparing the whole word catches any stop flag that the
    // failed start might set and forget.
    const Flags<StopFlag> held = Sys.objFlags;
    hero->setPos(*marker->pos + cVec{0, 0, -1.5f});
    hero->rot.y = 0;
    accept([&] { marker->move(); });
    EXPECT_EQ(marker->action, cOmeb::WorkAction::Offer);
    EXPECT_EQ(Sys.objFlags, held) << "no freeze is left behind";
    EXPECT_FALSE(g_Sce->taskMgr.filter.has(TaskFilter::SoftEvent));
}

// ---- The tutorial marker

TEST_F(WorksGimmicks, TheMarkerOpensItsPageAndClearsBothFlagWordsWhenItCloses) {
    auto* const marker = place<cOmeb>(OmId::TutorialMarker);
    ASSERT_NE(marker, nullptr);
    marker->tutorialNo = 3;
    hero->setPos(*marker->pos + cVec{0, 0, 2});
    // The hero stands on the +z side, so heading 0 looks away from the marker and a half turn
    // faces it.
    hero->rot.y = 0;
    EXPECT_FALSE(offers([&] { marker->move(); })) << "behind the hero";
    hero->rot.y = kPi;
    ASSERT_TRUE(offers([&] { marker->move(); }));

    // Set by the test and not by the marker, to show that closing the page clears the whole word
    // and not only the bits it set itself.
    Sys.objFlags.set(StopFlag::Shadows);
    accept([&] { marker->move(); });
    EXPECT_EQ(marker->action, cOmeb::WorkAction::Reading);
    EXPECT_TRUE(Sys.objFlags.has(StopFlag::Pad | StopFlag::Hero | StopFlag::Prompts));
    EXPECT_TRUE(Sys.objFlags2.has(HideFlag::Prompts));
    run(12);
    pressDecide();
    // The closing goes on inside a task, so the loop uses run and gives up after 60 frames if the
    // marker does not come to rest.
    for (int frame = 0; frame < 60 && marker->action != cOmeb::WorkAction::Rest; ++frame) {
        run(1);
    }
    EXPECT_EQ(Sys.objFlags, Flags<StopFlag>{}) << "every bit, the shadows' too";
    EXPECT_EQ(Sys.objFlags2, Flags<HideFlag>{});
    EXPECT_EQ(marker->action, cOmeb::WorkAction::Rest);
    EXPECT_FALSE(g_Sce->taskMgr.filter.has(TaskFilter::SoftEvent));
    // One frame more than the 10 updates of rest, so the prompt is back when it is checked.
    play(11);
    EXPECT_EQ(marker->action, cOmeb::WorkAction::Offer) << "the prompt comes back 10 updates later";
}

// ---- The arm and its hands

class ArmAndHands : public WorksGimmicks {
protected:
    // A fatal assertion here keeps the test's body from running, so the tests can use the arm and
    // both hands without checking them again.
    void SetUp() override {
        arm = place<cOm5c>(OmId::Arm, {0, 0, 8});
        ASSERT_NE(arm, nullptr);
        for (u32 slot = 0; slot < 2; ++slot) {
            hands[slot] = place<cOm59>(OmId::Hand, {0, 0, 8});
            ASSERT_NE(hands[slot], nullptr);
            // The offsets are in the arm's own space, so where a hand hangs in the world depends
            // on the arm's heading.
            arm->setArm(slot, hands[slot], {slot == 0 ? -3.0f : 3.0f, 0, 0}, {});
        }
        CoreSave.setGameLevel(1);
        hero->setPos({0, 0, 0});
        hero->rot.y = 0;
    }

    cOm5c* arm = nullptr;
    // The index is the slot given to setArm, and the arm's armHandNo and armHandDist count in the
    // same way.
    std::array<cOm59*, 2> hands{};
};

TEST_F(ArmAndHands, TheNearerHandStrikesTheHeroWithinReach) {
    arm->setRot({0, kPi, 0});  // facing him, its first hand on his right
    play(30);
    // The offset of -3 in x, turned by half a circle about y, comes out at +3 in the world.
    EXPECT_NEAR(hands[0]->pos->x, 3, 1e-3f) << "the hand hangs where the arm holds it";
    // From here the first hand, at (3, 0, 8), is 8 away and the second, at (-3, 0, 8), is sqrt(36
    // + 64) = 10 away, so the first must be chosen.
    hero->setPos({3, 0, 0});
    ASSERT_TRUE(playUntil([&] { return hands[0]->action == cOm59::Action::Strike; }, 120));
    EXPECT_EQ(arm->armHandNo, 0);
    EXPECT_EQ(hands[1]->action, cOm59::Action::Idle);
    EXPECT_TRUE(playUntil([&] { return hands[0]->busy(); }, 60)) << "the strike holds the arm";
    bool allFinite = true;
    EXPECT_TRUE(playUntil(
        [&] {
            allFinite &= finite(*hands[0]->pos) && finite(*arm->pos);
            return hands[0]->action == cOm59::Action::Idle && !hands[0]->busy();
        },
        400))
        << "it lands, lies slammed and comes back";
    EXPECT_TRUE(allFinite);
}

// The fist comes down on the ground between the arm and the hero, and lies there where his blows reach it.
TEST_F(ArmAndHands, AStrikeComesDownBeforeTheArmAndTheFistLiesThereToBeHurt) {
    arm->setRot({0, kPi, 0});  // facing him, as the yard's module sets it
    hero->setPos({0, 0, -2});
    cOm59* lying = nullptr;
    ASSERT_TRUE(playUntil(
        [&] {
            // The hero stands in the middle, so either hand may strike. The first one found
            // slammed is the one examined.
            for (cOm59* hand : hands) {
                if (hand->action == cOm59::Action::Strike && hand->step == cOm59::StrikeStep::Slammed) {
                    lying = hand;
                }
            }
            return lying != nullptr;
        },
        400));
    play(10);
    const cVec fist = lying->partPos(cOm59::kBoxPart);
    // Arm and hero start 10 apart, from z 8 to z -2. The fist must be at least 4 nearer to him
    // than the arm is, so within about 6.
    EXPECT_LT(std::hypot(fist.x - hero->pos->x, fist.z - hero->pos->z),
              std::hypot(arm->pos->x - hero->pos->x, arm->pos->z - hero->pos->z) - 4)
        << "before the arm, toward the hero";
    EXPECT_LT(fist.y, 1.5f) << "on the ground";
    // Aimed at the lock-on point and not at the hand's origin, since that is where a player's
    // blows would go. Exactly 10 must be lost, so one blow counts once.
    heroStrike(*lying->getLockOnPos(), 10);
    EXPECT_EQ(lying->vital, cOm59::kVital - 10);
}

// Off to either side of its heading, the arm turns to face him before its hand strikes.
TEST_F(ArmAndHands, TheArmTurnsToAHeroOnEitherSide) {
    for (const f32 side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        arm->setRot({0, kPi, 0});
        // From the arm at z 8 the hero is 6 ahead and 4 to the side, about 34 degrees off its
        // heading.
        hero->setPos({side * 4, 0, 2});
        const f32 before = std::fabs(Dest_diff(*arm->pos, arm->rot.y, *hero->pos));
        // If the arm were already aimed at him, the check after the wait would pass without any
        // turn.
        ASSERT_GT(before, cOm5c::kAimed);
        play(160);
        // The arm may stop turning once it is within kAimed, so a perfect aim is not asked for.
        EXPECT_LE(std::fabs(Dest_diff(*arm->pos, arm->rot.y, *hero->pos)), cOm5c::kAimed + 0.01f);
        // Out of reach for 400 frames, so a strike under way can end and the other side starts
        // with a resting arm.
        hero->setPos({0, 0, -30});
        play(400);
    }
}

TEST_F(ArmAndHands, TheArmRestsWhileTheHeroIsFarOrHeld) {
    // The hero is 28 away from the arm here, beyond the distance at which it acts.
    hero->setPos({0, 0, -20});
    play(60);
    EXPECT_EQ(arm->step, cOm5c::Step::Rest);
    hero->setPos({-3, 0, 0});
    g_EmManage.SetPlCatched();
    // The hold is marked again on each frame, so it lasts through all sixty and does not depend on
    // how long one mark stays.
    play(60, {}, [] { g_EmManage.SetPlCatched(); });
    EXPECT_EQ(hands[0]->action, cOm59::Action::Idle) << "no strike at a held hero";
    EXPECT_EQ(hands[1]->action, cOm59::Action::Idle);
}

TEST_F(ArmAndHands, ABrokenHandGoesAndCountsAsFarAway) {
    const ObjRef<cOm59> first(hands[0]);
    hands[0]->vital = 1;
    // The hand has not struck yet, so the test switches on the shape that takes damage itself.
    // With the vital at 1, a single blow is enough.
    hands[0]->handTake->SetDamageCollActive(true);
    heroStrike(*hands[0]->getLockOnPos(), 10);
    EXPECT_EQ(hands[0]->mode, cOm59::Mode::Break);
    ASSERT_TRUE(playUntil([&] { return !first; }, 80));
    hero->setPos({-3, 0, 0});
    play(5);
    // A missing hand gets a fixed distance in place of a measured one, so the choice of the nearer
    // hand falls on the other without a special case.
    EXPECT_EQ(arm->armHandDist[0], cOm5c::kMissingHand2);
    EXPECT_EQ(arm->armHandNo, 1) << "the other hand serves";
}

TEST_F(WorksGimmicks, AHandWithoutAnArmKeepsItsPlace) {
    // No setArm call follows, so the hand has to do without an owner in its updates and stay where
    // it was placed.
    auto* const hand = place<cOm59>(OmId::Hand, {2, 0, 6});
    ASSERT_NE(hand, nullptr);
    play(30);
    EXPECT_EQ(hand->pos->x, 2);
    EXPECT_EQ(hand->pos->z, 6);
}

// ---- The minor gimmicks

TEST_F(WorksGimmicks, TheAmbusherDrawsItsDropByWeight) {
    struct Case {
        f32 draw;
        eObjId item;
    };
    // Each draw falls inside one item's share; 0.55, for example, gives 0x3e2. The last share
    // reaches to the top of the range, so 0.75 and 0.9999 give the same item.
    for (const Case& each : {Case{0, 0x3d0}, Case{0.25f, 0x3e0}, Case{0.35f, 0x3e1}, Case{0.55f, 0x3e2},
                             Case{0.75f, 0x3de}, Case{0.9999f, 0x3de}}) {
        EXPECT_EQ(cOm5d::dropOf(each.draw), each.item) << each.draw;
    }
}

TEST_F(WorksGimmicks, TheAmbusherRisesNearTheHeroAndSinksAgain) {
    auto* const ambusher = place<cOm5d>(OmId::Ambusher, {0, 0, 3});
    ASSERT_NE(ambusher, nullptr);
    EXPECT_TRUE(ambusher->objFlag.has(ObjFlag::Hidden));
    EXPECT_EQ(ambusher->vital, 140);
    hero->setPos({0, 0, 0});
    ASSERT_TRUE(playUntil([&] { return ambusher->action == cOm5d::WorkAction::Up; }, 500));
    // The height when risen is kSink and the hidden one is 0, so both are checked against the
    // height it was placed at.
    EXPECT_NEAR(ambusher->pos->y, cOm5d::kSink, 0.05f);
    EXPECT_FALSE(ambusher->objFlag.has(ObjFlag::Hidden));

    // A blow makes it flinch with one of its two hit motions, and then it sways again.
    const Bytes sway = PackageWord(ambusher->motionPack, cOm5d::kMotionWord);
    strike(*ambusher->pos + cVec{0, 1.2f, 0}, 10, 1);
    play(2);
    EXPECT_LT(ambusher->vital, 140);
    // The running motion is recognised by where its data lies in the pack, so leaving the sway and
    // coming back to it both show without knowing which hit motion was picked.
    EXPECT_NE(ambusher->motion.data, sway);
    EXPECT_TRUE(playUntil([&] { return ambusher->motion.data == sway; }, 30));
    ASSERT_TRUE(playUntil([&] { return ambusher->action == cOm5d::WorkAction::Hidden; }, 900));
    EXPECT_TRUE(ambusher->objFlag.has(ObjFlag::Hidden));
    EXPECT_NEAR(ambusher->pos->y, 0, 0.05f);
}

TEST_F(WorksGimmicks, TheMortarWaitsForItsSwitchThenLobsAShellThatExplodes) {
    auto* const mortar = place<cOmbd>(OmId::Mortar, {0, 0, 8});
    ASSERT_NE(mortar, nullptr);
    // The long wait comes before the switch, to show that time alone does not start a shot.
    play(200);
    EXPECT_EQ(mortar->action, cOmbd::WorkAction::Aim) << "nothing fires it unless its module switches it on";
    mortar->omAttr.set(OmAttr::On);
    ASSERT_TRUE(playUntil([&] { return mortar->action == cOmbd::WorkAction::Fly; }, 10));
    bool allFinite = true;
    ASSERT_TRUE(playUntil(
        [&] {
            allFinite &= finite(*mortar->pos);
            return mortar->action == cOmbd::WorkAction::Blast;
        },
        400));
    EXPECT_TRUE(allFinite);
    // The mortar's own position flies as the shell, so it must be exactly at home again when the
    // blast begins.
    EXPECT_EQ(*mortar->pos, mortar->mortarHome) << "the shell is back in the barrel";
}

TEST_F(WorksGimmicks, TheCurtainGivesWayToTheHero) {
    auto* const curtain = place<cOm57>(OmId::ClothCurtain, {0, 0, 3});
    ASSERT_NE(curtain, nullptr);
    // Lets the cloth settle, so the later difference comes from the hero and not from its first
    // movements.
    play(30);
    // A copy of the part's position. The pointer would show the pushed place later, and the
    // difference would be zero.
    const cVec hanging = *curtain->getPart(7)->pos;
    hero->setPos({0, 0, 3.2f});
    play(10);
    const cVec pushed = *curtain->getPart(7)->pos;
    EXPECT_TRUE(finite(pushed));
    EXPECT_GT(std::abs(pushed.z - hanging.z), 0.05f) << "the middle strand moved out of his way";
}

// Every gimmick, placed, with its modes entered as its controls or a module would, reaches its rest or its end.
TEST_F(WorksGimmicks, EveryGimmickEntersEachModeAndStaysFinite) {
    struct Case {
        eObjId id;
        u8 modes;  // the last is the removal
    };
    // The second number is the count of modes, so {0x34f, 4} runs modes 0 to 3, of which 3 removes
    // the object. With five actions each, that row makes 20 placements.
    const Case cases[] = {
        {0x34f, 4}, {0x350, 3}, {0x351, 3}, {0x352, 2}, {0x353, 2}, {0x355, 2}, {0x356, 2}, {0x357, 2},
        {0x358, 2}, {0x359, 3}, {0x35a, 5}, {0x35c, 2}, {0x35d, 3}, {0x35e, 3}, {0x360, 4}, {0x364, 4},
        {0x3b0, 2}, {0x3b2, 3}, {0x3b3, 5}, {0x3b5, 3}, {0x3b6, 2}, {0x3bd, 2}, {0x3bf, 2}, {0x3eb, 2},
    };
    hero->setPos({0, 0, 1});
    for (const Case& each : cases) {
        for (u8 mode = 0; mode < each.modes; ++mode) {
            for (u8 action = 0; action < 5; ++action) {
                // The plus signs turn the u8 values into ints; otherwise they would be printed as
                // characters.
                SCOPED_TRACE(testing::Message() << std::hex << each.id << " mode " << +mode << " action " << +action);
                auto* const object = place<cOmBase>(each.id, {0, 0, 4});
                ASSERT_NE(object, nullptr);
                const ObjRef<cOmBase> alive(object);
                object->setAction(mode, action);
                bool allFinite = true;
                // In a task, as the game runs it: a break may bring in its drop.
                runInTask([&] { play(120, {}, [&] { allFinite &= !alive || finite(*alive->pos); }); });
                EXPECT_TRUE(allFinite);
                if (mode + 1 == each.modes) {
                    EXPECT_FALSE(alive) << "its last mode removes it";
                }
                ReleaseObj(alive.get());
                // The release gets two frames to take effect before the next object is placed at
                // the same spot.
                play(2);
            }
        }
    }
}

}  // namespace

namespace {

// The test room's effect blocks hold every effect that the shot table starts outside the core's.
TEST(ShotRoom, ItsEffectBlocksHoldEveryEffectOfTheShotTable) {
    for (const ShotRow& row : kShotRows) {
        for (const ShotEffect& effect : {row.launch, row.pulse, row.hit, row.wall}) {
            // An id of 0 means the slot is unused, and the core's effects do not come from the
            // room's blocks, so neither is looked up.
            if (effect.id == 0 || effect.type == eEffDataType::Core) {
                continue;
            }
            const auto block = std::ranges::find(shotRoom::kShotEffects, effect.type, &shotRoom::ShotEffects::type);
            // Stops here when the type has no block, since the next line reads through the
            // iterator, which must not be the end.
            ASSERT_NE(block, std::end(shotRoom::kShotEffects)) << base::toNumber(effect.type);
            EXPECT_NE(std::ranges::find(block->ids, effect.id), block->ids.end()) << effect.id;
        }
    }
}

}  // namespace
