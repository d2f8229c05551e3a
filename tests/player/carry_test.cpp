/*
 * Tests how the hero finds, takes, uses and loses weapons, jars and bombs, played frame by frame
 * in a prepared room. A typical test places an object with make, lets some frames pass, stores
 * what a search returns in nearWeapon or nearThrowObj, and starts an action. The search has to
 * come first, because start is told only the action and takes the object from those fields.
 * Playing frames then carries the action through, and the checks read both ends of a hold: the
 * hero's heldWeapon or heldObject and the object's holder.
 */
#include <gmock/gmock.h>

#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "player/carry.h"
#include "player/context_actions.h"
#include "roomobj/om_throw.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fused_bomb.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

// The hero's walled room with the room objects' packs on the disc. He stands at the origin, facing +z.
class Carrying : public FightTest {
protected:
    Carrying() {
        disc::FileSet files = sampleFiles();
        // The condition is negated, so a file goes unless its path has one of the three prefixes:
        // om/omaf.dat stays, and a path under any other folder is erased.
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/");
        });
        mountDisc(files);
    }

    template <typename T>
    T* make(eObjId id, const cVec& at) {
        // Written by the task's lambda through a reference, so it must outlive that call. It stays
        // null when nothing could be spawned; the cast below then yields null too, and the caller
        // has to check the result.
        T* made = nullptr;
        runInTask([&] { made = SpawnAndPlaceAs<T>(id, at); });
        // What breaks here drops nothing, since the fixture frames run outside the game task.
        if (auto* object = dynamic_cast<cOmBase*>(made)) {
            object->dropItem = cOmBase::kDropNothing;
        }
        return made;
    }

    // Also true if he stood all along, so it tells something only after an action has been
    // started.
    bool standsAgain() {
        return playUntil([&] { return hero->isIn(PlAction::Stand); });
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so callers check
    // heldWeapon themselves afterwards.
    void takeWeapon() {
        hero->nearWeapon = hero->searchWeapon();
        hero->start(PlAction::TakeWeapon);
        ASSERT_TRUE(standsAgain());
    }

    s32 countOf(eObjId id) {
        // Released objects can still be in the list, so they are left out of the count.
        return static_cast<s32>(std::ranges::count_if(objArray, [&](const cObj* object) {
            return object->objId == id && !object->objFlag.has(ObjFlag::Released);
        }));
    }
};

TEST_F(Carrying, HeTakesTheFirstWeaponOfTheListSwingsItUntilItBreaksAndThrowsTheNextStraightAhead) {
    // The names give the distance: this one lies 1.8 away and the other about 0.85. This one is
    // made first, and the search is expected to return it although the other is closer.
    auto* far = make<cOmWeapon>(0x361, {0, 0.15f, 1.8f});
    auto* near = make<cOmWeapon>(0x362, {0.3f, 0.15f, 0.8f});
    ASSERT_TRUE(far && near);
    play(20);
    EXPECT_EQ(hero->searchWeapon(), far);
    takeWeapon();
    EXPECT_EQ(hero->heldWeapon.get(), far);
    EXPECT_EQ(far->holder.get(), hero);

    // A target to hit, and a weapon that is nearly worn out: the first hit breaks it and the swing goes on.
    cEmBase* target = spawn({.kind = 0x201, .pos = {0, 0, 1.4f}, .angle = kPi, .variant = 0x200});
    ASSERT_NE(target, nullptr);
    far->durability = 5;
    hero->start(PlAction::WeaponAttack, WeaponVariant::Swing);
    EXPECT_TRUE(playUntil([&] { return !hero->heldWeapon; }, 60));
    // The hand may empty while the broken weapon still plays its action or once it has been
    // released, so either state passes.
    EXPECT_TRUE(far->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::Broken) || far->isReleased());
    EXPECT_TRUE(standsAgain());
    EXPECT_TRUE(target->vital < target->vitalMax);
    // Out of the line of the coming throw, about 7 away from the origin.
    target->setPos({5, 0, 5});

    // Without a focus target it flies ahead of him, with a slight rise.
    takeWeapon();
    ASSERT_EQ(hero->heldWeapon.get(), near);
    hero->clearLockTarget();
    hero->start(PlAction::WeaponThrow);
    EXPECT_TRUE(playUntil([&] { return !hero->heldWeapon; }, 60));
    EXPECT_TRUE(near->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::HeroThrow));
    // He faces +z, so the whole horizontal speed of 0.7 shows in z and x stays at zero.
    EXPECT_NEAR(near->moveVec.z, 0.7f, 1e-4f);
    EXPECT_NEAR(near->moveVec.y, 0.01f, 1e-4f);
    EXPECT_NEAR(near->moveVec.x, 0, 1e-4f);
}

