// What all the mesh programs share: the walk over a batch, the tests that decide which triangles of the strip are
// drawn, and the form of the vertices that go to the GIF.
#pragma once

#include "platform/gfx/tags.h"
#include "render/mesh/mesh_constants.h"
#include "render/vu/lanes.h"
#include "render/vu/memory_map.h"

namespace vu {

inline constexpr f32 kTexCoordScale = 1.0f / 4096;
inline constexpr f32 kHundredth = 0.01f;
inline constexpr Float4 kMaxColor = {255, 255, 255, 255};

// The w word of a position.
struct StripWord {
    s32 bits = 0;

    bool restarts() const { return (bits & 0x8000) != 0; }
    bool flips() const { return (bits & 0x7fff) != 0; }
};

// A bit for each plane of the clip volume that a point lies beyond: the minus side of x, y and z, then the plus side.
inline constexpr s32 kBeyondFar = 0x20;

inline s32 outcode(Float4 clip) {
    const Float4 w = splat(clip[3]);
    const Int4 planes = (~(clip >= -w) & Int4{0x1, 0x2, 0x4, 0}) | (~(clip <= w) & Int4{0x8, 0x10, kBeyondFar, 0});
    return planes[0] | planes[1] | planes[2];
}

// Twice the area of a triangle on the screen; positive when it faces the camera.
inline f32 facingArea(Float4 a, Float4 b, Float4 c) {
    const Float4 ab = b - a;
    const Float4 ac = c - a;
    return ab[1] * ac[0] - ab[0] * ac[1];
}

// The last three vertices of a strip.
class StripWindow {
public:
    void push(Float4 screen, s32 outside) {
        screen_ = {screen_[1], screen_[2], screen};
        outside_ = {outside_[1], outside_[2], outside};
    }

    s32 anyOutside() const { return outside_[0] | outside_[1] | outside_[2]; }
    s32 allOutside() const { return outside_[0] & outside_[1] & outside_[2]; }
    bool facesCamera(StripWord word) const {
        const f32 area = facingArea(screen_[0], screen_[1], screen_[2]);
        return word.flips() ? area < 0 : area > 0;
    }

private:
    std::array<Float4, 3> screen_{};
    std::array<s32, 3> outside_{};
};

inline constexpr int kOutputQuads = 3;

// `screen` has been divided by its w.
inline void putVertex(Vu1& vu, int address, Float4 stq, Float4 color, Float4 screen, f32 fog, bool draws = true) {
    constexpr Float4 kHighest = {4095.9f, 4095.9f, 0xffffff, 255};
    screen[3] = fog;
    const Int4 position = toInts(limited(screen, kHighest) * gs::kSubpixels);
    vu[address].set(stq);
    vu[address + 1].set(toInts(color));
    vu[address + 2].set(position | Int4{0, 0, 0, draws ? 0 : static_cast<s32>(gif::kNoDraw)});
}

// The batch that a program has been asked to run.
class Batch {
public:
    Batch(Vu1& vu, const MeshLayout& layout)
        : layout_(layout), top_(vu.top()), tag_(gif::Tag::from(vu[top_ + kStripTag].as<Quad>())) {
        // A batch can reach a program that it was not built for.
        tag_.loops = std::min<gs::Number>(tag_.loops, layout.batchVertices);
    }

    int count() const { return static_cast<int>(tag_.loops); }
    int input(int vertex) const { return top_ + kFirstVertex + vertex * layout_.vertexQuads; }
    int output(int vertex) const { return top_ + layout_.output + 1 + vertex * kOutputQuads; }

    void kick(Vu1& vu) const {
        vu[top_ + layout_.output].set(tag_.quad());
        vu.kick(top_ + layout_.output);
    }

private:
    MeshLayout layout_;
    int top_ = 0;
    gif::Tag tag_;
};

// What a program reads when it starts.
struct MeshInputs {
    Matrix toScreen;
    Matrix toClip;
    MeshConstants constants;

    static MeshInputs load(const Vu1& vu, const MeshLayout& layout) {
        const auto matrix = [&](int address) { return std::bit_cast<cMatrix>(Matrix::load(vu, address)); };
        return {Matrix::load(vu, layout.modelMatrices),
                Matrix::load(vu, layout.modelMatrices + 4),
                {matrix(layout.constants), matrix(layout.constants + 4), matrix(layout.constants + 8)}};
    }
};

// (s, t, 1, 0) from a vertex's stored coordinates.
inline Float4 scrolledTexCoords(Int4 stored, const cVec& scroll) {
    return toFloats(stored) * Float4{kTexCoordScale, kTexCoordScale, 0, 0} + Float4{scroll.x, scroll.y, 1, 0};
}

// Where the reflection of the view lies in an environment map. Both vectors have unit length.
inline Float4 reflectionTexCoords(Float4 normal, Float4 toEye) {
    const Float4 reflected = unit3(normal * (2 * dot3(normal, toEye)) - toEye);
    return Float4{0.5f * reflected[0] + 0.5f, -(0.5f * reflected[1] + 0.5f), 1, 0};
}

}  // namespace vu
