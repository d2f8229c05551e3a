/*
 * Three independent generators keep their state here: irand feeds fRand0_1, fRand1_1 and frand,
 * Rnd steps a 16-bit state, and fRandLcg0_1 steps a 32-bit one. The seeded functions advance a
 * word owned by the caller instead, so they leave the shared streams alone. SeedRandom puts the
 * global states back to fixed values; a run repeats only if it then makes the same draws in the
 * same order.
 */
#include "core/random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <random>

namespace {

constexpr u32 kMainSeed = 0xd8a9523d;
constexpr u16 kByteSeed = 12580;
constexpr u32 kMultiplicativeSeed = 1643;

std::mt19937 mainGenerator;
u16 byteState = kByteSeed;
u32 multiplicativeState = kMultiplicativeSeed;

// Rounding to nearest would carry the largest values up to the excluded end of their range.
f32 toFloatTowardZero(u32 value) {
    // A float holds 24 significant bits. For 0x7fffffff the width is 31, so 7 low bits are
    // cleared, and 0x7fffff80 scaled by 2^-31 stays below 1.
    const int surplusBits = std::max(0, static_cast<int>(std::bit_width(value)) - 24);
    return static_cast<f32>(value >> surplusBits << surplusBits);
}

// [1, 2)
f32 nextMantissa(u32& state) {
    return std::bit_cast<f32>((irandSeed(state) & 0x7fffff) | std::bit_cast<u32>(1.0f));
}

f32 spreadBetween(f32 a, f32 b, f32 signedUnit) {
    const f32 half = (b - a) / 2;
    return (a + half) + half * signedUnit;
}

}  // namespace

namespace {

// Answers that irand gives before its generator's, for tests that fix the draws of a decision.
std::array<u32, 16> scriptedDraws{};
u32 scriptedCount = 0;
u32 scriptedNext = 0;

}  // namespace

void SeedRandom() {
    ScriptRandomDraws({});
    mainGenerator.seed(kMainSeed);
    byteState = kByteSeed;
    multiplicativeState = kMultiplicativeSeed;
}

u64 RandomStateHash() {
    // The draws come from a copy, so hashing does not advance the main stream.
    std::mt19937 ahead = mainGenerator;
    const u64 high = ahead() ^ byteState;
    return high << 32 | (ahead() ^ multiplicativeState);
}

void ScriptRandomDraws(std::span<const u32> draws) {
    scriptedCount = static_cast<u32>(std::min(draws.size(), scriptedDraws.size()));
    std::copy_n(draws.begin(), scriptedCount, scriptedDraws.begin());
    scriptedNext = 0;
}

u32 ScriptedDrawsLeft() {
    return scriptedCount - scriptedNext;
}

u32 irand() {
    if (scriptedNext < scriptedCount) {
        return scriptedDraws[scriptedNext++];
    }
    return static_cast<u32>(mainGenerator());
}

f32 fRand0_1() {
    return toFloatTowardZero(irand() >> 1) * 0x1p-31f;
}

f32 fRand1_1() {
    return (fRand0_1() - 0.5f) * 2;
}

f32 frand(f32 a, f32 b) {
    return spreadBetween(a, b, fRand1_1());
}

u8 Rnd() {
    // The first call after seeding gives 12580 * 5 = 62900, or 0xf5b4; with its bytes swapped to
    // 0xb4f5, it answers 0xf5.
    byteState = std::rotl(static_cast<u16>(byteState * 5), 8);
    return byteState & 0xff;
}

f32 fRandLcg0_1() {
    // An odd seed times an odd factor stays odd, so the state never sticks at 0.
    multiplicativeState *= 69069;
    return multiplicativeState == 0 ? 1 : toFloatTowardZero(multiplicativeState) * 0x1p-31f;
}

u32 irandSeed(u32& state) {
    return state = state * 1664525 + 1013904223;
}

f32 Lcg1664525Float(u32& state) {
    return nextMantissa(state) - 1;
}

f32 fRandSeed1_1(u32& state) {
    return 2 * nextMantissa(state) - 3;
}

f32 frandSeed(u32& state, f32 a, f32 b) {
    return spreadBetween(a, b, fRandSeed1_1(state));
}
