// What the main enemy hands to the weapons and shots he throws, drops and fires.
#include <cmath>

#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "enemy/em00/em00_react.h"
#include "enemy/roster_body.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/fused_bomb.h"
#include "roomobj/scenery/shot.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

using WeaponAction = cOmWeapon::Action;

// Shared ground for the weapon tests: it mounts a cut-down disc, puts an enemy in place and finds
// the shot that a call has made. Making props and firing shots go through runInTask, while plain
// hand-overs such as setWeaponHand or throwWeapon are called directly.
class EnemyWeapons : public FightTest {
protected:
    EnemyWeapons() {
        disc::FileSet files = sampleFiles();
        // A file stays when its path starts with one of the three prefixes, so pl/pl0 files are
        // kept and pl/pl1 files go. The trimming has to come before mountDisc, which is given the
        // reduced set.
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files);
    }

    // A plain enemy that then acts as `kind`, whose own data the sample disc need not hold.
    cEm00* place(eObjId kind, const cVec& at = {0, 0, 4}) {
        // Each enemy is spawned as 0x201 and gets the wanted kind only afterwards, so whatever the
        // spawn itself sets up is that of 0x201. With the angle kPi his heading (sin, cos) is (0,
        // -1), down the z axis. The result is null if the spawn fails or yields another type, so
        // callers assert on it.
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = at, .angle = kPi, .variant = 0x200}));
        if (enemy) {
            enemy->kind = kind;
        }
        return enemy;
    }

    cOmWeapon* weapon(eObjId id, const cVec& at) {
        cOmWeapon* made = nullptr;
        // The lambda writes to a local by reference, which relies on runInTask having finished the
        // work when it returns. If nothing is made the result stays null.
        runInTask([&] { made = SpawnProp<cOmWeapon>(id, at); });
        return made;
    }

    // The newest shot in the object list, which the enemy fired in the task.
    cOmbe* fire(const std::function<void()>& firing) {
        const ObjRef<cOmbe> before = newestShot();
        runInTask(firing);
        cOmbe* after = newestShot();
        // Comparing with the shot found beforehand keeps an old one from passing as new: if the
        // call fires nothing, both searches find the same shot and the result is null. Of several
        // shots fired at once only the last in the list is returned.
        return after != before.get() ? after : nullptr;
    }

    static bool in(const cOmWeapon* weapon, WeaponAction action) {
        // A null weapon counts as not being in the action, so a failed spawn fails the expectation
        // instead of crashing. The mode must be Live as well as the action matching.
        return weapon && weapon->inAction(cOmWeapon::Mode::Live, action);
    }

private:
    static cOmbe* newestShot() {
        cOmbe* newest = nullptr;
        for (cObj* object : objArray) {
            if (auto* shot = dynamic_cast<cOmbe*>(object)) {
                // There is no early exit: a later match overwrites an earlier one, so the last
                // shot in list order wins. This takes new objects to stand behind older ones in
                // the list.
                newest = shot;
            }
        }
        return newest;
    }
};

TEST_F(EnemyWeapons, APickUpTakesAWeaponInReachAndABroughtItemStaysInHand) {
    cEm00* enemy = place(0x200);
    ASSERT_NE(enemy, nullptr);
    cOmWeapon* club = weapon(0x361, *enemy->pos + cVec{0.5f, 0, 0});
    ASSERT_NE(club, nullptr);
    runInTask([&] {
        // The limit of 30 moves keeps a club that never settles from hanging the test; the
        // assertion after the task then reports it.
        for (int i = 0; i < 30 && !club->ckGetEnable(); ++i) {
            club->move();  // it comes to rest and may be taken
        }
    });
    ASSERT_TRUE(club->ckGetEnable());
    // Calls the action's handler once, straight from the table by action number. No motion plays
    // between two calls, so the test has to open the motion windows itself.
    const auto run = [&](Em00Action action) { runInTask([&] { kEm00NormalTable[static_cast<u8>(action)](*enemy); }); };
    enemy->setAction(Em00Action::PickUpWeapon);
    run(Em00Action::PickUpWeapon);
    // The window is opened only after the first call, and the club is looked for in the hand after
    // the second.
    enemy->motSeqFlag.set(Em00Window::HitA);
    run(Em00Action::PickUpWeapon);
    EXPECT_EQ(enemy->heldWeapon.get(), club);

    enemy->kind = 0x20f;
    // Entering the action at 5 instead of at its start lets a single call with the window open
    // bring out the item.
    enemy->setAction(Em00Action::BringItem, 5);  // the hand-over motion plays
    enemy->motSeqFlag.set(Em00Window::HitA);
    run(Em00Action::BringItem);
    cOmItem* item = enemy->heldItem.get();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->holder.get(), enemy);
    EXPECT_EQ(item->step, cOmItem::Step::LieAgain);  // not dropped to the floor
}

