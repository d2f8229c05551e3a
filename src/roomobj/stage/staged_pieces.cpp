/*
 * Swaps the layers of a broken stage and sends its model parts flying. `breakStage` fixes each
 * part's starting matrix before launching it with random spread, while `LaunchWhole` launches a
 * group with one shared speed and no randomness.
 */
#include "roomobj/stage/staged_pieces.h"

#include "core/random.h"

namespace {

// Breaking stage 2 hides layer 2 and shows layer 66.
constexpr u32 kBrokenLayerOffset = 64;

}  // namespace

void HoldGroup(cOmBase& object, PieceGroup group) {
    // The range goes over as the first part and one past the last: a group {3, 4} becomes 3 and 7.
    HoldPieceParts(object, group.first, group.first + group.count, true);
}

void breakStage(cOmBase& object, BrokenStages& broken, u32 stage, std::span<MoveWork> works, PieceGroup group,
                const cVec& speed, const StageBurst& burst, const cParts* carrier) {
    broken.set(stage);
    object.setMeshDispFromLayer(stage, false);
    object.setMeshDispFromLayer(stage + kBrokenLayerOffset, true);
    object.setMeshFadeFromLayer(stage, false);
    object.setMeshFadeFromLayer(stage + kBrokenLayerOffset, false);
    object.objFlag.set(ObjFlag::NeverClipped);
    const PieceLaunch launch{
        .speed = speed,
        .spin = {0, 0, 0},
        .speedSpread = {burst.spread, burst.spread, burst.spread},
        .spinSpread = burst.spin,
        .gravity = burst.gravity,
    };
    // `works` is indexed by part number, not by place in the group: group {4, 3} uses records 4 to
    // 6, and with only 6 records part 6 is left out.
    for (u32 part = group.first; part < group.first + group.count && part < works.size(); ++part) {
        cParts* piece = object.getPart(part);
        if (!piece) {
            continue;
        }
        // The matrix is brought up to date before the launch, so that the piece starts from where
        // the part is now.
        piece->partsFlag.set(PartsFlag::KeepLocalMatrix | PartsFlag::KeepWorldMatrix);
        if (carrier) {
            MtxMultiply(piece->worldMatrix, carrier->worldMatrix, piece->localMatrix);
        } else {
            piece->calcWorldMatrix(object.objFlag);
        }
        LaunchPiece(object, part, works[part], launch);
    }
}

void LaunchWhole(cOmBase& object, std::span<MoveWork> works, PieceGroup group, const cVec& speed, f32 gravity) {
    const PieceLaunch launch{
        .speed = speed, .spin = {0, 0, 0}, .speedSpread = {0, 0, 0}, .spinSpread = 0, .gravity = gravity};
    for (u32 part = group.first; part < group.first + group.count && part < works.size(); ++part) {
        LaunchPiece(object, part, works[part], launch);
    }
}

cVec RandomSpread(f32 scale) {
    // One draw per axis keeps the axes independent: draws of 1, 0 and -1 at scale 0.5 give {0.5,
    // 0, -0.5}.
    const f32 x = fRand1_1();
    const f32 y = fRand1_1();
    const f32 z = fRand1_1();
    return {x * scale, y * scale, z * scale};
}
