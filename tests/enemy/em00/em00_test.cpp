#include "enemy/em00/em00.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "collision/damage/damage_unit.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "game/demo_limit.h"
#include "object/math/steering.h"
#include "player/heat.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

using DA = Em00DamageAction;
using DD = Em00DeathAction;

constexpr s16 kCommonVital[] = {74, 96, 118, 148, 170, 192, 222, 244};

class MainEnemy : public FightTest {
protected:
    cEm00* place(eObjId objId, eObjId kind, const cVec& position = {0, 0, 3}, u32 flags = 0, u8 setNo = 3) {
        return dynamic_cast<cEm00*>(spawn({.kind = objId,
                                           .pos = position,
                                           .angle = kPi,
                                           .flags = Flags<EmSetFlag>::fromWord(flags),
                                           .variant = kind,
                                           .setNo = setNo}));
    }

    static s16 commonVital() { return kCommonVital[std::clamp<u32>(StageOf(Sys.currentRoom), 1, 8) - 1]; }
};

TEST_F(MainEnemy, SetUpGivesEachKindTheNumbersOfItsRow) {
    cEm00* plain = place(0x201, 0x200);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->vital, commonVital());
    EXPECT_EQ(plain->raderType, 3);
    EXPECT_EQ(plain->swayType, 1);
    EXPECT_EQ(plain->dodgeType, 1);
    EXPECT_EQ(plain->dropItem, kNoObjId);
    EXPECT_TRUE(plain->dmgTake && plain->dmgGiveBox.give && plain->dmgGivePl.give);

    cEm00* dandy = place(0x201, 0x200, {2, 0, 3}, base::toNumber(Em00SetFlag::AltLookA));
    ASSERT_NE(dandy, nullptr);
    EXPECT_EQ(dandy->kind, 0x227);
    EXPECT_FLOAT_EQ(dandy->scale.x, 1.2f);
    EXPECT_TRUE(dandy->dropItem == 0x3c3 || dandy->dropItem == 0x9c1);

    cEm00* boss = place(0x206, 0x208, {-2, 0, 3});
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->tough);
    EXPECT_TRUE(boss->noLifeGauge);
    EXPECT_TRUE(boss->emState2.has(Em00State2::NoLost));
    EXPECT_GE(boss->vitalMax, 800);

    // The hit points by difficulty: 0 takes a fifth off, 2 adds 20.
    ASSERT_TRUE(CoreSave.setGameDifficulty(eDifficulty::Easy));
    cEm00* easy = place(0x201, 0x201, {4, 0, 3});
    ASSERT_TRUE(CoreSave.setGameDifficulty(eDifficulty::Hard));
    cEm00* hard = place(0x201, 0x201, {-4, 0, 3});
    ASSERT_TRUE(easy && hard);
    EXPECT_EQ(easy->vital, commonVital() * 8 / 10);
    EXPECT_EQ(hard->vital, commonVital() + 20);
}

// The bosses' extra hit points on the first stage: 35 for each reel item past the first, and 0.8 for each point of
// heat, whole, shared out by kind in whole points.
s32 bossExtra(eObjId kind) {
    struct Share {
        KindSet kinds;
        s32 divisor;
    };
    const Share shares[] = {
        {{{0x250, 0x252}, 0x256, 0x260, 0x264, 0x265}, 1},
        {{0x244, 0x24f, 0x275, 0x278, 0x279}, 2},
        {{0x208, 0x20b, 0x21c}, 3},
        {{0x214, 0x215}, 4},
    };
    const s32 items = CoreSave.getKyrItemNum();
    const s32 extra = 35 * (items > 1 ? items : 0) + static_cast<s32>(g_HeatSys.heatGage * 0.8f);
    for (const Share& share : shares) {
        if (share.kinds.has(kind)) {
            return extra / share.divisor;
        }
    }
    return 0;
}

// Every kind sets up on the generated packages, first stage, plain difficulty, with the numbers of its row.
TEST_F(MainEnemy, EveryKindSetsUpWithTheNumbersOfItsRow) {
    ASSERT_EQ(StageOf(Sys.currentRoom), 1);
    for (const eObjId kind : Em00Kinds::kAll) {
        SCOPED_TRACE(testing::Message() << std::hex << kind);
        g_EmManage.ReleaseEmAll();
        play(1);  // the released go
        // Object 0x23B takes any kind into its one model.
        cEm00* enemy = place(0x23b, kind);
        ASSERT_NE(enemy, nullptr);
        const Em00KindRow& row = em00Kind(kind);
        EXPECT_EQ(enemy->kind, kind);
        if (row.scale > 0) {
            EXPECT_FLOAT_EQ(enemy->scale.x, row.scale);
        }
        const s32 vital = row.vitalRule == Em00Vital::Common ? kCommonVital[0] : row.vitalFirst;
        EXPECT_EQ(enemy->vitalMax, vital + bossExtra(kind));
        EXPECT_EQ(enemy->tough, row.tough);
        EXPECT_EQ(enemy->heatDmgType, row.vitalRule == Em00Vital::Fixed ? 1 : 0);
        EXPECT_FLOAT_EQ(enemy->atkRate, row.atkRate);
        EXPECT_EQ(enemy->swayType, row.swayType);
        EXPECT_EQ(enemy->airRecoverType, row.airRecoverType);
        EXPECT_EQ(enemy->dodgeType, row.dodgeType);
        EXPECT_EQ(enemy->powerUpType, row.powerUpType);
        EXPECT_EQ(enemy->blockType, row.blockType);
        EXPECT_EQ(enemy->counterType, row.counterType);
        EXPECT_EQ(enemy->raderType, row.radar);
        EXPECT_EQ(enemy->emState2.has(Em00State2::NoLost), row.noLost);
        EXPECT_EQ(enemy->bossGauge,
                  row.gauge == Em00Gauge::Boss || row.gauge == Em00Gauge::LargeBoss || kind == 0x21f || kind == 0x250);
    }
}

