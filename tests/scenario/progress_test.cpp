/*
 * Checks the bookkeeping of a playthrough, from difficulty points, money and items left lying to
 * what each room remembers, by calling the objects that keep it, without running the game. The
 * tests share global state: they set the current room, the flags and the continue count by hand
 * before the calls that depend on them. A fresh record is made before each test, and where a rule
 * is hard to reach through calls the record is written directly.
 */
#include <gmock/gmock.h>

#include <random>

#include "game/game.h"
#include "minigame/casino_work.h"
#include "object/math/matrix.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class ProgressTest : public GameTest {
protected:
    ProgressTest() { newGame(eDifficulty::Normal); }

    // The difficulty has to be set before gameInit, which fills the record according to it. Tests
    // may call this again to start over on another difficulty.
    static void newGame(eDifficulty difficulty) {
        Game.continueCount = 0;
        g_CasinoWork.Init();
        CoreSave.systemInit();
        CoreSave.setGameDifficulty(difficulty);
        CoreSave.gameInit();
    }

    static ProgressRecord& record() { return *CoreSave.record; }
};

TEST_F(ProgressTest, ANewGameFollowsTheDifficulty) {
    EXPECT_THAT(record().combo[0].skill, ElementsAre(0, 4, 10, 13, 0, 0));
    EXPECT_EQ(CoreSave.getCombo(5, 0), 52);
    EXPECT_THAT(record().reelSlot, ElementsAre(1, 2, 3, 7, 14, 23, 31, 31, 31, 31));
    EXPECT_TRUE(CoreSave.ckKyrReel(11));
    EXPECT_EQ(CoreSave.getKyrItemNum(), 2);
    EXPECT_EQ(CoreSave.getVital(), 100);

    newGame(eDifficulty::Easy);
    EXPECT_EQ(CoreSave.getKyrItemNum(), 3);
    // However large the gain, points on Easy stop at 2999; on Hard, below, losses stop at 5000.
    CoreSave.addGameLevelPoint(1'000'000);
    EXPECT_EQ(CoreSave.getGameLevelPoint(), 2999);

    newGame(eDifficulty::Hard);
    CoreSave.GameLevelDown();
    CoreSave.addGameLevelPoint(-1000);
    EXPECT_EQ(CoreSave.getGameLevelPoint(), 5000);
}

TEST_F(ProgressTest, PointsMoveTheLevelAndGraceAbsorbsDrops) {
    // Grace absorbs a drop out of a level: 1000 - 500 stays at 1000 and costs one grace. A drop
    // within the level, 10 - 100, stops at 0 and costs none. One loss takes at most 1000, so 2900
    // - 5000 gives 1900. Rising into a level lands 50 beyond the sum: 900 + 100 gives 1050.
    const struct {
        s16 points, grace, change, pointsAfter, graceAfter, level;
    } cases[] = {
        {900, 2, 100, 1050, 1, 2},    {1000, 2, -500, 1000, 1, 2},  {1000, 0, -500, 500, 0, 1},
        {4000, 0, -1000, 3000, 0, 3}, {4000, 1, -1000, 4000, 0, 5}, {2900, 0, -5000, 1900, 0, 2},
        {4990, 0, 100, 4999, 0, 5},   {10, 2, -100, 0, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " + " << c.change);
        CoreSave.setGameLevelPoint(c.points);
        record().gameLevelGrace = static_cast<s8>(c.grace);
        CoreSave.addGameLevelPoint(c.change);
        EXPECT_EQ(CoreSave.getGameLevelPoint(), c.pointsAfter);
        EXPECT_EQ(record().gameLevelGrace, c.graceAfter);
        EXPECT_EQ(CoreSave.getGameLevel(), c.level);
    }
}

TEST_F(ProgressTest, InTheArenaTheLevelMovesOnlyWhenTheBattleAllowsIt) {
    CoreSave.setGameFlag(ProgressFlag::ArenaBattle);
    CoreSave.addGameLevelPoint(100);
    EXPECT_EQ(CoreSave.getGameLevelPoint(), 0);
    g_CasinoWork.flags.set(CasinoFlag::LevelChanges);
    Game.continueCount = 2;
    // With two continues a gain counts a fifth more: 101 becomes 121.2, kept as 121.
    CoreSave.addGameLevelPoint(101);
    EXPECT_EQ(CoreSave.getGameLevelPoint(), 121);
}

TEST_F(ProgressTest, MoneyIsClampedAndSixteenGainsAreListed) {
    // 1 to 17 add up to 153, so the seventeenth gain still reaches the purse though the list holds
    // only 16.
    for (s32 gain = 1; gain <= 17; ++gain) {
        CoreSave.addGold(gain);
    }
    EXPECT_EQ(CoreSave.getGold(), 153);
    EXPECT_EQ(CoreSave.getAddGoldNum(), 16);
    // Added plainly to 153 this would overflow, so the limit has to be applied without forming the
    // sum in 32 bits.
    CoreSave.addGold(INT32_MAX, true);
    EXPECT_TRUE(CoreSave.ckMoneyFull());
    EXPECT_EQ(CoreSave.getAddGoldNum(), 0);
    CoreSave.subGold(2'000'000);
    EXPECT_EQ(CoreSave.getGold(), 0);
}

