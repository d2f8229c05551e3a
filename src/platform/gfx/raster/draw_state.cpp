/*
 * Turns raw register values into a DrawState in one pass, so that the kernels meet masks, ranges
 * and biases in place of register modes. The constructor resolves the pixel rules first, then the
 * target and scissor, and the texture last if the primitive has one. The fields for a snapshot and
 * for decoded texels keep their defaults here, as the renderer fills them in later.
 */
#include "platform/gfx/raster/draw_state.h"

namespace platform::gfx {

namespace {

constexpr gs::Number kLargestTextureLog2 = 10;

// The shift is capped at 10, so a larger size counts as 1024 texels. With 256 texels, an s / q of
// 0.5 scales to 2048 sixteenths, which is texel 128; uv coordinates come in sixteenths already.
// The default case wraps through the mask, so texel 260 becomes 4 and -1 becomes 255.
TextureAxis resolveAxis(gs::Number sizeLog2, gs::Wrap wrap, gs::Number low, gs::Number high, bool uv) {
    const int size = 1 << std::min(sizeLog2, kLargestTextureLog2);
    const f32 scale = uv ? 1 : size * gs::kSubpixels;
    switch (wrap) {
        case gs::Wrap::Clamp: return {scale, ~0, 0, size - 1};
        // The smaller bound goes first, as a clamp needs low <= high and the extent must not be
        // empty.
        case gs::Wrap::Region: return {scale, ~0, static_cast<int>(std::min(low, high)), static_cast<int>(high)};
        default: return {scale, size - 1, 0, size - 1};
    }
}

Texture resolveTexture(const DrawRegisters& registers, std::shared_ptr<const Palette> palette) {
    const gs::Tex0& tex0 = registers.tex0;
    const gs::Clamp& clamp = registers.clamp;
    return {.surface = Surface::at(tex0.block, tex0.bufferWidth, tex0.format),
            .u = resolveAxis(tex0.widthLog2, clamp.u, clamp.minU, clamp.maxU, registers.prim.uv),
            .v = resolveAxis(tex0.heightLog2, clamp.v, clamp.minV, clamp.maxV, registers.prim.uv),
            .bilinear = registers.tex1.magnify == gs::Filter::Linear,
            .useAlpha = tex0.useAlpha,
            .function = tex0.function,
            .texA = registers.texA,
            .palette = std::move(palette)};
}

// Each test becomes one range of alphas. With a reference of 128, Less accepts 0 to 127 and
// NotEqual whatever lies outside 128 to 128. Never asks for an alpha outside 0 to 255, which no
// 8-bit alpha meets. The default case leaves testsAlpha false, so the failure masks set below have
// no effect.
void resolveAlphaTest(const gs::Test& test, PixelRules& rules) {
    const auto pass = [&](gs::Number low, gs::Number high, bool outside = false) {
        rules.testsAlpha = true;
        rules.alphaLow = static_cast<int>(low);
        rules.alphaHigh = static_cast<int>(high);
        rules.alphaOutside = outside;
    };
    switch (test.alpha) {
        case gs::AlphaTest::Never: pass(0, 255, true); break;
        case gs::AlphaTest::Less: pass(0, test.reference - 1); break;
        case gs::AlphaTest::LEqual: pass(0, test.reference); break;
        case gs::AlphaTest::Equal: pass(test.reference, test.reference); break;
        case gs::AlphaTest::GEqual: pass(test.reference, 255); break;
        case gs::AlphaTest::Greater: pass(test.reference + 1, 255); break;
        case gs::AlphaTest::NotEqual: pass(test.reference, test.reference, true); break;
        default: break;
    }
    rules.failedWritesDepth = test.onFail == gs::AlphaFail::DepthOnly;
    rules.failedColorMask = test.onFail == gs::AlphaFail::FrameOnly ? ~0u
                            : test.onFail == gs::AlphaFail::RgbOnly ? ~gs::kKeepAlpha
                                                                    : 0;
}

// For whole depths z + 1 > stored is the same as z >= stored, hence the bias of 1 for GEqual and 0
// for Greater. Never takes 65536 off, which leaves even the largest 16-bit depth, 65535, at -1 and
// so below any stored one.
void resolveDepthTest(gs::DepthTest test, PixelRules& rules) {
    rules.testsDepth = test == gs::DepthTest::Never || test == gs::DepthTest::GEqual || test == gs::DepthTest::Greater;
    rules.depthBias = test == gs::DepthTest::Never ? -0x10000 : test == gs::DepthTest::GEqual;
}

PixelRules resolveRules(const DrawRegisters& registers) {
    const gs::Alpha& blend = registers.alpha;
    // When a equals b their difference is zero whatever the factor, so the blend yields d. If d is
    // the source, the pixel comes out unblended, and blending can be left off.
    const bool givesSource = blend.a == blend.b && blend.d == gs::BlendColor::Source;
    PixelRules rules{.blended = registers.prim.blended && !givesSource,
                     .blend = blend,
                     .colorMask = ~registers.frame.keepMask,
                     .writesDepth = !registers.zbuf.readOnly};
    resolveAlphaTest(registers.test, rules);
    resolveDepthTest(registers.test.depth, rules);
    return rules;
}

}  // namespace

DrawState::DrawState(const DrawRegisters& registers, std::shared_ptr<const Palette> palette)
    : gouraud(registers.prim.gouraud),
      textured(registers.prim.textured),
      fogged(registers.prim.fogged),
      fogColor(registers.fogCol.color),
      rules(resolveRules(registers)) {
    // The registers count in pages where a surface wants a block. The depth buffer has no width of
    // its own and takes that of the frame.
    const gs::Frame& frame = registers.frame;
    target = {Surface::at(frame.page * gs::kBlocksPerPage, frame.bufferWidth, frame.format),
              Surface::at(registers.zbuf.page * gs::kBlocksPerPage, frame.bufferWidth, gs::Format::Z16S)};
    const gs::Scissor& box = registers.scissor;
    // The register's right and bottom edges are inclusive, those of a Rect exclusive: 0 to 639
    // becomes 0 to 640.
    scissor = {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.right + 1),
               static_cast<int>(box.bottom + 1)};
    if (textured) {
        texture = resolveTexture(registers, std::move(palette));
    }
}

}  // namespace platform::gfx
