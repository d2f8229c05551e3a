/*
 * Puts the main enemy's normal actions through broad sweeps and through small staged scenes. The
 * sweeps take the starting points from entries(), set each on a fresh enemy and run frames until
 * he leaves the action or a frame limit is reached. Some tests hook em00WordObserver, which hands
 * every started motion to a collector at file level, and compare what was gathered. The staged
 * tests give him a package with motions of known length and read his steps and work fields. Game
 * level, pad and observer are global: the level must be set before the action starts, and buttons
 * and observer are released afterwards.
 */
#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "core/disc/file_names.h"
#include "core/package.h"
#include "core/random.h"
#include "core/sys.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/package_writer.h"
#include "enemy/appearance.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/actions/normal_actions_fixture.h"
#include "enemy/em00/em00.h"
#include "object/math/steering.h"
#include "object/motion/sequence.h"
#include "player/caught_steps.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

// Actions that wait by design: they rest in a step of their own until an order, the hero or the brain moves them.
constexpr Em00Action kResting[] = {
    Em00Action::Stand,
    Em00Action::WaitPlaced,
    Em00Action::StayHome,
    Em00Action::WatchWait,
    Em00Action::GuardPost,
    Em00Action::PostThrow,
    Em00Action::FuseRun,
    Em00Action::Lookout,
    Em00Action::SideStep,
    Em00Action::WalkToHero,
    Em00Action::RunToHero,
    Em00Action::Hold92,
    Em00Action::RingIdle,
    Em00Action::LieStill,
    Em00Action::BringItem,
    Em00Action::PerchThrow,
    Em00Action::PosedLoop,
    Em00Action::ThrowSwitch,
    Em00Action::StagedPerformance,
    Em00Action::WeaponTwirl,
    Em00Action::WakeEntrance,
    Em00Action::StandingPose,
    Em00Action::FrozenPose,
    // Kind 0x211 calls again while fewer than two helpers stand; his call places them outside the test's walls.
    Em00Action::CallHelpers,
};

// Where an action begins: its number with the step and sub-step handed to setAction. Left at zero,
// it is the ordinary start.
struct Entry {
    Em00Action action;
    u8 step = 0;
    u8 subStep = 0;
};

// Every built action at the entry steps and sub-steps that its starters use.
std::vector<Entry> entries() {
    std::vector<Entry> all;
    for (u32 number = 0; number < kEm00NormalActions; ++number) {
        // Slots of the table without a handler of their own hold playKindIdle. They are left out,
        // as they would only test the idle again under another number.
        if (kEm00NormalTable[number] == &Em00Normal::playKindIdle) {
            continue;
        }
        const auto action = static_cast<Em00Action>(number);
        all.push_back({action});
        all.push_back({action, 0, 1});
    }
    // The loop above enters at step 0 only. Some actions are also begun partway, so those later
    // steps are added by hand here and below; a new starter that enters midway needs its row too.
    for (u8 step : {2, 4, 6}) {
        all.push_back({Em00Action::ScenePose, step});
    }
    all.push_back({Em00Action::SideStep, 0, 2});
    all.push_back({Em00Action::ThrowAndCatch, 4});
    all.push_back({Em00Action::DashCharge, 4});
    all.push_back({Em00Action::BlinkStep, 0, 1});
    all.push_back({Em00Action::LieStill, 4});
    all.push_back({Em00Action::TauntPose, 2});
    for (u8 step : {2, 4, 6}) {
        all.push_back({Em00Action::PairedSequence, step});
    }
    all.push_back({Em00Action::Hold82, static_cast<u8>(CaughtStep::Second)});
    all.push_back({Em00Action::Hold93, static_cast<u8>(CaughtStep::Second)});
    return all;
}

TEST_F(NormalActions, EveryKindEntersEachActionAndLeavesItOrRests) {
    const std::vector<Entry> cases = entries();
    // Keeps the sweep from passing on a nearly empty table. Each built action gives two entries
    // and 14 more are added by hand, so more than 200 needs at least 94 built actions.
    ASSERT_GT(cases.size(), 200u);
    for (s32 level : {1, 5}) {
        CoreSave.setGameLevel(level);
        for (eObjId kind : Em00Kinds::kAll) {
            // In a task: the actions that bring in helpers wait there while the helpers' data load.
            runInTask([&] {
                for (const Entry& entry : cases) {
                    SCOPED_TRACE(testing::Message()
                                 << "level " << level << ", kind 0x" << std::hex << kind << std::dec << ", action "
                                 << int(entry.action) << " at " << int(entry.step) << "/" << int(entry.subStep));
                    cEm00& enemy = enemyAt(kind, {1.2f, 0, 1.2f});
                    enemy.setAction(entry.action, entry.step, entry.subStep);
                    bool left = false;
                    // The enemy has no package, so his motions end at once and only the action's
                    // own counters take time. An action still running after 400 frames must be
                    // listed in kResting.
                    for (int i = 0; i < 400 && !left; ++i) {
                        frame(enemy);
                        left = !enemy.isIn(entry.action);
                    }
                    const bool rests = std::ranges::find(kResting, entry.action) != std::end(kResting);
                    EXPECT_TRUE(left || rests);
                    // A NaN would not keep an action from ending, so position and angle are
                    // checked apart from the leaving.
                    EXPECT_TRUE(finite(*enemy.pos));
                    EXPECT_TRUE(std::isfinite(enemy.rot.y));
                    cHeap::destroy(&enemy);
                }
            });
        }
    }
}

