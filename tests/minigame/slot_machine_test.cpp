/*
 * Plays whole games on two slot machines, Slot1 and Slot2, frame by frame, and checks what they
 * draw, show and pay. The fixture supplies the disc screens, three drums, a lever and a wallet of
 * 10000; bind attaches a machine to them, and tick then feeds the keys, runs the machine and turns
 * the drums. Tests either play on from the bet or write state and subState directly to enter one
 * outcome. The wallet lives in the global CoreSave, so payouts are checked as a change in its
 * gold.
 */
#include "minigame/slot/slot1.h"
#include "minigame/slot/slot2.h"

#include <algorithm>

#include "core/random.h"
#include "disc/sample/casino/casino_content.h"
#include "object/math/scalar.h"
#include "render/scroll_array.h"
#include "scenario/progress/core_save.h"
#include "support/render_test.h"
#include "ui/ui_test.h"

namespace {

using P = SlotReelBase::ePattId;
using enum SlotReelBase::ePattId;

// Strips that hold every symbol, the big ones once (777 at 8, 7 and 2), and on which the last reel can always avoid
// a line: the room's own.
constexpr std::array<std::array<s32, 21>, 3> kStrips{{
    {3, 2, 6, 7, 5, 4, 1, 2, 0, 2, 5, 2, 3, 3, 3, 8, 3, 2, 4, 5, 4},
    {7, 1, 4, 6, 3, 3, 3, 0, 5, 2, 3, 4, 3, 4, 3, 2, 2, 5, 8, 4, 4},
    {2, 6, 0, 5, 4, 4, 3, 2, 5, 7, 2, 4, 4, 4, 5, 3, 5, 8, 3, 1, 2},
}};

// The gold taken for one coin, so a full bet of three costs 300.
constexpr s32 kPrice = 100;
// Indexed by symbol: Seven takes 5000 and Vardu 155. The 155 alone is not a multiple of ten, which
// shows what a count in tens leaves out.
constexpr std::array<s32, 6> kPayouts{5000, 2000, 155, 300, 200, 100};

// GoogleTest builds a new fixture for each test, so strips rewritten by one test do not reach the
// next. Machines made within one test share the same drums and strips.
class SlotMachineTest : public UiTest {
protected:
    SlotMachineTest() {
        // The slot screens must be on the mounted disc before bind opens the machine's screen.
        disc::FileSet files = uiFiles();
        disc::SampleDisc screens;
        disc::addSlotScreens(screens);
        files.merge(screens.build());
        mountDisc(files);
        for (objScroll*& scroll : scrolls) {
            scroll = RoomHeap.create<objScroll>();
        }
        for (std::size_t reel = 0; reel < strips.size(); ++reel) {
            std::ranges::transform(kStrips[reel], strips[reel].begin(), [](s32 symbol) { return P(symbol); });
        }
        CoreSave.setGold(10000);
    }

    // Puts a machine at the start of a visit. Price, payouts and rates are written after
    // Initialize and before visitReset, so the visit begins with them in place. A rate of 1 draws
    // its symbol in every game and 1000000 in practically none, which lets a test choose the
    // outcome without controlling the random numbers.
    template <typename Machine>
    void bind(Machine& machine, std::array<s32, 4> rates) {
        // Every layer is 0 here. A test that watches the lamps has to call SetSlotLayer again with
        // its own table after bind.
        std::array<int, 35> layers{};
        machine.SetSlotLayer(layers.data());
        machine.Initialize(3, scrolls[0], strips[0].data(), scrolls[1], strips[1].data(), scrolls[2], strips[2].data(),
                           21, scrolls[3]);
        machine.betPrice = kPrice;
        std::ranges::copy(kPayouts, machine.payout.begin());
        std::ranges::copy(rates, machine.hitRate.begin());
        machine.screen.Open(Machine::visitSetUp().screen);
        machine.visitReset();
    }

