// Arena battles on a fixture ring: who the scripts bring in and when, the count of the defeated, the clock, and what
// a clear pays. The opponents are enemies of the roster, placed as the arena rooms place theirs.
#include "minigame/arena/coliseum_battle.h"

#include "core/objects/object_manager.h"
#include "disc/formats/placement_writer.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "minigame/casino_work.h"
#include "render/screen/fade.h"
#include "roomobj/om_item.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

constexpr eObjId kOpponent = 0x23f;  // a creature of the roster
// A round number, so that shares of it are easy to read: 15 percent is 15.
constexpr s16 kOpponentVital = 100;
constexpr s32 kUntilControl = 150;  // the fade, the pause and the opening

// Runs one battle against enemies placed by the test. open() clears the ring, places the opponents
// and initializes the battle; toControl() and until() step it to a known point; frames() is the
// one place where the battle's Main() runs. The tests then change the enemies, the hero or the
// clock directly and look at state, subState and startCount. startCount is the battle's running
// count, which starts with the opponents not held back and in most battles grows as others come
// in.
class ColiseumBattleTest : public FightTest {
protected:
    // Entries 0 to `entries` - 1, of which those from `firstHeld` on wait for the script.
    void open(u16 number, u8 entries, u8 firstHeld, u8 lastHeld = 0xff) {
        // Empties all the entries first, since some tests open several battles one after another
        // and old opponents would count in the new one.
        for (u8 entry = 0; entry < 64; ++entry) {
            release(entry);
        }
        battle = {};
        std::vector<disc::Placement> placements;
        for (u8 entry = 0; entry < entries; ++entry) {
            // Half a radian apart on a circle of radius 6. Entry 12 stands at 6.0, just short of
            // the full turn of 6.28, so up to 13 opponents fit without meeting entry 0.
            const f32 turn = static_cast<f32>(entry) * 0.5f;
            disc::Placement person{
                .objId = kOpponent, .position = {6 * std::sin(turn), 0, 6 * std::cos(turn)}, .setNo = entry};
            // Both ends are included. A firstHeld equal to the number of entries holds nobody
            // back, and the default lastHeld holds all from firstHeld on.
            if (entry >= firstHeld && entry <= lastHeld) {
                person.flags = EmSetFlag::HeldBack;
            }
            placements.push_back(person);
        }
        // Kept in a member, so the bytes last as long as the fixture and not just for this call.
        blob_ = disc::writePlacements(placements);
        runInTask([&] {
            g_EmSet.roomInit();
            g_EmSet.rewriteDataSet(loadBlob(blob_));
            g_EmSet.setEmAll();
        });
        play(2);
        for (cEmBase& enemy : g_EmManage.enemies()) {
            // Done before Initialize(), so that what a battle makes of the vital, such as the 15
            // percent of battle 15, is not overwritten here.
            enemy.vitalMax = enemy.vital = kOpponentVital;
        }
        // The save counts battles from 0, the battle's record from 1; the check at the end
        // confirms that the two agree.
        CoreSave.SetFightingRingEmListNo(number - 1);
        runInTask([&] { battle.Initialize(); });
        ASSERT_EQ(battle.record.number, number);
    }

    // The frame loop draws the fade, which is where it advances.
    void frames(int count, Flags<Key> pressed = {}) {
        play(count, {}, [&] {
            // Written in every frame: a key given here counts as newly pressed in each of the
            // frames, and a call without keys clears the last one.
            Sys.pad.key.keysPressed = pressed;
            battle.Main();
            Fade.draw();
        });
    }

    // Up to the frame before the first one in which the hero has control.
    void toControl() {
        for (int frame = 0; frame < kUntilControl && battle.subState != 4; ++frame) {
            frames(1);
        }
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_EQ(battle.subState, 4);
    }

    void until(ColiseumBattle::State state, s32 subState) {
        // State and subState are compared together, because a sub-state number says little without
        // its state. The cap of 1000 frames ends the wait if the battle never gets there.
        for (int frame = 0; frame < 1000 && (battle.state != state || battle.subState != subState); ++frame) {
            frames(1);
        }
        ASSERT_EQ(battle.state, state);
        ASSERT_EQ(battle.subState, subState);
    }

    static void defeat(u8 entry) {
        if (cEmBase* enemy = g_EmManage.GetEm(entry)) {
            enemy->vital = 0;
        }
    }

