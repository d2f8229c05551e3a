// How the main enemy's reactions and deaths run their course: the stun's phases, the flinches' recovery and armour,
// the knock-downs and blow-aways of the giants with their riders, and the blasts of the deaths by fuse.
#include <cmath>
#include <limits>
#include <set>

#include "collision/damage/damage_unit.h"
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "object/math/steering.h"
#include "scenario/progress/core_save.h"
#include "scenario/trigger/trigger_manager.h"
#include "support/fight_test.h"
#include "support/level.h"

namespace {

using DA = Em00DamageAction;
using DD = Em00DeathAction;

class Reactions : public FightTest {
protected:
    // Under its own object id where it has one, else under 0x201 as the kind.
    cEm00* place(eObjId kind, const cVec& position = {0, 0, 3}) {
        g_EmManage.ReleaseEmAll();
        auto* enemy = dynamic_cast<cEm00*>(spawn({.kind = kind, .pos = position, .angle = kPi, .variant = kind}));
        if (!enemy) {
            enemy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = position, .angle = kPi, .variant = 0x200}));
            if (enemy) {
                enemy->kind = kind;
            }
        }
        return enemy;
    }
};

// The generic kinds stand dizzy and recover; the big ones stagger, stand dizzy, get up under armour and recover,
// each phase once, and none of them leaves the stun before the stun time is over.
TEST_F(Reactions, TheStunRunsItsPhasesOnceAndEndsWithTheStunTime) {
    struct Case {
        eObjId kind;
        u8 firstStep;
        std::set<u8> steps;  // the playing steps that it passes
    };
    const Case cases[] = {
        {0x200, 0, {1, 9}},       {0x223, 0, {3, 5, 7, 9}}, {0x241, 0, {3, 5, 7, 9}},
        {0x260, 0, {3, 5, 7, 9}}, {0x264, 0, {3, 5, 7, 9}}, {0x26a, 0, {3, 5, 7}},
        {0x275, 0, {3, 5, 7, 9}}, {0x276, 0, {3, 5, 7, 9}}, {0x26a, 4, {5, 7}},  // out of the stun hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " from step " << int{c.firstStep});
        const ObjRef<cEm00> enemy = place(c.kind);
        ASSERT_TRUE(enemy);
        enemy->stunTimer = 60;
        enemy->setAction(DA::Stun, c.firstStep);
        std::set<u8> steps;
        bool armoured = false;
        bool leftEarly = false;
        const bool ended = playUntil(
            [&] {
                if (!enemy->isIn(DA::Stun)) {
                    return true;
                }
                if (enemy->step.number() % 2 == 1) {
                    steps.insert(enemy->step.number());
                }
                armoured |= enemy->step == 7 && enemy->emState.has(Em00State::HitThrough);
                leftEarly |= enemy->isStun() && enemy->step.number() > 5;
                return false;
            },
            900);
        EXPECT_TRUE(ended);
        EXPECT_EQ(steps, c.steps);
        EXPECT_FALSE(leftEarly);
        EXPECT_EQ(armoured, c.steps.contains(7));
        EXPECT_TRUE(enemy->mode == EmMode::Normal || enemy->mode == EmMode::Idle);
    }
}

// Kind 0x265's armoured form sheds its armour under hit-through armour, then stands dizzy as the others.
TEST_F(Reactions, TheArmouredFormShedsItsArmourBeforeTheDizzy) {
    const ObjRef<cEm00> enemy = place(EmId::BossC);
    ASSERT_TRUE(enemy);
    enemy->emState2.set(Em00State2::ArmouredForm);
    enemy->stunTimer = 60;
    enemy->setAction(DA::Stun);
    bool shedArmoured = true;
    ASSERT_TRUE(playUntil(
        [&] {
            if (enemy->step == 11 || enemy->step == 13) {
                shedArmoured &= enemy->emState.has(Em00State::HitThrough);
            }
            return enemy->step == 1;
        },
        300));
    EXPECT_TRUE(shedArmoured);
    EXPECT_FALSE(enemy->emState2.has(Em00State2::ArmouredForm));
}