    // One frame with these keys pressed and repeating; the drums and the lever turn as the room turns them.
    template <typename Machine>
    void tick(Machine& machine, Flags<Key> keys = {}) {
        // Both key sets are overwritten on every call, so a key lasts for one frame and a tick
        // without keys releases it.
        Sys.pad.key.keysPressed = keys;
        Sys.pad.key.keysRepeatB = keys;
        beginFrame();
        // The machine runs before the drums turn, so a reel reads the angle that the test has just
        // set and not one that has moved on.
        machine.frame();
        for (objScroll* scroll : scrolls) {
            if (scroll->hasBit(objScroll::ScrollFlags::Spinning)) {
                scroll->rot.x = Adjust_theta(scroll->rot.x + scroll->rotSpeed.x);
            }
        }
    }

    // The condition is tested before each frame, so no frame is spent when it already holds. The
    // limit turns a machine that never gets there into a false answer instead of an endless loop.
    template <typename Machine>
    bool runUntil(Machine& machine, auto done, int frames = 2000) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            tick(machine);
        }
        return done();
    }

    // Bets and pulls; answers once the reels can be stopped (or, for the second machine, are stopping by themselves).
    template <typename Machine>
    void betAndSpin(Machine& machine, u16 coins) {
        // ASSERT needs a function that returns void, and a failure leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Machine::Betting && machine.subState == 1; }));
        tick(machine);
        for (u16 coin = 0; coin < coins; ++coin) {
            tick(machine, Key::Square);
        }
        // Compared before the pull, so a refused coin shows up here and not later as a wrong
        // payout.
        ASSERT_EQ(machine.betCount, coins);
        tick(machine, Key::Down);
        ASSERT_EQ(machine.state, Machine::Spin);
    }

    // The drum turned so that its reel would stop by itself at `position`.
    void setNaturalStop(s32 reel, s32 position) {
        // A reel stops by itself at the position after the one it is on, so the drum is put half a
        // position short of the wanted one. For 10 that is 9.5 positions, which the reel counts as
        // 9 and follows with 10; the half keeps rounding away from both edges.
        scrolls[static_cast<std::size_t>(reel)]->rot.x = Adjust_theta(
            (static_cast<f32>(position - 1) + 0.5f) * SlotReelBase::kPositionDegrees / SlotReelBase::kDegreesPerRadian);
    }

    // Stops the three reels in turn, each from its own natural stop; answers once the game is back at betting.
    void stopAll(Slot1& machine, std::array<s32, 3> naturalStops) {
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot1::Stopping && machine.subState == 1; }));
        constexpr std::array<Flags<Key>, 3> kKeys{Key::Square, Key::Triangle, Key::Circle};
        for (s32 reel = 0; reel < 3; ++reel) {
            // Set right before the key, because a spinning drum would have left this angle a frame
            // later. The key must bring the reel to Stopping within the same tick.
            setNaturalStop(reel, naturalStops[static_cast<std::size_t>(reel)]);
            tick(machine, kKeys[static_cast<std::size_t>(reel)]);
            ASSERT_EQ(machine.reels[static_cast<std::size_t>(reel)].state, SlotReelBase::Stopping);
        }
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot1::Betting; }));
    }

    static s32 gold() { return CoreSave.getGold(); }

    // The three drums in reel order, then the lever at index 3. They come from RoomHeap, and the
    // fixture does not delete them.
    std::array<objScroll*, 4> scrolls{};
    // Writable copies of kStrips. The reels are given pointers into them, and the small-win test
    // changes symbols in place.
    std::array<std::array<P, 21>, 3> strips{};
};

