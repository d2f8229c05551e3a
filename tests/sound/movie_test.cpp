/*
 * Plays movies made in memory and checks pictures, sound and clean-up against the game's clock. A
 * movie that changes picture and sound at a known cue lets a test compare when each arrives.
 * step() stands in for one pass of the frame loop: it lets time pass, mixes the sound due, runs
 * the movie server and draws, in that order. The mixed sound piles up in the fixture, so its
 * length also tells how much time has gone by. The last test boots the whole game and watches the
 * opening.
 */
#include "sound/movie/movie.h"

#include <random>

#include "core/memory/heap.h"
#include "disc/formats/movie_writer.h"
#include "platform/host/audio_output.h"
#include "support/audio_test.h"
#include "support/picture.h"
#include "support/render_test.h"
#include "support/whole_game.h"

namespace {

using namespace disc;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr int kPictures = 60;
constexpr int kCue = 20;

// Black and silent until the cue. From then on red at the top left, blue elsewhere, and a tone on the left only.
Blob cueMovie(u32 rate = 32000) {
    Pcm sound{.rate = rate, .channels = 2};
    for (u32 i = 0; static_cast<f32>(i) < kPictures * kMoviePictureSeconds * static_cast<f32>(rate); ++i) {
        const f32 time = static_cast<f32>(i) / static_cast<f32>(rate);
        const f32 level = time < kCue * kMoviePictureSeconds ? 0 : 10000;
        // Left and right are stored in turn, and the right stays 0.
        sound.samples.insert(sound.samples.end(), {base::toInt<s16>(level * std::sin(kTwoPi * 1000 * time)), 0});
    }
    const auto pictureAt = [](int number) {
        return number < kCue ? Image(160, 128, kBlack) : Image(160, 128, {0, 0, 200}).fill(0, 0, 80, 64, {200, 0, 0});
    };
    return writeMovie(kPictures, pictureAt, sound);
}

// The frame loop's part in a movie, with an ear on the mixer.
class MovieTest : public DiscTest {
protected:
    MovieTest() {
        resetRendering();
        // The clock must start at zero together with the empty sound buffer, because step() uses
        // clock time as a position in that buffer.
        platform::resetClock();
        Movie.Init();
        listenToMixer(2 * platform::audio::kBlockFrames);
    }
    // Runs before the base class is torn down, so movies are closed while the disc is still there.
    ~MovieTest() override { Movie.Finish(); }

    Picture step() {
        const u64 before = platform::audioFramesAt(platform::clockTime());
        // Two vertical blanks make one game frame, 1/30 of a second.
        platform::waitVBlank();
        platform::waitVBlank();
        // Grows the buffer by exactly the sound that fell due, two samples a frame, and mixes into
        // the new part. This holds as long as the buffer already ends at the earlier time; time
        // passing elsewhere without mixing would shift it.
        heard.resize(heard.size() + 2 * (platform::audioFramesAt(platform::clockTime()) - before));
        platform::audio::mix(std::span(heard).subspan(2 * before));
        Movie.ExecServer();
        return drawFrame([] { Movie.Move(); });
    }

    int stepsToEnd(MovieHandle movie) {
        // The limit turns a movie that never ends into a failed expectation instead of a hang.
        int steps = 0;
        for (; Movie.GetStatus(movie) != MovieStatus::None && steps < 1000; ++steps) {
            step();
        }
        return steps;
    }

    // The frame at which that channel first becomes loud, or all frames.
    std::size_t onset(int channel) const {
        std::size_t frame = 0;
        // The threshold of 3000 is well above silence and is passed early in the first swing of a
        // tone of 10000.
        while (2 * frame < heard.size() && std::abs(heard[2 * frame + channel]) < 3000) {
            ++frame;
        }
        return frame;
    }

