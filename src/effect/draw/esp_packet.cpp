/*
 * Builds the GS packets of drawn effects and links them into the ordering table. A drawer takes
 * its state from `EspDrawState::of` and its texture cell from `EntryEspTexture`, opens an
 * `EspPacket` with them, adds vertices and calls `link` last. That call closes the packet and
 * passes it to `espLayerAdd`, where `slotOf` picks the layer and priority. GS registers keep their
 * values from one packet to the next, so the order of writes and links matters throughout.
 */
#include "effect/draw/esp_packet.h"

#include "core/system/display_layout.h"
#include "core/system/screen.h"
#include "object/obj.h"
#include "render/packet_area.h"
#include "render/texture/texture_manager.h"

namespace {

using enum gs::BlendColor;
using enum gs::BlendFactor;

// By EspBlend.
constexpr gs::Alpha kBlends[] = {
    gs::kBlendMix,
    gs::kBlendAddAlpha,
    {Dest, Source, Fixed, Zero, gs::kFull},
    {Dest, Source, SourceAlpha, Dest, gs::kFull},
    {Dest, Zero, SourceAlpha, Dest, gs::kFull},
    gs::kBlendAdd,
    {Dest, Zero, SourceAlpha, Source, gs::kFull},
    {Zero, Dest, SourceAlpha, Dest, gs::kFull},
    {Source, Dest, Fixed, Zero, gs::kFull},
    {Zero, Source, SourceAlpha, Dest, gs::kFull},
    {Zero, Dest, SourceAlpha, Source, gs::kFull},
};

f32 screenLeft() {
    // Primitive coordinates have the display's middle at `kScreenCentre`, so display column 0 lies
    // half a width to its left.
    return gs::kScreenCentre - DisplayWf / 2;
}

EspSlot slotOf(const espBase& esp, s32 depth) {
    constexpr s32 kFarthest = 1020;
    constexpr s32 kScreenPriority = 10;
    const EspLayer layer = esp.record->drawLayer;
    // The tests run from the strongest claim to the weakest: the HUD layers, the scenery flags,
    // then the world or the screen. A particle in the world ignores its HUD layer and goes on to
    // be sorted by depth.
    if (!esp.isInWorld() && (layer == EspLayer::UnderHud || layer == EspLayer::OverHud)) {
        return {eOtType::Hud, layer == EspLayer::UnderHud ? 7u : 3u};
    }
    if (const std::optional<EspSlot> late = LateSlotOf(esp)) {
        return *late;
    }
    if (esp.isInWorld()) {
        return {eOtType::Sorted, static_cast<u32>(std::clamp(depth, 0, kFarthest))};
    }
    const bool fixed = layer >= EspLayer::Rearmost && layer <= EspLayer::Foremost;
    // A higher priority lies further back: `Rearmost` (-2) gives 12, `Screen` (0) gives 10 and
    // `Foremost` (2) gives 8.
    return {eOtType::Screen, static_cast<u32>(fixed ? kScreenPriority - base::toNumber(layer) : depth)};
}

}  // namespace

EspVertex EspVertex::divide(const cVec& projected) {
    // The factor is kept for the texture coordinates, which need the same division: with w = 2, an
    // x of 200 becomes 100 and q is 0.5.
    const f32 q = base::divide(1, projected.w);
    return {projected.x * q, projected.y * q, projected.z * q, q};
}

EspVertex EspVertex::onScreen(f32 x, f32 y) {
    return {x + screenLeft(), y + ScreenTopYf, kScreenDepth, 1};
}

bool EspVertex::isInGuardBand() const {
    constexpr f32 kMargin = 1024;
    // Back to display pixels, so that the margin counts from the display's edges. `StripWindow`
    // relies on this test: after a point that fails, the next two only join the strip and the
    // third draws again.
    const f32 column = std::floor(x) - screenLeft();
    const f32 row = std::floor(y) - ScreenTopYf;
    return z >= 0 && column >= -kMargin && column <= DisplayWf + kMargin && row >= -kMargin &&
           row <= DisplayHf + kMargin;
}

std::optional<EspTexture> EntryEspTexture(const espBase& esp) {
    // Decides the texture pool: layers from `UnderHud` upwards use the cockpit's.
    return EntryEspTexture(esp, esp.record->drawLayer < EspLayer::UnderHud);
}

