/*
 * Checks the dog race's bet, countdown and result screens in two ways. DogRaceScreens builds a
 * synthetic package in which every item index has an element, so its tests can compare numbers,
 * messages, offsets and visibility on the panel directly. DogRaceLayout mounts the sample disc's
 * race layouts instead, and its tests look for missing elements or draw a frame and measure the
 * pixels. In both, the disc is mounted first, then the package is loaded into kLayoutSlot, then a
 * screen is opened; at the end the screens are released before the package.
 */
#include "minigame/dog_race/dog_race_screens.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ranges>
#include <vector>

#include "disc/sample/sample_disc.h"
#include "ui/layout/id_manager.h"
#include "ui/ui_test.h"

using namespace dog_race;

namespace disc {
// Declared here by hand, so a change to the definition's parameter has to be repeated here or the
// link fails.
void addDogRaceLayout(SampleDisc& disc);
}

namespace {

// A package of the three screens, each element a small sprite with its index as id.
class DogRaceScreens : public UiTest {
protected:
    // The package has to be on the mounted disc before file.load() asks for it, and
    // getLocalFileName() turns the short name into the path under which it is stored. The load is
    // checked with EXPECT_TRUE because GoogleTest's fatal assertions cannot be used in a
    // constructor.
    DogRaceScreens() {
        disc::FileSet files = uiFiles();
        std::map<eIdNo, disc::Blob> sets;
        // Set 0 gets one element for each bet item, set 1 for each result item and set 2 for each
        // start item. The first entry has to spell out std::pair: the list's element type is
        // deduced from it, and the bare braces after it convert to that type.
        for (const auto& [set, count] :
             {std::pair{0, BetItem::kCount}, {1, ResultItem::kCount}, {2, StartItem::kCount}}) {
            disc::ElementSet elements;
            for (s32 id = 0; id < count; ++id) {
                elements.sprite({}, 4.0f * static_cast<f32>(id), 0, 4, 4).id(id);
            }
            sets[static_cast<eIdNo>(set)] = elements.build();
        }
        cIDManager::FileName path;
        cIDManager::getLocalFileName(path, "idracetest");
        files[path.data()] = disc::writeLayoutPackage({.sets = sets});
        mountDisc(files);
        EXPECT_TRUE(file.load("idracetest", kLayoutSlot));
    }

    // Runs after the test body, which releases its screen at its end, so the package is still
    // loaded while the screen gives its elements back.
    ~DogRaceScreens() override { file.release(true); }

    template <std::size_t N>
    static bool shown(LayoutPanel<N>& panel, s32 index) {
        // An element counts as shown while DisplayOff is clear. The work pointer is followed
        // unchecked, so the screen has to be open: a released panel holds null there.
        return !panel[index].work->flags.has(IdFlag::DisplayOff);
    }