TEST_F(EnemyWeapons, ThrowsAndLaunchesHandTheirFlightsOver) {
    cEm00* enemy = place(0x200);
    ASSERT_NE(enemy, nullptr);
    cOmWeapon* club = weapon(0x361, *enemy->pos);
    ASSERT_NE(club, nullptr);

    // The hand-over links both sides: the enemy's slot points to the weapon, and the weapon
    // records its holder, the body part it hangs on and its offset there.
    enemy->setWeaponHand(club, 0x361);
    EXPECT_EQ(enemy->heldWeapon.get(), club);
    EXPECT_EQ(club->holder.get(), enemy);
    EXPECT_EQ(club->holderPart, 16u);
    EXPECT_FLOAT_EQ(club->holdPos.x, 0.2f);

    enemy->throwWeapon(club, 0, 16);
    EXPECT_TRUE(in(club, WeaponAction::Thrown));
    // The thrown weapon's target is the thrower himself; the way to the hero is held only in
    // moveVec.
    EXPECT_EQ(club->target.get(), enemy);
    EXPECT_NEAR(kelVu0Length(club->moveVec), 0.6f, 1e-4f);
    // A positive dot product means the flight is less than 90 degrees off the line to the hero, so
    // this checks the general direction and not an exact aim.
    EXPECT_GT(VecDot(club->moveVec, *hero->pos - *enemy->pos), 0) << "toward the hero";

    // The carried board goes out at a third of a unit a frame, from above his shoulders.
    cOmWeapon* board = weapon(0x367, *enemy->pos);
    ASSERT_NE(board, nullptr);
    // throwWeapon2 takes no argument and works on carryObj, so the board has to be in that slot
    // first.
    enemy->carryObj = board;
    enemy->throwWeapon2();
    EXPECT_TRUE(in(board, WeaponAction::Returning));
    EXPECT_NEAR(kelVu0Length(board->moveVec), 0.3f, 1e-4f);
    EXPECT_NEAR(board->prevPos.y, enemy->pos->y, 1e-4f);

    // From the body: the fourth point while four are left, and never below none.
    cOmWeapon* missile = weapon(0x361, *enemy->pos);
    ASSERT_NE(missile, nullptr);
    enemy->ammoCount = 4;
    enemy->setHoldObjR(missile);
    EXPECT_EQ(enemy->ammoCount, 3);
    EXPECT_TRUE(in(missile, WeaponAction::Missile));
    EXPECT_NEAR(kelVu0Length(missile->moveVec), 0.1f, 1e-4f);
    enemy->ammoCount = 0;
    // With the count already at 0, neither a null weapon nor a real one may lower it further.
    enemy->setHoldObjR(nullptr);
    enemy->setHoldObjR(weapon(0x361, *enemy->pos));
    EXPECT_EQ(enemy->ammoCount, 0);
}