// Every word that the actions start, as motion or as sequence, over every kind, level and entry, several draws each.
std::set<u32> motionWords;
// Kept apart from motionWords so that the two can be intersected after the whole sweep.
std::set<u32> sequenceWords;

// A sequence of 0 means none, and one equal to the motion is no word of its own. Counting the
// latter would put the same word into both sets and fail the test without cause.
void noteWords(const cEm00&, const MotionWords& words) {
    motionWords.insert(words.motion);
    if (words.sequence != 0 && words.sequence != words.motion) {
        sequenceWords.insert(words.sequence);
    }
}

TEST_F(NormalActions, NoWordIsBothAMotionAndASequence) {
    em00WordObserver = &noteWords;
    const std::vector<Entry> cases = entries();
    for (s32 level : {1, 2, 3, 5}) {
        CoreSave.setGameLevel(level);
        for (eObjId kind : Em00Kinds::kAll) {
            // In a task: the actions that bring in helpers wait there while the helpers' data load.
            runInTask([&] {
                for (const Entry& entry : cases) {
                    // The random draws are not scripted, so repeating an entry reaches other rows.
                    // The distance grows as well, with z at 1.2, 3.2 and 5.2, because the move
                    // lists also depend on range.
                    for (int draw = 0; draw < 3; ++draw) {
                        cEm00& enemy = enemyAt(kind, {1.2f, 0, 1.2f + static_cast<f32>(draw) * 2});
                        enemy.setAction(entry.action, entry.step, entry.subStep);
                        for (int i = 0; i < 60 && enemy.isIn(entry.action); ++i) {
                            frame(enemy);
                        }
                        cHeap::destroy(&enemy);
                    }
                }
            });
        }
    }
    em00WordObserver = nullptr;
    std::vector<u32> both;
    // Needs both inputs in ascending order, which the sets provide.
    std::ranges::set_intersection(motionWords, sequenceWords, std::back_inserter(both));
    EXPECT_TRUE(both.empty()) << testing::PrintToString(both);
    // If the observer were never called, both sets would be empty and the check above would pass.
    // The lower bound shows that the sweep really gathered words.
    EXPECT_GT(motionWords.size(), 800u);
}

std::set<u32> firstMotions;

// Collects each motion started while it is hooked. The test below runs a single frame for each
// enemy, so what arrives is the opening move.
void noteFirst(const cEm00&, const MotionWords& words) {
    firstMotions.insert(words.motion);
}

// Over many draws, a move choice reaches every row of its list and nothing else.
TEST_F(NormalActions, EachMoveListReachesItsRowsAndNoOthers) {
    struct Case {
        Em00Action action;
        s32 kind;
        s32 level;
        f32 distance;
        std::set<u32> motions;
    };
    // Level and distance are part of the choice. Kind 0x202 has 425 and 428 at level 1 and gains
    // 445 at level 3, while the rows at 3.0 cover the moves for a hero further off.
    const Case cases[] = {
        {Em00Action::AttackSingle, 0x202, 1, 1.5f, {425, 428}},
        {Em00Action::AttackSingle, 0x202, 3, 1.5f, {425, 428, 445}},
        {Em00Action::AttackSingle, 0x209, 3, 1.5f, {3359, 3362, 3365, 3371, 3383}},
        {Em00Action::AttackSingle, 0x25b, 3, 1.5f, {2859, 2862, 2874, 2871, 2889, 2865, 2868}},
        {Em00Action::AttackSingle, 0x20a, 1, 1.5f, {591, 582, 563, 566, 572}},
        {Em00Action::AttackSingle, 0x206, 3, 3.0f, {1569, 1563}},
        {Em00Action::AttackSingle, 0x250, 3, 3.0f, {1629, 1652, 1656, 585}},
        {Em00Action::AttackHeavy, 0x279, 3, 1.5f, {2069, 2063, 2066}},
        {Em00Action::AttackHeavy, 0x20c, 3, 1.5f, {2007, 1999, 1976}},
        {Em00Action::AttackHeavy, 0x200, 3, 1.5f, {454}},
        {Em00Action::AttackCombo, 0x218, 3, 1.5f, {3800, 3803, 3806, 3809, 3812}},
        {Em00Action::AttackCombo, 0x201, 3, 1.5f, {93}},
        {Em00Action::TauntPose, 0x20e, 3, 1.5f, {3055, 3057, 3059}},
        {Em00Action::EndPose, 0x200, 3, 1.5f, {241, 243, 245, 247, 249, 251}},
    };
    em00WordObserver = &noteFirst;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(c.action) << ", kind 0x" << std::hex << c.kind);
        CoreSave.setGameLevel(c.level);
        firstMotions.clear();
        // Enough for rare rows: one taken once in twenty tries is missed by all 300 with a chance
        // of about two in ten million. A new row with much smaller odds would need more draws.
        for (int draw = 0; draw < 300; ++draw) {
            cEm00& enemy = enemyAt(c.kind, {0, 0, c.distance});
            enemy.setAction(c.action);
            frame(enemy);
            cHeap::destroy(&enemy);
        }
        // Equality works both ways: a listed motion that never came fails, and so does one that
        // came without being listed.
        EXPECT_EQ(firstMotions, c.motions);
    }
    em00WordObserver = nullptr;
}

