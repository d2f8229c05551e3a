/*
 * Lets the bright parts of the picture bleed into their surroundings. The set-up computes a table
 * of weighted offsets; drawing then shrinks the bright pixels into a work image, blurs that
 * sideways into a second and vertically into a third, and adds the last to the picture. Each step
 * is a packet of its own, and its priority, not the order of the calls, places it among the
 * others. The steps pass their results on through the work images, so none can be moved before the
 * one it reads from.
 */
#include "core/system/display_layout.h"
#include "effect/classes/screen.h"
#include "effect/data/class_params.h"
#include "effect/draw/esp_packet.h"
#include "render/packet_area.h"

namespace {

constexpr s32 kMaxTaps = 32;
constexpr s32 kDrawnTaps = 25;

struct Tap {
    s32 offset = 0;
    f32 weight = 0;
};

// Shared by all glows: the latest set-up decides the blur for each of them.
std::array<Tap, kMaxTaps> taps;

// The work images, in blocks. Each is 128 pixels square, and the picture fills its first 112 rows.
constexpr int kShrunk = 0x3900;
constexpr int kBlurredAcross = 0x3a00;
constexpr int kBlurred = 0x3b00;

enum class Priority : u32 { Clear = 12, Shrink = 11, Blur = 10, Add = 9 };

// In pixels or texels.
struct Rect {
    f32 left = 0;
    f32 top = 0;
    f32 right = 0;
    f32 bottom = 0;
};

constexpr Rect kPicture{0, 0, 512, 448};
constexpr Rect kWorkPicture{0, 0, 127, 112};

constexpr gs::Frame workFrame(int block) {
    // A frame is addressed in pages and a texture in blocks: at 32 blocks a page, block 0x3900 is
    // page 456.
    return {.page = block / gs::kBlocksPerPage, .bufferWidth = 2};
}

constexpr gs::Tex0 squareTexture(int block, int sizeLog2 = 7) {
    // A size of 7 gives 128 texels and a buffer width of 2 units of 64; 9 gives 512 and 8.
    return {.block = block,
            .bufferWidth = (1 << sizeLog2) / gs::kWidthUnit,
            .widthLog2 = sizeLog2,
            .heightLog2 = sizeLog2,
            .useAlpha = true};
}

constexpr u32 grey(s32 level) {
    return gs::rgba(level, level, level, gs::kFull);
}

// One packet of rectangles. It is left out when the packet area is full.
class Pass {
public:
    // `rectangles` must be at least the number of copies that follow, as the room is reserved
    // here. The texture flush is needed because a pass reads an image that an earlier one has just
    // drawn.
    Pass(u32 rectangles, const gs::Frame& target, const gs::Test& test = {})
        : packet_(GpPacketAllocQuads(kOverhead + rectangles * kRectangleSize)) {
        packet_.beginDirect();
        packet_.beginGif();
        packet_.set(gs::TexFlush{}, target, DrawingZbuf(true), test, gs::kBilinear,
                    gs::Clamp{gs::Wrap::Clamp, gs::Wrap::Clamp});
    }

    void use(const gs::Tex0& texture, const gs::Alpha& blend) {
        packet_.set(texture, blend,
                    gs::Prim{.shape = gs::Shape::Sprite, .textured = true, .blended = true, .uv = true});
    }

    void useNoTexture() { packet_.set(gs::Prim{.shape = gs::Shape::Sprite}); }

    void copy(const Rect& from, const Rect& to, u32 color) {
        packet_.set(gs::Rgbaq{color});
        corner(from.left, from.top, to.left, to.top);
        corner(from.right, from.bottom, to.right, to.bottom);
    }

    void link(Priority priority) {
        // Puts back the usual frame, depth buffer and clamping, or later packets would go on
        // drawing into a work image.
        packet_.set(DrawingFrame(), DrawingZbuf(), gs::Clamp{}, gs::TexFlush{});
        packet_.endGif();
        packet_.endDirect();
        if (!packet_.overflowed()) {
            OtLinkPacket(Ot_work, eOtType::Screen, base::toNumber(priority), packet_.written().data());
        }
    }

private:
    static constexpr u32 kOverhead = 18;
    // One colour, then a texture coordinate and a position for each of two corners: 1 + 2 + 2.
    static constexpr u32 kRectangleSize = 5;

    void corner(f32 u, f32 v, f32 x, f32 y) {
        constexpr gs::XyOffset kOrigin = gs::centredOffset(512, 448);
        const auto fixed = [](f32 value) { return base::toInt(value * gs::kSubpixels); };
        // Half a texel is added so that sampling starts at a texel's centre. With 16 steps to a
        // texel, u = 127 becomes 127.5 * 16 = 2040.
        packet_.set(gs::Uv{fixed(u + 0.5f), fixed(v + 0.5f)},
                    gs::Xyz2{kOrigin.x + fixed(x), kOrigin.y + fixed(y), 0xffff});
    }

