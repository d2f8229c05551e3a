// The main enemy's pair, rush, weapon and ring actions, its holds, follow-ups, jumps and room states, against a
// stand-in hero.
#include <cmath>
#include <vector>

#include "core/objects/object_manager.h"
#include "core/random.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/actions/normal_actions_fixture.h"
#include "enemy/em00/em00.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "player/caught_steps.h"
#include "scenario/progress/core_save.h"

namespace {

// Filled by noteStarted in the order the motions start, so the front element is the first one.
// firstMotion empties it before each run.
std::vector<MotionWords> started;

void noteStarted(const cEm00&, const MotionWords& words) {
    started.push_back(words);
}

class LaterActions : public NormalActions {
protected:
    // The word observer and the draw script live outside the fixture and would outlast a test that
    // ends early. The dodge test also relies on this, as it leaves its last script in place.
    void TearDown() override {
        em00WordObserver = nullptr;
        ScriptRandomDraws({});
        NormalActions::TearDown();
    }

    // The first motion that `action` starts for `kind`, with the draws scripted.
    MotionWords firstMotion(Em00Action action, s32 kind, f32 distance, std::initializer_list<u32> draws, u8 subStep) {
        // The observer is hooked and the list emptied before the enemy exists, so a motion started
        // by setAction itself would count as well.
        em00WordObserver = &noteStarted;
        started.clear();
        cEm00& enemy = enemyAt(kind, {0, 0, distance});
        enemy.setAction(action, 0, subStep);
        const std::vector<u32> script(draws);
        // Scripted only after setAction, so the given draws serve the one frame that follows and
        // setting up the enemy takes none of them.
        ScriptRandomDraws(script);
        frame(enemy);
        ScriptRandomDraws({});
        cHeap::destroy(&enemy);
        em00WordObserver = nullptr;
        // One frame can start several motions, because the enemy has no package and an absent
        // motion ends at once. The front is therefore the action's own choice, and the later ones
        // are follow-ups. If nothing started, the empty words come back and the caller's
        // comparison shows it.
        return started.empty() ? MotionWords{} : started.front();
    }
};

TEST_F(LaterActions, MovesFollowTheirDrawsAndDistances) {
    struct Case {
        Em00Action action;
        s32 kind;
        f32 distance;
        std::initializer_list<u32> draws;
        u32 motion;
        u32 sequence = 0;  // 0: the word after the motion
        u8 subStep = 0;
    };
    const Case cases[] = {
        // The special weapon's swing: one draw chooses the sweep or the thrust, a second one far off the lunge.
        {Em00Action::SpecialWeaponAttack, 0x21c, 1, {0}, 1130},
        {Em00Action::SpecialWeaponAttack, 0x21c, 1, {1}, 1122},
        {Em00Action::SpecialWeaponAttack, 0x21c, 4, {1, 1}, 1125},
        {Em00Action::SpecialWeaponAttack, 0x21c, 4, {0, 0}, 1130},
        {Em00Action::SpecialWeaponAttack, 0x21a, 1, {1}, 1122},
        // The gunmen's catch lunge: a short one close by, a long one further off.
        {Em00Action::CatchLunge, 0x275, 1.5f, {}, 2304},
        {Em00Action::CatchLunge, 0x276, 3, {}, 2309},
        {Em00Action::CatchLunge, 0x278, 4, {}, 2115},
        {Em00Action::CatchLunge, 0x278, 1, {1}, 2099},
        {Em00Action::CatchLunge, 0x278, 1, {0}, 2108},
        // The quiet pair's taunt: the plain pose with its own sequence; with a sub-step, the one without any.
        {Em00Action::TauntPose, 0x214, 1, {}, 1702},
        {Em00Action::EndPose, 0x215, 1, {}, 1274, 0xffffffff, 1},
        // The armoured hop starts its motion at any sub-step.
        {Em00Action::ArmoredHop, 0x265, 8, {}, 3630, 0, 1},
    };
    CoreSave.setGameLevel(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind 0x" << std::hex << c.kind << std::dec << " at " << c.distance);
        const MotionWords words = firstMotion(c.action, c.kind, c.distance, c.draws, c.subStep);
        EXPECT_EQ(words.motion, c.motion);
        // Turns the row's shorthand into the expected word. With 0 the sequence follows the
        // motion, so 1130 expects 1131. Since 0 is taken by that default, 0xffffffff says that no
        // sequence is expected: the end pose 1274 must come with 0.
        const u32 sequence = c.sequence == 0 ? c.motion + 1 : c.sequence == 0xffffffff ? 0 : c.sequence;
        EXPECT_EQ(words.sequence, sequence);
    }
}

TEST_F(LaterActions, TheGunmensLungeTurnsForItsOwnFrames) {
    CoreSave.setGameLevel(5);
    cEm00& enemy = enemyAt(0x275, {0, 0, 1.5f});
    // An absent motion would end in the first frame and take the lunge with it. With 60 frames of
    // 2304 the action is still running when its counters are read.
    enemy.motionPack = package({2304}, 60);
    enemy.setAction(Em00Action::CatchLunge);
    frame(enemy);
    EXPECT_EQ(enemy.actWork0, 14);  // 15 frames, one of them turned
    EXPECT_EQ(enemy.actWork1, 0);   // no armour
}

// Both motions last 80 frames, far longer than the swing, so it is the action's countdown and not
// the end of a motion that moves the steps on. Fifteen frames must leave him in step 1 and the
// sixteenth must bring step 2, which pins the length from both sides.
TEST_F(LaterActions, TheStanceSwingOf21fComesAfterItsCountdownWithTheArmourLeft) {
    CoreSave.setGameLevel(3);
    cEm00& enemy = enemyAt(0x21f, {0, 0, 1.5f});
    enemy.motionPack = package({3386, 3432}, 80);
    enemy.setAction(Em00Action::TurnBackAttack);
    playFrames(enemy, 15);
    EXPECT_EQ(enemy.step, 1) << "the first swing lasts 16 frames";
    frame(enemy);
    EXPECT_EQ(enemy.step, 2);
    // Read at step 2 and compared one frame later, so the test needs no knowledge of the armour's
    // starting value, only that step 3 goes on counting from what was left.
    const f32 armourLeft = enemy.actWorkF1;
    EXPECT_GT(armourLeft, 0);
    frame(enemy);
    EXPECT_EQ(enemy.step, 3);
    EXPECT_EQ(enemy.actWorkF1, armourLeft - 1);  // counted on, not cleared
}

// The same enemy goes through the hold twice. The first round ends with 999 in actWorkS1 and with
// presses already counted, so the second can succeed only if entering the hold starts its prompt
// afresh.
TEST_F(LaterActions, TheArmouredFormsHoldOpensItsPromptEveryTime) {
    CoreSave.setGameLevel(1);  // resistance 15
    const disc::Sequence decision{.windows = {{20, 22, base::toNumber(Em00Window::Cancel)}}};
    cEm00& enemy = enemyAt(0x265, {0, 0, 1});
    enemy.motionPack = package({3703, 3705}, 60, decision);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The hero has to be caught again in each round, before the enemy's hold begins, because
        // the hold drives both of them.
        hero->setCatchAct(&enemy, 23);
        enemy.motSeqFlag = {};  // as the lunge leaves it
        enemy.setAction(Em00Action::Hold94);
        // One press a frame passes the resistance of 15 before the Cancel window opens at 20, and
        // 22 frames carry the hold into that window, where the result is decided.
        for (int i = 0; i < 22; ++i) {
            press(PadButton::Square);
            frame(enemy);
        }
        // The pad state is global and stays as set, so buttons left down would count in the next
        // round.
        press({});
        EXPECT_GE(enemy.step, CaughtStep::Second);  // broke free at the decision
        EXPECT_EQ(enemy.actWorkS1, 999);
    }
}

