/*
 * Places standing figures in a row and checks how variant, param, pattern, flags and set number
 * shape each one: its kind, scale, pose, start frame, hand meshes and costume. The placed figures
 * come from place, which spawns a cEma6 and returns a reference that is empty if another class
 * came back. The pose and start frame rules are static functions and are checked without any
 * figure.
 */
#include "enemy/figure/ema6.h"
#include "object/model/mesh.h"
#include "player/pl01.h"
#include "support/fight_test.h"

namespace {

constexpr eObjId kFigureId = 0x2a6;

class Figures : public FightTest {
protected:
    // The kind argument goes into variant, since the order's own kind is fixed to the figure's id.
    // Neighbouring set numbers stand 0.8 apart along x, so set 2 is at 1.6.
    ObjRef<cEma6> place(eObjId kind, u8 setNo, u8 pattern = 0, u32 param = 0, u32 flags = 0) {
        return dynamic_cast<cEma6*>(spawn({.kind = kFigureId,
                                           .pos = {0.8f * setNo, 0, 5},
                                           .flags = Flags<EmSetFlag>::fromWord(flags),
                                           .variant = kind,
                                           .param = param,
                                           .pattern = pattern,
                                           .setNo = setNo}));
    }
};

TEST(FigurePoses, PatternsOutsideTheListPlayTheFirstPoseAndSetNumbersStaggerTheStart) {
    const std::pair<u8, u32> poses[] = {{0, 0}, {1, 1}, {26, 26}, {27, 0}, {200, 0}};
    for (const auto& [pattern, pose] : poses) {
        EXPECT_EQ(cEma6::poseOf(pattern), pose) << +pattern;
    }
    // The start frame is 14 minus the set number modulo 15: set 14 gives 0, and set 15 begins
    // again at 14.
    const std::pair<u16, f32> starts[] = {{0, 14}, {1, 13}, {2, 12}, {14, 0}, {15, 14}};
    for (const auto& [setNo, frame] : starts) {
        EXPECT_EQ(cEma6::startFrameOf(setNo), frame) << setNo;
    }
}

TEST_F(Figures, EachKindGetsItsScaleAndAVariantChangesTheKind) {
    const ObjRef<cEma6> plain = place(0x2a2, 0, 3);
    const ObjRef<cEma6> variant = place(0x200, 1, 0, 0x1);
    const ObjRef<cEma6> caped = place(0x214, 2, 5);
    ASSERT_TRUE(plain && variant && caped);
    EXPECT_EQ(plain->scale.x, 1.04f);
    // Param 1 turns 0x200 into 0x227, and the scale follows the new kind.
    EXPECT_EQ(variant->kind, 0x227);
    EXPECT_EQ(variant->scale.x, 1.2f) << "the variant's scale, not 1.04";
    EXPECT_TRUE(variant->objFlag2.has(ObjFlag2::TextureExchange));
    EXPECT_EQ(caped->scale.x, 1.1f);
    EXPECT_TRUE(caped->hasCloth);
    play(60);
    for (const cEma6* figure : {plain.get(), variant.get(), caped.get()}) {
        EXPECT_TRUE(VecIsFinite(figure->partPos(34)) && VecIsFinite(figure->partPos(4)));
        EXPECT_THAT(*figure->pos, IsAt({0.8f * figure->setNo, 0, 5}, 1e-3f)) << "a pose does not move the figure";
    }
}

TEST_F(Figures, HandShapesFollowThePlacement) {
    const auto shown = [](const cEma6& figure, const char* name) {
        // A mesh that the model lacks counts as not shown.
        const MESH_WORK* mesh = figure.getMeshPtr(name);
        return mesh && !mesh->flags.has(MeshFlag::Hidden);
    };
    const ObjRef<cEma6> bare = place(0x252, 0);
    const ObjRef<cEma6> forced = place(0x252, 1, 0, 0, 0x1 | 0x2 | 0x4);
    play(3);
    EXPECT_TRUE(shown(*bare, "RH_00") && shown(*bare, "LH_00") && shown(*bare, "LH_00a"));
    EXPECT_FALSE(shown(*bare, "RH_00a") || shown(*bare, "RH_01"));
    EXPECT_TRUE(shown(*forced, "RH_03") && shown(*forced, "LH_01") && shown(*forced, "LH_01a"));
    EXPECT_FALSE(shown(*forced, "RH_00") || shown(*forced, "LH_00a"));
}

TEST_F(Figures, AReleasedFigureTakesItsCostumeAndTheHeroKeepsHis) {
    pl01* heroCostume = Sys.jacket;
    const ObjRef<cEma6> dressed = place(0x2ff, 0);
    ASSERT_TRUE(dressed);
    EXPECT_EQ(Sys.jacket, heroCostume);
    // Taken before the release, because dressed is empty afterwards and the costume could no
    // longer be reached through it.
    const ObjRef<pl01> costume = dressed->costume;
    ASSERT_TRUE(costume);
    play(5);
    g_EmManage.ReleaseEm(dressed);
    play(5);
    EXPECT_FALSE(costume);
    EXPECT_EQ(Sys.jacket, heroCostume);
}

}  // namespace
