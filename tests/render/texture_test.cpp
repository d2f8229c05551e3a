#include "disc/formats/image_writer.h"
#include "platform/gfx/packet_writer.h"
#include "render/packet_area.h"
#include "render/screen/primitives.h"
#include "render/screen/sprite_draw.h"
#include "render/texture/texture_slots.h"
#include "support/render_test.h"

namespace {

using disc::Depth;
using Textures = RenderTest;

constexpr int kSide = 32;

// Sixteen colours that 16 bits hold exactly, in patches of 4 x 4 that no swap of coordinate bits leaves in place.
disc::Rgba patternAt(int x, int y, int variant) {
    const int index = (x / 4 * 3 + y / 4 * 5 + x / 4 * (y / 4) + variant) % 16;
    return {u8(index * 16), u8(248 - index % 4 * 64), u8(index / 4 * 80)};
}

disc::Image pattern(int variant = 0, int width = kSide, int height = kSide) {
    return disc::Image::generate(width, height, [&](int x, int y) { return patternAt(x, y, variant); });
}

// Draws a texture that is in local memory, texel for pixel.
void drawTag(u64 tex0, int left, int top, eOtType layer, u32 priority) {
    s32 width = 0;
    s32 height = 0;
    GetTex0Size(tex0, width, height);
    const GpVertex from = GpConvertVertex({f32(left), f32(top)}, GpSpace::Screen);
    const std::span<Quad> memory = GpPacketAllocQuads(10);
    gs::PacketWriter packet(memory);
    packet.beginDirect();
    packet.beginGif({.prim = gs::Prim{.shape = gs::Shape::Sprite, .textured = true, .uv = true}});
    packet.setBits(gs::Reg::Tex0, tex0);
    packet.set(gs::Test{}, gs::kNearest, gs::Rgbaq{gs::kNeutral}, gs::Uv{}, gs::Xyz3{from.x, from.y},
               gs::Uv{width * 16, height * 16}, gs::Xyz2{from.x + width * 16, from.y + height * 16});
    packet.endGif();
    packet.endDirect();
    OtLinkPacket(Ot_work, layer, priority, memory.data());
}

// Looks at the middle of each patch, where filtering changes nothing.
testing::AssertionResult showsPattern(const Picture& picture, int left, int top, int variant, int width = kSide,
                                      int height = kSide) {
    for (int y = 2; y < height; y += 4) {
        for (int x = 2; x < width; x += 4) {
            const disc::Rgba want = patternAt(x, y, variant);
            if (!IsColor(want.r, want.g, want.b, 1).Matches(picture.at(left + x, top + y))) {
                return testing::AssertionFailure() << "texel " << x << ", " << y << " is wrong";
            }
        }
    }
    return testing::AssertionSuccess();
}

struct Stored {
    std::string name;
    Bytes image;
    int variant = 0;
    u32 picture = 0;
    bool forPools = true;
    bool forSprites = true;
};

// Each has a variant of its own, so that none can pass on what another left in local memory.
std::vector<Stored> everyKindAndDepth() {
    std::vector<Stored> all;
    const auto add = [&](const char* kind, Depth depth, auto write, u32 picture = 0, bool forSprites = true) {
        const int variant = static_cast<int>(all.size());
        const disc::Texture other{pattern(variant + 7, 16, 64), Depth::Indexed8};
        const disc::Texture wanted{pattern(variant), depth};
        const disc::Blob blob = write(picture == 0 ? std::vector{wanted, other} : std::vector{other, wanted});
        all.push_back({kind + std::to_string(base::toNumber(depth)), loadBlob(blob), variant, picture,
                       depth >= Depth::Rgba32, forSprites});
    };
    for (const Depth depth : {Depth::Rgb16, Depth::Rgb24, Depth::Rgba32, Depth::Indexed4, Depth::Indexed8}) {
        add("TIM2 ", depth, disc::writeTim2Pictures);
        if (depth < Depth::Rgba32) {
            continue;
        }
        add("second of a TIM2 ", depth, disc::writeTim2Pictures, 1, false);
        add("bundle ", depth, disc::writeBundle);
        add("second of a bundle ", depth, disc::writeBundle, 1, false);
        add("block pack ", depth, disc::writeTm3Block, 1, false);
        add("pack ", depth, disc::writeTm3);
        all.back().image = GetTm3Image(all.back().image, 0);
        if (depth != Depth::Rgba32) {
            add("swizzled ", depth, [&](const auto& list) { return disc::writeSwizzledTim2(list[0].image, depth); });
        }
    }
    return all;
}

TEST_F(Textures, LookTheSameInEveryKindDepthPoolAndSpriteCall) {
    const auto throughPool = [](VramPool pool, eOtType layer, u32 priority) {
        return [=](const Stored& stored, int x, int y) {
            const u32 tag = VramEntryTexture(cVram_work, stored.image, pool) + stored.picture;
            drawTag(VramGetTexTag(cVram_work, tag), x, y, layer, priority);
        };
    };
    const struct {
        const char* name;
        bool Stored::*accepts;
        std::function<void(const Stored&, int x, int y)> draw;
    } ways[] = {
        {"default pool", &Stored::forPools, throughPool(VramPool::Default, eOtType::Opaque, 13)},
        {"alpha pool", &Stored::forPools, throughPool(VramPool::Alpha, eOtType::Sorted, 1)},
        {"cockpit pool", &Stored::forPools, throughPool(VramPool::Cockpit, eOtType::Hud, 7)},
        {"drawTex", &Stored::forSprites,
         [](const Stored& stored, f32 x, f32 y) {
             ScrDraw->drawTex(stored.image, x - 1, y - 1, kSide, kSide, 0, 0, 1, 1, gs::kNeutral);
         }},
        {"drawTexRot", &Stored::forSprites,
         [](const Stored& stored, f32 x, f32 y) {
             ScrDraw->drawTexRot(stored.image, x - 1, y - 1, kSide, kSide, 0, 0, 0, 1, 1, 1, gs::kNeutral,
                                 eSpriteRot::TopLeft);
         }},
        {"fan", &Stored::forSprites,
         [](const Stored& stored, f32 x, f32 y) {
             const cVec points[] = {{x, y}, {x + kSide, y}, {x + kSide, y + kSide}, {x, y + kSide}};
             Gp_draw_polyFT4ex(points, std::array{0.f, 1.f, 1.f, 0.f}, std::array{0.f, 0.f, 1.f, 1.f}, gs::kNeutral,
                               GpSpace::Screen, stored.image, STENCIL_COCKPIT_ADDR, vram::kSpriteClut, nullptr,
                               eOtType::Hud, 5);
         }},
    };
    const std::vector<Stored> all = everyKindAndDepth();
    const auto forEachTile = [&](auto visit) {
        for (int way = 0; way < std::ssize(ways); ++way) {
            // Each way goes through them in another order, so the pools place them differently.
            for (int i = 0; i < std::ssize(all); ++i) {
                const int index = (i + way * 5) % std::ssize(all);
                if (all[index].*ways[way].accepts) {
                    visit(ways[way], all[index], index % 14 * 36, (way * 2 + index / 14) * 36);
                }
            }
        }
    };
    // The second frame has the other parity, and finds the bundles relocated.
    for (int frame = 0; frame < 2; ++frame) {
        const Picture picture = drawFrame(
            [&] { forEachTile([](const auto& way, const Stored& stored, int x, int y) { way.draw(stored, x, y); }); });
        savePicture(picture, "texture_kinds");
        forEachTile([&](const auto& way, const Stored& stored, int x, int y) {
            EXPECT_TRUE(showsPattern(picture, x, y, stored.variant)) << stored.name << " through " << way.name;
        });
    }
}

TEST_F(Textures, LargeSwizzledPicturesSpanPages) {
    for (const Depth depth : {Depth::Indexed4, Depth::Indexed8}) {
        const Bytes image = loadBlob(disc::writeSwizzledTim2(pattern(0, 256, 256), depth));
        const Picture picture = drawFrame([&] { ScrDraw->drawTex(image, -1, -1, 256, 256, 0, 0, 1, 1, gs::kNeutral); });
        EXPECT_TRUE(showsPattern(picture, 0, 0, 0, 256, 256));
    }
}

TEST_F(Textures, PermanentBundlesAreLoadedOnceAndOutlastFrames) {
    const Bytes first = loadBlob(disc::writeBundle({{pattern(1), Depth::Indexed8}, {pattern(2), Depth::Rgba32}}));
    const Bytes second = loadBlob(disc::writeBundle({{pattern(3), Depth::Indexed4}}));
    EXPECT_EQ(VramLoadTexture(cVram_work, first), 1);
    EXPECT_EQ(VramLoadTexture(cVram_work, second), 3);
    EXPECT_EQ(VramLoadTexture(cVram_work, first), 1);
    EXPECT_EQ(VramLoadTexture(cVram_work, {}), -1);

    const Picture picture = drawFrame([&] {
        VramEntryTexture(cVram_work, loadBlob(disc::writeTim2(pattern(9))), VramPool::Default);
        for (int slot = 1; slot <= 3; ++slot) {
            drawTag(TextureSlots[slot].tex0, slot * 40, 0, eOtType::Hud, 1);
        }
    });
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(showsPattern(picture, slot * 40, 0, slot)) << slot;
    }

