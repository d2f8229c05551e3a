// The game's random numbers. They are seeded once, at system start, so a run repeats from power-on.
#pragma once

#include <span>

#include "base/types.h"

void SeedRandom();

// A digest of the state of the global generators.
u64 RandomStateHash();

// The main generator, MT19937.
u32 irand();
// For tests: the next answers of irand (and so of everything drawn from it), at most 16; an empty list ends the script.
void ScriptRandomDraws(std::span<const u32> draws);
u32 ScriptedDrawsLeft();
f32 fRand0_1();  // [0, 1)
f32 fRand1_1();  // [-1, 1)
f32 frand(f32 a, f32 b);

inline bool coinFlip() {
    return (irand() & 1) != 0;
}

template <typename T, std::size_t Count>
T pickRandom(const T (&choices)[Count]) {
    return choices[irand() % Count];
}

// The byte generator.
u8 Rnd();

// The multiplicative generator: [0, 2), despite the name.
f32 fRandLcg0_1();

// For callers that keep a repeatable stream of their own in `state`.
u32 irandSeed(u32& state);
f32 Lcg1664525Float(u32& state);  // [0, 1)
f32 fRandSeed1_1(u32& state);     // [-1, 1)
f32 frandSeed(u32& state, f32 a, f32 b);
