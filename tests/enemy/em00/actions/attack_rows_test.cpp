// The main enemy's movement and attack rows, pinned with scripted draws where a row depends on chance.
#include <cmath>
#include <vector>

#include "core/disc/file_names.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/package_writer.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "object/math/matrix.h"
#include "object/math/steering.h"
#include "object/motion/sequence.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"

namespace {

std::vector<MotionWords> started;

void noteStarted(const cEm00&, const MotionWords& words) {
    started.push_back(words);
}

// A main enemy without body; without a package every motion it asks for is absent and ends at once.
class AttackRows : public FightTest {
protected:
    AttackRows() {
        started.clear();
        em00WordObserver = &noteStarted;
    }
    ~AttackRows() override {
        em00WordObserver = nullptr;
        ScriptRandomDraws({});
        CoreSave.setGameLevel(1);
    }

    cEm00& enemyAt(s32 kind, const cVec& position) {
        cEm00& enemy = *RoomHeap.create<cEm00>();
        enemy.setId(static_cast<eObjId>(kind));
        enemy.kind = kind;
        enemy.vital = enemy.vitalMax = 100;
        enemy.setPos(position);
        enemy.pathPos = *hero->pos;
        return enemy;
    }

    // What the enemy's own frame does before the handler, then the handler.
    void frame(cEm00& enemy) {
        enemy.emState.clear(kEm00FrameState);
        enemy.emState2.clear(kEm00FrameState2);
        enemy.plAngle = Turn_dest(*enemy.pos, enemy.rot.y, *hero->pos, kPi);
        enemy.plAngleAbs = std::fabs(enemy.plAngle);
        enemy.plViewAngle = Turn_dest(*hero->pos, hero->rot.y, *enemy.pos, kPi);
        enemy.plViewAngleAbs = std::fabs(enemy.plViewAngle);
        enemy.plDist2 = kelVu0MagnitudeSqXZ(*enemy.pos, *hero->pos);
        enemy.pathPos = *hero->pos;
        const cVec position = *enemy.pos;
        MtxInitRotY(enemy.worldMatrix, enemy.rot.y);
        enemy.pos->setXYZ(position);
        kEm00NormalTable[enemy.action.number() % kEm00NormalActions](enemy);
        ++Sys.frameCount;
    }

    // A package in which each of `words` is a motion of `frames` frames with an empty sequence after it.
    static Bytes package(std::initializer_list<u32> words, u16 frames,
                         disc::MotionWriter::Repeat repeat = disc::MotionWriter::Once) {
        disc::PackageWriter writer;
        u32 last = 0;
        for (u32 word : words) {
            last = std::max(last, word + 1);
        }
        for (u32 word = 1; word <= last; ++word) {
            writer.set(word, "NONE", {});
        }
        for (u32 word : words) {
            writer.set(word, "MOT", disc::MotionWriter(frames, repeat).move(disc::kRootPart, {{0, {}}}).build());
            writer.set(word + 1, "SEQ", disc::writeSequence({}));
        }
        return loadBlob(writer.build());
    }
};

TEST_F(AttackRows, TheStandardSetKeepsItsTurnFramesWhenItReachesFurther) {
    struct Case {
        const char* what;
        f32 distance;
        std::vector<u32> draws;
        u32 motion;
        s32 turnLeft;  // after the first frame
    };
    // Level 5 keeps the whole turn. Draws: the opening pick (% 3), the long-turn coin, then the reach coin.
    const Case cases[] = {
        {"near, short turn", 1, {1, 0}, 84, 14},
        {"near, long turn", 1, {1, 1}, 84, 29},
        {"lunge after a long turn", 1.8f, {1, 1}, 81, 29},
        {"reach after a long turn", 3, {1, 1, 1}, 99, 29},
        {"two-part reach after a short turn", 3, {2, 0, 0}, 103, 14},
    };
    CoreSave.setGameLevel(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEm00& enemy = enemyAt(0x200, {0, 0, c.distance});
        started.clear();
        ScriptRandomDraws(c.draws);
        enemy.setAction(Em00Action::AttackSingle);
        frame(enemy);
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.motion);
        EXPECT_EQ(enemy.actWork0, c.turnLeft);
        ScriptRandomDraws({});
        cHeap::destroy(&enemy);
    }
}