TEST_F(SlotMachineTest, TheFirstMachinesBigSymbolLandsOnlyWithinItsSlideLimitAndAMissIsAimedAtAgain) {
    Slot1 machine;
    bind(machine, {1, 1000000, 1000000, 1000000});  // 777 every game
    const s32 start = gold();

    // Three positions past 777 on every row: out of reach; nothing is paid and 777 stays drawn.
    betAndSpin(machine, 3);
    // The first reel shows 777 from stops 7, 8 and 9, on its upper, centre and lower row. From 10
    // a slide of at most 2 ends at 12, and the next chance is most of a turn away.
    stopAll(machine, {10, 9, 4});
    // A miss keeps the drawn symbol for the next game and a paid win clears it, as the check for
    // None further down shows.
    EXPECT_EQ(machine.winSymbol, Seven);
    EXPECT_EQ(gold(), start - 3 * kPrice);
    for (const SlotReel1& reel : machine.reels) {
        EXPECT_EQ(reel.slideLimit, 2);
    }

    // Stopped just before it, each reel reaches 777 on whichever row its aim takes; the line pays 5000 in hundreds.
    betAndSpin(machine, 3);
    // Each stop is one short of 777 on the centre row, so the upper row needs a slide of 0, the
    // centre 1 and the lower 2, all within the limit.
    stopAll(machine, {7, 6, 1});
    EXPECT_EQ(machine.winSymbol, None);
    // Two bets of 300 and one win: 10000 - 600 + 5000 = 14400.
    EXPECT_EQ(gold(), start - 6 * kPrice + kPayouts[0]);
}

TEST_F(SlotMachineTest, BettingLeavingAndThePayTableFollowTheirKeys) {
    Slot1 machine;
    bind(machine, {1000000, 1000000, 1000000, 1000000});
    const s32 start = gold();
    ASSERT_TRUE(runUntil(machine, [&] { return machine.subState == 1; }));
    tick(machine);
    tick(machine, Key::Down);  // no coin: no spin
    EXPECT_EQ(machine.state, Slot1::Betting);
    // Five presses meet a limit of three coins. The last two must cost nothing, so the gold falls
    // by 300 and not by 500.
    for (int coin = 0; coin < 5; ++coin) {
        tick(machine, Key::Square);
    }
    EXPECT_EQ(machine.betCount, 3);
    EXPECT_EQ(gold(), start - 3 * kPrice);
    // Cross gives back one coin as long as any is in the machine; with none left the same key ends
    // the visit, as the later presses show.
    tick(machine, Key::Cross);
    EXPECT_EQ(machine.betCount, 2);
    EXPECT_EQ(gold(), start - 2 * kPrice);

    tick(machine, Key::R1);
    EXPECT_EQ(machine.subState, 2);
    ASSERT_TRUE(runUntil(machine, [&] { return machine.subState == 3; }));
    // The machine has to find its way back to sub-state 1 after these presses with the two coins
    // still in, since the next two presses of Cross refund them.
    for (int frame = 0; frame < 12; ++frame) {
        tick(machine, Key::Triangle);
    }
    ASSERT_TRUE(runUntil(machine, [&] { return machine.subState == 1; }));

    tick(machine, Key::Cross);
    tick(machine, Key::Cross);
    EXPECT_EQ(gold(), start);
    tick(machine, Key::Cross);
    tick(machine);
    EXPECT_TRUE(machine.flag & Slot1::EndOfVisit);

    // 99 gold is one short of a coin. The visit has just ended, so visitReset is needed before the
    // machine takes bets again.
    CoreSave.setGold(kPrice - 1);
    machine.visitReset();
    ASSERT_TRUE(runUntil(machine, [&] { return machine.subState == 1; }));
    tick(machine);
    tick(machine, Key::Square);
    EXPECT_EQ(machine.betCount, 0);
    EXPECT_EQ(gold(), kPrice - 1);
}

TEST_F(SlotMachineTest, TheBonusPeriodHalvesTheRatesForTenGames) {
    Slot1 machine;
    bind(machine, {2, 1000000, 1000000, 1000000});
    machine.winLine = slot::CentreLine;
    machine.state = Slot1::Dispatch;
    // In Dispatch, subState is the distance of an outcome from WinCheck, so this subtraction
    // enters BonusStartWin without a spin. The winning line is set by hand for the same reason: no
    // win check has run to find it.
    machine.subState = Slot1::BonusStartWin - Slot1::WinCheck;
    ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot1::Betting; }));
    EXPECT_TRUE(machine.flag & Slot1::Bonus);
    EXPECT_EQ(machine.bonusCount, Slot1::kBonusGames);

    // A rate of 2 is halved to 1: 777 is drawn at once.
    betAndSpin(machine, 1);
    // The symbol is drawn by the end of the first frame after the pull.
    tick(machine);
    EXPECT_EQ(machine.winSymbol, Seven);
}

