// The vertex programs that draw meshes, and the DMA tags that load and start them.
#pragma once

#include <array>

#include "platform/gfx/bit_fields.h"

// The number is the program's place in the table.
enum class VuProgram : u8 {
    Lit = 2,
    UnlitFloat = 4,
    Unlit = 10,        // positions in hundredths
    UnlitNoClip = 14,  // drops the triangles that leave the guard band
    Projected = 16,    // textured by screen position
    TwoSided = 18,
    Empty = 20,  // these two load nothing: the batches go to whatever program ran last
    EmptyLit = 22,
    UvMatrixFloat = 24,
    SingleQuad = 26,  // not for meshes
    UvMatrix = 28,
    Highlight = 30,
    EnvMap = 32,
    Water = 34,
    PerMesh = 254,  // as a model's choice: each mesh picks its own
};

enum class ProgramLoad : u8 {
    UploadAndStart,
    StartOnly,  // an earlier packet has uploaded it
};

struct Vu1ProgramEntry {
    u32 address = 0;
    u32 quadwords = 0;
};

// Entry n is the upload packet of program n, entry n + 1 its start quadword. Filled before `main`.
extern const std::array<Vu1ProgramEntry, 36> VU1_PROG_TABLE;

// A number without an entry gives tags that send nothing.
void GetProgTags(Quad& upload, Quad& start, VuProgram program, ProgramLoad load = ProgramLoad::UploadAndStart);