TEST_F(AttackRows, DrawsComeInTheOrderOfTheRows) {
    struct Case {
        const char* what;
        s32 kind;
        Em00Action action;
        u8 step;
        bool handOverPose;
        std::vector<u32> draws;
        MotionWords words;
    };
    const Case cases[] = {
        // The move list is drawn before the hand-over pose replaces it.
        {"0x252 facing the hand-over pose", 0x252, Em00Action::AttackSingle, 0, true, {1, 0}, {2401, 2402}},
        {"0x252 otherwise", 0x252, Em00Action::AttackSingle, 0, false, {2}, {2396, 2397}},
        // Its opening strike plays the same sequence at every level.
        {"0x204's opening strike", 0x204, Em00Action::AttackCombo, 0, false, {0}, {123, 125}},
        // The near strike of 0x27e is the only one of its chain that draws between two motions.
        {"0x27e's near strike", 0x27e, Em00Action::AttackCombo, 8, false, {0}, {2774, 2775}},
        // The entry of the combination draws before its move list.
        {"0x218's rush", 0x218, Em00Action::AttackCombo, 0, false, {1}, {3812, 3813}},
        {"0x218's opening", 0x218, Em00Action::AttackCombo, 0, false, {0, 2}, {3806, 3807}},
        {"0x256's single opening", 0x256, Em00Action::AttackCombo, 0, false, {0}, {2840, 2842}},
        {"0x256's chain", 0x256, Em00Action::AttackCombo, 0, false, {1}, {2708, 2709}},
        {"0x25b's heavy blow", 0x25b, Em00Action::AttackHeavy, 0, false, {2}, {164, 165}},
        {"0x279's heavy blow", 0x279, Em00Action::AttackHeavy, 0, false, {1}, {2063, 2064}},
    };
    CoreSave.setGameLevel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEm00& enemy = enemyAt(c.kind, {0, 0, 1});
        hero->plFlag.set(PlFlag::HandOverPose, c.handOverPose);
        started.clear();
        ScriptRandomDraws(c.draws);
        enemy.setAction(c.action, c.step);
        frame(enemy);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
        ScriptRandomDraws({});
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.words.motion);
        EXPECT_EQ(started.front().sequence, c.words.sequence);
        cHeap::destroy(&enemy);
    }
    hero->plFlag.clear(PlFlag::HandOverPose);
}

TEST_F(AttackRows, AStrikeOfTheRagersChainDrawsNothingWhileItPlays) {
    cEm00& enemy = enemyAt(0x27e, {0, 0, 3});
    enemy.motionPack = package({2755}, 40);
    enemy.setAction(Em00Action::AttackCombo, 8);
    const u32 draws[] = {1, 1, 1, 1};
    ScriptRandomDraws(draws);
    for (int i = 0; i < 10; ++i) {
        frame(enemy);
    }
    ASSERT_TRUE(enemy.isIn(Em00Action::AttackCombo));
    EXPECT_EQ(ScriptedDrawsLeft(), 4u);
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.front().motion, 2755u);
}

TEST_F(AttackRows, TheRiderCarrierWalksAndTurnsWithItsOwnMotions) {
    struct Case {
        Em00Action action;
        f32 distance;
        std::vector<u32> motions;
    };
    const Case cases[] = {
        {Em00Action::WalkToHero, 4, {3534}},
        {Em00Action::WalkToHero, 10, {3536, 3538}},
        {Em00Action::TurnAround, 4, {3534}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.action) << " at " << c.distance);
        cEm00& enemy = enemyAt(0x265, {0, 0, c.distance});
        started.clear();
        enemy.setAction(c.action);
        frame(enemy);
        ASSERT_FALSE(started.empty());
        EXPECT_NE(std::ranges::find(c.motions, started.front().motion), c.motions.end()) << started.front().motion;
        cHeap::destroy(&enemy);
    }
}

TEST_F(AttackRows, TheHeavyKindsLeaveTheirStepBackUnmarkedButNotTheirRun) {
    struct Case {
        s32 kind;
        Em00Action action;
        bool marked;
    };
    const Case cases[] = {
        {0x20f, Em00Action::WalkToHero, false}, {0x20f, Em00Action::StepBack, false},
        {0x20f, Em00Action::RunToHero, true},   {0x200, Em00Action::StepBack, true},
        {0x200, Em00Action::WalkToHero, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " in " << int(c.action));
        cEm00& enemy = enemyAt(c.kind, {0, 0, 20});
        enemy.motionPack = package({832, 834, 836, 44, 46, 48}, 40);
        enemy.setAction(c.action);
        frame(enemy);
        EXPECT_EQ(enemy.emState.has(Em00State::NormalRan), c.marked);
        cHeap::destroy(&enemy);
    }
}