std::optional<EspTexture> EntryEspTexture(const espBase& esp, bool underHud) {
    if (!esp.texture) {
        return std::nullopt;
    }
    const u16 tag = VramEntryTexture(cVram_work, esp.texture, underHud ? VramPool::Alpha : VramPool::Cockpit);
    const u64 tex0 = VramGetTexTag(cVram_work, tag);
    s32 width = 0;
    s32 height = 0;
    GetTex0Size(tex0, width, height);

    const s32 columns = esp.record->columns();
    // The integer division keeps a cell to whole texels: 128 texels in 3 columns give 42 / 128,
    // not a third.
    EspCell cell{.width = static_cast<f32>(width / columns) / static_cast<f32>(width),
                 .height = static_cast<f32>(height / esp.record->rows()) / static_cast<f32>(height)};
    // Cells are numbered row by row: with 4 columns, cell 5 is column 1 of row 1.
    cell.u = static_cast<f32>(esp.cell % columns) * cell.width;
    cell.v = static_cast<f32>(esp.cell / columns) * cell.height;
    if (esp.flags.has(EspFlag::FlipU)) {
        // Moves the origin to the far edge and turns the size round. A cell at 0.25 with width
        // 0.25 then starts at 0.5 and runs back to 0.25.
        cell.u += std::exchange(cell.width, -cell.width);
    }
    if (esp.flags.has(EspFlag::FlipV)) {
        cell.v += std::exchange(cell.height, -cell.height);
    }
    return EspTexture{tex0, cell};
}

u32 DeviceColor(const cVec& color, f32 fade) {
    const auto channel = [](f32 value, f32 factor = 1) {
        // The clamp comes before the factor, so a fade shows at once on an overbright alpha: 300
        // at half fade gives 127.5, not 150. Nothing clamps the product, so the fade has to lie
        // between 0 and 1.
        return base::toInt<u8>(base::clamp(value * gs::kFull, 0, 255) * factor);
    };
    return gs::rgba(channel(color.x), channel(color.y), channel(color.z), channel(color.w, fade));
}

u32 EspDeviceColor(const espBase& esp, f32 fade) {
    const cObj* owner = esp.fadingOwner();
    return DeviceColor(esp.color, owner ? owner->drawAlpha() : fade);
}

gs::Alpha BlendRegister(EspBlend blend) {
    // There is no range test here; an id that comes from a particle goes through
    // `espEmitterBlend`.
    return kBlends[base::toNumber(blend)];
}

gs::Alpha EspBlendReg(EspBlend blend) {
    return blend == EspBlend::Invert ? gs::Alpha{Dest, Zero, Fixed, Zero, gs::kFull} : BlendRegister(blend);
}

gs::Alpha espEmitterBlend(const espBase& esp) {
    const u8 id = base::toNumber(esp.blendId);
    // The enum can hold any byte of the data, so the number is tested before it indexes the table.
    if (id >= std::size(kBlends)) {
        esp.errors().print("ESP_ID[%d] : blendID[%d] invalid.", esp.classId, id);
        return kBlends[0];
    }
    return kBlends[id];
}

EspDrawState EspDrawState::of(const espBase& esp, gs::AlphaTest alphaTest) {
    const EST_EMITTER& record = *esp.record;
    // The flag only opens the depth test; the alpha test stays in force.
    const bool testsDepth = !record.spawnFlags.has(SpawnFlag::NoPixelTest);
    return {.test = gs::Test{.alpha = alphaTest, .depth = testsDepth ? gs::DepthTest::GEqual : gs::DepthTest::Always},
            .writesDepth = record.spawnFlags.has(SpawnFlag::WritesDepth),
            .writesAlpha = record.moveFlags.has(MoveFlag::WritesAlpha),
            .blend = espEmitterBlend(esp)};
}

gs::Frame DrawingFrame(u32 keepMask) {
    return {.page = kDrawPage, .bufferWidth = DISPLAY_W / gs::kWidthUnit, .keepMask = keepMask};
}

gs::Zbuf DrawingZbuf(bool readOnly) {
    return {.page = kDepthPage, .readOnly = readOnly};
}

EspPacket::EspPacket(std::span<Quad> memory, const EspDrawState& state, u64 tex0) : writer_(memory) {
    writer_.beginDirect();
    writer_.beginGif(
        {.prim = gs::Prim{.shape = state.shape, .gouraud = state.gouraud, .textured = true, .blended = true}});
    // Otherwise the test set by an earlier packet stays in effect.
    if (state.test) {
        writer_.set(*state.test);
    }
    writer_.set(DrawingFrame(state.writesAlpha ? 0 : gs::kKeepAlpha), DrawingZbuf(!state.writesDepth), state.blend,
                gs::Clamp{}, gs::kBilinear);
    writer_.setBits(gs::Reg::Tex0, tex0);
}