TEST_F(LaterActions, TheSlowHoldClosesItsPromptAtTheDecision) {
    CoreSave.setGameLevel(1);  // resistance 15, prompt after 90 frames
    // The window lies after the 90 frames that the prompt needs to appear, and the motion of 160
    // frames outlasts it. The 102 frames played below thus end just past the decision, with the
    // hold itself still running.
    const disc::Sequence decision{.windows = {{100, 101, base::toNumber(Em00Window::Cancel)}}};
    cEm00& enemy = enemyAt(0x278, {0, 0, 1});
    enemy.motionPack = package({2102}, 160, decision);
    hero->setCatchAct(&enemy, 12);
    enemy.setAction(Em00Action::Hold84);
    playFrames(enemy, 102);  // no presses: the decision passes unbroken
    EXPECT_EQ(enemy.actWorkS1, 999);
    EXPECT_EQ(enemy.step, CaughtStep::Hold);
}

// The mirroring belongs to the one motion: the play flag carries it, while the enemy's own mirror
// field must stay 0, or his later motions would be turned as well. Both draws are tried, as the
// result must not depend on which one comes.
TEST_F(LaterActions, TheStreetDancersDodgeIsMirroredAndLeavesHisSideAsItWas) {
    CoreSave.setGameLevel(3);
    for (u32 draw : {0u, 1u}) {
        cEm00& enemy = enemyAt(0x25b, {0, 0, 1.5f});
        // Both motions are present, because a missing one would end at once and the follow-up
        // could replace the play flag before it is read.
        enemy.motionPack = package({2883, 2886}, 40);
        enemy.setAction(Em00Action::Dodge);
        const u32 script[] = {draw};
        ScriptRandomDraws(script);
        frame(enemy);
        EXPECT_TRUE(enemy.motionPlayFlag.has(MotionFlag::Mirror)) << draw;
        EXPECT_EQ(enemy.mirror, 0) << draw;
        cHeap::destroy(&enemy);
    }
}