TEST_F(EnemyWeapons, ThrowablesHangInTheHandsAndLeaveWithTheirFuse) {
    cEm00* enemy = place(0x20f);
    ASSERT_NE(enemy, nullptr);
    // Cleared first, so that the wait of 150 found below can only come from creating the
    // throwables.
    enemy->shotWait = 0;
    runInTask([&] {
        enemy->createThrowObj(0);
        enemy->createThrowObj(1);
        enemy->createThrowObj(2);  // no third hand
    });
    // These references are kept because throwing and dropping empty the enemy's slots, and the
    // bombs are still examined after that.
    const ObjRef<cOm60> left = enemy->throwObj[0];
    const ObjRef<cOm60> right = enemy->throwObj[1];
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->bombHolder.get(), enemy);
    EXPECT_EQ(left->bombHolderPart, 10);
    EXPECT_EQ(right->bombHolderPart, 16);
    EXPECT_FLOAT_EQ(enemy->shotWait, 150);
    runInTask([&] { enemy->createThrowObj(0); });
    EXPECT_EQ(enemy->throwObj[0].get(), left.get()) << "a full hand takes no other";

    // plDist2 is a squared distance, so 4 means two units, inside the limit of three units, which
    // is 9 squared.
    enemy->plDist2 = 4;  // closer than three units: still thrown forward
    enemy->throwThrowObj(0);
    EXPECT_EQ(enemy->throwObj[0], nullptr);
    // Letting go must cut both links, the enemy's slot and the bomb's holder. If one remained, one
    // side would still treat the bomb as held.
    EXPECT_EQ(left->bombHolder, nullptr);
    EXPECT_FLOAT_EQ(left->bombFuse, 150);
    EXPECT_GT(VecDot(left->bombVel, *hero->pos - *enemy->pos), 0);

    enemy->dropThrowObj(1, false);
    EXPECT_EQ(enemy->throwObj[1], nullptr);
    EXPECT_EQ(right->bombHolder, nullptr);
    EXPECT_NEAR(right->bombVel.y, 0.2f, 0.011f);
    enemy->dropThrowObj(1, false);  // an empty hand drops nothing
}

// In the fuse run he asks his bombs each frame; the first whose fuse is out makes him let both go, fuse and all.
TEST_F(EnemyWeapons, AHeldBombBurnsDownInTheFuseRunAndBothAreDropped) {
    cEm00* enemy = place(0x249);
    ASSERT_NE(enemy, nullptr);
    enemy->shotWait = 0;
    runInTask([&] {
        enemy->createThrowObj(0);
        enemy->createThrowObj(1);
    });
    const ObjRef<cOm60> left = enemy->throwObj[0];
    const ObjRef<cOm60> right = enemy->throwObj[1];
    ASSERT_TRUE(left && right);
    // Only the left fuse is shortened. After three frames some of its 5 is left, after eight in
    // all it has run out, and the right bomb has to go because of the left one.
    left->bombFuse = 5;
    enemy->setAction(Em00Action::FuseRun);
    play(3);
    EXPECT_TRUE(enemy->throwObj[0]) << "still burning";
    EXPECT_LT(left->bombFuse, 5);
    play(5);
    EXPECT_FALSE(enemy->throwObj[0]);
    EXPECT_FALSE(enemy->throwObj[1]);
    // The right bomb may already be gone by now, so its holder is read only while the reference is
    // still filled.
    EXPECT_FALSE(right && right->bombHolder) << "dropped with its own fuse";
}

// In the room of the two fires a torch carrier claims a fire that is out, walks to it and lights it with his blow;
// a claimed fire sends the next carrier to the other one, and without a torch nobody goes.
TEST_F(EnemyWeapons, ATorchCarrierClaimsAFireThatIsOutAndLightsIt) {
    Sys.currentRoom = 0x204;
    cOmbb* fires[2] = {};
    runInTask([&] {
        fires[0] = SpawnProp<cOmbb>(OmId::FireSource, {3, 0, 6});
        fires[1] = SpawnProp<cOmbb>(OmId::FireSource, {-3, 0, 6});
    });
    ASSERT_TRUE(fires[0] && fires[1]);
    // Each carrier stands nearest to the fire he is expected to take: the squared distance is 1 +
    // 4 = 5 to that one and 25 + 4 = 29 to the other.
    cEm00* first = place(0x200, {2, 0, 4});
    cEm00* second = place(0x200, {-2, 0, 4});
    cEm00* unarmed = place(0x200, {0, 0, 5});
    ASSERT_TRUE(first && second && unarmed);
    for (cEm00* carrier : {first, second}) {
        cOmWeapon* torch = weapon(0x3b7, *carrier->pos);
        ASSERT_NE(torch, nullptr);
        carrier->heldWeapon = torch;
    }
    // He is asked while both fires are still unclaimed, so his refusal comes from the empty hand
    // and not from a lack of fires.
    EXPECT_FALSE(unarmed->ckFireLight());
    ASSERT_TRUE(first->ckFireLight());
    EXPECT_TRUE(first->isIn(Em00Action::GotoPoint));
    EXPECT_EQ(first->fireIndex, 0);
    EXPECT_TRUE(fires[0]->ckFireWait()) << "claimed";
    ASSERT_TRUE(second->ckFireLight());
    EXPECT_EQ(second->fireIndex, 1);

    // Setting the action directly skips the walk. The blow then has up to 120 frames to light the
    // claimed fire, and the other one must still be out afterwards.
    first->setAction(Em00Action::LightFire);
    EXPECT_TRUE(playUntil([&] { return fires[0]->ckFire(); }, 120));
    EXPECT_FALSE(fires[1]->ckFire());
}

