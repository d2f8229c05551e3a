/*
 * Puts creatures into the fight test's level, lets frames pass with play or playUntil, and reads
 * their actions and positions. Sticks and a falconer without a will of their own serve as prey and
 * owner, so that whatever happens comes from the creature under test. An ObjRef turns false once
 * its object is gone, which is how the tests see that something was eaten or has left. The
 * falconer is reached through g_EmManage, where the tame bird looks for its owner.
 */
#include "collision/damage/damage_unit.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "enemy/creature/em30.h"
#include "enemy/creature/em32.h"
#include "enemy/creature/em3f.h"
#include "enemy/em00/em00.h"
#include "enemy/em_wrap.h"
#include "roomobj/om_weapon.h"
#include "support/fight_test.h"
#include "support/game_test.h"
#include "support/test_figure.h"

namespace {

constexpr eObjId kWildPigeon = 0x231;

// A weapon that lies where it is put.
struct Stick : cOmWeapon {
    void move() override {}
};

// An enemy of the kind that keeps a tame bird, with a body of many parts and no will.
struct Falconer : cEm00 {
    // With no behaviour of its own, the falconer keeps the mode that a test gives it.
    void move() override {}
    void emptyHook() override {}
};

class Creatures : public FightTest {
protected:
    ObjRef<Stick> dropStick(const cVec& at) {
        Stick& stick = *ObjHeap.create<Stick>();
        stick.setId(0x361);
        stick.setPos(at);
        stick.pickable = 1;
        // Creating the object does not list it; the stick joins the world's objects only here.
        objArray.add(&stick);
        return &stick;
    }

    Falconer& falconerAt(const cVec& at) {
        Falconer& falconer = *ObjHeap.create<Falconer>();
        falconer.setId(0x275);
        falconer.kind = 0x275;
        const Bytes package = loadBlob(TestFigure::package());
        falconer.cModel::setupModel(SearchData(package, "MD"), SearchData(package, "TM3"));
        falconer.setPos(at);
        // The part matrices follow the position only when the pose is calculated, and the riders
        // hang on those matrices. A test that moves him has to call this again.
        falconer.calcPose();
        g_EmManage.em275 = &falconer;
        return falconer;
    }

