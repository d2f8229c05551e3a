// A run of primitives with one target, sorted into bands of rows. Nothing in a batch reads as a texture what the batch
// writes, so its bands can be drawn in any order and at the same time.
#pragma once

#include <vector>

#include "platform/gfx/memory/upload.h"
#include "platform/gfx/raster/draw_state.h"

namespace platform::gfx {

inline constexpr int kBandHeight = 16;

struct alignas(16) Vertex {
    f32 s = 0;  // with texel coordinates, s and t are those and q is 1
    f32 t = 0;
    f32 q = 1;
    f32 z = 0;
    s32 x = 0;  // sixteenths of a pixel from the frame's corner
    s32 y = 0;
    u32 color = 0;
    f32 fog = 0;
};

enum class PrimitiveKind : u8 { Line, Sprite, Triangle };

struct alignas(64) Primitive {
    std::array<Vertex, 3> vertices;  // a line or a sprite repeats its second as the third
    Rect bounds;                     // inside the scissor
    u32 state = 0;
    PrimitiveKind kind = PrimitiveKind::Triangle;
};

// Aligned, so that filling one batch does not disturb the cache lines from which the workers read the other.
struct alignas(128) Batch {
    Target target;
    std::vector<DrawState> states;
    // Written before they are read; the pages of those that no batch has needed yet take no room.
    platform::ZeroArray<Primitive> primitives{4096};
    std::array<std::vector<u16>, kCoordinateLimit / kBandHeight> bands;  // indices of primitives, in order

    std::size_t count = 0;  // of primitives
    Rect bounds{kCoordinateLimit, kCoordinateLimit, 0, 0};
    s64 cost = 0;  // roughly, in pixels
    bool usesDepth = false;
    bool writesDepth = false;
    bool inOrder = false;  // its bands are drawn one after another, by one thread
    PageSet read;          // textures read from local memory
    PageSet snapshot;      // textures read from a copy made before the batch
    // Uploads sent before the batch's primitives that waited for the batches before it to end; they are written just
    // before it is drawn.
    struct Piece {
        Upload upload;  // as it was before the piece
        std::vector<u8> bytes;
    };
    std::vector<Piece> uploads;
    PageSet uploaded;

    PageSet written() const;
    // Whether rows of different bands can share memory, so that they must be drawn in order.
    bool aliased() const;
    void clear();
};

// Draws one band of a batch.
using BandKernel = void (*)(const Batch& batch, int band, LocalMemory& memory, const LocalMemory& snapshot);

// Writes a texture's decoded copy: Texture::decoded.
using TexelDecoder = void (*)(const Texture& texture, const LocalMemory& memory, u32* texels);

void drawBandPortable(const Batch& batch, int band, LocalMemory& memory, const LocalMemory& snapshot);
void decodeTexelsPortable(const Texture& texture, const LocalMemory& memory, u32* texels);
#ifdef __x86_64__
void drawBandAvx2(const Batch& batch, int band, LocalMemory& memory, const LocalMemory& snapshot);
void decodeTexelsAvx2(const Texture& texture, const LocalMemory& memory, u32* texels);
#endif

}  // namespace platform::gfx
