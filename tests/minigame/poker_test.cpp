/*
 * Tests the poker table, from ranking a hand to playing whole games with its double-up. The
 * fixture enters the table at Reset, and play() then runs it one frame at a time: it reads the
 * state, lets keysFor() choose the answer and collects the states seen. Cards are fixed through
 * the debug preset for the deal and by replacing the hand's pointers for the double-up. Hands
 * point into the deck, so marks made by Evaluate() stay on the deck's slots until their flags are
 * reset. Gold lives in the global CoreSave, which open() sets.
 */
#include "minigame/cards/poker.h"

#include <chrono>
#include <deque>
#include <random>
#include <set>

#include "card_fixture.h"

namespace {

using Slot = Poker::Slot;

class PokerTest : public CardTableTest {
protected:
    // The deck is filled after Initialize(), and the state is then set by hand, so the game starts
    // at Reset. A table that is merely initialized leaves at its first step.
    void open(Poker::ePokerType type = Poker::Type300, s32 startGold = 5000) {
        CoreSave.setGold(startGold);
        table.Initialize(type);
        fillDeck(table.deck);
        table.state = Poker::Reset;
        table.subStep = 0;
        step(table);
    }

    // Stores pointers to the deck's slots, not copies, so a flag set through the hand is seen in
    // the deck as well.
    void setHand(const std::array<s16, 5>& cards) {
        for (std::size_t place = 0; place < cards.size(); ++place) {
            table.hand[place] = &table.deck[cards[place]];
        }
    }

    // One round of the double-up: the two cards, the guess whether the player's card is the higher
    // one, and whether to go on afterwards.
    struct Call {
        s32 dealer = 0;  // card numbers
        s32 player = 0;
        bool high = true;
        bool playOn = true;  // the answer to the prompt that follows, if any
    };

    struct Plan {
        std::array<s16, 5> cards{};
        bool holdAll = true;
        bool doubleUp = false;
        std::vector<Call> calls;
    };

    // Bets 100 and plays one game with the debug presets; answers the states seen.
    std::set<s32> play(const Plan& plan) {
        Sys.debug.debug.set(DebugFlag::MiniGameDebug);
        table.preset = plan.cards;
        std::deque<Call> calls(plan.calls.begin(), plan.calls.end());
        Call current;
        std::set<s32> seen;
        for (int frame = 0; frame < 20000; ++frame) {
            const s32 state = table.state;
            seen.insert(state);
            if (seen.contains(Poker::Deal) && state == Poker::BetButton) {
                return seen;
            }
            // The cards are swapped in just before the step that compares them: the dealer's goes
            // to place 0 and the player's to place 1, in different suits, so equal numbers can
            // tie.
            if (state == Poker::Compare && !calls.empty()) {
                current = calls.front();
                calls.pop_front();
                table.hand[0] = &table.deck[card(0, current.dealer)];
                table.hand[1] = &table.deck[card(1, current.player)];
            }
            // During Call the next round is still at the front of the queue, since it is taken out
            // only at Compare. The prompts after the comparison belong to the round just taken,
            // which is then `current`.
            step(table, keysFor(plan, table.state == Poker::Call && !calls.empty() ? calls.front() : current));
        }
        ADD_FAILURE() << "the game did not end";
        return seen;
    }

    // Chooses the key for one frame from the table's state and sub-step. Sub-steps that do not
    // wait for an answer get no key.
    Flags<Key> keysFor(const Plan& plan, const Call& current) {
        const s32 sub = table.subStep;
        switch (table.state) {
            // The first press places the bet; once a bet stands, Left moves on to the deal button.
            case Poker::BetButton: return table.bet == 0 ? Key::Decide : Key::Left;
            case Poker::DealButton: return Key::Decide;
            // Holds the cards one at a time: Decide on a card that is not held, Right on one that
            // is, and Down when all five are. Without holdAll it presses Down at once, so no card
            // is kept. Sub-step 2 is then confirmed with Decide.
            case Poker::Hold: {
                if (sub == 2) {
                    return Key::Decide;
                }
                if (sub != 1) {
                    return {};
                }
                const bool cursorHeld = table.hand[table.holdCursor]->has(kPokerRules.held);
                bool allHeld = true;
                for (Slot* slot : table.hand) {
                    allHeld = allHeld && slot->has(kPokerRules.held);
                }
                if (!plan.holdAll || allHeld) {
                    return Key::Down;
                }
                return cursorHeld ? Key::Right : Key::Decide;
            }
            case Poker::Win:
                if (sub != 5) {
                    return {};
                }
                // yesNo is 0 while yes is selected. To refuse, Cancel is pressed as long as it is
                // 0, and Decide confirms any other value.
                return table.yesNo == 0 && !plan.doubleUp ? Key::Cancel : Key::Decide;
            case Poker::Call:
                if (sub != 1) {
                    return {};
                }
                // Value 0 stands for high here. Right is pressed until the selection agrees with
                // the planned guess, then Decide.
                return (table.yesNo == 0) == current.high ? Key::Decide : Key::Right;
            case Poker::WonCall:
            case Poker::TieCall: {
                // The prompt to play on comes at sub-step 5 after a won call and at 4 after a tie.
                const bool asking = sub == (table.state == Poker::WonCall ? 5 : 4);
                if (!asking) {
                    return {};
                }
                return table.yesNo == 0 && !current.playOn ? Key::Cancel : Key::Decide;
            }
            default: return {};
        }
    }