    std::vector<s16> heard;
};

TEST_F(MovieTest, ShowsItsPicturesInStepWithItsSoundAndLeavesNothingBehind) {
    mountDisc({{kLogoMoviePath, cueMovie()}});
    const u32 used = RoomHeap.usedBytes();
    const MovieHandle movie = Movie.Start(kLogoMovie);
    EXPECT_EQ(Movie.GetStatus(movie), MovieStatus::Preparing);
    EXPECT_EQ(Sys.objFlags2.word(), 0xfd800000u);

    Picture picture = step();
    int steps = 1;
    // Watches the blue part of a pixel near the bottom right, black before the cue and blue from
    // it on.
    for (; steps < kPictures && (picture.at(500, 440) >> 16 & 0xff) < 100; ++steps) {
        picture = step();
    }
    // The time in sound frames at which the cue picture was seen, compared below with the first
    // loud sample. They may differ by 5 ms.
    const auto shownAt = static_cast<double>(heard.size() / 2);
    EXPECT_EQ(steps, kCue + 2);
    EXPECT_THAT(picture.at(2, 2), IsColor(200, 0, 0, 6));
    // The 160 by 128 picture fills 512 by 448, so the red corner ends at x = 256 and y = 224. The
    // points keep some 10 pixels away from that edge, where scaling blends the colours.
    EXPECT_THAT(picture.at(245, 214), IsColor(200, 0, 0, 10));
    for (const auto& [x, y] : {std::pair{268, 100}, {100, 236}, {511, 447}}) {
        EXPECT_THAT(picture.at(x, y), IsColor(0, 0, 200, 10));
    }

    // As room set-up does: a second step in one frame.
    drawFrame([] { EXPECT_FALSE(Movie.CheckAllEnd() || Movie.CheckAllEnd()); });
    EXPECT_NEAR(stepsToEnd(movie), kPictures - kCue + 2, 2);
    EXPECT_NEAR(static_cast<double>(onset(0)), shownAt, 0.005 * platform::audio::kSampleRate);
    // Equal to the length of the buffer, which means the right side was never loud.
    EXPECT_EQ(onset(1), heard.size() / 2);
    EXPECT_TRUE(Sys.objFlags2.none());
    EXPECT_TRUE(Sys.eventFlags.has(EventFlag::MovieStarted));
    EXPECT_EQ(RoomHeap.usedBytes(), used);
}

TEST_F(MovieTest, CanBeSkippedOnlyAfterItsFirstSecondAndOnlyIfItsEntrySaysSo) {
    mountDisc({{kLogoMoviePath, cueMovie()}, {"movie/staff_us.sfd", cueMovie(48000)}});
    // The key counts as pressed from the first step, yet the movie runs on for its first second,
    // 30 steps, before it ends. Movie 1 ignores the key and plays to the end.
    Sys.pad.key.keysPressed = Key::Skip;
    EXPECT_NEAR(stepsToEnd(Movie.Start(kLogoMovie)), 35, 1);
    EXPECT_GT(stepsToEnd(Movie.Start(1)), kPictures);
}

TEST_F(MovieTest, ABonusMovieWaitsToBeReleased) {
    mountDisc({{"movie/pub_fr.sfd", cueMovie()}});
    Sys.language = Language::French;
    const MovieHandle movie = Movie.Start(3);
    // Twice the cue time goes by with nothing drawn or heard, though the status says it is
    // playing. Pause then releases it, and it still takes its full length, so nothing was used up
    // while it waited.
    for (int i = 0; i < 2 * kCue; ++i) {
        ASSERT_EQ(countOtherThan(step(), 0), 0);
    }
    EXPECT_EQ(Movie.GetStatus(movie), MovieStatus::Playing);
    EXPECT_EQ(onset(0), heard.size() / 2);
    Movie.Pause(movie);
    EXPECT_NEAR(stepsToEnd(movie), kPictures + 2, 2);
}

TEST_F(MovieTest, ThreePlayAtOnceAndTheLastOneGivesTheSceneBack) {
    mountDisc({{kLogoMoviePath, cueMovie()}});
    EXPECT_EQ(Movie.Start(kMovieCount), 0u);
    EXPECT_EQ(Movie.Start(-1), 0u);
    // Three handles are given out, and the fourth call gets 0.
    for (const MovieHandle expected : {1, 2, 3, 0}) {
        EXPECT_EQ(Movie.Start(kLogoMovie), expected);
    }
    EXPECT_EQ(Movie.GetStatus(0), MovieStatus::None);
    // A stopped movie reports Ended for one frame before its handle is free. The other two still
    // play, so the object flags stay set.
    Movie.Stop(2);
    step();
    EXPECT_EQ(Movie.GetStatus(2), MovieStatus::Ended);
    step();
    EXPECT_EQ(Movie.GetStatus(2), MovieStatus::None);
    EXPECT_TRUE(Sys.objFlags2.any());
    Movie.StopAll();
    EXPECT_FALSE(Sys.eventFlags.has(EventFlag::MovieStarted));
    EXPECT_TRUE(Movie.CheckAllEnd());
    // The movies count as ended at once, but the object flags come back with the next step.
    step();
    EXPECT_TRUE(Sys.objFlags2.none());
}

TEST_F(MovieTest, ALoopingMovieInRowsGoesOnCounting) {
    mountDisc({{"a.sfd", cueMovie()}});
    cMoviePlay play;
    ASSERT_TRUE(play.Open({.name = "a.sfd",
                           .width = 64,
                           .height = 32,
                           .flags = MovieFlag::Run | MovieFlag::Loop | MovieFlag::Convert | MovieFlag::Tim2}));
    for (int i = 0; i < kPictures + 2 * kCue; ++i) {
        step();
        // This player was opened without Movie, so step() does not serve it; the server and the
        // player must be run by hand.
        platform::movie::runMovieServer();
        play.Move();
    }
    // After 100 steps of a 60 picture movie the number is past 80, so a new round does not start
    // it from zero.
    EXPECT_GT(play.GetFrameNo(), kPictures + kCue);
    // Pixels lie row by row, 64 to a row and 4 bytes each: (20, 5) is at 4 * (320 + 20) = 1360.
    const auto pixel = [&](int x, int y) { return play.output().read<u32>(4 * (64 * y + x)); };
    EXPECT_THAT(pixel(20, 5), IsColor(200, 0, 0, 10));
    EXPECT_THAT(pixel(50, 5), IsColor(0, 0, 200, 10));
    EXPECT_THAT(pixel(20, 25), IsColor(0, 0, 200, 10));
    play.Close();
}

TEST_F(MovieTest, AMissingOrDamagedFileIsPassedOverWithOneLine) {
    const Blob whole = sampleFiles().at(kLogoMoviePath);
    const auto linesFor = [&](const FileSet& files) {
        mountDisc(files);
        CaptureStderr();
        EXPECT_LT(stepsToEnd(Movie.Start(kLogoMovie)), 150);
        return std::ranges::count(GetCapturedStderr(), '\n');
    };
    EXPECT_EQ(linesFor({}), 1);
    // Cut to nothing, within the first bytes, and further in. The case after the loop is a sound
    // stream in place of a movie.
    for (const std::size_t size : {0, 100, 30'001}) {
        EXPECT_EQ(linesFor({{kLogoMoviePath, Blob(whole.begin(), whole.begin() + size)}}), 1) << size;
    }
    EXPECT_EQ(linesFor({{kLogoMoviePath, writeStream({.samples = std::vector<s16>(4000)})}}), 1);

    // The fixed seed repeats the same damage on every run. Some of it may go unnoticed, so no line
    // at all is accepted as well.
    std::mt19937 random(1);
    for (int round = 0; round < 8; ++round) {
        Blob damaged = cueMovie();
        for (int i = 0; i < 100; ++i) {
            damaged[random() % damaged.size()] = static_cast<u8>(random());
        }
        EXPECT_LE(linesFor({{kLogoMoviePath, damaged}}), 1);
    }
}

TEST(OpeningMovie, PlaysAtBootUntilItIsSkipped) {
    playWholeGame([](WholeGame& game) {
        game.powerOn(sampleFiles(), true);
        ASSERT_TRUE(game.runUntil([] { return Sys.eventFlags.has(EventFlag::MovieStarted); }));
        game.run(55);
        EXPECT_THAT(shownPicture().at(256, 130), IsColor(245, 80, 48, 25));  // the sun
        game.tap(Button::Start);
        // The skip must take hold within three frames, and the game must then go on to the start
        // room.
        EXPECT_TRUE(game.runUntil([] { return !Sys.eventFlags.has(EventFlag::MovieStarted); }, 3));
        EXPECT_TRUE(game.runUntilPlaying(kStartRoom));
    });
}

}  // namespace
