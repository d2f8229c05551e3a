// The sample game as a player goes through it.
#include <sys/resource.h>

#include <fstream>
#include <future>

#include "enemy/em_base.h"
#include "enemy/em_manage.h"
#include "platform/host/input_script.h"
#include "platform/host/settings.h"
#include "platform/kernel/sanitizer.h"
#include "player/pl00.h"
#include "player/player_place.h"
#include "render/camera/camera.h"
#include "rooms/r102.h"
#include "scenario/room_table.h"
#include "support/picture.h"
#include "support/whole_game.h"

namespace {

constexpr u32 kWalkthroughFrames = 3050;

std::string walkthrough() {
    std::ostringstream text;
    text << std::ifstream(buildFolder() / "walkthrough.input").rdbuf();
    return text.str();
}

// Of the picture, in that part of the screen (as fractions of its size), the share of pixels that pass.
f32 shareOf(bool (*test)(int red, int green, int blue), f32 left = 0, f32 top = 0, f32 right = 1, f32 bottom = 1) {
    const Picture picture = shownPicture();
    constexpr int kSteps = 40;
    int passed = 0;
    for (int i = 0; i < kSteps * kSteps; ++i) {
        const u32 pixel = picture.at(base::toInt(picture.width * base::lerp(left, right, f32(i % kSteps) / kSteps)),
                                     base::toInt(picture.height * base::lerp(top, bottom, f32(i / kSteps) / kSteps)));
        passed += test(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff);
    }
    return static_cast<f32>(passed) / (kSteps * kSteps);
}

// clang-format off
bool isGold(int r, int g, int b) { return r > 200 && g > 130 && b < g - 20; }
bool isTeal(int r, int g, int b) { return g > 2 * r && b > 2 * r && b > 50; }
bool isGreen(int r, int g, int b) { return g > r + 20 && g > b + 30; }
bool isFiery(int r, int g, int b) { return r > 200 && r > g && b < 110; }
bool isDark(int r, int g, int b) { return r + g + b < 150; }
// clang-format on

f32 lifeBar() {
    return shareOf(isGreen, 0.17f, 0.895f, 0.38f, 0.905f);
}

void expectPlayPicture() {
    EXPECT_GT(shareOf(isTeal, 0.45f, 0.45f, 0.55f, 0.7f), 0.4f) << "the hero's coat";
    EXPECT_GT(lifeBar(), 0.7f);
    EXPECT_LT(shareOf(isDark), 0.3f);
}

const cEmBase& champion() {
    return *g_EmManage.GetEm(street::kChampion);
}

bool scenePlays() {
    return Sys.eventFlags.has(EventFlag::Scene);
}

struct Stop {
    u32 frame;
    const char* name;
    void (*check)();
};

const Stop kStops[] = {
    {90, "movie", [] { EXPECT_GT(shareOf(isFiery, 0.4f, 0.25f, 0.6f, 0.4f), 0.5f) << "the setting sun"; }},
    {250, "title",
     [] {
         EXPECT_EQ(Sys.currentRoom, kStartRoom);
         EXPECT_GT(shareOf(isGold, 0.15f, 0.17f, 0.85f, 0.3f), 0.3f) << "the logo";
     }},
    {410, "yard",
     [] {
         ASSERT_EQ(Sys.currentRoom, kFirstRoom);
         expectPlayPicture();
         EXPECT_GT(shareOf(isGreen, 0.8f, 0.7f, 1, 0.85f), 0.8f) << "the lawn";
         EXPECT_GT(shareOf(isDark, 0.06f, 0.08f, 0.6f, 0.25f), 0.5f) << "the card with the controls";
     }},
    {710, "street",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         expectPlayPicture();
         EXPECT_EQ(champion().vital, champion().vitalMax);
         EXPECT_FALSE(g_EmManage.GetEm(street::kLatecomer));
     }},
    {1000, "fight", [] { EXPECT_LT(champion().vital, champion().vitalMax * 3 / 4); }},
    {1400, "scene",
     [] {
         EXPECT_TRUE(scenePlays());
         EXPECT_GT(shareOf(isFiery, 0.3f, 0.45f, 0.7f, 0.75f), 0.05f) << "the bonfire";
         EXPECT_LT(lifeBar(), 0.1f);
     }},
    {1670, "square",
     [] {
         EXPECT_FALSE(scenePlays());
         EXPECT_TRUE(g_EmManage.GetEm(street::kLatecomer));
         expectPlayPicture();
     }},
    {1835, "shrine", [] { EXPECT_GT(kelVu0LengthAB(pCamWork->position, *Getplayer()->pos), 7) << "the area camera"; }},
    {1985, "saved",
     [] {
         EXPECT_TRUE(Sys.saveFlags.has(SaveFlag::MenuOpen));
         EXPECT_TRUE(std::filesystem::exists(platform::settings().saveDir + "/slot1.sav"));
         EXPECT_GT(shareOf(isDark), 0.5f);
     }},
    {2350, "burnt",
     [] {
         EXPECT_EQ(Getplayer()->vital, 25);
         EXPECT_LT(lifeBar(), 0.4f);
     }},
    {2890, "game_over", [] { EXPECT_TRUE(Sys.gameFlags.has(GameFlag::GameOver)); }},
    {kWalkthroughFrames, "continued",
     [] {
         ASSERT_EQ(Sys.currentRoom, street::kRoom);
         EXPECT_FALSE(Sys.gameFlags.has(GameFlag::GameOver));
         EXPECT_EQ(Getplayer()->vital, 100);
         expectPlayPicture();
     }},
};

