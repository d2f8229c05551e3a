// The dog race's visit without its room: bets, refunds, the finish and the payout, driven frame by frame with pad
// words.
#include "minigame/dog_race/dog_race.h"

#include "core/sys.h"
#include "object/placed/obj_scroll.h"
#include "render/screen/fade.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"
#include "support/program.h"

using namespace dog_race;

namespace {

// Owns a DogRace and plays it through frames() and until(). A test calls open() first, then
// presses keys and watches state, subState and the gold, and at its end releases the race inside a
// task, as open() sets it up in one.
class DogRaceTest : public FightTest {
protected:
    DogRaceTest() {
        disc::FileSet files = sampleFiles();
        // Drops each file whose path starts with none of the three prefixes, which keeps the
        // player, dog and layout files on the disc.
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("om/om") &&
                   !file.first.starts_with("id/");
        });
        mountDisc(files);
    }

    // The purse is filled before the race is set up. The lanes are checked for dogs before any
    // frame is played, and the race is then run until subState 2, the selection from which Decide
    // leads to betting.
    void open(s32 gold) {
        CoreSave.setGold(gold);
        runInTask([&] { race.setUp(); });
        ASSERT_TRUE(std::ranges::none_of(race.runners, &DogRunner::empty));
        until([&] { return race.subState == 2; });
    }

    // One frame each, with these keys newly pressed and repeating; `beforeFrame` may move the dogs.
    void frames(int count, Flags<Key> keys = {}) {
        // The keys are written anew inside each frame, so frames(3, Key::Up) acts as three presses
        // and the empty default clears the keys of an earlier call. beforeFrame runs ahead of
        // race.frame(), so the race sees the positions it sets in that same frame.
        play(count, {}, [&] {
            Sys.pad.key.keysPressed = keys;
            Sys.pad.key.keysRepeatB = keys;
            if (beforeFrame) {
                beforeFrame();
            }
            race.frame();
            Fade.draw();
        });
    }

    // Tests the condition before each frame and returns the number of frames played, which is 0 if
    // it already held. After `most` frames it gives up and records a failure. The condition is
    // evaluated once more at the end, so it must not change anything.
    int until(const std::function<bool()>& done, int most = 2000) {
        int count = 0;
        for (; count < most && !done(); ++count) {
            frames(1);
        }
        EXPECT_TRUE(done());
        return count;
    }

    DogRace race;
    std::function<void()> beforeFrame;
};

TEST_F(DogRaceTest, BetsGoInFiveHundredsUpToTheMaximumAndCancellingGivesThemBack) {
    open(1000);
    EXPECT_EQ(race.maxBet, DogRace::kMaxBet);
    frames(1, Key::Decide);
    EXPECT_EQ(race.subState, 4);
    // The first two presses move 500 each from the purse to the bet. The third finds the purse at
    // 0 and the bet at its maximum of 1000, and changes nothing.
    for (int press = 0; press < 3; ++press) {
        frames(1, Key::Up);
    }
    EXPECT_EQ(race.bet, 1000);
    EXPECT_EQ(CoreSave.getGold(), 0);
    frames(1, Key::Down);
    EXPECT_EQ(race.bet, 500);
    EXPECT_EQ(CoreSave.getGold(), 500);

    // Cancelling while betting returns the remaining 500 and goes back to the selection; a second
    // Cancel from there ends the visit.
    frames(1, Key::Cancel);
    EXPECT_EQ(race.bet, 0);
    EXPECT_EQ(CoreSave.getGold(), 1000);
    EXPECT_EQ(race.subState, 2);
    for (const s32 arrow : {BetItem::kMore, BetItem::kLess}) {
        ASSERT_NE(race.betScreen.panel[arrow].work, nullptr);
        EXPECT_TRUE(race.betScreen.panel[arrow].work->flags.has(IdFlag::DisplayOff)) << "the selection shows no arrow";
    }
    frames(1, Key::Cancel);
    until([&] { return (race.flag & DogRace::EndOfVisit) != 0; });
    EXPECT_EQ(CoreSave.getGold(), 1000);
    runInTask([&] { race.release(); });
}

