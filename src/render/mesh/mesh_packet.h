// The packets that draw one mesh. They are built once, for both frame parities, and refer to the vertices where they
// lie in the model data; a frame only refreshes the constants, a few registers and the program tags.
#pragma once

#include "base/bytes.h"
#include "object/model/model_format.h"
#include "platform/gfx/registers.h"
#include "render/mesh/mesh_constants.h"
#include "render/mesh/programs.h"

class cModel;
struct MESH_WORK;

// Link it from `first` to `tail`.
struct MeshHead {
    Quad first;  // sends the matrix block
    Quad direct;
    Quad gifTag;
    Quad test;
    Quad tex1;
    Quad alpha;
    Quad clamp;
    Quad programUpload;
    Quad programStart;
    Quad callSubMeshes;
    Quad tail;
};

struct MeshMatrixBlock {
    Quad unpack;
    MeshConstants constants;
};

// The part of a mesh instance that DMA reads. Everything is by frame parity.
struct MeshPackets {
    std::array<MeshHead, 2> heads;
    std::array<MeshMatrixBlock, 2> blocks;
    std::array<std::array<Quad*, kMaxSubMeshes>, 2> tex0{};  // each sub-mesh's TEX0 write; the value is `low`
    u8 subMeshCount = 0;
};

enum class MeshFlag : u32;

// The TEST register of an unlit mesh's packets.
gs::Test UnlitMeshTest(Flags<MeshFlag> flags);

// The bytes that the mesh's batches need; 0 for more than 16 sub-meshes. The mesh's geometry has been checked.
std::size_t MeshPacketSizeLit(MESH_WORK& mesh);
std::size_t MeshPacketSizeUnlit(MESH_WORK& mesh);

// Build the packets in a 16-byte aligned buffer of that size, and answer its first unused address; null for more than
// 16 sub-meshes. They also reset the mesh's texture scroll and colour factors.
void* MeshPacketInitLit(MESH_WORK& mesh, void* buffer);
void* MeshPacketInitUnlit(MESH_WORK& mesh, void* buffer);

void SetMeshProgTag(MESH_WORK& mesh, VuProgram program, u32 parity, ProgramLoad load = ProgramLoad::UploadAndStart);
void SetMeshTestReg(MESH_WORK& mesh, const gs::Test& test, u32 parity);
void SetMeshAlphaReg(MESH_WORK& mesh, const gs::Alpha& alpha, u32 parity);

// The program that draws the mesh in this frame.
VuProgram ChooseUnlitProgram(const cModel& model, const MESH_WORK& mesh);
VuProgram ChooseLitProgram(const cModel& model, const MESH_WORK& mesh);

// Fill this frame's constants of an unlit and of a lit mesh, and the model's fog colour. Nothing for a hidden mesh.
void MeshSetMatrixScr(cModel& model, MESH_WORK& mesh);
void MeshSetMatrixRate(cModel& model, MESH_WORK& mesh);

// The current camera's clip matrix 1, and the matrix from that clip space to the screen.
extern cMatrix ClipMatrix;
extern cMatrix ScreenMatrix;

// Sets those two, before any model is drawn.
void Trans_Clipmatrix_set();