TEST_F(AttackRows, TheRollingChargeRollsItsLoopsWhateverTheLastActionLeft) {
    constexpr u16 kLoop = 6;
    cEm00& enemy = enemyAt(0x221, {0, 0, -11});
    enemy.motionPack = package({1812, 1814, 1816, 1818}, kLoop, disc::MotionWriter::Loop);
    enemy.actWork0 = 0;  // as an earlier action may leave it
    enemy.setAction(Em00Action::RollingCharge);
    int rolling = 0;
    for (int i = 0; i < 100 && enemy.isIn(Em00Action::RollingCharge) && enemy.step <= 5; ++i) {
        enemy.prevPos = *enemy.pos;
        frame(enemy);
        rolling += enemy.step == 5 ? 1 : 0;
    }
    EXPECT_GE(rolling, 4 * kLoop);
    EXPECT_LE(rolling, 6 * kLoop);
}

TEST_F(AttackRows, ABullThatHasHitStopsAtTheWallInsteadOfRunningUpAgain) {
    CoreSave.setGameLevel(5);
    for (const bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "after a hit" : "without a hit");
        cEm00& enemy = enemyAt(0x250, {0, 0, -10.5f});
        enemy.rot.y = kPi;  // toward the wall, with the hero more than 8 behind
        enemy.motionPack = package({1664}, 40);
        enemy.setAction(Em00Action::ChargeRush, 2);
        enemy.atkHitFlag = hit ? 1 : 0;
        frame(enemy);
        EXPECT_EQ(enemy.step, hit ? 6 : 8);
        EXPECT_EQ(enemy.subStep, hit ? 0 : 1);
        cHeap::destroy(&enemy);
    }
}

TEST_F(AttackRows, TheQuickStrikeTurnsForItsLevelShareOfTenFrames) {
    struct Case {
        s32 level;
        s32 turnLeft;  // after the first frame
    };
    for (const Case& c : {Case{1, 6}, Case{2, 7}, Case{3, 8}, Case{5, 9}}) {
        CoreSave.setGameLevel(c.level);
        cEm00& enemy = enemyAt(0x270, {0, 0, 1.5f});
        enemy.motionPack = package({2173}, 40);
        enemy.setAction(Em00Action::QuickStrike);
        frame(enemy);
        EXPECT_EQ(enemy.actWork0, c.turnLeft) << "level " << c.level;
        cHeap::destroy(&enemy);
    }
}

