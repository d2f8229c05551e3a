/*
 * Plays generated tones through the stream server and the mixer and measures what comes out:
 * level, pitch, silence and the largest jump between samples, which would be heard as a click.
 * Nothing advances by itself: runStreamServer() moves the players' states on and listenToMixer()
 * makes time pass. Tests therefore alternate the two, and leave some output unmeasured wherever a
 * change needs time to take hold.
 */
#include "platform/audio/stream_player.h"

#include <random>

#include "support/audio_test.h"

namespace {

using namespace platform::audio;
using Status = StreamPlayerStatus;

class StreamPlayerTest : public testing::Test {
protected:
    StreamPlayerTest() {
        setUpStreams({});
        listenToMixer(2 * kBlockFrames);
    }
    ~StreamPlayerTest() override { shutDownStreams(); }

    static StreamPlayer& play(disc::Blob file) {
        StreamPlayer& player = *StreamPlayer::create();
        // Looping is allowed for every file played this way, yet one without loop points still has
        // to end.
        player.setLoop(true);
        player.start({.name = "test.adx", .bytes = std::move(file)});
        serve();
        return player;
    }

    static void serve() {
        // Two calls are needed because a started player is still preparing after the first.
        runStreamServer();
        runStreamServer();
        listenToMixer(2 * kBlockFrames);
    }
};

// The header that common encoders write: no length and no room for loop points.
disc::Blob withPlainHeader(const disc::Blob& stream) {
    constexpr std::ptrdiff_t kSignatureAt = 44;
    disc::Blob plain(stream.begin(), stream.begin() + 20);
    // In an ADX header this is the low byte of the offset to the sound data, counted from the
    // fourth byte on. The 30 bytes kept here and the six of the signature put the data at 36,
    // which is 32 + 4.
    plain[3] = 32;
    std::fill(plain.begin() + 12, plain.begin() + 16, 0);
    plain.resize(30);
    plain.insert(plain.end(), stream.begin() + kSignatureAt, stream.end());
    return plain;
}

TEST_F(StreamPlayerTest, PlaysAnyRateAtItsPitchAndEnds) {
    for (const u32 rate : {8000, 22050, 44100, 96000}) {
        SCOPED_TRACE(rate);
        StreamPlayer& player = play(withPlainHeader(disc::writeStream(tone(440, 0.25f, false, rate))));
        player.setPan(0, -15);
        player.setVolume(-60);
        // Lets the new pan and volume settle, so that the measured stretch holds one steady level.
        listenToMixer(2 * kBlockFrames);
        const Heard heard = listenToMixer(9600);
        EXPECT_NEAR(heard.level(440), 0.25f, 0.01f);
        // Exactly zero: a full pan to the left must leave nothing on the right.
        EXPECT_EQ(heard.level(440, Heard::Right), 0);

        listenToMixer(2400);
        // The sound has run out by now, but the status only turns to PlayEnd when the server runs.
        runStreamServer();
        EXPECT_EQ(player.status(), Status::PlayEnd);
    }
}

TEST_F(StreamPlayerTest, StaysPreparingAndSilentThroughOneServerCall) {
    StreamPlayer& player = *StreamPlayer::create();
    player.start({.bytes = disc::writeStream(tone(440, 1))});
    // The header is read within start(), so the length is known before any server call.
    EXPECT_EQ(player.info().frames, 24000u);
    runStreamServer();
    EXPECT_EQ(player.status(), Status::Preparing);
    EXPECT_EQ(listenToMixer(512).peak(), 0);
    runStreamServer();
    EXPECT_EQ(player.status(), Status::Playing);
}

TEST_F(StreamPlayerTest, LoopsAndPausesWithoutAClick) {
    // The loop starts at the tone's crest, the worst place for the codec.
    disc::Pcm pcm = tone(100, 0.1f, true, 32000);
    // A period is 32000 / 100 = 320 samples, so moving the start by 80 puts the crest first. The
    // tone holds ten whole periods and still joins up end to start.
    std::ranges::rotate(pcm.samples, pcm.samples.begin() + 80);
    StreamPlayer& player = play(disc::writeStream(pcm));
    Heard heard = listenToMixer(kSampleRate);
    EXPECT_GT(heard.level(100), 0.3f);
    EXPECT_LT(heard.largestStep(), 0.006f);

    player.pause(true);
    // The first stretch after the pause may still hold the fade-out, so it is only checked for
    // clicks. Silence and a fixed position are required after it.
    heard = listenToMixer(1024);
    EXPECT_LT(heard.largestStep(), 0.01f);
    const u64 position = player.framesPlayed();
    EXPECT_EQ(listenToMixer(1024).peak(), 0);
    EXPECT_EQ(player.framesPlayed(), position);
}

TEST_F(StreamPlayerTest, DiesAwayWithoutAClickWhenDestroyedInMidWave) {
    // Different waits cut the wave at different heights, where an abrupt stop would make jumps of
    // different sizes.
    for (const u32 frames : {0, 128, 256}) {
        StreamPlayer& player = play(disc::writeStream(tone(100, 1)));
        Heard heard = listenToMixer(frames + 1024);
        StreamPlayer::destroy(&player);
        // The output after the destruction is joined to what came before, so a jump at the very
        // moment of the cut is measured too.
        std::ranges::copy(listenToMixer(2 * kBlockFrames).samples, std::back_inserter(heard.samples));
        EXPECT_LT(heard.largestStep(), 0.01f);
        EXPECT_EQ(listenToMixer(kBlockFrames).peak(), 0);
    }
}

TEST_F(StreamPlayerTest, TracksStayInStepWithTheirOwnVolumes) {
    MultiTrackPlayer& player = *MultiTrackPlayer::create(2);
    player.start({.bytes = disc::writeMultiTrack(
                      {disc::writeStream(tone(300, 0.1f, true)), disc::writeStream(tone(500, 0.1f, true))})});
    // A silenced track must keep running; otherwise the positions compared at the end would drift
    // apart.
    player.track(0).setVolume(kSilentVolume);
    serve();
    // Pausing and resuming in the middle checks that both tracks stop and go on together.
    player.pause(true);
    listenToMixer(1024);
    player.pause(false);

    const Heard heard = listenToMixer(kSampleRate / 2);
    EXPECT_EQ(player.status(), MultiTrackStatus::Playing);
    EXPECT_LT(heard.level(300), 0.001f);
    EXPECT_GT(heard.level(500), 0.3f);
    EXPECT_EQ(player.track(0).framesPlayed(), player.track(1).framesPlayed());
}

TEST_F(StreamPlayerTest, DamagedFilesFailOrPlayButNeverCrash) {
    const disc::Blob good = disc::writeStream(tone(440, 0.05f, true));
    testing::internal::CaptureStderr();
    // Each cut must be reported as an error, including the half file, whose header is whole.
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{50}, good.size() / 2}) {
        EXPECT_EQ(play({good.begin(), good.begin() + size}).status(), Status::Error) << size;
    }
    // The generator keeps its default seed, so every run damages the same bytes and a failure can
    // be repeated.
    std::mt19937 random;
    for (int round = 0; round < 300; ++round) {
        disc::Blob file = good;
        // One byte is hit within the first 50, where the header lies, and one anywhere. The
        // outcome is not checked, since some changes leave a playable file; getting through all
        // rounds is the test.
        file[random() % 50] = random();
        file[random() % file.size()] = random();
        // Destroying each player keeps 300 of them from piling up.
        StreamPlayer::destroy(&play(file));
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