TEST_F(ProgressTest, AFullItemListGivesUpItsOldestEntry) {
    const cVec pos{1.25f, 0, -3};
    const cVec rot{0, base::radians(91), 0};
    const u8 flags = 2;
    const auto leaveItem = [&] { return CoreSave.entrySaveItem(0x3c0, &pos, &rot, 7, &flags); };
    Sys.currentRoom = 0x004;
    // Nothing is kept in this room, and no serial is used up: the 128 items below get 1 to 128.
    EXPECT_EQ(leaveItem(), 0);

    Sys.currentRoom = 0x102;
    for (int i = 0; i < 128; ++i) {
        leaveItem();
    }
    // Frees the place of serial 1, which 129 then takes. With the list full again, 130 pushes out
    // serial 2, the oldest left, and so lands at index 1.
    CoreSave.deleteSaveItem(1);
    EXPECT_EQ(leaveItem(), 129);
    EXPECT_EQ(leaveItem(), 130);
    const SaveItem& item = record().saveItem[1];
    // Positions are kept in tenths and the yaw in steps of two degrees, both cut off: 1.25 becomes
    // 12 and 91 degrees becomes 45.
    EXPECT_EQ(std::tie(item.serial, item.x, item.z, item.yaw), std::tuple(130, 12, -30, 45));

    cMatrix shift;
    MtxInitTransVec(shift, {0, 2, 0});
    CoreSave.translateSaveItem(0x103, 0x102, shift);
    EXPECT_EQ(std::tie(item.room, item.y), std::tuple(0x103, 20));
}

// The sanitizer is the judge.
TEST_F(ProgressTest, ARecordOfRandomBytesIsSafeToUse) {
    std::mt19937 random(1);
    for (int round = 0; round < 50; ++round) {
        // The generator goes in by reference; a copy would fill the record with the same bytes
        // each round.
        std::ranges::generate(Bytes(&record(), sizeof(ProgressRecord)).span(), std::ref(random));
        CoreSave.addGold(5);
        CoreSave.addKyrItem(1);
        CoreSave.addKeyNum(9);
        CoreSave.addKillEmNum();
        CoreSave.addGameLevelPoint(-300);
        EXPECT_TRUE(std::isfinite(CoreSave.getGameLevelRate()));
        EXPECT_LE(CoreSave.getKyrItemNum(), 6);
        // A combo has six skills, 0 to 5, so 6 lies just past the end; the skill asked for next is
        // negative in every round.
        EXPECT_EQ(CoreSave.getCombo(round % 7, 6), 0);
        EXPECT_EQ(CoreSave.getSkill(-round - 1), kSkillNotLearned);
    }
}

TEST_F(ProgressTest, RoomsAreRememberedByTheirSaveSlot) {
    constexpr u64 kCrate = 0x6574617263;
    g_RoomSave.systemInit();
    // Enters the room, breaks the crate, enters again and asks whether the break is still known.
    const auto survivesReentry = [](u16 room) {
        g_RoomSave.setRoom(room);
        g_RoomSave.setOmBreak(kCrate);
        g_RoomSave.setRoom(room);
        return g_RoomSave.isOmBreak(kCrate);
    };
    EXPECT_TRUE(survivesReentry(0x102));
    EXPECT_FALSE(survivesReentry(0x100));
    EXPECT_FALSE(survivesReentry(0x001));
    EXPECT_FALSE(survivesReentry(0x1ff));

    Sys.currentRoom = 0x100;
    EXPECT_TRUE(g_RoomSave.isOmBreakRoom(0x102, kCrate));
    EXPECT_FALSE(g_RoomSave.isOmBreakRoom(0x204, kCrate)) << "the same slot in another stage";

    // While continuing, room 0x100 is remembered too, but 0x001 still is not.
    Sys.gameFlags.set(GameFlag::Continuing);
    EXPECT_TRUE(survivesReentry(0x100));
    EXPECT_FALSE(survivesReentry(0x001));
}

TEST_F(ProgressTest, ARoomKeepsAtMost64Enemies) {
    std::vector<EMS_RECORD> spawns(70);
    // Index 63 is the last entry kept and 64 the first one dropped, which the set numbers 5 and 6
    // make visible.
    spawns[63].setNo = 5;
    spawns[64].setNo = 6;
    g_RoomSave.setRoom(0x100);
    g_RoomSave.setEmSetData(70, spawns.data());
    EXPECT_TRUE(g_RoomSave.setEmDeadFlag(5));
    EXPECT_TRUE(g_RoomSave.getEmSetData(63)->dead);
    EXPECT_FALSE(g_RoomSave.setEmDeadFlag(6));
    EXPECT_EQ(g_RoomSave.searchEmSetData(kNoSetNo), nullptr);
    // A count beyond the array, as a damaged record might hold, must not let index 64 through.
    g_RoomSave.record().enemyCount = 200;
    EXPECT_EQ(g_RoomSave.getEmSetData(64), nullptr);
}

}  // namespace