TEST_F(NormalActions, MashingBreaksTheHoldAndALeftStickPushCountsFour) {
    CoreSave.setGameLevel(1);  // resistance 15
    struct Case {
        Flags<PadButton> presses;
        int framesToEscape;
    };
    // Against a resistance of 15, Square counts one a frame and takes 15 frames. The stick counts
    // four, so three frames give 12 and the fourth 16. Both together count five and reach 15 in
    // three.
    for (const Case& c : {Case{PadButton::Square, 15}, Case{PadButton::LeftStickUp, 4},
                          Case{PadButton::Square | PadButton::LeftStickLeft, 3}}) {
        cEm00& enemy = enemyAt(0x20a, {0, 0, 1});
        enemy.motionPack = package({794, 796, 798}, 60);
        hero->setCatchAct(&enemy, 0);
        enemy.setAction(Em00Action::Hold76);
        int frames = 0;
        while (enemy.step < CaughtStep::Escape && frames < 40) {
            press(c.presses);
            frame(enemy);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToEscape);
        // The enemy's handler moves the hero's step too, so both break out in the same frame.
        EXPECT_EQ(hero->step, CaughtStep::Escape);
        press({});
        // Breaking free does not end the action at once. The escape motion of 60 frames still has
        // to play, which 100 frames leave room for.
        for (int i = 0; i < 100 && enemy.isIn(Em00Action::Hold76); ++i) {
            frame(enemy);
        }
        EXPECT_FALSE(enemy.isIn(Em00Action::Hold76));
        cHeap::destroy(&enemy);
    }
}

TEST_F(NormalActions, WithoutMashingTheHoldFinishesAndTheEnemyTaunts) {
    CoreSave.setGameLevel(3);
    cEm00& enemy = enemyAt(0x20a, {0, 0, 1});
    enemy.motionPack = package({794, 796, 798}, 60);
    hero->setCatchAct(&enemy, 0);
    enemy.setAction(Em00Action::Hold76);
    // Counted against motions of 60 frames: after 40 the first still plays, after 70 the second
    // has begun, and after 140 both are over and the hold has been left.
    for (int i = 0; i < 40; ++i) {
        frame(enemy);
    }
    EXPECT_EQ(enemy.step, CaughtStep::Hold);  // the window has closed unbroken
    playFrames(enemy, 30);
    EXPECT_EQ(enemy.step, CaughtStep::PlaySecond);
    EXPECT_NE(hero->step, CaughtStep::Escape);
    playFrames(enemy, 70);
    // The package has no motion for the pose, so EndPose can itself end at once and already have
    // given way to Stand.
    EXPECT_TRUE(enemy.isIn(Em00Action::EndPose) || enemy.isIn(Em00Action::Stand));
}

TEST_F(NormalActions, TheHoldOf89GoesOnOnlyWhenTheHeroHasNotBrokenFree) {
    // The Cancel window is where the hold decides whether to go on. The 24 frames played below
    // pass it, while the motion of 60 frames is still running.
    const disc::Sequence decision{.windows = {{20, 22, base::toNumber(Em00Window::Cancel)}}};
    for (bool mash : {false, true}) {
        cEm00& enemy = enemyAt(0x21a, {0, 0, 1});
        enemy.motionPack = package({1320, 1322}, 60, decision);
        hero->setCatchAct(&enemy, 17);
        enemy.setAction(Em00Action::Hold89);
        for (int i = 0; i < 24; ++i) {
            press(mash ? Flags<PadButton>{PadButton::LeftStickUp} : Flags<PadButton>{});
            frame(enemy);
        }
        press({});
        // Here reaching the second part means that the hero is still held, so it must happen
        // exactly when nobody pushed the stick.
        EXPECT_EQ(enemy.step >= CaughtStep::Second, !mash) << mash;
        cHeap::destroy(&enemy);
    }
}