// The power of a blow: a half again for each of rage, the wounded armour and the power-up, in whole points, then the
// rate, then the reduced-damage switch; kind 0x23B hits with none.
TEST_F(MainEnemy, ABlowsPowerGrowsByItsRulesInWholePoints) {
    struct Case {
        eObjId kind;
        bool raging;
        bool poweredUp;
        f32 rate;
        bool reduced;
        s32 power;
    };
    const Case cases[] = {
        {0x200, false, true, 1, false, 10},      // 7 + 3
        {0x200, false, true, 1, true, 8},        // then 0.8, whole
        {0x256, true, true, 1, false, 15},       // 7 + 3 raging, + 5 powered
        {0x200, false, false, 1.5f, false, 10},  // 10.5, whole
        {0x23b, false, true, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " rate " << c.rate);
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place(0x201, 0x200);
        ASSERT_NE(enemy, nullptr);
        enemy->kind = c.kind;
        enemy->emState2.set(Em00State2::Rage, c.raging);
        enemy->powerUpTimer = c.poweredUp ? 5 : 0;
        enemy->atkRate = c.rate;
        Sys.debug.test.set(TestFlag::ShowDemo, c.reduced);
        enemy->motSeqFlag.set(Em00Window::HitA);
        enemy->setAtkParam(7, 0, 2, -1, 0);
        enemy->setAtkCollision();
        EXPECT_EQ(enemy->dmgGiveBox.give->damage, c.power);
        Sys.debug.test.clear(TestFlag::ShowDemo);
    }
}

// Room 0x45 played as a demonstration gives its boss the setting's hit points and lets him be juggled; either demo
// bit will do, and without them the room is like any other.
TEST_F(MainEnemy, TheDemonstrationRoomsBossTakesTheSettingsHitPoints) {
    const u16 room = Sys.currentRoom;
    const s16 setting = g_Show.bossVital;
    g_Show.bossVital = 700;
    Sys.currentRoom = 0x45;
    for (const Flags<BootFlag> bits :
         {Flags<BootFlag>{}, Flags<BootFlag>{BootFlag::DebugStart}, Flags<BootFlag>{BootFlag::TestStart}}) {
        SCOPED_TRACE(bits.word());
        Sys.debug.boot = bits;
        g_EmManage.ReleaseEmAll();
        cEm00* boss = place(0x23b, 0x250);
        ASSERT_NE(boss, nullptr);
        const bool demo = bits.word() != 0;
        EXPECT_EQ(boss->vitalMax == 700, demo);
        EXPECT_EQ(boss->vital, boss->vitalMax);
        boss->airRecoverType = 2;
        boss->juggleCount = 3;
        boss->vitalBefore = boss->vital;
        boss->dmgTake->attackKind = 8;
        s32 recovered = 0;
        for (int i = 0; i < 40; ++i) {
            recovered += boss->ckAirRecover() ? 1 : 0;
        }
        EXPECT_EQ(recovered > 0, !demo);
    }
    Sys.debug.boot = {};
    Sys.currentRoom = room;
    g_Show.bossVital = setting;
}

// In that room, as a demonstration, the boss pair rise lower when launched or bounced off the floor: the launch's
// high sub-steps start from the plain one, every launch is cut by 0.7, and the slam's bounce starts from 0.1092,
// each before the armour's own factor. Other armoured kinds, and the pair outside the demonstration, rise as usual.
TEST_F(MainEnemy, TheDemonstrationRoomsBossPairRiseLower) {
    struct Case {
        eObjId kind;
        bool demo;
        Em00DamageAction action;
        u8 subStep;
        f32 speed;  // the first frame's rise
    };
    const Case cases[] = {
        {0x250, false, DA::Launch, 0, 0.091f},    {0x250, true, DA::Launch, 0, 0.0637f},
        {0x251, false, DA::Launch, 2, 0.1638f},   {0x251, true, DA::Launch, 2, 0.0637f},
        {0x250, true, DA::Launch, 3, 0.0637f},    {0x250, true, DA::Launch, 4, 0.04459f},
        {0x250, false, DA::Launch, 5, 0.0195f},   {0x250, true, DA::Launch, 5, 0.01365f},
        {0x20a, true, DA::Launch, 2, 0.1638f},    {0x250, false, DA::SlamDown, 0, 0.1248f},
        {0x250, true, DA::SlamDown, 0, 0.08736f}, {0x251, false, DA::SlamDown, 1, 0.1664f},
        {0x251, true, DA::SlamDown, 1, 0.08736f}, {0x20a, true, DA::SlamDown, 1, 0.1664f},
    };
    const u16 room = Sys.currentRoom;
    Sys.currentRoom = 0x45;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " demo " << c.demo << " action "
                                        << base::toNumber(c.action) << " sub " << int{c.subStep});
        Sys.debug.boot = c.demo ? Flags<BootFlag>{BootFlag::DebugStart} : Flags<BootFlag>{};
        g_EmManage.ReleaseEmAll();
        const ObjRef<cEm00> enemy = place(0x23b, c.kind);
        ASSERT_TRUE(enemy);
        // The slam's bounce is its step 2, once it is down.
        enemy->setAction(c.action, c.action == DA::SlamDown ? 2 : 0, c.subStep);
        const f32 before = enemy->pos->y;
        play(1);
        ASSERT_TRUE(enemy);
        EXPECT_NEAR(enemy->pos->y - before, c.speed, 1e-5f);
    }
    Sys.debug.boot = {};
    Sys.currentRoom = room;
}

