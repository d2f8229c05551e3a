// Where things lie in the vector unit's data memory, in quadwords. The packet builders write there and the vertex
// programs read there.
#pragma once

namespace vu {

// A batch, from the start of its buffer: two GIF tags, then the vertices.
inline constexpr int kStripTag = 0;
inline constexpr int kFanTag = 1;
inline constexpr int kFirstVertex = 2;

// A vertex. Only lit ones go on past the texture coordinates.
inline constexpr int kPosition = 0;
inline constexpr int kColor = 1;
inline constexpr int kTexCoords = 2;
inline constexpr int kBones = 3;
inline constexpr int kWeights = 4;
inline constexpr int kNormal = 5;

inline constexpr int kSkinMatrices = 0;
inline constexpr int kFanPacket = 30;  // of a clipped triangle

struct MeshLayout {
    int modelMatrices = 0;  // to the screen, then to clip space
    int constants = 0;
    int batchBase = 0;  // the two batch buffers
    int batchOffset = 0;
    int vertexQuads = 0;
    int batchVertices = 0;  // at most; the last two are also the first two of the next batch
    int output = 0;         // from the start of the batch's buffer
};

inline constexpr MeshLayout kLit{.modelMatrices = 192,
                                 .constants = 200,
                                 .batchBase = 218,
                                 .batchOffset = 398,
                                 .vertexQuads = 6,
                                 .batchVertices = 26,
                                 .output = 256};

inline constexpr MeshLayout kUnlit{.modelMatrices = 0,
                                   .constants = 8,
                                   .batchBase = 141,
                                   .batchOffset = 400,
                                   .vertexQuads = 3,
                                   .batchVertices = 38,
                                   .output = 208};

}  // namespace vu
