/*
 * Runs the sound system frame by frame without the rest of the game and measures what the mixer
 * puts out. Tests call boot, then enterRoom, then run, which returns the samples of just those
 * frames as a Heard to be asked for levels, peaks and steps. The order within endFrame decides
 * which frame a change is first heard in, so the tests' frame counts rest on it.
 */
#include "support/audio_test.h"

#include <complex>
#include <numbers>

#include "platform/audio/mixer.h"
#include "player/pl00.h"

using platform::audio::kSampleRate;

namespace {

constexpr f32 kFullScale = 32768;

double angleAt(f32 hz, std::size_t frame, u32 rate) {
    return 2 * std::numbers::pi * hz * static_cast<double>(frame) / rate;
}

}  // namespace

disc::Pcm tone(f32 hz, f32 seconds, bool loops, u32 rate) {
    disc::Pcm pcm{.rate = rate, .samples = std::vector<s16>(std::lround(seconds * rate))};
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = static_cast<s16>(std::sin(angleAt(hz, i, rate)) * kFullScale / 2);
    }
    if (loops) {
        pcm.loopStart = 0;
    }
    return pcm;
}

// Measures one pitch as a Fourier sum does. The window fades both ends to 0, so that one tone
// hardly shows at the pitch of another. Its mean is 1 and a sine of height A sums to about frames
// * A / 2, so doubling gives back A: a tone at half of full scale reads 0.5.
f32 Heard::level(f32 hz, Side side) const {
    const std::size_t frames = samples.size() / 2;
    std::complex<double> sum;
    for (std::size_t i = 0; i < frames; ++i) {
        const double window = 1 - std::cos(angleAt(1, i, frames));
        sum += std::polar(window, angleAt(hz, i, kSampleRate)) * static_cast<double>(samples[2 * i + side]);
    }
    return static_cast<f32>(2 * std::abs(sum) / frames / kFullScale);
}

f32 Heard::peak() const {
    s32 largest = 0;
    for (const s16 sample : samples) {
        largest = std::max(largest, std::abs(sample));
    }
    return largest / kFullScale;
}

f32 Heard::largestStep() const {
    s32 largest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // Two samples back is the one before on the same side.
        largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    }
    return largest / kFullScale;
}

Heard listenToMixer(u32 frames) {
    Heard heard{.samples = std::vector<s16>(2 * frames)};
    platform::audio::mix(heard.samples);
    return heard;
}

AudioTest::AudioTest() {
    // What earlier tests left behind points into heaps that are gone.
    Snd = {};
    Snd.Init();
    // Drains the blocks that the mixer may still hold from an earlier test, so they are not heard
    // in this one.
    listenToMixer(2 * platform::audio::kBlockFrames);
    Sys.player = hero = SystemHeap.create<pl00>();
}

AudioTest::~AudioTest() {
    Snd.Release();
}

void AudioTest::boot(disc::FileSet files) {
    for (const char* bank : {"se/core.ses", "se/pl00.ses", "se/r100.ses"}) {
        // Adds an empty bank only where the test brings none.
        files.try_emplace(bank, disc::BankWriter().build());
    }
    if (!files.contains("bgm/bgm00.afd")) {
        files["bgm/bgm00.afd"] = disc::writeStreamTable({});
        files["bgm/bgm00.afs"] = disc::writeArchive({{0}});
    }
    mountDisc(files);
    runInTask([] { Snd.SystemDataLoad(); });
}

void AudioTest::enterRoom(RoomId room, const disc::PackageWriter& package) {
    // Set first, because Snd chooses the music by the current room.
    Sys.currentRoom = room;
    Sys.roomPackage = loadBlob(package.build());
    runInTask([] {
        Snd.RoomInit();
        Snd.RoomSetup();
        Snd.RoomBgmSet();
    });
}

void AudioTest::leaveRoom() {
    Snd.RoomEnd();
    // RoomEnd only begins the fade. The limit of 100 frames turns music that never ends into a
    // failure instead of a hang.
    for (int frame = 0; frame < 100 && !Snd.IsRoomEnd(); ++frame) {
        endFrame();
    }
    EXPECT_TRUE(Snd.IsRoomEnd());
    Snd.RoomRelease();
}

Heard AudioTest::run(int frames) {
    // Forgets what earlier frames left, those of leaveRoom included.
    heard_ = {};
    while (frames-- > 0) {
        endFrame();
    }
    return heard_;
}

void AudioTest::endFrame() {
    Snd.Move();
    DiscTest::endFrame();
    Snd.Update();
    // Mixed last, so that a frame's sound already has that frame's changes.
    const Heard frame = listenToMixer(kAudioFramesPerFrame);
    heard_.samples.insert(heard_.samples.end(), frame.samples.begin(), frame.samples.end());
}