TEST_F(NormalActions, TheTimedButtonCountsOnlyInItsOwnHold) {
    cEm00& enemy = enemyAt(0x278, {0, 0, 1});
    enemy.motionPack = package({2111, 2113}, 120);
    enemy.setAction(Em00Action::Hold85);
    frame(enemy);
    EXPECT_GE(enemy.actWorkS2, 0);
    EXPECT_LE(enemy.actWorkS2, 3);  // one of the four face buttons
    // Called directly, as the prompt would do it. It has to look at the enemy's current action,
    // because a press can arrive after the hold has been left.
    cEm00::timedButtonPressed(&enemy);
    EXPECT_EQ(enemy.actWorkS0, 1);
    // Back to 0, so that the second call can be seen to change nothing.
    enemy.actWorkS0 = 0;
    enemy.setAction(Em00Action::Stand);
    cEm00::timedButtonPressed(&enemy);
    EXPECT_EQ(enemy.actWorkS0, 0);
}

TEST_F(NormalActions, ThePressContestRestartsOnceAtFivePresses) {
    CoreSave.setGameLevel(1);
    cEm00& enemy = enemyAt(0x256, {0, 0, 1});
    enemy.motionPack = package({2761, 2763, 2768, 2770}, 200);
    enemy.setAction(Em00Action::Hold90);
    for (int press = 1; press <= 7; ++press) {
        // The loop variable hides the fixture's press method, hence this->. The frame with no
        // buttons after each press makes the next one a new press, so a round takes two frames.
        this->press(PadButton::Cross);
        frame(enemy);
        this->press({});
        frame(enemy);
        if (press == 5) {
            // The count starts again at 60 during the press frame and drops to 59 in it, then to
            // 58 in the release frame.
            EXPECT_EQ(enemy.actWorkS0, 58);  // restarted at 60 in the fifth press's frame
            EXPECT_EQ(hero->step, CaughtStep::Second);
        }
    }
    // Four frames after the restart the count has run on to 54. A second restart at the seventh
    // press would read 58 again.
    EXPECT_LT(enemy.actWorkS0, 57);  // not again
    EXPECT_EQ(enemy.actWorkS3, 15);  // the target of level 1
}

TEST_F(NormalActions, TurnFramesScaleByLevelInWholeFrames) {
    struct Case {
        s32 level;
        s32 kind;
        s32 frames;
    };
    // Kind 0x205 always takes its T-15 blow; the kinds 0x242 to 0x244 keep their whole T.
    for (const Case& c :
         {Case{1, 0x205, 11}, Case{2, 0x205, 12}, Case{3, 0x205, 13}, Case{4, 0x205, 13}, Case{5, 0x205, 15}}) {
        CoreSave.setGameLevel(c.level);
        cEm00& enemy = enemyAt(c.kind, {0, 0, 1});
        enemy.setAction(Em00Action::AttackSingle);
        // Runs the enemy's own update instead of the fixture's frame. It uses up one frame of
        // turning, so the counter reads one less than the scaled length.
        enemy.move();
        EXPECT_EQ(enemy.actWork0, c.frames - 1) << c.level;  // one frame of turning has passed
        cHeap::destroy(&enemy);
    }
    CoreSave.setGameLevel(1);
    cEm00& whole = enemyAt(0x242, {0, 0, 1});
    whole.setAction(Em00Action::AttackSingle);
    whole.move();
    // One frame less than 55 or 80, depending on which blow was drawn. Level 1 would have
    // shortened either of them if this kind were scaled.
    EXPECT_TRUE(whole.actWork0 == 54 || whole.actWork0 == 79) << whole.actWork0;
    EXPECT_EQ(em00ScaleByLevel(10), 7);
    CoreSave.setGameLevel(4);
    EXPECT_EQ(em00ScaleByLevel(10), 9);  // not 8, as 10 x 0.9f in double would give
}

