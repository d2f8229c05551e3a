// The main enemy as the rooms and the fight see him from outside: the calls of a room module, made by set number
// through the script handle.
#include <functional>
#include <string>

#include "enemy/bystander/ema2.h"
#include "enemy/em00/em00.h"
#include "enemy/em_wrap.h"
#include "object/model/mesh.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

using DA = Em00DamageAction;
using DD = Em00DeathAction;

constexpr u8 kEnemySet = 3;
constexpr u8 kBystanderSet = 4;

class EnemyCalls : public FightTest {
protected:
    cEm00* place(eObjId kind = 0x200, const cVec& at = {0, 0, 5}, u32 flags = 0) {
        return dynamic_cast<cEm00*>(spawn({.kind = 0x201,
                                           .pos = at,
                                           .angle = kPi,
                                           .flags = Flags<EmSetFlag>::fromWord(flags),
                                           .variant = kind,
                                           .setNo = kEnemySet}));
    }

    cEma2* bystander() {
        return dynamic_cast<cEma2*>(
            spawn({.kind = 0x2a3, .pos = {-3, 0, 3}, .variant = 0x2a7, .setNo = kBystanderSet}));
    }
};

// A room module's call, made as a module makes it: through a handle on his set number. Each leaves the effect its
// check names; made through a handle on a bystander or on nobody, the same call leaves the main enemy as he was.
TEST_F(EnemyCalls, EachRoomCallThroughTheHandleHasItsEffect) {
    struct Case {
        std::string name;
        std::function<void(cEm00&)> before;  // the state the call meets
        std::function<void(const cEmWrap&)> call;
        std::function<bool(const cEm00&)> effect;
        std::function<bool(const cEm00&)> untouched;  // what a call on nobody leaves (defaults to !effect)
    };
    const cVec point{2, 0, -1};
    const Case cases[] = {
        {"alpha on", [](cEm00& e) { e.alphaMode = false; }, [](const cEmWrap& w) { w.setAlphaMode(true); },
         [](const cEm00& e) { return e.alphaMode && e.drawDistance == 600; }},
        {"alpha off",
         [](cEm00& e) {
             e.alphaMode = true;
             e.drawDistance = 600;
         },
         [](const cEmWrap& w) { w.setAlphaMode(false); },
         [](const cEm00& e) { return !e.alphaMode && e.drawDistance == 6000; }},
        {"lock off", [](cEm00& e) { e.emState2.clear(Em00State2::LockOff); },
         [](const cEmWrap& w) { w.setLockOff(true); },
         [](const cEm00& e) { return e.emState2.has(Em00State2::LockOff); }},
        {"lock on again", [](cEm00& e) { e.emState2.set(Em00State2::LockOff); },
         [](const cEmWrap& w) { w.setLockOff(false); },
         [](const cEm00& e) { return !e.emState2.has(Em00State2::LockOff); }},
        {"keep position", [](cEm00& e) { e.keepPos = V0001; }, [&](const cEmWrap& w) { w.SetKeepPos(point); },
         [&](const cEm00& e) { return e.keepPos.x == point.x && e.keepPos.y == point.y && e.keepPos.z == point.z; }},
        {"keep length", [](cEm00& e) { e.keepLength = 1; }, [](const cEmWrap& w) { w.SetKeepLength(7.5f); },
         [](const cEm00& e) { return e.keepLength == 7.5f; }},
        {"goto, started",
         [](cEm00& e) {
             e.setAction(Em00Action::Stand);
             e.gotoTimer = 0;
         },
         [&](const cEmWrap& w) { w.setGoto(point, EM00_GOTO_TYPE::Walk, true, 90); },
         [&](const cEm00& e) {
             return e.isIn(Em00Action::GotoPoint) && e.step.number() == 0 && e.gotoTimer == 90 &&
                    e.gotoType == EM00_GOTO_TYPE::Walk && e.gotoPos.x == point.x && e.gotoPos.z == point.z &&
                    e.vital > 1;
         }},
        {"goto, only armed",
         [](cEm00& e) {
             e.setAction(Em00Action::Stand);
             e.gotoTimer = 0;
         },
         [&](const cEmWrap& w) { w.setGoto(point, EM00_GOTO_TYPE::Walk, false, 90); },
         [](const cEm00& e) { return e.isIn(Em00Action::Stand) && e.gotoTimer == 90; },
         [](const cEm00& e) { return e.isIn(Em00Action::Stand) && e.gotoTimer == 0; }},
        {"goto, leaving for good",
         [](cEm00& e) {
             e.alphaMode = true;
             e.gotoTimer = 0;
         },
         [&](const cEmWrap& w) { w.setGoto(point, EM00_GOTO_TYPE::Exit, true, 60); },
         [](const cEm00& e) {
             return e.isIn(Em00Action::GotoPoint) && !e.alphaMode && e.vital == 1 && e.vitalMax == 1;
         }},
        {"goto on one without hit points",
         [](cEm00& e) {
             e.vital = 0;
             e.setAction(Em00Action::Stand);
             e.gotoTimer = 0;
         },
         [&](const cEmWrap& w) { w.setGoto(point, EM00_GOTO_TYPE::Walk, true, 90); },
         [](const cEm00& e) { return e.isIn(Em00Action::Stand) && e.gotoTimer == 0; },
         [](const cEm00& e) { return e.isIn(Em00Action::Stand) && e.gotoTimer == 0; }},
        {"walk ended", [](cEm00& e) { e.gotoTimer = 0; }, [](const cEmWrap&) {},
         [](const cEm00&) { return cEmWrap(kEnemySet).ckGoto(); },
         [](const cEm00&) { return !cEmWrap(kBystanderSet).ckGoto() && !cEmWrap(kNoSetNo).ckGoto(); }},
        {"walk running", [](cEm00& e) { e.gotoTimer = 0.5f; }, [](const cEmWrap&) {},
         [](const cEm00&) { return !cEmWrap(kEnemySet).ckGoto(); },
         [](const cEm00&) { return !cEmWrap(kBystanderSet).ckGoto(); }},
        {"engaged", [](cEm00& e) { e.emState.set(Em00State::Active); }, [](const cEmWrap&) {},
         [](const cEm00&) { return cEmWrap(kEnemySet).CkActive(); },
         [](const cEm00&) { return !cEmWrap(kBystanderSet).CkActive() && !cEmWrap(kNoSetNo).CkActive(); }},
        {"not engaged", [](cEm00& e) { e.emState.clear(Em00State::Active); }, [](const cEmWrap&) {},
         [](const cEm00&) { return !cEmWrap(kEnemySet).CkActive(); },
         [](const cEm00&) { return !cEmWrap(kEnemySet).CkActive(); }},
        {"freed from his post", [](cEm00& e) { e.setFlag() = Flags<EmSetFlag>::fromWord(0x10008001); },
         [](const cEmWrap& w) { w.clearNoMove(); }, [](const cEm00& e) { return e.setData.flags.word() == 0x1; },
         [](const cEm00& e) { return e.setData.flags.word() == 0x10008001; }},
    };
    ASSERT_NE(bystander(), nullptr);
    for (const Case& c : cases) {
        for (const u8 handle : {kBystanderSet, kNoSetNo, kEnemySet}) {
            SCOPED_TRACE(c.name + " through set " + std::to_string(handle));
            g_EmManage.ReleaseEm(cEmWrap(kEnemySet).resolve());
            cEm00* enemy = place();
            ASSERT_NE(enemy, nullptr);
            ASSERT_EQ(cEmWrap(kEnemySet).resolve(), enemy);
            c.before(*enemy);
            c.call(cEmWrap(handle));
            if (handle == kEnemySet) {
                EXPECT_TRUE(c.effect(*enemy));
            } else {
                EXPECT_TRUE(c.untouched ? c.untouched(*enemy) : !c.effect(*enemy));
            }
        }
    }
}

