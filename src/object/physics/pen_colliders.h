// The bodies that pendulum chains stay out of, placed in the world for one frame.
#pragma once

#include <array>

#include "object/math/matrix.h"
#include "object/physics/pendulum.h"

class cModel;

class PenColliders {
public:
    // Records that name a part which the model lacks are left out.
    void build(const cModel& wearer, std::span<const PEN_COLL> records);

    // Moves both ends of a free segment by the same amount.
    void pushSegment(cVec& a, cVec& b) const;

    // These swing a segment about its anchor, and answer whether they did. The first only looks at the end, and takes
    // every body for a sphere; the second looks at the whole segment, and only at spheres.
    bool swingEndOut(const cVec& anchor, cVec& end) const;
    bool swingSegmentOut(const cVec& anchor, cVec& end) const;

    struct Body {
        bool isCapsule = false;
        cVec point;  // a capsule's first end
        f32 radius = 0;
        f32 length = 0;
        cMatrix frame{};  // a capsule's axis is its y
        cMatrix intoFrame{};
    };

private:
    std::span<const Body> bodies() const { return std::span(bodies_).first(count_); }

    std::array<Body, kMaxPenColliders> bodies_{};
    u32 count_ = 0;
};

// Angles this close to none or to a half turn have no usable axis.
inline constexpr f32 kLeastTurn = 0.01f;

constexpr bool IsTurnable(f32 angle) {
    return angle > kLeastTurn && angle < kPi - kLeastTurn;
}

// The unit vector `angle` away from the direction `from`, on the way to the direction `toward`.
cVec TurnToward(const cVec& from, const cVec& toward, f32 angle);
