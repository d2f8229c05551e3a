// One core's effect: a network of four damped delay lines that feed each other. The effect types differ only in the
// size of the room and the time it rings.
#pragma once

#include <vector>

#include "platform/audio/driver_protocol.h"
#include "platform/audio/mixer.h"

namespace platform::audio {

class Reverb {
public:
    // A change of type empties the room; a change of depth does not.
    void set(const EffectRecord& effect);

    // Adds `input` and its reverberation to `output`.
    void process(const StereoBlock& input, StereoBlock& output);

private:
    struct DelayLine {
        std::vector<f32> samples;
        std::size_t cursor = 0;
        f32 gain = 0;
        f32 damped = 0;

        f32 oldest() const { return samples[cursor]; }
        void push(f32 value);
    };

    void build(EffectType type);

    EffectType type_ = EffectType::Off;
    StereoGain depth_;
    std::array<DelayLine, 2> diffusers_;
    std::array<DelayLine, 4> lines_;
};

}  // namespace platform::audio
