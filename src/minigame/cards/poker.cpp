/*
 * Runs a poker table as a state machine: once a frame `Main` calls the handler that `state` picks,
 * and handlers spread longer work over frames with `subStep` and `timer`. A game goes from the bet
 * buttons through deal, hold, draw and judging to a win or a loss, and its end leads to the
 * double-up or the next game. Gold leaves the player as he bets, so `bet` is money the table holds
 * until it is given back, paid out as winnings or lost. The pointers in `hand` lead into `deck`,
 * so the two are reset together.
 */
#include "minigame/cards/poker.h"

#include "core/flow/world_time.h"
#include "core/random.h"
#include "minigame/cards/bet_steps.h"
#include "minigame/cards/card_table.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"

namespace {

using namespace card_table;

// These lengths both load `timer` and divide it in the slides, so a step must load the same
// constant that its slide uses. A timer of 20 in a slide of 10 frames would start the card a whole
// way behind its starting point.
constexpr s32 kMoveFrames = 10;
constexpr s32 kLeaveFrames = 15;
constexpr f32 kCursorLift = 0.01f;
constexpr s32 kGlowLift = -8;
constexpr eBgmReqNo kLossJingle = 40;
constexpr std::array<s32, 4> kMaxBets{100, 300, 500, 1000};
constexpr u8 kOwnLayers = 6;
constexpr u8 kOneLayer = 0;

constexpr cVec kDeckPoint{0.238f, 0.184f, 0, 1};
constexpr std::array<cVec, Poker::kHandSize> kHandPlaces{cVec{-0.278f, 0.024f, 0, 1}, cVec{-0.139f, 0.024f, 0, 1},
                                                         cVec{0, 0.024f, 0, 1}, cVec{0.139f, 0.024f, 0, 1},
                                                         cVec{0.278f, 0.024f, 0, 1}};

s32 gold() {
    return CoreSave.getGold();
}

}  // namespace

// Indexed by `state`, so the order must match the `State` enum: Judge is 8 and `judge` stands at
// index 8. A new state needs its handler at the same position; an entry missing at the end would
// be a null pointer that still compiles.
const std::array<Poker::Handler, Poker::StateCount> Poker::kHandlers{
    &Poker::reset,      &Poker::betButton, &Poker::maxBetButton, &Poker::dealButton, &Poker::quitButton,
    &Poker::deal,       &Poker::holdCards, &Poker::draw,         &Poker::judge,      &Poker::winHand,
    &Poker::lossHand,   &Poker::endOfGame, &Poker::doubleStart,  &Poker::dealerCard, &Poker::call,
    &Poker::playerCard, &Poker::compare,   &Poker::wonCall,      &Poker::lostCall,   &Poker::tieCall,
    &Poker::doubleEnd,  &Poker::leftTable,
};

Poker::Poker() {
    preset.fill(kNoPreset);
}

// A table without all its cards or without its screen is left at once, before any gold moves.
void Poker::Initialize(ePokerType tableType) {
    type = tableType;
    // The type doubles as the index, so Type500, which is 2, gives 500. A value outside the enum
    // falls back to the table with the limit of 100.
    maxBet = tableType >= Type100 && tableType <= Type1000 ? kMaxBets[tableType] : kMaxBets[Type100];
    // Both results are stored before the test, so the screen is loaded even when the deck could
    // not be made.
    const bool cards = deck.create();
    const bool shown = screen.load();
    if (!cards || !shown) {
        enter(LeftTable);
    }
}

void Poker::SetDefaultDisp() {
    screen.SetBaseDisp();
    basePayAmounts();
}

void Poker::Main() {
    // `state` is unsigned, so this one test is enough to keep the index into `kHandlers` in range.
    if (state >= StateCount) {
        enter(LeftTable);
    }
    // Must come before the handler call, as handlers use the cards. `abandon` enters LeftTable, so
    // the call below already runs `leftTable` in the same frame.
    if (state != LeftTable && !deck.complete()) {
        abandon();
    }
    (this->*kHandlers[state])();
    // Done after the handler, so a bet changed in this frame shows at once. From Deal on the rows
    // are no longer written here and keep the amounts of the final bet.
    if (state >= BetButton && state <= QuitButton) {
        showPayAmounts();
    }
    TurnUpSteps(hand);
    screen.SetGoldNumber(gold());
    screen.Move();
    screen.Trans();
}

