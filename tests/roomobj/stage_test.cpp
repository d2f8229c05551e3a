// The stage objects of the building, each on its own beside the sample hero in a walled room.
#include <gtest/gtest.h>

#include <cmath>

#include "collision/damage/damage_manage.h"
#include "core/objects/object_manager.h"
#include "roomobj/stage/beam.h"
#include "roomobj/stage/hanging.h"
#include "roomobj/stage/liftable.h"
#include "roomobj/stage/pillar.h"
#include "roomobj/stage/plain.h"
#include "roomobj/stage/platform.h"
#include "roomobj/stage/siege.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

bool finite(const cVec& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class StageTest : public FightTest {
protected:
    StageTest() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("ol/");
        });
        mountDisc(files);
        blow_ = g_DmgManage.CreateDamageGive(DMG_KIND::Player, nullptr);
        blow_->AddDamageCollSphere(blowPlace_, {0, 0, 0}, 0.3f);
        blow_->SetDamageCollActive(false);
    }

    template <typename Class>
    Class* place(eObjId id, const cVec& at, const cVec& angles = {0, 0, 0}) {
        Class* object = nullptr;
        runInTask([&] {
            object = dynamic_cast<Class*>(CreateObj(id));
            if (object && object->Initialize()) {
                object->setPos(at);
                object->setRot(angles);
            }
        });
        return object;
    }

    // A blow by the hero's side that lands on whatever is at the point in the next frame.
    void hit(const cVec& point, s32 damage, s16 kind = 1) {
        MtxInitTransVec(blowPlace_, point);
        blow_->damage = damage;
        blow_->attackKind = kind;
        blow_->SetDamageCollActive(true);
        play(1);
        blow_->SetDamageCollActive(false);
    }

    void moveHeroTo(const cVec& at) {
        hero->setPos(at);
        hero->prevPos = at;
    }

private:
    cDamageGive* blow_ = nullptr;
    cMatrix blowPlace_;
};

TEST_F(StageTest, EveryHangingSettlesAndSnapsBackWhenMoved) {
    for (const eObjId id : {eObjId{0x40c}, eObjId{0x41c}, eObjId{0x430}}) {
        SCOPED_TRACE(id);
        auto* hanging = place<cClothHanging>(id, {4, 0, 4});
        ASSERT_NE(hanging, nullptr);
        const ClothStrands& layout = hanging->row().layout;
        const ClothStrand& first = layout.strands.front();
        const cParts& root = *hanging->getPart(first.root);
        const cParts& end = *hanging->getPart(first.root + layout.partsPerStrand - 1);
        const f32 restDrop = root.pos->y - end.pos->y;
        for (int frame = 0; frame < 20000; ++frame) {
            hanging->move();
        }
        for (const ClothNode& node : hanging->nodes) {
            EXPECT_TRUE(finite(node.position));
        }
        for (const cParts& part : hanging->parts()) {
            EXPECT_TRUE(finite(*part.pos));
        }
        // It still hangs down from its root, about as long as at rest.
        EXPECT_GT(root.pos->y - end.pos->y, restDrop * 0.8f);
        EXPECT_NEAR(end.pos->x, root.pos->x, restDrop * 0.3f);

        hanging->setPos({-4, 0, 4});
        const ClothNode& top = hanging->cloth.node(first.column, 0);
        const ClothNode& below = hanging->cloth.node(first.column, 1);
        EXPECT_NEAR(top.position.x, below.position.x, 1e-4f);
        EXPECT_LT(top.position.x, 0);
        ReleaseObj(hanging);
    }
}

TEST_F(StageTest, FallingPostStandsUntilTippedThenLiesFlat) {
    auto* post = place<cOl16>(0x416, {3, 0, 0});
    ASSERT_NE(post, nullptr);
    play(30);
    EXPECT_EQ(post->rot.x, 0);
    post->setAction(cOl16::Mode::Tip, 0);
    ASSERT_TRUE(playUntil([&] { return post->rot.x >= kPi / 2; }, 200));
    play(20);
    EXPECT_EQ(post->rot.x, kPi / 2);
}

