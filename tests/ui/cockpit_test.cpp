#include "ui/cockpit/cockpit.h"

#include "core/objects/object_list.h"
#include "core/package.h"
#include "game/game.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_base.h"
#include "scenario/progress/core_save.h"
#include "ui/cockpit/scene_widgets.h"
#include "ui/layout/id_manager.h"
#include "ui/text/message.h"
#include "ui/ui_test.h"

namespace {

using testing::ElementsAre;

constexpr Region kTopLeft{0, 0, 400, 100};
constexpr Region kMiddle{100, 140, 400, 360};

class Target : public cOmBase {
public:
    Target(eObjId id = 0x300, const cVec& position = {}, RadarKind mark = RadarKind::None) {
        objId = id;
        vital = vitalMax = 100;
        raderType = base::toNumber(mark);
        *pos = position;
    }
    void move() override {}
};

class CockpitTest : public UiTest {
protected:
    cCockpit& hud = *Cockpit;

    // The length of the run of bright green from the start of the health bar.
    static int healthPixels(const Picture& shown) {
        const auto isGreen = [&](int x) { return (shown.at(x, 404) >> 8 & 0xff) > (shown.at(x, 404) & 0xff) + 60; };
        int x = 92;
        while (isGreen(x)) {
            ++x;
        }
        return x - 90;
    }