TEST_F(Carrying, ALoadedGunFiresItsShellAndStaysInHandAndAnEmptyOneIsThrown) {
    auto* gun = make<cOmWeapon>(0x37b, {0, 0.15f, 1});
    ASSERT_NE(gun, nullptr);
    play(20);
    // Kept in a local, because the gun no longer hands the shell out once it has been fired.
    cOmWeapon* shell = gun->getShell();
    ASSERT_NE(shell, nullptr);
    takeWeapon();
    ASSERT_EQ(hero->heldWeapon.get(), gun);

    hero->start(PlAction::WeaponThrow);
    EXPECT_TRUE(playUntil([&] { return !gun->getShell(); }, 60));
    EXPECT_TRUE(shell->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::HeroThrow));
    EXPECT_EQ(hero->heldWeapon.get(), gun);
    EXPECT_TRUE(standsAgain());

    // The same action as before, but getShell now gives null, so this time the gun itself leaves
    // his hand.
    hero->start(PlAction::WeaponThrow);
    EXPECT_TRUE(playUntil([&] { return !hero->heldWeapon; }, 60));
    EXPECT_TRUE(gun->inAction(cOmWeapon::Mode::Live, cOmWeapon::Action::HeroThrow));
}

TEST_F(Carrying, AWeaponSwingsWithItsOwnPowerWhateverTheStage) {
    struct Case {
        eObjId weapon;
        WeaponVariant variant;
        s32 power;
        s32 shape;
    };
    const Case cases[] = {
        {0x362, WeaponVariant::Swing, 15, 31},
        {0x362, WeaponVariant::Heavy, 30, 32},
        {0x36d, WeaponVariant::Heavy, 100, 34},
        {0x380, WeaponVariant::Swing, 4, 31},
    };
    const RoomId room = Sys.currentRoom;
    Sys.currentRoom = 0x600;  // a stage whose blows count double
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        auto* weapon = make<cOmWeapon>(c.weapon, {0, 0.15f, 0.8f});
        ASSERT_NE(weapon, nullptr);
        // Puts the weapon in his hand without the search and the take action. pickUpWeapon has no
        // argument and works on heldWeapon, so the field is set first.
        hero->heldWeapon = weapon;
        hero->pickUpWeapon();
        hero->start(PlAction::WeaponAttack, c.variant);
        play(1);
        // The stage's doubling shows up in atkRate alone, while atkPower keeps the weapon's own
        // value: 0x380 gives 4 here, not 8.
        EXPECT_FLOAT_EQ(hero->atkRate, 2.0f);
        EXPECT_EQ(hero->atkSetA.atkPower, c.power);
        EXPECT_EQ(hero->atkSetB.atkShape, c.shape);
        // Empties his hand so that the next case starts with its own weapon only.
        hero->dropWeapon();
    }
    Sys.currentRoom = room;
}

TEST_F(Carrying, AConjureThatMakesNothingLeavesAWeaponNearbyOnTheFloor) {
    // A disc without the conjured weapon's file: nothing can be made of it.
    disc::FileSet files = sampleFiles();
    // The last clause erases om/omaf.dat although its prefix would keep it. That is the file of
    // the conjured weapon, 0x3af.
    std::erase_if(files, [](const auto& file) {
        return !(file.first.starts_with("pl/pl0") || file.first.starts_with("om/")) || file.first == "om/omaf.dat";
    });
    mountDisc(files);
    // Lies within his reach, so a conjure that fell back on picking up whatever is near would give
    // itself away in the last two checks.
    auto* club = make<cOmWeapon>(0x361, {0, 0.15f, 0.8f});
    ASSERT_NE(club, nullptr);
    play(20);
    hero->start(PlAction::Conjure);
    EXPECT_TRUE(standsAgain());
    EXPECT_FALSE(hero->heldWeapon);
    EXPECT_FALSE(club->holder);
}