    // Takes the opponent out at once, without a defeat: setting the vital to 0 instead leaves him
    // in the ring to fall. The entry can be used again afterwards, which battle 17 needs to bring
    // in fifty from twelve entries.
    static void release(u8 entry) { cEmWrap(entry).release(); }

    static bool present(u8 entry) { return g_EmManage.GetEm(entry) != nullptr; }

    ColiseumBattle battle;

private:
    disc::Blob blob_;
};

TEST_F(ColiseumBattleTest, HoldsTheOpponentsUntilTheFightBegins) {
    open(1, 3, 3);
    EXPECT_TRUE(g_EmManage.holdAll);
    // Nobody is held back by the placement, so all three count from the start, even while holdAll
    // keeps them still.
    EXPECT_EQ(battle.startCount, 3);
    EXPECT_TRUE(battle.flags.has(ColiseumBattle::Flag::ControlOff));
    toControl();
    // The first frame of control is the one that lets the opponents go and gives the hero his
    // controls.
    frames(1);
    EXPECT_FALSE(g_EmManage.holdAll);
    EXPECT_FALSE(battle.flags.has(ColiseumBattle::Flag::ControlOff));
}

// One row for each kind of wave: by the timer, by kills, and when nobody is left.
struct WaveCase {
    u16 battle;
    u8 entries;
    u8 firstHeld;
    u8 lastHeld;
    int framesToWave;  // from the first frame of control
    // Empties the ring as far as this kind of wave needs; called after the first frame of control.
    void (*clearRing)(u8 entries, u8 firstHeld);
    u8 comesIn;
};

void nobody(u8, u8) {}
// Takes the first two that are present, passing over entries still held back.
void defeatTwo(u8 entries, u8) {
    for (u8 entry = 0, done = 0; entry < entries && done < 2; ++entry) {
        if (cEmBase* enemy = g_EmManage.GetEm(entry)) {
            enemy->vital = 0;
            ++done;
        }
    }
}
void defeatAll(u8 entries, u8) {
    for (u8 entry = 0; entry < entries; ++entry) {
        if (cEmBase* enemy = g_EmManage.GetEm(entry)) {
            enemy->vital = 0;
        }
    }
}

// Inherits the ring and adds the row as the parameter, so each row runs as a test of its own with
// a new fixture.
class WaveTest : public ColiseumBattleTest, public testing::WithParamInterface<WaveCase> {};

TEST_P(WaveTest, BringsTheNextOneInWhenItsTimeHasCome) {
    const WaveCase& wave = GetParam();
    open(wave.battle, wave.entries, wave.firstHeld, wave.lastHeld);
    // Taken before control, so that it holds only the opponents who were there from the start.
    const s32 before = battle.startCount;
    toControl();
    frames(1);
    wave.clearRing(wave.entries, wave.firstHeld);
    // Together with the frame above this makes framesToWave frames of control; a row with 1 adds
    // none here.
    frames(wave.framesToWave - 1);
    // Only the timer rows can be too early. In the others the wave hangs on the kills, so its
    // entry is not checked at this point.
    EXPECT_FALSE(present(wave.comesIn) && wave.clearRing == nobody && wave.framesToWave > 2)
        << "too early, battle " << wave.battle;
    // Two frames of slack: in battle 3 the opponent is still away after 301 frames of control and
    // has to be there after 303.
    frames(2);
    EXPECT_TRUE(present(wave.comesIn)) << "battle " << wave.battle;
    // Exactly one more, so a wave that brought in several at once would fail.
    EXPECT_EQ(battle.startCount, before + 1) << "battle " << wave.battle;
}

// In battle 7 entry 0 is the one held back, so the two defeated are entries 1 and 2. In battles 42
// and 36 only entry 0 starts in the ring, and its fall leaves nobody alive.
INSTANTIATE_TEST_SUITE_P(Waves, WaveTest,
                         testing::Values(WaveCase{3, 3, 2, 2, 301, nobody, 2},      // the timer
                                         WaveCase{10, 8, 1, 7, 241, nobody, 1},     // the timer, counted down
                                         WaveCase{14, 8, 1, 7, 600, nobody, 1},     // the timer, counted up
                                         WaveCase{7, 3, 0, 0, 1, defeatTwo, 0},     // two defeated
                                         WaveCase{42, 4, 1, 3, 1, defeatAll, 1},    // nobody alive
                                         WaveCase{36, 8, 1, 7, 1, defeatAll, 1}));  // either

