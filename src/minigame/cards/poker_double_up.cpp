// The double-up after a winning hand: the dealer's card face up, a call of high or low, the player's card. A right
// call doubles the stake, a wrong one loses it, equal numbers leave it; the second right call pays out at once.
#include "minigame/cards/card_table.h"
#include "minigame/cards/poker.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

using namespace card_table;

// Runs the double-up as a chain of frame-driven states: each handler switches on subStep, waits by
// timer and moves on with enter. doubleStart swaps the pay table for the call panel and makes the
// win the stake; DealerCard, Call, PlayerCard and Compare follow, and Compare picks the won, lost
// or tied state. Won and tied calls may loop back to DealerCard with bet and doubleWins kept;
// otherwise the round ends in doubleEnd, which brings the table back.
constexpr s32 kMoveFrames = 10;
constexpr s32 kLeaveFrames = 15;
constexpr s32 kWait = 30;
constexpr s32 kForcedPayoutWins = 2;
constexpr s32 kAceHigh = 13;  // aces beat kings here
constexpr eBgmReqNo kLossJingle = 40;
constexpr u8 kOwnLayers = 6;
constexpr u8 kOneLayer = 0;
constexpr s32 kDealerPlace = 0;
constexpr s32 kPlayerPlace = 1;
constexpr s32 kBothPlaces = 2;
enum Banner : s32 { Won, Lost, Tied };

constexpr cVec kDeckPoint{0.238f, 0.184f, 0, 1};
constexpr cVec kDealerPoint{-0.1112f, 0.024f, 0, 1};
constexpr cVec kPlayerPoint{0.1112f, 0.024f, 0, 1};

// Numbers run from 0, the ace, to 12, the king, so the ace has to be lifted to 13 to come out on
// top. An empty place reads as 0 too and therefore counts as an ace.
s32 callValue(const Poker::Slot* slot) {
    const s32 number = slot ? slot->number() : 0;
    return number == cOmTrump::Ace ? kAceHigh : number;
}

}  // namespace

void Poker::doubleStart() {
    switch (subStep) {
        case 0:
            // Cleared here and not in dealerCard, so the count of wins survives when playing on
            // goes back to DealerCard.
            doubleWins = 0;
            stepOn(subStep, timer, 1, kWait);
            return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            screen.SlidePayTable(3);
            screen.SlideBetButton(3);
            screen.SlideMaxBetButton(3);
            screen.SlideDealButton(3);
            screen.SlideQuitButton(3);
            screen.SlideTopPanel(3);
            screen.SlideBetPanel(3);
            stepOn(subStep, timer, 2, kWait);
            return;
        default:
            if (waiting(timer)) {
                return;
            }
            screen.SlideDoubleTop(2);
            screen.SlideHighButton(2);
            screen.SlideLowButton(2);
            screen.SlideStakePanel(2);
            // The whole win becomes the stake. From here on bet is what grows, is lost or is paid
            // out, and win is written again just before a payout.
            bet = win;
            screen.SetStakeNumber(bet);
            enter(DealerCard);
            return;
    }
}

// One card of the double-up, flown in from the deck point and turned up: the dealer's, from a full deck, or the
// player's.
void Poker::dealerCard() {
    const bool dealer = state == DealerCard;
    const s32 place = dealer ? kDealerPlace : kPlayerPlace;
    switch (subStep) {
        case 0:
            if (dealer) {
                ResetDeck();
            }
            stepOn(subStep, timer, 1, kWait);
            return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            TakeCard(hand[place]);
            if (hand[place]) {
                placeOffDeck(hand[place]);
            }
            subStep = 2;
            return;
        case 2:
            // If no card came, the place is null: showing, sound and turning are skipped, and the
            // last step doesn't wait for a card that could never turn up.
            if (hand[place]) {
                hand[place]->show(true);
                cardSe(hand[place]->card.get(), kSeCardLaid);
            }
            if (dealer) {
                screen.SetDrawLayer(kOneLayer);
            }
            stepOn(subStep, timer, 3, kMoveFrames);
            return;
        case 3:
            if (moveCard(hand[place], kDeckPoint, dealer ? kDealerPoint : kPlayerPoint, kMoveFrames)) {
                stepOn(subStep, timer, 4, kWait);
            }
            return;
        case 4:
            if (waiting(timer)) {
                return;
            }
            if (hand[place]) {
                hand[place]->TurnUp(true);
                cardSe(hand[place]->card.get(), kSeCardTurns);
            }
            subStep = 5;
            return;
        default:
            if (hand[place] && !hand[place]->faceUp()) {
                return;
            }
            if (dealer) {
                enter(Call);
            } else {
                screen.SetDrawLayer(kOwnLayers);
                enter(Compare);
            }
            return;
    }
}

