/*
 * Runs scripts, soft events and the ways back to a check point against the live scenario globals,
 * one frame at a time. ScriptTest enters a room and counts in two globals what the scripts did.
 * RestoreTest adds gains to CoreSave, takes one way back and compares the list of what is left.
 * Where a test goes on in the room that a jump leads to, followJump carries the jump out, since
 * stepping frames does not.
 */
#include "minigame/casino_work.h"
#include "room_script.h"
#include "scenario/door/door.h"
#include "scenario/save/save_manager.h"
#include "scenario/scenario_fixture.h"
#include "support/level.h"

namespace {

int ticks = 0;
int endings = 0;

// One tick for each frame that the script may run, so a held script shows as a count that stands
// still.
void tickForEver() {
    for (;;) {
        ++ticks;
        script::wait(1);
    }
}

class ScriptTest : public ScenarioTest {
protected:
    ScriptTest() {
        ticks = endings = 0;
        enterRoom(0x102);
    }

    // A freeze can sit in three flag words, in the task filter and in the hero's own Suspended
    // flag; a bit left over in one of them is enough to fail.
    bool isThawed() const {
        return Sys.objFlags.none() && Sys.objFlags2.none() && Sys.eventFlags.none() && g_Sce->taskMgr.filter.none() &&
               !hero->objFlag.has(ObjFlag::Suspended);
    }
};

TEST_F(ScriptTest, SoftEventsNestAndSetTheirOwnStops) {
    const std::tuple<eSoftEventType, u32, u32> cases[] = {
        {eSoftEventType::Freeze, 0x02540000, 0x45010040},
        {eSoftEventType::Message, 0xfed40000, 0x40000040},
        {eSoftEventType::Light, 0, 0},
        {eSoftEventType::Scene, 0xf6500000, 0x40080040},
    };
    for (const auto& [type, stops, events] : cases) {
        g_Sce->startSoftEvent(type);
        // The inner Camera event must leave no mark: after its end the flags are those of the
        // outer event again. The third end is one more than the starts and must do no harm.
        g_Sce->startSoftEvent(eSoftEventType::Camera);
        g_Sce->endSoftEvent();
        EXPECT_EQ(std::pair(Sys.objFlags.word(), Sys.eventFlags.word()), std::pair(stops, events));
        g_Sce->endSoftEvent();
        g_Sce->endSoftEvent();
        if (type == eSoftEventType::Scene) {
            Sys.objFlags2.clear(HideFlag::Cockpit);  // left to the scene
        }
        EXPECT_TRUE(isThawed()) << base::toNumber(type);
    }
}

TEST_F(ScriptTest, ACutsceneEndsTheSameWhetherItIsSkippedOrNot) {
    for (const bool skip : {false, true}) {
        script::start([] { script::cutscene([] { script::wait(100); }, [] { ++endings; }); });
        frames(5);
        EXPECT_FALSE(isThawed());
        // Unskipped, 5 + 1 + 100 frames outlast the wait of 100; skipped, 5 + 1 + 20 do not, so
        // only the skip can have ended that scene.
        press(skip ? Key::Skip : Key::Circle);
        frames(skip ? 20 : 100);
        EXPECT_TRUE(isThawed());
    }
    EXPECT_EQ(endings, 2);
}

TEST_F(ScriptTest, OnlyMarkedScriptsRunInASoftEventOrWhileTheHeroIsDown) {
    script::start(tickForEver);
    script::start([] { script::cutscene([] { script::wait(10); }); });
    frames(11);
    // The ticker was started first and got one tick in before the cutscene held it for the rest of
    // the 11 frames.
    EXPECT_EQ(ticks, 1);

    script::start([] { script::outliveHero(), tickForEver(); });
    frames(1);
    hero->vital = 0;
    ticks = 0;
    frames(5);
    // With vital at 0 only the second ticker runs, 5 ticks in 5 frames. Once vital is 1 both run,
    // so a single frame takes the count from 5 to 7.
    EXPECT_EQ(ticks, 5);
    hero->vital = 1;
    frames(1);
    EXPECT_EQ(ticks, 7);
    EXPECT_TRUE(isThawed());
}

TEST_F(ScriptTest, NamesAndIdsConvert) {
    // The low byte is the two hex digits of the name and the part above it the prefix: 0x21a is em
    // and 1a, 0x61a is el and 1a.
    EXPECT_EQ(cScenario::getObjIdFromStr("em1a"), 0x21a);
    EXPECT_EQ(cScenario::getObjIdFromStr("x"), kNoObjId);
    char name[5];
    cScenario::getStrFromObjId(name, 0x61a);
    EXPECT_STREQ(name, "el1a");
    cScenario::getStrFromObjId(name, 0x503);
    EXPECT_STREQ(name, "????");
}

// What each way back to the check point keeps of the time since.
class RestoreTest : public ScriptTest {
protected:
    static void earnThings() {
        CoreSave.addGold(500);
        CoreSave.setGameLevelPoint(2500);
        CoreSave.addKillEmNum();
        CoreSave.setSkill(7, 2);
        CoreSave.addKeyNum(1);
        CoreSave.setProgressFlag(40);
        CoreSave.SetFightingRingClearFlag(3, true);
        // The item count goes to 0 here, so a higher number afterwards comes from the way back.
        CoreSave.clearKyrItem();
    }

