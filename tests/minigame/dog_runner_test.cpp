/*
 * Tests the dogs behind the race: how a profile is drawn and rated, how ratings become odds, and
 * how arrivals become a finishing order. The DogProfiles tests work on plain values and need no
 * disc. The DogLanes tests mount the sample files and set up real runners inside a task, because a
 * lane can be filled only if its dog can be made. The finishing order holds pointers into the
 * runners array and fills up over successive calls of checkArrivals().
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "minigame/dog_race/dog_runner.h"
#include "support/fight_test.h"
#include "support/program.h"

using namespace dog_race;

namespace {

// The runners' pack on the disc, and the hero's room to run in.
class DogLanes : public FightTest {
protected:
    // Keeps the player files and, unless withDogs is false, the dogs' files; without the latter,
    // Set() cannot make a dog.
    explicit DogLanes(bool withDogs = true) {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [&](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !(withDogs && file.first.starts_with("om/om"));
        });
        mountDisc(files);
    }

    // Every lane set up with its first profile, unchanged.
    void setAll() {
        runInTask([&] {
            for (u8 lane = 0; lane < kLanes; ++lane) {
                runners[lane].Set(lane, kProfiles[lane][0]);
            }
        });
    }

    // Both start out empty: a lane without a dog reports empty(), and a place nobody has taken is
    // null.
    DogRunners runners{};
    FinishingOrder order{};
};

TEST(DogProfiles, ADelayOfSixteenIsAlwaysLongAndOthersAtTimes) {
    SeedRandom();
    for (u8 lane = 0; lane < kLanes; ++lane) {
        for (int draw = 0; draw < 200; ++draw) {
            const DogProfile drawn = drawDogProfile(lane);
            // The name message serves as the key that leads from the drawn profile back to its row
            // in the lane's table.
            const auto row = std::ranges::find(kProfiles[lane], drawn.nameMessage, &DogProfile::nameMessage);
            ASSERT_NE(row, kProfiles[lane].end());
            // A table delay of 16 or more has to come out as 30 on every draw. A shorter one may
            // stay as it is or also become 30, so both results are accepted.
            if (row->startDelay >= 16) {
                EXPECT_EQ(drawn.startDelay, 30) << row->nameMessage;
            } else {
                EXPECT_TRUE(drawn.startDelay == row->startDelay || drawn.startDelay == 30) << row->nameMessage;
            }
        }
    }
}

TEST(DogProfiles, TheRatingAddsTheTruncatedSpeedsAndTheSprintPointLessTheDelay) {
    // The speeds count a hundredfold with the fraction cut off, the sprint point and the delay
    // tenfold. In the second case 1.07 * 0.9 = 0.963 gives 96, the point 5 gives 50, 1.35 * 0.9 =
    // 1.215 gives 121 and the delay 30 takes off 300. The rating is then -33, so it can be
    // negative.
    const struct {
        DogProfile profile;
        s32 rating;
    } cases[] = {
        {kProfiles[0][0], 102 + 20 + 128 - 50},
        {{0, 30, 1.07f * 0.9f, 5, 1.35f * 0.9f, 0, 0, 0, 0}, 96 + 50 + 121 - 300},
        {kProfiles[1][0], 97 - 50 + 135 - 100},
    };
    for (const auto& [profile, rating] : cases) {
        EXPECT_EQ(dogRating(profile), rating) << profile.nameMessage;
    }
}

TEST(DogProfiles, OddsFollowTheRankAndNeverFall) {
    SeedRandom();
    for (int race = 0; race < 300; ++race) {
        DogRunners runners{};
        // Lanes 1 and 3 tie: the earlier lane keeps the better rank.
        const s32 ratings[kLanes] = {150, 300, 100, 300, 200};
        for (s32 lane = 0; lane < kLanes; ++lane) {
            // Ratings are all that is filled in; the lanes have no dogs, and pricing has to work
            // without them.
            runners[static_cast<std::size_t>(lane)].rating = ratings[lane];
        }
        priceRunners(runners);
        // Lanes from the best rating to the worst: 300 (lane 1), 300 (lane 3), 200, 150 and 100.
        // Each rank's odds lie from low up to but not including high, and never below those of the
        // rank before.
        const s32 byRank[kLanes] = {1, 3, 4, 0, 2};
        s32 previous = 0;
        for (s32 rank = 0; rank < kLanes; ++rank) {
            const s32 odds = runners[static_cast<std::size_t>(byRank[rank])].odds;
            EXPECT_GE(odds, kOddsRanks[rank].low);
            EXPECT_LT(odds, kOddsRanks[rank].high);
            EXPECT_GE(odds, previous);
            previous = odds;
        }
    }
}

TEST_F(DogLanes, EachLaneGetsItsDogAndItsScaledProfile) {
    setAll();
    for (u8 lane = 0; lane < kLanes; ++lane) {
        const DogRunner& entry = runners[lane];
        ASSERT_FALSE(entry.empty()) << int(lane);
        EXPECT_EQ(entry.lane, lane);
        EXPECT_GE(entry.speedFactor, kProfiles[lane][0].factorMin);
        EXPECT_LE(entry.speedFactor, kProfiles[lane][0].factorMax);
        // The factor is drawn between the profile's two limits and scales the stored speed. The
        // rating is then taken from the scaled profile, not from the table's.
        EXPECT_FLOAT_EQ(entry.profile.runSpeed, kProfiles[lane][0].runSpeed * entry.speedFactor);
        EXPECT_EQ(entry.rating, dogRating(entry.profile));
        const f32 stumble = entry.profile.stumblePoint;
        EXPECT_TRUE(stumble == 0 || (stumble >= kStumbleNear && stumble <= kStumbleFar)) << stumble;
    }
}

TEST_F(DogLanes, DogsArrivingTogetherAreRankedByNearnessToTheLineAndEmptyLanesArePassedOver) {
    setAll();
    // Empties the last lane, so the loop below places the other four dogs and the value -50 is not
    // used.
    runners[4] = {};
    const f32 places[kLanes] = {-45.4f, -45.5f, -40, -45.36f, -50};
    for (u8 lane = 0; lane < 4; ++lane) {
        runners[lane].runner()->pos->z = places[lane];
    }
    // A dog's z falls as it runs: -40 has not arrived, while -45.36 has. The three arrivals of
    // this one call are ordered by their distance to the line, not by lane: lane 1, then 0, then
    // 3.
    checkArrivals(runners, order);
    EXPECT_EQ(order[0], &runners[1]);  // 0.05 from the line
    EXPECT_EQ(order[1], &runners[0]);
    EXPECT_EQ(order[2], &runners[3]);
    EXPECT_EQ(order[3], nullptr);
    EXPECT_TRUE(runners[0].flags.has(RunnerFlag::Arrived | RunnerFlag::StumbleChecked));
    EXPECT_FALSE(runners[2].flags.has(RunnerFlag::Arrived));

    runners[2].runner()->pos->z = -46;
    // A later call appends behind the places already given. Lane 2 gets the fourth place, and the
    // dogs that arrived before are not entered again.
    checkArrivals(runners, order);
    EXPECT_EQ(order[3], &runners[2]);
    EXPECT_EQ(order[4], nullptr);
}

// The same lanes with the dogs' files left off the disc.
class DogLanesWithoutPack : public DogLanes {
protected:
    DogLanesWithoutPack() : DogLanes(false) {}
};

TEST_F(DogLanesWithoutPack, ALaneWhoseDogCannotBeMadeStaysEmpty) {
    setAll();
    for (const DogRunner& entry : runners) {
        EXPECT_TRUE(entry.empty());
        EXPECT_EQ(entry.rating, 0);
    }
    // Checking arrivals has to pass over five empty lanes and leave the order as it was.
    checkArrivals(runners, order);
    EXPECT_EQ(order[0], nullptr);
}

}  // namespace
