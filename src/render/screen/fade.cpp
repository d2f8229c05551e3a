/*
 * Moves a full-screen colour from a start value to an end value, one step for each visible draw.
 * start records the fade and resets its layer, draw takes a colour from advance and sends the
 * quad, and advance ends or holds the fade. Callers share the one Fade object, so a new start
 * replaces a running fade.
 */
#include "render/screen/fade.h"

#include "core/sys.h"
#include "render/screen/primitives.h"

classFADE Fade;

namespace {

using gs::BlendColor;
using gs::BlendFactor;

// By FadeBlend.
constexpr gs::Alpha kBlends[] = {
    gs::kBlendMix,
    {BlendColor::Dest, BlendColor::Zero, BlendFactor::Fixed, BlendColor::Source, gs::kFull},
    {BlendColor::Dest, BlendColor::Source, BlendFactor::Fixed, BlendColor::Zero, gs::kFull},
};

}  // namespace

void classFADE::start(u32 depth, Flags<FadeFlag> options, FadeBlend blend, u32 fromColor, u32 toColor, u32 frames) {
    fromColor_ = fromColor;
    toColor_ = toColor;
    depth_ = static_cast<u8>(depth);
    flags_ = options | FadeFlag::Running;
    // With is60 at 1 the count doubles, 30 becoming 60, so the fade takes the same time.
    length_ = static_cast<u16>(frames << Sys.is60);
    elapsed_ = 0;
    if (base::toNumber(blend) < std::size(kBlends)) {
        blend_ = kBlends[base::toNumber(blend)];
    }
    setOt(eOtType::Fade, 1);
}

void classFADE::setOt(eOtType layer, u32 priority) {
    layer_ = layer;
    priority_ = priority;
}

// Answers this frame's colour.
u32 classFADE::advance() {
    // A length of 4 gives the shares 0/4 to 3/4 and then, on the fifth draw, the end colour. A
    // length of 0 goes straight to the end colour.
    if (elapsed_ != length_) {
        return gs::colorBetween(fromColor_, toColor_, elapsed_++, length_);
    }
    if (flags_.has(FadeFlag::Hold)) {
        flags_.set(FadeFlag::Reached);
    } else {
        flags_.reset();
    }
    return toColor_;
}

void classFADE::draw() {
    // A hidden fade does not reach advance, so it pauses and later goes on from the same colour.
    if (Sys.objFlags2.has(HideFlag::Fade) || !flags_.has(FadeFlag::Running)) {
        return;
    }
    // Read before the last step clears the flags, so that the last frame covers what the others did.
    const bool overEverything = flags_.has(FadeFlag::NoDepthTest | FadeFlag::NoDepthTest2);
    const GP_INFO info{.flags = GpFlag::Test | GpFlag::Alpha,
                       .test = {.depth = overEverything ? gs::DepthTest::Always : gs::DepthTest::Greater},
                       .alpha = blend_};
    Gp_draw_screenQuad(static_cast<f32>(0xffff - depth_), advance(), info, layer_, priority_);
}
