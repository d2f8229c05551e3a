// Eight-sided tubes, which are rebuilt in every update. They keep their points in the trail's history.
#pragma once

#include "effect/classes/strip.h"

// A glow over an arm of the owner: two tubes, with a ball at each of the three joints.
class esp03 : public espStrip {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override;
};

// A tapered tube between two points, either of which can be bound to the owner. The far end can grow.
class esp37 : public espStrip {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override;
    void grow();
    // Null for an end that is not bound, or whose part has gone.
    const cParts* boundPart(u32 end) const;

    std::array<cVec, 2> ends;
    std::array<cVec, 2> radii;
    f32 progress = 1;
    bool growing = false;
};
