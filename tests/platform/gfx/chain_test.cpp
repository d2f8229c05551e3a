/*
 * Feeds hand-built DMA chains to the graphics device and checks the pixels, vector memory and log
 * lines that result. Chain::place puts quads in memory and gives their bus address, so the pieces
 * that a chain points at are placed before the chain itself. The chain then goes down the VIF1 or
 * GIF channel, and the tests read the picture back. Recorder is one global vertex program that
 * keeps what its batches saw, so a test that uses it clears it first. Faulty and random chains go
 * through linesLoggedBy, which also demands a good frame afterwards.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/gfx/device.h"
#include "platform/gfx/packet_writer.h"
#include "platform/gfx/vu1.h"
#include "support/game_test.h"
#include "support/picture.h"

namespace {

namespace gfx = platform::gfx;
using Quads = std::vector<Quad>;
using Words = std::array<s32, 4>;
using vif::Elements;

// Counted in sixteenths of a pixel: x is (2048 - 256) * 16 = 0x7000 and y is (2048 - 224) * 16 =
// 0x7200. A vertex at exactly this position lands on pixel (0, 0).
constexpr gs::XyOffset kCorner = gs::centredOffset(512, 448);
constexpr gs::Prim kSprite{.shape = gs::Shape::Sprite};

TEST(PacketWords, MatchTheHardware) {
    // Each pair is a built word and its literal bits. In the last one, the count 2 fills the low
    // bits, the tag kind 5 starts at bit 28 and the address 0x1230 fills the upper 32 bits. Uv{-1,
    // 0} shows that a coordinate is cut to 14 bits and does not spill into its neighbour.
    const std::pair<u64, u64> cases[] = {
        {gs::bits(gs::kBlendMix), 0x8000000044},
        {gs::bits(gs::Test{.alpha = gs::AlphaTest::Greater, .reference = 1, .depth = gs::DepthTest::GEqual}), 0x5001d},
        {gs::bits(gs::Zbuf{.page = 0xf8, .readOnly = true}), 0x13a0000f8},
        {gs::bits(gs::Frame{.page = 0x70, .bufferWidth = 8}), 0x80070},
        {gs::bits(gs::Scissor{0, 511, 0, 447}), 0x01bf000001ff0000},
        {gs::bits(kCorner), 0x720000007000},
        {gs::bits(gs::Tex0{9728, 8, gs::Format::T4, 6, 6, true, {}, 7168, {}, 0, 0, 1}), 0x2003800599422600},
        {gs::bits(gs::Prim{.shape = gs::Shape::Sprite,
                           .textured = true,
                           .blended = true,
                           .uv = true,
                           .context = gs::Context::Second}),
         0x356},
        {gs::bits(gs::Uv{-1, 0}), 0x3fff},
        {gif::Tag{.loops = 4}.quad().low, 0x1000000000008004},
        {gif::imageTag(64, false).quad().low, 0x0800000000000040},
        {vif::unpack({.elements = Elements::V4x8, .address = 3, .relative = true, .isUnsigned = true}), 0x6e00c003},
        {vif::stcycl(6, 2), 0x01000206},
        {dma::call(0x1230, 2).low, 0x0000123050000002},
    };
    for (const auto& [built, expected] : cases) {
        EXPECT_EQ(built, expected) << std::hex << expected;
    }
}

// Keeps what each batch finds in its buffer, and sends the packet that lies at address 0.
class Recorder : public gfx::Vu1Program {
public:
    static constexpr u32 kId = 63;

    void start(gfx::Vu1&) override { ++starts; }
    // `tops` grows with each batch, while `seen` holds the last batch alone. The eight reads may
    // run past the end of vector memory: from a top of 1021 they go on to 1028.
    void runBatch(gfx::Vu1& vu) override {
        tops.push_back(vu.top());
        seen.clear();
        for (int i = 0; i < 8; ++i) {
            seen.push_back(vu[vu.top() + i].ints());
        }
        vu.kick(0);
    }

    int starts = 0;
    std::vector<int> tops;
    std::vector<Words> seen;
} recorder;

class Chain : public GameTest {
protected:
    Chain() { resetGraphics(); }

    // The returned address is what other tags must hold, so inner pieces have to be placed first.
    static u32 place(const Quads& quads) {
        disc::ByteWriter writer;
        writer.putAll(quads);
        return platform::busAddress(loadBlob(writer.take()).data());
    }

    // Overwrites a quad that is already placed, for a tag that must hold an address known only
    // after placing.
    static void store(u32 address, const Quad& quad) { platform::busBytes(address, sizeof quad).write(0, quad); }

    // `tag`, then a GIF packet that paints the pixel (x, 0).
    static constexpr int kDotSize = 4;
    static Quads dot(const Quad& tag, int x, u32 color) {
        // The GIF tag announces the three register writes behind it. Xyz3 only queues the first
        // corner and Xyz2 completes the sprite, 16 units (one pixel) wide and high.
        return {tag, gif::Tag{.loops = 3, .prim = kSprite}.quad(), write(gs::Rgbaq{color}),
                write(gs::Xyz3{kCorner.x + 16 * x, kCorner.y}),
                write(gs::Xyz2{kCorner.x + 16 * x + 16, kCorner.y + 16})};
    }

    static Quads join(Quads first, const Quads& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    // The lines that a chain logs; it must leave the device able to draw a frame.
    static int linesLoggedBy(u32 chain) {
        // Capturing lasts until the picture has been read, so a line logged late, or by the good
        // frame, is counted too.
        testing::internal::CaptureStderr();
        gfx::sendVif1Chain(chain);
        gfx::DoubleBuffer buffer = gfx::defaultDoubleBuffer({});
        // Starts a new frame, so that nothing the tested chain drew may remain when the pixels are
        // counted below.
        gfx::swapDoubleBuffer(buffer, 0);
        gfx::sendVif1Chain(place(dot(dma::end(kDotSize, vif::kFlush, vif::direct(kDotSize)), 5, 0x42)));
        const Picture picture = drawnPicture();
        EXPECT_EQ(picture.at(5, 0), 0x42u);
        EXPECT_EQ(countOtherThan(picture, 0), 1);
        return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
    }
};

TEST_F(Chain, FollowsEveryTagInOrderOnBothChannels) {
    const vif::Code direct = vif::direct(kDotSize);
    // Both channels get the same chain, VIF codes in the tags included, and must draw the same
    // picture.
    for (const auto send : {gfx::sendVif1Chain, gfx::sendGifChain}) {
        resetGraphics();
        const u32 inner = place(join(dot(dma::cnt(kDotSize, vif::kNop, direct), 0, 1), {dma::ret()}));
        // A call sends its own data before it jumps: pixel 1 is painted here, then pixel 0 by
        // `inner`. Its ret comes back to the ret behind this data, which returns to the main
        // chain, two levels in all.
        const u32 outer = place(join(dot(dma::call(inner, kDotSize, vif::kFlush, direct), 1, 2), {dma::ret()}));
        // Skips the empty tag that dot() puts in front, since a ref must point at the bare packet.
        const u32 data = place(dot({}, 2, 3)) + sizeof(Quad);
        const u32 last = place(dot(dma::end(kDotSize, vif::kNop, direct), 3, 5));
        send(place(join({dma::call(outer), dma::ref(data, kDotSize, vif::kNop, direct), dma::ref(0, 0)},
                        dot(dma::next(last, kDotSize, vif::kNop, direct), 3, 4))));
        // Pixel 3 is painted 4 by the next tag's own data and then 5 by `last`, so a 5 proves the
        // order. The empty ref in the middle must not end the chain.
        EXPECT_THAT(std::span<const u32>(drawnPicture().pixels).first(5), testing::ElementsAre(1, 2, 3, 5, 0));
    }
}

TEST_F(Chain, AnImageTagAndItsPixelsArriveSeparately) {
    const u32 pixels = place({vif::quad(1, 2, 3, 4)});
    // The image tag is the sixth and last quad of the first transfer, so the device has to
    // remember across two direct codes that one quad of pixels is due. That quad fills the 2 by 2
    // area row by row.
    gfx::sendVif1Chain(
        place({dma::cnt(6, vif::kFlush, vif::direct(6)), gif::Tag{.loops = 4}.quad(), write(gs::BitBltBuf{0x2800, 1}),
               write(gs::TrxPos{}), write(gs::TrxReg{2, 2}), write(gs::TrxDir{}), gif::imageTag(1).quad(),
               dma::ref(pixels, 1, vif::kNop, vif::direct(1)), dma::end()}));
    const Picture picture = bufferPicture(0x2800, 64, 2);
    EXPECT_EQ((std::array{picture.at(0, 0), picture.at(1, 0), picture.at(0, 1), picture.at(1, 1)}),
              (std::array{1u, 2u, 3u, 4u}));
}

TEST_F(Chain, UnpacksIntoAlternateBuffersAndRunsTheStartedProgram) {
    recorder = {};
    gfx::registerVu1Program(Recorder::kId, recorder);
    const auto unpack = [](Elements elements, int count, int address, bool isUnsigned) {
        return vif::unpack({elements, count, address, true, isUnsigned});
    };
    // As signed 16-bit values these words read 1, -2, 3, 4, then 5, 6, 0, 0. As unsigned bytes
    // they begin 1, 0, 254, 255, then 3, 0, 4, 0.
    const u32 data = place({vif::quad(0xfffe0001, 0x00040003, 0x00060005, 0)});
    const u32 packet = place(dot({}, 7, 9)) + sizeof(Quad);
    const Quad runBatch = dma::ref(0, 0, vif::kMscnt, vif::stcycl(4, 4));
    // The packet goes to address 0, where Recorder kicks it. The program must be uploaded to 1024
    // before mscal names that address, and base and offset must be set before the first batch
    // takes its top.
    gfx::sendVif1Chain(place({
        dma::ref(packet, kDotSize, vif::stcycl(4, 4), vif::unpack({.count = kDotSize})),
        runBatch,  // nothing has been started
        dma::cnt(2, vif::kNop, vif::mpg(2, 1024)),
        {vif::programName(Recorder::kId), 0},
        vif::quad(vif::mscal(1024), vif::base(100), vif::offset(400), vif::kNop),
        runBatch,
        dma::ref(data, 1, vif::stcycl(4, 1), unpack(Elements::V4x16, 2, 0, false)),
        dma::ref(data, 1, vif::stcycl(5, 2), unpack(Elements::V4x8, 4, 1, true)),
        dma::cnt(0, unpack(Elements::V2x16, 1, 3, false), 0xfffe0001),  // its data is the tag's other word
        runBatch,
        dma::end(),
    }));
    EXPECT_EQ(recorder.starts, 1);
    // The first batch gets the base, 100. The buffers then swap, so the relative unpacks land at
    // 100 + 400 = 500, which the second batch sees.
    EXPECT_THAT(recorder.tops, testing::ElementsAre(100, 500));
    // With stcycl(4, 1) one quad in four is written, so the 16-bit values land at 0 and 4. With
    // stcycl(5, 2) two in five are written, so the bytes starting at 1 land at 1, 2, 6 and 7. The
    // two-element unpack at 3 repeats its pair.
    EXPECT_THAT(
        std::span<const Words>(recorder.seen).first(4),
        testing::ElementsAre(Words{1, -2, 3, 4}, Words{1, 0, 254, 255}, Words{3, 0, 4, 0}, Words{1, -2, 1, -2}));
    EXPECT_EQ(recorder.seen[4], (Words{5, 6, 0, 0}));
    EXPECT_EQ(recorder.seen[5], Words{});
    EXPECT_EQ(recorder.seen[6], (Words{5, 0, 6, 0}));
    EXPECT_EQ(drawnPicture().at(7, 0), 9u);
}

// Vector memory's addresses wrap, so an unpack may run on round its end, with its cycle or without.
TEST_F(Chain, AnUnpackRunsOnRoundTheEndOfVectorMemory) {
    recorder = {};
    gfx::registerVu1Program(Recorder::kId, recorder);
    Quads quads;
    for (u32 i = 0; i < 8; ++i) {
        quads.push_back(vif::quad(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3));
    }
    const u32 data = place(quads);
    // The first round fills eight quads in a row, at 1021 to 1023 and then 0 to 4. The second
    // writes every other one, so four quads span almost the same range.
    for (const auto& [cycle, count] : {std::pair{vif::stcycl(4, 4), 8}, std::pair{vif::stcycl(2, 1), 4}}) {
        gfx::sendVif1Chain(place({
            dma::cnt(2, vif::kNop, vif::mpg(2, 1024)),
            {vif::programName(Recorder::kId), 0},
            vif::quad(vif::mscal(1024), vif::base(1021), vif::offset(0), vif::kNop),
            dma::ref(data, count, cycle, vif::unpack({.count = count, .relative = true})),
            dma::ref(0, 0, vif::kMscnt, vif::kNop),
            dma::end(),
        }));
        ASSERT_EQ(recorder.tops.back(), 1021);
        for (int i = 0; i < 8; ++i) {
            // In the second round quad i / 2 of the data lands at even i, so place 6 holds quad 3.
            // The odd places are skipped by the cycle and not compared.
            const bool written = count == 8 || i % 2 == 0;
            const int from = count == 8 ? i : i / 2;
            if (written) {
                EXPECT_EQ(recorder.seen[i], (Words{4 * from, 4 * from + 1, 4 * from + 2, 4 * from + 3})) << i;
            }
        }
    }
}

TEST_F(Chain, ABadChainLogsOneLineAndTheNextFrameIsDrawn) {
    const u32 cycle = place({dma::cnt(0), dma::cnt(0), {}});
    // The third tag jumps back to the second, a loop that carries no data and never reaches an end
    // tag.
    store(cycle + 32, dma::next(cycle + 16));
    const u32 recursion = place({{}});
    // The tag calls itself, so without a limit the return addresses would pile up for ever.
    store(recursion, dma::call(recursion));
    const auto direct = [](const Quads& data) {
        return place(join({dma::end(std::ssize(data), vif::kNop, vif::direct(std::ssize(data)))}, data));
    };
    // The cases run on one device, so a half-finished unpack, GIF tag or upload must not leak into
    // the next case and add a line there.
    const std::pair<const char*, u32> cases[] = {
        {"cycle", cycle},
        {"recursion", recursion},
        {"tag outside the arena", place({dma::next(0x7ffffff0)})},
        {"data across its end", place({dma::ref(platform::kArenaSize - 16, 2), dma::end()})},
        {"unknown tag", place({{}})},
        {"unknown code", place({dma::end(0, 0x7f000000)})},
        {"no program", place({dma::end(0, vif::mscal(3), vif::kMscnt)})},
        {"open unpack", place({dma::end(0, vif::kNop, vif::unpack({.count = 9}))})},
        {"open GIF tag", direct({gif::Tag{.loops = 9}.quad()})},
        {"unknown register", direct({gif::Tag{.loops = 1}.quad(), {0, 0x7e}})},
        {"open upload", direct({gif::Tag{.loops = 2}.quad(), write(gs::TrxReg{64, 64}), write(gs::TrxDir{})})},
    };
    for (const auto& [name, chain] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(linesLoggedBy(chain), 1);
        EXPECT_EQ(linesLoggedBy(chain), 0) << "a fault that comes back is told once";
    }
}

// Pure noise ends at the first tag, so it is also fed behind a good tag, and as values for the known registers.
// Vertices in the vertex programs' list take a shorter way through the device than other lists, but a vertex that
// the chain cuts in two must come out the same.
TEST_F(Chain, AVertexListDrawsTheSameCutAnywhere) {
    constexpr int kVertices = 6;
    Quads packet{gif::Tag{.loops = kVertices,
                          .prim = gs::Prim{.shape = gs::Shape::Strip, .gouraud = true},
                          .registerCount = 3,
                          .registers = gif::kVertexRegisters}
                     .quad()};
    for (int i = 0; i < kVertices; ++i) {
        const auto x = static_cast<u32>(kCorner.x + 16 * (8 * (i / 2) + 3 * i));
        const auto y = static_cast<u32>(kCorner.y + 16 * (20 * (i % 2) + i));
        // Each vertex takes three quads: texture coordinates with q = 1, colour, and position.
        // With the tag that makes 19.
        packet.push_back(std::bit_cast<Quad>(std::array{0.0f, 0.0f, 1.0f, 0.0f}));
        packet.push_back(vif::quad(40 * i, 255 - 30 * i, 7 * i, 0x80));
        packet.push_back(vif::quad(x, y, 0x100 << 4, i == 3 ? gif::kNoDraw : 0));
    }
    const u32 whole = place(packet);
    const auto piece = [&](int first, int end) {
        return dma::ref(whole + first * sizeof(Quad), end - first, vif::kNop, vif::direct(end - first));
    };
    const auto size = static_cast<int>(packet.size());
    gfx::sendVif1Chain(place({piece(0, size), dma::end()}));
    const Picture expected = drawnPicture();
    // Guards the comparison below, which two empty pictures would pass.
    EXPECT_GT(countOtherThan(expected, 0), 100);

    resetGraphics();
    // Vertex i fills quads 1 + 3 * i to 3 + 3 * i. The cuts at 2 and 6 therefore fall after the
    // first quad of vertex 0 and before the position of vertex 1; the one at 12 parts the undrawn
    // vertex 3 from its position.
    gfx::sendVif1Chain(place({piece(0, 2), piece(2, 6), piece(6, 7), piece(7, 12), piece(12, size), dma::end()}));
    EXPECT_EQ(drawnPicture().pixels, expected.pixels);
}

TEST_F(Chain, RandomBytesDoNoHarm) {
    constexpr int kSize = 300;
    // 0x05 is listed three times, so it is picked three times as often as the others.
    constexpr u8 kRegisters[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x05, 0x05, 0x06, 0x07, 0x08, 0x09, 0x14,
                                 0x18, 0x3b, 0x40, 0x42, 0x47, 0x48, 0x4c, 0x4d, 0x4e, 0x50, 0x51, 0x52, 0x53};
    constexpr u64 kUnknownFormatBits = u64{0x3d} << 24 | u64{0x3c} << 20;
    std::mt19937_64 random(1);
    for (int round = 0; round < 120; ++round) {
        Quads chain(kSize + 1);
        std::ranges::generate(chain, [&] { return Quad{random(), random()}; });
        // Round 0 of every four is pure noise, 1 feeds the noise to the VIF as codes, 2 feeds it
        // to the GIF, and 3 makes it register writes.
        if (round % 4 >= 1) {
            chain[0] = dma::end(kSize, vif::kNop, round % 4 >= 2 ? vif::direct(kSize) : vif::kNop);
        }
        if (round % 4 == 3) {
            chain[1] = gif::Tag{.loops = kSize - 1}.quad();
            for (Quad& quad : std::span(chain).subspan(2)) {
                // The noise in `high` decides whether the mask applies, in about three cases of
                // four, before the register number replaces it.
                quad = {quad.low & ~(quad.high % 4 ? kUnknownFormatBits : 0),
                        kRegisters[random() % std::size(kRegisters)]};
            }
        }
        // Faults are told once, so each round needs a fresh device to log its own line.
        resetGraphics(0, 4);
        EXPECT_EQ(linesLoggedBy(place(chain)), 1) << "round " << round;
    }
}

}  // namespace