void Poker::playerCard() {
    dealerCard();
}

void Poker::call() {
    switch (subStep) {
        case 0:
            Snd.SetBgmState(eBgmState::Fourth);
            // highLow, 1 for high and 0 for low, carries the call to compare. yesNo is only the
            // cursor, 0 on high and 1 on low, and is reused by the prompt after the result.
            highLow = 1;
            yesNo = 0;
            screen.SetHighButton(1);
            screen.BlinkHighButton(true);
            screen.SetLowButton(0);
            screen.BlinkLowButton(false);
            subStep = 1;
            return;
        case 1:
            // With two choices, left and right both flip the cursor: yesNo goes from 0 to 1 and
            // highLow to 0, and the next press flips back. A frame with both a move and a confirm
            // only moves, as confirm is tested second.
            if (repeated(kLeftRight)) {
                yesNo ^= 1;
                highLow = yesNo == 0 ? 1 : 0;
                screen.SetHighButton(yesNo == 0 ? 1 : 0);
                screen.BlinkHighButton(yesNo == 0);
                screen.SetLowButton(yesNo == 1 ? 1 : 0);
                screen.BlinkLowButton(yesNo == 1);
                menuSe(kSeCursor);
            } else if (pressed(kConfirm)) {
                menuSe(kSeConfirm);
                screen.BlinkHighButton(false);
                screen.BlinkLowButton(false);
                subStep = 2;
            }
            return;
        default: enter(PlayerCard); return;
    }
}

void Poker::compare() {
    screen.SetHighButton(0);
    screen.SetLowButton(0);
    const s32 dealer = callValue(hand[kDealerPlace]);
    const s32 player = callValue(hand[kPlayerPlace]);
    const bool high = highLow == 1;
    if (player == dealer) {
        enter(TieCall);
    } else {
        // The call is right when "player is higher" and "called high" agree. Dealer king 12,
        // player ace 13, called low: true against false gives LostCall. Equal numbers must be
        // sorted out before this, since they would count as a win for low.
        enter((player > dealer) == high ? WonCall : LostCall);
    }
}

// The yes/no prompt, its cursor on yes and bobbing, after `wait` frames.
void Poker::askPlayOn(s32 wait) {
    screen.SetPrompt(true);
    screen.SetPromptCursor(true);
    screen.BobPromptCursor(true);
    yesNo = 0;
    // The caller needs a step that runs this timer down before takeAnswer; the won call waits 5
    // frames, the tied one 20.
    timer = wait;
}

// The answer to the prompt after a won or tied call: no counts the stake out at `countOutStep`, yes slides the banner
// away and goes on at `playOnStep`.
void Poker::takeAnswer(s32 banner, u8 countOutStep, u8 playOnStep) {
    const s32 answer = askYesNo();
    if (answer == 0) {
        return;
    }
    screen.SetPrompt(false);
    screen.BobPromptCursor(false);
    if (answer == 2) {
        win = bet;
        counter = bet / kCountOutStep;
        subStep = countOutStep;
        return;
    }
    screen.SlideDoubleBanner(banner, 3);
    timer = kWait;
    subStep = playOnStep;
}

// One frame of paying the stake out; at the end the banner slides away and `nextStep` waits.
void Poker::countOutStake(s32 banner, u8 nextStep) {
    // bet falls by one step a frame alongside countOutFrame; when that reports the end, bet is set
    // to 0 outright, whatever the steps left on it.
    if (countOutFrame()) {
        bet = 0;
        screen.SetStakeNumber(0);
        screen.SlideDoubleBanner(banner, 3);
        timer = kWait;
        subStep = nextStep;
    } else {
        bet -= kCountOutStep;
        screen.SetStakeNumber(bet);
    }
}

// Both cards away to the left, then another call with the stake as it stands.
void Poker::playOn(u8 leaveStep) {
    // Covers two steps in a row, the wait at leaveStep and the cards leaving at leaveStep + 1, so
    // the caller must send both here, as wonCall does with 6 and 7.
    if (subStep == leaveStep) {
        if (waiting(timer)) {
            return;
        }
        cardSeAll(kSeCardLaid, kBothPlaces);
        timer = kLeaveFrames;
        subStep = leaveStep + 1;
    } else if (leaveLeft(kBothPlaces, false)) {
        enter(DealerCard);
    }
}