// The giant's rider follows the stun's phases.
TEST_F(Reactions, TheGunnerFollowsTheStun) {
    const ObjRef<cEm00> enemy = place(EmId::BossB);
    ASSERT_TRUE(enemy);
    ASSERT_TRUE(enemy->rider63);
    enemy->stunTimer = 30;
    enemy->setAction(DA::Stun);
    std::set<u8> riderSteps;
    ASSERT_TRUE(playUntil(
        [&] {
            if (enemy->rider63 && enemy->rider63->action == 7) {
                riderSteps.insert(enemy->rider63->step.number() / 2);
            }
            return !enemy->isIn(DA::Stun);
        },
        900));
    EXPECT_TRUE(riderSteps.contains(0) && riderSteps.contains(2));
}

}  // namespace

namespace {

// A light blow from well behind gives the back flinch, one from the side the common flinch.
TEST_F(Reactions, OnlyABlowFromWellBehindGivesTheBackFlinch) {
    struct Case {
        f32 degreesOff;  // of the attacker from his facing
        u8 playingStep;
    };
    for (const Case& c : {Case{0, 1}, Case{120, 1}, Case{150, 3}, Case{-170, 3}}) {
        SCOPED_TRACE(testing::Message() << c.degreesOff << " degrees");
        const ObjRef<cEm00> enemy = place(0x200);
        ASSERT_TRUE(enemy);
        const f32 heading = Adjust_theta(enemy->rot.y + base::radians(c.degreesOff));
        enemy->turnTarget = *enemy->pos + cVec{std::sin(heading) * 2, 0, std::cos(heading) * 2};
        enemy->hasTurnTarget = true;
        enemy->setAction(DA::FlinchLight);
        play(1);
        EXPECT_TRUE(enemy->isIn(DA::FlinchLight));
        EXPECT_EQ(enemy->step.number(), c.playingStep);
    }
}

// The flinches that count toward the armour are the light and the heavy one, of the kinds that have it.
TEST_F(Reactions, OnlyTheLightAndHeavyFlinchesCountTowardTheArmour) {
    struct Case {
        eObjId kind;
        DA action;
        u8 firstStep;
        u8 counted;
    };
    const Case cases[] = {
        {0x260, DA::FlinchLight, 0, 1}, {0x260, DA::FlinchHeavy, 0, 1}, {0x223, DA::FlinchBody, 0, 0},
        {0x260, DA::Launch, 6, 0},      {0x200, DA::FlinchHeavy, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << std::dec << " action "
                                        << int{base::toNumber(c.action)});
        const ObjRef<cEm00> enemy = place(c.kind);
        ASSERT_TRUE(enemy);
        enemy->flinchStreak = 0;
        enemy->setAction(c.action, c.firstStep);
        play(4);
        EXPECT_EQ(enemy->flinchStreak, c.counted);
    }
}

// A giant that a launcher leaves standing flinches for real: the flinch starts with its recovery frames and ends.
TEST_F(Reactions, ALaunchedGiantFlinchesStandingAndRecovers) {
    const ObjRef<cEm00> enemy = place(EmId::BossA);
    ASSERT_TRUE(enemy);
    enemy->setAction(DA::Launch);
    play(2);
    ASSERT_TRUE(enemy->isIn(DA::Launch));
    EXPECT_EQ(enemy->step, 7);
    EXPECT_GT(enemy->actWork1, 0);
    EXPECT_TRUE(playUntil([&] { return !enemy->isIn(DA::Launch); }, 300));
}

// The riders of the giants fall with them: 0x264's gunner and 0x265's passenger play their back variant when the
// blow came from behind, as their giant turns and falls forward, and both are swept up with him by a blow-away.
TEST_F(Reactions, TheRidersFallAndAreSweptUpWithTheirGiant) {
    const auto rider = [](const cEm00& giant) -> const cEmRider* {
        return giant.rider63 ? static_cast<const cEmRider*>(giant.rider63) : giant.rider66;
    };
    for (const eObjId kind : {EmId::BossB, EmId::BossC}) {
        for (const bool fromBehind : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::hex << kind << (fromBehind ? " from behind" : " from the front"));
            const ObjRef<cEm00> enemy = place(kind);
            ASSERT_TRUE(enemy && rider(*enemy));
            const f32 facing = enemy->rot.y;
            const f32 heading = Adjust_theta(facing + (fromBehind ? kPi : 0));
            enemy->turnTarget = *enemy->pos + cVec{std::sin(heading) * 3, 0, std::cos(heading) * 3};
            enemy->hasTurnTarget = true;
            enemy->setAction(DA::KnockDown);
            play(1);
            if (const cEm63* gunner = enemy->rider63) {
                EXPECT_EQ(gunner->action, 5);
                EXPECT_EQ(gunner->subStep.number(), fromBehind ? 1 : 0);
            } else {
                EXPECT_EQ(enemy->rider66->motionType, fromBehind ? 0x29 : 0x28);
            }
            // Falling forward, he faces away from the blow.
            EXPECT_NEAR(std::fabs(Diff_theta(enemy->rot.y, heading)), fromBehind ? kPi : 0, 0.01f);
        }
        for (const u8 subStep : {0, 1}) {
            const ObjRef<cEm00> enemy = place(kind);
            ASSERT_TRUE(enemy && rider(*enemy));
            enemy->emState2.clear(Em00State2::ArmouredForm);
            enemy->setAction(DA::BlowAway, 0, subStep);
            play(1);
            if (const cEm63* gunner = enemy->rider63) {
                EXPECT_EQ(gunner->action, 9);
            } else {
                EXPECT_EQ(enemy->rider66->motionType, enemy->subStep == 1 ? 0x30 : 0x31);
            }
        }
    }
}

