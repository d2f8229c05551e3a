// The main enemy's rows where chance or place decides: the combination's repeats and finishers, the ring's warp, the
// defences of each motion group and the jump point, pinned with scripted draws.
#include <cmath>
#include <vector>

#include "core/objects/object_manager.h"
#include "core/random.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/actions/normal_actions_fixture.h"
#include "enemy/em00/em00.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "enemy/roster_body.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/trigger/trigger_manager.h"
#include "support/program.h"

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
// bearing (fRand1_1 x pi). Beyond 10 the long reappearance plays, else the short one, and the riders are told which
// (their step 2 for the long one, 4 for the short).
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
        // The riders go with their summoner.
        cEm6b* shooter = nullptr;
        cEm6c* twins[2] = {};
        runInTask([&] {
            shooter = dynamic_cast<cEm6b*>(CreateObj(0x26b));
            twins[0] = dynamic_cast<cEm6c*>(CreateObj(0x26c));
            twins[1] = dynamic_cast<cEm6c*>(CreateObj(0x26c));
        });
        ASSERT_TRUE(shooter && twins[0] && twins[1]);
        enemy.rider6b = shooter;
        enemy.rider6c[0] = twins[0];
        enemy.rider6c[1] = twins[1];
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
        const u8 riderStep = c.motion == 3921 ? 2 : 4;
        EXPECT_TRUE(shooter->action.number() == 7 && shooter->step.number() == riderStep);
        for (const cEm6c* twin : twins) {
            EXPECT_TRUE(twin->action.number() == 6 && twin->step.number() == riderStep);
        }
        cHeap::destroy(&enemy);
    }
}

// The ring's master warps when his warp wait is over and the hero stands more than 8 from the room's origin: from afar
// a coin may send him circling instead; the warp sets the wait anew.
TEST_F(FightRows, TheRingsMasterWarpsByHisRowOnceHisWaitIsOver) {
    struct Case {
        const char* what;
        cVec hero;
        f32 dist2;
        s32 wait;
        std::vector<u32> draws;  // the rider's 1 in 3 beyond 36, then the coin beyond 100
        A action;
    };
    const Case cases[] = {
        {"far off, the coin's one: circling", {0, 0, -10}, 200, 0, {1, 1}, A::RingCircle},
        {"far off, the coin's nought: the warp", {0, 0, -10}, 200, 0, {1, 0}, A::RingWarp},
        {"between 36 and 100: the warp without a coin", {9, 0, 0}, 50, 0, {1}, A::RingWarp},
        {"near: the warp", {0, 0, 12}, 20, 0, {}, A::RingWarp},
        {"the hero within 8 of the origin: no warp", {0, 0, 7}, 20, 0, {3, 4}, A::RingSpit},
        {"the wait still running: no warp", {0, 0, -10}, 20, 1, {3, 4}, A::RingSpit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_EmManage.ReleaseEmAll();
        hero->setPos(c.hero);
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = {0, 0, 26}, .angle = kPi, .variant = 0x200}));
        ASSERT_NE(enemy, nullptr);
        enemy->kind = 0x26a;
        enemy->plDist2 = c.dist2;
        enemy->plTargetPos = *hero->pos;
        enemy->plAngleAbs = enemy->plViewAngleAbs = 0;
        enemy->emState.set(Em00State::MayAttack);
        enemy->atkWait = enemy->gotoTimer = 0;
        enemy->specialWait = c.wait;
        enemy->specialTimer = 5400;  // no summons
        enemy->mutekiTimer = 0;
        enemy->setAction(A::RingIdle);
        g_EmManage.slotWait = g_EmManage.groupWait = 0;
        ScriptRandomDraws(c.draws);
        EXPECT_TRUE(enemy->think());
        EXPECT_EQ(ScriptedDrawsLeft(), 0u) << "each draw of the row, and no other";
        ScriptRandomDraws({});
        EXPECT_TRUE(enemy->isIn(c.action)) << "action " << int(enemy->action.number());
        if (c.action == A::RingWarp) {
            EXPECT_EQ(enemy->specialWait, 600);
        }
    }
    g_EmManage.ReleaseEmAll();
}