TEST_F(AttackRows, TheSwayFollowsUpByTheKindsRows) {
    struct Case {
        const char* what;
        s32 kind;
        f32 distance;
        std::vector<u32> draws;
        Em00Action next;
        u8 subStep = 0;
    };
    // With no package the sway ends in its first frame and follows up at once. The ragers draw their sway first.
    const Case cases[] = {
        {"a striker's combination", 0x200, 1, {1}, Em00Action::AttackCombo},
        {"0x228 far off throws", 0x228, 4, {}, Em00Action::ThrowReady},
        {"0x20b's tackle", 0x20b, 1, {1}, Em00Action::TackleGrab},
        {"0x20b's shot", 0x20b, 1, {0}, Em00Action::AimedShot},
        {"0x20b near", 0x20b, 1, {2}, Em00Action::AttackCombo},
        {"0x20b far", 0x20b, 4, {2}, Em00Action::AimedShot},
        {"0x250's armoured strike", 0x250, 4, {1}, Em00Action::ArmourStrike},
        {"0x250's charge", 0x250, 4, {0}, Em00Action::ChargeRush},
        {"0x251's shots", 0x251, 4, {2}, Em00Action::ShotPattern, 1},
        {"0x260's charge", 0x260, 1, {2}, Em00Action::ShoulderCharge},
        {"0x260's heavy blow", 0x260, 1, {3}, Em00Action::HeavyBlow},
        {"0x256 close", 0x256, 1, {1}, Em00Action::AttackCombo},
        {"0x27e's hop", 0x27e, 3, {1, 1}, Em00Action::HopThrow},
        {"0x27e's heavy attack", 0x27e, 3, {1, 0}, Em00Action::AttackHeavy},
        {"0x209's combination", 0x209, 3, {1}, Em00Action::AttackCombo},
        {"0x209's second sway", 0x209, 3, {0, 1}, Em00Action::Sway, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEm00& enemy = enemyAt(c.kind, {0, 0, c.distance});
        ScriptRandomDraws(c.draws);
        enemy.setAction(Em00Action::Sway);
        frame(enemy);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
        ScriptRandomDraws({});
        EXPECT_TRUE(enemy.isIn(c.next)) << int(enemy.action.number());
        EXPECT_EQ(enemy.subStep, c.subStep);
        cHeap::destroy(&enemy);
    }
}

// A strike of the rager's chain turns toward the hero only for its turn frames, and moves by its clip's root once.
TEST_F(AttackRows, AChainStrikeTurnsForItsFramesAndMovesByItsRootOnce) {
    cEm00& enemy = enemyAt(0x256, {0, 0, 6});
    disc::PackageWriter writer;
    for (u32 word = 1; word < 2755; ++word) {
        writer.set(word, "NONE", {});
    }
    writer.set(2755, "MOT",
               disc::MotionWriter(80).move(disc::kRootPart, {{0, {}}, {79, {0, 0, 2}}}, disc::Curve::Linear).build());
    writer.set(2756, "SEQ", disc::writeSequence({}));
    enemy.motionPack = loadBlob(writer.build());
    enemy.rot.y = kPi;  // facing the hero
    enemy.setAction(Em00Action::AttackCombo, 8);
    f32 facing = 0;
    for (int i = 0; i < 200 && enemy.isIn(Em00Action::AttackCombo); ++i) {
        if (i == 45) {
            facing = enemy.rot.y;
            hero->setPos({6, 0, 4});  // after the turn frames he may step aside freely
        }
        frame(enemy);
    }
    ASSERT_FALSE(enemy.isIn(Em00Action::AttackCombo));
    EXPECT_NEAR(Diff_theta(enemy.rot.y, facing), 0, 1e-4f);
    EXPECT_NEAR(enemy.pos->z, 4, 0.01f);
    cHeap::destroy(&enemy);
}

// The mirrored strike of 0x25b mirrors only its motion, not his side for the moves after it.
TEST_F(AttackRows, TheMirroredStrikeLeavesHisSideAsItWas) {
    cEm00& enemy = enemyAt(0x25b, {0, 0, 1.5f});
    enemy.motionPack = package({2859, 2862, 2865, 2868, 2871, 2874, 2889}, 40);
    enemy.mirror = false;
    enemy.setAction(Em00Action::AttackSingle);
    frame(enemy);
    EXPECT_TRUE(enemy.motionPlayFlag.has(MotionFlag::Mirror));
    EXPECT_FALSE(enemy.mirror);
    cHeap::destroy(&enemy);
}

}  // namespace

namespace {

// 0x260 seizes the hero on the first frame of his repeated blow's window, as the window opens, and a refused catch
// keeps the window shut for its frame.
TEST_F(AttackRows, TheRepeatedBlowsCatchReadsTheWindowOfItsOwnFrame) {
    for (const bool inReach : {false, true}) {
        SCOPED_TRACE(inReach ? "in reach" : "out of reach");
        cEm00& enemy = enemyAt(0x260, {0, 0, inReach ? 1.0f : 3.5f});
        disc::PackageWriter writer;
        for (u32 word = 1; word < 3132; ++word) {
            writer.set(word, "NONE", {});
        }
        writer.set(3132, "MOT", disc::MotionWriter(40).move(disc::kRootPart, {{0, {}}}).build());
        writer.set(3133, "SEQ", disc::writeSequence({.windows = {{10, 14, 0x1}}}));
        enemy.motionPack = loadBlob(writer.build());
        enemy.rot.y = kPi;  // facing the hero
        enemy.setAction(Em00Action::AttackCombo, 4);
        bool seenOpen = false;
        for (int i = 0; i < 30 && enemy.isIn(Em00Action::AttackCombo); ++i) {
            frame(enemy);
            seenOpen |= enemy.isIn(Em00Action::AttackCombo) && enemy.motSeqFlag.has(Em00Window::HitA);
        }
        EXPECT_EQ(enemy.isIn(Em00Action::Hold92), inReach);
        EXPECT_FALSE(seenOpen);
        cHeap::destroy(&enemy);
    }
}

// Carrying his object, 0x208 starts its swing as his move: the plain strike is not started under it.
TEST_F(AttackRows, TheCarriersSwingIsTheOnlyMotionHisStrikeStarts) {
    cEm00& carried = enemyAt(0x200, {0, 0, 5});
    cEm00& enemy = enemyAt(0x208, {0, 0, 1.5f});
    enemy.carryObj = &carried;
    enemy.setAction(Em00Action::AttackSingle);
    frame(enemy);
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.front().motion, 1948u);
    EXPECT_EQ(std::ranges::count(started, 1399u, &MotionWords::motion), 0);
    cHeap::destroy(&enemy);
    cHeap::destroy(&carried);
}