// Each blow that launches him again in the air counts, up to four, and the count raises a launcher's chance that he
// rights himself: a draw of 6 in 10 fails him fresh and saves him after the blows.
TEST_F(MainEnemy, AirBlowsInARowRaiseTheAirRecovery) {
    const auto launcher = [](cEm00& enemy, u32 draw) {
        enemy.emState.set(Em00State::AirborneByAction);
        enemy.airRecoverType = 1;
        enemy.mutekiTimer = 0;
        enemy.dmgTake->result.set(DamageResult::Hit);
        enemy.dmgTake->attackKind = 8;
        enemy.dmgTake->damage = 1;
        enemy.dmgTake->partner = nullptr;
        const std::vector<u32> draws{draw};
        ScriptRandomDraws(draws);
        enemy.ckDamage();
        ScriptRandomDraws({});
    };
    cEm00* enemy = place(0x201, 0x200);
    ASSERT_NE(enemy, nullptr);
    enemy->vital = 200;
    launcher(*enemy, 6);
    EXPECT_TRUE(enemy->isIn(DA::Launch)) << "fresh, the launcher carries him up";
    EXPECT_EQ(enemy->juggleCount, 1);
    for (const u8 count : {2, 3, 4, 4}) {
        enemy->emState.set(Em00State::AirborneByAction);
        hit(*enemy, 2);
        EXPECT_TRUE(enemy->isIn(DA::Launch));
        EXPECT_EQ(enemy->juggleCount, count);
    }
    launcher(*enemy, 6);
    EXPECT_TRUE(enemy->isIn(DA::AirRecover));
    EXPECT_EQ(enemy->juggleCount, 0);
}