// One kind of each motion group at level 3: its sway, its block, its dodge (the motion, the frame it starts at, the
// invulnerability and the attack it carries, armed only inside the window of its sequence) with the counter that
// follows, and the pose it ends an exchange with.
TEST_F(FightRows, EachMotionGroupDefendsCountersAndTauntsByItsRows) {
    struct Attack {
        s32 power, type, kind;
    };
    struct Case {
        s32 kind;
        u32 sway, block;
        u32 dodge;
        f32 dodgeFrame, invulnerable;
        Attack attack;
        std::vector<u32> draws;  // the dodge's, then its counter's
        A counter;
        u32 tauntDraw, taunt;
    };
    constexpr Attack kPlain{20, 0, 55};
    const Case cases[] = {
        {0x200, 59, 239, 237, 2, 10, kPlain, {0, 0}, A::AttackCombo, 2, 245},
        {0x200, 59, 239, 235, 2, 5, kPlain, {1, 1}, A::AttackSingle, 5, 251},
        {0x204, 59, 239, 87, 3, 10, {30, 0, 62}, {0}, A::AttackCombo, 1, 173},
        {0x205, 1385, 1530, 237, 2, 10, kPlain, {0}, A::AttackSingle, 0, 1534},
        {0x20a, 539, 729, 237, 2, 10, kPlain, {0}, A::AttackSingle, 1, 739},
        {0x20c, 1967, 2020, 237, 2, 10, kPlain, {0, 1}, A::AttackSingle, 1, 2022},
        {0x20f, 834, 239, 237, 2, 10, kPlain, {0}, A::AttackSingle, 0, 997},
        {0x213, 3015, 239, 237, 2, 10, kPlain, {0, 0}, A::AttackCombo, 1, 3051},
        {0x21a, 1079, 1266, 237, 2, 10, kPlain, {0, 0}, A::AttackCombo, 1, 1274},
        {0x223, 2907, 2993, 237, 2, 10, kPlain, {0}, A::AttackSingle, 0, 2894},
        {0x242, 3455, 3498, 3492, 3, 10, kPlain, {0}, A::AttackCombo, 0, 3502},
        {0x250, 1619, 1674, 1668, 0, 5, kPlain, {0}, A::AttackCombo, 2, 1680},
        {0x260, 3102, 1674, 1668, 0, 5, kPlain, {1}, A::AttackSingle, 3, 3191},
        {0x278, 2049, 729, 2097, 0, 5, kPlain, {}, A::AttackSingle, 3, 2087},
        {0x256, 2421, 2796, 2738, 0, 10, {20, 3, 68}, {1}, A::AttackCombo, 1, 2753},
    };
    constexpr u32 kWindowFrom = 10, kWindowTo = 12;
    const disc::Sequence window{.windows = {{kWindowFrom, kWindowTo, base::toNumber(Em00Window::HitA)}}};
    CoreSave.setGameLevel(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind 0x" << std::hex << c.kind << std::dec << ", dodge " << c.dodge);
        const Bytes pack = package({c.sway, c.block, c.dodge, c.taunt}, 30, window);

        // The sway, not delayed: invulnerable at once. The sway of 0x256 takes a coin first (1: the plain one).
        cEm00& swayer = enemyAt(c.kind, {0, 0, 1.5f});
        swayer.motionPack = pack;
        started.clear();
        const u32 swayDraw[] = {1};
        ScriptRandomDraws(swayDraw);
        swayer.setAction(A::Sway);
        frame(swayer);
        EXPECT_EQ(ScriptedDrawsLeft(), c.kind == 0x256 ? 0u : 1u);
        ScriptRandomDraws({});
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.sway);
        EXPECT_EQ(swayer.mutekiTimer, 15);
        cHeap::destroy(&swayer);

        cEm00& blocker = enemyAt(c.kind, {0, 0, 1.5f});
        blocker.motionPack = pack;
        started.clear();
        blocker.setAction(A::Block);
        frame(blocker);
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.block);
        EXPECT_TRUE(blocker.isIn(A::Block));
        cHeap::destroy(&blocker);

        // The dodge plays to its end, its attack armed only inside the window, then the counter comes.
        cEm00& dodger = enemyAt(c.kind, {0, 0, 1.5f});
        dodger.motionPack = pack;
        started.clear();
        ScriptRandomDraws(c.draws);
        dodger.setAction(A::Dodge);
        frame(dodger);
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.dodge);
        EXPECT_EQ(dodger.mutekiTimer, c.invulnerable);
        EXPECT_EQ(dodger.atkParamA.power, c.attack.power);
        EXPECT_EQ(dodger.atkParamA.type, c.attack.type);
        EXPECT_EQ(dodger.atkParamA.damageKind, c.attack.kind);
        EXPECT_NEAR(dodger.motionFrame, c.dodgeFrame + 1, 1e-3) << "one frame on from its start";
        int armedOutside = 0, armedInside = 0;
        for (int i = 0; i < 40 && dodger.isIn(A::Dodge); ++i) {
            frame(dodger);
            const f32 at = dodger.motionFrame;
            if (dodger.emState.has(Em00State::AttackArmed)) {
                ++(at >= kWindowFrom && at <= kWindowTo + 1 ? armedInside : armedOutside);
            }
        }
        EXPECT_EQ(ScriptedDrawsLeft(), 0u) << "each draw of the rows, and no other";
        ScriptRandomDraws({});
        EXPECT_GT(armedInside, 0);
        EXPECT_EQ(armedOutside, 0);
        EXPECT_TRUE(dodger.isIn(c.counter)) << "action " << int(dodger.action.number());
        cHeap::destroy(&dodger);

        // The pose that ends an exchange he won.
        cEm00& taunter = enemyAt(c.kind, {0, 0, 1.5f});
        taunter.motionPack = pack;
        started.clear();
        const u32 tauntDraws[] = {c.tauntDraw};
        ScriptRandomDraws(tauntDraws);
        taunter.setAction(A::EndPose);
        frame(taunter);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
        ScriptRandomDraws({});
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.taunt);
        cHeap::destroy(&taunter);
    }
}

