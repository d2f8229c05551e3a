#include <gtest/gtest.h>

#include "core/objects/object_manager.h"
#include "enemy/em_manage.h"
#include "object/model/mesh.h"
#include "object/obj_ref.h"
#include "roomobj/scenery/fire_source.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

// The hero's room with the room objects' packs on the disc.
class Gimmicks : public FightTest {
protected:
    static constexpr cVec kSpot{0, 0, 4};

    Gimmicks() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files);
    }

    template <class T>
    T* place(eObjId id, const cVec& at = kSpot) {
        T* object = nullptr;
        runInTask([&] {
            object = dynamic_cast<T*>(CreateObj(id));
            if (object) {
                object->setPos(at);
                if (!object->Initialize()) {
                    object = nullptr;
                }
            }
        });
        return object;
    }
};

TEST_F(Gimmicks, TheFireWaitsUnlitBurnsUntilItsMotionEndsAndGoesOut) {
    auto* const fire = place<cOmbb>(OmId::FireSource);
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(std::ranges::any_of(g_EmManage.fireObjs, [&](const auto& entry) { return entry.get() == fire; }))
        << "the enemy manager knows the fire";
    ASSERT_NE(fire->getMeshPtr(cOmbb::kSparkMesh), nullptr);
    EXPECT_TRUE(fire->getMeshPtr(cOmbb::kSparkMesh)->flags.has(MeshFlag::Hidden));
    play(3);
    EXPECT_EQ(fire->step, cOmbb::Step::Unlit);
    EXPECT_FALSE(fire->ckFire());
    EXPECT_FALSE(fire->ckFireWait()) << "a fire that never went out can be claimed";

    const u32 sound = fire->setFire();
    EXPECT_TRUE(fire->ckFire());
    EXPECT_EQ(fire->fireSe, sound);
    EXPECT_EQ(fire->setFire(), 1u) << "a burning fire only answers that it burns";
    EXPECT_EQ(fire->fireSe, sound);
    play(2);
    EXPECT_EQ(fire->step, cOmbb::Step::Burn);
    EXPECT_EQ(fire->ckBomb(), 0);
    EXPECT_TRUE(playUntil([&] { return fire->ckBomb() != 0; }, 300)) << "the end of the motion raises the flag";
    EXPECT_TRUE(fire->ckFire()) << "and it burns on";

    CoreSave.setGameLevel(1);
    fire->clearFire();
    EXPECT_FALSE(fire->ckFire());
    EXPECT_EQ(fire->fireSe, 0u);
    EXPECT_EQ(fire->fireWait, 450);
    play(1);
    EXPECT_EQ(fire->step, cOmbb::Step::Out);
    EXPECT_LT(fire->fireWait, 450) << "the re-light wait runs";
    EXPECT_EQ(fire->ckBomb(), 1) << "the flag stays once raised";

    fire->setFire();
    EXPECT_TRUE(fire->ckFire()) << "it lights again";
}

TEST_F(Gimmicks, PuttingOutAnUnlitFireStillStartsTheWaitOfTheLevel) {
    auto* const fire = place<cOmbb>(OmId::FireSource);
    ASSERT_NE(fire, nullptr);
    struct Case {
        s32 level;
        f32 putOut;
        f32 claim;
    };
    for (const Case& each : {Case{1, 450, 600}, Case{2, 350, 500}, Case{3, 250, 400}, Case{5, 150, 300}}) {
        SCOPED_TRACE(each.level);
        CoreSave.setGameLevel(each.level);
        ASSERT_EQ(CoreSave.getGameLevel(), each.level);
        fire->clearFire();
        EXPECT_EQ(fire->fireWait, each.putOut);
        EXPECT_TRUE(fire->ckFireWait());
        fire->setFireWait();
        EXPECT_EQ(fire->fireWait, each.claim);
    }
    EXPECT_EQ(cOmbb::kPutOutWait(4), cOmbb::kPutOutWait(3));
    EXPECT_EQ(cOmbb::kClaimWait(4), cOmbb::kClaimWait(3));
    EXPECT_EQ(cOmbb::kPutOutWait(0), 450);
    EXPECT_EQ(cOmbb::kClaimWait(9), 600);
}

TEST_F(Gimmicks, AModeThatAModuleWritesBeyondTheTableRunsNothing) {
    auto* const fire = place<cOmbb>(OmId::FireSource);
    ASSERT_NE(fire, nullptr);
    const ObjRef<cOmbb> alive(fire);
    fire->mode = 7;
    play(3);
    EXPECT_TRUE(alive);
    fire->setAction(cOmbb::Mode::Remove, 0);
    play(2);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(std::ranges::none_of(g_EmManage.fireObjs, [](const auto& entry) { return entry.get() != nullptr; }))
        << "a removed fire is no longer found";
}

}  // namespace