TEST_F(NormalActions, TheStandardSetLungesAtMiddleRangeAndReachesFurtherBeyond) {
    CoreSave.setGameLevel(3);
    // The move is drawn at random, so the rule has to hold over repeated tries at each range.
    for (int i = 0; i < 20; ++i) {
        cEm00& near = enemyAt(0x200, {0, 0, 1.8f});
        near.setAction(Em00Action::AttackSingle);
        frame(near);
        EXPECT_EQ(near.atkParamA.type, 1);  // motion 81
        cEm00& far = enemyAt(0x200, {0, 0, 3});
        far.setAction(Em00Action::AttackSingle);
        frame(far);
        // Two moves are possible at this range. One is known by its power of 20; for the other, a
        // power of 15 counts only together with actWork1 at 1.
        EXPECT_TRUE(far.atkParamA.power == 20 || (far.atkParamA.power == 15 && far.actWork1 == 1));
        cHeap::destroy(&near);
        cHeap::destroy(&far);
    }
}

TEST_F(NormalActions, OnlyTheFrontRankClosesIn) {
    struct Case {
        s32 level;
        u32 rank;
        f32 stand;
        bool front;
    };
    // The front rank widens with the level: rank 0 alone at level 1, rank 1 still in it at level
    // 2, rank 2 at level 3, and even rank 50 at level 5. Being in front does not settle the
    // radius, since rank 4 at level 5 is in front and still stands at 64.
    for (const Case& c : {Case{1, 0, 3.24f, true}, Case{1, 1, 25, false}, Case{1, 3, 64, false}, Case{1, 6, 144, false},
                          Case{2, 1, 3.24f, true}, Case{3, 2, 3.24f, true}, Case{3, 3, 64, false}, Case{5, 4, 64, true},
                          Case{5, 50, 144, true}}) {
        CoreSave.setGameLevel(c.level);
        cEm00& enemy = enemyAt(0x200, {0, 0, 5});
        enemy.nearRank = c.rank;
        EXPECT_FLOAT_EQ(em00ApproachRadii(enemy).stand, c.stand) << c.level << " " << c.rank;
        EXPECT_EQ(enemy.inFrontRank(), c.front) << c.level << " " << c.rank;
        cHeap::destroy(&enemy);
    }
}

// The goal lies 5 below the start. The jump must end within 300 frames and rise less than 2 above
// the starting height of 2, so a drop must not turn into a high arc.
TEST_F(NormalActions, AJumpToAPointFarBelowComesDown) {
    cEm00& enemy = enemyAt(0x200, {0, 2, 3});
    enemy.motionPack = package({61, 63, 67}, 20);
    enemy.wallHitPos = {0, -3, 6};
    enemy.setAction(Em00Action::JumpToPoint);
    f32 highest = enemy.pos->y;
    for (int i = 0; i < 300 && enemy.isIn(Em00Action::JumpToPoint); ++i) {
        frame(enemy);
        highest = std::max(highest, enemy.pos->y);
    }
    EXPECT_FALSE(enemy.isIn(Em00Action::JumpToPoint));
    EXPECT_LT(highest, 4.0f);
}

// A vector and not a set, because here the order of take-off, flight and landing is what counts.
std::vector<std::pair<u32, u32>> playedWords;

void notePlayed(const cEm00&, const MotionWords& words) {
    playedWords.emplace_back(words.motion, words.sequence);
}

// A jump of the route plays its three motions with their sequences; a placed one flies and lands without them.
TEST_F(NormalActions, APlacedJumpFliesAndLandsWithoutTheSequences) {
    using Words = std::vector<std::pair<u32, u32>>;
    struct Case {
        u8 subStep;
        Words words;
    };
    // Sub-step 0 is the jump of the route, sub-step 1 the placed one. The placed jump still takes
    // off with sequence 62, but passes 0 for the flight and the landing.
    for (const Case& c : {Case{0, Words{{61, 62}, {63, 64}, {67, 68}}}, Case{1, Words{{61, 62}, {63, 0}, {67, 0}}}}) {
        cEm00& enemy = enemyAt(0x200, {0, 0, 3});
        enemy.motionPack = package({61, 63, 67}, 20);
        enemy.wallHitPos = {0, 1, 6};
        enemy.setAction(Em00Action::JumpToPoint, 0, c.subStep);
        playedWords.clear();
        em00WordObserver = &notePlayed;
        for (int i = 0; i < 300 && enemy.isIn(Em00Action::JumpToPoint); ++i) {
            frame(enemy);
        }
        em00WordObserver = nullptr;
        EXPECT_FALSE(enemy.isIn(Em00Action::JumpToPoint)) << int{c.subStep};
        // The size is asserted first, as the next line takes three elements. More may follow,
        // since the action after the landing can start a motion in the same frame; those are not
        // compared.
        ASSERT_GE(playedWords.size(), 3u) << int{c.subStep};
        EXPECT_EQ(Words(playedWords.begin(), playedWords.begin() + 3), c.words) << int{c.subStep};
        cHeap::destroy(&enemy);
    }
}

