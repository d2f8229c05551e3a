/*
 * Turns positions into yaw and pitch angles, and angle differences into limited steps. Differences
 * against a heading pass through `Diff_theta`, which wraps only once, so callers keep headings
 * within -pi..pi. `Ang_mult_late` wraps its own inputs instead.
 */
#include "object/math/steering.h"

namespace {

// Runs from -3/2 pi to pi/2; `Diff_theta` wraps the result.
f32 directionOf(const cVec& from, const cVec& to) {
    const cVec d = to - from;
    if (d.z == 0) {
        return d.x > 0 ? kHalfPi : -kHalfPi;
    }
    // `atan` cannot tell front from back, hence the half turn for negative z. For d = (1, 0, -1)
    // this gives -5/4 pi, which `Diff_theta` against heading 0 turns into 3/4 pi.
    return std::atan(base::divide(d.x, d.z)) - (d.z < 0 ? kPi : 0);
}

f32 pitchOf(const cVec& from, const cVec& to) {
    const f32 rise = to.y - from.y;
    const f32 run = kelVu0MagnitudeXZ(from, to);
    if (run == 0) {
        return rise > 0 ? -kHalfPi : kHalfPi;
    }
    return std::atan(base::divide(-rise, run));
}

}  // namespace

f32 Diff_theta(f32 a, f32 b) {
    const f32 difference = a - b;
    return difference > kPi ? difference - kTwoPi : difference < -kPi ? difference + kTwoPi : difference;
}

f32 Ang_mult_late(f32 to, f32 from, f32 t) {
    const f32 start = Adjust_theta(from);
    // The inner wrap picks the shorter way: from 3 to -3 the difference -6 becomes about 0.28, so
    // t = 0.25 gives about 3.07. `t` is not clamped.
    return Adjust_theta(start + Adjust_theta(Adjust_theta(to) - start) * t);
}

f32 Turn_dest(const cVec& from, f32 heading, const cVec& to, f32 maxRate) {
    if (to.x == from.x && to.z == from.z) {
        return 0;
    }
    return Turn_dest_dir(heading, directionOf(from, to), maxRate);
}

f32 Turn_dest_dir(f32 heading, f32 target, f32 maxRate) {
    const f32 turn = Diff_theta(target, heading);
    // With heading 3, target -3 and rate 0.1, the turn is about 0.28 and is cut to 0.1. The test
    // for 0 keeps an aligned heading still even if the rate is negative.
    if (turn == 0 || std::fabs(turn) <= maxRate) {
        return turn;
    }
    return turn > 0 ? maxRate : -maxRate;
}

void Turn_dest_Y(const cVec& from, f32 yaw, f32 pitch, const cVec& to, f32 yawRate, f32 pitchRate, f32& yawTurn,
                 f32& pitchTurn) {
    yawTurn = Turn_dest_dir(yaw, directionOf(from, to), yawRate);
    pitchTurn = Turn_dest_dir(pitch, pitchOf(from, to), pitchRate);
}

f32 Dest_diff(const cVec& from, f32 heading, const cVec& to) {
    return Diff_theta(directionOf(from, to), heading);
}

bool Dest_ck(const cVec& from, f32 heading, const cVec& to, f32 tolerance) {
    return std::fabs(Dest_diff(from, heading, to)) < tolerance;
}