// A body thrown flat flies over a low wall, a ledge or a barrier, which the level's wall test lets pass while he is in
// the air; a full wall stops him.
TEST_F(Reactions, AThrownBodyFliesOverLowWallsButNotFullOnes) {
    constexpr f32 kWallZ = 5.2f;
    for (const Flags<SurfaceKind> kind :
         {Flags<SurfaceKind>{}, Flags<SurfaceKind>{SurfaceKind::Vaultable}, Flags<SurfaceKind>{SurfaceKind::Ledge},
          Flags<SurfaceKind>{SurfaceKind::Barrier}}) {
        SCOPED_TRACE(kind.word());
        disc::LevelCollision level;
        level.addRoom({{-12, 0, -12}, {12, 8, 12}});
        level.addWall({-3, 0, kWallZ}, {3, 0, kWallZ}, 1.2f, {.kind = kind});
        loadLevel(level);
        const ObjRef<cEm00> enemy = place(0x200, {0, 0, 6});
        ASSERT_TRUE(enemy);
        enemy->vital = enemy->vitalMax = 50;
        enemy->setAction(DA::KnockFlat, 0, 1);  // forward, toward the wall
        play(8);
        ASSERT_TRUE(enemy);
        if (kind.word() == 0) {
            EXPECT_GT(enemy->pos->z, kWallZ);
        } else {
            EXPECT_LT(enemy->pos->z, kWallZ);
        }
    }
}