// The ragers' sway is a strike on a coin's nought: its sequence by the rage, its blow armed only inside its window.
TEST_F(FightRows, TheRagersSwayStrikesOnlyInsideItsWindow) {
    struct Case {
        s32 kind;
        bool rage;
        MotionWords words;
    };
    const Case cases[] = {
        {0x256, false, {2787, 2788}},
        {0x256, true, {2787, 2789}},
        {0x27e, false, {2787, 2789}},
    };
    constexpr f32 kWindowFrom = 8, kWindowTo = 10;
    const disc::Sequence window{.windows = {{8, 10, base::toNumber(Em00Window::HitA)}}};
    // The strike with both its sequences.
    disc::PackageWriter writer;
    for (u32 word = 1; word < 2787; ++word) {
        writer.set(word, "NONE", {});
    }
    writer.set(2787, "MOT", disc::MotionWriter(24).move(disc::kRootPart, {{0, {}}}).build());
    writer.set(2788, "SEQ", disc::writeSequence(window)).set(2789, "SEQ", disc::writeSequence(window));
    const Bytes pack = loadBlob(writer.build());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind 0x" << std::hex << c.kind << (c.rage ? ", raging" : ""));
        cEm00& enemy = enemyAt(c.kind, {0, 0, 1.5f});
        enemy.motionPack = pack;
        enemy.emState2.set(Em00State2::Rage, c.rage);
        started.clear();
        const u32 coin[] = {0};
        ScriptRandomDraws(coin);
        enemy.setAction(A::Sway);
        frame(enemy);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
        ScriptRandomDraws({});
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front().motion, c.words.motion);
        EXPECT_EQ(started.front().sequence, c.words.sequence);
        EXPECT_EQ(enemy.atkParamA.power, 50);
        EXPECT_EQ(enemy.atkParamA.damageKind, 55);
        int armedInside = 0, armedOutside = 0;
        for (int i = 0; i < 40 && enemy.isIn(A::Sway); ++i) {
            frame(enemy);
            const f32 at = enemy.motionFrame;
            if (enemy.isIn(A::Sway) && enemy.emState.has(Em00State::AttackArmed)) {
                ++(at >= kWindowFrom && at <= kWindowTo + 1 ? armedInside : armedOutside);
            }
        }
        EXPECT_GT(armedInside, 0);
        EXPECT_EQ(armedOutside, 0);
        EXPECT_FALSE(enemy.isIn(A::Sway)) << "it ends";
        cHeap::destroy(&enemy);
    }
}