// Each press of up stakes one step of 500 while the purse holds a step and the stake is below the maximum: 1000, or
// 2000 once stage 5 is cleared. A purse larger than the maximum is never staked whole.
struct StakeCase {
    s32 purse;
    bool cleared;
    int presses;
    s32 stake;
};

class DogRaceStakeTest : public DogRaceTest, public testing::WithParamInterface<StakeCase> {};

TEST_P(DogRaceStakeTest, UpStakesOneStepAPressUpToTheMaximumAndThePurse) {
    const StakeCase& row = GetParam();
    // Has to come before open(), because the maximum is already in place when that returns.
    if (row.cleared) {
        CoreSave.setClearStage(5);
    }
    open(row.purse);
    frames(1, Key::Decide);
    for (int press = 0; press < row.presses; ++press) {
        frames(1, Key::Up);
    }
    EXPECT_EQ(race.bet, row.stake);
    // The stake is taken from the purse at once, so purse and bet together stay equal to the
    // starting gold.
    EXPECT_EQ(CoreSave.getGold(), row.purse - row.stake);
    ASSERT_NE(race.betScreen.panel[BetItem::kBet].work, nullptr);
    EXPECT_EQ(race.betScreen.panel[BetItem::kBet].work->number, row.stake) << "the stake shown";
    runInTask([&] { race.release(); });
}

// A purse of 400 cannot pay one step, and 900 pays one and keeps 400. The 5000 rows reach the
// maximum before the presses run out: two of six presses count at 1000, four of nine at 2000.
INSTANTIATE_TEST_SUITE_P(Stakes, DogRaceStakeTest,
                         testing::Values(StakeCase{400, false, 1, 0}, StakeCase{900, false, 2, 500},
                                         StakeCase{1000, false, 1, 500}, StakeCase{1500, false, 3, 1000},
                                         StakeCase{5000, false, 6, 1000}, StakeCase{1500, true, 3, 1500},
                                         StakeCase{5000, true, 3, 1500}, StakeCase{5000, true, 9, 2000}));

TEST_F(DogRaceTest, AWinPaysOddsTimesTheBetOverTenCountedUpByTens) {
    CoreSave.setClearStage(5);
    open(1500);
    EXPECT_EQ(race.maxBet, DogRace::kClearedMaxBet);
    // Replaces the odds drawn during setup, so the payout is known: 37 * 1500 / 10 = 5550.
    race.runners[0].odds = 37;
    frames(1, Key::Decide);
    for (int press = 0; press < 3; ++press) {
        frames(1, Key::Up);
    }
    ASSERT_EQ(race.bet, 1500);
    frames(1, Key::Decide);
    until([&] { return race.state == DogRace::Race && race.subState == 3; });
    // The mask 0x3e covers bits 1 to 5, and all five have to be set.
    EXPECT_EQ(race.flag & 0x3e, 0x3eu) << "the gates stand open";

    // Everyone over the line in one frame: the backed dog, nearest to it, comes first.
    beforeFrame = [&] {
        for (DogRunner& runner : race.runners) {
            runner.runner()->pos->z = runner.lane == 0 ? -45.56f : -46;
        }
    };
    until([&] { return race.state == DogRace::Result && race.subState == 3; });
    // Without this the dogs would be put back at the line in each later frame too.
    beforeFrame = nullptr;
    EXPECT_EQ(race.order[0], &race.runners[0]);
    EXPECT_EQ(race.winnings, 5550);
    const int counted = until([&] { return race.subState == 4; });
    // At 10 gold a frame, 5550 takes 555 frames, and one more frame passes before subState becomes
    // 4. The whole purse of 1500 was staked, so the gold ends at exactly the winnings.
    EXPECT_EQ(counted, 555 + 1);
    EXPECT_EQ(CoreSave.getGold(), 5550);
    frames(1, Key::Decide);
    until([&] { return (race.flag & DogRace::EndOfVisit) != 0; });
    runInTask([&] { race.release(); });
}

}  // namespace