void Poker::Release() {
    screen.release();
}

void Poker::SetPokerCamera(cVec eye, cVec target) {
    camera = setCamera(eye, target);
}

void Poker::ClearPokerCamera() {
    clearCamera();
    camera = nullptr;
}

// The play time and the gold stir the draw, so that the same timing deals other cards once the money has changed.
s32 Poker::Rand(s32 low, s32 high) {
    // The remainder brings the sum into the range, both ends included: for 0 to 51 a sum of 107
    // leaves 3 after division by 52. `high` must not be below `low`; a `high` of `low - 1` would
    // divide by zero.
    const u32 mixed = WorldTime.globalCount + static_cast<u32>(gold() / 100) + irand();
    return low + static_cast<s32>(mixed % static_cast<u32>(high - low + 1));
}

// A card has gone: what the table holds of the player's goes back to him, and he leaves.
void Poker::abandon() {
    // What is owed depends on how far the game has come. Up to Judge it is the stake, and in Loss
    // and EndOfGame it stays 0, because there the table holds nothing for the player.
    s32 owed = 0;
    if (state < Win) {
        owed = bet;
    } else if (state == Win) {
        // During the count-out part of the win has already been added, so only the remaining tens
        // are owed: a counter of 12 gives 120. The step numbers here must follow any renumbering
        // in the handlers.
        owed = subStep == 9 ? counter * kCountOutStep : win;
    } else if (state >= DoubleStart && state <= DoubleEnd) {
        owed = (state == WonCall && subStep == 8) || (state == TieCall && subStep == 7) ? counter * kCountOutStep : bet;
    }
    CoreSave.addGold(owed, false);
    bet = 0;
    enter(LeftTable);
}

// Going back to step 0 makes the new handler run its set-up the next time it is called. `timer`
// and `counter` keep their old values, so a handler has to load them before it waits or counts.
void Poker::enter(u8 next) {
    state = next;
    subStep = 0;
}

void Poker::TakeCard(Slot*& place) {
    // Picks evenly by index among the cards that `collect` put into `free`. With none left,
    // `place` keeps whatever it held.
    std::array<Slot*, kDeckSize> free{};
    const s32 count = deck.collect(free);
    if (count > 0) {
        TrumpDeck<kPokerRules>::take(place, *free[static_cast<std::size_t>(Rand(0, count - 1))]);
    }
}

void Poker::ResetDeck() {
    deck.reset(false);
    // The pointers lead to slots of the deck just reset, so they must not outlive the old deal.
    hand = {};
}

void Poker::basePayAmounts() {
    for (s32 row = 0; row < pk_element::PayRows; ++row) {
        screen.SetPayNumber(row, kPayout[static_cast<std::size_t>(row)]);
    }
}

void Poker::showPayAmounts() {
    for (s32 row = 0; row < pk_element::PayRows; ++row) {
        const s32 rate = kPayout[static_cast<std::size_t>(row)];
        // Without a bet the bare multiplier shows. With 300 bet, the last row, with a multiplier
        // of 2, shows 600.
        screen.SetPayNumber(row, bet > 0 ? bet * rate : rate);
    }
}

// Moves one step of 100 from the player to the stake. It looks at neither the player's gold nor
// `maxBet`, which is for the caller to settle first.
void Poker::addBet() {
    CoreSave.subGold(kBetStep);
    bet += kBetStep;
}

// The reverse of `addBet`, and it needs a stake to take from: the bet, max-bet and quit buttons
// test `bet` first, and the shown ways to the deal button from bet and quit require one.
void Poker::giveBetBack() {
    CoreSave.addGold(kBetStep, false);
    bet -= kBetStep;
    screen.SetBetNumber(bet);
}

void Poker::cardSeAll(s16 number, s32 places) {
    for (s32 place = 0; place < places; ++place) {
        if (hand[place]) {
            cardSe(hand[place]->card.get(), number);
        }
    }
}

// Writes the position before counting down, so the call that finds the timer at 0 puts the card
// exactly on `to` and answers true. With 10 frames that is the eleventh call; at a timer of 4 the
// card has gone 60% of the way. An empty slot still uses up the time, which keeps the rhythm of
// the deal.
bool Poker::moveCard(Slot* slot, const cVec& from, const cVec& to, s32 frames) {
    if (slot) {
        slot->pos().x = slide(from.x, to.x, timer, frames);
        slot->pos().y = slide(from.y, to.y, timer, frames);
    }
    return !waiting(timer);
}