TEST_F(SlotMachineTest, PayoutsCountUpAndEndAtOnceOnAButtonOrAFullWallet) {
    struct Case {
        const char* name;
        P symbol;
        Flags<Key> skipWith;
        s32 startGold;
        s32 paid;
    };
    // Vardu counts up in 15 steps of ten, so 1000 becomes 1150 and the last 5 are dropped. Seven
    // takes 1000 to 6000 even when the count is cut short. The wallet holds 999999 at most, so the
    // last case gains nothing and must still return to betting.
    const Case cases[] = {
        {"155 in tens pays 150", Vardu, {}, 1000, 150},
        {"a face button adds the rest at once", Seven, Key::Cross, 1000, kPayouts[0]},
        {"a full wallet ends the count", Seven, {}, 999999, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Slot1 machine;
        bind(machine, {1000000, 1000000, 1000000, 1000000});
        CoreSave.setGold(each.startGold);
        machine.winLine = slot::CentreLine;
        machine.state = Slot1::Dispatch;
        machine.subState = (each.symbol == Seven ? Slot1::SevenWin : Slot1::VarduWin) - Slot1::WinCheck;
        // Step 2 is the count itself. One plain frame lets it run before the key arrives, and the
        // key must then end it within a single frame, which step 3 shows.
        ASSERT_TRUE(runUntil(machine, [&] { return machine.step == 2; }));
        tick(machine);
        tick(machine, each.skipWith);
        if (each.skipWith.any()) {
            EXPECT_EQ(machine.step, 3);
        }
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot1::Betting; }));
        EXPECT_EQ(gold(), std::min(each.startGold + each.paid, 999999));
    }
}

