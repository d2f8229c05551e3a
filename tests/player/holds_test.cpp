#include "core/sys.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em00/em00.h"
#include "player/caught_steps.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"

namespace {

class Holds : public FightTest {
protected:
    cEm00* holder() {
        auto* enemy =
            dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = {0, 0, 1}, .angle = kPi, .variant = 0x200, .setNo = 3}));
        EXPECT_NE(enemy, nullptr);
        return enemy;
    }

    void reset() {
        hero->reset();
        hero->setPos({});
        hero->rot = {};
        hero->vital = hero->vitalMax;
        Sys.gameFlags.clear(GameFlag::GameOver);
        play(2);
    }

    bool caught() const {
        return (hero->mode == PlMode::Damage && hero->action >= PlDamageAction::FirstCaught) ||
               (hero->mode == PlMode::Normal && hero->action >= PlAction::FirstFinisher &&
                hero->action < PlAction::EventPose);
    }

    bool restsOrEnds() const { return !caught() || Sys.gameFlags.has(GameFlag::GameOver); }

    // Plays the state out, writing the partner's escape step into a loop that waits for one.
    bool playsOut(int releaseAfter = -1) {
        for (int frame = 0; frame < 1500; ++frame) {
            if (restsOrEnds()) {
                return VecIsFinite(*hero->pos);
            }
            if (frame == releaseAfter) {
                g_EmManage.ReleaseEmAll();
            }
            if (frame == 300 && hero->catchPartner && hero->step.number() % 2 == 1) {
                hero->step = CaughtStep::Escape;
            }
            play(1);
        }
        return false;
    }
};

constexpr u32 kCatchTypes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                               21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41};

TEST_F(Holds, EveryCaughtStateAndFinisherEndsWithOrWithoutItsPartner) {
    for (const int releaseAfter : {-1, 20}) {
        for (const u32 type : kCatchTypes) {
            reset();
            cEm00* enemy = holder();
            ASSERT_TRUE(hero->setCatchAct(enemy, type));
            EXPECT_TRUE(playsOut(releaseAfter)) << "type " << type << " released after " << releaseAfter;
            g_EmManage.ReleaseEmAll();
            play(1);
        }
    }
}

TEST_F(Holds, ALethalHoldKillsFromTenHitPointsAndAnotherLeavesOne) {
    const struct {
        u32 type;
        bool dies;
    } cases[] = {{0, true}, {6, true}, {4, false}};
    for (const auto& [type, dies] : cases) {
        reset();
        cEm00* enemy = holder();
        hero->vital = 10;
        CoreSave.setGameLevelPoint(2000);
        const s32 points = CoreSave.getGameLevelPoint();
        ASSERT_TRUE(hero->setCatchAct(enemy, type));
        playsOut();
        EXPECT_EQ(Sys.gameFlags.has(GameFlag::GameOver), dies) << "type " << type;
        EXPECT_EQ(hero->vital, dies ? 0 : 1) << "type " << type;
        if (dies) {
            EXPECT_LT(CoreSave.getGameLevelPoint(), points);
        }
        g_EmManage.ReleaseEmAll();
    }
}

// The development switch against damage spares him a hold's hits as it spares him every blow: the grip of 0x222
// (hold 80) and the plain throttle leave his life whole, and without the switch they take from it.
TEST_F(Holds, TheNoDamageSwitchSparesHimTheHoldsHits) {
    const struct {
        eObjId objId, kind;
        Em00Action hold;
        u32 type;
    } cases[] = {{0x220, 0x222, Em00Action::Hold80, 5}, {0x201, 0x200, Em00Action::Hold77, 2}};
    for (const auto& c : cases) {
        for (const bool spared : {true, false}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << (spared ? " spared" : ""));
            reset();
            Sys.debug.debug.set(DebugFlag::NoDamage, spared);
            auto* enemy =
                dynamic_cast<cEm00*>(spawn({.kind = c.objId, .pos = {0, 0, 1}, .angle = kPi, .variant = c.kind}));
            ASSERT_NE(enemy, nullptr);
            enemy->setAction(c.hold);
            ASSERT_TRUE(hero->setCatchAct(enemy, c.type));
            playsOut();
            EXPECT_EQ(hero->vital == hero->vitalMax, spared);
            Sys.debug.debug.clear(DebugFlag::NoDamage);
            g_EmManage.ReleaseEmAll();
            play(1);
        }
    }
}

