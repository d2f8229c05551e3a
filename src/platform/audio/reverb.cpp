/*
 * Adds a block of stereo sound and its echoes to the output. set() picks the room and rebuilds the
 * delay lines only when the type changes. process() runs a mono mix of the input through two
 * diffusers in series and then into four feedback lines, whose contents carry over from block to
 * block.
 */
#include "platform/audio/reverb.h"

#include <cmath>

namespace platform::audio {

namespace {

struct Room {
    f32 size;          // scales the delays
    f32 decaySeconds;  // until it has fallen by 60 dB
};

// Indexed by the effect's number, so the rows must keep that order. Each type but Off needs a size
// above 0, since oldest() reads a line without checking that it has samples.
constexpr Room kRooms[base::toNumber(EffectType::Count)] = {
    {},                                    // Off
    {.size = 0.5f, .decaySeconds = 0.5f},  // Room
    {.size = 0.6f, .decaySeconds = 0.7f},  // StudioA
    {.size = 0.8f, .decaySeconds = 1.0f},  // StudioB
    {.size = 1.0f, .decaySeconds = 1.5f},  // StudioC
    {.size = 1.5f, .decaySeconds = 2.2f},  // Hall
    {.size = 2.2f, .decaySeconds = 4.0f},  // Space
    {.size = 6.0f, .decaySeconds = 3.0f},  // Echo
    {.size = 6.0f, .decaySeconds = 0.5f},  // Delay
    {.size = 0.2f, .decaySeconds = 0.8f},  // Pipe
};

// In frames, without common factors.
constexpr std::size_t kDiffuserLengths[] = {241, 557};
constexpr f32 kLineLengths[] = {1433, 1777, 2111, 2539};

constexpr f32 kDiffusion = 0.6f;
constexpr f32 kBrightness = 0.55f;

// Keeps a silent room's samples out of the denormal range, where arithmetic is slow.
constexpr f32 kFloor = 1e-10f;

}  // namespace

// The cursor stands on the oldest sample, which is overwritten here, so oldest() has to be read
// first. A line of 716 samples gives a value back 716 pushes later.
void Reverb::DelayLine::push(f32 value) {
    samples[cursor] = value;
    cursor = cursor + 1 == samples.size() ? 0 : cursor + 1;
}

void Reverb::set(const EffectRecord& effect) {
    const EffectType type = effect.type < EffectType::Count ? effect.type : EffectType::Off;
    if (type != type_) {
        build(type);
    }
    depth_ = {static_cast<f32>(effect.depthLeft) / EffectRecord::kFullDepth,
              static_cast<f32>(effect.depthRight) / EffectRecord::kFullDepth};
}

void Reverb::build(EffectType type) {
    type_ = type;
    if (type == EffectType::Off) {
        return;
    }
    const Room& room = kRooms[base::toNumber(type)];
    for (std::size_t i = 0; i < diffusers_.size(); ++i) {
        diffusers_[i] = {.samples = std::vector<f32>(kDiffuserLengths[i]), .gain = kDiffusion};
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const f32 length = kLineLengths[i] * room.size;
        // The gain spreads the 60 dB over the trips through the line: one a tenth as long as the
        // decay gets 0.001^0.1, about 0.5, and ten trips leave 0.001.
        lines_[i] = {.samples = std::vector<f32>(static_cast<std::size_t>(length)),
                     .gain = std::pow(1e-3f, length / (room.decaySeconds * kSampleRate))};
    }
}

void Reverb::process(const StereoBlock& input, StereoBlock& output) {
    for (u32 i = 0; i < kBlockFrames; ++i) {
        // `input` is read again below, so it must not be the same block as `output`.
        output.left[i] += input.left[i];
        output.right[i] += input.right[i];
    }
    if (type_ == EffectType::Off) {
        return;
    }
    for (u32 i = 0; i < kBlockFrames; ++i) {
        f32 feed = (input.left[i] + input.right[i]) / 2 + kFloor;
        // An all-pass filter: it smears the sound in time but keeps the strength of each
        // frequency.
        for (DelayLine& diffuser : diffusers_) {
            const f32 delayed = diffuser.oldest();
            const f32 stored = feed + delayed * diffuser.gain;
            diffuser.push(stored);
            feed = delayed - stored * diffuser.gain;
        }
        f32 sum = 0;
        for (DelayLine& line : lines_) {
            // A low-pass filter, so that high frequencies die away sooner than low ones.
            line.damped += (line.oldest() * line.gain - line.damped) * kBrightness;
            sum += line.damped;
        }
        // Each line's output less half their sum: a reflection, which loses no energy.
        for (DelayLine& line : lines_) {
            // Outputs of 1, 0, 0 and 0 become 0.5, -0.5, -0.5 and -0.5, whose squares still add up
            // to 1.
            line.push(feed + line.damped - sum / 2);
        }
        output.left[i] += (lines_[0].damped - lines_[2].damped) * depth_.left;
        output.right[i] += (lines_[1].damped - lines_[3].damped) * depth_.right;
    }
}

}  // namespace platform::audio