TEST_F(Carrying, AnEmptyHandSwingsAndThrowsNothing) {
    for (const PlAction action : {PlAction::WeaponAttack, PlAction::WeaponThrow, PlAction::ObjectThrow}) {
        hero->start(action);
        // Without an object each action still has to find its way back to Stand. The unary plus
        // widens the number so that a failure prints digits, not a character.
        EXPECT_TRUE(standsAgain()) << +base::toNumber(action);
    }
}

TEST_F(Carrying, AStuckWeaponIsDrawnFromBehindIt) {
    auto* stuck = make<cOmWeapon>(0x3a8, {0, 0.6f, 1.2f});
    ASSERT_NE(stuck, nullptr);
    play(20);
    ASSERT_TRUE(stuck->getHitFlag());
    hero->nearWeapon = hero->searchWeapon();
    ASSERT_EQ(hero->nearWeapon.get(), stuck);
    hero->start(PlAction::DrawWeapon);
    play(1);
    // He stands 1.0 behind it, and it follows him while it is pulled out.
    EXPECT_NEAR(hero->pos->z, 0.2f, 1e-3f);
    // The hero is placed at 1.2 - 1.0 = 0.2. After the same frame the weapon has left its place at
    // 1.2 and shares his x and z, hence a distance of zero.
    EXPECT_NEAR(kelVu0MagnitudeXZ(*hero->pos, *stuck->pos), 0, 1e-3f);
    EXPECT_TRUE(standsAgain());
    EXPECT_EQ(hero->heldWeapon.get(), stuck);
    EXPECT_EQ(stuck->holder.get(), hero);
}

TEST_F(Carrying, HeLiftsAJarThrowsItAndDropsTheNextAboveHisFeetWhenHit) {
    auto* jar = make<cOmThrow>(0x301, {0, 0, 0.8f});
    ASSERT_NE(jar, nullptr);
    play(5);
    hero->nearThrowObj = hero->searchThrowObj();
    ASSERT_EQ(hero->nearThrowObj.get(), jar);
    hero->start(PlAction::Lift);
    EXPECT_TRUE(standsAgain());
    EXPECT_EQ(hero->heldObject.get(), jar);
    EXPECT_EQ(jar->holder.get(), hero);

    hero->start(PlAction::ObjectThrow);
    EXPECT_TRUE(playUntil([&] { return !hero->heldObject; }, 60));
    EXPECT_EQ(jar->action, cOmThrow::Action::Thrown);
    // Thrown the way he faces, towards +z.
    EXPECT_GT(jar->velocity.z, 0.5f);

    play(150);  // until it has landed and burst

    auto* next = make<cOmThrow>(0x301, {0, 0, 0.8f});
    ASSERT_NE(next, nullptr);
    // Back to the origin and facing +z, since the first lift and throw may have moved him and the
    // new jar stands 0.8 ahead of that spot.
    hero->setPos({});
    hero->rot = {};
    play(5);
    hero->nearThrowObj = hero->searchThrowObj();
    hero->start(PlAction::Lift);
    ASSERT_TRUE(standsAgain());
    ASSERT_EQ(hero->heldObject.get(), next);
    // Leftover invulnerability would swallow the strike, and the jar would stay in his hands.
    hero->mutekiTimer = 0;
    strike(*hero->pos, 5, 1);
    // Five frames are enough for a drop caused by the hit. The action checked next tells a drop,
    // Falling, from a throw, Thrown.
    EXPECT_TRUE(playUntil([&] { return !hero->heldObject; }, 5));
    EXPECT_EQ(next->action, cOmThrow::Action::Falling);
}