void EspPacket::link(const espBase& esp, s32 depth, ScreenCopy copy) {
    // Undoes the masks of the constructor; a read-only depth buffer would otherwise carry over to
    // whatever is drawn next.
    writer_.set(DrawingZbuf(), DrawingFrame());
    writer_.endGif();
    writer_.endDirect();
    // Asked only after the closing writes, since these take room too. A packet that overflowed is
    // dropped whole.
    if (!writer_.overflowed()) {
        espLayerAdd(esp, depth, writer_.written().data(), copy);
    }
}

std::optional<EspSlot> LateSlotOf(const espBase& esp) {
    const bool over = esp.flags.has(EspFlag::OverScenery);
    const bool under = esp.flags.has(EspFlag::UnderScenery);
    if (!over && !under) {
        return std::nullopt;
    }
    // `UnderScenery` alone gives 5, `OverScenery` alone 2, and both together 1.
    return EspSlot{eOtType::Late, !over ? 5u : under ? 1u : 2u};
}

// What is linked last is drawn first.
void espLayerAdd(const espBase& esp, s32 depth, Quad* packet, ScreenCopy copy) {
    const EspSlot slot = slotOf(esp, depth);
    const auto link = [&](Quad* one) {
        if (one) {
            OtLinkPacket(Ot_work, slot.layer, slot.priority, one);
        }
    };
    // Linked first and therefore drawn last, behind the effect in the same slot. If the copy's
    // packet did not fit, the effect is still linked.
    link(copy == ScreenCopy::After ? EspScreenCopyPacket() : nullptr);
    link(packet);
    link(copy == ScreenCopy::Before ? EspScreenCopyPacket() : nullptr);
}

// It works in the second context, so that the first stays as it is.
Quad* EspScreenCopyPacket() {
    constexpr u32 kQuadwords = 60;
    constexpr s32 kStrip = 64;
    constexpr s32 kTexel = gs::kSubpixels;
    gs::PacketWriter packet(GpPacketAllocQuads(kQuadwords), gs::Context::Second);
    packet.beginDirect();
    packet.beginGif(
        {.prim = gs::Prim{.shape = gs::Shape::Sprite, .textured = true, .uv = true, .context = gs::Context::Second}});
    // The flush makes the GS read the picture as it is now, not texels cached earlier. Depth is
    // read-only because the sprites have z 0, which must not reach the depth buffer.
    packet.set(gs::TexFlush{}, gs::Frame{.page = kScreenCopyBlock / gs::kBlocksPerPage, .bufferWidth = 4},
               gs::XyOffset{}, gs::Scissor{.right = 255, .bottom = 255}, DrawingZbuf(true), gs::Test{}, gs::kBilinear,
               gs::Clamp{gs::Wrap::Clamp, gs::Wrap::Clamp},
               gs::Tex0{.block = kDrawPage * gs::kBlocksPerPage,
                        .bufferWidth = DISPLAY_W / gs::kWidthUnit,
                        .widthLog2 = 9,
                        .heightLog2 = 9,
                        .function = gs::TexFunction::Decal});
    const auto corner = [&](s32 x, s32 y) {
        // The extra texel puts the sample on the border between texels: pixel 10 reads at 21,
        // midway between the centres of texels 20 and 21, so the bilinear filter averages a block
        // of 2 by 2.
        packet.set(gs::Uv{(x + 1) * kTexel, (y + 1) * kTexel}, gs::Xyz2{x / 2 * kTexel, y / 2 * kTexel, 0});
    };
    // The strip from 0 to 64 lands on columns 0 to 32. Each strip writes four registers, so
    // narrower strips need a larger `kQuadwords`.
    for (s32 x = 0; x < DISPLAY_W; x += kStrip) {
        corner(x, 0);
        corner(x + kStrip, DISPLAY_H);
    }
    // Points the second context back at the drawing buffer, or its next user would draw into the
    // copy. The flush at the end drops texels cached before the copy changed.
    packet.set(DrawingFrame(), DrawingZbuf(), gs::centredOffset(DISPLAY_W, DISPLAY_H),
               gs::Scissor{.right = DISPLAY_W - 1, .bottom = DISPLAY_H - 1}, gs::TexFlush{});
    packet.endGif();
    packet.endDirect();
    return packet.overflowed() ? nullptr : packet.written().data();
}