TEST_F(SlotMachineTest, TicketsAreCountedAndTheFirstAndTheNinthOpenTheirMessages) {
    struct Case {
        const char* name;
        s32 ticketsBefore;
        bool toldBefore;
        // The message numbers expected, in order; empty when the game must carry on without
        // opening one.
        std::vector<s32> messages;
    };
    const Case cases[] = {
        {"the first ticket ever", 0, false, {0x1001}},
        {"a third", 2, true, {}},
        {"the ninth", 8, true, {0x1003}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The ticket count and the flag are saved progress that outlives a machine, so every case
        // sets both before it starts.
        CoreSave.setCasinoTicketNum(each.ticketsBefore);
        CoreSave.setGameFlag(ProgressFlag::FirstTicket, each.toldBefore);
        Slot1 machine;
        bind(machine, {1000000, 1000000, 1000000, 1000000});
        machine.winLine = slot::CentreLine;
        machine.state = Slot1::Dispatch;
        machine.subState = Slot1::TicketWin - Slot1::WinCheck;
        std::vector<s32> seen;
        // The limit of 400 frames lets a message that never closes fail at the check for Betting.
        for (int frame = 0; frame < 400 && machine.state != Slot1::Betting; ++frame) {
            // Steps 3 and 5 are the ones in which a message stands open. Its number is read before
            // the tick, because the Circle sent there can move the machine on, and a message that
            // stays open for several frames is recorded once.
            const bool open = machine.step == 3 || machine.step == 5;
            if (open && (seen.empty() || machine.step == 5)) {
                const s32 text = machine.screen.window[slot_item::Text].work->messNo;
                if (seen.empty() || seen.back() != text) {
                    seen.push_back(text);
                }
            }
            tick(machine, open ? Key::Circle : Flags<Key>{});
        }
        EXPECT_EQ(machine.state, Slot1::Betting);
        EXPECT_EQ(CoreSave.getCasinoTicketNum(), each.ticketsBefore + 1);
        EXPECT_TRUE(CoreSave.ckGameFlag(ProgressFlag::FirstTicket));
        EXPECT_EQ(seen, each.messages);
    }
}

TEST_F(SlotMachineTest, TheWinCheckPaysTheFirstOpenLineInItsOrder) {
    using namespace slot;
    // findWin answers with a symbol's place in this list, counted from 1: Seven is 1 and Grusk 4.
    // A triple of 0 means that no open line holds a listed symbol.
    const std::array<P, 4> triples{Seven, Bar, Vardu, Grusk};
    struct Case {
        const char* name;
        // Written reel by reel, each from upper to lower, so the same {Bar, Seven, Vardu} three
        // times makes three complete rows.
        ReelRows rows;
        u16 coins;
        WinFound found;
    };
    const Case cases[] = {
        {"one coin: only the centre row",
         {{{Bar, Seven, Vardu}, {Bar, Seven, Vardu}, {Bar, Seven, Vardu}}},
         1,
         {1, CentreLine}},
        {"one coin: three on the upper row pay nothing",
         {{{Bar, Grusk, Vardu}, {Bar, Tolmera, Vardu}, {Bar, Seven, Vardu}}},
         1,
         {}},
        {"two coins: the upper row before the lower",
         {{{Bar, Grusk, Vardu}, {Bar, Tolmera, Vardu}, {Bar, Seven, Vardu}}},
         2,
         {2, UpperLine}},
        {"three coins: the falling diagonal first",
         {{{Grusk, Seven, Bar}, {Vardu, Grusk, Bar}, {Tolmera, Seven, Grusk}}},
         3,
         {4, FallingLine}},
        {"three coins: the rising diagonal",
         {{{Bar, Seven, Vardu}, {Grusk, Vardu, Tolmera}, {Vardu, Tolmera, Grusk}}},
         3,
         {3, RisingLine}},
        {"a line of an unlisted symbol",
         {{{Tolmera, Seven, Vardu}, {Tolmera, Bar, Vardu}, {Tolmera, Grusk, Bar}}},
         3,
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const WinFound found = findWin(each.rows, each.coins, triples);
        EXPECT_EQ(found.triple, each.found.triple);
        EXPECT_EQ(found.line, each.found.line);
    }
}

TEST_F(SlotMachineTest, TheSecondMachineStopsItsReelsASecondApartAndPlacesItsWinOnTheDrawnLine) {
    // One coin opens just the centre row and three open all five lines, so a 777 on another line
    // is paid in the second round but not in the first.
    for (const u16 coins : {u16{1}, u16{3}}) {
        SCOPED_TRACE(coins);
        Slot2 machine;
        bind(machine, {1, 1000000, 1000000, 1000000});  // 777 every game
        const s32 start = gold();
        betAndSpin(machine, coins);
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot2::AutoStop && machine.subState == 1; }));
        std::array<int, 3> stoppedAt{};
        int frame = 0;
        for (; frame < 400 && machine.state == Slot2::AutoStop; ++frame) {
            for (std::size_t reel = 0; reel < 3; ++reel) {
                // A 0 stands for a reel not yet seen stopping. The comparison relies on the order
                // of the states: those that follow Stop count as well, whichever one this frame
                // meets.
                if (stoppedAt[reel] == 0 && machine.reels[reel].state >= SlotReelBase::Stop) {
                    stoppedAt[reel] = frame;
                }
            }
            tick(machine);
        }
        EXPECT_EQ(stoppedAt[1] - stoppedAt[0], Slot2::kStopGap + 1);
        EXPECT_EQ(stoppedAt[2] - stoppedAt[1], Slot2::kStopGap + 1);
        const slot::ReelRows rows{machine.reels[0].rows, machine.reels[1].rows, machine.reels[2].rows};
        // linePattern is an index into this order, so the table has to match the machine's own
        // numbering of its lines.
        static constexpr std::array<slot::Line, 5> kPatternLines{slot::CentreLine, slot::UpperLine, slot::LowerLine,
                                                                 slot::FallingLine, slot::RisingLine};
        const slot::Line line = kPatternLines[machine.linePattern];
        // The 777 must stand on the drawn line even if the bet does not open that line.
        EXPECT_EQ(slot::lineSymbol(rows, line), Seven);
        const bool open = coins == 3 || line == slot::CentreLine;
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot2::Betting; }));
        // In the round with one coin, 10000 becomes 14900 if the centre was drawn and 9900
        // otherwise.
        EXPECT_EQ(gold(), start - coins * kPrice + (open ? kPayouts[0] : 0));
    }
}

