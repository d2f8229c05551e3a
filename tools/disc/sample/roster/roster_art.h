// Helpers for the sample disc's small enemies: one-texture models, and packages whose motions are written by hand.
#pragma once

#include "disc/formats/image_writer.h"
#include "disc/formats/model_writer.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/package_writer.h"
#include "object/game_obj.h"

namespace disc {

// A texture of bands in these colours, which shapes pick by `band`.
struct Palette {
    std::vector<Rgba> colors;

    Texture texture(std::string name = {}) const;
    // The part of the texture that has that colour; skinned on `part`.
    Paint band(u32 index, u8 part = 0) const;
};

// Puts a motion and an empty sequence, or the given one, at their words.
void setMotion(PackageWriter& package, MotionWords words, const MotionWriter& motion, const Sequence& cues = {});

// A clip that rocks one part about an axis: `swing` radians each way over `frames`, looping.
MotionWriter rocking(s32 part, const cVec& swing, u16 frames);

// A looping walk that covers `distance` along z in `frames`, with a bob of `part`.
MotionWriter walking(s32 part, f32 distance, u16 frames, f32 bob = 0.02f);

}  // namespace disc
