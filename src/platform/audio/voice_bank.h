// The sound processor: 48 voices that play samples from sound RAM, in two cores with a reverb each. The driver server
// owns it.
#pragma once

#include "platform/audio/reverb.h"
#include "platform/audio/sample_directory.h"

namespace platform::audio {

struct VoiceSettings {
    f32 pitchRatio = 1;
    StereoGain gain;
    bool effectSend = false;
};

class VoiceBank final : public Source {
public:
    void reset();

    void start(s32 index, std::span<const s16> frames, const SampleRecord& sample, const VoiceSettings& settings);
    void change(s32 index, const VoiceSettings& settings);
    bool isPlaying(s32 index) const { return voices_[index].isPlaying(); }

    // Both free the voice at once. What it played dies away within one block, or within a few when released.
    void stop(s32 index) { retire(index, 0); }
    void release(s32 index) { retire(index, 0.6f); }

    void setEffect(s32 core, const EffectRecord& effect) { reverbs_[core].set(effect); }

    void mixInto(StereoBlock& output) override;

private:
    struct Voice {
        std::span<const s16> frames;  // empty once it has ended
        SampleRecord sample;
        u64 position = 0;  // frames, 32.32
        u64 step = 0;
        StereoGain gain;
        StereoGain target;
        f32 decay = 0;  // of a tail's gain in each block
        bool effectSend = false;

        bool isPlaying() const { return !frames.empty(); }
        void resample(MonoBlock& output);
        void mixInto(StereoBlock& dry, StereoBlock& sent);
        void mixTailInto(StereoBlock& dry, StereoBlock& sent);
    };

    void retire(s32 index, f32 decay);

    std::array<Voice, kVoiceCount> voices_{};
    std::array<Voice, kVoiceCount> tails_{};  // cutting a waveform off would click
    std::array<Reverb, kCoreCount> reverbs_;
};

}  // namespace platform::audio