// With motions of 30 frames, a throw at normal speed is back in step 0 after about 30 frames.
// Played twice as fast it would take about 15 and miss the lower bound. If it never came back, the
// loop would stop at 100 and miss the upper one.
TEST_F(LaterActions, TheKnifeThrowerPlaysItsThrowAtItsOwnPace) {
    cEm00& enemy = enemyAt(0x205, {0, 0, 6});
    enemy.motionPack = package({1368, 1438}, 30);
    enemy.setAction(Em00Action::PerchThrow, 2);
    int frames = 0;
    do {
        frame(enemy);
        ++frames;
    } while (enemy.step != 0 && frames < 100);
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
}

// What follows a block or a dodge, with the draws given in the order the choice takes them. A motion that the package
// lacks ends at once, so the follow-up comes in the first frame.
TEST_F(LaterActions, BlockAndDodgeFollowUpsTakeTheirRowsInOrder) {
    struct Case {
        Em00Action action;
        s32 kind;
        s32 level;
        std::vector<u32> draws;
        Em00Action next;
        u8 subStep = 0;
    };
    using A = Em00Action;
    // Read the draws from left to right. For kind 0x200 at level 3 the first 1 refuses the guard
    // move and a 0 in second place gives the sway. A 1 there goes on to the attacks, where {1, 1,
    // 1, 1} and {1, 1, 4, 1} differ only in the third draw: 1 gives the single blow, 4 the combo.
    const Case cases[] = {
        // The block: first the one-in-four guard move (refused by a draw of 1 here), then the kind's row.
        {A::Block, 0x200, 1, {1, 1}, A::AttackSingle},
        {A::Block, 0x200, 3, {1, 0}, A::Sway, 1},
        {A::Block, 0x200, 3, {1, 1, 1, 1}, A::AttackSingle},
        {A::Block, 0x200, 3, {1, 1, 4, 1}, A::AttackCombo},
        {A::Block, 0x200, 5, {1, 1, 1, 0, 1}, A::AttackSingle},
        {A::Block, 0x200, 5, {1, 1, 1, 1}, A::AttackCombo},
        {A::Block, 0x20c, 1, {1, 0}, A::Sway, 1},
        {A::Block, 0x20b, 5, {1, 1, 1}, A::AttackCombo},
        {A::Block, 0x205, 3, {1, 1}, A::AttackCombo},
        {A::Block, 0x205, 3, {1, 0, 0}, A::Sway, 1},
        {A::Block, 0x220, 1, {1, 0}, A::BlinkStep, 1},
        {A::Block, 0x220, 5, {1, 1, 1}, A::AttackCombo},
        {A::Block, 0x251, 1, {1, 0}, A::HeavyBlow},
        {A::Block, 0x250, 1, {1, 1, 0}, A::ArmourStrike, 1},
        {A::Block, 0x260, 3, {1, 0}, A::AttackCombo},
        {A::Block, 0x260, 3, {1, 1, 0}, A::Sway, 1},
        {A::Block, 0x275, 1, {1, 1}, A::AttackCombo},
        {A::Block, 0x275, 1, {1, 0}, A::AttackSingle},
        {A::Block, 0x278, 1, {1, 1, 1}, A::AttackSingle, 1},
        // The dodge: the plain kinds draw their dodge first.
        {A::Dodge, 0x200, 3, {1, 0}, A::AttackCombo},
        {A::Dodge, 0x200, 3, {1, 1}, A::AttackSingle},
        {A::Dodge, 0x200, 5, {1}, A::AttackCombo},
        {A::Dodge, 0x250, 1, {0}, A::AttackCombo},
        {A::Dodge, 0x256, 3, {1}, A::AttackCombo},
        {A::Dodge, 0x256, 3, {0}, A::Sway, 1},
        {A::Dodge, 0x275, 1, {1, 0}, A::AttackSingle},
        {A::Dodge, 0x275, 1, {1, 1}, A::AttackCombo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(c.action) << ", kind 0x" << std::hex << c.kind << std::dec
                                        << ", level " << c.level);
        CoreSave.setGameLevel(c.level);
        cEm00& enemy = enemyAt(c.kind, {0, 0, 1.5f});
        enemy.setAction(c.action);
        ScriptRandomDraws(c.draws);
        frame(enemy);
        // A draw left over means that the choice was settled earlier than the row says, even if it
        // happened to reach the expected action.
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
        ScriptRandomDraws({});
        EXPECT_TRUE(enemy.isIn(c.next)) << int(enemy.action.number());
        // The same action can be entered in different forms. The sway has to come with sub-step 1,
        // while most attacks listed here start at 0.
        EXPECT_EQ(enemy.subStep, c.subStep);
        cHeap::destroy(&enemy);
    }
}