    Poker table;
};

// Goes through all 2,598,960 hands of five out of 52 cards, each once because the indices only
// rise, and compares the number of hands per rank with the known totals. The time taken is
// recorded but not judged.
TEST_F(PokerTest, EveryFiveCardHandIsRankedAndOnlyItsCardsAreMarked) {
    TrumpDeck<kPokerRules> deck;
    fillDeck(deck);
    std::array<s64, 10> ranks{};
    // The number of cards that belong to the hand, indexed by rank: four for four of a kind, three
    // for three of a kind, four for two pair, two for one pair, none for no hand.
    constexpr std::array<s32, 10> kMarked{5, 5, 4, 5, 5, 5, 3, 4, 2, 0};
    s64 wrongMarks = 0;
    const auto started = std::chrono::steady_clock::now();
    for (s32 a = 0; a < 52; ++a) {
        for (s32 b = a + 1; b < 52; ++b) {
            for (s32 c = b + 1; c < 52; ++c) {
                for (s32 d = c + 1; d < 52; ++d) {
                    for (s32 e = d + 1; e < 52; ++e) {
                        table.hand = {&deck[a], &deck[b], &deck[c], &deck[d], &deck[e]};
                        // Evaluate() marks slots of the shared deck, so marks from the previous
                        // hand have to be cleared before the next one is counted.
                        for (Slot* slot : table.hand) {
                            slot->flags = kPokerRules.reset;
                        }
                        const s32 rank = table.Evaluate();
                        ++ranks[static_cast<std::size_t>(rank)];
                        s32 marked = 0;
                        for (Slot* slot : table.hand) {
                            marked += slot->has(kPokerRules.inHand) ? 1 : 0;
                        }
                        wrongMarks += marked != kMarked[static_cast<std::size_t>(rank)] ? 1 : 0;
                    }
                }
            }
        }
    }
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_THAT(ranks, testing::ElementsAre(4, 36, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540));
    EXPECT_EQ(wrongMarks, 0);
    RecordProperty("milliseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

TEST_F(PokerTest, HandsOnTheEdgesOfTheirRanks) {
    fillDeck(table.deck);
    struct Case {
        std::array<s16, 5> cards;
        s32 rank;
        std::array<bool, 5> marked;
    };
    // The first number of a card is its suit, the second its rank from 0, the ace, to 12, the
    // king. The ace may stand below 1 or above 12, but a straight may not run through it: 10, 11,
    // 12, 0, 1 is no hand. The marks follow the places in the hand, so unsorted hands check that
    // the right cards are marked.
    const Case cases[] = {
        {{card(0, 0), card(0, 1), card(0, 2), card(0, 3), card(0, 4)}, Poker::StraightFlush, {1, 1, 1, 1, 1}},
        {{card(2, 9), card(2, 10), card(2, 11), card(2, 12), card(2, 0)}, Poker::RoyalFlush, {1, 1, 1, 1, 1}},
        {{card(0, 9), card(1, 10), card(2, 11), card(3, 12), card(0, 0)}, Poker::Straight, {1, 1, 1, 1, 1}},
        {{card(0, 10), card(1, 11), card(2, 12), card(3, 0), card(0, 1)}, Poker::NoHand, {0, 0, 0, 0, 0}},
        {{card(0, 0), card(1, 0), card(0, 12), card(2, 0), card(3, 0)}, Poker::FourOfAKind, {1, 1, 0, 1, 1}},
        {{card(0, 12), card(1, 4), card(1, 12), card(2, 4), card(2, 12)}, Poker::FullHouse, {1, 1, 1, 1, 1}},
        {{card(0, 4), card(1, 4), card(0, 8), card(1, 8), card(0, 12)}, Poker::TwoPair, {1, 1, 1, 1, 0}},
        {{card(0, 10), card(1, 3), card(2, 10), card(3, 6), card(0, 1)}, Poker::OnePair, {1, 0, 1, 0, 0}},
    };
    for (const Case& each : cases) {
        for (Slot& slot : table.deck.slots) {
            slot.flags = kPokerRules.reset;
        }
        setHand(each.cards);
        EXPECT_EQ(table.Evaluate(), each.rank);
        for (std::size_t place = 0; place < 5; ++place) {
            EXPECT_EQ(table.hand[place]->has(kPokerRules.inHand), each.marked[place]) << "place " << place;
        }
    }
}

TEST_F(PokerTest, ATurnTakesFifteenFrames) {
    fillDeck(table.deck);
    Slot& slot = table.deck[3];
    slot.flags = kPokerRules.faceUp;
    slot.TurnDown();
    // The card is laid face down first so that there is a turn to make. It has to report face up
    // on the fifteenth step, with its angle back at exactly 0.
    slot.TurnUp(true);
    int frames = 0;
    for (; !slot.faceUp() && frames < 100; ++frames) {
        slot.TurnUpStep();
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(slot.angle(), 0.0f);
}

TEST_F(PokerTest, ThePaytableShowsTheRatesAndThenWhatTheBetWins) {
    open(Poker::Type300);
    step(table);
    const auto amounts = [this] {
        std::vector<s32> shown;
        for (s32 row = 0; row < 8; ++row) {
            shown.push_back(table.screen.main[pk_element::FirstPayNumber + row].work->number);
        }
        return shown;
    };
    // Before a bet the rows show plain rates. With the maximum bet of 300 each is multiplied by
    // it, so 50 becomes 15000 and 2 becomes 600.
    EXPECT_THAT(amounts(), testing::ElementsAre(50, 20, 15, 10, 8, 8, 3, 2));
    step(table, Key::Up);  // to max bet
    step(table, Key::Decide);
    step(table);
    EXPECT_EQ(table.bet, 300);
    EXPECT_THAT(amounts(), testing::ElementsAre(15000, 6000, 4500, 3000, 2400, 2400, 900, 600));
}

TEST_F(PokerTest, HandsArePaidByTheirRankAndALossKeepsTheBet) {
    struct Case {
        const char* name;
        std::array<s16, 5> cards;
        s32 paid;
    };
    // Each hand is played with a bet of 100, so a royal flush at rate 50 pays 5000. The lowest
    // paid hand is two pair; one pair is recognized but pays nothing.
    const Case cases[] = {
        {"royal flush", {card(0, 9), card(0, 10), card(0, 11), card(0, 12), card(0, 0)}, 5000},
        {"straight flush", {card(1, 1), card(1, 2), card(1, 3), card(1, 4), card(1, 5)}, 2000},
        {"four", {card(0, 7), card(1, 7), card(2, 7), card(3, 7), card(0, 1)}, 1500},
        {"full house", {card(0, 7), card(1, 7), card(2, 7), card(3, 2), card(0, 2)}, 1000},
        {"flush", {card(2, 1), card(2, 3), card(2, 5), card(2, 7), card(2, 11)}, 800},
        {"straight", {card(0, 3), card(1, 4), card(2, 5), card(3, 6), card(0, 7)}, 800},
        {"three", {card(0, 7), card(1, 7), card(2, 7), card(3, 2), card(0, 4)}, 300},
        {"two pair", {card(0, 7), card(1, 7), card(2, 2), card(3, 2), card(0, 4)}, 200},
        {"one pair", {card(0, 7), card(1, 7), card(2, 2), card(3, 5), card(0, 4)}, 0},
        {"nothing", {card(0, 7), card(1, 9), card(2, 2), card(3, 5), card(0, 4)}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh table for each case, so no state, bet or preset carries over; open() also resets
        // the gold to 5000.
        table = {};
        open();
        const s32 before = gold();
        const std::set<s32> seen = play({.cards = each.cards});
        EXPECT_FALSE(seen.contains(Poker::Draw));  // all five held
        EXPECT_EQ(seen.contains(Poker::Win), each.paid > 0);
        EXPECT_EQ(gold(), before - 100 + each.paid);
    }
}

TEST_F(PokerTest, TwoPairLightsRowSevenAndADrawTakesFiveNewCards) {
    open();
    Sys.debug.debug.set(DebugFlag::MiniGameDebug);
    table.preset = {card(0, 7), card(1, 7), card(2, 2), card(3, 2), card(0, 4)};
    const Plan plan{.cards = table.preset, .holdAll = false};
    bool rowSeven = false;
    for (int frame = 0; frame < 5000 && table.state != Poker::Draw; ++frame) {
        if (table.state == Poker::Hold && table.subStep == 1) {
            const cIDWork* bar = table.screen.main[pk_element::PayBar].work;
            // The bar moves 17 units per row, so row 7 is at offset 119. One frame with the bar
            // visible there is enough.
            rowSeven = rowSeven || (bar->offsetY == 7 * 17 && !bar->flags.has(IdFlag::DisplayOff));
        }
        step(table, keysFor(plan, {}));
    }
    EXPECT_TRUE(rowSeven);

    // Without the presets every card comes from the deck, and the discards do not go back into it.
    table = {};
    open();
    // Turns the debug flag off, so the deal ignores the presets.
    Sys.debug.debug.reset();
    std::set<const Slot*> seenCards;
    for (int frame = 0; frame < 5000 && table.state != Poker::Judge; ++frame) {
        for (const Slot* slot : table.hand) {
            if (slot) {
                seenCards.insert(slot);
            }
        }
        step(table, keysFor(plan, {}));
    }
    // Five cards dealt and five drawn have to be ten different slots; a discard dealt again would
    // make the set smaller.
    EXPECT_EQ(seenCards.size(), 10u);
}

TEST_F(PokerTest, TheDoubleUpDoublesTheStakeAndPaysTheSecondWinAtOnce) {
    const std::array<s16, 5> twoPair{card(2, 7), card(3, 7), card(2, 2), card(3, 2), card(2, 4)};
    struct Case {
        const char* name;
        std::vector<Call> calls;
        s32 paid;
    };
    // The bet of 100 wins 200 with two pair, and each won call doubles that: 400 after one, 800
    // after two. The second win is paid without a prompt, although its playOn is left true. A tie
    // keeps the stake, so the next won call still makes 400. The ace counts above the king, which
    // also makes it lose when low is called.
    const Case cases[] = {
        {"won twice", {{.dealer = 3, .player = 8}, {.dealer = 8, .player = 2, .high = false}}, 800},
        {"won, then taken", {{.dealer = 3, .player = 8, .playOn = false}}, 400},
        {"lost", {{.dealer = 3, .player = 1}}, 0},
        {"tied, then played on", {{.dealer = 5, .player = 5}, {.dealer = 5, .player = 9, .playOn = false}}, 400},
        {"an ace beats a king", {{.dealer = 12, .player = 0, .playOn = false}}, 400},
        {"an ace is no low card", {{.dealer = 12, .player = 0, .high = false}}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        table = {};
        open();
        const s32 before = gold();
        const std::set<s32> seen = play({.cards = twoPair, .doubleUp = true, .calls = each.calls});
        EXPECT_TRUE(seen.contains(Poker::DoubleEnd));
        EXPECT_EQ(gold(), before - 100 + each.paid);
        EXPECT_EQ(table.bet, 0);
    }
}

TEST_F(PokerTest, ATableWithoutItsCardsOrScreenLeavesAtOnceAndKeepsTheGold) {
    CoreSave.setGold(700);
    // No deck is filled and the state is left as Initialize() set it, so one step has to take the
    // table to LeftTable without touching the gold.
    table.Initialize(Poker::Type500);
    step(table, Key::Decide);
    EXPECT_EQ(table.state, Poker::LeftTable);
    EXPECT_TRUE(table.flag & Poker::Left);
    EXPECT_EQ(gold(), 700);
    Poker odd;
    // A type outside the enumeration falls back to a maximum bet of 100.
    odd.Initialize(static_cast<Poker::ePokerType>(-1));
    EXPECT_EQ(odd.maxBet, 100);
}

}  // namespace

namespace {

TEST_F(PokerTest, RandomPadWordsNeitherHangNorOverdrawTheGold) {
    // The fixed seed makes each run press the same keys, so a failure can be repeated. Two of the
    // nine entries are empty, which gives frames without a key.
    std::mt19937 random(27);
    constexpr std::array<Flags<Key>, 9> kKeys{Key::Decide, Key::Cancel, Key::Left,    Key::Right,  Key::Up,
                                              Key::Down,   Key::Select, Flags<Key>{}, Flags<Key>{}};
    open(Poker::Type1000, 700);
    int games = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        // When the random keys leave the table, it is put back to Reset with 700 gold so that the
        // run goes on.
        if (table.state == Poker::LeftTable) {
            table.state = Poker::Reset;
            table.subStep = 0;
            CoreSave.setGold(700);
        }
        // Read after the restart above, so a Reset set by hand is not counted; only a game that
        // comes back to Reset by itself is. More than ten such games show that the keys really get
        // through the table.
        const u8 before = table.state;
        step(table, kKeys[random() % kKeys.size()]);
        games += before != Poker::Reset && table.state == Poker::Reset ? 1 : 0;
        ASSERT_GE(gold(), 0);
    }
    EXPECT_GT(games, 10);
}

}  // namespace
