/*
 * Registers effect blocks, both handwritten and from the writer, and checks what can be read from
 * them, when they are refused, and what ends when they are released. Registration and release are
 * counted for each data type, and the effects of a block end with its last release. Particles and
 * emitters give up their slots some passes later, so tests run a few frames before they count. The
 * last test feeds random records to every particle class.
 */
#include <random>

#include "disc/formats/package_writer.h"
#include "effect/effect_test.h"
#include "effect/es_lib.h"

namespace {

using EffectData = EffectTest;

TEST(EffectTypes, AreNamed) {
    const std::pair<s32, const char*> names[] = {
        {0, "EFF_CORE"},   {5, "EFF_INVALED"}, {7, "EFF_PL00"},    {71, "EFF_WP3f"},    {73, "EFF_DMY01"},
        {215, "EFF_EM7f"}, {1239, "EFF_AN7f"}, {1243, "EFF_ET74"}, {1244, "EFF[1244]"}, {-2, "EFF_[-2]"}};
    // The last two types have no name and show their number instead.
    for (const auto& [type, name] : names) {
        std::array<char, 32> text{};
        getEffTypeString(text, eEffDataType{type});
        EXPECT_STREQ(text.data(), name);
    }
}

TEST(EffectCurves, PassThroughTheirPoints) {
    cVec out;
    // The curve eases in and out: at t = 0.25 the weight 3t² - 2t³ is 0.15625, and 4 times that is
    // 0.625.
    EXPECT_THAT(ESLib::ESHermiteVec(out, {0, 2, 4}, {4, 2, 0}, 0.25f), IsAt({0.625f, 2, 3.375f}));
    // At t = 1 the curve is exactly at the third of its four values, 5.
    EXPECT_EQ(ESLib::ESCatMullRom(1, 9, 2, 5, 7), 5);
}

TEST_F(EffectData, ReadsABlockWrittenByHand) {
    // Writes the words in order and then adds size zero bytes.
    const auto words = [](std::initializer_list<u32> values, u32 size = 0) {
        disc::ByteWriter out;
        out.putAll(values);
        out.putZeros(size);
        return out.take();
    };
    constexpr u32 kEst = 0x545345;
    constexpr u32 kEmd = 0x444d45;
    // Effects count from 1: the offset 0 leaves effect 1 absent, and effect 2 starts at byte 16.
    disc::Blob effects = words({2, 0, 16, 0, kEst, 1, 0, 0}, 752);
    // Eight words stand before the record, so it begins at byte 32. The four bytes set here are
    // read back below as its life, class, seed and hold time.
    effects[32 + 0x0c] = 7;
    effects[32 + 0x133] = 19;
    effects[32 + 0x28e] = 5;
    effects[32 + 0x2c4] = 9;
    disc::PackageWriter package;
    package.add("TBL", words({2, 0, 12, 0xaa}))
        .add("TBL", effects)
        .add("EMD",
             words({kEmd, 2, 0, 0, 0, 24, /* entry */ 0, 16, 20, 24, 0xbb, 0xcc, /* list */ 0, 1, 0, 0, 20, 0xdd}));
    EspSys.effDataRegist(kRoom, loadBlob(package.build()));

    // This table counts from 0: entry 0 has the offset 0 and is absent, and entry 1 points to byte
    // 12, the word 0xaa.
    EXPECT_FALSE(EspSys.getEffT32Addr(kRoom, 0));
    EXPECT_EQ(EspSys.getEffT32Addr(kRoom, 1).read<u32>(), 0xaa);
    for (const eEffId missing : {-1, 0, 1, 3}) {
        EXPECT_FALSE(EspSys.getEstData(kRoom, missing));
    }
    ASSERT_EQ(EspSys.getEstData(kRoom, 2).emitters().size(), 1);
    const EST_EMITTER& record = EspSys.getEstData(kRoom, 2).emitters()[0];
    EXPECT_EQ(std::tuple(record.lifeFrames, record.espId, record.seed, record.holdFrames),
              std::tuple(7, eEspId::Flare, 5, 9));
    Bytes model, textures, motion;
    EXPECT_FALSE(EspResTable.getResource(0, &model, &textures));
    ASSERT_TRUE(EspResTable.getResource(1, &model, &textures) && EspResTable.getResourceSub(1, 0, &motion));
    EXPECT_EQ(std::tuple(model.read<u32>(), textures.read<u32>(), motion.read<u32>()), std::tuple(0xbb, 0xcc, 0xdd));

    const SstList list = SstList::bind(
        loadBlob(words({0, 0, 0, 0, 16,   48, 0, 0, /* entries */ 0, 1, 0, 0, 4, 0x30005, 2, 0, /* records */ 0,
                        1, 0, 0, 4, kEst, 0,  0, 0})));
    ASSERT_EQ(list.size(), 1);
    // The word 0x30005 gives both the area bit 3 and the number 5 by which the entry is found.
    EXPECT_EQ(list.entry(0).areaBit, 3);
    EXPECT_TRUE(list.find(5).hasMagic());
}

TEST_F(EffectData, ACorruptBlockCountsAsAbsent) {
    // A number that is not finite refuses the whole effect, in the common fields as well as in
    // those of a class.
    EXPECT_FALSE(start({{.drag = NAN}}));
    EXPECT_FALSE(start({{.classParams = GlowParams{.spread = INFINITY}}}));

    const disc::Blob whole = disc::EffectBlockWriter().effect(1, {{}}).resource(3, {.model = {1}}).build();
    // Every size here is shorter than one record, so the effect can never be complete.
    for (std::size_t size = 1; size < sizeof(EST_EMITTER); size += 13) {
        // Registrations are counted, so the block before must be released first or the new one
        // would not take its place.
        EspSys.effDataRelease(kRoom);
        EspSys.effDataRegist(kRoom, loadBlob({whole.begin(), whole.begin() + size}));
        EXPECT_FALSE(SetEffect(kRoom, 1)) << size;
    }
}

TEST_F(EffectData, TheLastReleaseEndsItsEffectsAndClearsItsResourceNumbers) {
    block.resource(3, {.model = {1}});
    start({{}});
    // A second registration of the room; it brings no data but needs a release of its own.
    EspSys.effDataRegist(kRoom, {});
    EspSys.effDataRegist(eEffDataType::Hero, loadBlob(block.build()));
    run(1);
    // The later block takes over number 3.
    EXPECT_EQ(EspResTable.typeOf(3), eEffDataType::Hero);

    EXPECT_FALSE(EspSys.effDataRelease(kRoom));
    EXPECT_EQ(particles().size(), 1);
    EXPECT_TRUE(EspSys.effDataRelease(kRoom));
    EXPECT_TRUE(particles().empty());
    // Number 3 belongs to the room block too, so it is cleared although the Hero block is still
    // registered.
    EXPECT_EQ(EspResTable.typeOf(3), eEffDataType::Invalid);
    EXPECT_FALSE(EspSys.effDataRelease(kRoom));

    // The particles still have passes to go before their slots are free, and these must not touch
    // the block's memory.
    cHeap::free(blockData.data());
    run(4);
    EXPECT_EQ(liveObjects(), 0);
}

TEST_F(EffectData, AParticleEndsWithTheBlockThatLendsItsTexture) {
    const Bytes lender = loadBlob(disc::EffectBlockWriter().texture(0, disc::writeTim2(disc::Image(8, 8))).build());
    EspSys.effDataRegist(eEffDataType::Hero, lender);
    // The record is in the room block but takes its texture from Hero, so releasing Hero alone has
    // to end the particle.
    start({{.texDataType = base::toNumber(eEffDataType::Hero)}});
    run(1);
    EspSys.effDataRelease(eEffDataType::Hero);
    EXPECT_TRUE(particles().empty());
}

// Any numbers that pass the checks must be safe to run.
TEST_F(EffectData, EveryClassSurvivesRandomRecords) {
    std::mt19937 random(1);
    Actor& owner = figure();
    // Taken after the owner is made, so that whatever it holds there counts in both readings.
    const u32 heapBefore = EffectHeap.usedBytes();
    block.resource(
        0, {disc::writeModel({{"cube", {disc::Surface().box({}, V1111)}}}), disc::writeTm3({{disc::Image(8, 8)}})});
    for (u32 round = 0; round < 600; ++round) {
        EST_EMITTER record{.lifeFrames = 20, .spawnCount = 2, .partsIndex = 1, .endFrame = 9};
        // A view of the record itself: the writes below change its fields in place, a whole word
        // at a time.
        const Bytes bytes(&record, sizeof record);
        for (int change = 0; change < 40; ++change) {
            constexpr f32 kValues[] = {0, 1, -1, 0.01f, 3, -9e6f, 9e6f, 1e-30f};
            bytes.write(random() % (sizeof record / 4) * 4, kValues[random() % std::size(kValues)]);
        }
        // The flags are set after the float values, which may have overwritten them.
        record.spawnFlags = Flags<SpawnFlag>::fromWord(random());
        record.moveFlags = Flags<MoveFlag>::fromWord(random());
        for (u8& byte : std::span(record.classParams.bytes).subspan(kClassBytes)) {
            // Every third round uses the full byte range; the others stay within 0 to 2, where
            // small selectors are more often valid.
            byte = static_cast<u8>(random() % (round % 3 == 0 ? 256 : 3));
        }
        record.emitterKind = EmitterKind{static_cast<u8>(random() % 4)};
        // With 600 rounds, each of the 40 class numbers gets 15 records.
        record.espId = eEspId{static_cast<u8>(round % 40)};
        // The result is ignored, as a refused record is a valid outcome too.
        start({record}, &owner);
        for (int frame = 0; frame < 4; ++frame) {
            run(3);
            beginFrame();
            ObjTrans();
            TransEsp();
        }
        kickFrame();
        EspFlareZCheck();
    }
    // Releases the last effect and runs the passes that free its slots.
    define({});
    // Released objects need further walks before they give their memory back.
    for (int frame = 0; frame < 4; ++frame) {
        ObjTrans();
    }
    EXPECT_EQ(liveObjects(), 0);
    EXPECT_EQ(EffectHeap.usedBytes(), heapBefore);
}

}  // namespace