TEST_F(ColiseumBattleTest, Battle17BringsOneAFrameAndNeverMoreThanFiveAlive) {
    // Held back from entry 0 on, so the ring starts empty and startCount at 0.
    open(17, 12, 0);
    EXPECT_EQ(battle.startCount, 0);
    toControl();
    frames(1);  // the release
    for (int frame = 0; frame < 3; ++frame) {
        const s32 before = battle.startCount;
        frames(1);
        EXPECT_EQ(battle.startCount, before + 1);
    }
    // Thirteen frames at one a frame would have brought thirteen; the count stops at five because
    // nobody has fallen.
    frames(10);
    EXPECT_EQ(ColiseumBattle::countAlive(), 5);
    EXPECT_EQ(battle.startCount, 5);
    for (u8 entry = 0; entry < 12; ++entry) {
        if (cEmBase* enemy = g_EmManage.GetEm(entry)) {
            // The battle sets its own maximum: open() had given each of them 100.
            EXPECT_EQ(enemy->vitalMax, 25);
        }
    }
    // Those who fall make way, until fifty have come.
    for (int round = 0; round < 200 && battle.startCount < 50; ++round) {
        // Each round clears the ring and gives six frames, enough for five to come in one by one.
        // From 5 to 50 takes nine such rounds; the cap of 200 is only there to end the loop.
        for (u8 entry = 0; entry < 12; ++entry) {
            release(entry);
        }
        frames(6);
    }
    EXPECT_EQ(battle.startCount, 50);
    // With the ring empty again there is room for more, so a count still at 50 shows a limit on
    // the total and not on those alive.
    for (u8 entry = 0; entry < 12; ++entry) {
        release(entry);
    }
    frames(5);
    EXPECT_EQ(battle.startCount, 50);
    EXPECT_EQ(ColiseumBattle::countAlive(), 0);
}

TEST_F(ColiseumBattleTest, ATrapTakenBringsInItsOpponentAndOneLeftLyingBringsNobody) {
    struct Case {
        u16 battle;
        u8 entries;
        u8 firstHeld;
        u8 traps;
        u8 entryOfFirstTrap;
    };
    disc::FileSet files = sampleFiles();
    // Leaves on the disc only the hero's files, the enemies' and the one pack the trap items come
    // from.
    std::erase_if(files, [](const auto& file) {
        return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") && file.first != "om/omec.dat";
    });
    mountDisc(files);
    // The frames run outside the game's task, where the items' pack could not be read: one kept item holds it.
    cObj* keeper = nullptr;
    runInTask([&] { keeper = CreateObj(0x3ec, kNoObjId); });
    ASSERT_NE(keeper, nullptr);
    // Trap n brings entry entryOfFirstTrap + n: the second trap brings entry 1 in battle 12 and
    // entry 3 in battle 27, where entries 0 and 1 fight from the start.
    for (const Case& each : {Case{12, 3, 0, 3, 0}, Case{27, 8, 2, 6, 2}}) {
        SCOPED_TRACE(each.battle);
        open(each.battle, each.entries, each.firstHeld);
        toControl();
        frames(1);
        for (u8 word = 0; word < each.traps; ++word) {
            // The battle keeps its traps in the first script words. A word that is empty or holds
            // another kind of object stops the test here, before the static_cast below relies on
            // it.
            ASSERT_NE(dynamic_cast<cOmItem*>(battle.scriptWork[word].get()), nullptr) << int(word);
        }
        const u8 second = static_cast<u8>(each.entryOfFirstTrap + 1);
        const s32 before = battle.startCount;
        // Thirty frames with every trap still lying there must bring in nobody.
        frames(30);
        EXPECT_EQ(battle.startCount, before);
        EXPECT_FALSE(present(second));

        // Marks the trap as taken directly, so the hero does not have to walk to it.
        static_cast<cOmItem*>(battle.scriptWork[1].get())->taken = 1;
        frames(2);
        EXPECT_TRUE(present(second));
        EXPECT_EQ(battle.startCount, before + 1);
        // The battle lets go of a trap once it is used, and so the same trap cannot bring its
        // opponent again.
        EXPECT_EQ(battle.scriptWork[1].get(), nullptr);
        frames(5);
        EXPECT_EQ(battle.startCount, before + 1) << "a trap brings its opponent once";
    }
}

