// Everything that decides a primitive's pixels, resolved from the registers into the form that the kernels want.
#pragma once

#include <memory>

#include "platform/gfx/memory/local_memory.h"

namespace platform::gfx {

using Palette = std::array<u32, 256>;

// The registers that apply to a primitive.
struct DrawRegisters {
    gs::Prim prim;
    gs::Tex0 tex0;
    gs::Tex1 tex1;
    gs::Clamp clamp;
    gs::TexA texA;
    gs::FogCol fogCol;
    gs::Alpha alpha;
    gs::Test test;
    gs::Frame frame;
    gs::Zbuf zbuf;
    gs::Scissor scissor;
};

struct Target {
    Surface frame;
    Surface depth;

    bool operator==(const Target&) const = default;
};

// A texel coordinate c becomes clamp(c & mask, low, high).
struct TextureAxis {
    f32 scale = 1;  // from s / q to sixteenths of a texel
    int mask = 0;
    int low = 0;
    int high = 0;
};

struct Texture {
    Surface surface;
    TextureAxis u;
    TextureAxis v;
    bool bilinear = false;
    bool useAlpha = false;
    gs::TexFunction function = gs::TexFunction::Modulate;
    gs::TexA texA;
    std::shared_ptr<const Palette> palette;
    bool fromSnapshot = false;  // it overlaps the target, so a copy is read
    // Or null: the colours of the texels of the extent, row after row, as read before the alpha is added.
    const u32* decoded = nullptr;

    Rect extent() const { return {u.low, v.low, u.high + 1, v.high + 1}; }
};

// What becomes of a shaded pixel.
struct PixelRules {
    bool blended = false;
    gs::Alpha blend;

    // An alpha passes when it lies in [alphaLow, alphaHigh], or outside with alphaOutside.
    bool testsAlpha = false;
    bool alphaOutside = false;
    int alphaLow = 0;
    int alphaHigh = 0;
    u32 failedColorMask = 0;  // the colour bits that a failing pixel still writes
    bool failedWritesDepth = false;

    // A pixel passes when z + depthBias > the stored depth.
    bool testsDepth = false;
    int depthBias = 0;

    u32 colorMask = 0;  // the bits written
    bool writesDepth = false;
};

struct DrawState {
    DrawState() = default;
    DrawState(const DrawRegisters& registers, std::shared_ptr<const Palette> palette);

    Target target;
    Rect scissor;

    bool gouraud = false;
    bool textured = false;
    bool fogged = false;
    Texture texture;
    u32 fogColor = 0;
    PixelRules rules;
};

}  // namespace platform::gfx
