#include <gtest/gtest.h>

#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "object/model/mesh.h"
#include "object/obj_ref.h"
#include "roomobj/gimmick_fixture.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/shot.h"
#include "roomobj/scenery/treasure_box.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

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

// ---- Shots

class Shots : public Gimmicks {
protected:
    cOmbe* fire(s32 type, const cVec& from, const cVec& velocity, cGameObj* owner = nullptr) {
        cOmbe* const shot = place<cOmbe>(OmId::Shot, from);
        if (shot) {
            runInTask([&] {
                shot->setPos(from);
                shot->SetSpeed(owner, velocity, static_cast<OMBE_TYPE>(type));
            });
        }
        return shot;
    }

    void heal() {
        hero->vital = hero->vitalMax;
        hero->mutekiTimer = 0;
    }
};

bool finite(const cVec& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

TEST_F(Shots, EveryTypeArmsItsRowFliesAndEndsWithinItsLife) {
    hero->setPos({0, 0, -9});
    for (s32 type = 0; type <= 48; ++type) {
        SCOPED_TRACE(type);
        const ShotRow& row = kShotRows[type == 48 ? 0 : type];
        cOmbe* const shot = fire(type == 48 ? 99 : type, {0, 1, 0}, {0.05f, 0, 0.05f});
        ASSERT_NE(shot, nullptr);
        const ObjRef<cOmbe> alive(shot);
        EXPECT_EQ(shot->shotLife, row.life);
        play(1);
        if (row.flight == ShotFlight::Still) {
            play(1);
            EXPECT_FALSE(alive) << "a blast area lasts one move";
            continue;
        }
        ASSERT_TRUE(alive);
        EXPECT_EQ(shot->shotBox->kind(), row.side);
        EXPECT_EQ(shot->shotBox->damage, row.damage);
        EXPECT_EQ(shot->shotBox->attackKind, row.attackKind);
        EXPECT_EQ(shot->shotBox->hitSeNo, row.hitSeNo);
        EXPECT_EQ(shot->raderType, cOmbe::kRadarFlying);
        int frames = 1;
        bool allFinite = true;
        while (alive && frames < 400) {
            allFinite &= finite(*shot->pos);
            play(1);
            ++frames;
        }
        EXPECT_TRUE(allFinite);
        EXPECT_FALSE(alive);
        EXPECT_LE(frames, static_cast<int>(row.life) + 2) << "it ends by its life at the latest";
    }
}

TEST_F(Shots, AnEnemyShotHurtsTheHeroAndEndsOrFliesOnAsItsRowSays) {
    struct Case {
        s32 type;
        bool ends;
    };
    for (const Case& each : {Case{29, false}, Case{0, true}, Case{3, true}, Case{20, true}, Case{31, false}}) {
        SCOPED_TRACE(each.type);
        play(90);
        hero->setPos({0, 0, 0});
        heal();
        play(1);
        const s16 before = hero->vital;
        cOmbe* const shot = fire(each.type, {0, 1.2f, 2}, {0, 0, -0.2f});
        ASSERT_NE(shot, nullptr);
        const ObjRef<cOmbe> alive(shot);
        ASSERT_TRUE(playUntil([&] { return hero->vital < before; }, 30)) << "it reaches the hero";
        play(3);
        EXPECT_EQ(static_cast<bool>(alive), !each.ends);
        ReleaseObj(alive);
        play(1);
    }
}

TEST_F(Shots, TheHerosShotSparesHimAndABlastAreaHurtsOnlyInItsFrame) {
    const s16 before = hero->vital;
    cOmbe* const own = fire(41, {0, 1.2f, 1}, {0, 0, -0.2f});
    ASSERT_NE(own, nullptr);
    play(20);
    EXPECT_EQ(hero->vital, before) << "the hero's side does not hurt the hero";

    cOmbe* const blast = fire(37, {0, 1, 0}, {0, 0, 0});
    ASSERT_NE(blast, nullptr);
    const ObjRef<cOmbe> alive(blast);
    play(2);
    EXPECT_FALSE(alive);
    play(2);
    EXPECT_LT(hero->vital, before) << "it hurt in its one frame";
}

TEST_F(Shots, AHomingMissileFliesAtMost30FramesOnceWithin4OfTheHero) {
    cOmbe* const missile = fire(26, {0, 1, 9}, {0.5f, 0, -1});
    ASSERT_NE(missile, nullptr);
    const ObjRef<cOmbe> alive(missile);
    EXPECT_EQ(missile->speedVec.z, 0.3f) << "z is the forward speed";
    ASSERT_TRUE(playUntil([&] { return !alive || kelVu0MagnitudeXZ(*missile->pos, *hero->pos) <= 4; }, 60));
    ASSERT_TRUE(alive);
    play(1);
    EXPECT_LE(missile->shotFlight, 30);
    EXPECT_TRUE(playUntil([&] { return !alive; }, 32));
}

TEST_F(Shots, AShooterThatDiesInFlightLeavesAShotWithoutOwner) {
    cOmbb* const shooter = place<cOmbb>(OmId::FireSource, {3, 0, 3});
    ASSERT_NE(shooter, nullptr);
    cOmbe* const wave = fire(4, {3, 1, 3}, {0, 0, 0.1f}, shooter);
    ASSERT_NE(wave, nullptr);
    const ObjRef<cOmbe> alive(wave);
    EXPECT_EQ(wave->shotOwner.get(), shooter);
    ReleaseObj(shooter);
    play(2);
    EXPECT_EQ(wave->shotOwner.get(), nullptr);
    EXPECT_TRUE(playUntil([&] { return !alive; }, 60)) << "its ten pulses end it";
}

TEST_F(Shots, AWallEndsAShotWithAWallTestAndNotOneWithout) {
    cOmbe* const tested = fire(0, {0, 1, 9}, {0, 0, 0.5f});
    cOmbe* const untested = fire(32, {2, 1, 9}, {0, 0, 0.5f});
    ASSERT_NE(tested, nullptr);
    ASSERT_NE(untested, nullptr);
    const ObjRef<cOmbe> first(tested);
    const ObjRef<cOmbe> second(untested);
    play(12);
    EXPECT_FALSE(first) << "the wall 12 away stops it";
    EXPECT_TRUE(second);
    EXPECT_GT(untested->pos->z, 12);
}

// ---- The treasure box and the dud

TEST_F(Gimmicks, TheBoxDrawsByTheProgress) {
    struct Case {
        u16 clears;
        bool stage3;
        bool skill66;
        bool album;
        s32 lowDraw;  // what draws 0 to 4 give
    };
    const Case cases[] = {
        {0, false, false, false, 2626}, {0, false, true, false, 978}, {1, false, true, false, 971},
        {1, false, true, true, 978},    {0, true, true, false, 2604},  // skill 44 waits for stage 3
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.clears << each.stage3 << each.skill66 << each.album);
        CoreSave.setClearNum(each.clears);
        if (each.stage3) {
            CoreSave.setClearStage(3);
        }
        CoreSave.setSkill(66, each.skill66 ? 1 : -1);
        Sys.gameFlags2.set(GameFlag2::Album1, each.album);
        for (s32 draw = 0; draw < 5; ++draw) {
            EXPECT_EQ(cOmea::drawPrize(draw), each.lowDraw);
        }
        EXPECT_EQ(cOmea::drawPrize(5), 978);
        EXPECT_EQ(cOmea::drawPrize(6), 978);
        EXPECT_EQ(cOmea::drawPrize(7), 984);
        EXPECT_EQ(cOmea::drawPrize(8), 984);
        EXPECT_EQ(cOmea::drawPrize(9), cOmea::kDudPrize);
    }
}