// A knock-back faces against the blow's own direction, which a spread blow or a kick turns away from the line to
// the attacker; a blow from behind along his facing throws him flat forward; a blow without a direction faces him
// to the attacker. The direction is the one of the hit, though the hurt record forgets it by the next frame.
TEST_F(Reactions, AKnockBackFacesAgainstTheBlowsDirection) {
    struct Case {
        const char* what;
        s16 attack;
        f32 blowDegrees;  // heading of the blow's direction from his facing; NaN: none
        Em00DamageAction action;
        u8 subStep;
        f32 facingDegrees;  // his facing afterwards, from the first; NaN: toward the attacker
    };
    const f32 none = std::numeric_limits<f32>::quiet_NaN();
    const Case cases[] = {
        {"knocked down by a spread blow", 39, 150, DA::KnockDown, 0, -30},
        {"knocked down, no direction", 39, none, DA::KnockDown, 0, none},
        {"flattened from the front", 29, 200, DA::KnockFlat, 0, 20},
        {"flattened from behind", 29, 40, DA::KnockFlat, 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjRef<cEm00> enemy = place(0x200);
        ASSERT_TRUE(enemy && hero);
        const f32 facing = enemy->rot.y;
        // The hero stands in front of him, a little to one side.
        *hero->pos = *enemy->pos + cVec{std::sin(facing + 0.3f) * 2, 0, std::cos(facing + 0.3f) * 2};
        const f32 blow = Adjust_theta(facing + base::radians(std::isnan(c.blowDegrees) ? 0 : c.blowDegrees));
        enemy->mutekiTimer = 0;
        enemy->vitalBefore = enemy->vital;
        enemy->dmgTake->result.set(DamageResult::Hit);
        enemy->dmgTake->attackKind = c.attack;
        enemy->dmgTake->damage = 1;
        enemy->dmgTake->partner = hero;
        enemy->dmgTake->hitVec = std::isnan(c.blowDegrees) ? cVec{} : cVec{std::sin(blow), 0, std::cos(blow)};
        ASSERT_TRUE(enemy->ckDamage());
        play(1);
        ASSERT_TRUE(enemy->isIn(c.action));
        EXPECT_EQ(enemy->subStep.number(), c.subStep);
        const f32 expected = std::isnan(c.facingDegrees) ? VecHeading(*enemy->pos, *hero->pos)
                                                         : Adjust_theta(facing + base::radians(c.facingDegrees));
        EXPECT_NEAR(Diff_theta(enemy->rot.y, expected), 0, 0.05f);
    }
}

// The blow-away that carries him in front of the hero ends in a daze or a fight when he lives, in his death when
// the blow emptied him.
TEST_F(Reactions, TheCarriedBlowAwayEndsInDeathWhenItEmptiedHim) {
    for (const s16 vital : {0, 100}) {
        SCOPED_TRACE(testing::Message() << "with " << vital);
        const ObjRef<cEm00> enemy = place(0x200);
        ASSERT_TRUE(enemy && hero);
        enemy->vital = vital;
        enemy->setAction(DA::BlowAwayTurn);
        ASSERT_TRUE(playUntil([&] { return !enemy->isIn(DA::BlowAwayTurn); }, 100));
        EXPECT_EQ(enemy->mode == EmMode::Death, vital <= 0);
    }
}

// A launched or self-righting body rises freely under a high roof and stops 1.5 under a low one.
TEST_F(Reactions, ARoofOnlyStopsARiseThatReachesIt) {
    struct Case {
        DA action;
        u8 subStep;
        f32 roof;
        f32 leastPeak, mostPeak;
    };
    const Case cases[] = {
        {DA::Launch, 2, 6, 1.5f, 4.5f},
        {DA::Launch, 2, 1.8f, 0.25f, 0.31f},
        {DA::AirRecover, 0, 6, 0.9f, 4.5f},
        {DA::AirRecover, 0, 1.8f, 0.25f, 0.31f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << int{base::toNumber(c.action)} << " under " << c.roof);
        disc::LevelCollision level;
        level.addRoom({{-12, 0, -12}, {12, 8, 12}});
        level.addBox({{-4, c.roof, -1}, {4, c.roof + 1, 7}});
        loadLevel(level);
        const ObjRef<cEm00> enemy = place(0x200);
        ASSERT_TRUE(enemy);
        enemy->setAction(c.action, 0, c.subStep);
        f32 peak = 0;
        const bool landed = playUntil(
            [&] {
                peak = std::max(peak, enemy->pos->y);
                return !enemy->isIn(c.action) || (enemy->step.number() > 1 && enemy->pos->y < 0.01f);
            },
            400);
        EXPECT_TRUE(landed);
        EXPECT_GE(peak, c.leastPeak);
        EXPECT_LE(peak, c.mostPeak);
    }
}

// In the sand room a body knocked down over the sinking spot falls flat, as from a wall, and the spot takes him
// once he lies there; off the spot he lands and gets up as anywhere.
TEST_F(Reactions, AKnockDownOverTheSinkingSpotFallsFlatIntoIt) {
    const u16 room = Sys.currentRoom;
    Sys.currentRoom = 0x700;
    for (const bool overTheSpot : {true, false}) {
        SCOPED_TRACE(overTheSpot ? "over the spot" : "off it");
        cSceAtUnit spot;
        spot.AtInit(eSceAt_id::Pull, {}, {}, eActType::None);
        spot.AreaSet(overTheSpot ? cVec{0, 0, 3} : cVec{0, 0, -40}, 20, 10, eAreaType::Circle);
        spot.SetEnable();
        g_SceAt.addUnitData(&spot, 8);
        const ObjRef<cEm00> enemy = place(0x200);
        ASSERT_TRUE(enemy);
        enemy->setAction(DA::KnockDown);
        bool fellFlat = false;
        bool landed = false;
        const bool sank = playUntil(
            [&] {
                fellFlat |= enemy->isIn(DA::KnockFlat) && enemy->step.number() >= 4 && enemy->subStep == 1;
                landed |= enemy->isIn(DA::KnockDown) && enemy->step == 3;
                return !enemy->isIn(DA::KnockDown) && !enemy->isIn(DA::KnockFlat);
            },
            400);
        EXPECT_TRUE(sank);
        EXPECT_EQ(enemy->isIn(Em00Action::SinkInSand), overTheSpot);
        EXPECT_EQ(fellFlat, overTheSpot);
        EXPECT_EQ(landed, !overTheSpot);
        g_SceAt.delUnitData(&spot);
        g_EmManage.ReleaseEmAll();
    }
    Sys.currentRoom = room;
}

}  // namespace

