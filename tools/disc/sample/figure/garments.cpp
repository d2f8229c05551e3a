// Coat tails and capes.
#include "disc/formats/package_writer.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/sample_disc.h"
#include "enemy/cloth/cloth_chains.h"

namespace disc {

namespace {

// Row 0 is the top of a chain; the row after its last part is the hem.
Vertex clothVertex(const ChainLists& chains, const GarmentCut& cut, u32 chain, u32 row) {
    // Both divisions set limits on the input: there must be at least two chains and a chain length
    // above zero. Across runs from 0 at the first chain to 1 at the last, and down reaches 1 at
    // the hem row.
    const f32 across = static_cast<f32>(chain) / static_cast<f32>(chains.chainCount - 1);
    const f32 down = static_cast<f32>(row) / chains.chainLength;
    // The arc is centred on pi, where the sine is 0 and the cosine is -1, so the middle of the
    // cloth hangs on the minus z side and its two edges come round from there.
    const f32 angle = kPi + cut.arc * (across - 0.5f);
    const cVec out{std::sin(angle), 0, std::cos(angle)};
    // The hem has no part of its own, so the clamp ties it to the last one. With a chain length of
    // 4, rows 3 and 4 both use the fourth part of their chain.
    const u32 part = chains.firstPart + chain * chains.chainLength + std::min<u32>(row, chains.chainLength - 1);
    return {
        .position = out * cVec{0.19f + 0.09f * down, 0, 0.14f + 0.11f * down} + cVec{0, cut.top - cut.length * down, 0},
        .normal = out,
        .u = 0.02f + 0.96f * across,
        .v = 0.02f + 0.96f * down,
        .skin = Skin::on(static_cast<u8>(part))};
}

Image clothTexture(const GarmentCut& cut) {
    return Image::generate(64, 64, [&](int x, int y) {
        const bool edge = y > 58 || x < 3 || x > 60;
        return edge ? cut.trim : cut.color.scaled(0.86f + 0.09f * std::sin(x * 0.8f) * static_cast<f32>(y) / 64);
    });
}

}  // namespace

Blob garmentPackage(const ChainLists& chains, const GarmentCut& cut) {
    Skeleton bones;
    const u8 root = bones.add({});
    Surface cloth;
    // Bones go in chain by chain and from the top down, the order in which clothVertex counts its
    // part numbers. Swapping the loops would tie vertices to the wrong bones.
    for (u32 chain = 0; chain < chains.chainCount; ++chain) {
        u8 parent = root;
        for (u32 row = 0; row < chains.chainLength; ++row) {
            parent = bones.add(clothVertex(chains, cut, chain, row).position, parent);
        }
    }
    for (u32 row = 0; row < chains.chainLength; ++row) {
        Surface::Strip strip;
        for (u32 chain = 0; chain < chains.chainCount; ++chain) {
            strip.insert(strip.end(), {clothVertex(chains, cut, chain, row), clothVertex(chains, cut, chain, row + 1)});
        }
        cloth.strip(std::move(strip));
    }
    return PackageWriter()
        .add("MD", writeModel({{"cloth", {cloth.addBackFaces()}}}, bones))
        .add("TM3", writeTm3({{clothTexture(cut)}}))
        .build();
}

void addEnemyGarments(SampleDisc& disc) {
    constexpr Rgba kGold{214, 176, 84};
    const auto cape = [&](Rgba color) { return GarmentCut{color, kGold, 0.9f, 2.6f, 0.22f}; };
    // The members that are not given here keep the defaults of GarmentCut.
    const auto tails = [&](Rgba color) { return GarmentCut{color, kGold}; };
    disc.addObjectFile(0x212, garmentPackage(kEm12Chains, cape({130, 30, 36})));
    disc.addObjectFile(0x253, garmentPackage(kEm53Chains, cape({70, 40, 110})));
    disc.addObjectFile(0x257, garmentPackage(kEm57Chains, tails({40, 40, 46})));
    disc.addObjectFile(0x259, garmentPackage(kEm57Chains, tails({200, 196, 184})));
    disc.addObjectFile(0x27a, garmentPackage(kEm7aChains, cape({36, 80, 60})));
    disc.addObjectFile(0x27f, garmentPackage(kEm7fChains, tails({96, 24, 60})));
}

}  // namespace disc
