#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfx/display.h"
#include "platform/gfx/packet_writer.h"
#include "render/filter/filter.h"
#include "render/ordering_table.h"
#include "support/game_test.h"
#include "support/picture.h"

namespace {

namespace gfx = platform::gfx;

constexpr int kWidth = 512;
constexpr int kHeight = 448;
constexpr int kTextureLog2 = 8;
constexpr int kTextureSize = 1 << kTextureLog2;
constexpr int kTextureBlock = 0x2800;
constexpr int kTriangles = 50000;
constexpr int kTrianglesPerTag = 1000;
constexpr int kLeg = 6;
constexpr int kPasses = 8;

// A clear; 50,000 small depth-tested triangles at random places and depths; then 8 full-screen passes. Everything is
// Gouraud-shaded, blended and modulates a bilinear 32-bit texture, one texel to a pixel.
class ReferenceScene {
public:
    ReferenceScene() {
        const gs::XyOffset corner = gs::centredOffset(kWidth, kHeight);
        packet_.putGif(gs::Test{}, gs::Prim{.shape = gs::Shape::Sprite}, gs::Rgbaq{}, gs::Xyz2{corner.x, corner.y},
                       gs::Xyz2{corner.x + kWidth * gs::kSubpixels, corner.y + kHeight * gs::kSubpixels});
        packet_.putGif(
            gs::Tex0{kTextureBlock, kTextureSize / gs::kWidthUnit, gs::Format::Ct32, kTextureLog2, kTextureLog2, true},
            gs::kBilinear, gs::kBlendMix, gs::Test{.depth = gs::DepthTest::Greater});
        for (int i = 0; i < kTriangles / kTrianglesPerTag; ++i) {
            putTriangles();
        }
        packet_.putGif(gs::Test{}, gs::Zbuf{.page = 0xf8, .readOnly = true});
        putPasses();
        packet_.putGif(gs::Zbuf{.page = 0xf8});
    }

    void uploadTexture() {
        std::vector<u8> texels(kTextureSize * kTextureSize * 4);
        for (std::size_t i = 0; i < texels.size(); ++i) {
            texels[i] = static_cast<u8>(random_()) >> (i % 4 == 3);
        }
        gfx::uploadImage(
            {kTextureBlock, kTextureSize / gs::kWidthUnit, gs::Format::Ct32, 0, 0, kTextureSize, kTextureSize}, texels);
    }

    std::span<const Quad> packet() const { return packet_.written(); }

private:
    void beginTriangles() {
        const gs::Prim prim{.shape = gs::Shape::Triangle, .gouraud = true, .textured = true, .blended = true};
        packet_.beginGif({.prim = prim, .registerCount = 3, .registers = gif::kVertexRegisters});
    }

    void putTriangles() {
        std::uniform_real_distribution<f32> unit(0, 1);
        beginTriangles();
        for (int i = 0; i < kTrianglesPerTag; ++i) {
            const f32 x = unit(random_) * (kWidth - kLeg), y = unit(random_) * (kHeight - kLeg), z = unit(random_);
            putVertex(x, y, z), putVertex(x + kLeg, y, z), putVertex(x, y + kLeg, z);
        }
        packet_.endGif();
    }

    void putPasses() {
        beginTriangles();
        for (int i = 0; i < kPasses; ++i) {
            putVertex(0, 0, 0), putVertex(kWidth, 0, 0), putVertex(0, kHeight, 0);
            putVertex(kWidth, 0, 0), putVertex(kWidth, kHeight, 0), putVertex(0, kHeight, 0);
        }
        packet_.endGif();
    }

    // Pixels are sampled at their corners, so every one falls between four texels.
    void putVertex(f32 x, f32 y, f32 z) {
        const gs::XyOffset corner = gs::centredOffset(kWidth, kHeight);
        const auto fixed = [](f32 value, gs::Number origin) {
            return static_cast<u32>(value * gs::kSubpixels + origin);
        };
        const auto shade = [&] { return static_cast<u32>(random_() & 0x7f); };
        packet_.put(std::bit_cast<Quad>(std::array{x / kTextureSize, y / kTextureSize, 1.0f, 0.0f}));
        packet_.put(std::bit_cast<Quad>(std::array{shade(), shade(), shade(), u32{0x40}}));
        packet_.put(std::bit_cast<Quad>(std::array{fixed(x, corner.x), fixed(y, corner.y), fixed(z * 0xffff, 0), 0u}));
    }

