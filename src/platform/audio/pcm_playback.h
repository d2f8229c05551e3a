// Plays mono or stereo PCM of any rate into the mixer's blocks while a decoder keeps appending to it. A stream player
// or a movie player owns one and calls it from its `Source::mixInto`.
#pragma once

#include <vector>

#include "platform/audio/mixer.h"

namespace platform::audio {

class PcmPlayback {
public:
    static constexpr u32 kMaxChannels = 2;

    // Where each of the source's channels goes.
    using Gains = std::array<StereoGain, kMaxChannels>;

    PcmPlayback() = default;
    PcmPlayback(u32 rate, u32 channels);

    // Whole frames, with their channels interleaved.
    void append(std::span<const s16> samples);
    // Makes room for `frames` frames in all at once, so that appending them never moves what is held: a stream's
    // samples, moved while it grows, would be held twice for a moment.
    void reserve(u64 frames) { samples_.reserve(frames * channels_); }

    // From now on `start` follows the frame before `end`. An empty range turns the loop off.
    void setLoop(u64 start, u64 end);

    u64 framesAppended() const { return samples_.size() / channels_; }
    // How many frames must have been appended for the next block to be whole.
    u64 framesNeeded() const;
    // Repeats of the loop included.
    u64 framesPlayed() const { return (position_ >> 32) + framesRepeated_; }
    // It has played all that it holds, and waits there.
    bool isDrained() const { return (position_ >> 32) >= framesAppended() && !loops(); }

    // Adds the next block, during which the gains move to `gains`.
    void mixInto(StereoBlock& output, const Gains& gains);

private:
    bool loops() const { return loopStart_ < loopEnd_; }
    f32 sampleAt(u64 frame, u32 channel) const;
    f32 interpolate(u32 channel) const;
    void advance();

    std::vector<s16> samples_;
    u32 channels_ = 1;
    u64 step_ = 0;      // frames, 32.32
    u64 position_ = 0;  // frames, 32.32
    u64 loopStart_ = 0;
    u64 loopEnd_ = 0;
    u64 framesRepeated_ = 0;
    Gains gains_{};
};

}  // namespace platform::audio
