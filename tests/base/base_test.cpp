/*
 * Pins the edge cases of the bit set, the bounded byte view and the float helpers, where input out
 * of range must give a plain result such as zero, null or an empty view.
 */
#include <gtest/gtest.h>

#include "base/bit_set.h"
#include "base/bytes.h"
#include "base/float_math.h"

namespace {

TEST(BitSet, CountsFromTheMostSignificantBitAndIgnoresNumbersOutside) {
    BitSet<64> bits;
    for (const u32 number : {0u, 33u, 64u, ~0u}) {
        bits.set(number);
    }
    // Number 33 is bit 1 of word 1, so it shows as 0x80000000 >> 1; 64 and ~0u leave no trace.
    EXPECT_EQ(bits.words, (std::array<u32, 2>{0x80000000, 0x40000000}));
    EXPECT_FALSE(bits.has(64));
}

TEST(Bytes, NothingOutsideTheViewIsReached) {
    alignas(4) std::array<u8, 8> memory{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    const Bytes view = Bytes(memory).sub(0, 6);
    EXPECT_EQ(view.read<u32>(2), 0x66656463u);
    EXPECT_EQ(view.read<u32>(3), 0u);
    EXPECT_EQ(view.text(4), "ef");
    EXPECT_FALSE(view.from(6));
    EXPECT_FALSE(view.sub(2, ~std::size_t{0}));
    // With a 64-bit size_t this asks for 2^62 + 1 elements, whose byte count wraps to 4 and would
    // seem to fit.
    EXPECT_TRUE(view.array<u32>(0, (~std::size_t{0} >> 2) + 2).empty()) << "the byte count wraps";
    EXPECT_EQ(view.at<u32>(1), nullptr) << "not aligned";
}

TEST(FloatMath, StaysFiniteAndSaturates) {
    EXPECT_EQ(base::divide(0, 0), 0);
    EXPECT_EQ(base::divide(-1, 0), -base::kFloatLimit);
    EXPECT_EQ(base::sqrt(-4), 2);
    EXPECT_EQ(base::acos(1.5f), 0);
    EXPECT_EQ(base::toInt(3e9f), 0x7fffffff);
    EXPECT_EQ(base::toInt(-1.9f), -1);
    EXPECT_EQ(base::toInt<u8>(-5), 0);
    EXPECT_EQ(base::toInt(std::nanf("")), 0);
}

}  // namespace