// A small win pays the drawn symbol, though a chance line of another small symbol is found first; a chance line in a
// game that drew none pays its own symbol.
TEST_F(SlotMachineTest, TheSecondMachinesSmallWinPaysTheDrawnSymbol) {
    struct Case {
        const char* name;
        P drawn;
        s32 paid;
    };
    const Case cases[] = {
        {"drawn GRUSK under a chance line of VARDU", Grusk, kPayouts[Grusk]},
        {"no small symbol drawn", None, kPayouts[Vardu]},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Slot2 machine;
        bind(machine, {1000000, 1000000, 1000000, 1000000});
        betAndSpin(machine, 3);
        // The wait ends as Dispatch is entered, before it has run, so the rows and the drawn
        // symbol can still be replaced ahead of the win check.
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot2::Dispatch; }));
        // The strips are rewritten where the reels stand: the upper and centre rows, found first, show VARDU, the
        // lower row GRUSK.
        for (std::size_t reel = 0; reel < 3; ++reel) {
            // Dividing the angle by the width of a position gives the centre row's index; min
            // keeps an angle that rounds up to a full turn from giving 21. The upper row shows the
            // next index and the lower the previous one, both wrapping: at 20 they are 0 and 19.
            const s32 at = std::min(static_cast<s32>(machine.reels[reel].CurrentAngle() / (360.0f / 21)), 20);
            strips[reel][static_cast<std::size_t>((at + 1) % 21)] = Vardu;
            strips[reel][static_cast<std::size_t>(at)] = Vardu;
            strips[reel][static_cast<std::size_t>((at + 20) % 21)] = Grusk;
            machine.reels[reel].SetStrip(scrolls[reel], strips[reel].data(), 21);
            // Needed because rows keeps the symbols read before the strip was changed.
            machine.reels[reel].UpdateRows();
        }
        // Confirms the setup: Vardu is first in this list, so a 1 means that its line is found
        // ahead of the Grusk one.
        ASSERT_EQ(slot::findWin(slot::ReelRows{machine.reels[0].rows, machine.reels[1].rows, machine.reels[2].rows}, 3,
                                std::array<P, 4>{Vardu, Tolmera, Grusk, LittleZako})
                      .triple,
                  1);
        machine.winSymbol = each.drawn;
        // Taken after the bet, so the difference is the payout alone: 150 for Vardu, while the
        // amount for Grusk is a multiple of ten and stays whole.
        const s32 before = gold();
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot2::Betting; }));
        EXPECT_EQ(gold() - before, each.paid / 10 * 10);  // counted up in tens
    }
}

TEST_F(SlotMachineTest, TheSecondMachineWithoutAWinNeverShowsALineOfThree) {
    Slot2 machine;
    bind(machine, {1000000, 1000000, 1000000, 1000000});
    // Twenty bets of 300 cost 6000, which the 10000 covers even if no game wins.
    for (int game = 0; game < 20; ++game) {
        betAndSpin(machine, 3);
        ASSERT_TRUE(runUntil(machine, [&] { return machine.state == Slot2::Dispatch; }));
        // A drawn symbol may rightly form a line, so that game is passed over. The wait for
        // Betting in the next betAndSpin plays it to its end.
        if (machine.winSymbol != None) {
            continue;
        }
        const slot::ReelRows rows{machine.reels[0].rows, machine.reels[1].rows, machine.reels[2].rows};
        static constexpr P kAll[] = {Seven, Bar, Vardu, Tolmera, Grusk, LittleZako, BonusStart, BonusEnd, TreasureBox};
        EXPECT_EQ(slot::findWin(rows, 3, kAll).triple, 0) << game;
    }
}

