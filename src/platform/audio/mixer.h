// The one place where everything audible meets. Sources attach themselves; the host pulls the sum as its clock
// advances, so play time follows that clock. Game thread only.
#pragma once

#include <array>
#include <span>

#include "base/types.h"

namespace platform::audio {

inline constexpr u32 kSampleRate = 48000;

// Fills `output` with the next stereo frames, left sample first. The host calls it for all the time that passes, also
// when nobody listens.
void mix(std::span<s16> output);

// Sound is made in blocks of this many frames. A change of level is spread over one block.
inline constexpr u32 kBlockFrames = 128;

// Samples on the 16-bit scale.
using MonoBlock = std::array<f32, kBlockFrames>;

struct StereoBlock {
    MonoBlock left{};
    MonoBlock right{};
};

struct StereoGain {
    f32 left = 0;
    f32 right = 0;

    bool operator==(const StereoGain&) const = default;
};

// Adds `input` to `output` while the gain moves from `from` to `to`.
void addPanned(StereoBlock& output, const MonoBlock& input, StereoGain from, StereoGain to);

inline constexpr s32 kSilentVolume = -960;

// The gain of a volume in tenths of a decibel, from kSilentVolume to 0.
f32 volumeGain(s32 volume);

// Anything that sounds. It is heard from its construction to its destruction.
class Source {
public:
    Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    virtual ~Source();

    // Adds the next block to `output`.
    virtual void mixInto(StereoBlock& output) = 0;

protected:
    // Before it stops: the mixer takes one more block and lets it die away, since cutting a waveform off would click.
    void leaveTail();
};

}  // namespace platform::audio
