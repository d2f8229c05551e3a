/*
 * Plays samples at any pitch and mixes them, core by core, through that core's reverb. Positions
 * and steps are fixed-point numbers with the frame in the upper 32 bits and the fraction in the
 * lower. Gains slide from `gain` to `target` within each block, and a retired voice moves to a
 * tail that fades while its slot is free for a new sound.
 */
#include "platform/audio/voice_bank.h"

#include "base/float_math.h"

namespace platform::audio {

namespace {

constexpr f32 kOneFrame = 0x1p32f;
// The lower limit also keeps the step from becoming 0, which would hold a voice on one frame for
// ever.
constexpr f32 kSlowestStep = 1.0f / 1024;
constexpr f32 kFastestStep = 64;
constexpr f32 kInaudibleGain = 1e-3f;

f32 interpolate(s16 from, s16 to, u64 position) {
    // 15 bits of fraction are the most that fit: the widest jump, 65535 * 32767, is just below the
    // s32 limit.
    const auto fraction = static_cast<s32>(static_cast<u32>(position) >> 17);
    return static_cast<f32>(from * 0x8000 + (to - from) * fraction) / 0x8000;
}

}  // namespace

void VoiceBank::reset() {
    voices_ = {};
    tails_ = {};
    for (Reverb& reverb : reverbs_) {
        reverb.set({});
    }
}

void VoiceBank::start(s32 index, std::span<const s16> frames, const SampleRecord& sample,
                      const VoiceSettings& settings) {
    // Starting at the full gain avoids a fade-in. The frames are not copied, so they must outlive
    // the voice and its tail. change() reads the sample's rate, so it comes second.
    voices_[index] = {.frames = frames, .sample = sample, .gain = settings.gain};
    change(index, settings);
}

void VoiceBank::change(s32 index, const VoiceSettings& settings) {
    Voice& voice = voices_[index];
    const f32 step = static_cast<f32>(voice.sample.rate) / kSampleRate * settings.pitchRatio;
    voice.step = static_cast<u64>(base::clamp(step, kSlowestStep, kFastestStep) * kOneFrame);
    voice.target = settings.gain;
    voice.effectSend = settings.effectSend;
}

void VoiceBank::retire(s32 index, f32 decay) {
    if (isPlaying(index)) {
        // Replaces any older tail of the same slot.
        tails_[index] = voices_[index];
        tails_[index].decay = decay;
        voices_[index] = {};
    }
}

void VoiceBank::mixInto(StereoBlock& output) {
    for (s32 core = 0; core < kCoreCount; ++core) {
        StereoBlock sent;
        for (s32 index = core * kVoicesPerCore; index < (core + 1) * kVoicesPerCore; ++index) {
            voices_[index].mixInto(output, sent);
            tails_[index].mixTailInto(output, sent);
        }
        // Voices with an effect go into `sent` alone; process() adds their direct sound as well as
        // the echoes. It runs even without voices, so that the room rings on.
        reverbs_[core].process(sent, output);
    }
}

void VoiceBank::Voice::resample(MonoBlock& output) {
    const u64 end = u64{frames.size()} << 32;
    const u64 lastFrame = u64{frames.size() - 1} << 32;
    // If the whole block stays short of the last frame, each frame has a successor and no checks
    // are needed.
    if (position + step * kBlockFrames < lastFrame) {
        for (f32& value : output) {
            const s16* pair = frames.data() + (position >> 32);
            value = interpolate(pair[0], pair[1], position);
            position += step;
        }
        return;
    }

    const s16 afterLast = sample.loops() ? frames[sample.loopStart] : s16{0};
    for (f32& value : output) {
        if (position >= end && sample.loops()) {
            const u64 loopStart = u64{sample.loopStart} << 32;
            // The remainder handles steps longer than the loop: with 100 frames looping from 98,
            // position 105 is 5 past the end and lands on 98 + 5 % 2 = 99.
            position = loopStart + (position - end) % (end - loopStart);
        }
        if (position >= end) {
            value = 0;
            continue;
        }
        const std::size_t frame = position >> 32;
        value = interpolate(frames[frame], position < lastFrame ? frames[frame + 1] : afterLast, position);
        position += step;
    }
    if (position >= end && !sample.loops()) {
        frames = {};
    }
}

void VoiceBank::Voice::mixInto(StereoBlock& dry, StereoBlock& sent) {
    if (!isPlaying()) {
        return;
    }
    MonoBlock block;
    resample(block);
    addPanned(effectSend ? sent : dry, block, gain, target);
    gain = target;
}

void VoiceBank::Voice::mixTailInto(StereoBlock& dry, StereoBlock& sent) {
    if (!isPlaying()) {
        return;
    }
    // The fade is a factor per block: with a decay of 0.5, a gain of 1 on one side falls below
    // 0.001 after ten blocks.
    target = {gain.left * decay, gain.right * decay};
    mixInto(dry, sent);
    if (std::fabs(gain.left) + std::fabs(gain.right) < kInaudibleGain) {
        frames = {};
    }
}

}  // namespace platform::audio
