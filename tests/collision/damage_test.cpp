/*
 * Checks how the collisions of a giving record reach a taking record, and what cancels or limits
 * the hit. Shapes sit in units of a shared pool, and a frame has two passes: the collision sweep
 * finds the contacts, then the damage pass decides which of them count and hands the values to the
 * taker. Both managers are global, so the fixture sets up the pool before it adds a shape.
 */
#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/shape/collision_manager.h"
#include "support/game_test.h"
#include "support/level.h"
#include "support/whole_game.h"

namespace {

constexpr u32 kUnits = cCollisionManager::kPoolSize;

// A fist, one unit ahead of the attacker, that touches the victim.
class Damage : public GameTest {
protected:
    // The fist's centre is about 0.54 from the victim's axis in the ground plane (0.2 across, 0.5
    // ahead), less than the two radii, 0.5 + 0.4, so the pair touches from the first frame.
    Damage() {
        g_CollisionManager.Initialize();
        give = g_DmgManage.CreateDamageGive(DMG_KIND::Player, &attacker);
        fist = give->AddDamageCollSphere(attacker.worldMatrix, {0, 1, 1}, 0.5f);
        take = g_DmgManage.CreateDamageTake(&victim, DMG_KIND::Enemy);
        take->AddDamageCollCylinder(victim.worldMatrix, {}, {}, 2, 0.4f);
    }

    bool frameHits() {
        g_CollisionManager.Move();
        g_DmgManage.Move();
        return take->isHit();
    }