// A juggled enemy may right himself in the air, but not while the hero is in heat or powered up.
TEST_F(MainEnemy, NoAirRecoveryAgainstAStrongHero) {
    cEm00* enemy = place(0x201, 0x200);
    ASSERT_NE(enemy, nullptr);
    const auto recoveries = [&] {
        s32 count = 0;
        for (int i = 0; i < 40; ++i) {
            enemy->setAction(DA::Launch);
            enemy->airRecoverType = 2;
            enemy->juggleCount = 3;
            enemy->vitalBefore = enemy->vital;
            enemy->dmgTake->attackKind = 8;
            count += enemy->ckAirRecover() ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(recoveries(), 0);
    hero->powerUpTimer = 100;
    EXPECT_EQ(recoveries(), 0);
    hero->powerUpTimer = 0;
    g_HeatSys.heatMode = true;
    EXPECT_EQ(recoveries(), 0);
    g_HeatSys.heatMode = false;
}

// Righting himself in the air answers the blow as the other choosers do: it costs him nothing, so a blow that would
// have emptied him leaves him alive.
TEST_F(MainEnemy, AnAirRecoveryPutsBackTheBlowsHitPoints) {
    cEm00* enemy = place(0x201, 0x200);
    ASSERT_NE(enemy, nullptr);
    bool recovered = false;
    for (int i = 0; i < 40 && !recovered; ++i) {
        enemy->setAction(DA::Launch);
        enemy->airRecoverType = 2;
        enemy->vitalBefore = 4;
        enemy->vital = 0;
        enemy->dmgTake->attackKind = 8;
        recovered = enemy->ckAirRecover();
    }
    ASSERT_TRUE(recovered);
    EXPECT_EQ(enemy->vital, 4);
}

// The rage of 0x256, the wounds of 0x251 and the armour of 0x265 put on their package's own look.
TEST_F(MainEnemy, TheKindsOwnLooksExchangeTheirTextures) {
    for (const eObjId kind : {0x256, 0x251, 0x265}) {
        SCOPED_TRACE(testing::Message() << std::hex << kind);
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place(0x23b, kind);
        ASSERT_NE(enemy, nullptr);
        enemy->objFlag2.clear(ObjFlag2::TextureExchange);
        enemy->textureExchange.fill(cModel::kNoExchange);
        if (kind == 0x256) {
            enemy->emState2.set(Em00State2::Rage);
            enemy->updateHandMesh();
        } else if (kind == 0x251) {
            enemy->vital = enemy->vitalMax / 2;
            enemy->updateHalfLife();
            EXPECT_TRUE(enemy->emState2.has(Em00State2::HalfLife));
        } else {
            enemy->atkLookTimer = 0;
            enemy->updateArmorLook();
        }
        EXPECT_TRUE(enemy->objFlag2.has(ObjFlag2::TextureExchange));
        EXPECT_TRUE(std::ranges::any_of(enemy->textureExchange, [](u8 to) { return to != cModel::kNoExchange; }));
    }
}

TEST_F(MainEnemy, TheHeavyDemonsEntranceBringsItsSceneAUnitAhead) {
    disc::FileSet files = sampleFiles();
    std::erase_if(files, [](const auto& file) {
        return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") && file.first != "ol/ol2a.dat";
    });
    mountDisc(files);
    cEm00* demon = place(0x209, 0x209);
    ASSERT_NE(demon, nullptr);
    EXPECT_TRUE(demon->isIn(Em00Action::ScenePose));
    const cObj* scene = nullptr;
    for (const cObj* object : objArray) {
        scene = object->objId == 0x42a ? object : scene;
    }
    ASSERT_NE(scene, nullptr);
    cVec ahead;
    VecRotY(ahead, {0, 0, 1}, demon->rot.y);
    EXPECT_NEAR(kelVu0Length(*scene->pos - (*demon->pos + ahead)), 0, 1e-3f);
}

TEST_F(MainEnemy, ReleaseTwiceDoesNothingTheSecondTime) {
    cEm00* enemy = place(0x201, 0x202);
    ASSERT_NE(enemy, nullptr);
    enemy->Release();
    EXPECT_EQ(enemy->dmgTake, nullptr);
    EXPECT_EQ(enemy->dmgGiveHand.give, nullptr);
    EXPECT_EQ(enemy->takeColl[0], kNoDamageColl);
    enemy->Release();
    EXPECT_EQ(enemy->dmgGivePl.coll, kNoDamageColl);
    g_EmManage.ReleaseEm(enemy);
}

TEST_F(MainEnemy, EachBlowGetsTheReactionOfItsTable) {
    struct Case {
        const char* posture;
        eObjId kind;
        s16 attack;
        bool reacts;
        EmMode mode;
        u8 action;
        u8 subStep;
    };
    const auto damage = [](DA action) { return static_cast<u8>(action); };
    const Case cases[] = {
        {"standing", 0x200, 1, true, EmMode::Damage, damage(DA::KnockDown), 0},
        {"standing", 0x200, 2, true, EmMode::Damage, damage(DA::FlinchHeavy), 0},
        {"standing", 0x200, 7, true, EmMode::Damage, damage(DA::FlinchLight), 0},
        {"standing", 0x200, 8, true, EmMode::Damage, damage(DA::Launch), 0},
        {"standing", 0x200, 9, true, EmMode::Damage, damage(DA::Launch), 2},
        {"standing", 0x200, 13, true, EmMode::Damage, damage(DA::KnockFlat), 0},
        {"standing", 0x200, 19, true, EmMode::Damage, damage(DA::SlamDown), 0},
        {"standing", 0x200, 30, true, EmMode::Damage, damage(DA::BlowAway), 0},
        {"standing", 0x200, 31, true, EmMode::Damage, damage(DA::SpinLift), 0},
        {"standing", 0x200, 46, true, EmMode::Damage, damage(DA::ObjectHit), 0},
        {"standing", 0x200, 85, true, EmMode::Damage, damage(DA::KnockDown), 2},
        {"standing", 0x200, 43, false, EmMode::Normal, 0, 0},
        {"standing", 0x20c, 8, true, EmMode::Damage, damage(DA::FlinchHeavy), 0},  // firm
        {"standing", 0x20c, 47, true, EmMode::Damage, damage(DA::ObjectHit), 0},
        {"standing", 0x20f, 7, true, EmMode::Damage, damage(DA::Launch), 4},  // heavy
        {"standing", 0x20f, 13, true, EmMode::Damage, damage(DA::KnockFlat), 0},
        {"airborne", 0x200, 7, true, EmMode::Damage, damage(DA::Launch), 1},
        {"airborne", 0x200, 10, true, EmMode::Damage, damage(DA::Launch), 3},
        {"airborne", 0x200, 12, true, EmMode::Damage, damage(DA::KnockDown), 0},
        {"airborne", 0x200, 84, true, EmMode::Damage, damage(DA::GroundHit), 0},
        {"just up", 0x200, 43, true, EmMode::Damage, damage(DA::GroundHit), 0},
        {"holding on", 0x200, 7, false, EmMode::Normal, 0, 0},
        {"holding on", 0x200, 48, true, EmMode::Damage, damage(DA::HoldOn), 0},
        {"lying", 0x200, 19, true, EmMode::Damage, damage(DA::SlamDown), 0},
        {"lying", 0x200, 52, true, EmMode::Damage, damage(DA::GroundHit), 0},
        {"guarding", 0x200, 3, true, EmMode::Damage, damage(DA::GuardBreak), 0},
        {"guarding", 0x200, 13, true, EmMode::Damage, damage(DA::KnockFlat), 0},
        {"dying", 0x200, 7, true, EmMode::Death, static_cast<u8>(DD::Collapse), 0},
        {"dying", 0x200, 8, true, EmMode::Damage, damage(DA::Launch), 0},
        {"dying", 0x200, 99, true, EmMode::Damage, damage(DA::KnockDown), 0},
        {"held", 0x200, 9, true, EmMode::Damage, damage(DA::Launch), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.posture << " " << std::hex << c.kind << std::dec << " attack "
                                        << c.attack);
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place(EmId::FirstPartner == c.kind ? 0x270 : 0x201, c.kind);
        if (!enemy) {
            enemy = place(0x202, c.kind);
        }
        if (!enemy) {
            enemy = place(0x205, c.kind);
        }
        ASSERT_NE(enemy, nullptr);
        enemy->setAction(Em00Action::Stand);
        const std::string posture = c.posture;
        if (posture == "airborne") {
            enemy->motSeqFlag.set(Em00Window::Airborne);
        } else if (posture == "lying") {
            enemy->motSeqFlag.set(Em00Window::Lying);
            enemy->vitalBefore = 0;
        } else if (posture == "guarding") {
            enemy->emState.set(Em00State::Guarding);
        } else if (posture == "dying") {
            enemy->vital = 1;
        } else if (posture == "held") {
            enemy->setAction(DA::Pinned, 1);
        } else if (posture == "just up") {
            enemy->lyingTimer = 5;
        } else if (posture == "holding on") {
            enemy->emState.set(Em00State::HoldVital);
        }
        const s16 vital = enemy->vital;
        EXPECT_EQ(hit(*enemy, c.attack), c.reacts);
        if (c.attack == 84) {
            EXPECT_EQ(enemy->vital, 0);
        } else if (posture == "holding on") {
            EXPECT_EQ(enemy->vital, vital);
        }
        EXPECT_EQ(enemy->mode, c.mode);
        EXPECT_EQ(enemy->action.number(), c.action);
        EXPECT_EQ(enemy->subStep.number(), c.subStep);
    }
}

// A guard whose time runs answers a blow from the front with a counter, at the cost of the blow; a blow that takes his
// last hit points fells him instead, and leaves no fighter standing without any.
TEST_F(MainEnemy, AGuardStrikesBackOnlyWhileHeHasHitPointsLeft) {
    cEm00* enemy = place(0x201, 0x200);
    ASSERT_NE(enemy, nullptr);
    for (const s16 left : {s16{30}, s16{5}}) {
        SCOPED_TRACE(left);
        enemy->setAction(Em00Action::Stand);
        enemy->emState.set(Em00State::Guarding);
        enemy->guardTimer = 30;
        enemy->vital = left;
        hit(*enemy, 7, 20);
        if (left > 20) {
            EXPECT_TRUE(enemy->isIn(Em00Action::StrikeB));
            EXPECT_EQ(enemy->vital, left - 20);
        } else {
            EXPECT_LE(enemy->vital, 0);
            EXPECT_NE(enemy->mode, EmMode::Normal) << "felled, not striking back";
        }
    }
}

TEST_F(MainEnemy, EveryReactionAndDeathReachesItsEnd) {
    for (u8 number = 0; number < kEm00DamageActions + kEm00DeathActions; ++number) {
        SCOPED_TRACE(testing::Message() << "action " << int{number});
        g_EmManage.ReleaseEmAll();
        const ObjRef<cEm00> enemy = place(0x201, 0x200, {0, 0, 2});
        ASSERT_TRUE(enemy);
        if (number < kEm00DamageActions) {
            enemy->setAction(static_cast<DA>(number));
        } else {
            enemy->vital = 0;
            enemy->setAction(static_cast<DD>(number - kEm00DamageActions));
        }
        const EmMode startMode = enemy->mode.as<EmMode>();
        const u8 startAction = enemy->action.number();
        const bool ended =
            playUntil([&] { return !enemy || enemy->mode != startMode || enemy->action.number() != startAction; }, 900);
        EXPECT_TRUE(ended);
        if (enemy) {
            EXPECT_TRUE(std::isfinite(enemy->pos->x) && std::isfinite(enemy->pos->y) && std::isfinite(enemy->pos->z));
        }
        if (number == 10) {  // in the middle of one, everything goes
            g_EmManage.ReleaseEmAll();
            EXPECT_EQ(g_EmManage.activeCount, 0);
        }
    }
}

// A kind of each motion group plays every reaction and death to its end, and everything may go in the middle of any.
TEST_F(MainEnemy, EachMotionGroupsReactionsEndAndMayBeReleasedMidway) {
    std::vector<eObjId> kinds;
    std::vector<Em00MotionGroup> groups;
    for (const eObjId kind : Em00Kinds::kAll) {
        const Em00MotionGroup group = em00Kind(kind).motionGroup;
        if (std::ranges::find(groups, group) == groups.end()) {
            groups.push_back(group);
            kinds.push_back(kind);
        }
    }
    for (const eObjId kind : kinds) {
        for (u8 number = 0; number < kEm00DamageActions + kEm00DeathActions; ++number) {
            SCOPED_TRACE(testing::Message() << std::hex << kind << std::dec << " action " << int{number});
            const auto start = [&] {
                g_EmManage.ReleaseEmAll();
                play(1);
                const ObjRef<cEm00> enemy = place(0x23b, kind, {0, 0, 2});
                if (!enemy) {
                    return enemy;
                }
                if (number < kEm00DamageActions) {
                    enemy->setAction(static_cast<DA>(number));
                } else {
                    enemy->vital = 0;
                    enemy->setAction(static_cast<DD>(number - kEm00DamageActions));
                }
                return enemy;
            };
            ObjRef<cEm00> enemy = start();
            ASSERT_TRUE(enemy);
            const EmMode startMode = enemy->mode.as<EmMode>();
            const u8 startAction = enemy->action.number();
            s32 frames = 0;
            const bool ended = playUntil(
                [&] {
                    ++frames;
                    return !enemy || enemy->mode != startMode || enemy->action.number() != startAction ||
                           (enemy->isIn(DD::Dying) && enemy->emState2.has(Em00State2::NoLost) && enemy->raderType < 0);
                },
                900);
            EXPECT_TRUE(ended);
            if (enemy) {
                EXPECT_TRUE(std::isfinite(enemy->pos->x) && std::isfinite(enemy->pos->y) &&
                            std::isfinite(enemy->pos->z));
            }
            enemy = start();
            ASSERT_TRUE(enemy);
            play(std::max(frames / 2, 1));
            g_EmManage.ReleaseEmAll();
            EXPECT_EQ(g_EmManage.activeCount, 0);
            play(2);
        }
    }
}

TEST_F(MainEnemy, ADeadEnemyCollapsesFadesIsCountedOnceAndGoes) {
    const s32 killsBefore = CoreSave.getKillEmNum(CoreSave.getGameLevel());
    // Of no placement: nothing marks him dead, and yet he is counted only once.
    const ObjRef<cEm00> enemy = place(0x201, 0x200, {0, 0, 1.5f}, 0, kNoSetNo);
    ASSERT_TRUE(enemy);
    enemy->vital = 1;
    hit(*enemy, 7, 50);
    EXPECT_TRUE(enemy->isIn(DD::Collapse));
    EXPECT_TRUE(playUntil([&] { return !enemy; }, 600));
    EXPECT_EQ(CoreSave.getKillEmNum(CoreSave.getGameLevel()), killsBefore + 1);
}

// At the lowest level the one in front closes in on a hero who only stands there, and his blows land in their
// windows: each attack of the sample packages plays its course.
TEST_F(MainEnemy, AtLevelOneTheFrontRankStrikesAHeroWhoStandsStill) {
    CoreSave.setGameLevel(1);
    const ObjRef<cEm00> enemy = place(0x201, 0x200, {0, 0, 4});
    ASSERT_TRUE(enemy);
    bool attacked = false;
    EXPECT_TRUE(playUntil(
        [&] {
            attacked = attacked || enemy->isIn(Em00Action::AttackSingle) || enemy->isIn(Em00Action::AttackCombo) ||
                       enemy->isIn(Em00Action::AttackHeavy);
            return hero->vital < hero->vitalMax;
        },
        900));
    EXPECT_TRUE(attacked);
}

TEST_F(MainEnemy, OneFarBelowTheHeroDiesAtOnce) {
    cEm00* enemy = place(0x201, 0x200, {0, -60, 4});
    ASSERT_NE(enemy, nullptr);
    enemy->emState.set(Em00State::NoGround);
    play(1);
    EXPECT_TRUE(enemy->isIn(DD::Dying));
    EXPECT_EQ(enemy->vital, 0);
}

TEST_F(MainEnemy, RoomModulesSendSeatAndFreeHim) {
    cEm00* enemy = place(0x201, 0x200, {0, 0, 5}, 0x10008000);
    ASSERT_NE(enemy, nullptr);
    cEmWrap wrap(3);
    wrap.setGoto({3, 0, 3}, EM00_GOTO_TYPE::Exit, true, 120);
    EXPECT_TRUE(enemy->isIn(Em00Action::GotoPoint));
    EXPECT_EQ(enemy->vital, 1);
    EXPECT_FALSE(wrap.ckGoto());
    enemy->setSitChair({1, 0, 1}, kHalfPi);
    EXPECT_TRUE(enemy->isIn(Em00Action::WaitPlaced));
    EXPECT_EQ(enemy->setData.pattern, 5);
    enemy->setDevilEventFlag();
    EXPECT_TRUE(enemy->hasSetFlag(Em00SetFlag::SummonOnDeath));
    enemy->setAction(Em00Action::ScenePose, 2);
    EXPECT_TRUE(enemy->CkDevilEvent());
    wrap.clearNoMove();
    EXPECT_FALSE(enemy->hasSetFlag(Em00SetFlag::NoMove) || enemy->hasSetFlag(Em00SetFlag::Sleeps));
    enemy->offSunglass(true);
    EXPECT_FALSE(enemy->emState2.has(Em00State2::Rage));
}

// Freeing him is written to his placement too, so he is free when the room is entered again; his other bits stay.
TEST_F(MainEnemy, FreeingHimIsKeptInHisPlacement) {
    EMS_RECORD record{.flags = Flags<EmSetFlag>::fromWord(0x10008000), .variant = 0x00, .kind = 0x01, .setNo = 3};
    g_RoomSave.setEmSetData(1, &record);
    const u32 other = base::toNumber(Em00SetFlag::AltLookA);
    cEm00* enemy = place(0x201, 0x200, {0, 0, 5}, 0x10008000 | other, 3);
    ASSERT_NE(enemy, nullptr);
    cEmWrap(3).clearNoMove();
    const EM_SET_SAVE* placement = g_RoomSave.searchEmSetData(3);
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->flags.word() & 0x10008000, 0u);
    EXPECT_EQ(placement->flags.word(), enemy->setFlag().word());
    EXPECT_NE(placement->flags.word() & other, 0u);
}

// One who may not be lost keeps his body when he dies: he is counted once, drops off the radar and stays.
TEST_F(MainEnemy, ANoLostDeathKeepsTheBody) {
    const s32 killsBefore = CoreSave.getKillEmNum(CoreSave.getGameLevel());
    const ObjRef<cEm00> enemy = place(0x201, 0x200, {0, 0, 1.5f}, 0, kNoSetNo);
    ASSERT_TRUE(enemy);
    enemy->setNoLost();
    ASSERT_GE(enemy->raderType, 0);
    enemy->vital = 1;
    hit(*enemy, 7, 50);
    ASSERT_TRUE(playUntil([&] { return !enemy || enemy->isIn(DD::Dying); }, 600));
    play(600);
    ASSERT_TRUE(enemy) << "the body stays";
    EXPECT_TRUE(enemy->isIn(DD::Dying));
    EXPECT_EQ(enemy->vital, 0);
    EXPECT_EQ(enemy->raderType, -1);
    EXPECT_EQ(CoreSave.getKillEmNum(CoreSave.getGameLevel()), killsBefore + 1);
}

// The room modules' event calls: which kinds may summon, and the actions the calls start.
TEST_F(MainEnemy, RoomEventCallsStartTheirActions) {
    struct Case {
        eObjId kind;
        void (cEm00::*call)();
        bool summons;       // for setDevilFlag
        Em00Action action;  // for the others
        u8 step;
    };
    constexpr Em00Action kStays = Em00Action::Stand;
    const Case cases[] = {
        {0x200, &cEm00::setDevilFlag, true, kStays, 0},
        {0x201, &cEm00::setDevilFlag, true, kStays, 0},
        {0x208, &cEm00::setDevilFlag, false, kStays, 0},
        {0x214, &cEm00::setDevilFlag, false, kStays, 0},  // inside a run of kinds
        {0x216, &cEm00::setDevilFlag, true, kStays, 0},   // between two
        {0x273, &cEm00::setDevilFlag, false, kStays, 0},
        {0x277, &cEm00::setDevilFlag, true, kStays, 0},
        {0x27e, &cEm00::setDevilFlag, false, kStays, 0},
        {0x252, &cEm00::setR302Switch, false, Em00Action::ThrowSwitch, 0},
        {0x200, &cEm00::setR302Switch, false, kStays, 0},
        {0x200, &cEm00::setR608EventEnd, false, Em00Action::LieStill, 4},
        {0x200, &cEm00::setEm65Separate, false, Em00Action::SetPassengerDown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " case " << (&c - cases));
        g_EmManage.ReleaseEmAll();
        cEm00* enemy = place(0x201, 0x200);
        ASSERT_NE(enemy, nullptr);
        enemy->setAction(kStays);
        enemy->kind = c.kind;
        enemy->mutekiTimer = 0;
        enemy->emState.clear(Em00State::MaySummon);
        enemy->emState2.clear(Em00State2::SummonUnlimited);
        (enemy->*c.call)();
        EXPECT_EQ(enemy->emState.has(Em00State::MaySummon), c.summons);
        EXPECT_EQ(enemy->emState2.has(Em00State2::SummonUnlimited), c.summons);
        EXPECT_TRUE(enemy->isIn(c.action));
        EXPECT_EQ(enemy->step.number(), c.step);
        if (c.call == &cEm00::setEm65Separate) {
            EXPECT_EQ(enemy->mutekiTimer, 3) << "the separation cannot be hit at once";
        }
    }
}

TEST_F(MainEnemy, AttackTypesArmTheirUnit) {
    cEm00* enemy = place(0x201, 0x200, {0, 0, 5});
    ASSERT_NE(enemy, nullptr);
    enemy->motSeqFlag.reset();
    enemy->setAtkParam(10, 27, 55, -1, 0);
    enemy->setAtkCollision();
    EXPECT_FALSE(enemy->emState.has(Em00State::AttackArmed));  // no window, no blow

    enemy->motSeqFlag.set(Em00Window::HitA);
    enemy->powerUpTimer = 5;
    enemy->atkRate = 1;
    enemy->setAtkParamA(7, 27, 55, -1, 0);
    enemy->setAtkParamB(9, 15, 60, -1, 0);
    enemy->setAtkCollision();
    EXPECT_EQ(enemy->dmgGiveBody.give->damage, 10);  // 7 and a half again, whole
    EXPECT_EQ(enemy->dmgGiveBody.give->attackKind, 55);

    enemy->clearAtkCollision();
    enemy->motSeqFlag.set(Em00Window::HitB);
    enemy->setAtkCollision();
    EXPECT_EQ(enemy->dmgGiveSweep.give->attackKind, 60);
    EXPECT_EQ(enemy->dmgGiveSweep.give->damage, 0);  // a sweep only trips

    cVec missing{1, 1, 1};
    enemy->getPartLocalPos(500, &missing);
    EXPECT_FLOAT_EQ(kelVu0Length(missing), 0);
}

// The frame switches his records off before his action runs, so a blow that has landed must still be seen by the
// action that dealt it: by each kind of attack, in the frame the hero is hit.
TEST_F(MainEnemy, TheAttackThatDealtABlowSeesThatItLanded) {
    struct Case {
        eObjId objId, kind;
        Em00Action action;
    };
    for (const Case& c : {Case{0x201, 0x200, Em00Action::AttackSingle}, Case{0x201, 0x200, Em00Action::AttackCombo},
                          Case{0x201, 0x200, Em00Action::AttackHeavy}, Case{0x206, 0x208, Em00Action::ShoveAside}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        CoreSave.setGameLevel(1);
        const ObjRef<cEm00> enemy = place(c.objId, c.kind, {0, 0, 1.2f});
        ASSERT_TRUE(enemy);
        bool landed = false;
        bool seen = false;
        EXPECT_TRUE(playUntil(
            [&] {
                if (!landed && enemy->mode == EmMode::Normal && !enemy->isIn(c.action)) {
                    enemy->setAction(c.action);
                }
                if (hero->dmgTake->isHit() && hero->dmgTake->partner.get() == enemy.get()) {
                    landed = true;
                    seen = enemy->atkHitFlag;
                }
                return landed;
            },
            600));
        EXPECT_TRUE(seen);
        g_EmManage.ReleaseEm(enemy.get());
        play(2);
        hero->vital = hero->vitalMax;
        play(60);
    }
}

// The counter is one blow: a hero who stands before it through the whole strike loses life once. (A blow whose
// motion opened a second window with the same values would strike him again as soon as his hurt time ran out.)
TEST_F(MainEnemy, TheCounterStrikesOnce) {
    CoreSave.setGameLevel(1);
    const ObjRef<cEm00> enemy = place(0x201, 0x200, {0, 0, 1.1f});
    ASSERT_TRUE(enemy);
    play(2);
    enemy->setAction(Em00Action::StrikeB);
    int blows = 0;
    for (int frame = 0; frame < 90 && enemy && enemy->isIn(Em00Action::StrikeB); ++frame) {
        const s16 before = hero->vital;
        play(1);
        blows += hero->vital < before ? 1 : 0;
    }
    EXPECT_EQ(blows, 1);
}

// The turn clips turn him a quarter by the root; the turn scales that to what is left to turn.
// The move table's turns, and the lance rider's, whose walk is his turn: each on the spot.
TEST_F(MainEnemy, ATurnEndsFacingTheHero) {
    struct Turner {
        eObjId objId, kind;
        u8 subStep;
        f32 away;  // from the hero, clear of his body
    };
    for (const Turner turner : {Turner{0x201, 0x200, 1, 3}, Turner{0x23b, 0x265, 1, 6}}) {
        for (const f32 heroAt : {kPi, kPi / 2, -kPi / 2, kPi * 3 / 4}) {
            SCOPED_TRACE(testing::Message() << std::hex << turner.kind << " " << heroAt);
            const ObjRef<cEm00> enemy = place(turner.objId, turner.kind, {0, 0, turner.away});
            ASSERT_TRUE(enemy);
            // He faces away from the hero by `heroAt`.
            enemy->rot.y = Adjust_theta(VecHeading(*enemy->pos, *hero->pos) + heroAt);
            enemy->setAction(Em00Action::TurnAround, 0, turner.subStep);
            const cVec start = *enemy->pos;
            EXPECT_TRUE(playUntil([&] { return !enemy->isIn(Em00Action::TurnAround); }, 120));
            EXPECT_LT(std::fabs(Turn_dest(*enemy->pos, enemy->rot.y, *hero->pos, kPi)), 0.2f);
            EXPECT_LT(std::hypot(enemy->pos->x - start.x, enemy->pos->z - start.z), 0.3f) << "on the spot";
            g_EmManage.ReleaseEm(enemy.get());
            play(2);
        }
    }
}

// Near the hero the camera's fade runs too, but it may not show him while his blink has him gone.
TEST_F(MainEnemy, TheCameraDoesNotUndoABlinksFade) {
    const ObjRef<cEm00> enemy = place(0x220, 0x220, {0, 0, 6});
    ASSERT_TRUE(enemy);
    enemy->setAction(Em00Action::BlinkStep);
    constexpr u8 kTravel = 3, kAppear = 5;
    ASSERT_TRUE(playUntil([&] { return enemy->step.number() == kTravel; }, 120));
    EXPECT_EQ(enemy->alpha(), 0);
    ASSERT_TRUE(playUntil([&] { return enemy->step.number() == kAppear; }, 30));
    EXPECT_GT(enemy->alpha(), 0);
    EXPECT_LT(enemy->alpha(), 1);
}

}  // namespace

namespace {

// The bomber's first turn plays his own pair of turn clips, which turn him by the root as the others' do.
TEST_F(MainEnemy, TheBombersOwnTurnEndsFacingTheHero) {
    for (const f32 heroAt : {kPi, kPi / 2, -kPi / 2}) {
        SCOPED_TRACE(heroAt);
        const ObjRef<cEm00> enemy = place(0x202, 0x20f, {0, 0, 2.5f});
        ASSERT_TRUE(enemy);
        enemy->rot.y = Adjust_theta(VecHeading(*enemy->pos, *hero->pos) + heroAt);
        enemy->setAction(Em00Action::TurnAround, 0, 0);
        int frames = 0;
        EXPECT_TRUE(playUntil([&] { return ++frames, !enemy->isIn(Em00Action::TurnAround); }, 120));
        EXPECT_GT(frames, 5) << "the clip plays";
        EXPECT_LT(std::fabs(Turn_dest(*enemy->pos, enemy->rot.y, *hero->pos, kPi)), 0.2f);
        g_EmManage.ReleaseEm(enemy.get());
        play(2);
    }
}

}  // namespace