namespace {

// The holds in step with the hero play a motion for each of his phases, the loop as long as his, and hit as the
// phases end, without being pulled onto him again; hold 33's loop that kills takes both into the other close.
TEST_F(Reactions, TheHoldsInStepWithTheHeroFollowHisPhases) {
    struct Case {
        DA hold;
        u32 catchType;
        s16 vital;
        std::set<u8> phases;
        s16 lost;
        EmMode endMode;
    };
    const Case cases[] = {
        {DA::HoldThrow3, 31, 100, {0, 1, 2}, 28, EmMode::Damage},
        {DA::HoldThrow3b, 33, 100, {0, 1, 2}, 8, EmMode::Normal},
        {DA::HoldThrow3b, 33, 5, {0, 1, 3}, 5, EmMode::Death},
        {DA::HoldFuseThrow, 34, 100, {0, 1, 2}, 26, EmMode::Damage},
        {DA::HoldFinisher4, 36, 100, {0, 1, 2, 3}, 40, EmMode::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hold " << c.catchType << " from " << c.vital);
        const ObjRef<cEm00> enemy = place(0x200, {0, 0, 1.2f});
        ASSERT_TRUE(enemy && hero);
        enemy->vital = enemy->vitalMax = c.vital;
        ASSERT_TRUE(hero->setCatchAct(enemy, c.catchType));
        enemy->setAction(c.hold);
        enemy->mutekiTimer = 30;
        std::set<u8> phases;
        bool heroLooped = false;
        s16 snap = 0;
        bool snappedAgain = false;  // only the common snap of the hold's start pulls him onto the hero
        const bool ended = playUntil(
            [&] {
                if (!enemy || !enemy->isIn(c.hold)) {
                    return true;
                }
                phases.insert(static_cast<u8>(enemy->step.number() / 2));
                heroLooped |= hero->step == 3;
                snappedAgain |= enemy->step.number() > 1 && enemy->actWorkS3 > snap;
                snap = enemy->actWorkS3;
                return false;
            },
            1200);
        ASSERT_TRUE(ended);
        EXPECT_EQ(phases, c.phases);
        EXPECT_TRUE(heroLooped);
        EXPECT_FALSE(snappedAgain);
        ASSERT_TRUE(enemy);
        EXPECT_EQ(c.vital - std::max<s16>(enemy->vital, 0), c.lost);
        EXPECT_EQ(enemy->mode, c.endMode);
    }
}

// A slam held on a copy of the splitting boss tries its hit in advance without cost: its source loses half the
// copy's hit once, when the hit lands, and the kill test before it takes nothing from either.
TEST_F(Reactions, ACopysHoldCostsItsSourceHalfTheHitOnce) {
    const ObjRef<cEm00> source = place(0x200, {4, 0, 4});
    auto* copy = dynamic_cast<cEm00*>(spawn({.kind = 0x201, .pos = {0, 0, 1.2f}, .angle = kPi, .variant = 0x200}));
    ASSERT_TRUE(source && copy && hero);
    copy->kind = EmId::Splitter;
    copy->bossGauge = false;
    g_EmManage.em21fSource = source.get();
    source->vital = source->vitalMax = 800;
    copy->vital = copy->vitalMax = 200;
    hero->setCatchAct(copy, 29);
    copy->setAction(DA::HoldSlam);
    play(1);
    EXPECT_EQ(source->vital, 800);
    EXPECT_EQ(copy->vital, 200);
    const ObjRef<cEm00> held = copy;
    playUntil([&] { return !held || !held->isIn(DA::HoldSlam); }, 300);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->vital, 150);
    EXPECT_EQ(source->vital, 775);
}

// Flung down by the hero, he flies armed and unhurt, flies on while he has not landed, then lies and gets up, or
// dies lying when the hold emptied him.
TEST_F(Reactions, AFlungEnemyFliesArmedThenLiesAndGetsUpOrDies) {
    struct Case {
        f32 height;
        s16 vital;
        bool flewOn;
        EmMode endMode;
    };
    const Case cases[] = {
        {0, 100, false, EmMode::Normal},
        {0, 0, false, EmMode::Death},
        {12, 100, true, EmMode::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.height << " with " << c.vital);
        const ObjRef<cEm00> enemy = place(0x200, {0, c.height, 3});
        ASSERT_TRUE(enemy);
        enemy->vital = c.vital;
        enemy->setAction(DA::FlingDown);
        bool flewOn = false;
        bool lay = false;
        bool unguarded = false;
        const bool ended = playUntil(
            [&] {
                if (!enemy->isIn(DA::FlingDown)) {
                    return true;
                }
                const u8 step = enemy->step.number();
                flewOn |= step == 4;
                lay |= step == 3;
                unguarded |= (step == 1 || step == 4) && enemy->mutekiTimer <= 0;
                return false;
            },
            600);
        ASSERT_TRUE(ended);
        EXPECT_EQ(flewOn, c.flewOn);
        EXPECT_TRUE(lay);
        EXPECT_FALSE(unguarded);
        EXPECT_EQ(enemy->mode == EmMode::Death, c.endMode == EmMode::Death);
    }
}

// From the later stages an enemy held in a slam may turn it round on the hero; before them he never does.
TEST_F(Reactions, OnlyTheLaterStagesBreakFreeOfTheSlam) {
    for (const u8 variant : {4, 5}) {
        SCOPED_TRACE(testing::Message() << "variant " << int{variant});
        bool reversed = false;
        for (int attempt = 0; attempt < 12 && !reversed; ++attempt) {
            const ObjRef<cEm00> enemy = place(0x200, {0, 0, 1.2f});
            ASSERT_TRUE(enemy && hero);
            enemy->appearVariant = variant;
            enemy->vital = enemy->vitalMax = 200;
            hero->setCatchAct(enemy, 29);
            enemy->setAction(DA::HoldSlam, 0, 1);
            playUntil([&] { return !enemy->isIn(DA::HoldSlam); }, 200);
            reversed = enemy->isIn(Em00Action::Hold77);
            if (reversed) {
                EXPECT_EQ(enemy->subStep, 1);
                EXPECT_EQ(hero->mode, PlMode::Damage);
            }
        }
        EXPECT_EQ(reversed, variant > 4);
    }
}

}  // namespace