bool Poker::leaveLeft(s32 places, bool heldStay) {
    // Grows from 0 to 1 as the timer runs down. Each card moves from its own place, so the row
    // keeps its spacing: the card at -0.139 ends at -1.139.
    const f32 gone = static_cast<f32>(kLeaveFrames - timer) / static_cast<f32>(kLeaveFrames);
    for (s32 place = 0; place < places; ++place) {
        if (hand[place] && !(heldStay && held(place))) {
            hand[place]->pos().x = kHandPlaces[place].x - gone;
        }
    }
    return !waiting(timer);
}

// Leaves the card face down and hidden at the deck, ready for the step that shows it and starts
// its slide.
void Poker::placeOffDeck(Slot*& slot) {
    slot->TurnDown();
    slot->show(false);
    slot->place(kDeckPoint);
}

// Empty places are passed over; otherwise the steps that wait for the cards to turn would never
// end.
bool Poker::allFaceUp(s32 places) const {
    for (s32 place = 0; place < places; ++place) {
        if (hand[place] && !hand[place]->faceUp()) {
            return false;
        }
    }
    return true;
}

bool Poker::held(s32 place) const {
    return hand[place] && hand[place]->has(kPokerRules.held);
}

// Heights are always worked out from `kHandPlaces`, so repeated calls do not add up, and moving
// the cursor lowers the previous card in the same pass: 0.034 under the cursor, 0.024 elsewhere.
void Poker::raiseCursorCard(bool raise) {
    for (s32 place = 0; place < kHandSize; ++place) {
        if (hand[place]) {
            const f32 lift = raise && place == holdCursor ? kCursorLift : 0;
            hand[place]->pos().y = kHandPlaces[place].y + lift;
        }
    }
}

// Expects `holdCursor` to be at its new place already: marked glows are put back first, then the
// one under the cursor is lifted along with its card.
void Poker::offsetMarkedGlows(bool raiseCursor) {
    for (s32 place = 0; place < kHandSize; ++place) {
        if (hand[place] && hand[place]->has(kPokerRules.inHand)) {
            screen.OffsetCardGlow(place, 0, 0);
        }
    }
    if (raiseCursor) {
        screen.OffsetCardGlow(holdCursor, 0, kGlowLift);
    }
    raiseCursorCard(raiseCursor);
}

// Cancel only moves the cursor to no; the answer is given by confirm alone. `yesNo` keeps the
// choice afterwards, and `winHand` reads it there once its banner wait is over. The caller sets
// the starting choice.
s32 Poker::askYesNo() {
    if (repeated(kLeftRight)) {
        yesNo ^= 1;
        screen.SetPromptCursor(yesNo == 0);
        menuSe(kSeCursor);
    } else if (pressed(kCancel)) {
        yesNo = 1;
        screen.SetPromptCursor(false);
        menuSe(kSeCancel);
    } else if (pressed(kConfirm)) {
        menuSe(kSeConfirm);
        return yesNo == 0 ? 1 : 2;
    }
    return 0;
}

bool Poker::countOutFrame() {
    return countOut(counter, pressed(kConfirm | kCancel));
}

void Poker::reset() {
    // No gold moves here. The stake of a lost hand was taken when it was bet, so clearing it is
    // what makes the loss final.
    bet = 0;
    win = 0;
    ResetDeck();
    screen.SetBaseDisp();
    screen.SetBetNumber(0);
    screen.SetGoldNumber(gold());
    basePayAmounts();
    screen.SetDoubleElementDisp(pk_double::Count, false);
    // Read before the flags are cleared, because it decides which button the next game starts on.
    const bool maxBetUsed = has(MaxBetUsed);
    flag = 0;
    enter(maxBetUsed ? MaxBetButton : BetButton);
}

