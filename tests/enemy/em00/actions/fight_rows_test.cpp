// The main enemy's rows where chance or place decides: the combination's repeats and finishers, the ring's warp, the
// defences of each motion group and the jump point, pinned with scripted draws.
#include <cmath>
#include <vector>

#include "core/random.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/actions/normal_actions_fixture.h"
#include "enemy/em00/em00.h"
#include "scenario/progress/core_save.h"

namespace {

using A = Em00Action;

std::vector<MotionWords> started;

void noteStarted(const cEm00&, const MotionWords& words) {
    started.push_back(words);
}

class FightRows : public NormalActions {
protected:
    void SetUp() override {
        NormalActions::SetUp();
        started.clear();
        em00WordObserver = &noteStarted;
    }
    void TearDown() override {
        em00WordObserver = nullptr;
        ScriptRandomDraws({});
        CoreSave.setGameLevel(1);
        NormalActions::TearDown();
    }
};

// The repeated blow decides its count when it starts: one, two at level 3 or more on a coin, then the kind's own rule.
// The package holds every repeat for long, so the count is read before the first blow ends.
TEST_F(FightRows, TheRepeatedBlowCountsItsRepeatsByLevelAndKind) {
    struct Case {
        s32 kind;
        s32 level;
        std::vector<u32> draws;
        s16 repeats;
        MotionWords words;
    };
    const Case cases[] = {
        {0x200, 1, {}, 1, {1828, 1829}},
        {0x200, 3, {1}, 2, {1828, 1829}},
        {0x200, 3, {0}, 1, {1828, 1829}},
        {0x204, 1, {}, 1, {146, 147}},
        {0x20b, 1, {}, 1, {1907, 1908}},
        {0x218, 1, {}, 1, {3815, 3816}},
        // The knife group adds one more on a coin of its own.
        {0x21a, 1, {1}, 2, {1146, 1147}},
        {0x21a, 1, {0}, 1, {1146, 1147}},
        {0x21a, 3, {1, 1}, 3, {1146, 1147}},
        // 0x21f and 0x242-0x244 take three to five by a draw of three, after the level's coin.
        {0x21f, 1, {0}, 3, {3426, 3427}},
        {0x21f, 3, {1, 2}, 5, {3426, 3427}},
        {0x243, 1, {1}, 4, {3464, 3465}},
        {0x244, 1, {2}, 5, {3473, 3474}},
        {0x222, 1, {}, 1, {1828, 1831}},
        {0x223, 1, {}, 2, {2938, 2939}},
        {0x225, 1, {}, 1, {3899, 3900}},
        // The grabber repeats two, or three at level 3 or more on a second coin.
        {0x260, 1, {}, 2, {3132, 3133}},
        {0x260, 3, {0, 1}, 3, {3132, 3133}},
        {0x260, 3, {1, 0}, 2, {3132, 3133}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind 0x" << std::hex << c.kind << std::dec << ", level " << c.level);
        CoreSave.setGameLevel(c.level);
        cEm00& enemy = enemyAt(c.kind, {0, 0, 1});
        enemy.motionPack = package({c.words.motion}, 60);
        started.clear();
        ScriptRandomDraws(c.draws);
        enemy.setAction(A::AttackCombo, 4);
        frame(enemy);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u) << "each draw of the row, and no other";
        ScriptRandomDraws({});
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.words.motion);
        EXPECT_EQ(started.front().sequence, c.words.sequence);
        EXPECT_EQ(enemy.actWorkS0, c.repeats);
        EXPECT_TRUE(enemy.isIn(A::AttackCombo));
        EXPECT_EQ(enemy.step.number(), 5);
        cHeap::destroy(&enemy);
    }
}