    std::mt19937 random_{1};
    std::vector<Quad> memory_ = std::vector<Quad>(10 * kTriangles);
    gs::PacketWriter packet_{memory_};
};

// The argument is the number of threads.
void ReferenceFrame(benchmark::State& state) {
    ReferenceScene scene;
    resetGraphics(0, static_cast<int>(state.range(0)));
    scene.uploadTexture();
    for (auto _ : state) {
        gfx::sendGifPacket(scene.packet());
        gfx::waitForDrawing();
    }
    savePicture(drawnPicture(), "reference_frame");
}
BENCHMARK(ReferenceFrame)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

// One stage of the fill at a time: each scene adds one stage's work to the one before, so the difference between two
// runs is that stage's cost. 20,000 triangles with 8-pixel legs at random places, drawn on one thread.
enum class FillStage { Coverage, Interpolation, Texture, TestsAndWrites };

class StageScene {
public:
    // Each begins with the reference's clear, so that the depth test starts afresh.
    explicit StageScene(FillStage stage, gs::Format format = gs::Format::Ct32) {
        const gs::XyOffset corner = gs::centredOffset(kWidth, kHeight);
        packet_.putGif(gs::Test{}, gs::Prim{.shape = gs::Shape::Sprite}, gs::Rgbaq{}, gs::Xyz2{corner.x, corner.y},
                       gs::Xyz2{corner.x + kWidth * gs::kSubpixels, corner.y + kHeight * gs::kSubpixels});
        const bool textured = stage >= FillStage::Texture;
        const bool tested = stage >= FillStage::TestsAndWrites;
        const bool indexed = format == gs::Format::T8;
        packet_.putGif(gs::Tex0{.block = indexed ? kIndexedBlock : kTextureBlock,
                                .bufferWidth = kTextureSize / gs::kWidthUnit,
                                .format = format,
                                .widthLog2 = kTextureLog2,
                                .heightLog2 = kTextureLog2,
                                .useAlpha = true,
                                .clutBlock = kPaletteBlock},
                       gs::kBilinear, gs::kBlendMix, tested ? gs::Test{.depth = gs::DepthTest::Greater} : gs::Test{},
                       gs::Zbuf{.page = 0xf8, .readOnly = !tested});
        const gs::Prim prim{.shape = gs::Shape::Triangle,
                            .gouraud = stage >= FillStage::Interpolation,
                            .textured = textured,
                            .blended = tested};
        packet_.beginGif({.prim = prim, .registerCount = 3, .registers = gif::kVertexRegisters});
        for (int i = 0; i < kStageTriangles; ++i) {
            putTriangle(static_cast<f32>(i) / kStageTriangles);
        }
        packet_.endGif();
        packet_.putGif(gs::Zbuf{.page = 0xf8});
    }

    std::span<const Quad> packet() const { return packet_.written(); }

    // The reference's texture, and an 8-bit one with its palette.
    static void uploadTextures() {
        ReferenceScene().uploadTexture();
        std::vector<u8> indices(kTextureSize * kTextureSize);
        for (std::size_t i = 0; i < indices.size(); ++i) {
            indices[i] = static_cast<u8>(i * 37 ^ i >> 8);
        }
        gfx::uploadImage(
            {kIndexedBlock, kTextureSize / gs::kWidthUnit, gs::Format::T8, 0, 0, kTextureSize, kTextureSize}, indices);
        std::vector<u8> colors(16 * 16 * 4);
        for (std::size_t i = 0; i < colors.size(); ++i) {
            colors[i] = static_cast<u8>(i * 91) >> (i % 4 == 3);
        }
        gfx::uploadImage({kPaletteBlock, 1, gs::Format::Ct32, 0, 0, 16, 16}, colors);
    }

private:
    static constexpr int kIndexedBlock = 0x2c00;
    static constexpr int kPaletteBlock = 0x2e00;
    static constexpr int kStageTriangles = 20000;
    static constexpr f32 kStageLeg = 8;

