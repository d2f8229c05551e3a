/*
 * Loads rooms of enemies, or spawns them singly, plays frames and checks what remains. enterRoom
 * takes a whole placement chunk, while spawn takes one order at a time. Loading a chunk, setEm and
 * CreateObj run inside runInTask; play advances the frames outside it. The tests share global
 * state such as g_EmManage, g_EmSet, Sys and CoreSave, so the order of calls within a test
 * matters. An ObjRef turns empty once its object is released, which is how a death or a departure
 * is seen.
 */
#include "core/objects/object_manager.h"
#include "core/random.h"
#include "disc/formats/placement_writer.h"
#include "enemy/bystander/ema2.h"
#include "enemy/cloth/em_cloth.h"
#include "enemy/em00/em00.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "game/game.h"
#include "player/heat.h"
#include "roomobj/om_ids.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "support/fight_test.h"

namespace {

constexpr eObjId kRoamer = 0x2a2;
constexpr eObjId kStander = 0x2a5;

// A fighter without a body, who stays where he is put.
struct Thug : cEm00 {
    Thug(eObjId id, eObjId itsKind) {
        setId(id);
        kind = itsKind;
        vital = vitalMax = 100;
    }
    void move() override {}
    void emptyHook() override {}
};

class Enemies : public FightTest {
protected:
    // May be called again in one test to re-enter the room. The four frames after the release let
    // the old enemies go before roomInit prepares the manager for the new set. The saved record of
    // the dead and wounded is not cleared here, so it shapes what the second call places.
    void enterRoom(const disc::Blob& chunk) {
        g_EmManage.ReleaseEmAll();
        play(4);
        g_EmManage.roomInit();
        runInTask([&] { g_EmSet.setEmData(loadBlob(chunk)); });
    }