    // The names come out in the order of this table, which the expected strings have to follow.
    // The checks are for exact values, so gold earned twice, 1000, would count as not kept.
    static std::string kept() {
        std::string names;
        for (const auto& [name, isThere] : {std::pair{"gold ", CoreSave.getGold() == 500},
                                            {"level ", CoreSave.getGameLevel() == 2},
                                            {"kills ", CoreSave.getAllKillEmNum(2) == 1},
                                            {"skill ", CoreSave.getSkill(7) == 2},
                                            {"key ", CoreSave.getKeyNum() == 1},
                                            {"flag ", CoreSave.ckProgressFlag(40)},
                                            {"ring ", CoreSave.GetFightingRingClearFlag(3)}}) {
            names += isThere ? name : "";
        }
        return names;
    }

    // As if the door had led there.
    void followJump() {
        // A copy, because it is used again after enterRoom. The arrival is set last, since
        // enterRoom puts the hero at 100, 100.
        const DoorJump jump = Door.pending;
        enterRoom(jump.room);
        hero->setPos(jump.pos());
    }
};

TEST_F(RestoreTest, AContinueKeepsThePlayersGainsAndForgetsTheRoom) {
    hero->vital = 30;
    CoreSave.clearKyrItem();
    g_SaveManager->setRoomCheckPoint();
    earnThings();
    cScenario::setOmBreak("crate");
    hero->setPos({});
    g_SaveManager->continueGame();
    EXPECT_EQ(kept(), "gold level kills skill ");
    EXPECT_FALSE(cScenario::isOmBreak(0x102, "crate"));
    EXPECT_THAT(Sys.nextPos, IsAt({100, 0, 100}));
    // The check point was taken with vital 30 and no item, yet the continue gives 100 and 1.
    EXPECT_EQ(std::pair(CoreSave.getVital(), CoreSave.getKyrItemNum()), std::pair(100, 1));
}

TEST_F(RestoreTest, AnExtraGameKeepsItsWinningsOnlyWhenTheRoomSaysSo) {
    for (const bool keep : {false, true}) {
        hero->vital = 80;
        g_Sce->beginExtraGame(0x001, {}, 0);
        followJump();
        EXPECT_EQ(Sys.currentRoom, 0x44);
        earnThings();
        hero->vital = 20;
        g_SaveManager->setRoomCheckPoint();  // not taken during an extra game
        g_Sce->keepExtraResult = keep;
        g_Sce->endExtraGame();
        followJump();
        EXPECT_EQ(Sys.currentRoom, 0x102);
        EXPECT_THAT(*hero->pos, IsAt({100, 0, 100}));
        EXPECT_EQ(kept(), keep ? "gold level skill flag " : "skill flag ");
        EXPECT_EQ(std::pair(+hero->vital, CoreSave.getKyrItemNum()), keep ? std::pair(20, 0) : std::pair(80, 2));
    }
}

TEST_F(RestoreTest, ACasinoBattleKeepsMoneyAndRingResults) {
    g_Sce->beginCasinoBattle();
    EXPECT_TRUE(CoreSave.ckArenaBattle());
    earnThings();
    g_Sce->endCasinoBattle();
    EXPECT_EQ(kept(), "gold skill flag ring ");
    EXPECT_FALSE(CoreSave.ckArenaBattle() || Sys.gameFlags.has(GameFlag::ExtraGame));
}

TEST_F(RestoreTest, LosingTheSpecialBattleLeavesOnePointOfVital) {
    for (const bool won : {true, false}) {
        g_Sce->beginKurohukuBattle();
        followJump();
        EXPECT_EQ(Sys.currentRoom, 0x4f);
        earnThings();
        // Has to be set before the battle ends, as the end picks the vital of 100 or 1 by it.
        g_CasinoWork.flags.set(CasinoFlag::SpecialBattleWon, won);
        g_Sce->endKurohukuBattle();
        followJump();
        EXPECT_EQ(kept(), "skill ");
        EXPECT_EQ(hero->vital, won ? 100 : 1);
    }
}

TEST_F(RestoreTest, AClearSaveStartsANewGameWithItsOptions) {
    CoreSave.setGameDifficulty(eDifficulty::Easy);
    CoreSave.setClearNum(3);
    CoreSave.setPhotoView(4);
    earnThings();
    // The gains are already there when this check point is taken, yet none comes through, not even
    // the skill that the other ways back keep.
    g_SaveManager->setCheckPoint(false, nullptr, nullptr);
    g_SaveManager->newGameFromClear();
    EXPECT_EQ(kept(), "");
    EXPECT_EQ(std::pair(+CoreSave.getClearNum(), CoreSave.getKyrItemNum()), std::pair(3, 3));
    EXPECT_TRUE(CoreSave.ckPhotoView(4) && CoreSave.takeStageClearReq());
}

}  // namespace