// Sent to a fire, a torch carrier lights it on arrival only while it is still out.
TEST_F(EnemyWeapons, ATorchCarrierWhoseFireHasCaughtMeanwhileLeavesIt) {
    Sys.currentRoom = 0x204;
    cOmbb* fires[2] = {};
    runInTask([&] {
        fires[0] = SpawnProp<cOmbb>(OmId::FireSource, {3, 0, 6});
        fires[1] = SpawnProp<cOmbb>(OmId::FireSource, {-3, 0, 6});
    });
    ASSERT_TRUE(fires[0] && fires[1]);
    cEm00* early = place(0x200, {2, 0, 4});
    cEm00* late = place(0x200, {-2, 0, 4});
    ASSERT_TRUE(early && late);
    for (cEm00* carrier : {early, late}) {
        cOmWeapon* torch = weapon(0x3b7, *carrier->pos);
        ASSERT_NE(torch, nullptr);
        carrier->heldWeapon = torch;
        ASSERT_TRUE(carrier->ckFireLight());
        // Placing him on his goal stands in for the walk, so he arrives within the next few
        // frames.
        carrier->setPos(carrier->gotoPos);
    }
    // This fire is lit after it was claimed but before any frame is played, so the late carrier
    // finds it burning on arrival. fireIndex picks the fire he claimed, whichever that is.
    runInTask([&] { fires[late->fireIndex]->setFire(); });
    // Plays on until both have stopped walking, for ten frames at most. A carrier who never
    // arrives is caught by the expectations below.
    for (int i = 0; i < 10 && (early->isIn(Em00Action::GotoPoint) || late->isIn(Em00Action::GotoPoint)); ++i) {
        play(1);
    }
    EXPECT_TRUE(early->isIn(Em00Action::LightFire));
    EXPECT_FALSE(late->isIn(Em00Action::LightFire));
    EXPECT_FALSE(late->isIn(Em00Action::GotoPoint));
}

TEST_F(EnemyWeapons, LettingGoFallsOrBreaksByKind) {
    struct Case {
        eObjId kind;
        WeaponAction after;
    };
    for (const Case& c : {Case{0x200, WeaponAction::Free}, Case{0x279, WeaponAction::Broken}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind);
        // Nothing is released between the two passes, so both enemies exist at once and are set
        // four units apart.
        cEm00* enemy = place(c.kind, {c.kind == 0x200 ? 2.0f : -2.0f, 0, 4});
        ASSERT_NE(enemy, nullptr);
        cOmWeapon* held = weapon(0x361, *enemy->pos);
        ASSERT_NE(held, nullptr);
        enemy->setWeaponHand(held, 0x361);
        // This kind carries the weapon in the other hand, on part 10 with the offset mirrored to
        // -0.2.
        if (c.kind == 0x279) {
            EXPECT_EQ(held->holderPart, 10u);
            EXPECT_FLOAT_EQ(held->holdPos.x, -0.2f);
        }
        enemy->dropWeapon();
        EXPECT_EQ(enemy->heldWeapon, nullptr);
        EXPECT_TRUE(in(held, c.after));
    }
}