TEST(Walkthrough, PassesEveryStop) {
    playWholeGame([](WholeGame& game) {
        std::istringstream text(walkthrough());
        platform::InputScript script;
        ASSERT_EQ(script.parse(text), std::nullopt);
        game.powerOn(sampleFiles(), true);
        u32 frame = 0;
        for (const Stop& stop : kStops) {
            for (; frame < stop.frame; ++frame) {
                game.hold(script.at(frame));
                game.run(1);
            }
            SCOPED_TRACE(stop.name);
            savePicture(shownPicture(), std::string("walkthrough_") + stop.name);
            ASSERT_NO_FATAL_FAILURE(stop.check());
        }
    });
}

TEST(Walkthrough, EndsTheSameOnAnyNumberOfThreads) {
    const auto play = [](const char* threads) {
        return std::async(
            std::launch::async, runProgram,
            ProgramSetup{
                .frames = kWalkthroughFrames, .input = walkthrough(), .options = {"--threads", threads}, .draw = true});
    };
    auto onOne = play("1");
    const ProgramRun many = play("8").get();
    const ProgramRun one = onOne.get();
    ASSERT_EQ(one.exitCode, 0) << one.errors;
    ASSERT_EQ(many.exitCode, 0) << many.errors;
    EXPECT_EQ(one.errors, "");
    EXPECT_EQ(one.report["room"], street::kRoom);
    for (const char* key : {"stateHash", "pictureHash", "heaps", "hero"}) {
        EXPECT_EQ(one.report[key], many.report[key]) << key;
    }
}

// Measured from outside, as the machine sees it: every page that the process touched at its peak.
TEST(Walkthrough, StaysWithinItsMemory) {
    constexpr long kMostKiB = 96 * 1024;
    if (platform::kSanitizerBuild) {
        GTEST_SKIP() << "the sanitizer's shadow memory would count";
    }
    const ProgramRun run =
        runProgram({.frames = kWalkthroughFrames, .input = walkthrough(), .options = {"--threads", "4"}, .draw = true});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LE(usage.ru_maxrss, kMostKiB) << "KiB resident at the peak";
}

TEST(Walkthrough, ItsSaveLoadsFromTheTitle) {
    const TempDir folder;
    ASSERT_EQ(runProgram({.frames = 2000, .input = walkthrough(), .saveDir = folder / "saves"}).exitCode, 0);
    const ProgramRun loaded = runProgram(
        {.frames = 700,
         .input = "260 down\n262 -\n270 circle\n272 -\n350 circle\n352 -\n400 left\n402 -\n410 circle\n412 -\n",
         .saveDir = folder / "saves"});
    EXPECT_EQ(loaded.report["room"], street::kRoom);
    EXPECT_EQ(loaded.report["hero"]["vital"], 100);
}

class InEveryRegion : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(InEveryRegion, TheHeroGetsFromTheTitleIntoTheStreet) {
    const auto [language, video] = GetParam();
    const ProgramRun run =
        runProgram({.frames = 800, .input = walkthrough(), .options = {"--language", language, "--video", video}});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.report["room"], street::kRoom);
    EXPECT_GT(run.report["hero"]["z"], -15);
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, InEveryRegion,
                         testing::Values(std::pair{"ja", "ntsc"}, std::pair{"ko", "ntsc"}, std::pair{"en", "pal"},
                                         std::pair{"fr", "pal"}, std::pair{"de", "pal"}, std::pair{"it", "pal"},
                                         std::pair{"es", "pal"}),
                         [](const auto& info) { return info.param.first; });

}  // namespace