// The handle's freeing reaches the room's placement only for him: a call on nobody writes nothing.
TEST_F(EnemyCalls, AHandleOnNobodyFreesNothingInThePlacement) {
    EMS_RECORD record{.flags = Flags<EmSetFlag>::fromWord(0x10008000), .variant = 0x00, .kind = 0x01, .setNo = 7};
    g_RoomSave.setEmSetData(1, &record);
    cEmWrap(7).clearNoMove();
    const EM_SET_SAVE* placement = g_RoomSave.searchEmSetData(7);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->flags.word(), 0x10008000u);
}

// The calls a module makes on the enemy himself: the flags they raise, what the queries answer, and the actions
// they start even when he is reeling or dying.
TEST_F(EnemyCalls, TheEnemysOwnRoomCallsSetAndAnswer) {
    cEm00* enemy = place();
    ASSERT_NE(enemy, nullptr);

    enemy->setNoLost();
    EXPECT_TRUE(enemy->emState2.has(Em00State2::NoLost));

    enemy->setNeckMoveOff();
    EXPECT_TRUE(enemy->emState2.has(Em00State2::NeckOff));
    enemy->setNeckMoveOn();
    EXPECT_FALSE(enemy->emState2.has(Em00State2::NeckOff));

    enemy->emState2.set(Em00State2::BananaDance);
    EXPECT_TRUE(enemy->ckBananaDance());
    enemy->emState2.clear(Em00State2::BananaDance);
    EXPECT_FALSE(enemy->ckBananaDance());

    // Down: lying in his motion, unless he is in the vanishing death.
    struct Down {
        bool lying;
        EmMode mode;
        u8 action;
        bool down;
    };
    const Down downs[] = {
        {true, EmMode::Normal, base::toNumber(Em00Action::Stand), true},
        {false, EmMode::Normal, base::toNumber(Em00Action::Stand), false},
        {true, EmMode::Damage, base::toNumber(DA::KnockDown), true},
        {true, EmMode::Death, base::toNumber(DD::Collapse), true},
        {true, EmMode::Death, base::toNumber(DD::Dying), false},
    };
    for (const Down& d : downs) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(d.mode) << " action " << int{d.action});
        enemy->mode = d.mode;
        enemy->action = d.action;
        enemy->motSeqFlag.reset();
        if (d.lying) {
            enemy->motSeqFlag.set(Em00Window::Lying);
        }
        EXPECT_EQ(enemy->ckDown(), d.down);
    }
    enemy->motSeqFlag.reset();

    // The scene pose counts as the devil's event from its third step on.
    for (const u8 step : {0, 1, 2, 3}) {
        enemy->setAction(Em00Action::ScenePose, step);
        EXPECT_EQ(enemy->CkDevilEvent(), step >= 2) << int{step};
    }

    // The armour bit answers only for the armoured kind.
    for (const eObjId kind : {eObjId{0x211}, eObjId{0x200}}) {
        enemy->kind = kind;
        enemy->emState2.set(Em00State2::Armour);
        EXPECT_EQ(enemy->isEm11Armor(), kind == 0x211);
        enemy->emState2.clear(Em00State2::Armour);
        EXPECT_FALSE(enemy->isEm11Armor());
    }
    enemy->kind = 0x200;

    // Seated: on the point, at the angle, without start permission or power-up, placed as seated.
    enemy->emState.set(Em00State::StartOrder);
    enemy->powerUpTimer = 40;
    enemy->setSitChair({1, 0, 2}, kHalfPi);
    EXPECT_TRUE(enemy->isIn(Em00Action::WaitPlaced));
    EXPECT_FALSE(enemy->emState.has(Em00State::StartOrder));
    EXPECT_EQ(enemy->powerUpTimer, 0);
    EXPECT_FLOAT_EQ(enemy->pos->x, 1);
    EXPECT_FLOAT_EQ(enemy->pos->z, 2);
    EXPECT_FLOAT_EQ(enemy->prevPos.x, 1);
    EXPECT_FLOAT_EQ(enemy->prevPos.z, 2);
    EXPECT_FLOAT_EQ(enemy->rot.y, kHalfPi);
    EXPECT_EQ(enemy->setData.pattern, 5);

    // The action-starting calls overwrite a damage or death mode.
    struct Overwrite {
        void (cEm00::*call)();
        Em00Action action;
        u8 step;
    };
    const Overwrite overwrites[] = {
        {&cEm00::setR608EventEnd, Em00Action::LieStill, 4},
        {&cEm00::setEm65Separate, Em00Action::SetPassengerDown, 0},
    };
    for (const Overwrite& o : overwrites) {
        for (const bool dying : {false, true}) {
            SCOPED_TRACE(testing::Message() << base::toNumber(o.action) << (dying ? " dying" : " reeling"));
            if (dying) {
                enemy->setAction(DD::Collapse, 1);
            } else {
                enemy->setAction(DA::FlinchLight, 1);
            }
            (enemy->*o.call)();
            EXPECT_EQ(enemy->mode, EmMode::Normal);
            EXPECT_TRUE(enemy->isIn(o.action));
            EXPECT_EQ(enemy->step.number(), o.step);
            EXPECT_EQ(enemy->subStep.number(), 0);
        }
    }
    enemy->setAction(DA::FlinchLight, 1);
    enemy->setSitChair({0, 0, 5}, 0);
    EXPECT_TRUE(enemy->isIn(Em00Action::WaitPlaced));
    enemy->setAction(DD::Collapse, 1);
    enemy->vital = 5;
    enemy->setGoto({0, 0, 0}, EM00_GOTO_TYPE::Walk, 1, 30);
    EXPECT_TRUE(enemy->isIn(Em00Action::GotoPoint));
}

