// The cubic curve through four points, which it passes at t = 0, 1, 2 and 3.
#pragma once

#include <span>

#include "object/math/vec.h"

class cSpline {
public:
    void setBasePoint(std::span<const cVec, 4> points);
    void getPoint(cVec& out, f32 t) const;

private:
    cVec coefficients_[4];  // of 1, t, t squared and t cubed
};

// For whoever needs a curve for the moment; nothing in it lasts.
extern cSpline Spline;