// The finisher draws nothing: each kind has its one motion and sequence, and it turns for ten frames.
TEST_F(FightRows, TheFinisherPlaysTheKindsOwnRow) {
    struct Case {
        s32 kind;
        s32 level;
        MotionWords words;
    };
    const Case cases[] = {
        {0x200, 1, {1833, 1834}}, {0x204, 1, {149, 150}},   {0x25b, 1, {149, 150}},   {0x20b, 1, {1910, 1911}},
        {0x218, 1, {3818, 3819}}, {0x21a, 1, {1149, 1150}}, {0x21f, 1, {3429, 3430}}, {0x222, 1, {1833, 1836}},
        {0x223, 1, {2941, 2942}}, {0x24d, 1, {3902, 3903}}, {0x242, 1, {3467, 3468}}, {0x244, 1, {3476, 3477}},
        {0x260, 1, {3135, 3136}}, {0x260, 5, {3135, 3136}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind 0x" << std::hex << c.kind << std::dec << ", level " << c.level);
        CoreSave.setGameLevel(c.level);
        cEm00& enemy = enemyAt(c.kind, {0, 0, 1});
        enemy.motionPack = package({c.words.motion}, 60);
        started.clear();
        const u32 none[] = {1, 1, 1, 1};
        ScriptRandomDraws(none);
        enemy.setAction(A::AttackCombo, 6);
        frame(enemy);
        EXPECT_EQ(ScriptedDrawsLeft(), 4u);
        ScriptRandomDraws({});
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.words.motion);
        EXPECT_EQ(started.front().sequence, c.words.sequence);
        EXPECT_EQ(enemy.step.number(), 7);
        EXPECT_GE(enemy.actWork0, 9);
        EXPECT_LE(enemy.actWork0, 10);
        cHeap::destroy(&enemy);
    }
}

// The warp lands on the ring on the hero's side; only with the hero within 8 of the centre does a draw choose the
// bearing (fRand1_1 x pi). Beyond 10 the long reappearance plays, else the short one.
TEST_F(FightRows, TheWarpDrawsItsBearingOnlyForAHeroNearTheCentre) {
    struct Case {
        const char* what;
        cVec hero;
        u32 draw;
        bool drawn;
        f32 x, z;
        u32 motion;
        f32 pause;  // after the first frame
    };
    const Case cases[] = {
        {"near the centre, the draw's middle: bearing 0", {3, 0, 0}, 0x80000000u, true, 0, 26, 3923, 14},
        {"a quarter above it: a quarter turn", {3, 0, 0}, 0xc0000000u, true, 26, 0, 3923, 14},
        {"a quarter below: the other way", {0, 0, 2}, 0x40000000u, true, -26, 0, 3923, 14},
        {"the draw's bottom: half a turn", {-2, 0, -2}, 0, true, 0, -26, 3923, 14},
        {"just beyond 8: the hero's own side", {9, 0, 0}, 0, false, 26, 0, 3923, 14},
        {"beyond 10: the long reappearance", {0, 0, -20}, 0, false, 0, -26, 3921, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->setPos(c.hero);
        cEm00& enemy = enemyAt(0x26a, {0, 0, 26});
        enemy.rot.y = kPi;
        started.clear();
        const u32 draws[] = {c.draw};
        ScriptRandomDraws(draws);
        enemy.setAction(A::RingWarp, 2);
        frame(enemy);
        EXPECT_EQ(ScriptedDrawsLeft(), c.drawn ? 0u : 1u);
        ScriptRandomDraws({});
        EXPECT_NEAR(enemy.pos->x, c.x, 1e-3);
        EXPECT_NEAR(enemy.pos->z, c.z, 1e-3);
        const f32 bearing = std::atan2(enemy.pos->x, enemy.pos->z);
        EXPECT_NEAR(Adjust_theta(enemy.rot.y - bearing - kPi), 0, 1e-3) << "facing the centre";
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.motion);
        EXPECT_EQ(enemy.actWorkF0, c.pause);
        EXPECT_TRUE(enemy.notCombatant);
        cHeap::destroy(&enemy);
    }
}

}  // namespace