TEST_F(LaterActions, TheArmouredHoverPicksItsNextPointByItsTable) {
    struct Case {
        s16 from;
        std::vector<u32> draws;
        s16 to;
    };
    // From point 0 a single draw decides: 2 leads to 3 and 5 leads to 6. The other points take two
    // draws, as from 1, where {1, 0} leads to 2 and {2, 1} back to 0.
    const Case cases[] = {
        {0, {2}, 3},    {0, {5}, 6},    {1, {1, 0}, 2}, {1, {2, 1}, 0}, {3, {0, 0}, 0},
        {4, {1, 0}, 5}, {5, {2, 0}, 6}, {6, {0, 0}, 0}, {6, {2, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from);
        cEm00& enemy = enemyAt(0x211, {30, 0, 30});  // far from every point: the glide goes on
        enemy.armorTime = 100;
        enemy.setAction(Em00Action::ArmorHover, 2);
        // actWorkS3 holds the point he comes from and actWorkS2 the one he heads for. It is
        // written after setAction, so entering the action cannot overwrite it.
        enemy.actWorkS3 = c.from;
        ScriptRandomDraws(c.draws);
        frame(enemy);
        EXPECT_EQ(ScriptedDrawsLeft(), 0u);
        ScriptRandomDraws({});
        EXPECT_EQ(enemy.actWorkS2, c.to);
        cHeap::destroy(&enemy);
    }
}

TEST_F(LaterActions, TheWarpLandsOnTheRingOnTheHerosSide) {
    struct Case {
        cVec hero;
        f32 pause;  // frames of the second motion, after this one
    };
    // In both rows the hero stands on the positive x axis, so the landing point is (26, 0, 0), a
    // quarter of the ring from the start. Only the pause differs: 14 frames with the hero 16 away
    // from that point, 34 with him 6 away.
    for (const Case& c : {Case{{10, 0, 0}, 14}, Case{{20, 0, 0}, 34}}) {
        hero->setPos(c.hero);
        cEm00& enemy = enemyAt(0x26a, {0, 0, -26});
        enemy.setAction(Em00Action::RingWarp, 2);
        frame(enemy);
        EXPECT_NEAR(enemy.pos->x, 26, 1e-3);
        EXPECT_NEAR(enemy.pos->z, 0, 1e-3);
        // On the positive x axis, facing the centre means an angle of -pi/2. Adjust_theta wraps
        // the sum, so the same direction given a full turn further also passes.
        EXPECT_NEAR(Adjust_theta(enemy.rot.y + kPi / 2), 0, 1e-3);  // facing the centre
        EXPECT_EQ(enemy.actWorkF0, c.pause);
        cHeap::destroy(&enemy);
    }
    hero->setPos({3, 0, 0});  // near the centre: anywhere on the ring
    cEm00& enemy = enemyAt(0x26a, {0, 0, -26});
    enemy.setAction(Em00Action::RingWarp, 2);
    frame(enemy);
    EXPECT_NEAR(std::sqrt(enemy.pos->x * enemy.pos->x + enemy.pos->z * enemy.pos->z), 26, 1e-3);
}

// Each ring action tells the three riders what to play, in its first frame; the second twin of 165 is left alone.
TEST_F(LaterActions, TheRingActionsCueTheirRiders) {
    cEm00& summoner = enemyAt(0x26a, {0, 0, -26});
    cEm6b* shooter = nullptr;
    cEm6c* twins[2] = {};
    runInTask([&] {
        shooter = dynamic_cast<cEm6b*>(CreateObj(0x26b));
        twins[0] = dynamic_cast<cEm6c*>(CreateObj(0x26c));
        twins[1] = dynamic_cast<cEm6c*>(CreateObj(0x26c));
    });
    ASSERT_TRUE(shooter && twins[0] && twins[1]);
    // Linked by hand, since no summoning has run here. The summoner reaches its riders through
    // these three pointers.
    summoner.rider6b = shooter;
    summoner.rider6c[0] = twins[0];
    summoner.rider6c[1] = twins[1];

    struct Cue {
        u8 action;
        u8 step = 0;
        u8 subStep = 0;
    };
    struct Case {
        Em00Action action;
        s32 level;
        Cue shooter, first, second;
    };
    using A = Em00Action;
    // What setAct01(0) leaves before each case. No other row expects action 1, so a rider that was
    // given no cue can be told from one that was cued to 0.
    constexpr Cue kUntouched{1, 0, 0};
    // The shooter and the twins number their actions differently. Up to 4 they agree, but
    // RiderShoot is 5 for the shooter alone, so the barrage is 6 for it and 5 for the twins. Level
    // matters too: the lunge brings sub-step 1 at level 5 and 0 at level 3.
    const Case cases[] = {
        {A::RingIdle, 1, {0}, {0}, {0}},
        {A::RingCircle, 1, {0}, {0}, {0}},
        {A::RingBeam, 5, {2, 0, 1}, {2, 0, 1}, {0}},
        {A::RingLunge, 5, {3, 0, 1}, {3, 0, 1}, {0}},
        {A::RingLunge, 3, {3}, {3}, {0}},
        {A::ExposedRest, 5, {3, 2}, {3, 2}, kUntouched},
        {A::RingVolley, 1, {4}, {4}, {4}},
        {A::RiderShoot, 1, {5}, {0}, {0}},
        {A::RingBarrage, 1, {6}, {5}, {5}},
        {A::RingWarp, 1, {7}, {6}, {6}},
        {A::RingSpit, 5, {8, 0, 1}, {7, 0, 1}, {0}},
        {A::RingSweep, 5, {9, 0, 1}, {8, 0, 1}, {8, 0, 1}},
        {A::RingSummon, 1, {10}, {9}, {9}},
    };
    const auto is = [](const cEmBase& rider, const Cue& cue) {
        return rider.mode == EmMode::Normal && rider.action.number() == cue.action && rider.step.number() == cue.step &&
               rider.subStep.number() == cue.subStep;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(c.action) << ", level " << c.level);
        CoreSave.setGameLevel(c.level);
        shooter->setAct01(0);
        twins[0]->setAct01(0);
        twins[1]->setAct01(0);
        summoner.setAction(c.action);
        // Only the summoner's handler runs. The riders get no frame of their own, so their numbers
        // are still exactly what the cue wrote.
        frame(summoner);
        EXPECT_TRUE(is(*shooter, c.shooter)) << int(shooter->action.number());
        EXPECT_TRUE(is(*twins[0], c.first)) << int(twins[0]->action.number());
        EXPECT_TRUE(is(*twins[1], c.second)) << int(twins[1]->action.number());
    }
}

}  // namespace
