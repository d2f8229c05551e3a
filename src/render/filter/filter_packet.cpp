// The filters' packet. Between `setUpDrawing` and `restoreDrawing` an address + data tag is always open.
#include <utility>

#include "core/system/screen.h"
#include "platform/kernel/arena.h"
#include "render/filter/filter_pass.h"
#include "render/filter/filter_tables.h"
#include "render/ordering_table.h"

using namespace filter;

namespace {

constexpr std::size_t kPacketQuads = 65536 / sizeof(Quad);
// What `restoreDrawing` writes: one tag and six registers. A register added there must be counted
// here.
constexpr std::size_t kRestoreQuads = 7;
constexpr u32 kPriority = 4;

constexpr gs::XyOffset kCorner = gs::centredOffset(kFull.width, kFull.height);
constexpr gs::Zbuf kDepthBuffer{.page = kDepthPage};

// What the jitter adds to the texel coordinates, in sixteenths.
constexpr int kJitterStart = 16;
constexpr int kJitterEnd = 18;

}  // namespace

void classCFILTER_TAG::initialize() {
    // One buffer is enough: the device has read it by the time the next frame's filters are built.
    static auto& memory = platform::reserveObject<std::array<Quad, kPacketQuads>>();
    // A new writer starts again at the front of the same memory. Its context must match the one
    // `drawPass` names in its primitives.
    packet_ = gs::PacketWriter(memory, gs::Context::Second);
    packet_.beginDirect(dma::Id::End);
}

void classCFILTER_TAG::beginTag(bool eop, u64 registers) {
    packet_.beginGif({.last = eop, .registers = registers});
}

void classCFILTER_TAG::endTag() {
    packet_.endGif();
}

void classCFILTER_TAG::sendPacket() {
    // The direct block has to be closed before the packet is linked, so that what is handed over
    // is complete.
    packet_.endDirect();
    OtLinkPacket(Ot_work, eOtType::Screen, kPriority, packet_.written().data());
}

void classCFILTER_TAG::setUpDrawing() {
    beginTag(false);
    // Depth is read-only from here on: passes may test against the depth buffer, but their sprites
    // must not overwrite it.
    addReg(gs::TexA{.alpha1 = gs::kFull}, gs::ColClamp{}, kCorner, gs::Zbuf{.page = kDepthPage, .readOnly = true},
           gs::Rgbaq{gs::kNeutral});
}

void classCFILTER_TAG::restoreDrawing() {
    endTag();
    // The open tag was not marked as the last, so it is closed and a new one carries the end mark
    // along with the registers for later drawing.
    beginTag(true);
    addReg(gs::TexFlush{}, gs::centredOffset(DISPLAY_W, DISPLAY_H), kDepthBuffer,
           gs::Test{.depth = gs::DepthTest::GEqual}, gs::Scissor{0, kFull.width - 1, 0, kFull.height - 1},
           Target(kDrawn, kFull));
    endTag();
}

void classCFILTER_TAG::drawIfItFits(void (classCFILTER_TAG::*effect)()) {
    // The copy serves as a savepoint. An effect that leaves too little room for the closing
    // registers is dropped whole, its jitter flips included, and a smaller one after it may still
    // fit.
    const gs::PacketWriter packetBefore = packet_;
    const int jitterBefore = jitter_;
    (this->*effect)();
    if (packet_.size() + kRestoreQuads > kPacketQuads) {
        packet_ = packetBefore;
        jitter_ = jitterBefore;
    }
}

void classCFILTER_TAG::uploadClut(int block, const FilterClut& table) {
    addReg(gs::TexFlush{}, gs::BitBltBuf{.block = block, .bufferWidth = 1}, gs::TrxPos{}, gs::TrxReg{16, 16},
           gs::TrxDir{});
    // Image data cannot travel inside an address + data tag. The open one is closed, the 1024
    // bytes of the table follow under their own tag, and a new one is opened for the caller.
    endTag();
    const auto image = std::bit_cast<std::array<Quad, sizeof table / sizeof(Quad)>>(StagedClut(table));
    packet_.put(gif::imageTag(image.size(), false).quad());
    for (const Quad& quad : image) {
        packet_.put(quad);
    }
    beginTag(false);
    // Makes the next pass read the new table and not a cached one.
    addReg(gs::TexFlush{});
}

void classCFILTER_TAG::uploadClutChannel(int block, FilterClut& table, ColorChannel channel) {
    for (u32& entry : table) {
        // Moves the channel's byte into the alpha: for green, 0x80332211 becomes 0x22332211. The
        // colour bits stay, so the same table can be used again for another channel.
        entry = (entry & gs::kKeepColor) | entry >> 8 * base::toNumber(channel) << 24;
    }
    uploadClut(block, table);
}

void classCFILTER_TAG::drawPass(const FilterPass& pass) {
    const Sampling& sampling = pass.sampling;
    if (pass.source) {
        addReg(gs::TexFlush{}, *pass.source, sampling.filter, pass.clamp.value_or(Region(0, 0, sampling.size)));
    }
    if (pass.blend) {
        addReg(*pass.blend);
    }
    // With a depth given, the sprite lies at that depth and covers only pixels whose stored depth
    // is not greater: 1023 reaches depths 0 to 1023.
    addReg(pass.target, gs::Test{.depth = pass.upToDepth ? gs::DepthTest::GEqual : gs::DepthTest::Always},
           gs::Prim{.shape = gs::Shape::Sprite,
                    .textured = pass.source.has_value(),
                    .blended = pass.blend.has_value(),
                    .uv = !sampling.byFraction,
                    .context = gs::Context::Second});

    // Takes the current jitter and flips it for the next jittered pass; other passes leave it
    // alone.
    const int jitter = sampling.jittered ? std::exchange(jitter_, jitter_ ^ 1) : 0;
    const int start = sampling.start + jitter * kJitterStart;
    const int extra = sampling.endExtra + jitter * kJitterEnd;
    const auto addCorner = [&](int u, int v, int x, int y) {
        if (sampling.byFraction) {
            const f32 side = sampling.size.width * gs::kSubpixels;
            addRegST(u / side, v / side);
        } else {
            addReg(gs::Uv{u, v});
        }
        addReg(gs::Xyz2{kCorner.x + x * gs::kSubpixels + pass.shiftX, (ScreenTopY + y) * gs::kSubpixels + pass.shiftY,
                        pass.upToDepth.value_or(0)});
    };
    // A half-size buffer has rows to spare, into which a shifted sprite may reach.
    const int rows = std::max(pass.size.height, kHalfBuffer.height);
    // Each strip draws the full sprite again and lets the scissor cut it, so the texel coordinates
    // are the same in every strip and no seams arise. The strip width must be above 0, or the loop
    // would not end.
    for (int left = 0; left < pass.size.width; left += pass.stripWidth) {
        addReg(gs::Scissor{left, left + pass.stripWidth - 1, 0, rows - 1});
        addCorner(start, start, 0, 0);
        addCorner(sampling.size.width * gs::kSubpixels + extra, sampling.size.height * gs::kSubpixels + extra,
                  pass.size.width, pass.size.height);
    }
}