TEST_F(EnemyWeapons, TheRockRingFallsInTheOrderOfItsSlots) {
    cEm00* enemy = place(0x211);
    ASSERT_NE(enemy, nullptr);
    // Empties the ring first, so that it holds only the four rocks put in below.
    enemy->breakRocks();
    std::array<cOmWeapon*, 4> rocks{};
    constexpr u32 kSlots[] = {2, 5, 6, 7};
    for (u32 i = 0; i < rocks.size(); ++i) {
        rocks[i] = weapon(0x3b8, *enemy->pos + cVec{0, 3, 0});
        ASSERT_NE(rocks[i], nullptr);
        enemy->rockObj[kSlots[i]] = rocks[i];
    }
    // Asked for three, it must clear slots 2, 5 and 6 and leave 7. The empty slots 0, 1, 3 and 4
    // are passed over and do not count towards the three.
    enemy->dropRocks(3, 1);
    for (u32 i = 0; i < 3; ++i) {
        EXPECT_EQ(enemy->rockObj[kSlots[i]], nullptr);
        EXPECT_TRUE(in(rocks[i], WeaponAction::ShotFromAbove));
    }
    EXPECT_EQ(enemy->rockObj[7].get(), rocks[3]) << "the fourth stays";
    enemy->breakRocks();
    EXPECT_EQ(enemy->rockObj[7], nullptr);
    EXPECT_TRUE(in(rocks[3], WeaponAction::Broken));
}

TEST_F(EnemyWeapons, EachShotTypeLeavesWithItsSpeedAndKind) {
    struct Case {
        eObjId kind;
        s32 type;
        s32 variant;
        s32 shotKind;
        f32 speed;
    };
    // Each row gives the shot kind expected for an enemy kind, a shot type and a variant. The same
    // type can differ by enemy, as type 5 gives 6 for 0x200 but 8 for 0x272, or by variant, as
    // type 27 gives 28 for 0 and 27 for 1. A speed of 0 means the speed is not checked.
    const Case cases[] = {
        {0x200, 0, 0, 0, 0.8f},  {0x200, 30, 0, 0, 0.8f},  // unknown types fire as type 0
        {0x200, 1, 0, 1, 0},     {0x200, 2, 0, 3, 0.5f},        {0x200, 5, 0, 6, 0.8f},   {0x272, 5, 0, 8, 0.8f},
        {0x274, 6, 0, 10, 0.8f}, {0x200, 7, 2, 13, 0.8246211f}, {0x200, 9, 0, 19, 0.5f},  {0x200, 17, 1, 11, 0.2f},
        {0x200, 20, 0, 2, 0.8f}, {0x200, 21, 3, 29, 0.5f},      {0x200, 25, 2, 31, 1.2f}, {0x200, 26, 6, 32, 0.8f},
        {0x200, 27, 0, 28, 0},   {0x200, 27, 1, 27, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << std::hex << c.kind << std::dec << " type " << c.type);
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place(c.kind);
        ASSERT_NE(enemy, nullptr);
        cOmbe* shot = fire([&] { enemy->fireShot(c.type, c.variant); });
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->shotType, c.shotKind);
        EXPECT_EQ(shot->shotOwner.get(), enemy);
        if (c.speed > 0) {  // some shots set their own speed
            EXPECT_NEAR(kelVu0Length(shot->speedVec), c.speed, 1e-3f);
        }
        EXPECT_TRUE(VecIsFinite(*shot->pos));
        ReleaseObj(shot);
    }
}

// The fan's volley spreads its shots by their count; any count past the fan's five sides flies at its first side.
TEST_F(EnemyWeapons, TheFanSpreadsByCountAndAnyOtherCountTakesTheFirstSide) {
    cEm00* enemy = place(0x200);
    ASSERT_NE(enemy, nullptr);
    const auto heading = [&](s32 variant) {
        cOmbe* shot = fire([&] { enemy->fireShot(21, variant); });
        // An ASSERT needs a function returning void, which this lambda is not, so a missing shot
        // is only recorded here and the lines below guard against null.
        EXPECT_NE(shot, nullptr);
        // The yaw is taken relative to the enemy's own heading and has to be wrapped. He faces 180
        // degrees, so a shot 45 degrees to one side reads as -135 from the arctangent; -135 - 180
        // = -315, which wraps to 45.
        const f32 yaw = shot ? Adjust_theta(kelVu0Atan2(shot->speedVec.x, shot->speedVec.z) - enemy->rot.y) : 0;
        if (shot) {
            ReleaseObj(shot);
        }
        return yaw;
    };
    struct Case {
        s32 variant;
        f32 degrees;
    };
    // From 0 to 5 the angle is -45 plus 18 degrees per count, so 3 gives -45 + 54 = 9. The counts
    // 6, 8, 11 and -1 lie outside that range and give -45, the same as 0.
    for (const Case c : {Case{0, -45}, {1, -27}, {3, 9}, {5, 45}, {6, -45}, {8, -45}, {11, -45}, {-1, -45}}) {
        SCOPED_TRACE(c.variant);
        EXPECT_NEAR(heading(c.variant), base::radians(c.degrees), 1e-3f);
    }
}