TEST_F(NormalActions, TheSummonerKeepsToItsRingAndFacesTheCentre) {
    cEm00& enemy = enemyAt(0x26a, {3, 0, 4});
    // Angles on the ring run so that pi/2 lies on the positive x axis. The earlier position does
    // not matter: from (3, 0, 4) he is set straight onto the radius of 26.
    enemy.orbitPlace(kPi / 2);
    EXPECT_NEAR(enemy.pos->x, 26, 1e-4);
    EXPECT_NEAR(enemy.pos->z, 0, 1e-4);
    EXPECT_NEAR(enemy.rot.y, -kPi / 2, 1e-4);
    enemy.orbitSnap(0.1f);
    EXPECT_NEAR(std::sqrt(kelVu0MagnitudeSqXZ(*enemy.pos, {})), 26, 1e-3);
    enemy.orbitPlace(0);
    enemy.pos->x = 30;  // off the ring: a step closes a tenth of the way
    enemy.orbitStep(0);
    EXPECT_GT(enemy.pos->x, 26);
    EXPECT_LT(enemy.pos->x, 30);

    // The circling eases in to a degree a frame in 20 frames.
    enemy.orbitPlace(0);
    enemy.setAction(Em00Action::RingCircle, 2);
    for (int i = 0; i < 21; ++i) {
        frame(enemy);
    }
    // The circling can go either way round, so only its size is compared. 0.0174533 is one degree
    // in radians.
    EXPECT_NEAR(std::fabs(enemy.actWorkF1), 0.0174533f, 1e-6);
}

TEST_F(NormalActions, TheRingLungeCoversFiveAtMost) {
    cEm00& enemy = enemyAt(0x26a, {0, 0, 26});
    // The motions last 200 frames, so the 150 played here stay inside the lunge and the distance
    // is limited by the action and not by a motion's end.
    enemy.motionPack = package({3932, 3935, 3937}, 200);
    enemy.setAction(Em00Action::RingLunge);
    // A copy, since the position itself changes with every frame.
    const cVec start = *enemy.pos;
    for (int i = 0; i < 150; ++i) {
        frame(enemy);
    }
    EXPECT_NEAR(std::sqrt(kelVu0MagnitudeSqXZ(start, *enemy.pos)), 5, 0.01);
}

TEST_F(NormalActions, AnActionThatReplacesTheSandGivesBackTheLooks) {
    cEm00& enemy = enemyAt(0x20f, {0, 0, 5});
    enemy.setAction(Em00Action::SandBurrow, 2);
    frame(enemy);
    // Asserted first: if he had not been hidden at all, the checks after the order would pass
    // without proving anything.
    ASSERT_TRUE(enemy.hideReq);
    ASSERT_EQ(enemy.raderType, -1);
    enemy.setGoto({0, 0, 9}, EM00_GOTO_TYPE::Walk, 1, 100);  // an order cuts in
    frame(enemy);
    EXPECT_FALSE(enemy.hideReq);
    EXPECT_FALSE(enemy.kageFlag.has(KageFlag::Off));
    EXPECT_EQ(enemy.raderType, 3);
}

TEST_F(NormalActions, AnOrderThatCutsAHiddenEntranceShortShowsHimWithHisOwnRadarMark) {
    cEm00& enemy = enemyAt(0x220, {0, 0, 5});
    enemy.motionPack = package({2014}, 60);
    // A mark other than the 3 that the sand gives back, so a fixed value written on leaving would
    // show up here.
    enemy.raderType = 5;
    enemy.setAction(Em00Action::HiddenEntrance);
    frame(enemy);
    ASSERT_TRUE(enemy.hideReq);
    enemy.setGoto({0, 0, 9}, EM00_GOTO_TYPE::Walk, 1, 100);
    frame(enemy);
    EXPECT_FALSE(enemy.hideReq);
    EXPECT_EQ(enemy.raderType, 5);
}

// A blow that lands while he is under the sand or still unseen brings him back at once, as the hiding's end would.
TEST_F(NormalActions, AHitThatCutsTheHidingShortGivesBackTheLooks) {
    struct Case {
        Em00Action hiding;
        u8 step;
        s8 radarAfter;
    };
    // The sand takes the radar mark away and gives back 3, whereas the hidden entrance leaves his
    // own mark alone, here 5.
    for (const Case& hidden : {Case{Em00Action::SandBurrow, 3, 3}, Case{Em00Action::SandAmbush, 1, 3},
                               Case{Em00Action::HiddenEntrance, 1, 5}}) {
        cEm00& enemy = enemyAt(0x20f, {0, 0, 5});
        enemy.setAction(hidden.hiding, hidden.step);
        enemy.kageFlag.set(KageFlag::Off);
        enemy.hideReq = true;
        enemy.raderType = hidden.radarAfter == 3 ? -1 : hidden.radarAfter;
        // No frame runs between this call and the checks, so setAction itself has to undo the
        // hiding when a damage action replaces it.
        enemy.setAction(Em00DamageAction::FlinchLight);
        EXPECT_FALSE(enemy.hideReq) << base::toNumber(hidden.hiding);
        EXPECT_FALSE(enemy.kageFlag.has(KageFlag::Off)) << base::toNumber(hidden.hiding);
        EXPECT_EQ(enemy.raderType, hidden.radarAfter) << base::toNumber(hidden.hiding);
    }
}

