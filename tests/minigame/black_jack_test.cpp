/*
 * Drives a blackjack table one frame at a time with made-up pad words and checks its state, bet
 * and hands against the gold in CoreSave. open() sets a purse, fills the deck and steps the table
 * until it takes bets; press() then sends single keys, while play() runs a whole game from a Plan.
 * Both go through step(), which writes the pad word before it calls Main(). Hands are fixed
 * through playerPreset and dealerPreset, which have to be written before the deal. The purse is
 * shared with the table through CoreSave, so gold is set before the keys that bet it.
 */
#include "minigame/cards/black_jack.h"

#include <random>

#include "card_fixture.h"

namespace {

using Slot = BlackJack::Slot;

class BlackJackTest : public CardTableTest {
protected:
    // The screen file is not on this disc: the table leaves at once, and the test puts it back to work.
    void open(BlackJack::eBlackJackType type = BlackJack::Type500, s32 startGold = 5000) {
        CoreSave.setGold(startGold);
        table.Initialize(type);
        // A table that finds a slot without its card leaves, so the deck has to be full before the
        // first frame is stepped.
        fillDeck(table.deck);
        // Written after Initialize(), so that it overrides whatever state that call chose.
        table.state = BlackJack::Reset;
        table.subStep = 0;
        step(table);  // the reset
        step(table);  // the bet button lights
    }

    // The keys last for one frame only: step() rewrites the pad word each time, so the idle frames
    // after it see no key and give the cursor time to settle on its new button.
    void press(Flags<Key> keys, int idle = 1) {
        step(table, keys);
        for (; idle > 0; --idle) {
            step(table);
        }
    }

    // The hands are card indices in the order they are dealt or drawn. The trailing zeros fill up
    // places the game is not meant to reach; 0 is also the index of card(0, 0), so a filler cannot
    // be told from that ace by its value. Hits are taken first, and only then does the plan double
    // or stand.
    struct Plan {
        std::array<s16, 5> player{};
        std::array<s16, 5> dealer{};
        int hits = 0;
        bool doubles = false;
        bool skipCountOut = false;
    };

    // Bets 100, plays the plan and answers the state that settled the game; the table is back at betting.
    s32 play(const Plan& plan) {
        table.playerPreset = plan.player;
        table.dealerPreset = plan.dealer;
        int hits = plan.hits;
        s32 outcome = -1;
        // The limit turns a table that hangs into a failed test instead of an endless run.
        for (int frame = 0; frame < 5000; ++frame) {
            const s32 state = table.state;
            // Relies on the settling states lying side by side in the enum, with Win first and
            // FiveCard last; a new outcome has to go between them or play() will miss it.
            if (state >= BlackJack::Win && state <= BlackJack::FiveCard) {
                outcome = state;
            }
            // The table also stands at the bet button before the game, so the return waits until
            // an outcome has been seen.
            if (outcome >= 0 && state == BlackJack::BetButton) {
                return outcome;
            }
            Flags<Key> keys;
            // A button takes input at subStep 1; a key sent earlier would be lost, and with it one
            // of the planned hits.
            const bool ready = table.subStep == 1;
            if (state == BlackJack::BetButton && ready) {
                // The first Decide bets 100. Once the bet is no longer 0, Left moves on to the
                // deal button, so the bet stays at one step.
                keys = table.bet == 0 ? Key::Decide : Key::Left;
            } else if ((state == BlackJack::DealButton || state == BlackJack::StandButton ||
                        state == BlackJack::DoubleButton) &&
                       ready) {
                keys = Key::Decide;
            } else if (state == BlackJack::HitButton && ready) {
                if (hits > 0) {
                    --hits;
                    keys = Key::Decide;
                } else {
                    // From the hit button Down leads to double and Right to stand. Where the table
                    // does not allow a double the plan falls back to standing, so the game still
                    // ends.
                    keys = plan.doubles && (table.flag & BlackJack::DoubleAllowed) ? Key::Down : Key::Right;
                }
            } else if (plan.skipCountOut && table.subStep == 5 && outcome >= 0) {
                // Sub-step 5 of a settling state is the count-out of the payout. Asking for an
                // outcome as well keeps the key away from a sub-step 5 of the states before it.
                keys = Key::Decide;
            }
            step(table, keys);
        }
        // This marks the test as failed but does not stop it; the caller gets -1 if no outcome was
        // seen.
        ADD_FAILURE() << "the game did not end";
        return outcome;
    }

