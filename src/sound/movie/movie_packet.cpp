// A movie's display packet: the frame is uploaded column by column, straight from where it lies, and drawn as a sprite.
#include <utility>

#include "core/sys.h"
#include "core/system/screen.h"
#include "platform/gfx/packet_writer.h"
#include "platform/kernel/arena.h"
#include "render/ordering_table.h"
#include "render/texture/vram_layout.h"
#include "sound/movie/movie_play.h"

using platform::movie::kColumnRowBytes;
using platform::movie::kColumnWidth;

namespace {

constexpr u32 kTextureBlock = kWorkPage * gs::kBlocksPerPage;
constexpr u32 kDepth = 65500;
// 65500 >> 8 is 255, so the priority is 1024 - 255 = 769.
constexpr u32 kPriority = (1024 - (kDepth >> 8)) & 0xfff;

constexpr std::size_t kSetUpQuads = 4;
constexpr std::size_t kQuadsPerColumn = 6;
constexpr std::size_t kSpriteQuads = 15;

}  // namespace

// Has to agree with what `BuildPacket` writes. A column takes six quads: a DMA tag, a GIF tag with
// two registers, an image tag and the reference to the pixels. The single quad at the end is the
// closing `next` tag. For 40 columns the sum is 4 + 240 + 15 + 1 = 260.
std::size_t cMoviePlay::packetQuads() const {
    return kSetUpQuads + columnCount() * kQuadsPerColumn + kSpriteQuads + 1;
}

std::span<Quad> cMoviePlay::BuildPacket(u32 parity) {
    const u32 bufferWidth = GetTexBufWidth(gs::Format::Ct32, entry_.width);
    const int rows = drawnRows();
    // With 64 bytes to a column's row, 448 rows would make 448 * 64 / 16 = 1792 quads.
    const int columnQuads = rows * kColumnRowBytes / int{sizeof(Quad)};
    // The packets alternate with the frame's parity, so building one leaves that of the frame
    // before untouched.
    gs::PacketWriter packet(packets_[parity]);

    packet.beginDirect();
    packet.putGif(gs::BitBltBuf{.block = kTextureBlock, .bufferWidth = bufferWidth}, gs::TrxReg{kColumnWidth, rows});
    packet.endDirect();
    for (int column = 0; column < columnCount(); ++column) {
        packet.beginDirect(dma::Id::Cnt, vif::kNop);
        // The transfer size was set once for all columns, so each only moves the target to the
        // right. Writing `TrxDir` starts the transfer and therefore comes after the position.
        packet.putGif(gs::TrxPos{.x = column * kColumnWidth}, gs::TrxDir{});
        packet.put(gif::imageTag(columnQuads).quad());
        packet.endDirect();
        // The frame lies in memory one whole column after another, not row by row. The DMA reads
        // the pixels from here, so they must not change until the packet has been sent.
        const u8* pixels = output_.data() + column * rows * kColumnRowBytes;
        packet.put(dma::ref(platform::busAddress(pixels), columnQuads, vif::kNop, vif::direct(columnQuads)));
    }

    const int left = gs::kScreenCentre - DISPLAY_W / 2 + entry_.x;
    const int top = ScreenTopY + entry_.y;
    packet.beginDirect();
    // The flush comes first, so that the sprite does not draw from texels cached before the
    // upload. The clamp keeps the filter inside the frame, as a texture's sides are powers of two
    // and can be larger than the picture.
    packet.putGif(gs::TexFlush{}, gs::Test{.alpha = gs::AlphaTest::Greater}, gs::kBlendMix,
                  gs::Clamp{gs::Wrap::Region, gs::Wrap::Region, 0, entry_.width - 1, 0, rows - 1},
                  gs::Tex0{.block = kTextureBlock,
                           .bufferWidth = bufferWidth,
                           .widthLog2 = GetTexSizeLog2(entry_.width),
                           .heightLog2 = GetTexSizeLog2(entry_.height),
                           .useAlpha = true},
                  gs::kBilinear, gs::TexA{.blackIsClear = true});
    packet.beginGif({.prim = gs::Prim{.shape = gs::Shape::Sprite, .textured = true, .blended = true, .uv = true}});
    // Two corners make the sprite. The texture corner uses the frame's own size and the screen
    // corner the display size, so the picture is scaled when they differ.
    packet.set(
        gs::Rgbaq{gs::kNeutral}, gs::Uv{0, 0}, gs::Xyz2{left * gs::kSubpixels, top * gs::kSubpixels, kDepth},
        gs::Uv{entry_.width * gs::kSubpixels, rows * gs::kSubpixels},
        gs::Xyz2{(left + entry_.dispWidth) * gs::kSubpixels, (top + entry_.dispHeight) * gs::kSubpixels, kDepth});
    packet.endGif();
    packet.endDirect();
    packet.put(dma::next(0));
    return packet.written();
}

void cMoviePlay::Draw() {
    // Leaves before the frame is recorded, so a picture that arrives later in the same frame can
    // still be linked.
    if (!output_) {
        return;
    }
    // A wait for the movies' end steps them a second time in a frame, and a packet may be linked only once.
    if (std::exchange(linkedInFrame_, Sys.frameCount) == Sys.frameCount) {
        return;
    }
    const std::span<Quad> packet = BuildPacket(Sys.parity());
    // The last quad is the `next` tag, handed over as the packet's tail.
    OtLinkPacketTail(Ot_work, eOtType::Hud, kPriority, &packet.front(), &packet.back());
}
