/*
 * Compares the generators with a standard one and with known values, and checks the upper bound of
 * the random floats.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(Random, GeneratorsStartFromTheirSeeds) {
    SeedRandom();
    std::mt19937 reference(0xd8a9523d);
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_EQ(irand(), reference());
    }
    EXPECT_EQ(Rnd(), 245);
    u32 state = 1;
    // One step of the generator: 1 * 1664525 + 1013904223.
    EXPECT_EQ(irandSeed(state), 1015568748u);
}

TEST(Random, FloatsStayBelowTheirUpperBound) {
    // About one draw in 2^25 would round up to the bound.
    SeedRandom();
    f32 highest = 0;
    for (int draw = 0; draw < 1 << 26; ++draw) {
        highest = std::max(highest, fRandLcg0_1());
    }
    // The bound is 2, so the highest draw must be the last float below it.
    EXPECT_EQ(highest, std::nextafter(2.0f, 0.0f));
}

}  // namespace