TEST_F(ColiseumBattleTest, Battle40SendsItsGroupsInTurnAfterAPause) {
    // Entries 0 to 2 start in the ring; the ten behind them wait for their group's turn.
    open(40, 13, 3);
    toControl();
    frames(1);
    EXPECT_TRUE(g_CasinoWork.flags.has(CasinoFlag::LevelChanges));
    EXPECT_TRUE(g_CasinoWork.flags.has(CasinoFlag::OfferCommand15));
    constexpr u8 kGroupOne[] = {3, 4, 5};
    for (u8 entry = 0; entry < 3; ++entry) {
        release(entry);
    }
    // The next group comes between 40 and 50 frames after the ring is empty, so both sides of the
    // pause are tested.
    frames(40);
    EXPECT_FALSE(present(3));
    frames(10);
    for (const u8 entry : kGroupOne) {
        EXPECT_TRUE(present(entry)) << int(entry);
    }
    EXPECT_EQ(battle.startCount, 6);
    // Then 6, 7 and 8, 45 frames after the ring was empty again.
    for (const u8 entry : kGroupOne) {
        release(entry);
    }
    frames(50);
    EXPECT_TRUE(present(6) && present(7) && present(8));
    EXPECT_EQ(battle.startCount, 9);
}

TEST_F(ColiseumBattleTest, Battle16CountsEachDevilOnceWhenItFalls) {
    open(16, 3, 3);
    toControl();
    frames(1);
    for (u8 slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(present(slot));
        EXPECT_EQ(g_EmManage.GetEm(slot)->vital, g_EmManage.GetEm(slot)->vitalMax);
    }
    const s32 before = battle.startCount;
    // Nobody new comes in here, so the count can only go up for the fall itself. Three frames are
    // run to show that a devil lying there is not counted again in the next one.
    cEmWrap(0).setDead();
    frames(3);
    EXPECT_EQ(battle.startCount, before + 1);
}

TEST_F(ColiseumBattleTest, Battle15StartsAtOnePercentAndLosesWhenTimeRunsOut) {
    open(15, 3, 3);
    // The whole-number division gives 0 for a maximum under 100, so the battle keeps at least 1,
    // or the hero would start dead.
    EXPECT_EQ(hero->vital, std::max(1, hero->vitalMax / 100));
    EXPECT_EQ(battle.timeLeft, 15 * 30);
    toControl();
    for (u8 slot = 0; slot < 3; ++slot) {
        const cEmBase& enemy = *g_EmManage.GetEm(slot);
        // With the maximum of 100 from open() this is 15.
        EXPECT_EQ(enemy.vital, enemy.vitalMax * 15 / 100);
    }
    hero->mutekiTimer = 5000;  // the clock is what is tested here
    // The clock starts at 450 and loses one a frame; two frames more let the loss take effect.
    frames(15 * 30 + 2);
    EXPECT_EQ(battle.state, ColiseumBattle::State::Lost);
    frames(62);
    EXPECT_TRUE(Sys.gameFlags.has(GameFlag::GameOver));
}

TEST_F(ColiseumBattleTest, TimeUpWinsOverALastMomentKill) {
    open(4, 5, 5);
    toControl();
    battle.timeLeft = 0.5f;
    frames(1);  // the clock reaches 0
    // The kills come after the frame in which the clock ran out, so both ends are waiting when the
    // next frame decides. Sub-state 6 is time up; a win would show 5.
    defeatAll(5, 5);
    frames(1);
    EXPECT_EQ(battle.state, ColiseumBattle::State::Fight);
    EXPECT_EQ(battle.subState, 6);
}

