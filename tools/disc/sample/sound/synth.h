// A small synthesiser for the sample disc's sounds: a sound is a few layers, each a sweep with an envelope.
#pragma once

#include "disc/formats/stream_writer.h"

namespace disc {

// Mono, with full scale at 1.
using Wave = std::vector<f32>;

// Of a phase in turns, which is not negative.
f32 sineOfTurns(double turns);

enum class Timbre {
    Sine,
    Hollow,  // odd harmonics
    Bell,    // partials that are no harmonics
    Noise,   // a band around the frequency
    VowelA,
    VowelO,
    VowelE,
};

struct Layer {
    Timbre timbre = Timbre::Sine;
    f32 fromHz = 440;
    f32 toHz = fromHz;
    f32 seconds = 0.1f;
    f32 gain = 1;
    f32 at = 0;           // seconds into the sound
    f32 attack = 0.002f;  // seconds; then it dies away over the rest
    bool sustained = false;
};

// Its peak is at `peak`.
Wave renderLayers(const std::vector<Layer>& layers, u32 rate, f32 peak = 0.9f);

// Blends the end into the start, which shortens the wave and lets it repeat without a seam.
void closeLoop(Wave& wave);

void normalise(Wave& wave, f32 peak);

Pcm toPcm(const Wave& interleaved, u32 rate, u32 channels, bool loops);

}  // namespace disc