TEST_F(StageTest, BrokenPostBringsTheBeamDownOnWhoeverStandsUnder) {
    moveHeroTo({0, 0, 0});
    auto* beams = place<cStageBeams>(0x412, {0, 0, 0});
    ASSERT_NE(beams, nullptr);
    play(2);
    // An amount of 1 leaves the post at 0: it only shakes.
    hit({-3.5f, 1.0f, 0}, 1);
    EXPECT_EQ(beams->mode, cStageBeams::Mode::Shaken);
    play(20);
    ASSERT_EQ(beams->mode, cStageBeams::Mode::Stand);
    const s16 vitalBefore = hero->vital;
    hit({-3.5f, 1.0f, 0}, 1);
    EXPECT_EQ(beams->mode, cStageBeams::Mode::Collapse);
    play(1);
    EXPECT_TRUE(beams->omStatus.has(OmStatus::Dead));
    int frames = 0;
    while (!beams->isReleased() && frames < 120) {
        play(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 5);
    EXPECT_LT(hero->vital, vitalBefore);
}

TEST_F(StageTest, PillarTakesTwoHundredThenBreaksAndItsTopBouncesOnce) {
    moveHeroTo({0, 0, -8});
    auto* pillar = place<cOl0e>(0x40e, {0, 0, 0});
    ASSERT_NE(pillar, nullptr);
    play(2);
    hit({0, 1.2f, 1.0f}, 200);
    EXPECT_EQ(pillar->pillarVital, 0);
    EXPECT_EQ(pillar->mode, cOl0e::Mode::Stand);
    EXPECT_EQ(pillar->shakeCount, 5);
    play(10);
    EXPECT_NEAR(pillar->getPos()->y, 0, 1e-6f);
    hit({0, 1.2f, 1.0f}, 1);
    EXPECT_EQ(pillar->mode, cOl0e::Mode::Break);
    play(1);
    EXPECT_EQ(pillar->collBox, nullptr);
    ASSERT_TRUE(playUntil([&] { return pillar->action != cOl0e::BreakAction::TopFalls; }, 200));
    ASSERT_TRUE(playUntil([&] { return pillar->isReleased(); }, 200));
}

TEST_F(StageTest, FakePillarFadesAsTheHeroNearsAndReturnsWhenHeLeaves) {
    moveHeroTo({0, 0, 20});
    auto* pillar = place<cOl0e>(0x40e, {0, 0, 0});
    ASSERT_NE(pillar, nullptr);
    EXPECT_FALSE(pillar->setFake(true));
    play(5);
    EXPECT_EQ(pillar->alpha(), 1);
    EXPECT_FALSE(pillar->canLockOn());
    moveHeroTo({0, 0, 10});
    play(80);
    EXPECT_LE(pillar->alpha(), 0.5f);
    moveHeroTo({0, 0, 4});
    play(2);
    EXPECT_EQ(pillar->alpha(), 0);
    moveHeroTo({0, 0, 19});
    play(70);
    EXPECT_EQ(pillar->alpha(), 1);
    EXPECT_FALSE(pillar->setFake(false));
    EXPECT_EQ(pillar->mode, cOl0e::Mode::Stand);
}

TEST_F(StageTest, SiegeStructureComesApartPartByPartAndThenIsDead) {
    moveHeroTo({0, 0, -10});
    auto* siege = place<cOl40>(0x440, {0, 0, 0});
    ASSERT_NE(siege, nullptr);
    siege->setVitalMax(50);
    EXPECT_EQ(siege->partMax[1], 50);
    EXPECT_EQ(siege->partMax[5], 100);
    play(2);
    // The front and the top front at once: both lose the body's amount.
    hit({0, 1.05f, 1.2f}, 30);
    EXPECT_EQ(siege->partVital[1], 20);
    EXPECT_EQ(siege->partVital[5], 70);
    play(5);
    const cVec sides[] = {{0, 0.6f, 2.2f},     {0, 0.6f, -2.3f}, {-1.0f, 0.6f, -0.2f},
                          {1.0f, 0.6f, -0.2f}, {0, 1.6f, 1.0f},  {0, 1.6f, -0.6f}};
    for (const cVec& at : sides) {
        hit(at, 120);
        play(4);
    }
    // One stage a frame: the back passes its six before its flag.
    ASSERT_TRUE(playUntil([&] { return siege->isDead(); }, 30));
    for (u32 part = 1; part < cOl40::kParts; ++part) {
        EXPECT_EQ(siege->broken[part], 1) << part;
    }
    play(100);
    EXPECT_FALSE(siege->isReleased());
}

TEST_F(StageTest, PlatformShuttlesWithinItsTrackPausesAndCarriesTheHero) {
    auto* platform = place<cOl21>(0x421, {0, 0, 4});
    ASSERT_NE(platform, nullptr);
    platform->initMove({-6, 0, 4}, {6, 0, 4}, 120);
    moveHeroTo(*platform->getPos());
    bool paused = false;
    for (int frame = 0; frame < 600; ++frame) {
        const f32 before = platform->getPos()->x;
        const f32 heroBefore = hero->getPos()->x;
        play(1);
        const f32 step = platform->getPos()->x - before;
        paused = paused || platform->action == cOl21::Action::Pausing;
        EXPECT_GE(platform->getPos()->x, -6.2f);
        EXPECT_LE(platform->getPos()->x, 6.2f);
        EXPECT_NEAR(hero->getPos()->x - heroBefore, step, 0.05f);
    }
    EXPECT_TRUE(paused);

    // A track along z, and one of no time.
    platform->initMove({0, 0, -6}, {0, 0, 6}, 60);
    play(300);
    EXPECT_GE(platform->getPos()->z, -6.3f);
    EXPECT_LE(platform->getPos()->z, 6.3f);
    platform->initMove({0, 0, 0}, {4, 0, 0}, 0);
    EXPECT_EQ(platform->velocity.x, 0);
}

TEST_F(StageTest, LiftablePropBreaksOnAHitAndFadesAfterItsPiecesFly) {
    moveHeroTo({0, 0, -6});
    auto* prop = place<cStageLiftable>(0x410, {0, 0, 0});
    ASSERT_NE(prop, nullptr);
    play(2);
    hit({0, 0.6f, 0}, 0);
    EXPECT_EQ(prop->mode, cStageLiftable::Mode::Hit);
    play(16);
    EXPECT_EQ(prop->mode, cStageLiftable::Mode::Wait);
    hit({0, 0.6f, 0}, 5);
    EXPECT_EQ(prop->mode, cStageLiftable::Mode::Break);
    play(29);
    EXPECT_EQ(prop->alpha(), 1);
    play(8);
    EXPECT_LT(prop->alpha(), 1);
    EXPECT_GT(prop->alpha(), 0);
    ASSERT_TRUE(playUntil([&] { return prop->isReleased(); }, 20));
    EXPECT_TRUE(prop->omStatus.has(OmStatus::Dead));
}

}  // namespace