TEST_F(EnemyWeapons, AMirroredEnemyFiresFromTheOtherHand) {
    cEm00* enemy = place(0x200);
    ASSERT_NE(enemy, nullptr);
    for (const bool mirrored : {false, true}) {
        enemy->mirror = mirrored;
        for (const s32 type : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "mirrored " << mirrored << " type " << type);
            cOmbe* shot = fire([&] { enemy->fireShot(type, 0); });
            ASSERT_NE(shot, nullptr);
            // Mirroring swaps the two types' hands. Type 2 fires from part 10 and type 3 from part
            // 16; mirrored, type 2 gives true != true, which is false, and so part 16.
            const bool leadHand = (type == 2) != mirrored;
            EXPECT_NEAR(kelVu0LengthAB(*shot->pos, *enemy->getPart(leadHand ? 10 : 16)->pos), 0, 1e-4f);
            ReleaseObj(shot);
        }
    }
}

TEST_F(EnemyWeapons, TheFinalVolleysFireFromHisBodyWithoutSideRiders) {
    cEm00* enemy = place(0x200);
    ASSERT_NE(enemy, nullptr);
    for (const s32 type : {0, 1, 5, 9}) {
        SCOPED_TRACE(type);
        cOmbe* shot = fire([&] { enemy->fireShot2(type, 1); });
        ASSERT_NE(shot, nullptr);
        // Types 0 and 9 share shot kind 35, while 1 and 5 have kinds of their own. All four leave
        // with no speed set.
        EXPECT_EQ(shot->shotType, type == 1 ? 34 : type == 5 ? 39 : 35);
        EXPECT_FLOAT_EQ(kelVu0Length(shot->speedVec), 0);
        EXPECT_TRUE(VecIsFinite(*shot->pos));
        if (type == 0 || type == 9) {
            EXPECT_FLOAT_EQ(shot->pos->y, enemy->pos->y) << "no side rider: at his feet";
        }
        ReleaseObj(shot);
    }
}

// The hand a weapon goes to by kind, mirror and id, and the slot and held state it takes there.
TEST_F(EnemyWeapons, AHandWeaponGoesToItsHandAndSlot) {
    struct Case {
        eObjId kind;
        bool mirror;
        eObjId id;
        u32 part;
        f32 offsetX;
        // A pointer to member names the enemy's field in which the weapon should end up, so one
        // loop can check different slots.
        ObjRef<cOmWeapon> cEm00::*slot;
        WeaponAction action;
    };
    // For weapon 0x361 both the kind 0x279 and the mirror flag swap the hand, so together they
    // cancel out and it is back on part 16. The rows for 0x377 and 0x36d are mirrored and still
    // expect parts 16 and 18 with a positive offset.
    const Case cases[] = {
        {0x200, false, 0x361, 16, 0.2f, &cEm00::heldWeapon, WeaponAction::Held},
        {0x200, true, 0x361, 10, -0.2f, &cEm00::heldWeapon, WeaponAction::Held},
        {0x279, false, 0x361, 10, -0.2f, &cEm00::heldWeapon, WeaponAction::Held},
        {0x279, true, 0x361, 16, 0.2f, &cEm00::heldWeapon, WeaponAction::Held},
        {0x209, true, 0x377, 16, 0.57f, &cEm00::weapon3, WeaponAction::Held},
        {0x223, true, 0x36d, 18, 0.5452f, &cEm00::weapon36d, WeaponAction::Held},
        {0x21c, false, 0x366, 16, 0, &cEm00::specialWeapon, WeaponAction::MotionSetA},
        {0x252, false, 0x369, 16, 0, &cEm00::weapon369, WeaponAction::HeldMotion8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << " " << c.id << (c.mirror ? " mirrored" : ""));
        // A new enemy for each row keeps a weapon from the row before out of the slots.
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place(c.kind);
        ASSERT_NE(enemy, nullptr);
        enemy->mirror = c.mirror;
        cOmWeapon* held = weapon(c.id, *enemy->pos);
        ASSERT_NE(held, nullptr);
        enemy->setWeaponHand(held, c.id);
        EXPECT_EQ((enemy->*c.slot).get(), held);
        EXPECT_EQ(held->holderPart, c.part);
        EXPECT_FLOAT_EQ(held->holdPos.x, c.offsetX);
        EXPECT_TRUE(in(held, c.action)) << "action " << int{held->action.number()};
    }
}

