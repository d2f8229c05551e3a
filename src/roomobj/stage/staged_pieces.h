// Objects that come apart in stages (the collapsing beams and the breakable pillar): a stage swaps its intact layer for
// its broken one and launches a group of model parts as flying pieces. The pieces are `MoveWork` records, one per part.
#pragma once

#include <span>

#include "roomobj/move_work.h"
#include "roomobj/om_base.h"

// A run of model parts that flies together.
struct PieceGroup {
    u8 first = 0;
    u8 count = 0;
};

// Which stages have broken: stage n is bit n. Stages show their intact look on layer n and their broken one on
// layer n + 64.
class BrokenStages {
public:
    void set(u32 stage) { bits_ |= 1u << stage; }
    bool has(u32 stage) const { return (bits_ & (1u << stage)) != 0; }
    bool any() const { return bits_ != 0; }

private:
    u32 bits_ = 0;
};

// The pieces of a stage burst off with the base speed and these random parts.
struct StageBurst {
    f32 spread = 0.05f;  // x and z by `fRand1_1`, y by `fRand0_1`
    f32 spin = 0.08f;    // on every axis, by `fRand1_1`
    f32 gravity = -0.02f;
};

// Marks the stage, shows its broken look (both layers kept out of the distance fade), lets the model be drawn
// unclipped, and launches every part of the group that the model has with `speed` plus the burst. With a carrier, the
// parts start where the carrier now holds them (its matrix times their own local matrices) rather than where the
// model's hierarchy would.
void breakStage(cOmBase& object, BrokenStages& broken, u32 stage, std::span<MoveWork> works, PieceGroup group,
                const cVec& speed, const StageBurst& burst, const cParts* carrier = nullptr);

// Launches a group's parts as they are, whole: the same speed for all, no spin.
void LaunchWhole(cOmBase& object, std::span<MoveWork> works, PieceGroup group, const cVec& speed, f32 gravity);

// Holds every part of the group, so that motions and the parts' recalculation leave them to the pieces.
void HoldGroup(cOmBase& object, PieceGroup group);

// (r × scale) on each axis, r from `fRand1_1`.
cVec RandomSpread(f32 scale);