TEST_F(ColiseumBattleTest, AFirstClearPaysItsPrizeOnceAndATimedWinGivesNoInvulnerability) {
    CoreSave.setGold(100);
    open(1, 3, 3);
    toControl();
    defeatAll(3, 3);
    frames(1);
    EXPECT_EQ(battle.subState, 5);
    EXPECT_GE(hero->mutekiTimer, 1000) << "an untimed win";
    until(ColiseumBattle::State::Clear, 2);
    EXPECT_TRUE(CoreSave.GetFightingRingClearFlag(1));
    // The purse of 100 plus a prize of 1000.
    EXPECT_EQ(CoreSave.getGold(), 1100);

    // The new battle remembers nothing of the first; only the clear flag in CoreSave tells it that
    // the prize was paid.
    open(1, 3, 3);
    toControl();
    defeatAll(3, 3);
    frames(1);
    until(ColiseumBattle::State::Clear, 2);
    EXPECT_EQ(CoreSave.getGold(), 1100) << "fought again, it pays nothing";

    open(4, 5, 5);
    toControl();
    // The untimed wins above leave a long timer on the hero, which would hide the result here if
    // it were not cleared.
    hero->mutekiTimer = 0;
    frames(1);
    defeatAll(5, 5);
    frames(2);
    EXPECT_EQ(battle.subState, 5);
    EXPECT_LT(hero->mutekiTimer, 1);
}

TEST_F(ColiseumBattleTest, TheLastOfTheFirstFortyPaysTheBonusOnceAndAButtonAddsTheRest) {
    for (u16 number = 1; number <= 40; ++number) {
        // All of the first forty are cleared but 13, so winning 13 completes them.
        CoreSave.SetFightingRingClearFlag(number, number != 13);
    }
    CoreSave.setGold(0);
    open(13, 3, 3);
    toControl();
    defeatAll(3, 3);
    frames(1);
    until(ColiseumBattle::State::Clear, 5);
    // Fifty steps of 1000 make the bonus of 50000.
    EXPECT_EQ(battle.bonusSteps, 50);
    frames(5);
    // The prize of battle 13 is 1500, and the bonus adds one step of 1000 in each frame.
    EXPECT_EQ(CoreSave.getGold(), 1500 + 5 * 1000);
    frames(1, Key::Circle);
    // One press pays the 45 steps that remain in a single frame.
    EXPECT_EQ(CoreSave.getGold(), 1500 + 50000);
    EXPECT_TRUE(CoreSave.ckGameFlag(ProgressFlag::ArenaBonusPaid));
}

// Battle 51 opens once the first fifty are cleared; its first clear unlocks the bonus movies and tells of it once.
TEST_F(ColiseumBattleTest, TheFirstClearOfTheExtraBattleUnlocksTheBonusMovies) {
    for (u16 number = 1; number <= 50; ++number) {
        CoreSave.SetFightingRingClearFlag(number, true);
    }
    CoreSave.setGameFlag(ProgressFlag::ArenaAllCleared);
    // Cleared first, so that finding it set later shows that this win did it.
    Sys.gameFlags2.clear(GameFlag2::BonusMovies);
    open(51, 1, 1);
    toControl();
    defeatAll(1, 1);
    frames(1);
    until(ColiseumBattle::State::Clear, 2);
    EXPECT_TRUE(CoreSave.ckGameFlag(ProgressFlag::ArenaExtraCleared));
    EXPECT_TRUE(Sys.gameFlags2.has(GameFlag2::BonusMovies));
    EXPECT_TRUE(battle.flags.has(ColiseumBattle::Flag::UnlockMessage));
}

}  // namespace

namespace {

TEST_F(ColiseumBattleTest, TheBarrierStrikesWhoeverReachesTheWallUnlessHeCannotBeHurt) {
    // Set by hand before Initialize(), which has to leave it in place. open() is not used, as it
    // would reset the battle and its flags and bring in opponents who could hurt the hero.
    battle.flags.set(ColiseumBattle::Flag::Barrier);
    CoreSave.SetFightingRingEmListNo(0);
    runInTask([&] { battle.Initialize(); });
    toControl();
    const s16 before = hero->vital;

    // Thirty frames of protection outlast the two that are run, so contact with the wall has to
    // cost nothing.
    hero->mutekiTimer = 30;
    cScenario::moveObjPos(hero, 11.55f, 0, 0, 0);
    frames(2);
    EXPECT_EQ(hero->vital, before) << "while he cannot be hurt";

    hero->mutekiTimer = 0;
    // Placed at the wall again, so that both halves start from the same spot and differ only in
    // the timer.
    cScenario::moveObjPos(hero, 11.55f, 0, 0, 0);
    frames(2);
    EXPECT_LT(hero->vital, before);
}

}  // namespace