TEST_F(Gimmicks, OneTicketOpensTheBoxOnceAndItClosesAgain) {
    auto* const box = place<cOmea>(OmId::TreasureBox, {0, 0, 0.6f});
    ASSERT_NE(box, nullptr);
    // The draw then gives an item or the dud, whose packs stay loaded by these: the frames here run outside the game's
    // task, where no file can be read.
    CoreSave.setSkill(66, 1);
    for (const eObjId id : {0x3d2, 0x3d8, 0x3e9}) {
        ASSERT_NE(place<cOmBase>(id, {8, 0, 8}), nullptr);
    }
    CoreSave.addCasinoTicket(-CoreSave.getCasinoTicketNum());
    offer(*box, true);
    play(2);
    EXPECT_EQ(box->mode, cOmea::Mode::Idle) << "no ticket, no prompt";

    CoreSave.addCasinoTicket(1);
    offer(*box, true);
    ASSERT_EQ(box->mode, cOmea::Mode::Open);
    EXPECT_EQ(CoreSave.getCasinoTicketNum(), 0);
    EXPECT_TRUE(box->boxState.has(BoxState::InUse));
    EXPECT_TRUE(Sys.objFlags.has(StopFlag::Pad));
    offer(*box, true);
    ASSERT_TRUE(playUntil(
        [&] {
            offer(*box, false);
            return box->mode == cOmea::Mode::Idle;
        },
        400));
    EXPECT_FALSE(box->boxState.has(BoxState::InUse));
    EXPECT_FALSE(Sys.objFlags.has(StopFlag::Pad)) << "pad input is back";
    EXPECT_EQ(box->getPart(cOmea::kLid)->rot.x, 0) << "the lid is shut";
    EXPECT_EQ(box->boxShow.get(), nullptr);
    offer(*box, true);
    play(2);
    EXPECT_EQ(box->mode, cOmea::Mode::Idle) << "one ticket, one draw";
}