// The switch spares him the scripted death phases too: the partner's write of the death phase plays it, and he gets
// up from it with his life whole; without the switch the same phase ends the game.
TEST_F(Holds, TheNoDamageSwitchSparesHimTheDeathPhases) {
    const struct {
        u32 type;
        CaughtStep death;
    } cases[] = {{3, CaughtStep::Escape}, {16, CaughtStep::Second}, {20, CaughtStep::Escape}, {11, CaughtStep::Escape}};
    for (const auto& [type, death] : cases) {
        for (const bool spared : {true, false}) {
            SCOPED_TRACE(testing::Message() << "type " << type << (spared ? " spared" : ""));
            reset();
            Sys.debug.debug.set(DebugFlag::NoDamage, spared);
            ASSERT_TRUE(hero->setCatchAct(holder(), type));
            play(3);
            hero->step = death;
            playsOut();
            EXPECT_EQ(Sys.gameFlags.has(GameFlag::GameOver), !spared);
            EXPECT_EQ(hero->vital, spared ? hero->vitalMax : 0);
            Sys.debug.debug.clear(DebugFlag::NoDamage);
            g_EmManage.ReleaseEmAll();
            play(1);
        }
    }
}

TEST_F(Holds, TheHoldsThatChargeAtSetUpTakeTheirPointsAtOnce) {
    const struct {
        u32 type;
        s32 points;  // taken on the first frame
    } cases[] = {{0, 0}, {3, -320}, {5, -320}, {6, -320}, {9, -320}, {10, -320}, {21, -320}, {22, 0}};
    for (const auto& [type, points] : cases) {
        reset();
        cEm00* enemy = holder();
        CoreSave.setGameLevelPoint(2000);
        const s32 before = CoreSave.getGameLevelPoint();
        ASSERT_TRUE(hero->setCatchAct(enemy, type));
        play(1);
        EXPECT_EQ(CoreSave.getGameLevelPoint() - before, points) << "type " << type;
        g_EmManage.ReleaseEmAll();
        play(1);
    }
}

TEST_F(Holds, QuickPressesSpeedAFinishersLoopAndIdlenessSlowsItAgain) {
    constexpr StateByte kLoop = 3;
    cEm00* enemy = holder();
    ASSERT_TRUE(hero->setCatchAct(enemy, 31));
    ASSERT_TRUE(playUntil([&] { return hero->step == kLoop; }));
    EXPECT_FLOAT_EQ(hero->playSpeed, 0.7f);
    for (int press = 0; press < 12; ++press) {
        play(1, {PadButton::Square});
        play(1);
    }
    EXPECT_FLOAT_EQ(hero->playSpeed, 2.0f);
    play(10 + 5 * 4);
    EXPECT_FLOAT_EQ(hero->playSpeed, 0.7f);
    EXPECT_TRUE(hero->isIn(PlAction{59}));
}

TEST_F(Holds, ABystandersEmbracePlaysHerMotionForHimAndEndsStanding) {
    cEmBase* bystander = spawn({.kind = 0x2a3, .pos = {0, 0, 1}, .angle = kPi, .variant = 0x2a7});
    ASSERT_NE(dynamic_cast<cEma2*>(bystander), nullptr);
    ASSERT_TRUE(hero->setCatchAct(bystander, 40));
    play(2);
    EXPECT_TRUE(hero->isIn(PlDamageAction{36}));
    EXPECT_TRUE(playUntil([&] { return hero->isIn(PlAction::Stand); }));
}

// Kind 0x260's repeated blow catches a hero in reach (type 11): his caught state and the enemy's hold run as a
// pair. Left alone, the hold's hits end the game; a hero who outlasts its first phase mashes free and stands.
TEST_F(Holds, TheComboCatchHoldsTheHeroUntilHeBreaksFreeOrTheHoldEndsHim) {
    for (const bool mash : {false, true}) {
        SCOPED_TRACE(mash ? "mashed" : "left alone");
        reset();
        CoreSave.setGameLevel(1);
        auto* enemy = dynamic_cast<cEm00*>(
            spawn({.kind = 0x260, .pos = {0, 0, 1.8f}, .angle = kPi, .variant = 0x260, .setNo = 3}));
        ASSERT_NE(enemy, nullptr);
        if (mash) {
            hero->vital = hero->vitalMax = 1000;
        }
        constexpr u8 kRepeatedBlow = 4;  // the combination's step that starts its repeated blow
        enemy->setAction(Em00Action::AttackCombo, kRepeatedBlow);
        ASSERT_TRUE(playUntil([&] { return hero->isIn(PlDamageAction{28}); }, 120)) << "caught by the blow";
        EXPECT_TRUE(enemy->isIn(Em00Action::Hold92));
        EXPECT_EQ(hero->catchPartner.get(), enemy);
        for (int frame = 0; frame < 1200 && caught() && !Sys.gameFlags.has(GameFlag::GameOver); ++frame) {
            play(1, {mash && frame % 2 == 0 ? PadButton::Square | PadButton::LeftStickUp : Flags<PadButton>()});
        }
        EXPECT_EQ(Sys.gameFlags.has(GameFlag::GameOver), !mash);
        if (mash) {
            EXPECT_FALSE(caught());
            EXPECT_GT(hero->vital, 0);
        } else {
            EXPECT_EQ(hero->vital, 0);
        }
        g_EmManage.ReleaseEmAll();
        play(1);
    }
}

