/*
 * Checks the device's drawing and its local memory against a plain reference rasterizer and
 * against images that must read back as sent. RandomScene does each random step twice, once on the
 * reference and once as packet words, and keeps the memory from before and after. expectAgreement
 * loads the first picture into a fresh device, sends the packet and compares all of memory with
 * the second, for two SIMD levels and two thread counts. The remaining tests cover shared triangle
 * edges, display settings, resident pages, and uploads that the device may shorten because it has
 * seen the image before.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "core/system/display_layout.h"
#include "platform/gfx/packet_writer.h"
#include "platform/gfx/reference_raster.h"
#include "support/picture.h"

namespace {

namespace gfx = platform::gfx;
using gs::Format;

// The random picks use below(7) on this table, so the number there has to follow its length.
constexpr Format kFormats[] = {Format::Ct32, Format::Ct24, Format::Ct16, Format::T8,
                               Format::T4,   Format::T8H,  Format::Z16S};
// At 32 bits a pixel, 1024 by 1024 pixels are 4 MB, so one upload or download moves the whole
// local memory.
constexpr gfx::ImageArea kAllMemory{.bufferWidth = 16, .width = 1024, .height = 1024};
constexpr gs::XyOffset kCorner = gs::centredOffset(512, 448);

// The span looks into the vector, and downloads write through it, so the vector must outlive it
// and keep its size.
std::span<u8> bytesOf(std::vector<u32>& words) {
    return Bytes(words.data(), words.size() * sizeof(u32)).span();
}

// Random drawing and uploads over random memory, done by the reference while it is written as a packet. The few
// frames are each other's textures and colour tables, and their own.
class RandomScene {
public:
    // With `fewTextures`, draws come back to the same few textures, most of which change in between.
    explicit RandomScene(u32 seed, bool fewTextures = false) : fewTextures_(fewTextures), random_(seed) {
        // One word in eight is zero, and the rest is noise.
        std::ranges::generate(raster_.memory, [&] { return chance(8) ? 0 : word(); });
        // Has to be taken before the first step, since the device starts from this picture when it
        // replays the packet.
        before = picture();
        for (int step = 0; step < 250; ++step) {
            chance(8) ? upload() : draw();
        }
        after = picture();
    }

    std::span<const Quad> packet() const { return packet_.written(); }

    std::vector<u32> before;
    std::vector<u32> after;

private:
    // A 32-bit page is 64 by 32 pixels, so a frame takes 2 * 3 = 6 pages. The one at page 510
    // covers 510, 511 and then 0 to 3, and so overlaps the frame at page 0.
    static constexpr int kWidth = 128, kHeight = 96;
    static constexpr int kPages[] = {0, 100, 510};  // the last wraps round the end of memory onto the first
    static constexpr int kDepthPage = 200;
    static constexpr int kTexturePage = 300;

    u32 word() { return static_cast<u32>(random_()); }
    // The limit must be above zero; the result runs from 0 to limit - 1.
    int below(int limit) { return word() % limit; }
    bool chance(int oneIn) { return below(oneIn) == 0; }
    f32 between(f32 low, f32 high) { return std::uniform_real_distribution<f32>(low, high)(random_); }
    int frameBlock() { return kPages[below(3)] * gs::kBlocksPerPage; }
    // As often as not the colour table of the draw before, which may have been drawn over since, and then an indexed
    // texture.
    std::pair<Format, int> indexing() {
        if (chance(2)) {
            return {Format::T8, clut_};
        }
        // The new table is remembered even when the format drawn next has no use for it, so that a
        // later draw or upload can come back to it.
        clut_ = frameBlock() + below(32);
        return {kFormats[below(7)], clut_};
    }
    // The frames, or the page that is only ever a texture.
    int textureBlock() {
        if (fewTextures_) {
            // Leaves three places in all: pages 0, 100 and 300.
            return (chance(2) ? kPages[below(2)] : kTexturePage) * gs::kBlocksPerPage;
        }
        return chance(2) ? frameBlock() : kTexturePage * gs::kBlocksPerPage;
    }
    template <typename Enum>
    Enum oneOf(int count) {
        // Casts a plain number, so `count` may cover a whole bit field and not just named values.
        return static_cast<Enum>(below(count));
    }

    // Reads memory through the same 32-bit layout that expectAgreement uploads and downloads, so
    // the words compare one to one.
    std::vector<u32> picture() const {
        std::vector<u32> pixels(raster_.memory.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = raster_.read(kAllMemory, i % 1024, i / 1024);
        }
        return pixels;
    }

    // Some uploads send the last one again, unchanged or with one byte changed, as meshes send their textures; some
    // replace the last colour table; some fill whole tiles of an 8-bit image, the way that has a faster path.
    void upload() {
        // Two uploads in three are new. The others send the last one again, half of them with a
        // byte changed.
        if (lastUpload_.empty() || !chance(3)) {
            gfx::ImageArea area{
                textureBlock() + below(40), 2, kFormats[below(7)], below(64), below(64), 1 + below(60), 1 + below(40)};
            if (chance(4)) {
                // A colour table of 256 entries, as 16 by 16 pixels, put where the last draw took
                // its table from.
                area = {clut_, 1, Format::Ct32, 0, 0, 16, 16};
            } else if (chance(2)) {
                // Position and size are multiples of 16 across and 4 down, so the area has no
                // partly filled tile.
                area = {area.block,        2, Format::T8, 16 * below(4), 4 * below(16), 16 * (1 + below(4)),
                        4 * (1 + below(8))};
            }
            const int bits = gs::transferBits(area.format);
            lastArea_ = area;
            // The division rounds down, so one extra quad holds the remainder and another is
            // spare. The 32-bit reads below thus stay inside the buffer at the last pixel. A
            // single 24-bit pixel gives 0 + 2 quads. What lies beyond the area is sent too, and
            // the device must ignore it.
            lastUpload_.resize(area.width * area.height * bits / 128 + 2);
            std::ranges::generate(lastUpload_, [&] { return Quad{random_(), random_()}; });
        } else if (chance(2)) {
            // The value runs from 1 to 255, never 0, so the byte really changes.
            reinterpret_cast<u8*>(lastUpload_.data())[below(lastUpload_.size() * sizeof(Quad))] ^= 1 + below(255);
        }
        const gfx::ImageArea& area = lastArea_;
        const int bits = gs::transferBits(area.format);
        const Bytes bytes(lastUpload_.data(), lastUpload_.size() * sizeof(Quad));
        for (int i = 0; i < area.width * area.height; ++i) {
            // Finds pixel i by its bit position: with 4 bits, pixel 3 starts at bit 12, which is
            // byte 1 shifted by 4. The upper bits still hold the following pixels, so the write
            // must use only as many low bits as the format has.
            const u32 value = bytes.read<u32>(i * bits / 8) >> i * bits % 8;
            raster_.write(area, area.x + i % area.width, area.y + i / area.width, value);
        }
        packet_.putGif(gs::BitBltBuf{area.block, area.bufferWidth, area.format}, gs::TrxPos{area.x, area.y},
                       gs::TrxReg{area.width, area.height}, gs::TrxDir{});
        // The pixels go under one image tag or under a tag for each quad. The reference has
        // already written them in one go, so both ways must give the same memory.
        const bool whole = chance(2);
        if (whole) {
            packet_.put(gif::imageTag(static_cast<int>(lastUpload_.size())).quad());
        }
        for (const Quad& quad : lastUpload_) {
            if (!whole) {
                packet_.put(gif::imageTag(1).quad());
            }
            packet_.put(quad);
        }
    }

    reference::State randomState() {
        using gs::BlendColor;
        // The frame stays for about four draws, so that draws pile up on each other. The mask is
        // chosen anew each time.
        if (chance(4)) {
            frame_ = {kPages[below(3)], kWidth / gs::kWidthUnit, chance(4) ? Format::Ct16 : Format::Ct32};
        }
        frame_.keepMask = chance(4) ? word() : 0;
        const int texture = textureBlock();
        // With few textures, half the draws keep the table of the draw before and differ only in
        // how the same memory is read.
        const auto [format, clut] =
            fewTextures_ && chance(2) ? std::pair{chance(2) ? Format::T8 : Format::Ct16, clut_} : indexing();
        // The left and top edges are at most 29, while the right is at least 127 - 29 = 98 and the
        // bottom at least 66, so the scissor is never empty.
        const int left = below(30), top = below(30);
        const gs::Tex0 tex0{texture + (chance(2) ? below(32) : 0),
                            2,
                            format,
                            below(8),
                            below(8),
                            chance(2),
                            oneOf<gs::TexFunction>(4),
                            clut};
        // The lower bounds stay under 20 and the upper ones start at 20, so a region is never
        // inside out.
        const gs::Clamp clamp{oneOf<gs::Wrap>(3), oneOf<gs::Wrap>(3), below(20),
                              20 + below(100),    below(20),          20 + below(100)};
        // The shape runs from 1 to 6, so shape 0 is not drawn. Sixteen alpha tests and eight depth
        // tests fill their fields of four and three bits, the settings that switch a test off
        // included.
        return {.prim = {static_cast<gs::Shape>(1 + below(6)), chance(2), !chance(4), chance(3), chance(2), chance(2),
                         oneOf<gs::Context>(2)},
                .tex0 = fewTextures_ ? gs::Tex0{texture, 2, format, 6, 5, tex0.useAlpha, tex0.function, clut} : tex0,
                .tex1 = chance(2) ? gs::kBilinear : gs::kNearest,
                .clamp = fewTextures_ ? gs::Clamp{} : clamp,
                .texA = {below(256), chance(2), below(256)},
                .fogCol = {word() & 0xffffff},
                .alpha = {oneOf<BlendColor>(3), oneOf<BlendColor>(3), oneOf<gs::BlendFactor>(3), oneOf<BlendColor>(3),
                          below(256)},
                .test = {oneOf<gs::AlphaTest>(16), below(256), oneOf<gs::AlphaFail>(4), oneOf<gs::DepthTest>(8)},
                .frame = frame_,
                .zbuf = {.page = kDepthPage, .readOnly = chance(3)},
                .scissor = {left, kWidth - 1 - below(30), top, kHeight - 1 - below(30)}};
    }

    reference::Vertex randomVertex(bool uv, int reach, int snap) {
        // Gives sixteenths of a pixel, from `reach` pixels before the frame to `reach` beyond it.
        // `snap` must be a power of two: with 16, 37 becomes 32 and -5 becomes -16, always down to
        // a whole pixel, while 1 changes nothing.
        const auto position = [&](int size) { return (below((size + 2 * reach) * 16) - reach * 16) & -snap; };
        // The coordinates are multiplied by q because the device divides by it, which leaves a
        // range of -1 to 2 textures. Texel coordinates are not divided, so they go with q = 1.
        const f32 q = between(0.5f, 2);
        return {position(kWidth),
                position(kHeight),
                static_cast<u32>(below(80000)),
                word(),
                uv ? below(3000) & -snap : between(-1, 2) * q,
                uv ? below(3000) & -snap : between(-1, 2) * q,
                uv ? 1 : q,
                static_cast<u8>(word())};
    }

    void draw() {
        const reference::State s = randomState();
        // One draw in eight throws its corners far outside the frame. Even then x + kCorner.x
        // stays between 1472 and 57919, which fits the 16 bits of a position.
        const int reach = chance(8) ? 1700 : 10;
        const int snap = chance(3) ? 16 : 1;
        std::vector<reference::Vertex> vertices(3 + below(4));
        std::ranges::generate(vertices, [&] { return randomVertex(s.prim.uv, reach, snap); });
        if (s.prim.uv && chance(2)) {
            // The shifts are snapped like the corners, so a corner on a whole pixel also gets a
            // whole texel.
            const int shiftU = below(900) & -snap, shiftV = below(900) & -snap;
            for (reference::Vertex& v : vertices) {  // one texel to a pixel
                // The 160 is the usual reach of 10 pixels and lifts x = -160 to 0. The mask keeps
                // 14 bits, as the packed Uv does, so the reference and the device see the same
                // number.
                v.s = (v.x + 160 + shiftU) & 0x3fff, v.t = (v.y + 160 + shiftV) & 0x3fff;
            }
        }
        raster_.setState(s);
        raster_.draw(vertices);

        // Writes each value for the context that the primitive selects; in the other context the
        // draw would not see it.
        const auto setAll = [&](const auto&... values) { (packet_.put(gs::write(values, s.prim.context)), ...); };
        packet_.beginGif();
        // The reference takes positions without an offset, so kCorner is set here and added to
        // every vertex below. The primitive comes last, as it begins a new vertex list with the
        // state already in place.
        setAll(s.tex0, s.tex1, s.clamp, s.texA, s.fogCol, s.alpha, s.test, s.frame, s.zbuf, s.scissor, kCorner, s.prim);
        for (const reference::Vertex& v : vertices) {
            // Both kinds of texture coordinate are sent, and the primitive decides which one
            // counts. The position must come last, because writing it is what completes the
            // vertex.
            packet_.set(gs::St{v.s, v.t}, gs::Uv{static_cast<int>(v.s), static_cast<int>(v.t)}, gs::Rgbaq{v.color, v.q},
                        gs::Xyzf2{kCorner.x + v.x, kCorner.y + v.y, v.z, v.fog});
        }
        packet_.endGif();
    }

    bool fewTextures_ = false;
    std::mt19937_64 random_;
    int clut_ = 0;
    gfx::ImageArea lastArea_;
    std::vector<Quad> lastUpload_;
    reference::Raster raster_;
    gs::Frame frame_{.bufferWidth = kWidth / gs::kWidthUnit};
    // Must stay declared before packet_, which writes into it and is constructed from it. The
    // packet's span is valid only while the scene lives.
    std::vector<Quad> memory_ = std::vector<Quad>(60000);
    gs::PacketWriter packet_{memory_};
};

// The scene is built once and replayed four times. The reset and the upload of `before` wipe out
// the last replay, so a difference belongs to one SIMD level and thread count.
void expectAgreement(RandomScene&& scene, u32 seed) {
    for (const gfx::Simd simd : {gfx::Simd::Portable, gfx::Simd::Avx2}) {
        for (const int threads : {1, 4}) {
            gfx::resetDevice({.threads = threads, .simd = simd});
            gfx::uploadImage(kAllMemory, bytesOf(scene.before));
            gfx::sendGifPacket(scene.packet());
            std::vector<u32> drawn(scene.after.size());
            gfx::downloadImage(kAllMemory, bytesOf(drawn));
            // A failure prints the index n of the first word that differs, which is pixel (n %
            // 1024, n / 1024) of the 32-bit picture. If nothing differs, the index equals the
            // size.
            const auto [differs, _] = std::ranges::mismatch(drawn, scene.after);
            ASSERT_EQ(differs - drawn.begin(), std::ssize(drawn))
                << "seed " << seed << ", SIMD level " << int(simd) << ", " << threads << " threads";
        }
    }
}

TEST(Raster, AgreesWithThePlainReferenceOnEveryPath) {
    for (u32 seed = 0; seed < 4; ++seed) {
        expectAgreement(RandomScene(seed), seed);
    }
}

// A texture met again unchanged is read from a plain copy; every upload, colour table and drawing in between must
// show through it.
TEST(Raster, AgreesWithThePlainReferenceWhileTexturesComeBackChanged) {
    for (u32 seed = 0; seed < 8; ++seed) {
        expectAgreement(RandomScene(seed, true), seed);
    }
}

// More triangles than one batch holds, many with corners exactly on pixels.
TEST(Raster, TrianglesThatShareEdgesCoverEachPixelOnce) {
    // The extra columns and rows let the grid begin one cell outside the frame and end beyond it:
    // the last column starts at 65 * 8 = 520 pixels, past 512.
    constexpr int kCell = 8 * gs::kSubpixels, kColumns = 512 / 8 + 3, kRows = 448 / 8 + 3;
    std::mt19937 random(1);
    std::vector<gs::Xyz2> grid;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Moves a corner by 0 to 31 sixteenths, far less than the 128 of a cell, so no triangle
        // turns over. Two corners in three keep just 0 or 16 and stay on whole pixels.
        const auto nudge = [&] { return static_cast<int>(random() % 32) & (i % 3 ? ~15 : ~0); };
        grid.push_back(
            {kCorner.x + (i % kColumns - 1) * kCell + nudge(), kCorner.y + (i / kColumns - 1) * kCell + nudge()});
    }
    std::vector<Quad> memory(3 * grid.size());
    gs::PacketWriter packet(memory);
    packet.beginGif();
    // Adding makes the count visible: a pixel missed stays 0, one covered once is 0x010203, and
    // one covered twice is 0x020406.
    packet.set(gs::kBlendAdd, gs::Rgbaq{0x010203});
    for (int i = 0; i + kColumns < std::ssize(grid); ++i) {
        if (i % kColumns == 0) {
            // Starts a new strip for each row; otherwise triangles would join the end of one row
            // to the start of the next and cover pixels twice.
            packet.set(gs::Prim{.shape = gs::Shape::Strip, .blended = true});
        }
        packet.set(grid[i], grid[i + kColumns]);
    }
    packet.endGif();

    resetGraphics(0, 4);
    gfx::sendGifPacket(packet.written());
    EXPECT_EQ(countOtherThan(drawnPicture(), 0x010203), 0);
}

TEST(Raster, NoDrawLeavesTheFrameAlone) {
    gfx::resetDevice({.draw = false});
    gfx::DoubleBuffer buffer = gfx::defaultDoubleBuffer({});
    // White would show in every pixel if the clear were drawn in spite of `draw = false`.
    buffer.sides[0].clearColor = 0xffffff;
    gfx::swapDoubleBuffer(buffer, 0);
    EXPECT_EQ(countOtherThan(drawnPicture(), 0), 0);
}

TEST(Display, ShowsTheSideThatWasDrawnAtItsSize) {
    gfx::resetDevice({.threads = 1});
    gfx::DoubleBuffer buffer = gfx::defaultDoubleBuffer({.width = 448, .height = 512});
    buffer.sides[0].clearColor = 0x302010;
    gfx::swapDoubleBuffer(buffer, 0);
    // The first swap draws side 0 while the other side is on show, so the picture is still empty.
    EXPECT_EQ(countOtherThan(shownPicture(), 0), 0);

    gfx::DisplayEnv& pal = buffer.sides[1].display;
    // The clocks divided by the magnification give the width, 424, and x = 30 gives a shift of 30
    // / 6 = 5. These settings belong to side 1, whose display shows what side 0 drew.
    pal.magnification = 6, pal.clocks = 424 * 6, pal.lines = 512, pal.x = 30;
    gfx::swapDoubleBuffer(buffer, 1);
    const Picture shown = shownPicture();
    EXPECT_EQ(std::tuple(shown.width, shown.height, shown.shiftX), std::tuple(424, 512, 5));
    // The shown pixels carry full alpha, which the clear colour does not have.
    EXPECT_THAT(shown.pixels, testing::Each(0xff302010));
}

// Local memory and its snapshot are large; a run that draws to a few pages must not make the rest resident.
TEST(LocalMemory, ReadsAsZeroAndTakesRoomOnlyForThePagesWritten) {
    gfx::LocalMemory memory;
    constexpr std::size_t kBytes = 4 << 20;
    const long hostPage = sysconf(_SC_PAGESIZE);
    const auto residentPages = [&] {
        std::vector<unsigned char> resident(kBytes / hostPage);
        // mincore fails unless the address is on a page boundary, so this also checks how the
        // memory is aligned.
        EXPECT_EQ(mincore(memory.words(), kBytes, resident.data()), 0);
        return std::ranges::count_if(resident, [](unsigned char page) { return page & 1; });
    };
    EXPECT_EQ(residentPages(), 0);
    // One word in the middle, at index 524288, may bring in its own page and no other.
    memory.words()[kBytes / sizeof(u32) / 2] = 7;
    EXPECT_EQ(residentPages(), 1);
    // Must come after the page counts, since reading all of memory can itself make pages resident.
    EXPECT_EQ(std::count(memory.words(), memory.words() + kBytes / sizeof(u32), 0u), kBytes / sizeof(u32) - 1);
}

TEST(LocalMemory, AnIndexedImageUploadedAs32BitReadsBack) {
    for (const Format format : {Format::T8, Format::T4}) {
        const int bits = gs::transferBits(format);
        const gfx::ImageArea indexed{.block = 9728, .bufferWidth = 4, .format = format, .width = 256, .height = 128};
        // Covers the same bytes as the indexed area: 256 * 128 at 8 bits is 32768 bytes, as is 128
        // * 64 at 32 bits. At 4 bits the height drops to 32.
        const gfx::ImageArea wide{.block = 9728, .bufferWidth = 2, .width = 128, .height = 128 * bits / 16};
        std::vector<u8> image(256 * 128 * bits / 8);
        std::ranges::generate(image, std::mt19937(1));
        reference::Raster raster;
        // The reference stores the indices and reads the same memory as 32-bit words, which gives
        // the order that the wide upload needs for the indexed download to return the image.
        for (int i = 0; i < 256 * 128; ++i) {
            raster.write(indexed, i % 256, i / 256, image[i * bits / 8] >> i * bits % 8);
        }
        std::vector<u32> swizzled(image.size() / 4);
        for (std::size_t i = 0; i < swizzled.size(); ++i) {
            swizzled[i] = raster.read(wide, i % 128, i / 128);
        }

        gfx::resetDevice({.threads = 1});
        std::vector<u8> back(image.size());
        ASSERT_TRUE(gfx::uploadImage(wide, bytesOf(swizzled)));
        ASSERT_TRUE(gfx::downloadImage(indexed, back));
        EXPECT_EQ(back, image);
        // A buffer one byte too short must be refused.
        EXPECT_FALSE(gfx::downloadImage(indexed, std::span(back).subspan(1)));
    }
}

TEST(LocalMemory, An8BitImageReadsBackWhetherOrNotItFillsWholeTiles) {
    gfx::resetDevice({.threads = 1});
    // The first area fills whole tiles. The others break the pattern in turn: y and height, then
    // x, then width.
    for (const auto [x, y, width, height] :
         {std::array{0, 0, 256, 128}, {16, 2, 144, 71}, {8, 4, 32, 8}, {0, 0, 24, 8}}) {
        const gfx::ImageArea area{
            .block = 9729, .bufferWidth = 4, .format = Format::T8, .x = x, .y = y, .width = width, .height = height};
        std::vector<u8> image(width * height);
        std::ranges::generate(image, std::mt19937(width));
        std::vector<u8> back(image.size());
        ASSERT_TRUE(gfx::uploadImage(area, image) && gfx::downloadImage(area, back));
        EXPECT_EQ(back, image) << width;
    }
}

// An image sent again is compared with what is there, a whole tile at a time where it fills them.
TEST(LocalMemory, AnImageSentAgainWithOneByteChangedReadsBackChanged) {
    gfx::resetDevice({.threads = 4});
    for (const auto& [format, x, y, width, height] : {std::tuple{Format::T8, 0, 0, 64, 16},
                                                      {Format::T8, 16, 2, 48, 9},
                                                      {Format::Ct32, 3, 5, 20, 7},
                                                      {Format::T4, 0, 0, 32, 8}}) {
        const gfx::ImageArea area{
            .block = 9729, .bufferWidth = 2, .format = format, .x = x, .y = y, .width = width, .height = height};
        std::vector<u8> image(width * height * gs::transferBits(format) / 8);
        std::ranges::generate(image, std::mt19937(width));
        std::vector<u8> back(image.size());
        // The first pass is also the first upload. The next two change a byte near the middle and
        // the last one, and the final index lies past the end, so that pass sends the image
        // unchanged.
        for (const std::size_t changed : {std::size_t{0}, image.size() / 2 + 1, image.size() - 1, image.size()}) {
            if (changed < image.size()) {
                image[changed] ^= 0x5a;
            }
            ASSERT_TRUE(gfx::uploadImage(area, image) && gfx::downloadImage(area, back));
            EXPECT_EQ(back, image) << width << " " << changed;
        }
    }
}

// The same image again is known without reading it back only while nothing has been put over it: another image, a
// sprite drawn before, or one drawn in the packet that sends the image again.
TEST(LocalMemory, AnImageSentAgainAfterSomethingCoveredItReadsBackWhole) {
    // Lies inside the frame being drawn, so a sprite at frame position (70, 30) to (80, 40) covers
    // part of it.
    const gfx::ImageArea area{.block = kDrawPage * gs::kBlocksPerPage,
                              .bufferWidth = 512 / gs::kWidthUnit,
                              .x = 64,
                              .y = 32,
                              .width = 32,
                              .height = 16};
    std::vector<u32> image(area.width * area.height);
    std::ranges::generate(image, std::mt19937(3));
    std::vector<Quad> memory(image.size() / 4 + 16);
    // With both flags the sprite and the image share a packet, so the device must notice the
    // sprite before that packet is finished. With neither, the packet stays empty and the image
    // goes through uploadImage alone.
    const auto sendAgain = [&](bool sprite, bool imageInPacket) {
        gs::PacketWriter packet(memory);
        if (sprite) {
            packet.putGif(gs::Test{}, gs::Prim{.shape = gs::Shape::Sprite}, gs::Rgbaq{0xff00ff},
                          gs::Xyz2{kCorner.x + 16 * 70, kCorner.y + 16 * 30},
                          gs::Xyz2{kCorner.x + 16 * 80, kCorner.y + 16 * 40});
        }
        if (imageInPacket) {
            packet.putGif(gs::BitBltBuf{area.block, area.bufferWidth, area.format}, gs::TrxPos{area.x, area.y},
                          gs::TrxReg{area.width, area.height}, gs::TrxDir{});
            packet.put(gif::imageTag(static_cast<int>(image.size() / 4)).quad());
            for (std::size_t i = 0; i < image.size(); i += 4) {
                // Packs four 32-bit pixels into a quad, the first in the lowest bits, hence the
                // step of 4.
                packet.put(Quad{image[i] | u64{image[i + 1]} << 32, image[i + 2] | u64{image[i + 3]} << 32});
            }
        }
        gfx::sendGifPacket(packet.written());
        if (!imageInPacket) {
            gfx::uploadImage(area, bytesOf(image));
        }
    };
    const std::function<void()> covers[] = {
        [&] {
            std::vector<u32> other(16 * 8, 0x12345678);
            // A block of 16 by 8 pixels at (72, 36), wholly inside the area, so the edges of the
            // old image remain and only its middle is replaced.
            gfx::uploadImage({area.block, area.bufferWidth, area.format, 72, 36, 16, 8}, bytesOf(other));
            sendAgain(false, false);
        },
        [&] { sendAgain(true, false); },
        [&] { sendAgain(true, true); },
    };
    for (const int threads : {1, 4}) {
        for (std::size_t each = 0; each < std::size(covers); ++each) {
            // A fresh device for each case, so the upload below is the first that it sees of the
            // image.
            resetGraphics(0, threads);
            ASSERT_TRUE(gfx::uploadImage(area, bytesOf(image)));
            covers[each]();
            std::vector<u32> back(image.size());
            ASSERT_TRUE(gfx::downloadImage(area, bytesOf(back)));
            EXPECT_EQ(back, image) << "case " << each << ", " << threads << " threads";
        }
    }
}

}  // namespace