TEST_F(Carrying, ADroppedObjectStartsOneAndAHalfAboveHisFeet) {
    auto* jar = make<cOmThrow>(0x301, {0, 0, 0.8f});
    ASSERT_NE(jar, nullptr);
    play(5);
    for (const bool discard : {false, true}) {
        // Stands in for the lift by tying both ends by hand. It is done in each pass, because the
        // pass before has let go of the jar.
        hero->heldObject = jar;
        jar->SetParent(hero);
        discard ? hero->DiscardThrowObj() : hero->dropThrowObj();
        // Both ways of letting go put the jar 1.6 above his position, so 1.6 when he stands at
        // height 0.
        EXPECT_FLOAT_EQ(jar->pos->y, hero->pos->y + 1.6f);
        // prevPos moves along with it, so the jar does not seem to have travelled from its old
        // height within a frame.
        EXPECT_FLOAT_EQ(jar->prevPos.y, jar->pos->y);
        EXPECT_FALSE(hero->heldObject);
    }
}

TEST_F(Carrying, ALiftableObjectBehindAWallIsOutOfReach) {
    auto* jar = make<cOmThrow>(0x301, {-8, kPlatform.y, -5.7f});
    ASSERT_NE(jar, nullptr);
    play(2);
    // On the ground beside the platform, facing it: the jar stands on top, at another height.
    hero->setPos({-8, 0, -4.9f});
    // Turned to face -z, with the jar 0.8 ahead in the plane (-4.9 to -5.7). That is the distance
    // at which the other tests lift one, so the height and the wall are what rule it out.
    hero->rot = {0, kPi, 0};
    play(2);
    EXPECT_EQ(hero->searchThrowObj(), nullptr);
}

TEST_F(Carrying, ThePaperIsMadeOnceAndHangsOnHisBack) {
    // Run inside the game task, as in make, because the first call spawns an object. The second
    // call must find that one and add nothing.
    runInTask([&] {
        hero->setPaper();
        hero->setPaper();
    });
    EXPECT_EQ(countOf(0x376), 1);
    ASSERT_TRUE(hero->paperObj);
    EXPECT_EQ(hero->paperObj->holder.get(), hero);
    EXPECT_TRUE(CoreSave.ckPaper());
}

TEST_F(Carrying, OthersFindOnlyWeaponsThatNobodyHasReserved) {
    auto* club = make<cOmWeapon>(0x361, {2, 0.15f, 2});
    ASSERT_NE(club, nullptr);
    play(20);
    const cVec from{2, 0, 0};
    // The club lies 2.0 from the point: a radius of 3 finds it and a radius of 1 does not. The
    // flag, when true, lets reserved weapons be found as well.
    EXPECT_EQ(SearchGetWeapon(from, false, 3), club);
    EXPECT_EQ(SearchGetWeapon(from, false, 1), nullptr);
    club->setReserveTime();
    EXPECT_EQ(SearchGetWeapon(from, false, 3), nullptr);
    EXPECT_EQ(SearchGetWeapon(from, true, 3), club);
}

TEST_F(Carrying, AHitMakesHimDropHisWeapon) {
    auto* club = make<cOmWeapon>(0x361, {0, 0.15f, 1});
    ASSERT_NE(club, nullptr);
    play(20);
    takeWeapon();
    ASSERT_TRUE(hero->heldWeapon);
    hero->mutekiTimer = 0;
    strike(*hero->pos, 5, 1);
    // The link has to be cut at both ends: his hand empties, and the club forgets its holder.
    EXPECT_TRUE(playUntil([&] { return !hero->heldWeapon; }, 5));
    EXPECT_FALSE(club->holder);
}

TEST_F(Carrying, AKickSendsOffEveryBombInItsBox) {
    // Two stand on either side of the line ahead of him, at 1 and 2, and the third straight ahead
    // at 4, beyond the kick.
    const cVec places[] = {{0.3f, 0.2f, 1}, {-0.4f, 0.2f, 2}, {0, 0.2f, 4}};
    std::vector<cOm60*> bombs;
    for (const cVec& at : places) {
        bombs.push_back(make<cOm60>(OmId::HandBomb, at));
        ASSERT_NE(bombs.back(), nullptr);
    }
    play(2);
    // Where they came to rest, at a standstill.
    for (std::size_t index = 0; index < bombs.size(); ++index) {
        // The frames just played may have moved them, so speed and place are set again. The last
        // check relies on it, as it wants a speed of exactly zero.
        bombs[index]->bombVel = {};
        bombs[index]->setPos(places[index]);
    }
    EXPECT_TRUE(OfferKickBombPrompt(*hero));
    hero->start(PlAction::Kick);
    EXPECT_TRUE(playUntil([&] { return bombs[0]->bombVel.z > 0; }, 60));
    // Looked at in the frame in which the first bomb is found moving, so one kick must have sent
    // off both.
    EXPECT_GT(bombs[1]->bombVel.z, 0);
    EXPECT_EQ(bombs[2]->bombVel.z, 0) << "out of reach";
}

}  // namespace