    LayoutPackageFile file;
};

TEST_F(DogRaceScreens, TheBetScreenShowsOddsDigitsTheBetAndItsArrows) {
    DogRaceBetScreen bet;
    ASSERT_TRUE(bet.open());
    for (s32 item = 0; item < BetItem::kCount; ++item) {
        EXPECT_FALSE(shown(bet.panel, item)) << item;
    }
    // Odds are passed in tenths and split over two number elements: 37 becomes 3 and 7, 200
    // becomes 20 and 0. 1500 would need a whole part of 150, so it is shown as the largest value,
    // 99 and 9.
    const struct { s32 odds, whole, tenths; } odds[] = {{37, 3, 7}, {200, 20, 0}, {1500, 99, 9}};
    for (const auto& [tenths, whole, digit] : odds) {
        bet.odds(2, tenths);
        EXPECT_EQ(bet.panel[20].work->number, whole) << tenths;
        EXPECT_EQ(bet.panel[21].work->number, digit) << tenths;
    }
    bet.odds(5, 11);  // no such lane
    // One call has to set the name in two places, items 13 and 42 for lane 4.
    bet.name(4, 0x1019);
    EXPECT_EQ(bet.panel[13].work->messNo, 0x1019);
    EXPECT_EQ(bet.panel[42].work->messNo, 0x1019);

    bet.maximum(1000);
    bet.view(DogRaceBetScreen::Betting);
    EXPECT_FALSE(shown(bet.panel, BetItem::kNever));
    EXPECT_TRUE(shown(bet.panel, BetItem::kStakeText));
    EXPECT_FALSE(shown(bet.panel, BetItem::kChooseText));
    const struct {
        s32 amount, showsBet;
        bool more, less;
    } bets[] = {{0, 0, true, false}, {500, 500, true, true}, {1000, 1000, false, true}, {1500, 1000, false, true}};
    for (const auto& [amount, showsBet, more, less] : bets) {
        bet.bet(amount);
        EXPECT_EQ(bet.panel[BetItem::kBet].work->number, showsBet) << amount;
        EXPECT_EQ(shown(bet.panel, BetItem::kMore), more) << amount;
        EXPECT_EQ(shown(bet.panel, BetItem::kLess), less) << amount;
    }
    // The cursor and its frame move together, with the frame 2 units further down on this row: 273
    // against 271.
    bet.cursor(3);
    EXPECT_FLOAT_EQ(bet.panel[BetItem::kCursor].work->localY, 271);
    EXPECT_FLOAT_EQ(bet.panel[BetItem::kCursorFrame].work->localY, 273);
    bet.release();
}

TEST_F(DogRaceScreens, TheCountdownShowsItsPicturesInTurnAndEndsOnItsStep136) {
    DogRaceStartScreen start;
    ASSERT_TRUE(start.open());
    start.startCountdown();
    std::vector<s32> firstShown;  // the step on which each picture shows first
    std::array<bool, 4> seen{};
    int steps = 0;
    // The limit of 500 steps ends the loop if the countdown never does; the step count below then
    // fails instead of the test hanging. Visibility is read after each step, so the first step is
    // number 1.
    while (start.counting() && steps < 500) {
        start.step();
        ++steps;
        for (s32 picture = 0; picture < 4; ++picture) {
            if (!seen[static_cast<std::size_t>(picture)] && shown(start.panel, picture)) {
                seen[static_cast<std::size_t>(picture)] = true;
                firstShown.push_back(steps);
            }
        }
    }
    EXPECT_EQ(steps, 136);
    // The pictures start 31 steps apart: 1, 32, 63 and 94. Comparing the whole vector also fails
    // when a picture never shows, because it would then hold fewer than four entries.
    EXPECT_EQ(firstShown, (std::vector<s32>{1, 32, 63, 94}));
    for (s32 item = 0; item < StartItem::kCount; ++item) {
        EXPECT_FALSE(shown(start.panel, item)) << item;
    }
    // The goal banner has to be visible as soon as the slide is requested, without a step in
    // between.
    start.banner(DogRaceStartScreen::SlideIn);
    EXPECT_TRUE(shown(start.panel, StartItem::kGoal));
    start.release();
}

TEST_F(DogRaceScreens, TheResultScreenPlacesTheLanesAndNamesByPlace) {
    DogRaceResultScreen result;
    ASSERT_TRUE(result.open());
    // The arguments are the place, the lane and the name message. The name goes by place, to items
    // 12 and 23 plus the place, so place 4 writes 16 and 27. The lane's own element, kFirstLane
    // plus the lane, is moved to the height of its place: lane 3 to 0 for the first place, lane 0
    // to 150 for the last.
    result.place(0, 3, 0x1010);  // lane 3 first
    result.place(4, 0, 0x1001);
    EXPECT_EQ(result.panel[12].work->messNo, 0x1010);
    EXPECT_EQ(result.panel[23].work->messNo, 0x1010);
    EXPECT_EQ(result.panel[16].work->messNo, 0x1001);
    EXPECT_EQ(result.panel[27].work->messNo, 0x1001);
    EXPECT_FLOAT_EQ(result.panel[ResultItem::kFirstLane + 3].work->localY, 0);
    EXPECT_FLOAT_EQ(result.panel[ResultItem::kFirstLane + 0].work->localY, 150);
    result.backedPlace(1);
    EXPECT_FLOAT_EQ(result.panel[ResultItem::kMarker].work->localY, 40);

    // With these arguments the losing panel and the gold show while the winning panel stays
    // hidden.
    result.panelShown(true, false);
    EXPECT_TRUE(shown(result.panel, ResultItem::kLosePanel));
    EXPECT_FALSE(shown(result.panel, ResultItem::kWinPanel));
    EXPECT_TRUE(shown(result.panel, ResultItem::kGold));
    EXPECT_FALSE(shown(result.panel, ResultItem::kNever));
    result.release();
}

// The sample disc's package has every element that the screens use.
class DogRaceLayout : public UiTest {
protected:
    // The interface's files with the sample disc's race layouts among them.
    void mountSampleLayouts() {
        disc::FileSet files = uiFiles();
        disc::SampleDisc layouts;
        disc::addDogRaceLayout(layouts);
        files.merge(layouts.build());
        mountDisc(files);
    }
};

TEST_F(DogRaceLayout, TheSampleDiscHasEveryElementOfTheThreeScreens) {
    mountSampleLayouts();
    LayoutPackageFile file;
    ASSERT_TRUE(file.load("iddograce", kLayoutSlot));
    DogRaceBetScreen bet;
    DogRaceResultScreen result;
    DogRaceStartScreen start;
    ASSERT_TRUE(bet.open());
    ASSERT_TRUE(result.open());
    ASSERT_TRUE(start.open());
    // A panel can be built although an id has no element; it then holds a dummy for that item. A
    // successful open() is therefore not enough, and each item is asked whether it is missing.
    for (s32 item = 0; item < BetItem::kCount; ++item) {
        EXPECT_FALSE(bet.panel[item].work->missing()) << "bet " << item;
    }
    for (s32 item = 0; item < ResultItem::kCount; ++item) {
        EXPECT_FALSE(result.panel[item].work->missing()) << "result " << item;
    }
    for (s32 item = 0; item < StartItem::kCount; ++item) {
        EXPECT_FALSE(start.panel[item].work->missing()) << "start " << item;
    }
    // Asked while the package is still loaded, since the releases below give it back.
    EXPECT_TRUE(IDSys->getTexAddr(kLayoutSlot, 1));
    start.release();
    result.release();
    bet.release();
    file.release(true);
}

// Each dog's name stands on its row's band, level with its odds.
TEST_F(DogRaceLayout, TheNamesStandOnTheirRows) {
    mountSampleLayouts();
    bindRoomTexts({{0, "Wdgy"}});
    LayoutPackageFile file;
    ASSERT_TRUE(file.load("iddograce", kLayoutSlot));
    DogRaceBetScreen bet;
    ASSERT_TRUE(bet.open());
    for (s32 lane = 0; lane < 5; ++lane) {
        bet.name(lane, 0x1000);
    }
    bet.view(DogRaceBetScreen::Selection);
    play(1);
    bet.step();
    bet.draw();
    const Picture shown = picture("dog_race_names");
    for (std::size_t lane = 0; lane < kCursorY.size(); ++lane) {
        int inked = 0;
        int rowSum = 0;
        for (int y = kCursorY[lane] - 18; y <= kCursorY[lane] + 18; ++y) {
            for (int x = 75; x < 140; ++x) {
                const u32 pixel = shown.at(x, y);
                // A pixel is white when each of its three low bytes is above 200; the top byte is
                // ignored.
                const bool white = (pixel & 0xff) > 200 && (pixel >> 8 & 0xff) > 200 && (pixel >> 16 & 0xff) > 200;
                inked += white;
                rowSum += white ? y : 0;
            }
        }
        // Besides proving that a name was drawn, this keeps the division below from dividing by
        // zero.
        ASSERT_GT(inked, 20) << "lane " << lane;
        EXPECT_NEAR(static_cast<f32>(rowSum) / static_cast<f32>(inked), static_cast<f32>(kCursorY[lane]), 4)
            << "lane " << lane;
    }
    bet.release();
    file.release(true);
}

// Each dog's odds read as one number: the whole part ends at the point and the tenths follow it closely, however many
// digits the whole part has.
TEST_F(DogRaceLayout, TheOddsPointSitsBetweenItsDigits) {
    mountSampleLayouts();
    LayoutPackageFile file;
    ASSERT_TRUE(file.load("iddograce", kLayoutSlot));
    DogRaceBetScreen bet;
    ASSERT_TRUE(bet.open());
    // In tenths, these are 2.8, 16.0, 9.5, 0.5 and 13.2, so whole parts of one and of two digits
    // both occur.
    constexpr std::array<s32, 5> kTenths{28, 160, 95, 5, 132};
    for (s32 lane = 0; lane < 5; ++lane) {
        bet.odds(lane, kTenths[static_cast<std::size_t>(lane)]);
    }
    bet.view(DogRaceBetScreen::Selection);
    play(1);
    bet.step();
    bet.draw();
    const Picture shown = picture("dog_race_odds");
    const auto light = [](u32 pixel) {
        return (pixel & 0xff) > 160 && (pixel >> 8 & 0xff) > 160 && (pixel >> 16 & 0xff) > 160;
    };
    for (std::size_t lane = 0; lane < kCursorY.size(); ++lane) {
        SCOPED_TRACE(kTenths[lane]);
        const int middle = kCursorY[lane];
        // A column of the point has ink only low in the row; one of a digit has ink higher up too. The point stands at
        // the odds' middle, where the foot of a "2" does not reach.
        std::vector<int> digitColumns;
        std::vector<int> pointColumns;
        for (int x = 250; x < 370; ++x) {
            bool high = false;
            bool low = false;
            // Lines from 12 above the middle to 3 below it count as high, lines from 4 to 12 below
            // it as low. A column with both kinds of ink is taken as a digit, since high is tested
            // first; a column with low ink alone is a point column only for x from 292 to 308.
            for (int y = middle - 12; y <= middle + 12; ++y) {
                if (light(shown.at(x, y))) {
                    (y < middle + 4 ? high : low) = true;
                }
            }
            if (high) {
                digitColumns.push_back(x);
            } else if (low && std::abs(x - 300) <= 8) {
                pointColumns.push_back(x);
            }
        }
        ASSERT_FALSE(pointColumns.empty());
        // Columns were added from left to right, so the first and last entries are the point's
        // edges.
        const int pointLeft = pointColumns.front();
        const int pointRight = pointColumns.back();
        // Takes the digit column nearest to the point on either side. With the point on columns
        // 299 to 301 and digits ending at 296 and starting again at 304, both gaps are 3 and pass
        // the limit of 5.
        const auto before =
            std::ranges::find_if(digitColumns | std::views::reverse, [&](int x) { return x < pointLeft; });
        const auto after = std::ranges::find_if(digitColumns, [&](int x) { return x > pointRight; });
        // The reversed views merely refer to digitColumns, so the iterator can be compared with
        // the end of a second view. Both iterators have to be checked before they are dereferenced
        // below.
        ASSERT_NE(before, (digitColumns | std::views::reverse).end());
        ASSERT_NE(after, digitColumns.end());
        EXPECT_LE(pointLeft - *before, 5);
        EXPECT_LE(*after - pointRight, 5);
    }
    bet.release();
    file.release(true);
}

}  // namespace