void Poker::betButton() {
    if (subStep == 0) {
        screen.SetBetButton(0);
        screen.BlinkBetButton(true);
        subStep = 1;
    }
    if (debugOn() && pressed(kSelect)) {
        set(DebugPause, !has(DebugPause));
    }
    // While paused the handler stops here, so the buttons do not react, though `Main` goes on
    // drawing.
    if (has(DebugPause)) {
        return;
    }
    const auto leave = [this](u8 next) {
        screen.SetBetButton(1);
        screen.BlinkBetButton(false);
        menuSe(kSeCursor);
        enter(next);
    };
    if (repeated(kLeftRight)) {
        leave(bet > 0 ? DealButton : QuitButton);
    } else if (repeated(kUpDown)) {
        leave(MaxBetButton);
    } else if (pressed(kConfirm)) {
        if (BetSteps::addStep(*this)) {
            screen.SetPayMarks(false);
        }
        menuSe(kSeConfirm);
    } else if (pressed(kCancel)) {
        // Written out instead of calling `leave`, whose cursor sound would play on top of the
        // cancel sound below.
        if (bet < 1) {
            screen.SetBetButton(1);
            screen.BlinkBetButton(false);
            enter(QuitButton);
        } else {
            giveBetBack();
            if (bet == 0) {
                screen.SetDealButton(2);
                screen.SetPayMarks(true);
            }
        }
        menuSe(kSeCancel);
    }
}

void Poker::maxBetButton() {
    if (subStep == 0) {
        screen.SetMaxBetButton(0);
        screen.BlinkMaxBetButton(true);
        subStep = 1;
    }
    const auto leave = [this](u8 next) {
        screen.SetMaxBetButton(1);
        screen.BlinkMaxBetButton(false);
        menuSe(kSeCursor);
        enter(next);
    };
    if (repeated(kLeftRight)) {
        leave(QuitButton);
    } else if (repeated(kUpDown)) {
        leave(BetButton);
    } else if (pressed(kConfirm)) {
        // Only a successful fill goes on to the deal button; otherwise the cursor stays here,
        // though the confirm sound plays either way.
        if (BetSteps::fillToMax(*this)) {
            screen.SetPayMarks(false);
            enter(DealButton);
        }
        menuSe(kSeConfirm);
    } else if (pressed(kCancel)) {
        if (bet < 1) {
            screen.SetMaxBetButton(1);
            screen.BlinkMaxBetButton(false);
            enter(QuitButton);
        } else {
            giveBetBack();
            if (bet == 0) {
                screen.SetDealButton(2);
                screen.SetPayMarks(true);
            }
        }
        menuSe(kSeCancel);
    }
}

void Poker::dealButton() {
    if (subStep == 0) {
        screen.SetDealButton(0);
        screen.BlinkDealButton(true);
        subStep = 1;
    }
    if (repeated(kLeftRight)) {
        // At the limit there is nothing left to add, so the cursor does not go to the bet button.
        // The same test guards the way from the quit button to the max-bet button.
        if (bet < maxBet) {
            screen.SetDealButton(1);
            screen.BlinkDealButton(false);
            enter(BetButton);
        }
        menuSe(kSeCursor);
    } else if (repeated(kUpDown)) {
        screen.SetDealButton(1);
        screen.BlinkDealButton(false);
        menuSe(kSeCursor);
        enter(QuitButton);
    } else if (pressed(kConfirm)) {
        screen.BlinkDealButton(false);
        screen.SetBetButton(2);
        screen.SetMaxBetButton(2);
        screen.SetQuitButton(2);
        menuSe(kSeConfirm);
        enter(Deal);
    } else if (pressed(kCancel)) {
        giveBetBack();
        // With one step given back there is room under the limit again, so both bet buttons are
        // set back. The cursor stays on deal until the stake is used up.
        screen.SetBetButton(1);
        screen.SetMaxBetButton(1);
        if (bet <= 0) {
            screen.SetDealButton(2);
            screen.SetPayMarks(true);
            enter(BetButton);
        }
        menuSe(kSeCancel);
    }
}

