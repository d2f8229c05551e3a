// What all effects that draw have in common: their state registers, colour and texture cell, the packet that carries
// their vertices, and the place where it is linked.
#pragma once

#include "effect/core/esp_base.h"
#include "platform/gfx/packet_writer.h"
#include "render/ordering_table.h"

// The depth of whatever lies on the screen.
inline constexpr f32 kScreenDepth = 65520;

// A projected point: pixels in primitive coordinates, the depth, and 1 / w.
struct EspVertex {
    f32 x = 0;
    f32 y = 0;
    f32 z = 0;
    f32 q = 1;

    // From the result of a screen matrix.
    static EspVertex divide(const cVec& projected);
    // From pixels of the display.
    static EspVertex onScreen(f32 x, f32 y);

    // In front of the camera, and near enough to the display for its coordinates not to wrap round.
    bool isInGuardBand() const;
};

// The particle's current cell of its texture. A flip makes a size negative.
struct EspCell {
    f32 u = 0;
    f32 v = 0;
    f32 width = 1;
    f32 height = 1;

    gs::St at(f32 across, f32 down, f32 q = 1) const { return {(u + width * across) * q, (v + height * down) * q}; }
};

struct EspTexture {
    u64 tex0 = 0;
    EspCell cell;
};

// Registers the particle's texture for this frame. Nothing when it has none.
std::optional<EspTexture> EntryEspTexture(const espBase& esp);
std::optional<EspTexture> EntryEspTexture(const espBase& esp, bool underHud);

// The particle's colour as the device takes it. An owner's fade takes the place of `fade`.
u32 EspDeviceColor(const espBase& esp, f32 fade);
// The same, whether or not there is an owner.
u32 DeviceColor(const cVec& color, f32 fade);

constexpr u32 AlphaOf(u32 color) {
    return color >> 24;
}

constexpr u32 WithAlpha(u32 color, u32 alpha) {
    return (color & gs::kKeepColor) | alpha << 24;
}

// `blend` is one of the enumerators.
gs::Alpha BlendRegister(EspBlend blend);
// The screen glow's writer of the register: the same but for `Invert`, which it writes as Cd x FIX.
gs::Alpha EspBlendReg(EspBlend blend);
// An id that has no blend is reported, and mixes.
gs::Alpha espEmitterBlend(const espBase& esp);

struct EspDrawState {
    gs::Shape shape = gs::Shape::Strip;
    bool gouraud = false;
    std::optional<gs::Test> test{};  // none: as the layer has left it
    bool writesDepth = false;
    bool writesAlpha = false;
    gs::Alpha blend{};

    // As the record says; where it wants no pixel test, the depth test always passes.
    static EspDrawState of(const espBase& esp, gs::AlphaTest alphaTest = gs::AlphaTest::Greater);
};

gs::Frame DrawingFrame(u32 keepMask = 0);
gs::Zbuf DrawingZbuf(bool readOnly = false);

// Whether the half-size copy of the picture is refreshed before the effect is drawn, or after.
enum class ScreenCopy : u8 { None, Before, After };

// Writes one primitive's packet, which leaves the frame and depth masks open again.
class EspPacket {
public:
    // The quadwords that it takes at most, with a colour for every vertex or with one for all.
    static constexpr u32 shadedSize(u32 vertices) { return kOverhead + 3 * vertices; }
    static constexpr u32 flatSize(u32 vertices) { return kOverhead + 1 + 2 * vertices; }

    EspPacket(std::span<Quad> memory, const EspDrawState& state, u64 tex0);

    void set(const auto&... registers) { writer_.set(registers...); }
    void setColor(u32 color, f32 q = 1) { writer_.set(gs::Rgbaq{color, q}); }

    // Without `draws` it only joins the strip.
    void vertex(const gs::St& texel, const EspVertex& at, bool draws = true) {
        const auto fixed = [](f32 pixels) { return base::toInt(pixels * gs::kSubpixels); };
        const gs::Xyz2 position{fixed(at.x), fixed(at.y), base::toInt<u16>(at.z)};
        writer_.set(texel);
        writer_.setBits(draws ? gs::Reg::Xyz2 : gs::Reg::Xyz3, gs::bits(position));
    }

    void shadedVertex(const gs::St& texel, u32 color, const EspVertex& at, bool draws = true) {
        setColor(color, at.q);
        vertex(texel, at, draws);
    }

    // Ends the packet and links it into the particle's layer. Nothing is linked when it did not fit.
    void link(const espBase& esp, s32 depth, ScreenCopy copy = ScreenCopy::None);

private:
    static constexpr u32 kOverhead = 11;

    gs::PacketWriter writer_;
};

// Tells which vertices of a strip may draw: those whose whole triangle is usable.
class StripWindow {
public:
    bool admits(const EspVertex& next) {
        usable_ = next.isInGuardBand() ? usable_ + 1 : 0;
        return usable_ >= 3;
    }

private:
    s32 usable_ = 0;
};

struct EspSlot {
    eOtType layer = eOtType::Sorted;
    u32 priority = 0;
};

// Where the layer flags put a particle, if it has any.
std::optional<EspSlot> LateSlotOf(const espBase& esp);
void espLayerAdd(const espBase& esp, s32 depth, Quad* packet, ScreenCopy copy = ScreenCopy::None);

// Where `EspScreenCopyPacket` leaves a half-size copy of the drawing buffer, in blocks; it is 256 pixels wide.
inline constexpr int kScreenCopyBlock = 0x3c00;

// Null when the packet area is full.
Quad* EspScreenCopyPacket();
