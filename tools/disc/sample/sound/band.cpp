/*
 * Turns a written Score into stereo PCM by phase modulation. The chords are parsed first, since
 * their number sets the length of the mix. The parts then add their notes to one interleaved
 * buffer, at frames worked out from tempo and swing. The echo is made before the drums go in, so
 * they stay dry, and levelling comes last.
 */
#include "disc/sample/sound/band.h"

#include <map>
#include <string>

#include "base/float_math.h"
#include "disc/sample/sound/synth.h"

namespace disc {

namespace {

constexpr u32 kRate = 32000;
constexpr s32 kStepsPerBar = 8;
constexpr f32 kTailSeconds = 1.5f;

// One sine bends the phase of another; the deeper it does, the brighter the note.
struct Instrument {
    f32 ratio;  // of the bending sine to the note
    f32 depth;  // in turns
    // Time for the bend's depth to fall to 1/e, about 37%; decaySeconds does the same for
    // loudness.
    f32 depthSeconds;
    f32 attack;
    f32 decaySeconds;
    f32 release;
    f32 vibrato;
    f32 gain;
    f32 side;  // -1 is left
};

// clang-format off
//                           ratio depth  for   attack  decay release vibrato gain   side
constexpr Instrument kBass   {1,   0.20f, 0.25f, 0.005f, 0.9f, 0.05f, 0,      0.42f, 0};
constexpr Instrument kKeys   {1,   0.22f, 0.35f, 0.004f, 0.9f, 0.12f, 0,      0.11f, -0.45f};
constexpr Instrument kMallet {4,   0.12f, 0.04f, 0.002f, 0.3f, 0.30f, 0,      0.12f, 0.55f};
constexpr Instrument kStrings{2,   0.07f, 9.00f, 0.500f, 9.0f, 0.60f, 0.002f, 0.05f, 0.2f};
constexpr Instrument kFlute  {1,   0.11f, 1.50f, 0.035f, 2.5f, 0.12f, 0.004f, 0.21f, 0.1f};
// clang-format on

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        // Empty words from doubled separators go, and so do words that start with '|', so a bar
        // line takes no time in a melody.
        if (end != 0 && text[0] != '|') {
            words.push_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

// In semitones above A4, from a name such as "C#4" or "Bb2".
s32 pitchOf(std::string_view name) {
    // A letter's index is its semitones above C, the blanks being the black keys, and A is at 9.
    // So "C#4" is 0 - 9 + 1 = -8 and "Bb2" is 11 - 9 - 1 - 24 = -25.
    constexpr std::string_view kScale = "C D EF G A B";
    const s32 accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return static_cast<s32>(kScale.find(name[0])) - 9 + accidental + 12 * (name.back() - '4');
}

Wave renderNote(const Instrument& instrument, s32 pitch, f32 seconds) {
    const f32 step = 440 * std::exp2(static_cast<f32>(pitch) / 12) / kRate;
    const f32 decay = std::exp(-1 / (instrument.decaySeconds * kRate));
    const f32 dulling = std::exp(-1 / (instrument.depthSeconds * kRate));
    Wave wave(static_cast<std::size_t>((seconds + instrument.release) * kRate));
    double phase = 1;
    f32 level = instrument.gain;
    f32 depth = instrument.depth;
    for (std::size_t i = 0; i < wave.size(); ++i, level *= decay, depth *= dulling) {
        const f32 time = static_cast<f32>(i) / kRate;
        // Rises over the attack, holds at 1, then falls from 1 at `seconds` to 0 where the wave
        // ends, so that a note neither starts nor stops with a click.
        const f32 edge = std::min({time / instrument.attack, 1 - (time - seconds) / instrument.release, 1.0f});
        phase += step * (1 + instrument.vibrato * std::min(time * 3, 1.0f) * sineOfTurns(time * 5));
        wave[i] = sineOfTurns(phase + depth * sineOfTurns(phase * instrument.ratio)) * level * edge;
    }
    return wave;
}

class Performance {
public:
    // Two steps make a beat, so a step lasts 30 / bpm seconds: 0.25 at 120.
    explicit Performance(const Score& score) : score_(score), stepSeconds_(30 / score.beatsPerMinute) {
        for (const std::string_view chord : split(score.chords, ' ')) {
            std::ranges::transform(split(chord, ','), std::back_inserter(chords_.emplace_back()), pitchOf);
        }
        // Two samples a frame. A loop is exactly as long as its bars; other pieces get 1.5 seconds
        // more for the last notes to ring.
        mix_.resize(2 * (frameAt(stepCount()) + (score.loops ? 0 : static_cast<std::size_t>(kTailSeconds * kRate))));
    }

    Pcm render() {
        using Chord = const std::vector<s32>&;
        follow(score_.bass, [this](char sign, Chord chord, s32 step, s32 length) {
            play(kBass, chord[0] + (sign == '5' ? 7 : sign == '8' ? 12 : 0), step, length);
        });
        follow(score_.keys, [this](char, Chord chord, s32 step, s32 length) { playChord(kKeys, chord, step, length); });
        follow(score_.strings ? "x-------" : "",
               [this](char, Chord chord, s32 step, s32 length) { playChord(kStrings, chord, step, length); });
        follow(score_.mallet, [this](char sign, Chord chord, s32 step, s32 length) {
            // '0' is the bass note itself, and a digit past the chord's last note throws.
            play(kMallet, chord.at(sign - '0') + 12, step, length);
        });
        playMelody();
        addEcho();
        playDrums();
        normalise(mix_, 0.7f);
        return toPcm(mix_, kRate, 2, score_.loops);
    }

private:
    s32 stepCount() const { return static_cast<s32>(chords_.size()) * kStepsPerBar; }

    std::size_t frameAt(s32 step) const {
        // Odd steps alone are late: at 120 bpm with swing 0.5, step 3 starts at frame 28000, not
        // 24000.
        const f32 late = step % 2 != 0 ? score_.swing : 0;
        return static_cast<std::size_t>((static_cast<f32>(step) + late) * stepSeconds_ * kRate);
    }

    template <typename Action>
    void follow(std::string_view pattern, Action action) {
        const auto signAt = [pattern](s32 step) { return pattern.empty() ? '.' : pattern[step % pattern.size()]; };
        for (s32 step = 0; step < stepCount(); ++step) {
            s32 length = 1;
            // Holds are counted through the pattern's repeat and across bar lines, so "x-------"
            // gives length 8. The note keeps the chord of the bar it began in.
            while (signAt(step + length) == '-') {
                ++length;
            }
            if (signAt(step) != '.' && signAt(step) != '-') {
                action(signAt(step), chords_[step / kStepsPerBar], step, length);
            }
        }
    }

    // What rings past the end sounds at the start, so that a loop has no seam.
    void add(const Wave& wave, s32 step, f32 side) {
        // The squares of the two gains add up to 1, which keeps the power even wherever the note
        // sits: the centre gives each side 0.707.
        const f32 left = base::sqrt((1 - side) / 2);
        const f32 right = base::sqrt((1 + side) / 2);
        std::size_t index = 2 * frameAt(step);
        for (const f32 value : wave) {
            // Index and size are both even here, so the jump to 0 keeps left and right in place.
            index = index < mix_.size() ? index : 0;
            mix_[index++] += value * left;
            mix_[index++] += value * right;
        }
    }

    void play(const Instrument& instrument, s32 pitch, s32 step, s32 length) {
        Wave& note = notes_[{&instrument, pitch, length}];
        if (note.empty()) {
            // The release starts a tenth of a step early, which parts a repeated note from the
            // next.
            note = renderNote(instrument, pitch, (static_cast<f32>(length) - 0.1f) * stepSeconds_);
        }
        add(note, step, instrument.side);
    }

    void playChord(const Instrument& instrument, std::span<const s32> chord, s32 step, s32 length) {
        // Leaves the first note to the bass part: "A2,G3,C4,E4" sounds G3, C4 and E4.
        for (const s32 pitch : chord.subspan(1)) {
            play(instrument, pitch, step, length);
        }
    }

    void playMelody() {
        s32 step = 0;
        for (const std::string_view word : split(score_.melody, ' ')) {
            const std::size_t colon = word.find(':');
            const s32 length = std::stoi(std::string(word.substr(colon + 1)));
            if (word[0] != '.') {
                play(kFlute, pitchOf(word.substr(0, colon)), step, length);
            }
            step += length;
        }
    }

    void playDrums() {
        using enum Timbre;
        const Wave kick = renderLayers({{Sine, 130, 42, 0.22f}}, kRate, 0.42f);
        const Wave snare = renderLayers({{Noise, 2600, 1700, 0.17f}, {Sine, 210, 160, 0.09f, 0.6f}}, kRate, 0.24f);
        const Wave hat = renderLayers({{Noise, 7500, 7000, 0.05f}}, kRate, 0.06f);
        follow(score_.drums, [&](char sign, const auto&, s32 step, s32) {
            add(sign == 'k' ? kick : sign == 's' ? snare : hat, step, sign == 'h' ? 0.35f : 0);
        });
    }

    // Each side comes back softly on the other, without its bass.
    void addEcho() {
        // Read from a copy, or the echo would pick up its own output and repeat again.
        const Wave dry = mix_;
        const auto size = static_cast<s64>(dry.size());
        const auto past = [&](s64 index) { return index >= 0 ? dry[index] : score_.loops ? dry[index + size] : 0; };
        // Doubled for the two channels, which keeps it even: at 120 bpm, 12000 frames or 24000
        // samples.
        const s64 delay = 2 * static_cast<s64>(1.5f * stepSeconds_ * kRate);
        constexpr s64 kBassCut = 2 * 12;
        for (s64 i = 0; i < size; ++i) {
            const s64 other = (i ^ 1) - delay;
            // Low notes hardly change within 12 frames, so taking away the sample that much
            // earlier on the same side nearly cancels them.
            mix_[i] += 0.13f * (past(other) - past(other - kBassCut));
        }
    }

    const Score& score_;
    f32 stepSeconds_;
    std::vector<std::vector<s32>> chords_;
    std::map<std::tuple<const Instrument*, s32, s32>, Wave> notes_;
    Wave mix_;
};

}  // namespace

Pcm perform(const Score& score) {
    return Performance(score).render();
}

}  // namespace disc
