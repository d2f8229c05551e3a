// `MoveWork`: a model part that has come loose and flies on its own. Objects that break into pieces keep one record for
// each part that flies, launch them together and move them every frame until they have faded. The child that owns the
// records hands their array to its sub-base.
#pragma once

#include <span>

#include "object/math/matrix.h"

class cModel;

struct MoveWork {
    cVec pos{0, 0, 0, 0};       // world
    cVec rot{0, 0, 0, 0};       // Euler angles, radians
    cVec speed{0, 0, 0, 0};     // per frame
    cVec rotSpeed{0, 0, 0, 0};  // per frame
    cVec scale{0, 0, 0, 0};
    cMatrix* parent = nullptr;  // the part matrix that the piece overwrites
    u8 active = 0;
    f32 gravity = 0;  // added to the speed's y each frame
};

void SetMoveWorkActive(MoveWork& work, u8 active);
u8 GetMoveWorkActive(const MoveWork& work);
void SetMoveWorkSpeed(MoveWork& work, const cVec& speed);
void SetMoveWorkRotSpeed(MoveWork& work, const cVec& speed);
void SetMoveWorkScale(MoveWork& work, const cVec& scale);
void SetMoveWorkParent(MoveWork& work, cMatrix* parent);

// ---- The piece launcher and the flight

// Parts that are pieces keep their matrices: motions and `calcParts` leave them to the pieces. A missing part is passed
// over, here and below.
void HoldPieceParts(cModel& model, s32 first, s32 count, bool hold);
// Lets the pieces follow the object once: releases their matrices, recalculates the parts and holds them again.
void RecalcPieceParts(cModel& model, s32 first, s32 count);

// How one piece leaves: the shared part of its speed and spin, and the random part, in units of `fRand1_1` for x and
// z and of `fRand0_1` for the speed's y.
struct PieceLaunch {
    cVec speed;
    cVec spin;
    cVec speedSpread;
    f32 spinSpread = 0;  // on every axis
    f32 gravity = -0.02f;
};

// Fills the record of part `part` from its present matrix and `launch`, and holds the part. `scale` multiplies the
// whole speed (for pieces that should only drop). False, and nothing done, when the model lacks the part.
bool LaunchPiece(cModel& model, s32 part, MoveWork& work, const PieceLaunch& launch, f32 scale = 1);

// One frame of flight for one active record; an inactive one, or one without a matrix, stays.
void MovePiece(MoveWork& work, f32 rate);
// Rebuilds the piece's part matrix where the record says, as a flight does.
void PlacePiece(const MoveWork& work);

// One frame of flight for the active records of parts `first` to `count` - 1, `rate` times the frame: each moves,
// turns and falls, and its part's matrix is rebuilt; one that has fallen too fast stops.
void MovePieces(cModel& model, std::span<MoveWork> works, s32 first, s32 count, f32 rate);
