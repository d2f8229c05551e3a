/*
 * Resamples appended PCM to the mixer's rate, with an optional loop. The position is a frame
 * number with a 32-bit fraction; each output frame interpolates there and then advances by the
 * step. When the data runs out the position waits, and playing goes on once more is appended.
 */
#include "platform/audio/pcm_playback.h"

#include <algorithm>

namespace platform::audio {

PcmPlayback::PcmPlayback(u32 rate, u32 channels)
    : channels_(std::clamp(channels, 1u, kMaxChannels)), step_((u64{rate} << 32) / kSampleRate) {}

void PcmPlayback::append(std::span<const s16> samples) {
    samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void PcmPlayback::setLoop(u64 start, u64 end) {
    loopStart_ = start;
    loopEnd_ = end;
}

u64 PcmPlayback::framesNeeded() const {
    constexpr u64 kLookAhead = 3;
    // The cubic reads two frames past the position. From position 0 at 48000, the answer is 128 +
    // 3 = 131.
    return ((position_ + step_ * kBlockFrames) >> 32) + kLookAhead;
}

f32 PcmPlayback::sampleAt(u64 frame, u32 channel) const {
    if (frame >= loopEnd_ && loops()) {
        // With a loop from 100 to 200, frame 201 reads frame 101.
        frame = loopStart_ + (frame - loopEnd_) % (loopEnd_ - loopStart_);
    }
    const u64 index = frame * channels_ + channel;
    return index < samples_.size() ? samples_[index] : 0;
}

// A cubic through the four frames around the position.
f32 PcmPlayback::interpolate(u32 channel) const {
    const u64 frame = position_ >> 32;
    // After a repeat, the frame before the loop's start is its last one; on the first pass it is
    // the one that really precedes it.
    const bool justWrapped = frame == loopStart_ && framesRepeated_ != 0 && loops();
    const f32 a = sampleAt(justWrapped ? loopEnd_ - 1 : std::max<u64>(frame, 1) - 1, channel);
    const f32 b = sampleAt(frame, channel);
    const f32 c = sampleAt(frame + 1, channel);
    const f32 d = sampleAt(frame + 2, channel);
    const f32 t = static_cast<f32>(static_cast<u32>(position_)) * 0x1p-32f;
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

void PcmPlayback::advance() {
    position_ += step_;
    // A loop shorter than one step has to wrap more than once.
    while (loops() && (position_ >> 32) >= loopEnd_) {
        position_ -= (loopEnd_ - loopStart_) << 32;
        framesRepeated_ += loopEnd_ - loopStart_;
    }
}

void PcmPlayback::mixInto(StereoBlock& output, const Gains& gains) {
    std::array<MonoBlock, kMaxChannels> blocks{};
    const u64 available = framesAppended();
    for (u32 i = 0; i < kBlockFrames && (position_ >> 32) < available; ++i) {
        for (u32 channel = 0; channel < channels_; ++channel) {
            blocks[channel][i] = interpolate(channel);
        }
        advance();
    }
    for (u32 channel = 0; channel < channels_; ++channel) {
        addPanned(output, blocks[channel], gains_[channel], gains[channel]);
    }
    // The next block's gains move on from here. They begin at zero, so the first block fades in.
    gains_ = gains;
}

}  // namespace platform::audio