void Poker::wonCall() {
    switch (subStep) {
        case 0:
            // Step 0 runs once per won call. A tie never adds to this count, so ties don't bring
            // the forced payout nearer.
            ++doubleWins;
            stepOn(subStep, timer, 1, kWait);
            return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            Snd.SetBgmState(eBgmState::Third);
            screen.SlideDoubleBanner(Won, 4);
            // counter is how many steps make up the present stake, and adding that many doubles
            // it: a stake of five steps grows to ten, one step a frame.
            counter = bet / kCountOutStep;
            stepOn(subStep, timer, 2, kWait);
            return;
        case 2:
            if (waiting(timer)) {
                return;
            }
            // A press adds all the steps still due at once, so skipping ends on the same amount as
            // watching: with three of five left, three are added here. A counter already at 0 adds
            // nothing.
            if (pressed(kConfirm | kCancel) || counter <= 0) {
                bet += counter * kCountOutStep;
                counter = 0;
                screen.SetStakeNumber(bet);
                // With a limit of 2, the first win leads to the prompt and the second straight to
                // the payout at step 8. That path bypasses takeAnswer, so win and counter have to
                // be set here.
                if (doubleWins < kForcedPayoutWins) {
                    stepOn(subStep, timer, 3, kWait);
                } else {
                    win = bet;
                    counter = bet / kCountOutStep;
                    subStep = 8;
                }
            } else {
                --counter;
                bet += kCountOutStep;
                screen.SetStakeNumber(bet);
            }
            return;
        case 3:
            if (!waiting(timer)) {
                askPlayOn(5);
                subStep = 4;
            }
            return;
        case 4: stepOnAfterWait(subStep, timer, 5); return;
        case 5: takeAnswer(Won, 8, 6); return;
        case 6:
        case 7: playOn(6); return;
        case 8: countOutStake(Won, 9); return;
        default:
            if (!waiting(timer)) {
                enter(DoubleEnd);
            }
            return;
    }
}

void Poker::lostCall() {
    switch (subStep) {
        case 0: stepOn(subStep, timer, 1, kWait); return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            Snd.BgmEventStart(kLossJingle, 0, 0);
            screen.SlideDoubleBanner(Lost, 4);
            stepOn(subStep, timer, 2, kWait);
            return;
        default:
            if (waiting(timer)) {
                return;
            }
            bet = 0;
            screen.SetStakeNumber(0);
            screen.SlideDoubleBanner(Lost, 3);
            enter(DoubleEnd);
            return;
    }
}

// Follows wonCall without the doubling: bet and doubleWins stay as they are, the prompt is offered
// after every tie, and answering no pays the stake out.
void Poker::tieCall() {
    switch (subStep) {
        case 0: stepOn(subStep, timer, 1, kWait); return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            screen.SlideDoubleBanner(Tied, 4);
            stepOn(subStep, timer, 2, kWait);
            return;
        case 2:
            if (!waiting(timer)) {
                askPlayOn(20);
                subStep = 3;
            }
            return;
        case 3: stepOnAfterWait(subStep, timer, 4); return;
        case 4: takeAnswer(Tied, 7, 5); return;
        case 5:
        case 6: playOn(5); return;
        case 7: countOutStake(Tied, 8); return;
        default:
            if (!waiting(timer)) {
                enter(DoubleEnd);
            }
            return;
    }
}

void Poker::doubleEnd() {
    switch (subStep) {
        case 0:
            Snd.SetBgmState(eBgmState::Normal);
            stepOn(subStep, timer, 1, kWait);
            return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            cardSeAll(kSeCardLaid, kBothPlaces);
            stepOn(subStep, timer, 2, kLeaveFrames);
            return;
        case 2:
            if (!leaveLeft(kBothPlaces, false)) {
                return;
            }
            screen.SlideDoubleTop(3);
            screen.SlideHighButton(3);
            screen.SlideLowButton(3);
            screen.SlideStakePanel(3);
            stepOn(subStep, timer, 3, 20);
            return;
        case 3:
            if (waiting(timer)) {
                return;
            }
            bet = 0;
            basePayAmounts();
            screen.SetPayMarks(true);
            screen.SlideBetButton(2);
            screen.SlideMaxBetButton(2);
            screen.SlideDealButton(2);
            screen.SlideQuitButton(2);
            screen.SlideTopPanel(2);
            screen.SlideBetPanel(2);
            screen.SlidePayTable(2);
            screen.SetBetNumber(0);
            // Comes after the slides: slideButton can turn the face on and the base off, and mode
            // 2 then leaves just the base showing. In the other order the slide could undo it.
            screen.SetBetButton(2);
            screen.SetMaxBetButton(2);
            screen.SetDealButton(2);
            screen.SetQuitButton(2);
            stepOn(subStep, timer, 4, kWait);
            return;
        default:
            if (!waiting(timer)) {
                enter(Reset);
            }
            return;
    }
}