// The rise's wait is counted twice an update, by the rise and by the hold after it: its 30 last 15, and the prize
// rises 16 times before it is granted.
TEST_F(Gimmicks, ASkillPrizeRisesFifteenUpdatesAndIsGranted) {
    auto* const box = place<cOmea>(OmId::TreasureBox, {0, 0, 0.6f});
    ASSERT_NE(box, nullptr);
    ASSERT_NE(place<cOmBase>(OmId::ShowSkill, {8, 0, 8}), nullptr) << "its pack stays loaded";
    box->boxPrize = cOmea::kFirstSkillPrize + 66;
    box->setAction(cOmea::Mode::Open, cOmea::OpenAction::Show);
    play(1);
    ASSERT_EQ(box->action, cOmea::OpenAction::Raise);
    const cOmBase* const shown = box->boxShow;
    ASSERT_NE(shown, nullptr);
    const f32 start = shown->pos->y;
    int updates = 0;
    while (box->action == cOmea::OpenAction::Raise && updates < 40) {
        play(1);
        ++updates;
    }
    EXPECT_EQ(updates, 16);
    EXPECT_NEAR(shown->pos->y - start, 16 * cOmea::kRise, 1e-3f);
    EXPECT_EQ(box->action, cOmea::OpenAction::Hold) << "granted";
}

TEST_F(Gimmicks, TheDudSwellsBurstsAndIsGone) {
    auto* const dud = place<cOme9>(OmId::SwellingPrize);
    ASSERT_NE(dud, nullptr);
    const ObjRef<cOme9> alive(dud);
    play(5);
    EXPECT_EQ(dud->mode, cOme9::Mode::Idle);
    dud->setSwell();
    ASSERT_TRUE(playUntil([&] { return dud->action == cOme9::SwellAction::Wait; }, 120)) << "the swelling ends";
    int frames = 0;
    EXPECT_TRUE(playUntil(
        [&] {
            ++frames;
            return dud->mode == cOme9::Mode::Burst;
        },
        20));
    EXPECT_NEAR(frames, 13, 3);
    play(2);
    EXPECT_TRUE(std::ranges::any_of(dud->pieces, [](const MoveWork& work) { return work.active != 0; }));
    EXPECT_TRUE(playUntil([&] { return !alive; }, 50)) << "gone about 45 updates after the burst";
}

}  // namespace
