/*
 * Flies loose parts of a model by writing straight into their world matrices. A launch holds the
 * part and fills a record from its matrix, with random spread; each later frame advances the
 * record and rebuilds the matrix from it through `parent`. That pointer leads into the model's
 * part, so the part must outlive the flight.
 */
#include "roomobj/move_work.h"

#include "core/random.h"
#include "object/model.h"

namespace {

constexpr f32 kStopSpeed = -1000;  // a piece that falls faster has left the picture

void copyXYZ(cVec& field, const cVec& source) {
    if (&field != &source) {
        field.setXYZ(source);
    }
}

}  // namespace

void SetMoveWorkActive(MoveWork& work, u8 active) {
    work.active = active;
}

u8 GetMoveWorkActive(const MoveWork& work) {
    return work.active;
}

void SetMoveWorkSpeed(MoveWork& work, const cVec& speed) {
    copyXYZ(work.speed, speed);
}

void SetMoveWorkRotSpeed(MoveWork& work, const cVec& speed) {
    copyXYZ(work.rotSpeed, speed);
}

void SetMoveWorkScale(MoveWork& work, const cVec& scale) {
    copyXYZ(work.scale, scale);
}

void SetMoveWorkParent(MoveWork& work, cMatrix* parent) {
    work.parent = parent;
}

void HoldPieceParts(cModel& model, s32 first, s32 count, bool hold) {
    // `count` is the end index, not a number of parts: 2 and 5 touch parts 2, 3 and 4.
    for (s32 index = first; index < count; ++index) {
        if (cParts* part = model.getPart(index)) {
            part->partsFlag.set(PartsFlag::KeepLocalMatrix | PartsFlag::KeepWorldMatrix, hold);
        }
    }
}

void RecalcPieceParts(cModel& model, s32 first, s32 count) {
    HoldPieceParts(model, first, count, false);
    model.calcParts();
    HoldPieceParts(model, first, count, true);
}

bool LaunchPiece(cModel& model, s32 part, MoveWork& work, const PieceLaunch& launch, f32 scale) {
    cParts* piece = model.getPart(part);
    if (!piece) {
        return false;
    }
    piece->partsFlag.set(PartsFlag::KeepLocalMatrix | PartsFlag::KeepWorldMatrix);
    const cVec spread{fRand1_1() * launch.speedSpread.x, fRand0_1() * launch.speedSpread.y,
                      fRand1_1() * launch.speedSpread.z};
    const cVec spin{fRand1_1() * launch.spinSpread, fRand1_1() * launch.spinSpread, fRand1_1() * launch.spinSpread};
    SetMoveWorkActive(work, 1);
    SetMoveWorkParent(work, &piece->worldMatrix);
    work.pos.setXYZ(piece->worldMatrix[3]);
    MtxGetRotVec(work.rot, piece->worldMatrix);
    // A scale of 0 lets the piece drop from rest; spin and gravity are not scaled.
    SetMoveWorkSpeed(work, (launch.speed + spread) * scale);
    SetMoveWorkRotSpeed(work, launch.spin + spin);
    SetMoveWorkScale(work, V1111);
    work.gravity = launch.gravity;
    return true;
}

void MovePiece(MoveWork& work, f32 rate) {
    if (!GetMoveWorkActive(work) || !work.parent) {
        return;
    }
    // The piece moves by the old speed before gravity changes it. At a speed of 0.1, gravity of
    // -0.02 and rate 1 it first rises 0.1, then 0.08.
    work.pos += work.speed * rate;
    work.rot += work.rotSpeed * rate;
    Adjust_theta_vec(work.rot);
    PlacePiece(work);
    work.speed.y += work.gravity * rate;
    if (work.speed.y < kStopSpeed) {
        // The matrix is already placed for this frame and the part stays held, so the piece
        // remains where it stopped.
        SetMoveWorkActive(work, 0);
    }
}

void PlacePiece(const MoveWork& work) {
    if (work.parent) {
        MtxInitCoord(*work.parent, {work.pos.x, work.pos.y, work.pos.z}, work.rot, work.scale);
    }
}

void MovePieces(cModel& model, std::span<MoveWork> works, s32 first, s32 count, f32 rate) {
    // The smallest limit wins: a count of 10 with 6 records and 8 parts ends after index 5.
    const s32 last = std::min<s32>({count, static_cast<s32>(works.size()), model.partsCount});
    for (s32 index = std::max(first, 0); index < last; ++index) {
        MovePiece(works[static_cast<std::size_t>(index)], rate);
    }
}