void Poker::quitButton() {
    if (subStep == 0) {
        screen.SetQuitButton(0);
        screen.BlinkQuitButton(true);
        subStep = 1;
    }
    if (repeated(kLeftRight)) {
        if (bet < maxBet) {
            screen.SetQuitButton(1);
            screen.BlinkQuitButton(false);
            enter(MaxBetButton);
        }
        menuSe(kSeCursor);
    } else if (repeated(kUpDown)) {
        screen.SetQuitButton(1);
        screen.BlinkQuitButton(false);
        menuSe(kSeCursor);
        enter(bet > 0 ? DealButton : BetButton);
    } else if (pressed(kConfirm)) {
        // Confirm returns the whole stake and leaves at once. Cancel below returns 100 at a time
        // and leaves only with nothing bet: from 300 it takes three presses and a fourth to go.
        CoreSave.addGold(bet, false);
        bet = 0;
        screen.SetBetNumber(0);
        menuSe(kSeConfirm);
        enter(LeftTable);
    } else if (pressed(kCancel)) {
        if (bet < 1) {
            enter(LeftTable);
        } else {
            giveBetBack();
            screen.SetBetButton(1);
            screen.SetMaxBetButton(1);
            if (bet == 0) {
                screen.SetDealButton(2);
                screen.SetPayMarks(true);
            }
        }
        menuSe(kSeCancel);
    }
}

// Step 0 draws all five cards, 1 shows the first, 2 to 6 slide one card each, 7 turns them all, 8
// waits until they are face up and 9 goes on to Hold.
void Poker::deal() {
    if (subStep == 0) {
        ResetDeck();
        for (Slot*& place : hand) {
            TakeCard(place);
        }
        for (s32 place = 0; place < kHandSize; ++place) {
            // With debug on, a preset that is a valid deck index replaces the card drawn for that
            // place; other values leave the draw as it is.
            if (debugOn() && preset[place] >= 0 && preset[place] < kDeckSize) {
                hand[place] = &deck[preset[place]];
            }
            if (hand[place]) {
                placeOffDeck(hand[place]);
            }
        }
        screen.SetDrawLayer(kOneLayer);
        subStep = 1;
        return;
    }
    if (subStep == 1) {
        if (hand[0]) {
            hand[0]->show(true);
            cardSe(hand[0]->card.get(), kSeCardLaid);
        }
        stepOn(subStep, timer, 2, kMoveFrames);
        return;
    }
    if (subStep <= 6) {
        // Step 4, for instance, moves place 2. When a card lands, the next is shown and the timer
        // reloaded for its slide; after place 4 the step becomes 7.
        const s32 place = subStep - 2;
        if (!moveCard(hand[place], kDeckPoint, kHandPlaces[place], kMoveFrames)) {
            return;
        }
        if (place + 1 < kHandSize && hand[place + 1]) {
            hand[place + 1]->show(true);
            cardSe(hand[place + 1]->card.get(), kSeCardLaid);
        }
        timer = kMoveFrames;
        ++subStep;
        return;
    }
    if (subStep == 7) {
        for (Slot* slot : hand) {
            if (slot) {
                cardSe(slot->card.get(), kSeCardTurns);
                slot->TurnUp(true);
            }
        }
        subStep = 8;
        return;
    }
    if (subStep == 8) {
        if (allFaceUp(kHandSize)) {
            subStep = 9;
        }
        return;
    }
    screen.SetDrawLayer(kOwnLayers);
    enter(Hold);
}

