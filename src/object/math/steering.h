// Turning towards things. The turn helpers answer a signed amount, limited to a rate, which the caller adds to its
// heading.
#pragma once

#include "object/math/vec.h"

// a - b, wrapped once into -pi..pi.
f32 Diff_theta(f32 a, f32 b);

// From `from` towards `to` the shorter way round.
f32 Ang_mult_late(f32 to, f32 from, f32 t);

// 0 when `to` is straight above or below `from`.
f32 Turn_dest(const cVec& from, f32 heading, const cVec& to, f32 maxRate);
f32 Turn_dest_dir(f32 heading, f32 target, f32 maxRate);

// Yaw and pitch; a target above has a negative pitch.
void Turn_dest_Y(const cVec& from, f32 yaw, f32 pitch, const cVec& to, f32 yawRate, f32 pitchRate, f32& yawTurn,
                 f32& pitchTurn);

// How far the direction of `to` is from the heading, and whether that is strictly less than the tolerance.
f32 Dest_diff(const cVec& from, f32 heading, const cVec& to);
bool Dest_ck(const cVec& from, f32 heading, const cVec& to, f32 tolerance);
