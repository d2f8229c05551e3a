// Reading a motion's tracks: directly at any frame, or through a cursor that remembers its place.
#pragma once

#include <span>

#include "base/bytes.h"
#include "object/motion/motion_format.h"

// Whether this is a whole motion with sound numbers. One that has the magic but is not gets logged.
bool MotionCheck(Bytes motion);

// The counted tracks; none when the data is absent or no motion.
std::span<const MTB3_TRACK> MotionTracks(Bytes motion);

// A frame outside the keys gives the nearest end.
f32 MotionEvalTrack(Bytes motion, const MTB3_TRACK& track, f32 frame);

// What `MotionEvalTrack` dispatches to, by key kind.
using MotionKeyEvaluator = f32 (*)(Bytes motion, const MTB3_TRACK& track, f32 frame);
extern const std::array<MotionKeyEvaluator, kMotKeyKindCount> MotionKeyEval;

// Without a channel: whether the part has any track.
bool MotionIsHaveParam(Bytes motion, s32 part, std::optional<MotChannel> channel = {});

// A channel without a track gives 1 for a scale, else 0.
f32 MotionGetParam(Bytes motion, s32 part, MotChannel channel, f32 frame);

// A key cursor: the decoded segment of a track that the last frame lay in. Forward play costs it a constant amount.
struct MOT_KEY_WORK {
    const MTB3_TRACK* track = nullptr;
    u16 nextKey = 0;  // the key that ends the segment
    s32 startFrame = 0;
    s32 endFrame = 0;
    f32 p0 = 0;  // the values at its ends
    f32 p1 = 0;
    f32 m0 = 0;  // the tangents
    f32 m1 = 0;
};

void clearMotionKeyCursor(MOT_KEY_WORK& cursor);
void setMotionKeyCursor(MOT_KEY_WORK& cursor, Bytes motion, const MTB3_TRACK& track);

// Agrees with `MotionEvalTrack`, except that a Hermite track with fewer than two keys gives 0.
f32 getMotionKeyCursorValue(MOT_KEY_WORK& cursor, Bytes motion, const MTB3_TRACK& track, f32 frame);