    // Each is nearer than those before, so that every pixel passes the depth test. The texture is turned and scaled
    // against the screen, as on most meshes, so its texels are fetched one by one.
    void putTriangle(f32 z) {
        std::uniform_real_distribution<f32> unit(0, 1);
        const f32 x = unit(random_) * (kWidth - kStageLeg), y = unit(random_) * (kHeight - kStageLeg);
        putVertex(x, y, z), putVertex(x + kStageLeg, y, z), putVertex(x, y + kStageLeg, z);
    }

    void putVertex(f32 x, f32 y, f32 z) {
        const gs::XyOffset corner = gs::centredOffset(kWidth, kHeight);
        const auto fixed = [](f32 value, gs::Number origin) {
            return static_cast<u32>(value * gs::kSubpixels + origin);
        };
        const auto shade = [&] { return static_cast<u32>(random_() & 0x7f); };
        const f32 s = (0.8f * x + 0.5f * y) / kTextureSize, t = (0.8f * y - 0.5f * x) / kTextureSize;
        packet_.put(std::bit_cast<Quad>(std::array{s, t, 1.0f, 0.0f}));
        packet_.put(std::bit_cast<Quad>(std::array{shade(), shade(), shade(), u32{0x40}}));
        packet_.put(std::bit_cast<Quad>(std::array{fixed(x, corner.x), fixed(y, corner.y), fixed(z * 0xffff, 0), 0u}));
    }

    std::mt19937 random_{2};
    std::vector<Quad> memory_ = std::vector<Quad>(10 * kStageTriangles);
    gs::PacketWriter packet_{memory_};
};

void runStage(benchmark::State& state, FillStage stage, gs::Format format = gs::Format::Ct32) {
    StageScene scene(stage, format);
    resetGraphics(0, 1);
    StageScene::uploadTextures();
    for (auto _ : state) {
        gfx::sendGifPacket(scene.packet());
        gfx::waitForDrawing();
    }
}

// Flat, untextured and written as it is: finding the covered pixels.
void FillCoverage(benchmark::State& state) {
    runStage(state, FillStage::Coverage);
}
// Gouraud-shaded: the colours' planes.
void FillInterpolation(benchmark::State& state) {
    runStage(state, FillStage::Interpolation);
}
// Bilinear texels, modulated: texture coordinates, four scattered taps, the filter. The argument is the format.
void FillTexture(benchmark::State& state) {
    runStage(state, FillStage::Texture, static_cast<gs::Format>(state.range(0)));
}
// The depth test, the depth write and the blend.
void FillTestsAndWrites(benchmark::State& state) {
    runStage(state, FillStage::TestsAndWrites);
}
BENCHMARK(FillCoverage)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FillInterpolation)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FillTexture)
    ->Arg(base::toNumber(gs::Format::Ct32))
    ->Arg(base::toNumber(gs::Format::T8))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FillTestsAndWrites)->UseRealTime()->Unit(benchmark::kMillisecond);

// Depth fog and blur, glow and sepia: 30 passes. The argument is the number of threads.
void FilteredFrame(benchmark::State& state) {
    resetGameState();
    resetGraphics(gs::kNeutral, static_cast<int>(state.range(0)));
    OtInit(Ot_work);
    cFilter_tag.loadData();
    cFilter_tag.params.effects.set(FilterEffect::DepthFog | FilterEffect::DepthBlur | FilterEffect::Glow);
    for (auto _ : state) {
        OtReset(Ot_work);
        cFilter_tag.initialize();
        cFilter_tag.Filter_main();
        OtKick(Ot_work);
        gfx::waitForDrawing();
    }
}
BENCHMARK(FilteredFrame)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

// A 2D sprite sends its whole image every time it is drawn. The argument is the format.
void Upload256x256(benchmark::State& state) {
    resetGraphics();
    const std::vector<u8> pixels(256 * 256 * 4);
    for (auto _ : state) {
        gfx::uploadImage({kTextureBlock, 4, static_cast<gs::Format>(state.range(0)), 0, 0, 256, 256}, pixels);
    }
}
BENCHMARK(Upload256x256)
    ->Arg(base::toNumber(gs::Format::Ct32))
    ->Arg(base::toNumber(gs::Format::T8))
    ->Arg(base::toNumber(gs::Format::T4))
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