    template <typename Enemy>
    ObjRef<Enemy> place(eObjId id, eObjId kind, const cVec& at, u8 setNo = kNoSetNo) {
        // The names cross over: id goes into the spawn's kind, and kind into its variant. If the
        // object is of another class, the cast gives an empty reference, which the tests check
        // before they use it.
        return dynamic_cast<Enemy*>(spawn({.kind = id, .pos = at, .variant = kind, .setNo = setNo}));
    }
};

TEST_F(Creatures, TheCreatureEatsTheWeaponsWithinReachOnly) {
    const ObjRef<cEm30> creature = place<cEm30>(0x230, cEm30::kPlainKind, {0, 0, 4});
    ASSERT_TRUE(creature);
    EXPECT_EQ(creature->dmgTake, nullptr) << "the plain kind cannot be hit";
    EXPECT_TRUE(creature->notCombatant && !creature->noLifeGauge);
    const ObjRef<Stick> near = dropStick({0, 0, -4});  // 8 away
    const ObjRef<Stick> far = dropStick({-8, 0, 11});  // 10.6 away
    EXPECT_TRUE(playUntil([&] { return !near; }, 900));
    EXPECT_LT(kelVu0MagnitudeXZ(*creature->pos, {0, 0, -4}), 0.5f);
    EXPECT_TRUE(playUntil([&] { return creature->inAction(EmMode::Normal, cEm30::Action::Idle); }));
    play(200);
    EXPECT_TRUE(far) << "it lies 12 away";

    // From here the far stick is 4 across and 7 along, about 8.1 away, instead of the 10.6 it
    // began with.
    creature->setPos({-4, 0, 4});
    EXPECT_TRUE(playUntil([&] { return !far; }, 900));
    EXPECT_TRUE(VecIsFinite(*creature->pos));

    // The same id with another kind can be hit, so the difference lies in the variant alone.
    const ObjRef<cEm30> spotted = place<cEm30>(0x230, 0x233, {3, 0, 3});
    EXPECT_NE(spotted->dmgTake, nullptr);
}

TEST_F(Creatures, TheScriptedWalkIgnoresTheLevelAndEndsForGood) {
    // The set number 9 outlives the reference: once the creature is gone, cEmWrap can still be
    // asked about it.
    const ObjRef<cEm30> creature = place<cEm30>(0x230, cEm30::kPlainKind, {2, 0, 2}, 9);
    play(5);
    EXPECT_EQ(creature->setEvent(), 4);
    play(30);
    EXPECT_NEAR(creature->pos->y, -26.4005f, 1e-3f) << "no gravity pulls it down";
    EXPECT_TRUE(playUntil([&] { return !creature; }));
    EXPECT_TRUE(cEmWrap(9).isDead());
}

TEST_F(Creatures, WildBirdsTakeOffAndClimbButNeverGetHurt) {
    // Three birds, one for each thing that startles them: the hero coming near, a blow and a call
    // to startAction. They stand apart so that each can be tested by itself.
    const ObjRef<cEm32> pecking = place<cEm32>(cEm32::kTameKind, kWildPigeon, {0, 0, 20});
    const ObjRef<cEm32> struck = place<cEm32>(cEm32::kTameKind, kWildPigeon, {8, 0, 14});
    const ObjRef<cEm32> called = place<cEm32>(cEm32::kTameKind, kWildPigeon, {-8, 0, 14});
    ASSERT_TRUE(pecking && struck && called);
    EXPECT_TRUE(pecking->noLifeGauge && pecking->notCombatant && pecking->raderType == -1);
    play(40);
    for (const cEm32* bird : {pecking.get(), struck.get(), called.get()}) {
        EXPECT_TRUE(bird->inAction(EmMode::Normal, cEm32::Action::Peck));
    }

    strike(*struck->pos + cVec{0, 0.12f, 0}, 30, 1);
    called->startAction();
    play(2);
    EXPECT_TRUE(struck->inAction(EmMode::Normal, cEm32::Action::Startled));
    // The blow counts as an alarm but takes no life.
    EXPECT_EQ(struck->vital, 1);
    EXPECT_TRUE(called->inAction(EmMode::Normal, cEm32::Action::Startled));

    // This brings the hero within 14 of the bird that was left pecking.
    hero->setPos({0, 0, 6});
    play(2);
    EXPECT_TRUE(pecking->inAction(EmMode::Normal, cEm32::Action::Startled));
    play(400);
    constexpr f32 kHeights[] = {16, 12, 18, 14, 11, 13, 17, 15};
    for (const cEm32* bird : {pecking.get(), struck.get(), called.get()}) {
        EXPECT_TRUE(bird->inAction(EmMode::Normal, cEm32::Action::FlyAway));
        // The low three bits of the serial number choose the height above the hero: serial 10
        // gives 10 & 7 = 2, so 18. Birds that take off together thus spread out in the air.
        EXPECT_NEAR(bird->pos->y - hero->pos->y, kHeights[bird->objSerial & 7], 0.15f) << +bird->objSerial;
        EXPECT_GT(kelVu0MagnitudeXZ(*bird->pos, {}), 20);
        EXPECT_EQ(bird->vital, 1);
    }
}

TEST_F(Creatures, TheTameBirdCirclesItsOwnerAndComesBackToHisArm) {
    Falconer& falconer = falconerAt({3, 0, 6});
    const ObjRef<cEm32> bird = place<cEm32>(cEm32::kTameKind, cEm32::kTameKind, {0, 0, 0});
    ASSERT_TRUE(bird);
    EXPECT_EQ(bird->dmgTake, nullptr);
    const auto onTheArm = [&] {
        // The perch is a fixed offset in the space of part 6, so it moves and turns with the arm.
        return kelVu0LengthAB(*bird->pos, cVec{-0.04f, 0.08f, 0} * falconer.partOrSelf(6).worldMatrix) < 1e-3f;
    };
    play(10);
    EXPECT_TRUE(bird->inAction(EmMode::Normal, cEm32::Action::Ride));
    EXPECT_TRUE(onTheArm());

    // Two frames in damage mode throw the bird off. He goes back to normal at once, so that it has
    // someone to return to.
    falconer.mode = EmMode::Damage;
    play(2);
    falconer.mode = EmMode::Normal;
    EXPECT_TRUE(bird->inAction(EmMode::Normal, cEm32::Action::Circle));
    EXPECT_FALSE(bird->perchOwner);
    f32 highest = 0;
    EXPECT_TRUE(playUntil(
        [&] {
            // The height is recorded on the way, because by the time the wait ends the bird is
            // back on the arm.
            highest = std::max(highest, bird->pos->y);
            return bird->inAction(EmMode::Normal, cEm32::Action::Ride);
        },
        3000));
    EXPECT_GT(highest, 2.4f) << "it circles above him";
    play(5);
    EXPECT_TRUE(onTheArm());

    // It follows him while it rides; once he is gone, it flies away for good.
    falconer.setPos({4, 0, 6});
    falconer.calcPose();
    play(2);
    EXPECT_TRUE(onTheArm());
    falconer.markReleased();
    play(200);
    EXPECT_TRUE(bird->inAction(EmMode::Normal, cEm32::Action::FlyAway));
    EXPECT_GT(bird->pos->y, 5);
    EXPECT_TRUE(VecIsFinite(bird->partPos(0)));
}

TEST_F(Creatures, WithoutAnOwnerTheTameBirdPecksLikeAWildOne) {
    // No falconer is registered here, so the tame kind has nobody to ride on.
    const ObjRef<cEm32> bird = place<cEm32>(cEm32::kTameKind, cEm32::kTameKind, {0, 0, 20});
    play(10);
    EXPECT_TRUE(bird->inAction(EmMode::Normal, cEm32::Action::Peck));
    hero->setPos({0, 0, 10});
    EXPECT_TRUE(playUntil([&] { return bird->inAction(EmMode::Normal, cEm32::Action::FlyAway); }));
}

TEST_F(Creatures, TheRidingTargetFollowsItsOwnersPartAndOffersItsRoot) {
    Falconer& owner = falconerAt({2, 0, 5});
    // Taken out of the manager, he cannot be found as an owner, and the target has to start
    // without a parent.
    g_EmManage.em275 = nullptr;
    ObjRef<cEm3f> target;
    // CreateObj is called from within a task; the lambda hands the result out through the captured
    // reference.
    runInTask([&] { target = dynamic_cast<cEm3f*>(CreateObj(0x23f)); });
    ASSERT_TRUE(target && target->Initialize());
    EXPECT_EQ(target->getParent(), nullptr);
    EXPECT_FALSE(target->notCombatant);
    target->setPos({0, 3, 0});
    play(20);
    EXPECT_THAT(*target->pos, IsAt({0, 3, 0})) << "it does not fall";

    target->setParent(&owner, 4, {0, 0.3f, 0});
    owner.alpha() = 0.5f;
    play(1);
    EXPECT_EQ(target->getParent(), &owner);
    // The offset is given in the space of part 4, so the expected place is the offset taken
    // through that part's matrix.
    EXPECT_THAT(*target->pos, IsAt(cVec{0, 0.3f, 0} * owner.partOrSelf(4).worldMatrix));
    // The owner's transparency is passed on to the target.
    EXPECT_EQ(target->alpha(), 0.5f);
    EXPECT_EQ(target->getLockOnPos(), target->partOrSelf(0).pos);

    owner.markReleased();
    play(5);
    // The target must drop the pointer to the released owner by itself, but it stays in the world,
    // so the test releases it.
    EXPECT_EQ(target->getParent(), nullptr);
    ReleaseObj(target);
}

}  // namespace
