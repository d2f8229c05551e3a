/*
 * Drives the hero with pad input, strikes and directly started actions, and checks where he ends
 * up, what he is doing and what damage is dealt or taken. standAt gives a case a fresh start at a
 * known place. Tests of his attacks call placeTarget first and then play through fight, whose
 * callback, watchHits, reads the target. It turns lost vital into an entry in hits, then heals the
 * target and puts it back in front of him, so that hits grows into the list of powers that landed.
 */
#include "collision/damage/damage_unit.h"
#include "player/heat.h"
#include "player/pl01.h"
#include "player/skill_table.h"
#include "render/camera/cam_manager.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"

namespace {

using testing::ElementsAre;

class Hero : public FightTest {
protected:
    bool standsAgain() {
        return playUntil([&] { return hero->isIn(PlAction::Stand); });
    }

    // Leaves vital alone, so a test that measures damage sets it itself. The idle frames let him
    // come to rest before the next input.
    void standAt(const cVec& position) {
        hero->reset();
        hero->setPos(position);
        hero->rot = {};
        hero->mutekiTimer = 0;
        play(12);
    }

    // Someone to hit, who stays in front of him and takes any beating.
    void placeTarget() {
        target = spawn({.kind = 0x2a5, .pos = {0, 0, 1}, .angle = kPi, .variant = 0x2a2});
        ASSERT_NE(target, nullptr);
    }

    // Notes each attack's damage as it lands.
    void watchHits() {
        // The target loses five points for each point of an attack's power, so a loss of 15 is
        // noted as 3, comparable with the skill table. Healing it each time keeps one hit from
        // being counted into the next.
        if (const s32 lost = target->vitalMax - target->vital) {
            hits.push_back(lost / 5);
        }
        target->vital = target->vitalMax;
        target->setAction(EmMode::Normal, {});
        // Undoes any push, so that the next blow of a string finds the target at the same
        // distance.
        target->setPos(*hero->pos + cVec{0, 0, 1});
    }

    void fight(int frames, Flags<PadButton> held = {}, s8 leftY = 0) {
        // The same input is held for the whole run, so a tap takes one call with the button and
        // another without it.
        play(frames, {.buttons = held, .leftY = leftY}, [&] { watchHits(); });
    }