    cVram_work.permanent.nextSlot = kTextureSlotCount - 1;
    EXPECT_EQ(VramLoadTexture(cVram_work, loadBlob(disc::writeBundle({{pattern()}, {pattern()}}))), -1);
}

TEST_F(Textures, WhatDoesNotFitGetsTagZeroAndNoUpload) {
    const disc::Blob small = disc::writeTim2(pattern());
    const struct {
        const char* limit;
        disc::Blob image;
        u32 fitting;
    } cases[] = {
        {"the pool's list", small, 149},
        {"texture memory", disc::writeTim2(disc::Image(256, 256), Depth::Rgba32), 6},
        {"colour-table memory", disc::writeTim2Pictures(std::vector(10, disc::Texture{pattern()})), 18},
    };
    for (const auto& each : cases) {
        beginFrame();
        u16 tag = 0;
        Bytes last;
        for (u32 i = 0; i < each.fitting; ++i) {
            tag = VramEntryTexture(cVram_work, last = loadBlob(each.image), VramPool::Alpha);
        }
        const u32 uploads = cVram_work.uploadCount;
        EXPECT_NE(tag, 0) << each.limit;
        EXPECT_EQ(VramEntryTexture(cVram_work, last, VramPool::Alpha), tag) << each.limit;
        EXPECT_EQ(VramEntryTexture(cVram_work, loadBlob(each.image), VramPool::Alpha), 0) << each.limit;
        EXPECT_EQ(cVram_work.uploadCount, uploads) << each.limit;
    }

    beginFrame();
    cVram_work.tagCount = cVram::kMaxTags;
    EXPECT_EQ(VramEntryTexture(cVram_work, loadBlob(small), VramPool::Default), 0);
    EXPECT_EQ(VramUploadPixels(cVram_work, Gp_tex_imageBlock(gs::Format::Ct32, 0, 8, 512, 256, 0), VramPool::Default),
              -1);
}