// A plain man's lunge catches the hero in his grab (hold 77). A hero who wiggles the stick from the start, as the
// prompt asks, breaks free before the throttle and counters with his life whole; one left alone is throttled.
TEST_F(Holds, AHeroWhoStrugglesAtOnceBreaksThePlainGrabUnharmed) {
    for (const bool struggle : {false, true}) {
        SCOPED_TRACE(struggle ? "struggling" : "left alone");
        reset();
        CoreSave.setGameLevel(1);
        cEm00* enemy = holder();
        enemy->setAction(Em00Action::CatchLunge);
        ASSERT_TRUE(playUntil([&] { return enemy->isIn(Em00Action::Hold77); }, 120)) << "caught by the lunge";
        bool countered = false;
        for (int frame = 0; frame < 200 && caught(); ++frame) {
            const int beat = frame % 8;
            const auto push = beat < 2 ? PadButton::LeftStickLeft : PadButton::LeftStickRight;
            play(1, {struggle && beat % 4 < 2 ? Flags<PadButton>(push) : Flags<PadButton>()});
            countered = countered || enemy->mode == EmMode::Damage;
        }
        EXPECT_EQ(countered, struggle);
        EXPECT_EQ(hero->vital == hero->vitalMax, struggle) << "life " << hero->vital;
        g_EmManage.ReleaseEmAll();
        play(1);
    }
}

// A hero seized while his own blow's hit window is open takes the grab's throttle only at the grab's own cue: one
// who struggles breaks free unharmed, as he does from a stand, and one left alone is throttled once.
TEST_F(Holds, TheGrabsThrottleWaitsForItsCueWhenHeIsSeizedMidBlow) {
    for (const bool struggle : {false, true}) {
        SCOPED_TRACE(struggle ? "struggling" : "left alone");
        reset();
        CoreSave.setGameLevel(1);
        cEm00* enemy = holder();
        enemy->setPos({4, 0, 1});  // out of the blow's reach
        for (int frame = 0; frame < 60 && !hero->inWindow(PlWindow::HitA); ++frame) {
            play(1, {frame % 2 == 0 ? Flags<PadButton>(PadButton::Square) : Flags<PadButton>()});
        }
        ASSERT_TRUE(hero->mode == PlMode::Normal && hero->inWindow(PlWindow::HitA)) << "his blow's hit window";
        enemy->setPos({0, 0, -1});  // he seizes the hero from behind, where the blow does not reach
        enemy->rot.y = 0;
        enemy->setAction(Em00Action::Hold77);
        ASSERT_TRUE(hero->setCatchAct(enemy, 2));
        std::vector<s16> lives;
        for (int frame = 0; frame < 200 && caught(); ++frame) {
            const auto push = frame % 8 < 4 ? PadButton::LeftStickLeft : PadButton::LeftStickRight;
            play(1, {struggle && frame % 4 < 2 ? Flags<PadButton>(push) : Flags<PadButton>()});
            if (frame == 0) {
                ASSERT_TRUE(enemy->isIn(Em00Action::Hold77)) << "he holds on";
            }
            if (lives.empty() || lives.back() != hero->vital) {
                lives.push_back(hero->vital);
            }
        }
        EXPECT_EQ(lives.front(), hero->vitalMax) << "nothing in the grab's first frame";
        EXPECT_EQ(lives.size(), struggle ? 1u : 2u) << "life " << hero->vital;
        g_EmManage.ReleaseEmAll();
        play(1);
    }
}

TEST_F(Holds, TheReservedTypesChangeNothing) {
    cEm00* enemy = holder();
    EXPECT_FALSE(hero->setCatchAct(enemy, 42));
    EXPECT_TRUE(hero->isIn(PlAction::Stand));
    EXPECT_FALSE(g_EmManage.CkPlCatched());
    ASSERT_TRUE(hero->setCatchAct(enemy, 9));
    EXPECT_TRUE(hero->isIn(PlDamageAction{26}));
}

}  // namespace
