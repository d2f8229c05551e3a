// The two packets that carry the finished drawing to the screen.

#include <utility>

#include "core/system/display.h"
#include "core/system/display_layout.h"
#include "core/system/screen.h"
#include "platform/gfx/device.h"
#include "platform/gfx/packet_writer.h"
#include "render/ordering_table.h"
#include "render/packet_area.h"

namespace {

constexpr s32 DeflickerOffset = gs::kSubpixels;  // one line
constexpr s32 kHalfTexel = gs::kSubpixels / 2;
constexpr s32 kCopyDepth = 256;
constexpr s32 kDrawWidth = 512;
constexpr s32 kDrawHeight = 448;
constexpr s32 kSizeLog2 = 9;  // every source is read as a 512 x 512 texture
constexpr s32 kEvenWeight = gs::kFull / 2;
// Has to hold both copies that PalResampleDraw writes; more strips or registers there need more
// room.
constexpr std::size_t kResampleQuads = 2576 / sizeof(Quad);

// A stretch of one buffer over as many whole vertical strips as another holds.
struct Copy {
    s32 sourcePage = kDrawPage;
    s32 sourceStride = 0;  // in pixels
    s32 sourceWidth = 0;
    s32 sourceHeight = 0;
    s32 targetPage = DispFbp;
    s32 width = 0;
    s32 height = 0;
    // Needs a positive value, as drawStrips divides by it.
    s32 stripWidth = 0;
    gs::Tex1 filter = gs::kNearest;
    s32 weight = gs::kFull;  // of a line itself; the lines above and below share the rest
};

// Draws one pass of the copy as textured sprites whose colour scales the texels by weight. A shift
// of 0 marks the first pass, which replaces the target; shifted passes are blended on top of it.
void drawStrips(gs::PacketWriter& packet, const Copy& copy, s32 weight, s32 shiftY) {
    const gs::XyOffset origin = gs::centredOffset(copy.width, copy.height);
    // Only whole strips are drawn, and the full source width is spread over them: a width of 100
    // in strips of 32 would cover 96. If no strip fits, the loop is skipped and sourceU never
    // divides by 0.
    const s32 covered = copy.width / copy.stripWidth * copy.stripWidth;
    // Multiplying before dividing keeps fractions of a texel; the half texel aims at texel
    // centres.
    const auto sourceU = [&](s32 x) { return x * copy.sourceWidth * gs::kSubpixels / covered + kHalfTexel; };
    packet.set(gs::Prim{.shape = gs::Shape::Sprite,
                        .textured = true,
                        .blended = shiftY != 0,
                        .uv = true,
                        .context = gs::Context::Second},
               gs::Rgbaq{gs::rgba(weight, weight, weight, gs::kFull)});
    for (s32 left = 0; left < covered; left += copy.stripWidth) {
        const s32 right = left + copy.stripWidth;
        packet.set(
            gs::Uv{sourceU(left), kHalfTexel},
            gs::Xyz2{origin.x + left * gs::kSubpixels, origin.y + shiftY, kCopyDepth},
            gs::Uv{sourceU(right), copy.sourceHeight * gs::kSubpixels + kHalfTexel},
            gs::Xyz2{origin.x + right * gs::kSubpixels, origin.y + copy.height * gs::kSubpixels + shiftY, kCopyDepth});
    }
}

// Filtering must not reach into whatever lies behind the source.
gs::Clamp edgesOf(const Copy& copy) {
    if (copy.filter.magnify == gs::Filter::Nearest) {
        return {};
    }
    return {.u = gs::Wrap::Region, .v = gs::Wrap::Region, .maxU = copy.sourceWidth - 1, .maxV = copy.sourceHeight - 1};
}

void writeCopy(gs::PacketWriter& packet, const Copy& copy) {
    // The source may have just been drawn, as when the second copy in PalResampleDraw reads the
    // first one's target, so the texture cache is flushed before sampling.
    packet.set(gs::Frame{.page = copy.targetPage, .bufferWidth = copy.width / gs::kWidthUnit, .format = DispPsm},
               gs::TexFlush{}, copy.filter, edgesOf(copy), gs::Pabe{}, gs::kBlendAdd, gs::Test{},
               gs::Tex0{.block = copy.sourcePage * gs::kBlocksPerPage,
                        .bufferWidth = copy.sourceStride / gs::kWidthUnit,
                        .widthLog2 = kSizeLog2,
                        .heightLog2 = kSizeLog2,
                        .useAlpha = true},
               gs::centredOffset(copy.width, copy.height),
               gs::Scissor{.right = copy.width - 1, .bottom = copy.height - 1});
    drawStrips(packet, copy, copy.weight, 0);
    // The passes add up to full brightness: a weight of 64 out of 128 leaves 32 for each
    // neighbour. At full weight nothing is left, and the single pass is a plain copy.
    if (const s32 neighbourWeight = (gs::kFull - copy.weight) / 2) {
        drawStrips(packet, copy, neighbourWeight, -DeflickerOffset);
        drawStrips(packet, copy, neighbourWeight, DeflickerOffset);
    }
}

// The copies touch no depth: the depth buffer does not have their shape.
void beginCopies(gs::PacketWriter& packet) {
    packet.beginGif();
    packet.set(gs::Zbuf{.page = kDepthPage, .readOnly = true});
}

Copy displayCopy(bool halfSize, bool resampled) {
    if (halfSize) {
        // Cameras and sprites halve only the height, so the drawing keeps its width.
        return {.sourceStride = kDrawWidth,
                .sourceWidth = kDrawWidth,
                .sourceHeight = DISPLAY_H,
                .width = kDrawWidth,
                .height = kDrawHeight,
                .stripWidth = 32,
                .weight = kEvenWeight};
    }
    const bool pal = Sys.videoMode == VideoMode::Pal;
    // A resampled PAL frame has had its lines mixed by kFilterBack, so the display copy leaves PAL
    // at full weight.
    const bool deflicker = !pal && !Sys.objFlags.has(StopFlag::Deflicker);
    return {.sourceStride = resampled ? PalBufW : kDrawWidth,
            .sourceWidth = resampled ? PalBufW : kDrawWidth,
            .sourceHeight = resampled ? PalBufH : kDrawHeight,
            .width = DispBufW,
            .height = DispBufH,
            .stripWidth = pal ? PalVisibleW : DispBufW,
            .filter = pal ? gs::kBilinear : gs::kNearest,
            .weight = deflicker ? DeflickerWeight : gs::kFull};
}

// The half-size copy has to fit: 16 strips in three passes, 48 sprites.
std::array<Quad, 224> displayPacket;
std::size_t displayPacketSize = 0;
bool frameResampled = false;  // the frame being built ends up in the shape of the PAL buffer

}  // namespace