TEST_F(Textures, PacksFindTheirPicturesByName) {
    const Bytes pack = loadBlob(disc::writeTm3({{pattern(), Depth::Indexed4, "A"}, {pattern(), Depth::Indexed4, "B"}}));
    EXPECT_EQ(GetTm3IndexByTag(pack, 'B'), 1);
    EXPECT_EQ(GetTm3IndexByTag(pack, 'C'), -1);
    EXPECT_FALSE(GetTm3Image(pack, 2));
    const Bytes single = GetTm3Image(pack, 1);
    EXPECT_EQ(GetTm3Image(single, 5), single);
    EXPECT_EQ(GetTm3IndexByTag(single, 'B'), -1);
}

TEST_F(Textures, TheReaderTakesAFileWrittenByHand) {
    disc::Blob file(128 + 48 + 16 + 64);
    std::ranges::copy(std::string_view("TIM2\4\1\1"), file.begin());  // the wide header
    const Bytes picture = Bytes(file).from(128);
    picture.write<u32>(4, 64);  // colour table and pixel bytes
    picture.write<u32>(8, 16);
    picture.write<u16>(12, 48);
    picture.write<u8>(19, 4);
    picture.write<u32>(20, 8 | 4 << 16);
    picture.write<u64>(24, 3ull << 26 | 2ull << 30);
    std::ranges::fill(picture.sub(48, 16).span(), 0x22);
    picture.write<u32>(64 + 2 * 4, 0x80302010);

    const Picture drawn = drawFrame([&] { ScrDraw->drawTex(loadBlob(file), 0, 0, 8, 8, 0, 0, 1, 1, gs::kNeutral); });
    EXPECT_THAT(drawn.at(4, 4), IsColor(0x10, 0x20, 0x30));
}