    void openRoulette(s32 count, u16 start) {
        std::array<Bytes, 40> icons;
        std::array<s16, 40> values;
        std::array<u8, 40> flags{0, 0, cCockRoulette::kNotSelectable};
        for (s16 i = 0; i < 40; ++i) {
            icons[i] = PackageEntry(Sys.langBin, i % 31);
            values[i] = static_cast<s16>(100 + i);
        }
        hud.roulette.set(icons.data(), values.data(), flags.data(), count, start);
        play(10);
    }
};

TEST_F(CockpitTest, ThePlayerBarFollowsDamageAndHeat) {
    CoreSave.setVital(CoreSave.getVitalMax());
    CoreSave.addKyrItem(1);
    play(2);
    const int full = healthPixels(picture("bar_full"));
    CoreSave.setVital(CoreSave.getVitalMax() / 2);
    play(1);
    const cIDWork& frame = hud.plBar.element(PlayerBarId::HealthFrame);
    EXPECT_EQ(frame.localY - frame.param->y, 5);
    play(14);
    EXPECT_NEAR(healthPixels(picture("bar_hurt")), full / 2, 2);

    g_HeatSys.AddHeatGage(500);
    play(1);
    EXPECT_NEAR(hud.plBar.element(PlayerBarId::TensionFill).scaleX, 0.1f, 1e-4f);
    play(80);
    EXPECT_TRUE(hud.plBar.element(PlayerBarId::TensionFull).shown());
    EXPECT_EQ(countDrawn(picture("bar_heat"), {0, 0, 20, 20}), 0);
    CoreSave.setVital(10);
    play(15);
    EXPECT_GT(countDrawn(picture("bar_low"), {0, 0, 20, 20}), 300);
}

TEST_F(CockpitTest, ALevelChangeWaitsForTheOldEmblem) {
    const auto shownEmblem = [&] {
        s32 index = 0;
        while (index < kEmblemCount && !hud.plBar.element(Nth(PlayerBarId::Emblems, index)).shown()) {
            ++index;
        }
        return index;
    };
    for (const auto& [level, emblem] : {std::pair(3, 2), {5, 3}, {2, 1}}) {
        CoreSave.setGameLevel(level);
        EXPECT_GT(playUntil([&] { return shownEmblem() == emblem; }), 5);
        play(25);
        picture("level_" + std::to_string(level));
    }
}

TEST_F(CockpitTest, MoneyCountsUpAfterItsPopUpAndDropsAtOnce) {
    const s32& shown = hud.printData.element(MoneyId::Counter).number;
    const s32 start = shown;
    CoreSave.addGold(1234);
    CoreSave.setKeyNum(2);
    CoreSave.setKeyCardNum(1);
    play(20);
    EXPECT_EQ(shown, start);
    picture("money");
    std::vector<s32> steps;
    for (int i = 0; i < 7; ++i) {
        play(1);
        steps.push_back(shown - start);
    }
    EXPECT_THAT(steps, ElementsAre(1000, 1100, 1200, 1210, 1220, 1230, 1231));
    CoreSave.subGold(1000);
    play(2);
    EXPECT_EQ(shown - start, 234);
}

TEST_F(CockpitTest, TheRadarPlotsInTheHerosFrameAndPointsAtWhatIsBeyond) {
    pl00 hero;
    Sys.player = &hero;
    *hero.pos = {10, 0, 10};
    hero.rot.y = kHalfPi;
    Target ahead(0x200, {27, 0, 10}, RadarKind::Elite);
    Target leftAndAbove(0x300, {10, 4, 1.5f}, RadarKind::Neutral);
    Target farRight(0x200, {10, 0, 90}, RadarKind::Boss);
    Target farWeapon(0x300, {10, 0, 90}, RadarKind::Weapon);
    Target unmarked(0x200, {11, 0, 10});
    for (cObj* object : {&ahead, &leftAndAbove, &farRight, &farWeapon, &unmarked}) {
        objbaseArray.add(object);
    }
    play(1);

    const auto blips = hud.rader.plotted();
    ASSERT_EQ(blips.size(), 3u);
    EXPECT_NEAR(blips[0].x, 455, 0.01f);
    EXPECT_NEAR(blips[0].y, 65 - 38, 0.01f);
    EXPECT_NEAR(blips[1].x, 455 - 19, 0.01f);
    EXPECT_EQ(AlphaOf(blips[1].color), 5);
    EXPECT_NEAR(blips[2].angle, kHalfPi, 0.01f);
    const Picture shown = picture("radar");
    EXPECT_THAT(shown.at(455, 27), IsColor(214, 36, 40, 12));
    EXPECT_GT(countDrawn(shown, {501, 44, 508, 60}), 0) << "the arrow";
}

TEST_F(CockpitTest, AnEnemyGaugeFacesTheCameraAndEmptiesTowardsItsLeft) {
    cIDBase& gauge = hud.emBar.generalGauge;
    gauge.worldScale = 0.00724635f;
    gauge.worldOfs = {-0.3f, 0.2f, 0};
    gauge.element(EnemyGaugeId::Life).scaleX = 0.4f;
    gauge.element(EnemyGaugeId::Shown).scaleX = 0.8f;
    const auto draw = [&](const cVec& eye, const cVec& target) {
        lookAt(eye, target);
        play(1);
        gauge.move();
        gauge.trans();
        return picture("gauge");
    };
    EXPECT_EQ(countDrawn(draw({0, 0, 5}, {0, 0, 9}), kMiddle), 0);
    const Picture shown = draw({3, 0, 4}, {0.3f, 0, 0.4f});
    EXPECT_THAT(shown.at(228, 180), IsColor(230, 190, 60, 45));
    EXPECT_THAT(shown.at(264, 180), IsColor(200, 40, 45, 45));
}

TEST_F(CockpitTest, TheBossBarsTrailHoldsAndThenGlides) {
    Target boss(0x252);
    hud.bossBar.target = &boss;
    hud.bossBar.roomInit();
    play(200);
    const cIDWork& trail = hud.bossBar.element(BossBarId::Trail);
    boss.vital = 50;
    play(41);
    EXPECT_EQ(hud.bossBar.element(BossBarId::Fill).scaleX, 0.5f);
    EXPECT_NEAR(trail.scaleX, 1, 1e-4f);
    EXPECT_GT(countDrawn(picture("boss"), kTopLeft), 5000);
    play(1);
    EXPECT_NEAR(trail.scaleX, 1 - 0.5f * 0.07f, 1e-4f);

    CoreSave.setOptionFlag();
    play(1);
    EXPECT_EQ(countDrawn(picture(), kTopLeft), 0);
    boss.markReleased();
    EXPECT_FALSE(hud.bossBar.isShown());
}

TEST_F(CockpitTest, TheLastBossLosesItsUpperSegmentFirst) {
    Target boss(0x26a);
    hud.lastBossBar.target = &boss;
    hud.lastBossBar.roomInit();
    play(200);
    const auto scaleOf = [&](LastBossBarId id) { return hud.lastBossBar.element(id).scaleY; };
    boss.vital = 75;
    play(5);
    EXPECT_EQ(std::pair(scaleOf(LastBossBarId::UpperFill), scaleOf(LastBossBarId::LowerFill)), std::pair(0.5f, 1.0f));
    EXPECT_EQ(hud.lastBossBar.element(LastBossBarId::UpperTrail).alpha(), 128);
    picture("last_boss");
    boss.vital = 25;
    play(200);
    EXPECT_EQ(std::pair(scaleOf(LastBossBarId::UpperFill), scaleOf(LastBossBarId::LowerFill)), std::pair(0.0f, 0.5f));
    EXPECT_NEAR(scaleOf(LastBossBarId::LowerTrail), 0.5f, 1e-3f);
}

TEST_F(CockpitTest, MiddleBossesStackUpAndTheOneThatIsHitComesIntoFocus) {
    Target bosses[] = {{0x208}, {0x211}, {0x270}, {0x271}, {0x272}, {0x273}};
    for (Target& boss : bosses) {
        hud.middleBoss.entryObj(&boss);
    }
    hud.middleBoss.roomInit();
    const auto inPanel = [&](u32 entry) {
        return hud.middleBoss.element(MiddleBossPanelId::Picture).texAddr ==
               IDSys->getTexAddr(eIdData::MiddleBossBars, entry);
    };
    play(20);
    EXPECT_TRUE(inPanel(5));
    bosses[2].vital = 60;
    bosses[5].vital = 10;
    play(5);
    EXPECT_TRUE(inPanel(8));
    picture("middle_bosses");

    bosses[0].dieCommon();
    play(1);
    EXPECT_TRUE(inPanel(20));
    std::for_each(bosses, bosses + 5, [](Target& boss) { boss.markReleased(); });
    play(20);
    EXPECT_EQ(countDrawn(picture(), kTopLeft), 0);
}

TEST_F(CockpitTest, TheRouletteOpensOnceAndAnswersItsChoiceForOneFrame) {
    openRoulette(5, 1);
    play(20);
    picture("roulette");
    press(Key::R1);
    play(2);
    picture("roulette_sliding");
    play(10);
    const cIDWork& plate = hud.roulette.highlightedRow().element(RouletteRowId::Plate);
    const f32 rest = plate.localX;
    press(Key::Decide);
    EXPECT_EQ(hud.roulette.getResult(), cCockRoulette::kRunning) << "entry 2 cannot be chosen";
    f32 shake = 0;
    for (int frame = 0; frame < 10; ++frame) {
        play(1);
        shake = std::max(shake, std::fabs(plate.localX - rest));
    }
    EXPECT_GT(shake, 2) << "the refused row shakes";
    play(10);
    EXPECT_EQ(plate.localX, rest);
    play(1, Key::LeftStickUp);
    press(Key::Decide);
    EXPECT_EQ(hud.roulette.getResult(), 103);
    play(2);
    EXPECT_EQ(hud.roulette.getResult(), cCockRoulette::kRunning);
    picture("roulette_decided");
    play(40);
    EXPECT_EQ(hud.roulette.getResult(), cCockRoulette::kIdle);
}

TEST_F(CockpitTest, TheRouletteKeepsWithinItsList) {
    const struct {
        s32 count;
        u16 start;
        s32 result;
    } cases[] = {{5, 0, 100}, {5, 9, 100}, {40, 35, 100}, {40, 34, 134}, {0, 0, cCockRoulette::kRunning}};
    for (const auto& each : cases) {
        openRoulette(each.count, each.start);
        hud.roulette.requestStop();
        play(1);
        EXPECT_EQ(hud.roulette.getResult(), each.result) << each.count << " from " << each.start;
        hud.roulette.requestClose();
        playUntil([&] { return hud.roulette.getResult() == cCockRoulette::kIdle; });
    }
}

TEST_F(CockpitTest, PromptsShowOnlyWhileTheyAreAskedFor) {
    using Sign = cCockActButton::Sign;
    for (const Sign sign : {Sign::Circle, Sign::WiggleStick, Sign::PushDown, Sign::PushLeft}) {
        hud.actButton.shown = true;
        hud.actButton.sign = sign;
        hud.actButton.x = 200;
        hud.actButton.y = 330;
        hud.actButton.label = 0x3011 + 6;
        hud.alert.requests = cCockAlert::Icon::First | cCockAlert::Icon::Third;
        hud.printData.captionWanted = true;
        play(1);
        EXPECT_GT(countDrawn(picture("prompt_" + std::to_string(base::toNumber(sign))), kMiddle), 1000);
    }
    hud.actButton.shown = false;
    play(1);
    EXPECT_EQ(countDrawn(picture(), {100, 100, 380, 360}), 0);

    Sys.objFlags.set(StopFlag::Cockpit);
    Sys.objFlags2.set(HideFlag::Cockpit);
    hud.mess.SetMessNo(0x3007, 256, 220, 128);
    hud.mess.SetMessNo(0x3000, 256, 40, 0);
    play(1);
    const Picture line = picture("message_line");
    EXPECT_GT(countDrawn(line), 0);
    EXPECT_EQ(countDrawn(line), countDrawn(line, {0, 170, 512, 280}));
}

TEST_F(CockpitTest, NoticesComeOneAfterAnotherAndAFifthIsLost) {
    for (u16 i = 0; i < 5; ++i) {
        hud.scroll.OnScroll(i + 1, i % 2);
    }
    std::vector<u16> named;
    for (int frame = 0; frame < 700; ++frame) {
        Message.insertMessNo = 0;
        play(1);
        if (Message.insertMessNo != 0 && (named.empty() || named.back() != Message.insertMessNo)) {
            named.push_back(Message.insertMessNo);
            EXPECT_GT(countDrawn(picture("notice"), kTopLeft), 10000);
        }
    }
    EXPECT_THAT(named, ElementsAre(0x30d2, 0x3050, 0x30d4, 0x3052));
    EXPECT_EQ(countDrawn(picture(), kTopLeft), 0);
}

TEST_F(CockpitTest, TutorialPagesGrowShowTheirTextAndClose) {
    using State = cCockTutorial::State;
    hud.tutorial.TutorialON(0x2000);
    EXPECT_EQ(hud.tutorial.state, State::Closed) << "the room has not loaded them";
    hud.tutorial.roomInit();
    for (u16 page = 0; page < 6; ++page) {
        hud.tutorial.TutorialON(0x2000 + page);
        play(15);
        EXPECT_EQ(hud.tutorial.element(TutorialId::Text).messNo, 0x2006 + page);
        EXPECT_GT(countDrawn(picture("tutorial_" + std::to_string(page)), kMiddle), 50000);
        hud.tutorial.state = State::Closing;
        playUntil([&] { return hud.tutorial.state == State::Closed; });
    }
}

TEST_F(CockpitTest, GameOverLeadsToAContinueOrToTheTitle) {
    for (const bool continues : {true, false}) {
        Game = {};
        Sys.gameFlags = GameFlag::GameOver;
        play(20);
        picture("game_over_wipe");
        press(Key::Decide);
        play(40);
        EXPECT_EQ(hud.gameOver.state, cCockGameOver::State::Choosing);
        press(continues ? Key::Left : Key::Right);
        picture("game_over");
        press(Key::Decide);
        playUntil([] { return !Sys.gameFlags.has(GameFlag::GameOver); });
        EXPECT_EQ(Game.state, cGame::State::RoomRelease);
        EXPECT_EQ(Sys.gameFlags.has(GameFlag::Continuing), continues);
        EXPECT_EQ(Game.continueCount, continues ? 1 : 0);
    }

    CoreSave.setGameFlag(ProgressFlag::ArenaBattle);
    Sys.gameFlags = GameFlag::GameOver;
    Sys.nextAngle = 2;
    play(60);
    picture("game_over_arena");
    press(Key::Right | Key::Decide);
    playUntil([] { return !Sys.gameFlags.has(GameFlag::GameOver); });
    EXPECT_EQ(Sys.nextAngle, 2);
}

TEST_F(CockpitTest, TheSceneWidgetsKnowTheTitleRoom) {
    Sys.objFlags2.set(HideFlag::Cockpit);
    cCockEventEdge edge;
    cCockSkipIcon icon(eIdData::System, system_set::kMoney);
    icon.init();
    const auto draw = [&](cCockBase& widget) {
        play(1);
        widget.move();
        widget.trans();
        return picture();
    };
    EXPECT_EQ(countDrawn(draw(edge)), 512 * (4 + 3));
    icon.requested = true;
    EXPECT_GT(countDrawn(draw(icon)), 0);
    EXPECT_EQ(countDrawn(draw(icon)), 0);

    const f32 usualX = icon.element(SkipIconId::Root).dispX;
    Sys.currentRoom = kStartRoom;
    EXPECT_EQ(countDrawn(draw(edge)), 0);
    icon.move();
    EXPECT_EQ(icon.element(SkipIconId::Root).dispX, usualX - 130);
}

TEST_F(CockpitTest, TheLoadingBarGrowsAndSlidesAway) {
    hud.loading.roomInit();
    const cIDWork& sweep = hud.loading.element(LoadingId::Sweep);
    const auto run = [&](int frames) {
        for (; frames > 0; --frames) {
            hud.loading.move();
        }
        return std::pair(base::toInt(sweep.localX - sweep.param->x), base::toInt(sweep.sizeX));
    };
    EXPECT_EQ(run(10), std::pair(76, 256));
    EXPECT_EQ(run(44), std::pair(0, 153));
    beginFrame();
    hud.loading.trans();
    EXPECT_EQ(countDrawn(picture("loading")), 512 * 448);
}

TEST_F(CockpitTest, RoomChangesLeaveThePoolAsItWas) {
    const std::pair resident(IDSys->blockNum, IDSys->workNum);
    for (int room = 0; room < 30; ++room) {
        hud.roomInit();
        for (cCockBase* widget : std::initializer_list<cCockBase*>{&hud.lastBossBar, &hud.bossBar, &hud.middleBoss,
                                                                   &hud.middleBoss, &hud.tutorial}) {
            widget->roomInit();
        }
        hud.item.LoadTicket();
        hud.item.ticketCount = 12;
        Message.create(0x2000);
        play(1);
        EXPECT_EQ(IDSys->blockNum, resident.first + 10);

        hud.roomRelease();
        IDSys->compactWork();
        RoomHeap.reset();
        EXPECT_EQ(std::pair(IDSys->blockNum, IDSys->workNum), resident);
        play(1);
        picture();
    }
}

TEST_F(CockpitTest, AnAnimationThatNeverEndsHoldsNobodyUp) {
    const auto paramOf = [](cIDWork& element) -> cIDParam& { return const_cast<cIDParam&>(*element.param); };
    using State = cCockTutorial::State;
    hud.tutorial.roomInit();
    paramOf(hud.tutorial.element(TutorialId::Root)).scaleX = 1e6f;
    hud.tutorial.TutorialON(0x2000);
    playUntil([&] { return hud.tutorial.state == State::Shown; });
    hud.tutorial.element(TutorialId::Root).scaleX = 1e6f;
    hud.tutorial.state = State::Closing;
    playUntil([&] { return hud.tutorial.state == State::Closed; });

    paramOf(hud.gameOver.element(GameOverId::Banner)).flags.clear(IdFlag::ColorOn);
    Sys.gameFlags.set(GameFlag::GameOver);
    play(40);
    press(Key::Decide);
    EXPECT_GT(playUntil([] { return !Sys.gameFlags.has(GameFlag::GameOver); }), 200);
}

TEST_F(CockpitTest, WithoutItsLayoutsItDrawsNoneAndNothingWaitsForThem) {
    SearchData(Sys.langBin, "IDD").write<u32>(0, 0);
    bindSystemData();
    mountDisc({});
    hud.tutorial.roomInit();
    hud.scroll.OnScroll(0, 0);
    CoreSave.setGameLevel(5);
    play(200);
    EXPECT_EQ(countDrawn(picture(), {100, 0}), 0);
    Sys.gameFlags.set(GameFlag::GameOver);
    play(40);
    press(Key::Decide);
    playUntil([] { return !Sys.gameFlags.has(GameFlag::GameOver); });
}

}  // namespace