// The light flinch, the back flinch among them, drops the weapon in the hand on 1 in 8, the heavy one on 1 in 4; an
// empty hand spends no draw on it.
TEST_F(EnemyWeapons, TheFlinchesDropTheWeaponByTheirOwnOdds) {
    struct Case {
        const char* what;
        Em00DamageAction flinch;
        bool fromBehind;
        bool armed;
        std::vector<u32> draws;  // the motion (or the late start), the drop, the recovery frames
        bool dropped;
        s32 recovery;  // -1: not looked at
    };
    // The draw 4 tells the two odds apart. Out of 8 it leaves 4 and the weapon is kept, while 8
    // leaves 0 and it drops; out of 4 the same 4 leaves 0 and it drops.
    const Case cases[] = {
        {"light, 4 keeps it", Em00DamageAction::FlinchLight, false, true, {0, 4}, false, -1},
        {"light, 8 drops it", Em00DamageAction::FlinchLight, false, true, {0, 8}, true, -1},
        {"back, 4 keeps it", Em00DamageAction::FlinchLight, true, true, {1, 4, 0}, false, -1},
        {"back, 8 drops it", Em00DamageAction::FlinchLight, true, true, {1, 8, 0}, true, -1},
        {"heavy, 4 drops it", Em00DamageAction::FlinchHeavy, false, true, {0, 4, 20, 1}, true, 80},
        // With nothing in the hand no drop is drawn: the recovery frames take the next draw.
        {"heavy, empty-handed", Em00DamageAction::FlinchHeavy, false, false, {0, 20, 1}, false, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_EmManage.ReleaseEmAll();
        const ObjRef<cEm00> enemy = place(0x200);
        ASSERT_TRUE(enemy && hero);
        if (c.armed) {
            cOmWeapon* club = weapon(0x361, *enemy->pos);
            ASSERT_TRUE(club);
            enemy->heldWeapon = club;
        }
        // Struck from in front of him, or from behind his back.
        enemy->turnTarget =
            *enemy->pos + cVec{std::sin(enemy->rot.y), 0, std::cos(enemy->rot.y)} * (c.fromBehind ? -3.f : 3.f);
        // The flag goes with the point set above, three units along his heading or three units
        // behind him, from which the flinch tells front from back.
        enemy->hasTurnTarget = true;
        // The draws are scripted only after the enemy and his club have been made, so that making
        // them cannot use any up.
        ScriptRandomDraws(c.draws);
        // The handler is called once by hand after this, so the row's draws must all be spent in
        // that single step.
        enemy->setAction(c.flinch);
        (c.flinch == Em00DamageAction::FlinchLight ? Em00Damage::flinchLight : Em00Damage::flinchHeavy)(*enemy);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
        ScriptRandomDraws({});
        // The hand should be full only if he was armed and the row expects no drop; the
        // empty-handed row therefore expects it empty although nothing was dropped.
        EXPECT_EQ(enemy->heldWeapon != nullptr, c.armed && !c.dropped);
        if (c.recovery >= 0) {
            // Both heavy rows end with the draws 20 and 1 and expect about 80 frames. A draw
            // wrongly spent on an empty hand would shift them and change the result.
            EXPECT_NEAR(enemy->actWork1, c.recovery, 1);
        }
        enemy->heldWeapon = nullptr;
    }
}

}  // namespace
