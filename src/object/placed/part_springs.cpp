/*
 * Adds small movements to a finished pose: a chest part tips on a damped spring, and rings slide
 * until they meet their limits. Both compare the pose with what they kept from the last update, so
 * the pose must be computed first and `move` called once an update.
 */
#include "object/placed/part_springs.h"

#include "object/model.h"

namespace {

struct RingRow {
    s32 part;
    f32 outwardGain;  // for a positive drive
    f32 inwardGain;
    f32 minX;
    f32 maxX;
};

// The last two are on no arm, and move only when their owner slides them.
constexpr RingRow kRings[RingSprings::kRingCount] = {
    {.part = 30, .outwardGain = -0.5f, .inwardGain = -1.0f, .minX = -0.175f, .maxX = -0.1f},
    {.part = 31, .outwardGain = -0.75f, .inwardGain = -0.75f, .minX = -0.225f, .maxX = -0.15f},
    {.part = 32, .outwardGain = -1.0f, .inwardGain = -0.5f, .minX = -0.275f, .maxX = -0.2f},
    {.part = 33, .outwardGain = 0.5f, .inwardGain = 1.0f, .minX = 0.1f, .maxX = 0.175f},
    {.part = 34, .outwardGain = 0.75f, .inwardGain = 0.75f, .minX = 0.15f, .maxX = 0.225f},
    {.part = 35, .outwardGain = 1.0f, .inwardGain = 0.5f, .minX = 0.2f, .maxX = 0.275f},
    {.part = 40, .outwardGain = -0.5f, .inwardGain = -1.0f, .minX = -0.2f, .maxX = -0.05f},
    {.part = 41, .outwardGain = 0.5f, .inwardGain = 1.0f, .minX = 0.05f, .maxX = 0.2f},
};

constexpr struct {
    s32 elbow;
    s32 wrist;
} kArmParts[] = {{.elbow = 8, .wrist = 10}, {.elbow = 14, .wrist = 16}};

// Ties the tables together: rows 0 to 2 of `kRings` belong to the first arm, rows 3 to 5 to the
// second.
constexpr u32 kRingsPerArm = 3;

// Positive for a direction that points down.
f32 dipOf(const cVec& direction) {
    return -kelVu0Atan2(direction.y, kelVu0MagnitudeXZ(direction, V0001));
}

// Stops a value at its limits, and its velocity with it.
f32 stopAt(f32 value, f32 low, f32 high, f32& velocity) {
    const f32 stopped = base::clamp(value, low, high);
    if (stopped != value) {
        velocity = 0;
    }
    return stopped;
}

}  // namespace

void BustSpring::move(cModel& model, bool atRest) {
    constexpr s32 kPart = 29;
    constexpr f32 kLimit = 0.523599f;
    constexpr cVec kLever{0, 0, 0.03f};
    cParts* part = model.getPart(kPart);
    if (!part) {
        return;
    }
    const cVec root = model.partPos(0);
    // Carries the point along with the root's horizontal travel, so that walking causes no lag.
    // Turning and vertical movement still do.
    lever_ += (root - prevRoot_) * cVec{1, 0, 1};
    cMatrix intoPart;
    MtxInverse(intoPart, part->worldMatrix);
    const f32 lag = base::clamp(dipOf(lever_ * intoPart), -kLimit, kLimit);

    f32& tip = part->rot.x;
    tip += lag * 0.5f + velocity_;
    if (atRest) {
        tip = velocity_ = 0;
    }
    tip = stopAt(tip, -kLimit, kLimit, velocity_);
    // Keeps 80 percent of the velocity and pulls back by half the tip: a velocity of 0.1 at a tip
    // of 0.2 becomes -0.02.
    velocity_ = velocity_ * 0.8f - tip * 0.5f;
    // Stored even at rest, so the next update measures its lag from the present pose.
    lever_ = kLever * part->worldMatrix;
    prevRoot_ = root;
}

void RingSprings::move(cModel& model, bool atRest) {
    for (u32 arm = 0; arm < prevArms_.size(); ++arm) {
        if (!model.getPart(kArmParts[arm].wrist)) {
            continue;
        }
        const Arm now{model.partPos(kArmParts[arm].elbow), model.partPos(kArmParts[arm].wrist)};
        Arm& before = prevArms_[arm];
        const f32 tilt = kelVu0Sin(dipOf(now.wrist - now.elbow)) * 0.03f;
        // Measures how far the wrist moved along the forearm: a product of 0.75 gives 0.5, and 0
        // or less gives -1. A still wrist causes no swing all the same, as the next line
        // multiplies by its travel.
        const f32 thrust =
            base::clamp(2 * (VecDot(before.wrist - before.elbow, now.wrist - before.wrist) - 0.5f), -1, 1);
        const f32 swing = -thrust * 0.1f * kelVu0MagnitudeXZ(before.wrist, now.wrist);
        before = now;
        for (u32 i = 0; i < kRingsPerArm; ++i) {
            slide(model, arm * kRingsPerArm + i, tilt * 0.5f, swing * 0.5f, atRest);
        }
    }
    // A push lasts for one update, and is cleared only after both arms have used it.
    push = 0;
}

void RingSprings::slide(cModel& model, u32 ring, f32 tilt, f32 swing, bool atRest) {
    cParts* part = ring < kRingCount ? model.getPart(kRings[ring].part) : nullptr;
    if (!part) {
        return;
    }
    const RingRow& row = kRings[ring];
    f32& velocity = velocities_[ring];
    if (atRest) {
        push = velocity = tilt = swing = 0;
    }
    part->partsFlag.set(PartsFlag::NoPoseBlend | PartsFlag::HoldPosition);
    // Each drive picks its own gain, so opposite ones need not cancel: 0.1 and -0.1 on the first
    // ring give -0.05 and 0.1, together 0.05.
    for (const f32 drive : {tilt + push, swing}) {
        velocity += drive * (drive > 0 ? row.outwardGain : row.inwardGain);
    }
    const cVec& at = part->localMatrix[3];
    // Starts from the x of the pose, not from the last slid position; what carries over between
    // updates is the velocity.
    part->localPos->setXYZ({stopAt(at.x + velocity, row.minX, row.maxX, velocity), at.y, at.z});
}