// The line lamps that the coins light, on layers of their own: each coin opens the lines that the win check pays.
TEST_F(SlotMachineTest, EachCoinLightsTheLampsOfTheLinesItOpens) {
    struct Case {
        const char* machine;
        std::vector<s32> lineLamps;         // indices into the layer table, in the order of the coins that open them
        std::array<std::size_t, 4> litFor;  // how many of them each bet count lights
    };
    const Case cases[] = {
        {"first",
         {Slot1::FirstLineLamp, Slot1::FirstLineLamp + 1, Slot1::FirstLineLamp + 2, Slot1::FirstLineLamp + 3,
          Slot1::FirstLineLamp + 4},
         {0, 1, 3, 5}},
        {"second",
         {Slot2::CentreLineLamp, Slot2::UpperLineLamp, Slot2::LowerLineLamp, Slot2::FallingLineLamp,
          Slot2::RisingLineLamp},
         {0, 1, 3, 5}},
    };
    // The groups run from 100 to 134, which still fits the u8 of displayGroup.
    constexpr u8 kFirstGroup = 100;
    std::array<objScroll*, 35> lamps{};
    std::array<int, 35> groups{};
    for (std::size_t layer = 0; layer < lamps.size(); ++layer) {
        lamps[layer] = RoomHeap.create<objScroll>();
        lamps[layer]->displayGroup = static_cast<u8>(kFirstGroup + layer);
        // The machine is given group numbers and no pointers, so the lamps have to be in scrArray
        // for it to reach them.
        scrArray.add(lamps[layer]);
        groups[layer] = kFirstGroup + static_cast<int>(layer);
    }
    const auto check = [&](auto& machine, const Case& each) {
        // Replaces the zeros that bind passed, so it has to follow bind.
        machine.SetSlotLayer(groups.data());
        ASSERT_TRUE(runUntil(machine, [&] {
            return machine.state == std::decay_t<decltype(machine)>::Betting && machine.subState == 1;
        }));
        tick(machine);
        for (u16 coins = 0; coins <= 3; ++coins) {
            SCOPED_TRACE(coins);
            for (std::size_t lamp = 0; lamp < each.lineLamps.size(); ++lamp) {
                const bool lit = !lamps[static_cast<std::size_t>(each.lineLamps[lamp])]->objFlag.has(ObjFlag::Hidden);
                // The lamps are listed by the coin that opens them, so two coins light indices 0
                // to 2 and leave 3 and 4 dark.
                EXPECT_EQ(lit, lamp < each.litFor[coins]) << "lamp " << each.lineLamps[lamp];
            }
            // Pressed after the check, so the first pass sees a machine without coins.
            tick(machine, Key::Square);
        }
    };
    {
        SCOPED_TRACE(cases[0].machine);
        Slot1 machine;
        bind(machine, {1000000, 1000000, 1000000, 1000000});
        check(machine, cases[0]);
    }
    {
        SCOPED_TRACE(cases[1].machine);
        Slot2 machine;
        bind(machine, {1000000, 1000000, 1000000, 1000000});
        check(machine, cases[1]);
    }
}

TEST_F(SlotMachineTest, AnUnboundMachineOffersNoPrompt) {
    Slot1 first;
    // A single null drum leaves the whole machine unbound, even the first reel, whose own drum and
    // strip are good.
    first.Initialize(3, scrolls[0], strips[0].data(), nullptr, strips[1].data(), scrolls[2], strips[2].data(), 21,
                     scrolls[3]);
    EXPECT_FALSE(first.reels[0].bound());
    Slot2 second;
    // A strip length of 22 is one more than a reel accepts.
    second.Initialize(3, scrolls[0], strips[0].data(), scrolls[1], strips[1].data(), scrolls[2], strips[2].data(), 22,
                      scrolls[3]);
    EXPECT_FALSE(second.reels[0].bound());
}

}  // namespace
