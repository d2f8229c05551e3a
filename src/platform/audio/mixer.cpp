/*
 * Sums all attached sources into stereo blocks and hands them to the host. The host may ask for
 * any number of frames: `mix` makes a new block when the last is used up and keeps the rest for
 * the next call.
 */
#include "platform/audio/mixer.h"

#include <utility>
#include <vector>

#include "base/float_math.h"

namespace platform::audio {

namespace {

struct Mixer {
    std::vector<Source*> sources;
    StereoBlock block;
    StereoBlock tails;  // what the next block starts from
    // Starts as used up, so the first call to `mix` makes a block.
    u32 framesTaken = kBlockFrames;
};

// Never destroyed, because sources with static lifetime detach themselves at exit.
Mixer& mixer() {
    static Mixer& instance = *new Mixer;
    return instance;
}

}  // namespace

Source::Source() {
    mixer().sources.push_back(this);
}

Source::~Source() {
    std::erase(mixer().sources, this);
}

void Source::leaveTail() {
    StereoBlock last;
    // Calls the derived class's mixInto, so a source must leave its tail before its own destructor
    // has finished.
    mixInto(last);
    addPanned(mixer().tails, last.left, {.left = 1}, {});
    addPanned(mixer().tails, last.right, {.right = 1}, {});
}

void mix(std::span<s16> output) {
    Mixer& m = mixer();
    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
        if (m.framesTaken == kBlockFrames) {
            // The tails open the new block and are emptied by the same step, so each is heard
            // once.
            m.block = std::exchange(m.tails, {});
            m.framesTaken = 0;
            for (Source* source : m.sources) {
                source->mixInto(m.block);
            }
        }
        output[i] = base::toInt<s16>(m.block.left[m.framesTaken]);
        output[i + 1] = base::toInt<s16>(m.block.right[m.framesTaken]);
        ++m.framesTaken;
    }
}

void addPanned(StereoBlock& __restrict output, const MonoBlock& __restrict input, StereoGain from, StereoGain to) {
    // The last frame stays one step short of `to`, which is where the next block begins.
    const f32 leftStep = (to.left - from.left) / kBlockFrames;
    const f32 rightStep = (to.right - from.right) / kBlockFrames;
    for (s32 i = 0; i < s32{kBlockFrames}; ++i) {
        output.left[i] += input[i] * (from.left + leftStep * static_cast<f32>(i));
        output.right[i] += input[i] * (from.right + rightStep * static_cast<f32>(i));
    }
}

f32 volumeGain(s32 volume) {
    // -200 is -20 dB, a gain of 0.1. Volumes above 0 count as 0, and the lowest gives true
    // silence.
    return volume <= kSilentVolume ? 0 : std::pow(10.0f, static_cast<f32>(std::min(volume, 0)) / 200);
}

}  // namespace platform::audio