    gs::PacketWriter packet_;
};

void clearImage(int block) {
    // The blur adds up its taps in the target, so anything left from the last frame would stay in
    // the sum.
    Pass pass(1, workFrame(block));
    pass.useNoTexture();
    pass.copy({}, {0, 0, 128, 128}, 0);
    pass.link(Priority::Clear);
}

void shrinkBrightPixels() {
    // The alpha test picks the pixels: those with an alpha above full count as bright.
    Pass pass(1, workFrame(kShrunk), {.alpha = gs::AlphaTest::Greater, .reference = gs::kFull});
    pass.use(squareTexture(kDrawPage * gs::kBlocksPerPage, 9), gs::kBlendAddAlpha);
    pass.copy(kPicture, kWorkPicture, gs::kNeutral);
    pass.link(Priority::Shrink);
}

// `low` and `high` are the two edges along which it blurs.
void blur(int from, int to, f32 Rect::*low, f32 Rect::*high) {
    // Each tap adds the whole image once more, shifted by its offset and dimmed by its weight.
    Pass pass(kDrawnTaps, workFrame(to));
    pass.use(squareTexture(from), gs::kBlendAdd);
    for (const Tap& tap : std::span(taps).first(kDrawnTaps)) {
        // An offset of 3 copies 0 to 124 onto 3 to 127, and -3 copies 3 to 127 onto 0 to 124, so
        // neither end leaves the picture.
        const f32 forwards = std::max(static_cast<f32>(tap.offset), 0.0f);
        const f32 backwards = std::max(-static_cast<f32>(tap.offset), 0.0f);
        Rect source = kWorkPicture;
        Rect target = kWorkPicture;
        source.*low += backwards;
        source.*high -= forwards;
        target.*low += forwards;
        target.*high -= backwards;
        // An offset as long as the picture leaves nothing to copy.
        if (target.*low < target.*high) {
            pass.copy(source, target, grey(base::toInt(tap.weight * 256)));
        }
    }
    pass.link(Priority::Blur);
}

void addToPicture(f32 strength, bool showsWorkImages) {
    const u32 color = grey(base::toInt(strength * gs::kFull));
    Pass pass(2, DrawingFrame(gs::kKeepAlpha));
    pass.use(squareTexture(kBlurred), EspBlendReg(EspBlend::AddFull));
    // For viewing the work images, the blurred one goes to the lower left quarter and the shrunk
    // one above it.
    pass.copy(kWorkPicture, showsWorkImages ? Rect{0, 224, 256, 448} : kPicture, color);
    if (showsWorkImages) {
        pass.use(squareTexture(kShrunk), gs::kBlendNone);
        pass.copy(kWorkPicture, {0, 0, 256, 224}, color);
    }
    pass.link(Priority::Add);
}

}  // namespace

// The offsets run 0, 0, -s, s, -2s, 2s and so on, while the weights fall with every tap; so the kernel leans a little.
bool esp06::setup(const tagEFF_PARAM&) {
    const auto glow = params<GlowParams>();
    // A parameter of 0 chooses the default: 25 taps, a spread of 5 or a step of 1.
    const s32 count = glow.tapCount > 0 ? std::min(glow.tapCount, kMaxTaps) : kDrawnTaps;
    const f32 variance = glow.spread != 0 ? glow.spread * glow.spread : 25;
    const f32 step = glow.tapStep != 0 ? glow.tapStep : 1;
    taps = {};
    f32 sum = 0;
    for (s32 i = 0; i < count; ++i) {
        const s32 distance = base::toInt(static_cast<f32>(i / 2) * step);
        taps[i] = {i % 2 != 0 ? distance : -distance, std::exp(-base::divide(static_cast<f32>(i * i), 2 * variance))};
        // All weights but the first count twice. With the defaults the sum is about 12.53, so the
        // first tap ends at 0.0798 and is drawn with a grey of 20.
        sum += taps[i].weight * (i == 0 ? 1 : 2);
    }
    for (Tap& tap : taps) {
        // The first tap weighs 1 before this, so the sum is never 0. Unused taps stay at 0 and add
        // nothing.
        tap.weight /= sum;
    }
    return true;
}

void esp06::draw() {
    if (isHidden()) {
        return;
    }
    for (const int image : {kBlurred, kBlurredAcross, kShrunk}) {
        clearImage(image);
    }
    shrinkBrightPixels();
    // Both blurs have the same priority and are linked in reverse: the sideways one, linked
    // second, must be drawn first, because this one reads its result.
    blur(kBlurredAcross, kBlurred, &Rect::top, &Rect::bottom);
    blur(kShrunk, kBlurredAcross, &Rect::left, &Rect::right);
    addToPicture(color.w, params<GlowParams>().viewMode != 0);
}
