#include <benchmark/benchmark.h>

#include "platform/audio/stream_player.h"
#include "platform/audio/voice_bank.h"
#include "support/audio_test.h"

namespace {

using namespace platform::audio;

// One second of 48 voices, both reverbs and two stereo streams that are decoded as they play. The counter says how many
// times faster than real time that is.
void MixFullLoad(benchmark::State& state) {
    const disc::Pcm sample = tone(440, 0.25f, true);
    VoiceBank voices;
    for (s32 core = 0; core < kCoreCount; ++core) {
        voices.setEffect(core, {.type = EffectType::Hall, .depthLeft = 40, .depthRight = 40});
    }
    for (s32 voice = 0; voice < kVoiceCount; ++voice) {
        voices.start(voice, sample.samples, {.rate = sample.rate, .loopStart = 0},
                     {.pitchRatio = 0.5f + static_cast<f32>(voice) / 32, .gain = {0.02f, 0.03f}, .effectSend = true});
    }

    disc::Pcm music = tone(220, 4, false, 44100);
    music.channels = 2;
    const StreamFile file{.bytes = disc::writeStream(music)};
    const std::array players{StreamPlayer::create(), StreamPlayer::create()};

    std::vector<s16> output(2 * kSampleRate);
    for (auto _ : state) {
        for (StreamPlayer* player : players) {
            player->start(file);
        }
        runStreamServer();
        runStreamServer();
        mix(output);
    }
    state.counters["x_real_time"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    shutDownStreams();
}
BENCHMARK(MixFullLoad)->Unit(benchmark::kMillisecond);

}  // namespace