// Step 0 marks the hand and sets up the display, step 1 moves among the cards and toggles holds,
// and the last step waits on the deal button, from which up leads back to the cards.
void Poker::holdCards() {
    if (subStep == 0) {
        holdCursor = 0;
        screen.SetDealButton(1);
        screen.BlinkDealButton(false);
        // Has to run before the loop, which reads the hand bits that `Evaluate` sets. `judge`
        // evaluates again, since the draw can change the hand.
        handRank = Evaluate();
        for (s32 place = 0; place < kHandSize; ++place) {
            const bool marked = hand[place] && hand[place]->has(kPokerRules.inHand);
            if (marked) {
                screen.SetCardGlow(place, true);
                screen.PulseCardGlow(place, true);
                screen.FlashCardGlow(place, true);
            }
            screen.SetHoldLabel(place, 1);
        }
        screen.SetHoldCursor(0, true);
        screen.BobHoldCursor(true);
        screen.OffsetCardGlow(holdCursor, 0, kGlowLift);
        raiseCursorCard(true);
        if (handRank < OnePair) {
            screen.HighlightPayRow(handRank);
        }
        subStep = 1;
        return;
    }
    if (subStep == 1) {
        if (repeated(kRight | kLeft)) {
            // Wraps at both ends: left from 0 gives (0 + 5 - 1) % 5 = 4, and right from 4 gives 0.
            // Right wins if both directions arrive together.
            holdCursor = repeated(kRight) ? (holdCursor + 1) % kHandSize : (holdCursor + kHandSize - 1) % kHandSize;
            offsetMarkedGlows(true);
            screen.SetHoldCursor(holdCursor, true);
            menuSe(kSeCursor);
        }
        if (repeated(kDown)) {
            offsetMarkedGlows(false);
            screen.SetHoldCursor(holdCursor, false);
            screen.SetDealButton(0);
            screen.BlinkDealButton(true);
            menuSe(kSeCursor);
            subStep = 2;
        } else if (pressed(kConfirm) && hand[holdCursor]) {
            Slot& slot = *hand[holdCursor];
            slot.set(kPokerRules.held, !slot.has(kPokerRules.held));
            screen.SetHoldLabel(holdCursor, slot.has(kPokerRules.held) ? 2 : 1);
            menuSe(kSeConfirm);
        }
        return;
    }
    if (repeated(kUp)) {
        screen.SetHoldCursor(holdCursor, true);
        offsetMarkedGlows(true);
        screen.SetDealButton(1);
        screen.BlinkDealButton(false);
        menuSe(kSeCursor);
        subStep = 1;
    } else if (pressed(kConfirm)) {
        // One place not held, or an empty one, makes this false. With all five held there is
        // nothing to exchange, so the draw is skipped.
        bool allHeld = true;
        for (s32 place = 0; place < kHandSize; ++place) {
            screen.SetCardGlow(place, false);
            screen.PulseCardGlow(place, false);
            screen.FlashCardGlow(place, false);
            screen.OffsetCardGlow(place, 0, 0);
            screen.SetHoldLabel(place, 0);
            allHeld = allHeld && held(place);
        }
        raiseCursorCard(false);
        screen.HighlightPayRow(kNoHighlight);
        screen.BlinkDealButton(false);
        holdCursor = 0;
        screen.SetHoldCursor(0, false);
        menuSe(kSeConfirm);
        enter(allHeld ? Judge : Draw);
    }
}

// The cards not held slide out, are replaced at the deck, come in one at a time and are then
// turned together. Steps 3 to 12, in the default branch, form one pair per place: the odd step
// shows the card and the even one slides it.
void Poker::draw() {
    switch (subStep) {
        case 0:
            if (hand[0]) {
                cardSe(hand[0]->card.get(), kSeCardLaid);
            }
            stepOn(subStep, timer, 1, kLeaveFrames);
            return;
        case 1:
            if (leaveLeft(kHandSize, true)) {
                subStep = 2;
            }
            return;
        case 2:
            for (s32 place = 0; place < kHandSize; ++place) {
                if (!held(place)) {
                    TakeCard(hand[place]);
                    placeOffDeck(hand[place]);
                }
            }
            screen.SetDrawLayer(kOneLayer);
            subStep = 3;
            return;
        case 13:
            for (s32 place = 0; place < kHandSize; ++place) {
                if (!held(place) && hand[place]) {
                    hand[place]->TurnUp(true);
                }
            }
            cardSeAll(kSeCardTurns, kHandSize);
            subStep = 14;
            return;
        case 14:
            if (allFaceUp(kHandSize)) {
                screen.SetDrawLayer(kOwnLayers);
                enter(Judge);
            }
            return;
        default: {
            // Steps 3 and 4 give place 0, 5 and 6 give 1, up to 11 and 12 for place 4.
            const s32 place = (subStep - 3) / 2;
            if (held(place)) {
                // Jumps to the next place's odd step, so a held place at 5 goes straight to 7.
                // After place 4 both ways lead to 13, where the new cards turn.
                subStep += subStep % 2 == 1 ? 2 : 1;
                return;
            }
            if (subStep % 2 == 1) {
                hand[place]->show(true);
                cardSe(hand[place]->card.get(), kSeCardLaid);
                timer = kMoveFrames;
                ++subStep;
            } else if (moveCard(hand[place], kDeckPoint, kHandPlaces[place], kMoveFrames)) {
                ++subStep;
            }
            return;
        }
    }
}

void Poker::judge() {
    handRank = Evaluate();
    // Ranks are numbered from the best down, so this means two pair or better. It also keeps
    // `handRank` inside the eight entries of `kPayout`; a single pair loses.
    if (handRank < OnePair) {
        screen.HighlightPayRow(handRank);
        Snd.SetBgmState(eBgmState::Third);
        enter(Win);
    } else {
        Snd.BgmEventStart(kLossJingle, 0, 0);
        enter(Loss);
    }
}