    cEmBase* target = nullptr;
    std::vector<s32> hits;
};

TEST_F(Hero, TheStickWalksRunsBacksAndTurns) {
    const struct {
        Input input;
        PlAction action;
        f32 leastZ, mostZ;
    } cases[] = {
        {{.leftY = 60}, PlAction::Walk, 1, 2},
        {{.leftY = 127}, PlAction::Run, 4, 6},
        {{.leftY = -127}, PlAction::BackWalk, -2, -1},
        {{.leftX = -127}, PlAction::Stand, -0.01f, 0.01f},
    };
    for (const auto& [input, action, leastZ, mostZ] : cases) {
        standAt({});
        play(29, input);
        EXPECT_TRUE(hero->isIn(action));
        EXPECT_THAT(hero->pos->z, testing::AllOf(testing::Gt(leastZ), testing::Lt(mostZ)));
    }
    // Uses the state left by the table's last row, which turned him on the spot: 29 frames at 6
    // degrees make 174, just short of the half turn where the angle could change sign.
    EXPECT_NEAR(hero->rot.y, base::radians(29 * 6), 0.01f) << "left is towards +x";

    standAt({});
    press(PadButton::L1);
    ASSERT_TRUE(standsAgain());
    // After a half turn the angle may read as plus or minus pi, hence the absolute value.
    EXPECT_NEAR(std::fabs(hero->rot.y), kPi, 0.02f);
}

TEST_F(Hero, DashesOnADoubleTapAndDodgesFourWays) {
    // Forward, a short release and forward again make the double tap; keeping the stick forward
    // afterwards turns the dash into a sprint.
    play(2, {.leftY = 127});
    play(2);
    play(1, {.leftY = 127});
    EXPECT_TRUE(hero->isIn(PlAction::Dodge) && hero->subStep == DodgeVariant::Dash);
    play(20, {.leftY = 127});
    EXPECT_TRUE(hero->isIn(PlAction::Run) && hero->subStep == RunVariant::Sprint);

    const std::pair<Input, cVec> dodges[] = {
        {{.rightY = -127}, {0, 0, -2.4f}},
        {{.rightX = -127}, {1.92f, 0, 0}},
        {{.rightX = 127}, {-1.92f, 0, 0}},
        {{.rightY = 127}, {}},
    };
    for (const auto& [flick, end] : dodges) {
        standAt({});
        play(1, flick);
        play(1);
        strike(*hero->pos, 10, 55);
        // The forward flick, with rightY at 127, passes here whatever the strike does, and its end
        // position is not compared either. The other three must shrug the strike off and land on
        // their spot.
        EXPECT_FALSE(hero->ckDamageMode() && flick.rightY <= 0) << "a dodge begins invulnerable";
        ASSERT_TRUE(standsAgain());
        if (flick.rightY <= 0) {
            EXPECT_THAT(*hero->pos, IsAt(end, 0.05f));
        }
    }
}

TEST_F(Hero, StopsAtWallsFallsFromLedgesAndHisCoatFollows) {
    const cParts* hem = hero->costumePart->getPart(20);
    const f32 hangingBehind = hero->pos->z - hem->pos->z;
    play(30, {.leftY = 127});
    // The hem lags behind while he runs towards +z, so the gap has to grow by more than 0.05 over
    // the gap at rest.
    EXPECT_GT(hero->pos->z - hem->pos->z, hangingBehind + 0.05f);
    play(90, {.leftY = 127});
    EXPECT_NEAR(hero->pos->z, 11.6f, 0.02f);

    standAt(kPlatform);
    EXPECT_FLOAT_EQ(hero->pos->y, kPlatform.y);
    play(45, {.leftY = 127});
    EXPECT_FLOAT_EQ(hero->pos->y, 0);
    // The fall must not leave the coat behind at the platform's height.
    EXPECT_LT(kelVu0LengthAB(*hem->pos, *hero->pos), 1.5f);
}

TEST_F(Hero, EachPressPlaysTheNextSkillOfItsListWithItsPowers) {
    placeTarget();
    // Goes into list 0, the one for Square without the stick. Four skills give seven entries in
    // hits, as a skill can strike more than once.
    const PL_SKILL string[] = {0, 17, 7, 58};
    for (u32 step = 0; step < std::size(string); ++step) {
        CoreSave.setCombo(0, step, string[step], 0);
    }
    for (const PL_SKILL skill : string) {
        fight(1, PadButton::Square);
        fight(1);
        EXPECT_EQ(hero->skillNo, skill);
        // The next press is held back until the blow may be cancelled into another.
        while (!hero->inWindow(PlWindow::AttackCancel)) {
            fight(1);
        }
    }
    EXPECT_THAT(hits, ElementsAre(3, 4, 4, 8, 6, 6, 10));

    const struct {
        PadButton button;
        s8 stick;
    } others[] = {{PadButton::Triangle, 0},
                  {PadButton::Cross, 0},
                  {PadButton::Square, -127},
                  {PadButton::Triangle, -127},
                  {PadButton::Cross, -127}};
    // The rows stand in the order of their lists, from 1 for Triangle to 5 for Cross with the
    // stick back. Each list gets a skill of its own, 30 plus its number, so Triangle must play 31
    // and a mix-up shows at once.
    u32 list = 1;
    for (const auto& [button, stick] : others) {
        // Long enough for the previous blow to run out, so the press opens a new string and does
        // not continue the old one.
        fight(60);
        CoreSave.setCombo(list, 0, 30 + list, 0);
        fight(2, button, stick);
        EXPECT_EQ(hero->skillNo, 30 + list++);
    }
}

// A press that comes as a blow's last hit lands is taken for the next blow of the square string within the frames
// that a press is kept, so that a player who taps again as each blow lands, every 8 or 10 frames, loses none.
TEST_F(Hero, APressAsABlowLandsIsTakenForTheNextBlow) {
    placeTarget();
    fight(1, PadButton::Square);
    for (u16 step = 1; step < 4; ++step) {
        SCOPED_TRACE(step);
        const auto& powers = pl_skill_power_tbl[ValidSkill(hero->skillNo)];
        // Unused places in a skill's row of powers are zero, so the others give the number of hits
        // to wait for.
        const auto hitCount = std::ranges::count_if(powers, [](s32 power) { return power != 0; });
        int landed = 0;
        for (bool was = false; landed < hitCount && !hero->inWindow(PlWindow::AttackCancel);) {
            fight(1);
            const bool hitting = hero->inWindow(PlWindow::HitA | PlWindow::HitB);
            // Counts the frames in which a hit window opens, so a window that stays open for
            // several frames counts once.
            landed += hitting && !was;
            was = hitting;
        }
        ASSERT_EQ(landed, hitCount);
        fight(1, PadButton::Square);
        fight(2);
        // The first press made step 1, so after the second, with step at 1, the combo stands at 2.
        EXPECT_EQ(hero->comboStep, step + 1);
    }
}

TEST_F(Hero, HoldingTheButtonChargesForFortyFramesAtMost) {
    placeTarget();
    CoreSave.setCombo(1, 0, 46, 0);
    for (const int held : {1, 100}) {
        standAt({});
        fight(held, PadButton::Triangle);
        fight(60);
    }
    // A tap gives 16 and a hold of 100 frames gives 64, four times as much. The count of charged
    // frames stops at 40, so the other 60 add nothing.
    EXPECT_THAT(hits, ElementsAre(16, 64));
    EXPECT_EQ(hero->chargeFrames, 40);
}

TEST_F(Hero, OnlyAnOpenWindowCancelsABlow) {
    press(PadButton::Square);
    play(2);
    // The same flick comes twice: here the window is still shut and the blow goes on, while later,
    // with it open, it becomes a dodge.
    play(1, {.rightY = -127});
    EXPECT_TRUE(hero->isIn(PlAction::Combo));
    ASSERT_TRUE(playUntil([&] { return hero->inWindow(PlWindow::DodgeCancel); }));
    play(1, {.rightY = -127});
    EXPECT_TRUE(hero->isIn(PlAction::Dodge));
}

TEST_F(Hero, HeatModeNeedsAFullGaugeAndBurnsItOff) {
    // The gauge is full at 120: with 119 the button does nothing, and the single point added below
    // makes the difference.
    g_HeatSys.AddHeatGage(119);
    press(PadButton::R2);
    EXPECT_TRUE(hero->isIn(PlAction::Stand));
    g_HeatSys.AddHeatGage(1);
    play(1);
    press(PadButton::R2);
    ASSERT_TRUE(playUntil([] { return g_HeatSys.heatMode; }));

    const s16 vital = hero->vital;
    play(60);
    strike(*hero->pos, 50, 55);
    EXPECT_EQ(hero->vital, vital);
    // With the 60 frames above, the mode has lasted at least 290 and must still be on. It then has
    // 20 more in which to end.
    play(230);
    EXPECT_TRUE(g_HeatSys.heatMode);
    ASSERT_TRUE(playUntil([&] { return hero->isIn(PlAction::HeatEnd); }, 20));
    ASSERT_TRUE(standsAgain());
    EXPECT_EQ(g_HeatSys.heatGage, 0);
    EXPECT_TRUE(hero->plFlag.has(PlFlag::NormalAura) && !hero->plFlag.has(PlFlag::HeatMode));
}

TEST_F(Hero, EachAttackKindHasItsReaction) {
    using enum PlDamageAction;
    const std::pair<s16, PlDamageAction> cases[] = {{61, LightFlinch}, {55, MediumFlinch}, {73, Stagger},
                                                    {62, KnockDown},   {78, BigShock},     {60, Dizzy},
                                                    {81, Dizzy}};
    for (const auto& [kind, reaction] : cases) {
        standAt({});
        hero->vital = 100;
        // Cleared along with vital, so that the strike before has no say in this reaction.
        hero->staggerTimer = 0;
        strike(*hero->pos, 40, kind);
        EXPECT_TRUE(hero->isIn(reaction)) << kind;
        ASSERT_TRUE(standsAgain()) << kind;
        // 45% of 40 is 18, and the tolerance of 1 leaves room for rounding. It is read once he
        // stands, when the deferred part has come off too.
        EXPECT_NEAR(hero->vital, 100 - 18, 1) << kind << ": at level 1 he takes 45%, a deferred quarter included";
        EXPECT_GT(g_HeatSys.heatGage, 0);
    }
}

TEST_F(Hero, RecoveringFromAFallSavesTheDeferredDamage) {
    strike(*hero->pos, 40, 62);
    // Read straight after the strike, before the deferred part is taken. Getting up with Circle
    // must leave it at this value.
    const s16 vital = hero->vital;
    ASSERT_TRUE(playUntil([&] { return hero->inWindow(PlWindow::MoveCancel); }));
    press(PadButton::Circle);
    EXPECT_TRUE(hero->isIn(PlAction::Dodge));
    ASSERT_TRUE(standsAgain());
    EXPECT_EQ(hero->vital, vital);
}

TEST_F(Hero, AHealthyHeroSurvivesOneHugeHitButNotTheNext) {
    strike(*hero->pos, 30000, 55);
    // A hit far beyond his vital is cut so that 1 is left. From there the weakest strike kills,
    // and its kind, 62, the one that knocks down above, picks the matching death.
    EXPECT_EQ(hero->vital, 1);
    ASSERT_TRUE(standsAgain());
    strike(*hero->pos, 1, 62);
    EXPECT_TRUE(hero->inAction(PlMode::Death, PlDeathAction::KnockedDown));
    EXPECT_TRUE(playUntil([] { return Sys.gameFlags.has(GameFlag::GameOver); }, 50));
}

TEST_F(Hero, InFirstPersonHeIsUnseenAndTheRightStickOnlyLooks) {
    CamManager.reset();
    CamManager.plCamera.cameraMode = PlCameraMode::Eye;
    CamManager.plCamera.position = {0, 1.6f, 0.1f};
    // In the normal view this flick is a backward dodge; here he has to stay standing.
    play(1, {.rightY = -127});
    EXPECT_TRUE(hero->isIn(PlAction::Stand));
    EXPECT_EQ(hero->alpha(), 0);
    EXPECT_EQ(hero->costumePart->alpha(), 0);

    CamManager.plCamera.cameraMode = PlCameraMode::Follow;
    play(1);
    EXPECT_EQ(hero->alpha(), 1);
}

TEST_F(Hero, EverySkillAndActionReachesItsEnd) {
    placeTarget();
    const auto runsOut = [&](const std::function<bool()>& done) {
        // One frame goes by first, so that a state from before the action is not taken for its
        // end.
        play(1);
        const bool ended = playUntil(done);
        const bool finite = std::ranges::all_of(hero->partsTable, [](cParts* part) { return VecIsFinite(*part->pos); });
        const bool visible = !hero->objFlag.has(ObjFlag::Hidden);
        // Comes after the readings above, since it resets the hero they are taken from.
        standAt({});
        return ended && finite && visible;
    };
    const auto standing = [&] { return hero->isIn(PlAction::Stand); };

    // The two outside the table act as skill 0.
    for (PL_SKILL skill = -1; skill <= kSkillCount; ++skill) {
        CoreSave.record->combo[0].skill[0] = skill;
        hits.clear();
        fight(1, PadButton::Square);
        fight(60);
        std::vector<s32> powers;
        // Drops the zero places and keeps the order, which leaves just the powers that should have
        // landed.
        std::ranges::remove_copy(pl_skill_power_tbl[ValidSkill(skill)], std::back_inserter(powers), 0);
        EXPECT_EQ(hits, powers) << "skill " << skill;
        EXPECT_TRUE(runsOut(standing)) << "skill " << skill;
    }

    for (u8 variant = 0; variant < 4; ++variant) {
        // Runs up to and including Count, so one number past the last real action is tried as
        // well.
        for (u8 action = 0; action <= base::toNumber(PlAction::Count); ++action) {
            hero->start(PlAction{action}, variant);
            // Some actions hold a pose and do not return to Stand, so that counts as an end too.
            EXPECT_TRUE(runsOut([&] { return standing() || hero->ckEventPose(); })) << "action " << +action;
        }
        for (u8 action = 0; action <= base::toNumber(PlDamageAction::Count); ++action) {
            hero->start(PlDamageAction{action}, variant);
            EXPECT_TRUE(runsOut(standing)) << "damage action " << +action;
        }
        // The variant doubles as the number of the death action. He does not get up from these, so
        // the end is the Done step.
        hero->start(PlDeathAction{variant}, variant);
        EXPECT_TRUE(runsOut([&] { return hero->step == PlStep::Done; }));
    }

    hero->SubscreenMotSet(68);
    EXPECT_TRUE(runsOut([&] { return hero->step == SubScreenStep::Idle; }));
    for (const auto hook :
         {+[](pl00& hero) { hero.SetCannonReflect(0); }, +[](pl00& hero) { hero.SetCannonDamage(); }}) {
        // The unary plus in the list turns both lambdas into plain function pointers. Without it
        // each would have a type of its own, and the braces could not form one list.
        hook(*hero);
        EXPECT_TRUE(runsOut([&] { return hero->step == CannonStep::Idle; }));
    }
}

}  // namespace