TEST_F(Textures, CorruptImagesNeverStopTheFrame) {
    const std::vector<disc::Texture> list = {{pattern(), Depth::Indexed8}, {pattern(), Depth::Indexed4}};
    const disc::Blob files[] = {disc::writeTim2Pictures(list), disc::writeSwizzledTim2(pattern()), disc::writeTm3(list),
                                disc::writeTm3Block(list), disc::writeBundle(list)};
    std::mt19937 random(1);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 500; ++round) {
        disc::Blob file = files[round % std::size(files)];
        if (round % 4 == 0) {
            file.resize(1 + random() % file.size());
        }
        for (int i = 0; i < 3; ++i) {
            file[random() % std::min<std::size_t>(file.size(), 220)] = static_cast<u8>(random());
        }
        const Bytes image = loadBlob(file);
        const Bytes permanent = loadBlob(file);
        VramLoadBundle(1, permanent, vram::kFrameTextures, 1);
        const Picture picture = drawFrame([&] {
            VramEntryTexture(cVram_work, image, VramPool::Default);
            VramEntryTexture(cVram_work, GetTm3Image(image, 1), VramPool::Alpha);
            ScrDraw->drawTex(image, 0, 0, 32, 32, 0, 0, 1, 1, gs::kNeutral);
            ScrDraw->priority = 1;
            ScrDraw->drawPolyF(100, 100, 8, 8, 0x800000ff);
        });
        EXPECT_THAT(picture.at(104, 104), IsColor(255, 0, 0)) << round;
        cHeap::free(image.data());
        cHeap::free(permanent.data());
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("bad texture"));

    // A wrong size in a pack must not use up the pool.
    const Bytes pack = loadBlob(disc::writeTm3Block(list));
    GetTm3Image(pack, 0).at<Tm3Record>()->picture.imageSize = 0x1000000;
    beginFrame();
    VramEntryTexture(cVram_work, pack, VramPool::Default);
    EXPECT_EQ(cVram_work.pools[0].nextBlock, vram::kFrameTextures);
}

TEST(Quantising, StaysCloseAndKeepsOpaqueAndClearPixels) {
    const disc::Image image = disc::Image::generate(64, 64, [](int x, int y) {
        return disc::Rgba{u8(x * 4), u8(y * 4), 77, u8(x < 4 ? 0 : x < 6 ? 250 : 255)};
    });
    const disc::IndexedImage indexed = disc::quantise(image, 256);
    for (std::size_t i = 0; i < image.pixels().size(); ++i) {
        const disc::Rgba want = image.pixels()[i];
        const disc::Rgba got = indexed.palette[indexed.indices[i]];
        ASSERT_EQ(got.a, want.a);
        ASSERT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g), 28);
    }
}

}  // namespace