void Poker::winHand() {
    switch (subStep) {
        case 0:
            // The stake has already left the player's gold, so the multiplier includes it: two
            // pair on 100 pays 200, a gain of 100.
            win = kPayout[static_cast<std::size_t>(handRank)] * bet;
            stepOn(subStep, timer, 1, 60);
            return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            screen.SetWinNumber(win);
            screen.SlideHandName(handRank, 2);
            stepOn(subStep, timer, 2, 20);
            return;
        case 2: stepOnAfterWait(subStep, timer, 3); return;
        case 3: stepOn(subStep, timer, 4, 30); return;
        case 4:
            if (waiting(timer)) {
                return;
            }
            yesNo = 0;
            screen.SetPrompt(true);
            screen.SetPromptCursor(true);
            screen.BobPromptCursor(true);
            subStep = 5;
            return;
        case 5:
            if (askYesNo() == 0) {
                return;
            }
            screen.SetDealButton(1);
            screen.SetPrompt(false);
            screen.BobPromptCursor(false);
            screen.SlideHandName(handRank, 3);
            stepOn(subStep, timer, 6, 20);
            return;
        case 6:
            if (!waiting(timer)) {
                // Yes takes the double-up, which leaves `bet` and `win` as they are and adds no
                // gold here. No has the win counted out.
                subStep = yesNo == 0 ? 7 : 8;
            }
            return;
        case 7:
            set(DoubleUp);
            enter(EndOfGame);
            return;
        case 8:
            set(DoubleUp, false);
            counter = win / kCountOutStep;
            // `abandon` tests for this step number to pay only what is left. The count starts in
            // the same frame: a full house on 300 wins 3000, so the counter starts at 300 and pays
            // 10 a frame unless a button adds the rest at once.
            subStep = 9;
            [[fallthrough]];
        default:
            if (countOutFrame()) {
                bet = 0;
                screen.SetBetNumber(0);
                Snd.SetBgmState(eBgmState::Normal);
                enter(EndOfGame);
            }
            return;
    }
}

void Poker::lossHand() {
    switch (subStep) {
        case 0: stepOn(subStep, timer, 1, 60); return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            screen.SlideDoubleBanner(1, 4);
            stepOn(subStep, timer, 2, 120);
            return;
        case 2:
            // A press ends the wait early; the frames left do not matter, since the next step
            // loads its own time.
            if (!pressed(kConfirm | kCancel) && waiting(timer)) {
                return;
            }
            screen.SlideDoubleBanner(1, 3);
            stepOn(subStep, timer, 3, 30);
            return;
        default:
            if (!waiting(timer)) {
                Snd.SetBgmState(eBgmState::Normal);
                enter(EndOfGame);
            }
            return;
    }
}

void Poker::endOfGame() {
    switch (subStep) {
        case 0:
            screen.HighlightPayRow(kNoHighlight);
            stepOn(subStep, timer, 1, 1);
            return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            cardSeAll(kSeCardTurns, kHandSize);
            stepOn(subStep, timer, 2, kLeaveFrames);
            return;
        case 2:
            // Unlike in the draw, held cards leave as well, so the table is empty for what
            // follows.
            if (leaveLeft(kHandSize, false)) {
                subStep = 3;
            }
            return;
        case 3:
            for (Slot* slot : hand) {
                if (slot) {
                    slot->show(false);
                }
            }
            // The flag is used up here, so the next time a game ends it leads to Reset unless the
            // player has chosen to double again.
            if (has(DoubleUp)) {
                set(DoubleUp, false);
                enter(DoubleStart);
                return;
            }
            screen.SetBetButton(2);
            screen.SetMaxBetButton(2);
            screen.SetDealButton(2);
            screen.SetQuitButton(2);
            stepOn(subStep, timer, 4, 30);
            return;
        default:
            if (!waiting(timer)) {
                enter(Reset);
            }
            return;
    }
}

void Poker::leftTable() {
    // The gold display is reset once, while the flag below is set on every call. No step enters
    // another state, so the table stays here until the room releases it.
    if (subStep == 0) {
        Cockpit->printData.resetGold();
        subStep = 1;
    }
    set(Left);
}