// The spin strike is armoured and the tackle keeps him powered up and unguarded in every frame of their steps, the
// first frame of each as well, which the step before falls into.
TEST_F(AttackRows, StepsHoldTheirArmourAndPowerFromTheirFirstFrame) {
    struct Case {
        const char* what;
        s32 kind;
        Em00Action action;
        std::initializer_list<u32> motions;
        std::initializer_list<u8> steps;  // those that hold it
        bool (*holds)(const cEm00&);
    };
    const Case cases[] = {
        {"the spin strike's armour",
         0x252,
         Em00Action::SpinStrike,
         {2375, 2377, 2379},
         {1, 3, 5},
         [](const cEm00& e) { return e.emState.has(Em00State::HitThrough); }},
        {"the tackle's power",
         0x20b,
         Em00Action::TackleGrab,
         {1925, 1928, 603},
         {1, 3},
         [](const cEm00& e) { return e.powerUpTimer == 2 && e.guardCount == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEm00& enemy = enemyAt(c.kind, {0, 0, 20});
        enemy.motionPack = package(c.motions, 3);
        enemy.setAction(c.action);
        int checked = 0;
        for (int i = 0; i < 60 && enemy.isIn(c.action); ++i) {
            enemy.powerUpTimer = 0;
            enemy.guardCount = 3;
            frame(enemy);
            if (enemy.isIn(c.action) && std::ranges::count(c.steps, enemy.step.number()) != 0) {
                ++checked;
                EXPECT_TRUE(c.holds(enemy)) << "step " << int(enemy.step.number()) << ", frame " << i;
            }
        }
        EXPECT_GT(checked, 3);
        cHeap::destroy(&enemy);
    }
}

// The post thrower leaves his post once the hero has come within 5 on his level, even where he could throw at him.
TEST_F(AttackRows, ThePostThrowerLeavesHisPostForAHeroComeUpToIt) {
    struct Case {
        const char* what;
        cVec at;
        bool stays;
    };
    const Case cases[] = {
        {"within 5 on his level", {0, 0, 4}, false},
        {"within 5 but a level up", {0, 1, 4}, true},
        {"beyond 5", {0, 0, 8}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cEm00& enemy = enemyAt(0x20f, c.at);
        enemy.motionPack = package({830, 879}, 30);
        enemy.rot.y = enemy.startAngle = kPi;  // facing the hero
        enemy.shotWait = 0;
        enemy.setAction(Em00Action::PostThrow);
        frame(enemy);
        frame(enemy);
        EXPECT_EQ(enemy.isIn(Em00Action::PostThrow), c.stays);
        if (c.stays) {
            EXPECT_GE(enemy.step.number(), 2) << "he throws";
        }
        cHeap::destroy(&enemy);
    }
}

// With no item to eat, 0x278's grab neither turns toward one nor reaches for one: from the run or the grab itself it
// gives up and sulks.
TEST_F(AttackRows, TheItemGrabWithoutAnItemGivesUp) {
    for (const u8 entry : {0, 6}) {
        SCOPED_TRACE(entry);
        cEm00& enemy = enemyAt(0x278, {3, 0, 3});
        started.clear();
        enemy.setAction(Em00Action::EatItem, entry);
        for (int i = 0; i < 10 && enemy.isIn(Em00Action::EatItem); ++i) {
            frame(enemy);
            if (enemy.isIn(Em00Action::EatItem)) {
                EXPECT_FLOAT_EQ(enemy.rot.y, 0);
            }
        }
        EXPECT_FALSE(enemy.isIn(Em00Action::EatItem));
        EXPECT_EQ(std::ranges::count(started, 2079u, &MotionWords::motion), 0) << "no grab";
        EXPECT_EQ(std::ranges::count(started, 2077u, &MotionWords::motion), 1) << "the give-up";
        EXPECT_EQ(std::ranges::count(started, 2089u, &MotionWords::motion), 1) << "the sulk";
        EXPECT_EQ(enemy.heldItem.get(), nullptr);
        cHeap::destroy(&enemy);
    }
}

}  // namespace