    Dummy attacker;
    Dummy victim{{0.2f, 0, 1.5f}};
    cDamageGive* give = nullptr;
    cDamageTake* take = nullptr;
    DamageCollId fist = kNoDamageColl;
};

TEST_F(Damage, AFlashHitsOnceAndHandsOverItsValues) {
    give->damage = 25;
    give->attackKind = 7;
    give->hitSeBlock = eSeBlk{2};
    give->hitSeNo = 263;
    give->SetDamageCollFlashActive(true, 1);
    ASSERT_TRUE(frameHits());
    EXPECT_EQ(std::tuple(take->damage, take->attackKind, take->hitSeBlock, take->hitSeNo),
              std::tuple(25, 7, eSeBlk{2}, 263));
    EXPECT_THAT(take->hitPos, IsAt({0, 1, 1}));
    // From the hit point to the victim, flattened: 0.2 - 0 across and 1.5 - 1 ahead, with the
    // height difference dropped.
    EXPECT_THAT(take->hitVec, IsAt({0.2f, 0, 0.5f}));
    EXPECT_EQ(take->partner, &attacker);
    EXPECT_EQ(give->partner, &victim);

    // The flash lasted one frame. The damage figure outlives it, while sound, vector and partners
    // are cleared, so a damage value alone does not mean a hit in this frame.
    EXPECT_FALSE(frameHits());
    EXPECT_EQ(std::tuple(take->damage, take->hitSeBlock), std::tuple(25, kNoHitSe));
    EXPECT_THAT(take->hitVec, IsAt({}));
    EXPECT_FALSE(take->partner || give->partner);

    give->SetDmgGiveHitVecDir({0, kHalfPi, 0});
    give->SetDamageCollActive(fist, true);
    ASSERT_TRUE(frameHits());
    EXPECT_THAT(take->hitVec, IsAt({1, 0, 0}));
    attacker.markReleased();
    EXPECT_FALSE(take->partner);
}

TEST_F(Damage, TheHitPointIsThatOfACollisionThatTouched) {
    // This sphere is more than six units from the victim and does not touch, so its centre must
    // not be taken as the hit point.
    give->AddDamageCollSphere(attacker.worldMatrix, {0, 1, -5}, 0.5f);
    ASSERT_TRUE(frameHits());
    EXPECT_THAT(take->hitPos, IsAt({0, 1, 1}));
}

TEST_F(Damage, SidesDecideWhoHitsWhom) {
    using enum DMG_KIND;
    for (const DMG_KIND giver : {Player, Enemy, Object, All, None}) {
        for (const DMG_KIND taker : {Player, Enemy, Object, All, None}) {
            give->SetDamageKind(giver);
            take->SetDamageKind(taker);
            EXPECT_EQ(frameHits(), giver != None && taker != None && (giver != taker || giver == All))
                << int(giver) << " on " << int(taker);
        }
    }
}

TEST_F(Damage, ExclusionsDropTheHitButNotTheContact) {
    // Each case switches one exclusion on and off again on the same records. CkHitObj reports the
    // contact throughout, so it cannot stand in for isHit.
    const std::pair<const char*, std::function<void(bool)>> cases[] = {
        {"hurt timer", [&](bool on) { victim.mutekiTimer = on ? 5 : 0; }},
        {"own take", [&](bool on) { give->owner = on ? &victim : &attacker; }},
        {"excluded", [&](bool on) { give->excluded = on ? &victim : nullptr; }},
        {"victim suspended", [&](bool on) { victim.setSuspend(on); }},
        {"attacker suspended", [&](bool on) { attacker.setSuspend(on); }},
    };
    for (const auto& [what, apply] : cases) {
        apply(true);
        EXPECT_FALSE(frameHits()) << what;
        EXPECT_TRUE(give->CkHitObj(&victim)) << what;
        apply(false);
        EXPECT_TRUE(frameHits()) << what;
    }
    EXPECT_FALSE(give->CkHitObj(&attacker));
    give->SetDamageCollOffset({0, 1, -1});
    EXPECT_FALSE(frameHits());
    give->SetDamageCollRadius(fist, 2.5f);
    EXPECT_TRUE(frameHits());
}

TEST_F(Damage, AWallBlocksUnlessAFlagOrItsKindSaysOtherwise) {
    const auto buildWall = [](Flags<SurfaceKind> kind) {
        disc::LevelCollision level;
        // The wall faces the attacker at z = 0.7, while the fist's centre is already past it at z
        // = 1, so the block has to be judged from farther back than the fist.
        level.addWall({2, 0, 0.7f}, {-2, 0, 0.7f}, 3, {.kind = kind});
        loadLevel(level);
    };
    buildWall({});
    EXPECT_FALSE(frameHits());
    for (cDamageUnit* record : std::initializer_list<cDamageUnit*>{give, take}) {
        record->flags.set(DamageFlag::ThroughWalls);
        EXPECT_TRUE(frameHits());
        record->flags.reset();
    }
    take->owner = nullptr;
    EXPECT_TRUE(frameHits());
    take->owner = &victim;
    buildWall(SurfaceKind::SeeThrough);
    EXPECT_TRUE(frameHits());
}

TEST_F(Damage, TheHurtTimerRunsOncePerTakeAndAHitStopFreezesIt) {
    g_DmgManage.CreateDamageTake(&victim, DMG_KIND::Enemy);
    victim.mutekiTimer = 1.5f;
    victim.playSpeed = 0.5f;
    g_DmgManage.SetHitStop(2);
    // Two frames use up the hit stop of 2, and neither they nor the Hero frame below take anything
    // off the timer.
    EXPECT_FALSE(frameHits() || frameHits() || g_DmgManage.CkHitStop());
    Sys.objFlags.set(StopFlag::Hero);
    EXPECT_FALSE(frameHits());
    Sys.objFlags.reset();
    EXPECT_FALSE(frameHits());
    // One frame ran: two takes at play speed 0.5 take off 1, so 1.5 becomes 0.5. In the next frame
    // the first 0.5 reaches zero and the second must not go below it.
    EXPECT_EQ(victim.mutekiTimer, 0.5f);
    EXPECT_TRUE(frameHits());
    EXPECT_EQ(victim.mutekiTimer, 0);
}

TEST_F(Damage, OneCollisionHitsTwentyAndFavoursTheNear) {
    std::vector<cDamageTake*> crowd;
    for (int i = 0; i < 25; ++i) {
        crowd.push_back(g_DmgManage.CreateDamageTake(nullptr, DMG_KIND::Object));
        // All 25 boxes enclose the fist's centre; the first is centred on it, so it has to be
        // among the twenty.
        crowd.back()->AddDamageCollRectbox(ZeroMat, {0.01f * i, 1, 1}, {}, {1, 1, 1});
    }
    frameHits();
    EXPECT_EQ(std::ranges::count_if(crowd, &cDamageTake::isHit), 20);
    EXPECT_TRUE(crowd.front()->isHit());
}

TEST_F(Damage, ANearMissIsFoundByLayerAndDistance) {
    frameHits();
    const auto near = [](eCollisionLayer layer, f32 radius) {
        return g_CollisionManager.checkNearCollision(layer, {0, 1, 0}, radius);
    };
    // The distance of 1 is measured to the fist's centre and must be below the radius, so 1.1
    // finds it and 1 does not.
    EXPECT_EQ(near(eCollisionLayer::EnemyTake, 1.1f), give->GetDamageColl(fist));
    EXPECT_EQ(near(eCollisionLayer::EnemyTake, 1), nullptr);
    EXPECT_EQ(near(eCollisionLayer::PlayerTake, 9), nullptr);
}

TEST_F(Damage, AReleasedUnitIsGoneAtOnceAndFreeTwoSweepsLater) {
    g_CollisionManager.Move();
    g_DmgManage.ReleaseDamageByOwner(&victim);
    EXPECT_FALSE(take->inUse());
    EXPECT_FALSE(give->CkHitObj(nullptr));
    // The fixture holds two units. The first sweep after the release still keeps the victim's, and
    // the next one returns it to the pool.
    g_CollisionManager.Move();
    EXPECT_EQ(g_CollisionManager.freeCount(), kUnits - 2);
    g_CollisionManager.Move();
    EXPECT_EQ(g_CollisionManager.freeCount(), kUnits - 1);
}

TEST_F(Damage, FullPoolsAreHarmlessAndARoomChangeFreesThem) {
    // Counts how many of 300 new records could get a shape. Once the records run out, create still
    // returns one to call on, but its shapes are refused.
    const auto fill = [](auto create) {
        int added = 0;
        for (int i = 0; i < 300; ++i) {
            added += create()->AddDamageCollSphere(ZeroMat, {f32(i), 9, 0}, 1) != kNoDamageColl;
        }
        return added;
    };
    const auto newGive = [] { return g_DmgManage.CreateDamageGive(DMG_KIND::Enemy, nullptr); };
    const auto newTake = [] { return g_DmgManage.CreateDamageTake(nullptr, DMG_KIND::Object); };
    EXPECT_EQ(fill(newTake), 255);
    EXPECT_TRUE(g_DmgManage.ReleaseDamageTake(newTake()));
    EXPECT_EQ(fill(newTake), 0) << "the spare stays useless after its release";
    // With the fixture's two units, 2 + 255 + 143 makes 400, the same total as 160 + 240 below;
    // the fixture's give and these 143 are still short of 160 gives.
    EXPECT_EQ(fill(newGive), 143) << "the units run out first";
    EXPECT_TRUE(frameHits());

    g_DmgManage.ReleaseAll();
    g_CollisionManager.releaseAll();
    EXPECT_TRUE(g_CollisionManager.release());
    g_CollisionManager.Initialize();
    g_DmgManage.RoomInit();
    EXPECT_EQ(fill(newGive), 160);
    EXPECT_EQ(fill(newTake), 240);
}

TEST(DamageInGame, ARoomTakesItsUnitsAndBodiesWithIt) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x102);
        game.run(30);
        EXPECT_LT(g_CollisionManager.freeCount(), kUnits);
        EXPECT_GT(g_CollSolidManage.unitCount(), 0u);
        // No call here releases this record, so the room change itself has to.
        const cDamageGive* const forgotten = g_DmgManage.CreateDamageGive(DMG_KIND::All, nullptr);

        game.enterRoom(kStartRoom);
        EXPECT_EQ(g_CollisionManager.freeCount(), kUnits);
        EXPECT_EQ(g_CollSolidManage.unitCount(), 0u);
        EXPECT_FALSE(forgotten->inUse());
    });
}

TEST_F(Damage, WithoutMemoryThereAreNoCollisions) {
    // The heap is cleared before both set-ups; a record can still be created and called on, but no
    // shape can be added.
    MemDefalutHeapPtr->clear();
    g_DmgManage.Reset();
    g_CollisionManager.Initialize();
    EXPECT_EQ(g_DmgManage.CreateDamageGive(DMG_KIND::All, nullptr)->AddDamageCollSphere(ZeroMat, {}, 1), kNoDamageColl);
    EXPECT_FALSE(frameHits());
}

}  // namespace