TEST_F(NormalActions, TheFrozenPoseMovesOnlyWhenItsPromptIsStillOn) {
    cEm00& enemy = enemyAt(0x23b, {0, 0, 1.5f});
    enemy.setAction(Em00Action::FrozenPose);
    frame(enemy);
    // The prompt's callback moves the pose on to step 2. Called again after he has gone to Stand,
    // it must leave that action as it is.
    frozenPosePressed(&enemy);
    EXPECT_EQ(enemy.step, 2);
    enemy.setAction(Em00Action::Stand);
    frozenPosePressed(&enemy);
    EXPECT_TRUE(enemy.isIn(Em00Action::Stand));
}

TEST_F(NormalActions, ALevelFiveSequenceIsTakenOnlyWhereThereIsOne) {
    CoreSave.setGameLevel(5);
    // After 1399 the third word is the next motion of the kind, after 1412 its own level-5 sequence.
    disc::PackageWriter writer;
    // Every word up to the last one used gets an empty entry first, so the real ones can be set by
    // number with the gaps filled.
    for (u32 word = 1; word <= 1414; ++word) {
        writer.set(word, "NONE", {});
    }
    const disc::Blob move = disc::MotionWriter(40).move(disc::kRootPart, {{0, {}}}).build();
    const disc::Sequence withHit{.windows = {{5, 6, base::toNumber(Em00Window::HitA)}}};
    writer.set(1399, "MOT", move).set(1400, "SEQ", disc::writeSequence(withHit)).set(1401, "MOT", move);
    writer.set(1402, "SEQ", disc::writeSequence());
    writer.set(1412, "MOT", move)
        .set(1413, "SEQ", disc::writeSequence())
        .set(1414, "SEQ", disc::writeSequence(withHit));
    const Bytes pack = loadBlob(writer.build());
    cEm00& enemy = enemyAt(0x205, {0, 0, 1});
    enemy.motionPack = pack;
    enemy.playMove(1399, 0);
    // Compares addresses and not contents, as several sequences here hold the same data. The
    // package must therefore be the very one the enemy plays from.
    EXPECT_EQ(enemy.motion.sequence.data(), PackageWord(pack, 1400).data());
    enemy.playMove(1412, 0);
    EXPECT_EQ(enemy.motion.sequence.data(), PackageWord(pack, 1414).data());
    // The same move at level 3 goes back to the word right after the motion, although 1414 is
    // there.
    CoreSave.setGameLevel(3);
    enemy.playMove(1412, 0);
    EXPECT_EQ(enemy.motion.sequence.data(), PackageWord(pack, 1413).data());
}

TEST_F(NormalActions, APartnerOrLeaderThatGoesLeavesNothingDangling) {
    // The pair swing: the flyer goes in mid-swing, and the base falls out of it.
    cEm00& base = enemyAt(0x214, {0, 0, 3});
    cEm00* flyer = &enemyAt(0x215, {0, 0, 4});
    g_EmManage.pairA = &base;
    g_EmManage.pairB = flyer;
    flyer->setAction(Em00Action::PairSwingFlyer, 11);
    base.setAction(Em00Action::PairSwingBase, 11);
    // One frame with both alive, so that the base is truly in the swing before its partner goes.
    frame(base);
    cHeap::destroy(flyer);
    frame(base);
    EXPECT_FALSE(base.isIn(Em00Action::PairSwingBase));

    // The tower: its leader goes, and the member above acts alone.
    cEm00* leader = &enemyAt(0x270, {0, 0, 5});
    cEm00& member = enemyAt(0x271, {0, 2, 5});
    // The member follows its leader through linkEm. When the leader is destroyed, the member must
    // notice and finish the charge by itself within 400 frames, with a finite position.
    member.linkEm = leader;
    member.setAction(Em00Action::TowerCharge, 6, 1);
    frame(member);
    cHeap::destroy(leader);
    for (int i = 0; i < 400 && member.isIn(Em00Action::TowerCharge); ++i) {
        frame(member);
    }
    EXPECT_FALSE(member.isIn(Em00Action::TowerCharge));
    EXPECT_TRUE(finite(*member.pos));

    // The thrown weapon of action 14 is gone before it comes back.
    cEm00& thrower = enemyAt(0x208, {0, 0, 3});
    // Entered at the step that waits for the weapon, though none was thrown. A single frame has to
    // be enough to give up waiting.
    thrower.setAction(Em00Action::ThrowAndCatch, 3);
    frame(thrower);
    EXPECT_FALSE(thrower.isIn(Em00Action::ThrowAndCatch));
}