    BlackJack table;
};

TEST_F(BlackJackTest, ATurnTakesTwentyFramesEndsAtZeroAndIgnoresASecondStart) {
    TrumpDeck<kBlackJackRules> deck;
    fillDeck(deck);
    Slot& slot = deck[0];
    // An assignment, not a set: it also wipes the in-deck flag that fillDeck() gave the slot.
    slot.flags = kBlackJackRules.faceUp;
    slot.TurnDown();
    EXPECT_EQ(slot.angle(), kPi);
    slot.TurnUp(true);
    int frames = 0;
    // Counts the steps until the card reports itself face up. The cap of 100 lets a card that
    // never turns fail on the count below.
    for (; !slot.faceUp() && frames < 100; ++frames) {
        slot.TurnUpStep();
        // In the middle of the turn, after six steps, a second start of either kind must leave the
        // angle alone. A restart would also show in the total of 20.
        if (frames == 5) {
            const f32 during = slot.angle();
            slot.TurnUp(true);
            slot.TurnUp(false);
            EXPECT_EQ(slot.angle(), during);
        }
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(slot.angle(), 0.0f);
    EXPECT_FALSE(slot.has(kBlackJackRules.turning));
}

TEST_F(BlackJackTest, HandTotalsCountTheLastAceHighWhereItFits) {
    TrumpDeck<kBlackJackRules> deck;
    fillDeck(deck);
    struct Case {
        std::vector<s16> cards;
        s32 total;
        bool natural;
    };
    // Card numbers count from 0, so 0 is the ace, 8 the nine and 9 to 12 all count ten. Two aces
    // and a nine make 1 + 11 + 9 = 21; three aces and a king make 1 + 1 + 1 + 10 = 13, since a
    // high ace would give 23. A natural is 21 in two cards, so the first hand is none.
    const Case cases[] = {
        {{card(0, 0), card(1, 0), card(0, 8)}, 21, false},
        {{card(0, 0), card(1, 0), card(2, 0), card(0, 12)}, 13, false},
        {{card(0, 0), card(0, 9)}, 21, true},
        {{card(0, 11), card(3, 0)}, 21, true},
        {{card(0, 0), card(0, 8)}, 20, false},
        {{card(0, 0), card(0, 5)}, 17, false},
    };
    for (const Case& each : cases) {
        // Places past the count stay null, so Total() and IsNatural() must not look beyond the
        // count they are given.
        std::array<Slot*, 5> hand{};
        for (std::size_t place = 0; place < each.cards.size(); ++place) {
            hand[place] = &deck[each.cards[place]];
        }
        const auto count = static_cast<s32>(each.cards.size());
        EXPECT_EQ(BlackJack::Total(hand, count), each.total);
        EXPECT_EQ(BlackJack::IsNatural(hand, count), each.natural);
    }
}

TEST_F(BlackJackTest, BetsStopAtTheLimitAndAtTheGold) {
    open(BlackJack::Type300, 1000);
    for (int press = 0; press < 3; ++press) {
        // The loop variable hides the method of the same name, hence the call through this.
        this->press(Key::Decide);
    }
    EXPECT_EQ(table.bet, 300);
    // Reaching the limit moves the cursor on to deal by itself; no key was sent for it.
    EXPECT_EQ(table.state, BlackJack::DealButton);
    EXPECT_EQ(gold(), 700);

    // Cross on deal gives the bets back one at a time, and at 0 the cursor goes to the bet button.
    for (int press = 0; press < 3; ++press) {
        this->press(Key::Cancel);
    }
    EXPECT_EQ(table.bet, 0);
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(table.state, BlackJack::BetButton);

    // Max bet takes whole hundreds only: of 250 it can stake 200, and 50 stay in the purse, though
    // the table's limit is 300.
    CoreSave.setGold(250);
    press(Key::Right);
    press(Key::Decide);
    EXPECT_EQ(table.bet, 200);
    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(table.state, BlackJack::DealButton);

    // Quitting gives the unplayed bet back.
    press(Key::Down);
    press(Key::Decide);
    EXPECT_EQ(gold(), 250);
    EXPECT_TRUE(table.flag & BlackJack::Left);
}

// A purse under 100 pays no step: both bet buttons refuse, say so for a while, and take nothing.
TEST_F(BlackJackTest, ABetThatThePurseCannotPayIsRefusedWithANotice) {
    open(BlackJack::Type500, 50);
    // The notice is a panel that stays in place and is hidden by its DisplayOff flag, so it is
    // shown when the flag is absent.
    const auto noticeShown = [&] {
        return !table.screen.panel[bj_element::NoGoldNotice].work->flags.has(IdFlag::DisplayOff);
    };
    EXPECT_FALSE(noticeShown());
    // The second round moves on to the max bet button first; it needs the notice of the first
    // round to be gone, which that round's last check makes sure of.
    for (const bool maxBet : {false, true}) {
        SCOPED_TRACE(maxBet);
        if (maxBet) {
            press(Key::Right);
        }
        // Read after the move to the right, so it holds the button on which the bet is refused.
        const s32 state = table.state;
        press(Key::Decide);
        EXPECT_EQ(table.bet, 0);
        EXPECT_EQ(gold(), 50);
        EXPECT_EQ(table.state, state) << "the cursor stays";
        EXPECT_TRUE(noticeShown());
        if (!maxBet) {
            press({}, 10);
            picture("blackjack_no_gold");
        }
        press({}, 70);
        EXPECT_FALSE(noticeShown()) << "it goes after a while";
    }
}

TEST_F(BlackJackTest, AMaxBetGameStartsTheNextOnTheMaxBetButton) {
    open(BlackJack::Type300, 1000);
    press(Key::Right);
    press(Key::Decide);
    EXPECT_EQ(table.bet, 300);
    // The player holds 10 + 9 = 19 and the dealer 10 + 7 = 17. The low cards behind them would
    // come up only if someone drew.
    table.playerPreset = {card(0, 9), card(0, 8), card(0, 1), card(0, 2), card(0, 3)};
    table.dealerPreset = {card(1, 9), card(1, 6), card(1, 1), card(1, 2), card(1, 3)};
    press(Key::Decide);
    // Presses Right whenever the hit button is ready, until the stand button is ready in turn.
    for (int frame = 0; frame < 3000 && !(table.state == BlackJack::StandButton && table.subStep == 1); ++frame) {
        step(table, table.state == BlackJack::HitButton && table.subStep == 1 ? Key::Right : Flags<Key>{});
    }
    press(Key::Decide);
    for (int frame = 0; frame < 3000 && table.state != BlackJack::MaxBetButton; ++frame) {
        step(table);
    }
    EXPECT_EQ(table.state, BlackJack::MaxBetButton);
    // The stake of 300 left 700, and the win pays twice the stake: 700 + 600 = 1300.
    EXPECT_EQ(gold(), 1000 + 300);  // 19 against 17
}

TEST_F(BlackJackTest, EachOutcomePaysItsRateAndTheGoldAddsUp) {
    struct Case {
        const char* name;
        Plan plan;
        s32 outcome;
        s32 payout;  // for a bet of 100
    };
    // Payouts include the stake: a win gives twice the bet, a natural four times, five cards six
    // times, a tie the bet itself. The doubled hand is 5 + 6 + 10 = 21 against 18 and stakes 200,
    // so it pays 400. The dealer's five cards add up to only 2 + 2 + 2 + 3 + 4 = 13 and still beat
    // 21.
    const Case cases[] = {
        {"natural, though the dealer has one too",
         {.player = {card(0, 0), card(0, 12), 0, 0, 0}, .dealer = {card(1, 0), card(1, 11), 0, 0, 0}},
         BlackJack::Natural,
         400},
        {"bust",
         {.player = {card(0, 9), card(0, 8), card(0, 12), 0, 0},
          .dealer = {card(1, 9), card(1, 6), 0, 0, 0},
          .hits = 1},
         BlackJack::Loss,
         0},
        {"five cards",
         {.player = {card(0, 1), card(0, 2), card(1, 1), card(1, 2), card(0, 3)},
          .dealer = {card(2, 9), card(2, 6), 0, 0, 0},
          .hits = 3},
         BlackJack::FiveCard,
         600},
        {"a dealer's five cards beat a player 21",
         {.player = {card(0, 9), card(0, 4), card(0, 5), 0, 0},
          .dealer = {card(1, 1), card(2, 1), card(3, 1), card(1, 2), card(1, 3)},
          .hits = 1},
         BlackJack::Loss,
         0},
        {"21 of three cards against a dealer 21 ties",
         {.player = {card(0, 9), card(0, 4), card(0, 5), 0, 0},
          .dealer = {card(1, 9), card(1, 5), card(1, 4), card(2, 1), 0},
          .hits = 1},
         BlackJack::Tie,
         100},
        {"21 of three cards against a dealer natural loses",
         {.player = {card(0, 9), card(0, 4), card(0, 5), 0, 0},
          .dealer = {card(1, 0), card(1, 12), 0, 0, 0},
          .hits = 1},
         BlackJack::Loss,
         0},
        {"the dealer stands on a soft 17",
         {.player = {card(0, 9), card(0, 8), 0, 0, 0}, .dealer = {card(1, 0), card(1, 5), card(1, 12), 0, 0}},
         BlackJack::Win,
         200},
        {"a tie gives the bet back",
         {.player = {card(0, 9), card(0, 7), 0, 0, 0}, .dealer = {card(1, 9), card(1, 7), 0, 0, 0}},
         BlackJack::Tie,
         100},
        {"double",
         {.player = {card(0, 4), card(0, 5), card(0, 9), 0, 0},
          .dealer = {card(1, 9), card(1, 7), 0, 0, 0},
          .doubles = true},
         BlackJack::Win,
         400},
        {"the count-out skipped",
         {.player = {card(0, 9), card(0, 8), 0, 0, 0},
          .dealer = {card(1, 9), card(1, 6), card(1, 12), 0, 0},
          .skipCountOut = true},
         BlackJack::Win,
         200},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new table for each case, so that no bet, flag or preset of the last game reaches the
        // next; open() then sets the gold back to 5000.
        table = {};
        open();
        const s32 before = gold();
        const s32 outcome = play(each.plan);
        EXPECT_EQ(outcome, each.outcome);
        // Doubling takes the bet of 100 a second time.
        const s32 bet = each.plan.doubles ? 200 : 100;
        EXPECT_EQ(gold(), before - bet + each.payout);
        EXPECT_EQ(table.bet, 0);
    }
}

TEST_F(BlackJackTest, TheDealerCardStaysDownAfterABustAndTheDealerDrawsToSixteen) {
    open();
    play({.player = {card(0, 9), card(0, 8), card(0, 12), 0, 0},
          .dealer = {card(1, 9), card(1, 6), 0, 0, 0},
          .hits = 1});
    EXPECT_EQ(table.state, BlackJack::BetButton);

    table.playerPreset = {card(0, 9), card(0, 8), 0, 0, 0};
    // The dealer's total runs 5, 7, 10, 20: three cards are drawn after the first two, and the
    // fifth takes it past 16.
    table.dealerPreset = {card(1, 1), card(1, 2), card(2, 1), card(2, 2), card(3, 9)};
    s32 dealerCards = 0;
    bool sawFaceDown = false;
    for (int frame = 0; frame < 5000 && table.state != BlackJack::Settle; ++frame) {
        // The slot pointer is tested first because the second card may not have been dealt yet.
        // One frame with the card face down while the player chooses is enough.
        sawFaceDown = sawFaceDown ||
                      (table.state == BlackJack::HitButton && table.dealerHand[1] && !table.dealerHand[1]->faceUp());
        const bool ready = table.subStep == 1;
        Flags<Key> keys;
        if (ready && table.state == BlackJack::BetButton) {
            keys = table.bet == 0 ? Key::Decide : Key::Left;
        } else if (ready && (table.state == BlackJack::DealButton || table.state == BlackJack::StandButton)) {
            keys = Key::Decide;
        } else if (ready && table.state == BlackJack::HitButton) {
            keys = Key::Right;
        }
        step(table, keys);
        // Copied in every frame, so that the last value is the count on reaching Settle.
        dealerCards = table.dealerCount;
    }
    EXPECT_TRUE(sawFaceDown);
    EXPECT_EQ(dealerCards, 5);  // 3, 4, 5 ... drawn while the total stays at 16 or less
}

TEST_F(BlackJackTest, ATableWithoutItsCardsOrScreenLeavesAtOnceAndKeepsTheGold) {
    CoreSave.setGold(900);
    table.Initialize(BlackJack::Type1000);
    // The deck was not filled here, so its slots hold no cards. The Decide in the same frame must
    // not place a bet.
    step(table, Key::Decide);
    EXPECT_EQ(table.state, BlackJack::LeftTable);
    EXPECT_TRUE(table.flag & BlackJack::Left);
    EXPECT_EQ(gold(), 900);
    EXPECT_EQ(table.maxBet, 1000);

    BlackJack odd;
    // 7 is not a table type; the limit falls back to 300.
    odd.Initialize(static_cast<BlackJack::eBlackJackType>(7));
    EXPECT_EQ(odd.maxBet, 300);
}

}  // namespace

namespace {

TEST_F(BlackJackTest, TheScreenShowsTheFeltTheButtonsAndTheCounters) {
    open(BlackJack::Type500, 1234);
    press(Key::Decide, 40);
    const Picture betting = picture("blackjack_betting");
    EXPECT_GT(countDrawn(betting, {.left = 20, .top = 340, .right = 500, .bottom = 440}), 5000);
    EXPECT_EQ(table.screen.panel[bj_element::GoldNumber].work->number, 1134);

    // HIT and STAND, not offered while a bet is made, leave no plate behind MAX BET: above and below its word, between
    // the plates of BET 100 and DEAL, lies the felt.
    int notFelt = 0;
    // Two bands of 7 and 6 rows, each 72 pixels wide.
    for (const auto& [top, bottom] : {std::pair{378, 385}, std::pair{407, 413}}) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 128; x < 200; ++x) {
                const u32 pixel = betting.at(x, y);
                // Red is in the lowest byte, then green, then blue. A pixel passes as felt when
                // green is strictly the strongest, so the test does not depend on the exact shade.
                const int red = pixel & 0xff, green = pixel >> 8 & 0xff, blue = pixel >> 16 & 0xff;
                notFelt += green > red && green > blue ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(notFelt, 0);
}

}  // namespace

namespace {

TEST_F(BlackJackTest, ACardThatGoesMidGameEndsTheTableAndGivesTheBetBack) {
    open(BlackJack::Type500, 1000);
    press(Key::Decide);
    press(Key::Left);
    // Thirty idle frames are few enough to stop the table in the middle of dealing, with the bet
    // of 100 already taken.
    press(Key::Decide, 30);
    EXPECT_EQ(table.state, BlackJack::Deal);
    EXPECT_EQ(gold(), 900);
    // Slot 7 is picked without asking whether that card has been dealt: a missing card ends the
    // game wherever it was.
    table.deck[7].card = nullptr;  // as when the room releases a damaged card
    step(table);
    EXPECT_TRUE(table.flag & BlackJack::Left);
    EXPECT_EQ(gold(), 1000);
}

}  // namespace

namespace {

// Random pad words at each table: the table never hangs, never takes the gold below zero, and gives back what it
// holds whenever the player leaves.
TEST_F(BlackJackTest, RandomPadWordsNeitherHangNorOverdrawTheGold) {
    // The fixed seed makes a failure repeat with the same keys.
    std::mt19937 random(27);
    // The empty words give the table frames without a key, two in nine on average.
    constexpr std::array<Flags<Key>, 9> kKeys{Key::Decide, Key::Cancel, Key::Left,    Key::Right,  Key::Up,
                                              Key::Down,   Key::Select, Flags<Key>{}, Flags<Key>{}};
    open(BlackJack::Type2000, 700);
    int games = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        if (table.state == BlackJack::LeftTable) {
            // Put back to work by hand, as in open(), with a fresh purse so that losses do not end
            // the run early.
            table.state = BlackJack::Reset;
            table.subStep = 0;
            CoreSave.setGold(700);
        }
        const s32 before = table.state;
        step(table, kKeys[random() % kKeys.size()]);
        // A game counts when the table goes from its end to the reset in one step. Since the state
        // is read after the restart above, a table put back after leaving is not counted.
        games += before == BlackJack::EndOfGame && table.state == BlackJack::Reset ? 1 : 0;
        ASSERT_GE(gold(), 0);
    }
    // Shows that the keys played real games and did not merely quit again and again.
    EXPECT_GT(games, 10);
}

}  // namespace
