/*
 * Turns four points into polynomial coefficients once, then evaluates them for each `t`, so
 * `setBasePoint` must come before `getPoint`.
 */
#include "object/math/spline.h"

cSpline Spline;

void cSpline::setBasePoint(std::span<const cVec, 4> points) {
    // Lagrange interpolation: a row holds one point's share of each coefficient.
    constexpr f32 kBasis[4][4] = {
        {1, -11.0f / 6, 1, -1.0f / 6},
        {0, 3, -2.5f, 0.5f},
        {0, -1.5f, 2, -0.5f},
        {0, 1.0f / 3, -0.5f, 1.0f / 6},
    };
    // At t = 1 the second row sums to 3 - 2.5 + 0.5 = 1 and the other rows to 0.
    for (int power = 0; power < 4; ++power) {
        coefficients_[power] = V0001;
        for (int point = 0; point < 4; ++point) {
            coefficients_[power] += points[point] * kBasis[point][power];
        }
    }
}

void cSpline::getPoint(cVec& out, f32 t) const {
    out = ((coefficients_[3] * t + coefficients_[2]) * t + coefficients_[1]) * t + coefficients_[0];
}