void DispPacketMake(bool halfSize) {
    SetScreenConstants(halfSize);
    gs::PacketWriter packet(displayPacket, gs::Context::Second);
    beginCopies(packet);
    // The exchange uses the mark up, so a later frame without a resample is read at 512 x 448
    // again.
    writeCopy(packet, displayCopy(halfSize, std::exchange(frameResampled, false)));
    packet.endGif();
    displayPacketSize = packet.written().size();
}

void DispPacketSend() {
    platform::gfx::sendGifPacket(std::span(displayPacket).first(displayPacketSize));
}

void PalResampleDraw() {
    // The stretch goes through the work page, so neither copy reads the buffer that it writes. The
    // second returns the picture at the same size, with each line at half weight and its
    // neighbours at a quarter.
    constexpr Copy kStretch{.sourceStride = kDrawWidth,
                            .sourceWidth = kDrawWidth,
                            .sourceHeight = kDrawHeight,
                            .targetPage = kWorkPage,
                            .width = PalBufW,
                            .height = PalBufH,
                            .stripWidth = 64,
                            .filter = gs::kBilinear};
    constexpr Copy kFilterBack{.sourcePage = kWorkPage,
                               .sourceStride = PalBufW,
                               .sourceWidth = PalBufW,
                               .sourceHeight = PalBufH,
                               .targetPage = kDrawPage,
                               .width = PalBufW,
                               .height = PalBufH,
                               .stripWidth = 64,
                               .weight = kEvenWeight};
    const std::span<Quad> memory = GpPacketAllocQuads(kResampleQuads);
    if (memory.empty()) {
        // Without room the frame stays unstretched and frameResampled is not set, so displayCopy
        // reads the drawing in its own shape.
        return;
    }
    gs::PacketWriter packet(memory, gs::Context::Second);
    packet.beginDirect();
    beginCopies(packet);
    writeCopy(packet, kStretch);
    writeCopy(packet, kFilterBack);
    packet.endGif();
    packet.endDirect();
    // Takes the link's result, so that the display copy does not expect a stretched picture from a
    // packet that was not linked.
    frameResampled = OtLinkPacket(Ot_work, eOtType::Pal, 0, memory.data());
}