namespace {

// Every weapon and gimmick action, started with what it needs in his hands, reaches its end or its resting step with
// his parts in finite places.
TEST_F(Carrying, EveryWeaponAndGimmickActionReachesItsEnd) {
    struct Case {
        PlAction action;
        u8 variant;
        eObjId weapon;  // in his hand first; 0 for none
        bool lifts;     // a jar overhead first
    };
    const Case cases[] = {
        {PlAction::WeaponAttack, 0, 0x361, false},
        {PlAction::WeaponAttack, 1, 0x36d, false},
        {PlAction::WeaponAttack, 0, 0x377, false},
        {PlAction::WeaponThrow, 0, 0x3af, false},
        {PlAction::WeaponThrow, 0, 0x390, false},
        {PlAction::ObjectThrow, 0, 0, true},
        {PlAction::TakeWeapon, 0, 0, false},
        {PlAction::Conjure, 0, 0, false},
        {PlAction::DrawWeapon, 0, 0, false},
        {PlAction::Lift, 0, 0, false},
        {PlAction::ClimbUp, 0, 0, false},
        {PlAction::JumpDown, 0, 0, false},
        {PlAction::Jump, 0, 0, false},
        {PlAction::Ignition, 0, 0, false},
        {PlAction::LookCliff, 0, 0, false},
        {PlAction::PullStruggle, 0, 0, false},
    };
    make<cOmWeapon>(0x3af, {5, 0.15f, 5});  // so that the conjured one's file is at hand
    for (const Case& c : cases) {
        SCOPED_TRACE(+base::toNumber(c.action));
        // Each case starts from the same state, with vital refilled because the case before may
        // have killed him.
        hero->reset();
        hero->setPos({});
        hero->rot = {};
        hero->vital = hero->vitalMax;
        play(2);
        if (c.weapon) {
            cOmWeapon* weapon = make<cOmWeapon>(c.weapon, {0, 0.15f, 0.8f});
            ASSERT_NE(weapon, nullptr);
            hero->heldWeapon = weapon;
            hero->pickUpWeapon();
            ASSERT_EQ(weapon->holder.get(), hero);
        }
        if (c.lifts) {
            ASSERT_NE(make<cOmThrow>(0x30c, {0, 0, 0.8f}), nullptr);
            play(5);
            hero->start(PlAction::Lift);
            ASSERT_TRUE(standsAgain());
            ASSERT_TRUE(hero->heldObject);
        }
        // The point is 3 away and the escape distance 4, so a pull has him well inside it. With no
        // button pressed he does not get free, which is why the wait below also takes a vital of 0
        // as an end.
        hero->actAimPoint = {0, 0, 3};
        hero->escapeDistance = 4;
        hero->lookTarget = {0, 0, 1};
        hero->start(c.action, c.variant);
        play(1);
        const bool ended = playUntil([&] { return hero->isIn(PlAction::Stand) || hero->vital == 0; }, 900);
        EXPECT_TRUE(ended);
        // Catches a part whose position has turned into NaN or infinity, which would not keep the
        // action from ending.
        EXPECT_TRUE(std::ranges::all_of(hero->partsTable, [](cParts* part) { return VecIsFinite(*part->pos); }));
        hero->dropWeapon();
        hero->dropThrowObj();
        // A case that ends in death raises this flag, and it must not carry over into the next
        // one.
        Sys.gameFlags.clear(GameFlag::GameOver);
    }
    // Kept out of the table because it would fail there: after 200 frames he is expected to be in
    // it still.
    hero->setPyramidIn();
    play(200);
    EXPECT_TRUE(hero->isIn(PlAction::PyramidIn)) << "it never ends by itself";
}

}  // namespace