// A jump point is taken by an enemy that heads along his route toward it and faces within 45 degrees of its yaw; the
// plain kinds look only in their own frame, the blinkers in every one. Room 0x100 has none taken, by any kind.
TEST_F(FightRows, AJumpPointIsTakenEverywhereButInRoom0x100) {
    struct Case {
        const char* what;
        u16 room;
        s32 kind;
        bool ownFrame;
        f32 facing;
        bool jumps;
    };
    const Case cases[] = {
        {"in the hall", 0x103, 0x200, true, 0, true},
        {"in another room", 0x102, 0x200, true, 0.5f, true},
        {"in room 0x100", 0x100, 0x200, true, 0, false},
        {"a blinker in room 0x100", 0x100, 0x220, false, 0, false},
        {"a blinker out of his frame elsewhere", 0x102, 0x220, false, 0, true},
        {"a plain kind out of his frame", 0x102, 0x200, false, 0, false},
        {"facing too far from the point's yaw", 0x102, 0x200, true, 0.9f, false},
    };
    const u16 room = Sys.currentRoom;
    cSceAtUnit point;
    point.AtInit(eSceAt_id::JumpPoint, {}, {}, eActType::None);
    point.AreaSet({0, 0, 0}, 6, 4, eAreaType::Circle);
    point.setData(TargetTriggerData{.x = 1, .y = 4.5f, .z = 6});
    point.yaw = 0;
    point.SetEnable();
    g_SceAt.addUnitData(&point, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sys.currentRoom = c.room;
        cEm00& enemy = enemyAt(c.kind, {0, 0, 0});
        enemy.rot.y = c.facing;
        enemy.prevPos = *enemy.pos;
        enemy.pathPos = *enemy.pos + cVec{std::sin(c.facing), 0, std::cos(c.facing)} * 4;  // straight on
        enemy.thinkSlot = Sys.frameCount + (c.ownFrame ? 0 : 1);
        enemy.setAction(A::WalkToHero);
        EXPECT_EQ(enemy.ckJumpPoint(), c.jumps);
        EXPECT_EQ(enemy.isIn(A::JumpToPoint), c.jumps) << "action " << int(enemy.action.number());
        if (c.jumps) {
            EXPECT_EQ(enemy.step.number(), 0);
            EXPECT_EQ(enemy.subStep.number(), 0);
            EXPECT_NEAR(enemy.wallHitPos.x, 1, 1e-6);
            EXPECT_NEAR(enemy.wallHitPos.y, 4.5f, 1e-6);
            EXPECT_NEAR(enemy.wallHitPos.z, 6, 1e-6);
            EXPECT_NEAR(enemy.wallHitAngle, 0, 1e-6);
        }
        cHeap::destroy(&enemy);
    }
    g_SceAt.delUnitData(&point);
    Sys.currentRoom = room;
}

// With the sample disc's weapons, which a held weapon needs.
class ArmedFightRows : public FightRows {
protected:
    ArmedFightRows() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files);
    }

    cOmWeapon* weapon(eObjId id, const cVec& at) {
        cOmWeapon* made = nullptr;
        runInTask([&] { made = SpawnProp<cOmWeapon>(id, at); });
        return made;
    }
};

// A weapon in the hand takes over the rush, the repeat and the finisher of every kind: the rush's attack and the
// finisher's sequence go by the weapon.
TEST_F(ArmedFightRows, AHeldWeaponSwingsItsOwnRushRepeatAndFinisher) {
    struct Case {
        eObjId weapon;
        s32 power, type, damageKind;
        s16 sound;
        u32 finisherSequence;
    };
    const Case cases[] = {
        {0x361, 20, 19, 58, 273, 313}, {0x3b7, 20, 19, 58, 285, 313}, {0x363, 20, 19, 58, 285, 313},
        {0x362, 20, 19, 58, 274, 314}, {0x368, 20, 19, 58, 273, 314}, {0x379, 20, 19, 56, 274, 314},
        {0x380, 5, 19, 58, 234, 313},
    };
    for (const s32 kind : {0x200, 0x260}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind 0x" << std::hex << kind << ", weapon 0x" << c.weapon);
            cEm00& enemy = enemyAt(kind, {0, 0, 1});
            cOmWeapon* held = weapon(c.weapon, *enemy.pos);
            ASSERT_NE(held, nullptr);
            enemy.heldWeapon = held;
            enemy.motionPack = package({304, 307, 312}, 60);
            for (const u8 step : {2, 4, 6}) {
                started.clear();
                const u32 coins[] = {0, 0};
                ScriptRandomDraws(coins);
                enemy.setAction(A::AttackCombo, step);
                frame(enemy);
                ScriptRandomDraws({});
                ASSERT_FALSE(started.empty()) << "step " << int(step);
                const MotionWords expected = step == 2   ? MotionWords{304, 305}
                                             : step == 4 ? MotionWords{307, 308}
                                                         : MotionWords{312, c.finisherSequence};
                EXPECT_EQ(started.front().motion, expected.motion) << "step " << int(step);
                EXPECT_EQ(started.front().sequence, expected.sequence) << "step " << int(step);
                if (step == 2) {
                    EXPECT_EQ(enemy.atkParamA.power, c.power);
                    EXPECT_EQ(enemy.atkParamA.type, c.type);
                    EXPECT_EQ(enemy.atkParamA.damageKind, c.damageKind);
                    EXPECT_EQ(enemy.atkParamA.seBlock, 0);
                    EXPECT_EQ(enemy.atkParamA.seNo, c.sound);
                }
            }
            enemy.heldWeapon = nullptr;
            cHeap::destroy(&enemy);
        }
    }
}

}  // namespace