TEST_F(NormalActions, ABlinkCoversTenAtMostInItsThreeFrames) {
    cEm00& enemy = enemyAt(0x220, {0, 0, 25});
    // enemyAt grants every enemy the right to attack; it is taken back so that the blink runs for
    // one who may only move.
    enemy.emState.clear(Em00State::MayAttack);
    enemy.setAction(Em00Action::BlinkStep);
    const cVec start = *enemy.pos;
    for (int i = 0; i < 12 && enemy.step < 4; ++i) {
        frame(enemy);
    }
    // The hero is much further off than a blink reaches, so the limit of 10 decides the distance.
    EXPECT_NEAR(std::sqrt(kelVu0MagnitudeSqXZ(start, *enemy.pos)), 10, 1e-3);
    // The loop stops as soon as step 4 is reached, where he has arrived but is still fully
    // transparent.
    EXPECT_EQ(enemy.alpha(), 0);
}

}  // namespace

// What an action started that its kind's package lacks: a motion, or sequence data where it names one.
struct Lack {
    u32 word;
    u8 action;
    bool sequence;
    // Gives std::set its order, by word, then action, then sort. The same gap met at many levels
    // and distances is therefore kept once.
    auto operator<=>(const Lack&) const = default;
};
std::set<Lack> lacks;

void checkWords(const cEm00& enemy, const MotionWords& words) {
    const u8 action = enemy.action.number();
    const Bytes motion = PackageWord(enemy.motionPack, words.motion);
    // The length is tested first, so that the four bytes of the header are compared only when
    // there are that many.
    if (motion.size() < 4 || std::memcmp(motion.data(), "mtb3", 4) != 0) {
        lacks.insert({words.motion, action, false});
    }
    // The same rule as in noteWords: 0 and a sequence equal to the motion ask for no sequence
    // data, so nothing can be lacking.
    if (words.sequence != 0 && words.sequence != words.motion &&
        !Motion_seq_checkHeader(PackageWord(enemy.motionPack, words.sequence))) {
        lacks.insert({words.sequence, action, true});
    }
}

// Every kind that a package lists, with that package, enters each action at every level and plays only motions that
// the package holds, each with its sequence: so the actions run their course on the sample disc.
TEST_F(NormalActions, EachPlacedKindFindsTheMotionsOfItsActions) {
    em00WordObserver = &checkWords;
    const std::vector<Entry> cases = entries();
    const disc::FileSet files = sampleFiles();
    for (const AppearanceList& list : kAppearanceLists) {
        if (!Em00Kinds::kObjIds.has(list.objId)) {
            continue;
        }
        const auto file = files.find(std::string_view(FileNameFromObjId(list.objId)));
        ASSERT_NE(file, files.end());
        // Read in place: the system heap holds no room for every package at once.
        disc::Blob blob = file->second;
        // Only a view of the blob, which therefore has to stay alive until the last enemy of this
        // list has been destroyed.
        const Bytes motions(blob.data(), blob.size());
        for (const eObjId kind : list.kinds) {
            // A zero in the list is an unused place and not a kind.
            if (kind == 0) {
                continue;
            }
            for (s32 level : {1, 3, 5}) {
                CoreSave.setGameLevel(level);
                runInTask([&] {
                    for (const Entry& entry : cases) {
                        // A near and a middle distance, because many moves are chosen by range and
                        // would otherwise go unplayed.
                        for (const f32 distance : {1.2f, 4.0f}) {
                            cEm00& enemy = enemyAt(kind, {1.2f, 0, distance});
                            enemy.motionPack = motions;
                            enemy.setAction(entry.action, entry.step, entry.subStep);
                            for (int i = 0; i < 240 && enemy.isIn(entry.action); ++i) {
                                frame(enemy);
                            }
                            cHeap::destroy(&enemy);
                        }
                    }
                });
            }
        }
    }
    em00WordObserver = nullptr;
    std::string missing;
    for (const Lack& lack : lacks) {
        // Written as word@action, with an s for sequence data: 1400s@12 would mean that action 12
        // asked for sequence 1400 and did not find it. All gaps are gathered first, so one run
        // names every one.
        missing += std::to_string(lack.word) + (lack.sequence ? "s" : "") + "@" + std::to_string(lack.action) + " ";
    }
    EXPECT_TRUE(lacks.empty()) << missing;
}