    // The factory has no fighters yet, so a bystander stands in under a fighter's id.
    cEmBase* fighterAt(const cVec& position) {
        cEmBase* enemy = spawn({.kind = kStander, .pos = position, .variant = kRoamer});
        enemy->setId(0x200);
        return enemy;
    }
};

TEST_F(Enemies, PlacementBytesBecomeTheSavedForm) {
    const disc::Blob chunk = disc::writePlacements({{kRoamer, 0x2a3, {1.53f, 0, -2}, -0.5f, 7, 13}});
    EXPECT_THAT(std::span(chunk).first(8), testing::ElementsAre('E', 'M', 'S', 0, 1, 0, 0, 0));
    // One byte each for pattern, variant, kind and set number, in that order: 13, 0xa3 from 0x2a3,
    // 0xa2 from 0x2a2, and 7. The 0x200 part of the ids is not in these bytes.
    EXPECT_THAT(std::span(chunk).subspan(12 + 0x28, 4), testing::ElementsAre(13, 0xa3, 0xa2, 7));

    enterRoom(chunk);
    const cEmBase* enemy = g_EmManage.GetEm(7);
    ASSERT_NE(enemy, nullptr);
    EXPECT_THAT(*enemy->pos, IsAt({1.5f, 0, -2}));
    // -0.5 radians is about -28.65 degrees and the expected value is -28 degrees, so the heading
    // comes back in whole degrees with the fraction dropped.
    EXPECT_NEAR(enemy->rot.y, -0.488692f, 1e-5f);
}

TEST_F(Enemies, TheDeadStayDeadAndTheWoundedKeepTheirWounds) {
    const disc::Blob chunk = disc::writePlacements({{kStander, kRoamer, {0, 0, 1}, kPi, 0},
                                                    {kRoamer, kRoamer, {6, 0, 6}, 0, 1, 13},
                                                    {kStander, 0x2a7, {-6, 0, 6}, 0, 2}});
    enterRoom(chunk);
    const ObjRef<cEmBase> victim = g_EmManage.GetEm(0);
    bool flinched = false;
    // Each round puts the hero back at one unit from the victim. Even rounds hold Square for 2
    // frames and odd rounds let 8 pass without input, so that every press is a new one. The bound
    // ends the loop if the victim never falls.
    for (int press = 0; victim && press < 100; ++press) {
        hero->setPos(*victim->pos - cVec{0, 0, 1});
        press % 2 == 0 ? play(2, {PadButton::Square}) : play(8);
        flinched |= victim && victim->mode == EmMode::Damage;
    }
    EXPECT_TRUE(flinched && !victim);
    EXPECT_EQ(CoreSave.getKillNpcNum(), 1);
    strike({6, 0, 6}, 10, 55);

    enterRoom(chunk);
    EXPECT_EQ(g_EmManage.activeCount, 2);
    EXPECT_TRUE(cEmWrap(0).isDead());
    EXPECT_EQ(cEmWrap(1).GetVital(), 450);
    EXPECT_EQ(cEmWrap(2).GetVital(), 500);
}

TEST_F(Enemies, AModuleBringsInAHeldBackBystanderAndSendsHimHome) {
    constexpr u8 kWaitsForOrders = base::toNumber(cEma2::StartType::CowerUntilOrdered);
    enterRoom(disc::writePlacements({{kRoamer, kRoamer, {5, 0, 5}, 0, 3, kWaitsForOrders, EmSetFlag::HeldBack}}));
    // The wrapper goes by set number and looks the enemy up when asked, so it can be made before
    // he exists. StartEscape has nobody to act on yet; the same wrapper works once setEm has
    // brought him in.
    const cEmWrap bystander(3);
    bystander.StartEscape();
    EXPECT_FALSE(bystander.resolve());

    runInTask([] {
        EXPECT_NE(g_EmSet.setEm(3), nullptr);
        EXPECT_EQ(g_EmSet.setEm(3), nullptr);
    });
    play(100);
    EXPECT_THAT(bystander.getPos(), IsAt({5, 0, 5}, 0.05f));
    bystander.SetEscPos({-4, 0, 8});
    bystander.StartEscape();
    EXPECT_TRUE(playUntil([&] { return kelVu0LengthAB(bystander.getPos(), {-4, 0, 8}) < 1; }));

    Sys.objFlags.set(StopFlag::Enemies);
    const cVec frozenAt = bystander.getPos();
    play(10);
    EXPECT_EQ(bystander.getPos(), frozenAt);
}

TEST_F(Enemies, WhatCannotBePlacedIsPassedOver) {
    disc::Blob cut = disc::writePlacements({{kStander, kRoamer}, {kStander, kRoamer}});
    cut.resize(100);
    enterRoom(cut);
    EXPECT_EQ(g_EmManage.activeCount, 0);

    // A garment, a class that does not exist, and a kind that the package does not have.
    for (const SET_EM_DATA& order :
         {SET_EM_DATA{.kind = 0x212}, {.kind = 0x2ff}, {.kind = kStander, .variant = 0x200}}) {
        EXPECT_EQ(spawn(order), nullptr);
    }
    EXPECT_EQ(g_EmManage.activeCount, 0);

    // Seventy equal placements, all with the same set number, meet a limit of 64 active enemies:
    // six are dropped, and one more spawn gives null.
    enterRoom(disc::writePlacements(std::vector<disc::Placement>(70, {kStander, kRoamer, {5, 0, 5}})));
    EXPECT_EQ(g_EmManage.activeCount, 64);
    EXPECT_EQ(spawn({.kind = kStander, .variant = kRoamer}), nullptr);
}

TEST_F(Enemies, EveryStartTypeRestsAndEveryScriptEnds) {
    using Action = cEma2::Action;
    const auto start = [&](u8 type) {
        g_EmManage.ReleaseEmAll();
        return ObjRef(static_cast<cEma2*>(spawn({.kind = 0x2a3, .pos = {3, 0, 3}, .variant = 0x2a7, .pattern = type})));
    };
    // Indexed by start type, so the order is the data: entry 8 is Errand, 9 Struggle, 12 Captive
    // and 14 Watch, which are the types started by number below.
    const Action resting[] = {
        Action::Idle,     Action::Idle,       Action::Idle,   Action::Idle,     Action::Idle, Action::Cower,
        Action::Poisoned, Action::CryForHelp, Action::Errand, Action::Struggle, Action::Idle, Action::StruggleUnhurt,
        Action::Captive,  Action::Stand,      Action::Watch,  Action::Pose,     Action::Idle};
    for (u8 type = 0; type < std::size(resting); ++type) {
        const ObjRef<cEma2> bystander = start(type);
        play(200);
        EXPECT_TRUE(bystander->inAction(EmMode::Normal, resting[type])) << +type;
        EXPECT_EQ(bystander->npcFlag.has(NpcFlag::GiftGiven), resting[type] == Action::Idle) << +type;
        EXPECT_TRUE(VecIsFinite(bystander->partPos(kBystanderSwingPart)));

        // Whatever he is doing, he can die and is then released.
        bystander->vital = 1;
        bystander->setDamage();
        EXPECT_TRUE(playUntil([&] { return !bystander; })) << +type;
    }

    ObjRef<cEma2> bystander = start(8);
    bystander->gotoSwitch({-3, 0, 6});
    EXPECT_TRUE(playUntil([&] { return bystander->ckKiss(); }));

    bystander = start(12);
    bystander->startEscape();
    EXPECT_TRUE(playUntil([&] { return !bystander; }));

    bystander = start(9);
    bystander->vital = 50;
    bystander->setStruggleHit();
    EXPECT_TRUE(playUntil([&] { return !bystander; }));

    bystander = start(14);
    fighterAt({5, 0, 5});
    EXPECT_TRUE(playUntil([&] { return bystander->inAction(EmMode::Normal, Action::Cower); }));
}

TEST_F(Enemies, AFarBystanderFadesOutAndBackIn) {
    const cEmBase* bystander = spawn({.kind = kStander, .pos = {0, 0, 35}, .variant = kRoamer});
    // Alpha falls by 0.1 a frame, to 0.6 after 4 frames and 0 after 10. It returns at the same
    // rate, 0.4 after 4 frames, and the eleven played leave one to spare.
    play(4);
    EXPECT_NEAR(bystander->alpha(), 0.6f, 0.01f);
    play(6);
    EXPECT_TRUE(bystander->alpha() == 0 && bystander->objFlag.has(ObjFlag::Hidden));

    hero->setPos({0, 0, 10});
    play(4);
    EXPECT_NEAR(bystander->alpha(), 0.4f, 0.01f);
    play(7);
    EXPECT_TRUE(bystander->alpha() == 1 && !bystander->objFlag.has(ObjFlag::Hidden | ObjFlag::Translucent));
}

TEST_F(Enemies, SearchTakesTheSmallestTurnThatIsInSight) {
    // Seen from the origin along +z, aside is 2.8 away at a turn of 0.785, ahead 5.0 away at about
    // 0.1, and hidden 15.6 away at -2.356. The bystander stands straight ahead at 2, yet no search
    // returns him, as he has no fighter's id.
    cEmBase* aside = fighterAt({2, 0, 2});
    cEmBase* ahead = fighterAt({0.5f, 0, 5});
    cEmBase* hidden = fighterAt({-11, 0, -11});
    spawn({.kind = kStander, .pos = {0, 0, 2}, .variant = kRoamer});

    // A range of 6 covers both, and the smaller turn wins over the smaller distance. A range of 4
    // leaves only aside, and a turn limit of 0.5 then shuts out his 0.785.
    EXPECT_EQ(g_EmManage.SearchTarget({}, 0, 6, kPi), ahead);
    EXPECT_EQ(g_EmManage.SearchTarget({}, 0, 4, kPi), aside);
    EXPECT_EQ(g_EmManage.SearchTarget({}, 0, 6, kPi, ahead), aside);
    EXPECT_EQ(g_EmManage.SearchTarget({}, 0, 4, 0.5f), nullptr);
    EXPECT_EQ(g_EmManage.SearchTarget({}, -2.356f, 20, 0.1f), nullptr);
    EXPECT_EQ(g_EmManage.SearchTarget({}, -2.356f, 20, 0.1f, nullptr, SearchMode::ThroughWalls), hidden);
    EXPECT_EQ(g_EmManage.CountCloserEm(ahead), 1);

    // His focus target goes with its object.
    press(PadButton::Square);
    play(1);
    EXPECT_EQ(hero->lockTarget, ahead);
    g_EmManage.ReleaseEm(ahead);
    play(10);
    EXPECT_FALSE(hero->lockTarget);
}

TEST_F(Enemies, DamageGrowsWithStagePowerUpAndHeat) {
    Thug thug(0x200, 0x200);
    // In this room a blow of 10 costs 20. Power-up and heat together triple that for the hero's
    // blow, which takes 60 from the remaining 80.
    Sys.currentRoom = 0x400;
    EXPECT_EQ(thug.addDamage(10, nullptr, true, false), 80);
    hero->setPowerUp();
    g_HeatSys.SetHeatMode(true);
    EXPECT_EQ(thug.addDamage(10, hero, true, false), 20);
    // Multiplied by those factors, 1 << 30 no longer fits in 32 bits; the vital must still end at
    // 0 instead of wrapping round.
    EXPECT_EQ(thug.addDamage(1 << 30, hero, true, false), 0);

    Thug copy(0x21f, 0x21f), source(0x21f, 0x21f);
    copy.addDamage(9, nullptr, false, false);
    // From here on a hit on copy also reaches source. Only the second blow counts there, and its 9
    // arrives as 4.
    g_EmManage.em21fSource = &source;
    copy.addDamage(9, nullptr, false, false);
    EXPECT_EQ(source.vital, 96);
}

TEST_F(Enemies, PartnersLineUpOnlyWhereThereIsRoom) {
    Thug leader(0x270, 0x274), second(0x270, 0x270);
    g_EmManage.SetPartnerSlot(&leader);
    hero->setPos({2, 0, -11.5f});
    play(1);
    EXPECT_FALSE(g_EmManage.CkCatchOkC()) << "one is no formation";
    g_EmManage.SetPartnerSlot(&second);
    ASSERT_TRUE(g_EmManage.CkCatchOkC());
    EXPECT_TRUE(second.inAction(EmMode::Normal, Em00Action::ColumnLeap));
    EXPECT_THAT(second.actVec0, IsAt({0, 1, 2.5f}));

    // Clearing both timers rules them out as the cause of the refusal that follows the hero's
    // move.
    leader.mutekiTimer = second.mutekiTimer = 0;
    hero->setPos({});
    play(1);
    EXPECT_FALSE(g_EmManage.CkCatchOkC());
}

TEST_F(Enemies, RandomDropsFollowTheOdds) {
    using namespace OmId;
    EXPECT_EQ(cEmManage::ConvItemId(0xa05), SkillScroll);
    EXPECT_EQ(cEmManage::ConvItemId(0xb00), kNoObjId);

    // No item can be created yet, but the choice is recorded.
    const auto shareOf = [&](DropSource source, eObjId item) {
        SeedRandom();
        int count = 0;
        for (int drop = 0; drop < 4000; ++drop) {
            // Both are cleared before every draw. Misses raise dropLuck and would tie the draws
            // together, and a stale lastDropItem would be counted again after a draw that gives
            // nothing.
            g_EmManage.lastDropItem = g_EmManage.dropLuck = 0;
            EXPECT_EQ(g_EmManage.CreateItem({}, 0x940, source), nullptr);
            count += g_EmManage.lastDropItem == item;
        }
        return count / 4000.0;
    };
    Game.continueCount = 0;
    EXPECT_NEAR(shareOf(DropSource::Enemy, EnemyMoney), 0.25, 0.02);
    EXPECT_NEAR(shareOf(DropSource::Object, MediumMoney), 0.15, 0.02);
    EXPECT_NEAR(shareOf(DropSource::Object, SmallHeal), 0.8 * 0.5 * 0.55, 0.02);
    EXPECT_EQ(shareOf(DropSource::Object, PowerUp), 0) << "no enemy is about";
    Game.continueCount = 4;
    EXPECT_EQ(shareOf(DropSource::Enemy, EnemyMoney), 0);
    Game.continueCount = 0;
}

TEST_F(Enemies, EveryMissMakesTheNextDropLikelier) {
    SeedRandom();
    s32 mostMisses = 0;
    for (int drop = 0; drop < 500; ++drop) {
        g_EmManage.CreateItem({}, kNoObjId, DropSource::Enemy);
        // Here dropLuck is left to run on between draws, so its maximum over the 500 is the
        // longest row of misses.
        mostMisses = std::max(mostMisses, g_EmManage.dropLuck);
    }
    EXPECT_THAT(mostMisses, testing::AllOf(testing::Ge(3), testing::Le(5)))
        << "at level 1, five misses outweigh the highest roll";

    g_EmManage.lastDropItem = 0;
    g_EmManage.CreateItem({}, kNoObjId, DropSource::Certain);
    EXPECT_NE(g_EmManage.lastDropItem, 0);
}

TEST_F(Enemies, EachGarmentSwingsOnItsWearerAndOutlivesHim) {
    for (const eObjId id : {0x212, 0x253, 0x257, 0x259, 0x27a, 0x27f}) {
        cEmBase* wearer = spawn({.kind = kStander, .pos = {4, 0, 4}, .variant = kRoamer});
        cEmGarment* garment = nullptr;
        runInTask([&] { garment = static_cast<cEmGarment*>(CreateObj(id)); });
        ASSERT_TRUE(garment && garment->Initialize());
        garment->SetParent(wearer, 2);
        play(60);
        // Measured from the wearer, so that merely being carried along does not count as swinging.
        const auto hem = [&] { return garment->partPos(garment->partsCount / 2) - *wearer->pos; };
        const cVec atRest = hem();
        EXPECT_LT(kelVu0Length(atRest), 1.6f);
        // 0.2 a frame over five frames takes the wearer from z 4 to z 5, which is why the garment
        // is later looked for near {4, 1, 5}.
        play(5, {}, [&] { wearer->pos->z += 0.2f; });
        EXPECT_GT(kelVu0LengthAB(hem(), atRest), 0.02f) << id;

        g_EmManage.ReleaseEm(wearer);
        play(10);
        EXPECT_LT(kelVu0LengthAB(garment->partPos(1), {4, 1, 5}), 1.5f);
        ReleaseObj(garment);
    }
}

}  // namespace
