/*
 * Turns descriptions of layered sounds into samples. renderLayers runs an Oscillator for each
 * layer, shapes it with envelope, adds it to a shared wave and scales the sum. closeLoop can then
 * make the ends of a wave meet, and toPcm converts the result to 16 bits. Pitch is counted in
 * turns, whole cycles of the wave, which sineOfTurns looks up in one table.
 */
#include "disc/sample/sound/synth.h"

#include "base/float_math.h"

namespace disc {

namespace {

constexpr u32 kSineSteps = 4096;

// Filled during start-up, so initialisers of globals in other source files must not rely on
// sineOfTurns.
const std::array<f32, kSineSteps> kSine = [] {
    std::array<f32, kSineSteps> table{};
    for (u32 i = 0; i < kSineSteps; ++i) {
        table[i] = std::sin(kTwoPi * static_cast<f32>(i) / kSineSteps);
    }
    return table;
}();

// A resonant band-pass filter that stays stable while its frequency moves.
class Band {
public:
    f32 pass(f32 input, f32 turnsPerSample, f32 sharpness) {
        // The tangent runs off to infinity at half a turn per sample, hence the limit just below
        // it.
        const f32 g = std::tan(kPi * std::min(turnsPerSample, 0.45f));
        const f32 band = (first_ + g * (input - second_)) / (1 + g * (g + 1 / sharpness));
        first_ = 2 * band - first_;
        second_ += 2 * g * band;
        // At its centre the filter amplifies by `sharpness`; dividing brings that peak back to 1.
        return band / sharpness;
    }

private:
    f32 first_ = 0;
    f32 second_ = 0;
};

class Oscillator {
public:
    Oscillator(Timbre timbre, u32 rate, u32 seed) : timbre_(timbre), rate_(static_cast<f32>(rate)), seed_(seed) {}

    f32 next(f32 hz) {
        phase_ += hz / rate_;
        switch (timbre_) {
            case Timbre::Sine: return partial(1);
            case Timbre::Hollow: return partial(1) + partial(3) / 4 + partial(5) / 9;
            case Timbre::Bell: return partial(1) * 0.7f + partial(2.76) * 0.3f + partial(4.07) * 0.15f;
            // A lower band is narrower and lets less noise through, so the root evens out the
            // loudness: at a hundredth of the rate it is 10.
            case Timbre::Noise: return bands_[0].pass(noise(), hz / rate_, 1.2f) * base::sqrt(rate_ / hz) * 0.6f;
            case Timbre::VowelA: return vowel(750, 1250);
            case Timbre::VowelO: return vowel(480, 850);
            case Timbre::VowelE: return vowel(560, 1900);
        }
        return 0;
    }

private:
    f32 partial(double ratio) const { return sineOfTurns(phase_ * ratio); }

    f32 noise() {
        seed_ = seed_ * 1664525 + 1013904223;
        return static_cast<f32>(static_cast<s32>(seed_)) * 0x1p-31f;
    }

    // A breathy saw through the mouth's two resonances.
    f32 vowel(f32 firstHz, f32 secondHz) {
        const f32 throat = static_cast<f32>(phase_ - std::floor(phase_)) * 2 - 1 + noise() * 0.15f;
        return 3 * bands_[0].pass(throat, firstHz / rate_, 5) + 2 * bands_[1].pass(throat, secondHz / rate_, 8);
    }

    Timbre timbre_;
    f32 rate_;
    u32 seed_;
    // Grows without being wrapped to one turn, as a wrap would make partials with ratios such as
    // 2.76 jump.
    double phase_ = 0;
    std::array<Band, 2> bands_;
};

f32 envelope(const Layer& layer, f32 time) {
    if (layer.sustained) {
        return 1;
    }
    if (time < layer.attack) {
        return time / layer.attack;
    }
    // Falls from 1 at the end of the attack to 0 at the layer's end. Halfway, a vowel is at 0.5
    // and the other timbres at 0.125.
    const f32 left = (layer.seconds - time) / (layer.seconds - layer.attack);
    return layer.timbre >= Timbre::VowelA ? left : left * left * left;
}

}  // namespace

f32 sineOfTurns(double turns) {
    // Takes the table step below, without blending: 1.25 turns give 5120, which wraps to 1024, the
    // crest. Turns must not be negative.
    return kSine[static_cast<u64>(turns * kSineSteps) % kSineSteps];
}

Wave renderLayers(const std::vector<Layer>& layers, u32 rate, f32 peak) {
    Wave wave;
    u32 seed = 0;
    for (const Layer& layer : layers) {
        const auto first = static_cast<std::size_t>(layer.at * rate);
        const auto length = static_cast<std::size_t>(layer.seconds * rate);
        wave.resize(std::max(wave.size(), first + length));
        // The seed runs on from layer to layer, so two equal noise layers differ, yet each render
        // comes out the same.
        Oscillator oscillator(layer.timbre, rate, seed += 7919 + static_cast<u32>(layer.fromHz));
        // A constant ratio per sample makes the glide even to the ear: from 400 to 100 Hz it
        // passes 200 halfway. Both frequencies must be above zero.
        const f32 sweep = std::pow(layer.toHz / layer.fromHz, 1.0f / static_cast<f32>(length));
        f32 hz = layer.fromHz;
        for (std::size_t i = 0; i < length; ++i, hz *= sweep) {
            wave[first + i] += oscillator.next(hz) * layer.gain * envelope(layer, static_cast<f32>(i) / rate);
        }
    }
    normalise(wave, peak);
    return wave;
}

// Blends the last fifth into the start and cuts it off. Of 1000 samples 800 remain, and the new
// first one is the old number 800, which followed the new last one. The roots keep the power level
// through the blend.
void closeLoop(Wave& wave) {
    const std::size_t overlap = wave.size() / 5;
    const std::size_t length = wave.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const f32 share = static_cast<f32>(i) / static_cast<f32>(overlap);
        wave[i] = wave[i] * base::sqrt(share) + wave[length + i] * base::sqrt(1 - share);
    }
    wave.resize(length);
}

void normalise(Wave& wave, f32 peak) {
    f32 loudest = 0;
    for (const f32 value : wave) {
        loudest = std::max(loudest, std::fabs(value));
    }
    const f32 gain = base::divide(peak, loudest);
    for (f32& value : wave) {
        value *= gain;
    }
}

// Expects values from -1 to 1, which become -32767 to 32767. A looping sound repeats from its
// first sample.
Pcm toPcm(const Wave& interleaved, u32 rate, u32 channels, bool loops) {
    Pcm pcm{.rate = rate, .channels = channels, .samples = std::vector<s16>(interleaved.size())};
    std::ranges::transform(interleaved, pcm.samples.begin(), [](f32 value) { return base::toInt<s16>(value * 32767); });
    if (loops) {
        pcm.loopStart = 0;
    }
    return pcm;
}

}  // namespace disc