// Taking the sunglasses off enrages kind 0x256 for a time by the game's level; any other kind stays as he was.
TEST_F(EnemyCalls, TheSunglassesComeOffOnlyForTheirKind) {
    const s32 levelBefore = CoreSave.getGameLevel();
    const f32 rage[] = {300, 300, 450, 600, 600, 600};
    for (s32 level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        CoreSave.setGameLevel(level);
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place();
        ASSERT_NE(enemy, nullptr);
        enemy->kind = 0x256;
        enemy->rageWait = 9;
        enemy->setAction(Em00Action::Stand);
        MESH_WORK* glasses = enemy->getMeshPtr("z_05");
        enemy->offSunglass(false);
        EXPECT_TRUE(enemy->emState2.has(Em00State2::Rage));
        EXPECT_EQ(enemy->rageTimer, rage[level]);
        EXPECT_EQ(enemy->rageWait, 0);
        EXPECT_TRUE(enemy->isIn(Em00Action::RageStart));
        if (glasses) {
            EXPECT_TRUE(glasses->isHidden());
        }

        enemy->kind = 0x200;
        enemy->emState2.clear(Em00State2::Rage);
        enemy->rageTimer = 0;
        enemy->rageWait = 9;
        enemy->setAction(Em00Action::Stand);
        enemy->offSunglass(true);
        EXPECT_FALSE(enemy->emState2.has(Em00State2::Rage));
        EXPECT_EQ(enemy->rageTimer, 0);
        EXPECT_EQ(enemy->rageWait, 9);
        EXPECT_TRUE(enemy->isIn(Em00Action::Stand));
    }
    CoreSave.setGameLevel(levelBefore);
}

// What the flags do once he runs: lock-off takes him out of the fight's targets, and with neck tracking off his
// head stays straight however the hero stands.
TEST_F(EnemyCalls, LockOffAndNeckOffTellInHisNextFrames) {
    cEm00* enemy = place(0x200, {3, 0, 3});
    ASSERT_NE(enemy, nullptr);
    cEmWrap handle(kEnemySet);
    handle.setLockOff(true);
    play(1);
    EXPECT_TRUE(enemy->notCombatant);
    handle.setLockOff(false);
    play(1);
    EXPECT_FALSE(enemy->notCombatant);

    // The head turns back by a little in each frame, and at once with tracking off.
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "neck off" : "neck on");
        if (off) {
            enemy->setNeckMoveOff();
        } else {
            enemy->setNeckMoveOn();
        }
        enemy->neckAngle = 0.4f;
        enemy->updateNeck();
        EXPECT_EQ(enemy->neckAngle == 0.0f, off);
    }
}

}  // namespace
