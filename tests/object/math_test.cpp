/*
 * Checks the basic maths: angle wrapping, rounding, rotation matrices, distances to a segment and
 * 16-bit floats. Where an operation has an inverse, values are sent there and back; elsewhere the
 * expected numbers are worked out by hand. Vectors are compared by the distance between them, so
 * one tolerance covers all three components.
 */
#include <gtest/gtest.h>

#include "object/math/half_float.h"
#include "object/math/line.h"
#include "object/math/matrix.h"

namespace {

void expectNear(const cVec& actual, const cVec& expected) {
    EXPECT_LT(kelVu0LengthAB(actual, expected), 1e-4f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Math, AnglesWrapAndValuesRound) {
    EXPECT_FLOAT_EQ(Adjust_theta(3.5f), 3.5f - kTwoPi);
    EXPECT_FLOAT_EQ(Adjust_theta(-3.5f), kTwoPi - 3.5f);
    EXPECT_FLOAT_EQ(Adjust_theta(2), 2);
    // The wrapped range includes -pi but not pi, unlike the arc tangent below, which does return
    // +pi.
    EXPECT_FLOAT_EQ(Adjust_theta(kPi), -kPi);
    EXPECT_FLOAT_EQ(kelVu0Atan2(0, -1), kPi);
    EXPECT_FLOAT_EQ(RoundFloat(7.4f, 2), 8);
    // The result fits adding half a step and dropping the fraction: -1.7 + 0.5 = -1.2, which
    // becomes -1.
    EXPECT_FLOAT_EQ(RoundFloat(-1.7f, 1), -1);
    // A step of zero yields 0 and not a division by zero.
    EXPECT_FLOAT_EQ(RoundFloat(1, 0), 0);
}

TEST(Math, EulerAnglesSurviveAMatrixInEveryOrder) {
    cVec turned;
    // Y comes first and carries z onto x, which the X turn then leaves alone. With X first the
    // vector would end on the y axis.
    VecRotVec(turned, V0011, {kHalfPi, kHalfPi, 0}, RotOrder::YXZ);
    expectNear(turned, V1001);

    const cVec angles{0.3f, -1.1f, 0.7f};
    for (u8 order = 0; order < 6; ++order) {
        cMatrix m, inverse;
        // The uneven scale has to be divided out before angles can be read back. The angles stay
        // inside a quarter turn, so whichever is the middle one has a single solution.
        MtxInitCoord(m, {1, 2, 3}, angles, {2, 3, 4}, RotOrder{order});
        cVec found;
        MtxGetRotVec(found, m, RotOrder{order});
        expectNear(found, angles);
        MtxInverse(inverse, m);
        expectNear(cVec{5, 6, 7} * m * inverse, {5, 6, 7});
    }
}

TEST(Math, RotationAboutALineKeepsItsPivot) {
    cMatrix m;
    // The axis is not of unit length, so it must be normalised. Relative to the pivot the point is
    // (0, 0, 1), which turns to (1, 0, 0) and lands on (2, 0, 0).
    MtxInitRotAxisPos(m, {0, 5, 0}, kHalfPi, {1, 0, 0});
    expectNear(cVec{1, 0, 1} * m, {2, 0, 0});
    MtxInitRotAxisPos(m, {1, 1, 1}, kTwoPi / 3, {});
    expectNear(V1001 * m, V0101);
}

TEST(Math, DistanceToASegmentNamesItsRegion) {
    const struct {
        cVec point;
        f32 distance;
        LenPosLineReslt region;
    } cases[] = {
        {{5, 3, 0}, 3, LenPosLineReslt::Between},
        {{12, 0, 0}, 2, LenPosLineReslt::Second},
        {{-1, 1, 0}, std::sqrt(2.0f), LenPosLineReslt::First},
    };
    for (const auto& [point, distance, region] : cases) {
        LenPosLineReslt found{};
        EXPECT_NEAR(LengthPositionToGivenLine(point, {}, {10, 0, 0}, found), distance, 1e-5f);
        EXPECT_EQ(found, region);
        EXPECT_NEAR(GetDistCalcPointSegment({}, {10, 0, 0}, point), distance, 1e-5f);
    }
    // Both ends coincide, so this is the distance to a point, without dividing by the zero length.
    EXPECT_EQ(GetDistCalcPointSegment({}, {}, {0, 2, 0}), 2);
}

TEST(Math, EveryHalfFloatSurvivesAndLargeValuesSaturate) {
    for (u32 half = 0; half <= 0xffff; ++half) {
        // Each bit pattern is an ordinary number, with none set aside for infinity or NaN. The
        // largest is therefore 65536 * (1 + 1023/1024) = 131008.
        ASSERT_EQ(F32toF16(F16toF32(half)), half);
    }
    EXPECT_EQ(F16toF32(0x7fff), 131008);
    EXPECT_EQ(F32toF16(1), 0x3c00);
    // Above 65536 the steps are 64 wide: 4464 / 64 = 69.75, which rounds to 70, or 0x46.
    EXPECT_EQ(F32toF16(70000), 0x7c46);
    EXPECT_EQ(F32toF16(-1e9f), 0xffff);
    EXPECT_EQ(F32toF16(1e-30f), 0);
}

}  // namespace
