// The packet that is sent ahead of a model's meshes: its camera matrices, its fog colour and, for a skinned model, the
// matrices of its parts. It lies at the start of the model's packet buffer.
#pragma once

#include <span>

#include "object/math/matrix.h"
#include "object/model/model_format.h"
#include "render/mesh/programs.h"

class cModel;

// Link it from `first` to `tail`.
struct ModelHead {
    Quad first;  // sends the matrix block
    Quad direct;
    Quad gifTag;
    Quad fogColor;
    Quad sendSkinMatrices;
    Quad programUpload;
    Quad programStart;
    Quad tail;
};

struct ModelMatrixBlock {
    Quad unpack;
    cMatrix toScreen;  // a one-part model's two include its world matrix; a skinned model's start from the world
    cMatrix toClip;
    std::array<cMatrix, 3> spare;  // each mesh's constants overwrite these
};

// By frame parity. A skinned model's two part-matrix blocks follow it.
struct ModelPackets {
    std::array<ModelHead, 2> heads;
    std::array<ModelMatrixBlock, 2> blocks;
    u32 skinnedParts = 0;

    std::span<cMatrix> skinMatrices(u32 parity);
};

// `skinnedParts` is 0 for a one-part model, and at most kMaxSkinnedParts. The size is a multiple of 16.
std::size_t ModelPacketSize(u32 skinnedParts);
ModelPackets* ModelPacketInit(void* buffer, u32 skinnedParts);

// Makes the model's head upload a program, or none.
void SetModelProgTag(cModel& model, VuProgram program, u32 parity);
void ClearModelProgTag(cModel& model, u32 parity);
