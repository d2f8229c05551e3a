/*
 * Plays blackjack from the bet to the payout as a state machine: Main runs one handler a frame,
 * and handlers advance through sub-steps, with timer counting the waits between them. Bet steps
 * leave the purse as they are placed and are carried in bet, so leaving the table has to hand that
 * amount back. The deal picks both full hands at once and lays them out of sight; later draws
 * reveal the next card, and playerCount and dealerCount say how many are in play. The result
 * states show and pay the outcome, then endOfGame leads back to reset for the next round.
 */
#include "minigame/cards/black_jack.h"

#include "core/random.h"
#include "minigame/cards/bet_steps.h"
#include "minigame/cards/card_table.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"

namespace {

using namespace card_table;

// Lies outside the deck's indexes, so TakeCard uses it both to ask for a random card and to answer
// that none was taken.
constexpr u16 kRandomCard = 0xffff;
constexpr s32 kStepFrames = 20;  // most waits, and every card slide
constexpr s32 kShortWait = 30;
constexpr s32 kResultWait = 300;
constexpr f32 kOffTable = 1.0f;  // cards wait there, and slide in from their place plus this
// Depth added per place so that neighbouring cards do not share one: place 4 lies 0.004 from place
// 0.
constexpr f32 kStackDepth = 0.001f;
// The highest total that still counts. A hand is bust above it, so the comparisons use > and <=,
// and == means exactly 21.
constexpr s32 kBust = 21;
constexpr s32 kDealerStands = 16;  // the dealer draws to this total
constexpr s32 kAceHigh = 10;       // what an ace counted as 11 adds
constexpr eBgmReqNo kWinJingle = 41;
constexpr eBgmReqNo kLossJingle = 40;

// Indexed by the table type, so the order must follow eBlackJackType from Type300 to Type2000.
constexpr std::array<s32, 4> kMaxBets{300, 500, 1000, 2000};
// The rates multiply a bet that has already left the purse. A bet of 300 returns 600 on a win, a
// gain of 300; a natural returns 1200 and five cards 1800.
constexpr f32 kWinRate = 2;
constexpr f32 kNaturalRate = 4;
constexpr f32 kFiveCardRate = 6;

// Places 0 to 4 from left to right, 0.128 apart; the player's row below uses the same x values.
constexpr std::array<cVec, BlackJack::kHandSize> kDealerRow{cVec{-0.25f, 0.12f, 0, 1}, cVec{-0.122f, 0.12f, 0, 1},
                                                            cVec{0.006f, 0.12f, 0, 1}, cVec{0.134f, 0.12f, 0, 1},
                                                            cVec{0.262f, 0.12f, 0, 1}};
constexpr std::array<cVec, BlackJack::kHandSize> kPlayerRow{cVec{-0.25f, -0.05f, 0, 1}, cVec{-0.122f, -0.05f, 0, 1},
                                                            cVec{0.006f, -0.05f, 0, 1}, cVec{0.134f, -0.05f, 0, 1},
                                                            cVec{0.262f, -0.05f, 0, 1}};

// Card numbers count from 0, so number 9 is the ten. An ace gives 1 here, and Total decides
// whether it is worth ten more.
s32 points(s32 number) {
    return number >= cOmTrump::Jack ? 10 : number + 1;
}

s32 gold() {
    return CoreSave.getGold();
}

// Writes the card's x on its way in from the right; true once it lies at its place.
bool slideIn(BlackJack::Slot* slot, const cVec& place, s32& timer) {
    // A missing card still takes its full time, so the sequence keeps its pace and goes on.
    if (slot) {
        slot->pos().x = slide(place.x + kOffTable, place.x, timer, kStepFrames);
    }
    return !waiting(timer);
}

}  // namespace

// Main indexes this by state, so the order must match the state enum. Four result states share
// paidResult, which reads state again to tell them apart.
const std::array<BlackJack::Handler, BlackJack::StateCount> BlackJack::kHandlers{
    &BlackJack::reset,        &BlackJack::betButton,  &BlackJack::maxBetButton, &BlackJack::dealButton,
    &BlackJack::quitButton,   &BlackJack::deal,       &BlackJack::hitButton,    &BlackJack::standButton,
    &BlackJack::doubleButton, &BlackJack::hit,        &BlackJack::dealerTurn,   &BlackJack::doubleDown,
    &BlackJack::revealDealer, &BlackJack::settle,     &BlackJack::paidResult,   &BlackJack::loss,
    &BlackJack::paidResult,   &BlackJack::paidResult, &BlackJack::paidResult,   &BlackJack::endOfGame,
    &BlackJack::leftTable,
};

// Without presets, deal fills both hands with random cards.
BlackJack::BlackJack() {
    playerPreset.fill(kNoPreset);
    dealerPreset.fill(kNoPreset);
}

// Aces count 1 at first, and one of them is raised to 11 if the hand can bear it; two would
// already make 22. Ace, ace and nine give 11, then 21. Ace, nine and five stay at 15, since 25
// would be bust. Empty places are skipped.
s32 BlackJack::Total(const std::array<Slot*, kHandSize>& hand, s32 count) {
    s32 total = 0;
    bool ace = false;
    for (s32 place = 0; place < count && place < kHandSize; ++place) {
        if (!hand[place]) {
            continue;
        }
        const s32 number = hand[place]->number();
        ace = ace || number == cOmTrump::Ace;
        total += points(number);
    }
    return ace && total + kAceHigh <= kBust ? total + kAceHigh : total;
}

// An ace with a ten or a picture card, in two cards. A 21 made from three or more is not a
// natural, which settle relies on.
bool BlackJack::IsNatural(const std::array<Slot*, kHandSize>& hand, s32 count) {
    if (count != 2 || !hand[0] || !hand[1]) {
        return false;
    }
    const s32 first = hand[0]->number();
    const s32 second = hand[1]->number();
    const auto ten = [](s32 number) { return number >= 9 && number <= cOmTrump::King; };
    return (first == cOmTrump::Ace && ten(second)) || (second == cOmTrump::Ace && ten(first));
}

// Total has already counted an ace low where 11 would go over, so a soft hand is not turned away
// by mistake.
bool BlackJack::IsFiveCard(const std::array<Slot*, kHandSize>& hand, s32 count) {
    return count == kHandSize && Total(hand, count) <= kBust;
}

// A table without all its cards or without its screen is left at once, before any gold moves.
void BlackJack::Initialize(eBlackJackType tableType) {
    type = tableType;
    // A type outside the enum's range plays with the lowest limit, which also keeps the index
    // inside the table.
    maxBet = tableType >= Type300 && tableType <= Type2000 ? kMaxBets[tableType] : kMaxBets[Type300];
    const bool cards = deck.create();
    const bool shown = screen.load();
    screen.SetBetNumber(0);
    screen.SetGoldNumber(gold());
    if (!cards || !shown) {
        enter(LeftTable);
    }
}

void BlackJack::Main() {
    if (state < 0 || state >= StateCount) {
        enter(LeftTable);
    }
    // Checked before the handler runs, so that handlers do not work on a deck with cards missing.
    // After abandon, the leftTable handler runs in this same frame.
    if (state != LeftTable && !deck.complete()) {
        abandon();
    }
    (this->*kHandlers[static_cast<std::size_t>(state)])();
    // Turning cards advance here, after the handler. dealerTurn and revealDealer wait for faceUp
    // and depend on this being run each frame.
    TurnUpSteps(playerHand);
    TurnUpSteps(dealerHand);
    screen.SetGoldNumber(gold());
    screen.Move();
    screen.Trans();
}

void BlackJack::Release() {
    screen.release();
}

void BlackJack::SetBlackJackCamera(cVec eye, cVec target) {
    camera = setCamera(eye, target);
}

void BlackJack::ClearBlackJackCamera() {
    clearCamera();
    camera = nullptr;
}

// A card has gone: what the table holds of the player's goes back to him, and he leaves.
void BlackJack::abandon() {
    // The result states that hand gold out. A loss lies between them in the enum and owes nothing.
    const bool paying = state >= Win && state <= FiveCard && state != Loss;
    // Before a result the player is owed his bet. During the count-out, sub-step 5, timer holds
    // the steps still to pay, so 25 left means 250. Otherwise a tie owes the bet and the other
    // paid results owe the payout. Loss and the states after the results owe nothing.
    const s32 owed = !paying        ? (state < Win ? bet : 0)
                     : subStep == 5 ? timer * kCountOutStep
                     : state == Tie ? bet
                                    : payout;
    CoreSave.addGold(owed, false);
    // Cleared so that the same gold cannot be handed back a second time.
    bet = 0;
    payout = 0;
    enter(LeftTable);
}

// Sub-step 0 is a handler's arrival step, so it has to be set on every change of state. The timer
// keeps its old value; a handler that waits sets it first.
void BlackJack::enter(s32 next) {
    state = next;
    subStep = 0;
}

// Fills the place with the card asked for, or with a random one, and answers the card's deck
// index. An index beyond the deck, or a deck with none left to draw, leaves the place as it was.
u16 BlackJack::TakeCard(Slot*& place, u16 index) {
    if (index != kRandomCard) {
        if (index >= kDeckSize) {
            return kRandomCard;
        }
        TrumpDeck<kBlackJackRules>::take(place, deck[index]);
        return index;
    }
    std::array<Slot*, kDeckSize> free{};
    const s32 count = deck.collect(free);
    if (count == 0) {
        return kRandomCard;
    }
    // The remainder stays within the cards collected: with 42 left it is 0 to 41.
    Slot* chosen = free[irand() % static_cast<u32>(count)];
    TrumpDeck<kBlackJackRules>::take(place, *chosen);
    // The distance from the first slot is the index, which holds because collect hands out
    // pointers into deck.slots.
    return static_cast<u16>(chosen - deck.slots.data());
}

// Hidden at the right until showCard, when slideIn takes over the x. Row and depth are already
// final here.
void BlackJack::laySlide(Slot& slot, const cVec& row, s32 place) {
    slot.show(false);
    slot.place({kOffTable, row.y, row.z + kStackDepth * static_cast<f32>(place), 1});
}

void BlackJack::showCard(Slot* slot) {
    if (slot) {
        slot->show(true);
        cardSe(slot->card.get(), kSeCardLaid);
    }
}

// Does not look at the limit or the purse; BetSteps checks both before calling.
void BlackJack::addBet() {
    CoreSave.subGold(kBetStep);
    bet += kBetStep;
    screen.SetBetNumber(bet);
}

// Takes off one step of the bet. Callers make sure that something is bet, since nothing here stops
// it going below zero.
void BlackJack::giveBetBack() {
    CoreSave.addGold(kBetStep, false);
    bet -= kBetStep;
    screen.SetBetNumber(bet);
}

void BlackJack::reset() {
    bet = 0;
    payout = 0;
    playerCount = dealerCount = 0;
    deck.reset(true);
    // The hands point into the deck's slots, so they are emptied together with its reset.
    playerHand = {};
    dealerHand = {};
    screen.SetDefaultDisp();
    screen.SetBetNumber(0);
    screen.SetGoldNumber(gold());
    // Read before the flags are wiped, so that the next round opens on the button the player last
    // bet with.
    const bool maxBetUsed = has(MaxBetUsed);
    flag = 0;
    enter(maxBetUsed ? MaxBetButton : BetButton);
}

// The bet and max-bet buttons alike: lit on arrival, moving off along the row or to quit, and cancel, which takes a
// coin back or, with none bet, goes to quit. True when one of these took the frame; confirming is each button's own.
bool BlackJack::betButtonStep(const ButtonLook& look, s32 right, s32 left) {
    // Arrival uses up the frame, so the press that led here cannot also act on this button.
    if (subStep == 0) {
        (screen.*look.set)(0);
        (screen.*look.blink)(true);
        subStep = 1;
        return true;
    }
    const auto leave = [&](s32 next) {
        (screen.*look.set)(1);
        (screen.*look.blink)(false);
        menuSe(kSeCursor);
        enter(next);
    };
    if (repeated(kRight)) {
        leave(right);
    } else if (repeated(kLeft)) {
        leave(left);
    } else if (repeated(kUpDown)) {
        leave(QuitButton);
    } else if (pressed(kCancel) && !pressed(kConfirm)) {
        // Does not go through leave, because that would play the cursor sound on top of the cancel
        // sound.
        if (bet < 1) {
            (screen.*look.set)(1);
            (screen.*look.blink)(false);
            enter(QuitButton);
        } else {
            giveBetBack();
            // With the last step taken back there is nothing to deal for, so deal goes grey. The
            // cursor stays where it is.
            if (bet == 0) {
                screen.SetDealButton(2);
            }
        }
        menuSe(kSeCancel);
    } else {
        return false;
    }
    return true;
}

void BlackJack::betButton() {
    // With debug on, select switches a hold on this button. While it lasts, neither moves nor
    // confirm are read.
    if (subStep != 0) {
        if (debugOn() && pressed(kSelect)) {
            set(DebugPause, !has(DebugPause));
        }
        if (has(DebugPause)) {
            return;
        }
    }
    static constexpr ButtonLook kLook{&BlackJackId::SetBetButton, &BlackJackId::BlinkBetButton};
    // With no bet the deal button is grey and left out of the row, so left wraps round to max-bet
    // instead.
    if (betButtonStep(kLook, MaxBetButton, bet > 0 ? DealButton : MaxBetButton) || !pressed(kConfirm)) {
        return;
    }
    // addStep answers false both at the limit and when gold is short. The second test separates
    // them: a full bet is confirmed, and a short purse is refused. At the limit addStep itself
    // moves the cursor to deal.
    if (BetSteps::addStep(*this) || bet >= maxBet) {
        menuSe(kSeConfirm);
    } else {
        refuseBet();
    }
}

void BlackJack::maxBetButton() {
    static constexpr ButtonLook kLook{&BlackJackId::SetMaxBetButton, &BlackJackId::BlinkMaxBetButton};
    if (betButtonStep(kLook, bet > 0 ? DealButton : BetButton, BetButton) || !pressed(kConfirm)) {
        return;
    }
    // Succeeds with whatever could be bet: 250 gold at a limit of 500 gives a bet of 200 and
    // leaves 50. A bet placed earlier is enough too, even if no step can be added.
    if (BetSteps::fillToMax(*this)) {
        // fillToMax leaves the change of state to its caller, unlike addStep.
        enter(DealButton);
        menuSe(kSeConfirm);
    } else {
        refuseBet();
    }
}

// The purse cannot pay a step: the refusal is heard and said, and nothing moves.
void BlackJack::refuseBet() {
    screen.ShowNoGoldNotice();
    menuSe(kSeCancel);
}

// The cursor comes here only while there is a bet, and goes back to the bet button when the last
// step is taken off. Confirm can therefore deal without checking the bet.
void BlackJack::dealButton() {
    if (subStep == 0) {
        screen.SetDealButton(0);
        screen.BlinkDealButton(true);
        subStep = 1;
        return;
    }
    const auto leave = [this](s32 next) {
        screen.SetDealButton(1);
        screen.BlinkDealButton(false);
        enter(next);
    };
    if (repeated(kRight)) {
        // At the limit both bet buttons are grey, so the cursor stays and just the sound is heard.
        if (bet < maxBet) {
            leave(BetButton);
        }
        menuSe(kSeCursor);
    } else if (repeated(kLeft)) {
        if (bet < maxBet) {
            leave(MaxBetButton);
        }
        menuSe(kSeCursor);
    } else if (repeated(kUpDown)) {
        leave(QuitButton);
        menuSe(kSeCursor);
    } else if (pressed(kConfirm)) {
        enter(Deal);
        menuSe(kSeConfirm);
    } else if (pressed(kCancel)) {
        if (bet > 0) {
            giveBetBack();
            // One step below the limit, betting is possible again, so both buttons are woken.
            screen.SetBetButton(1);
            screen.SetMaxBetButton(1);
            if (bet == 0) {
                screen.BlinkDealButton(false);
                screen.SetDealButton(2);
                enter(BetButton);
            }
        }
        menuSe(kSeCancel);
    }
}

void BlackJack::quitButton() {
    if (subStep == 0) {
        screen.SetQuitButton(true);
        screen.BlinkQuitButton(true);
        subStep = 1;
        return;
    }
    if (repeated(kUpDown)) {
        screen.SetQuitButton(false);
        screen.BlinkQuitButton(false);
        menuSe(kSeCursor);
        enter(bet > 0 ? DealButton : BetButton);
    } else if (pressed(kConfirm)) {
        // Returns the whole bet before leaving, as leftTable does not touch the purse itself.
        CoreSave.addGold(bet, false);
        bet = 0;
        screen.SetBetNumber(0);
        enter(LeftTable);
        menuSe(kSeConfirm);
    } else if (pressed(kCancel)) {
        // Takes back one step per press and stays on quit; once nothing is bet, the next press
        // leaves.
        if (bet > 0) {
            giveBetBack();
            screen.SetBetButton(1);
            screen.SetMaxBetButton(1);
            if (bet == 0) {
                screen.SetDealButton(2);
            }
        } else {
            enter(LeftTable);
        }
        menuSe(kSeCancel);
    }
}

void BlackJack::deal() {
    switch (subStep) {
        case 0: {
            // Within a hand the presets are taken before the random draws, so a draw for that hand
            // cannot use up a card one of its presets still wants.
            const auto layHand = [this](std::array<Slot*, kHandSize>& hand, const std::array<s16, kHandSize>& presets) {
                for (s32 place = 0; place < kHandSize; ++place) {
                    if (presets[place] >= 0 && presets[place] < kDeckSize) {
                        TakeCard(hand[place], static_cast<u16>(presets[place]));
                    }
                }
                for (Slot*& place : hand) {
                    if (!place) {
                        TakeCard(place, kRandomCard);
                    }
                }
            };
            // Five cards are set aside for each side although a hand may end with two. Hit, double
            // and the dealer's turn then reveal what already lies there.
            layHand(playerHand, playerPreset);
            layHand(dealerHand, dealerPreset);
            for (s32 place = 0; place < kHandSize; ++place) {
                if (Slot* slot = playerHand[place]) {
                    slot->TurnUp(false);
                    laySlide(*slot, kPlayerRow[place], place);
                }
                if (Slot* slot = dealerHand[place]) {
                    // The dealer's first card lies open and the others face down. The second is
                    // turned in dealerTurn, and later ones just before they are shown.
                    place == 0 ? slot->TurnUp(false) : slot->TurnDown();
                    laySlide(*slot, kDealerRow[place], place);
                }
            }
            stepOn(subStep, timer, 1, kStepFrames);
            return;
        }
        case 1:
            if (waiting(timer)) {
                return;
            }
            screen.SlideBetButton(3);
            screen.SlideMaxBetButton(3);
            screen.SlideDealButton(3);
            screen.SlideQuitButton(3);
            screen.SlideHitButton(0);
            screen.SlideStandButton(0);
            screen.SlideDoubleButton(0);
            stepOn(subStep, timer, 2, kStepFrames);
            return;
        case 2: {
            if (waiting(timer)) {
                return;
            }
            screen.SlideHitButton(2);
            screen.SlideStandButton(2);
            // Doubling costs the bet once more on top of what is already paid: with 500 bet, 500
            // must still be in the purse.
            const bool canDouble = gold() >= bet;
            set(DoubleAllowed, canDouble);
            screen.SlideDoubleButton(canDouble ? 2 : 4);
            stepOn(subStep, timer, 3, kStepFrames);
            return;
        }
        case 3:
            if (waiting(timer)) {
                return;
            }
            showCard(playerHand[playerCount]);
            stepOn(subStep, timer, 4, kStepFrames);
            return;
        // Both player cards come through here, in sub-steps 4 and 6. The plain increment below
        // leads to 5 or 7, the matching dealer step, so the cards alternate.
        case 4:
        case 6:
            if (!slideIn(playerHand[playerCount], kPlayerRow[playerCount], timer)) {
                return;
            }
            ++playerCount;
            showCard(dealerHand[dealerCount]);
            timer = kStepFrames;
            ++subStep;
            return;
        case 5:
            if (!slideIn(dealerHand[dealerCount], kDealerRow[dealerCount], timer)) {
                return;
            }
            ++dealerCount;
            showCard(playerHand[playerCount]);
            stepOn(subStep, timer, 6, kStepFrames);
            return;
        case 7:
            if (!slideIn(dealerHand[dealerCount], kDealerRow[dealerCount], timer)) {
                return;
            }
            ++dealerCount;
            stepOn(subStep, timer, 8, kStepFrames);
            return;
        default:
            if (waiting(timer)) {
                return;
            }
            // A natural goes straight to its payout, without the dealer's second card being turned
            // or compared.
            enter(IsNatural(playerHand, playerCount) ? Natural : HitButton);
            return;
    }
}

// Hit and stand alike: lit on arrival, sideways to the other, up or down to double where it is offered. True when
// one of these took the frame; confirming is each button's own.
bool BlackJack::playButtonStep(const PlayLook& look, s32 sideways) {
    if (subStep == 0) {
        (screen.*look.set)(true);
        (screen.*look.blink)(true);
        subStep = 1;
        return true;
    }
    const auto leave = [&](s32 next) {
        (screen.*look.set)(false);
        (screen.*look.blink)(false);
        menuSe(kSeCursor);
        enter(next);
    };
    if (repeated(kLeftRight)) {
        leave(sideways);
    } else if (repeated(kUpDown)) {
        // When doubling is off, the press is still used up and nothing moves.
        if (has(DoubleAllowed)) {
            leave(DoubleButton);
        }
    } else {
        return false;
    }
    return true;
}

void BlackJack::hitButton() {
    static constexpr PlayLook kLook{&BlackJackId::SetHitButton, &BlackJackId::BlinkHitButton};
    if (playButtonStep(kLook, StandButton) || !pressed(kConfirm)) {
        return;
    }
    screen.BlinkHitButton(false);
    // Doubling is offered on the first two cards alone, so the first hit withdraws it for the
    // round.
    screen.SetDoubleButton(2);
    set(DoubleAllowed, false);
    menuSe(kSeConfirm);
    enter(Hit);
}

void BlackJack::standButton() {
    static constexpr PlayLook kLook{&BlackJackId::SetStandButton, &BlackJackId::BlinkStandButton};
    if (playButtonStep(kLook, HitButton) || !pressed(kConfirm)) {
        return;
    }
    screen.BlinkStandButton(false);
    menuSe(kSeConfirm);
    enter(DealerTurn);
}

void BlackJack::doubleButton() {
    if (subStep == 0) {
        screen.SetDoubleButton(0);
        screen.BlinkDoubleButton(true);
        subStep = 1;
        return;
    }
    if (repeated(kUpDown)) {
        screen.SetDoubleButton(1);
        screen.BlinkDoubleButton(false);
        menuSe(kSeCursor);
        // Goes back to hit even if the cursor came from stand.
        enter(HitButton);
    } else if (pressed(kConfirm)) {
        // The purse was checked during the deal, and the hit and stand buttons move no gold before
        // this. The doubled bet may pass the table's limit, 500 becoming 1000, and the payout is
        // worked out from it.
        CoreSave.subGold(bet);
        bet *= 2;
        screen.SetBetNumber(bet);
        screen.BlinkDoubleButton(false);
        menuSe(kSeConfirm);
        enter(Double);
    }
}

// The first three sub-steps of a hit and of a double; true once the card lies on the table.
bool BlackJack::dealPlayerCard() {
    switch (subStep) {
        case 0: stepOn(subStep, timer, 1, kStepFrames); return false;
        case 1:
            if (waiting(timer)) {
                return false;
            }
            // playerCount is the index of the next card. It stays within the hand because a fifth
            // card ends the round as a loss or a five-card win.
            showCard(playerHand[playerCount]);
            stepOn(subStep, timer, 2, kStepFrames);
            return false;
        default:
            if (!slideIn(playerHand[playerCount], kPlayerRow[playerCount], timer)) {
                return false;
            }
            ++playerCount;
            return true;
    }
}

void BlackJack::hit() {
    // Has to come before dealPlayerCard, whose default case would take sub-step 3 for the slide
    // and reveal one more card.
    if (subStep == 3) {
        // At exactly 21 the dealer plays at once, without asking the player again.
        enter(playerTotal() == kBust ? DealerTurn : HitButton);
        return;
    }
    if (!dealPlayerCard()) {
        return;
    }
    // Bust is tested first, so a fifth card that goes over loses and one that stays within 21 wins
    // at once.
    if (playerTotal() > kBust) {
        enter(Loss);
    } else if (IsFiveCard(playerHand, playerCount)) {
        enter(FiveCard);
    } else {
        subStep = 3;
    }
}

// One card and no more, whatever it is, then the dealer plays unless the hand is bust.
void BlackJack::doubleDown() {
    if (dealPlayerCard()) {
        enter(playerTotal() <= kBust ? DealerTurn : Loss);
    }
}

void BlackJack::dealerTurn() {
    switch (subStep) {
        case 0: stepOn(subStep, timer, 1, kStepFrames); return;
        case 1: stepOnAfterWait(subStep, timer, 2); return;
        case 2:
            if (Slot* hidden = dealerHand[1]) {
                hidden->TurnUp(true);
                cardSe(hidden->card.get(), kSeCardTurns);
            }
            subStep = 3;
            return;
        case 3:
            // Holds until TurnUpSteps has finished turning the card. A missing card would
            // otherwise hold the table for good.
            if (!dealerHand[1] || dealerHand[1]->faceUp()) {
                subStep = 4;
            }
            return;
        case 4:
            // Draws up to 16 and stands from 17, soft hands included: ten and six draw, ace and
            // six stand. The count test ends the turn at five cards and keeps the index within the
            // hand.
            if (dealerTotal() > kDealerStands || dealerCount >= kHandSize) {
                enter(Settle);
                return;
            }
            if (Slot* next = dealerHand[dealerCount]) {
                next->TurnUp(false);
            }
            showCard(dealerHand[dealerCount]);
            stepOn(subStep, timer, 5, kStepFrames);
            return;
        default:
            if (slideIn(dealerHand[dealerCount], kDealerRow[dealerCount], timer)) {
                ++dealerCount;
                // Back to the decision, so the dealer goes on card by card until he stands, is
                // bust or holds five.
                subStep = 4;
            }
            return;
    }
}

void BlackJack::revealDealer() {
    switch (subStep) {
        case 0: stepOn(subStep, timer, 1, kStepFrames); return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            for (s32 place = 0; place < dealerCount; ++place) {
                if (Slot* slot = dealerHand[place]) {
                    slot->TurnUp(true);
                    cardSe(slot->card.get(), kSeCardTurns);
                }
            }
            subStep = 2;
            return;
        default:
            // One card still turning holds up the whole step, so settle starts with the dealer's
            // hand open.
            for (s32 place = 0; place < dealerCount; ++place) {
                if (dealerHand[place] && !dealerHand[place]->faceUp()) {
                    return;
                }
            }
            enter(Settle);
            return;
    }
}

// Compares hands that are not bust on the player's side; hit and doubleDown send those to loss
// themselves.
void BlackJack::settle() {
    const s32 player = playerTotal();
    const s32 dealer = dealerTotal();
    const bool dealerNatural = IsNatural(dealerHand, dealerCount);
    if (IsNatural(playerHand, playerCount)) {
        enter(dealerNatural ? Tie : Natural);
    } else if (IsFiveCard(dealerHand, dealerCount)) {
        enter(Loss);
    } else if (player == kBust) {
        // A player's 21 made from more than two cards loses to a dealer's natural, ties with
        // another 21 and beats the rest.
        enter(dealerNatural ? Loss : dealer == kBust ? Tie : Win);
    } else if (dealer < player || dealer > kBust) {
        // The player holds 20 or less from here on. With 19, a dealer at 18 or 22 loses, 19 ties
        // and 20 wins.
        enter(Win);
    } else {
        enter(player == dealer ? Tie : Loss);
    }
}

// Win, natural, five-card hand and tie. A tie counts its bet out instead of a payout.
void BlackJack::paidResult() {
    const bool tie = state == Tie;
    // The count-out lowers whichever amount this refers to, so the rest of the handler is the same
    // for a tie and a win.
    s32& shown = tie ? bet : payout;
    switch (subStep) {
        case 0: {
            const f32 rate = state == Natural ? kNaturalRate : state == FiveCard ? kFiveCardRate : kWinRate;
            if (!tie) {
                payout = static_cast<s32>(static_cast<f32>(bet) * rate);
            }
            stepOn(subStep, timer, 1, kStepFrames);
            return;
        }
        case 1:
            if (waiting(timer)) {
                return;
            }
            if (!tie) {
                // From here the bet panel shows the payout, while bet itself keeps its value until
                // endOfGame.
                screen.SetBetNumber(payout);
            }
            screen.SetBetPanelGroup(true);
            screen.SetGoldPanelGroup(true);
            screen.SetPayoutGlow(1);
            stepOn(subStep, timer, 2, kShortWait);
            return;
        case 2:
            if (waiting(timer)) {
                return;
            }
            if (!tie) {
                Snd.BgmEventStart(kWinJingle, 0, 0);
            }
            // Naturals and five-card hands are announced by their banner alone; totals are shown
            // where they were compared or match.
            if (state == Win || tie) {
                const s32 dealer = dealerTotal();
                screen.SetPlayerPointNumber(playerTotal());
                screen.SetDealerPointNumber(dealer);
                screen.SetPlayerResult(CardResult::Points);
                screen.SetDealerResult(dealer <= kBust ? CardResult::Points : CardResult::Bust);
            }
            switch (state) {
                case Natural: screen.SlideNaturalBanner(4); break;
                case FiveCard: screen.SlideFiveCardBanner(4); break;
                case Tie: screen.SlideTieBanner(4); break;
                default: screen.SlideWinBanner(4); break;
            }
            stepOn(subStep, timer, 3, kShortWait);
            return;
        case 3:
            if (!waiting(timer)) {
                stepOn(subStep, timer, 4, kResultWait);
            }
            return;
        case 4:
            // A press ends the wait early; left alone, the result stays for its 300 frames.
            if (!pressed(kConfirm | kCancel) && waiting(timer)) {
                return;
            }
            // From here timer counts payments and not frames: 600 gives 60. abandon reads it the
            // same way in sub-step 5.
            timer = shown / kCountOutStep;  // the count of tens still to pay
            subStep = 5;
            return;
        case 5:
            if (countOut(timer, pressed(kConfirm | kCancel))) {
                // Zero also tells abandon that nothing is owed in the sub-steps after the
                // count-out.
                shown = 0;
                screen.SetBetNumber(0);
                stepOn(subStep, timer, 6, kShortWait);
            } else if (shown > 0) {
                shown -= kCountOutStep;
                screen.SetBetNumber(shown);
            }
            return;
        case 6:
            if (waiting(timer)) {
                return;
            }
            screen.SetPlayerResult(CardResult::None);
            screen.SetDealerResult(CardResult::None);
            switch (state) {
                case Natural: screen.SlideNaturalBanner(3); break;
                case FiveCard: screen.SlideFiveCardBanner(3); break;
                case Tie: screen.SlideTieBanner(3); break;
                default: screen.SlideWinBanner(3); break;
            }
            stepOn(subStep, timer, 7, kShortWait);
            return;
        case 7:
            if (waiting(timer)) {
                return;
            }
            screen.SetPayoutGlow(2);
            stepOn(subStep, timer, 8, kShortWait);
            return;
        default:
            if (!waiting(timer)) {
                enter(EndOfGame);
            }
            return;
    }
}

// Moves no gold, as the bet left the purse when it was placed. What remains is to show the result
// and wait.
void BlackJack::loss() {
    switch (subStep) {
        case 0: stepOn(subStep, timer, 1, kStepFrames); return;
        case 1:
            if (waiting(timer)) {
                return;
            }
            screen.SetBetNumber(0);
            screen.SetPayoutGlow(1);
            stepOn(subStep, timer, 2, kShortWait);
            return;
        case 2: {
            if (waiting(timer)) {
                return;
            }
            Snd.BgmEventStart(kLossJingle, 0, 0);
            const s32 player = playerTotal();
            screen.SetPlayerPointNumber(player);
            screen.SetPlayerResult(player <= kBust ? CardResult::Points : CardResult::Bust);
            // A player who is bust lost before the dealer played, so the dealer's side stays
            // blank.
            if (player <= kBust) {
                screen.SetDealerPointNumber(dealerTotal());
                // The special hands are named before the total, since either of them may be what
                // beat an equal or higher number.
                screen.SetDealerResult(IsFiveCard(dealerHand, dealerCount)  ? CardResult::FiveCard
                                       : IsNatural(dealerHand, dealerCount) ? CardResult::Natural
                                                                            : CardResult::Points);
            }
            screen.SlideLoseBanner(4);
            stepOn(subStep, timer, 3, kShortWait);
            return;
        }
        case 3:
            if (!waiting(timer)) {
                stepOn(subStep, timer, 4, kResultWait);
            }
            return;
        case 4:
            if (!pressed(kConfirm | kCancel) && waiting(timer)) {
                return;
            }
            screen.SetPlayerResult(CardResult::None);
            screen.SetDealerResult(CardResult::None);
            screen.SlideLoseBanner(3);
            stepOn(subStep, timer, 5, kShortWait);
            return;
        case 5:
            if (waiting(timer)) {
                return;
            }
            screen.SetPayoutGlow(2);
            stepOn(subStep, timer, 6, kStepFrames);
            return;
        case 6: stepOnAfterWait(subStep, timer, 7); return;
        default: enter(EndOfGame); return;
    }
}

void BlackJack::endOfGame() {
    // Does not return, so the switch below starts the slide in this same frame.
    if (subStep == 0) {
        screen.SetBetPanelGroup(false);
        screen.SetGoldPanelGroup(false);
        bet = 0;
        screen.SetBetNumber(0);
        if (playerHand[0]) {
            cardSe(playerHand[0]->card.get(), kSeCardLaid);
        }
        stepOn(subStep, timer, 1, kStepFrames);
    }
    switch (subStep) {
        case 1: {
            // Grows from 0 to 1 as the timer runs out: at 5 frames left it is 15 / 20 = 0.75, and
            // the cards lie that far left of their places.
            const f32 gone = static_cast<f32>(kStepFrames - timer) / static_cast<f32>(kStepFrames);
            // Covers the cards in play; the rest of the hand is still hidden and needs no slide.
            for (s32 place = 0; place < playerCount; ++place) {
                if (playerHand[place]) {
                    playerHand[place]->pos().x = kPlayerRow[place].x - gone;
                }
            }
            for (s32 place = 0; place < dealerCount; ++place) {
                if (dealerHand[place]) {
                    dealerHand[place]->pos().x = kDealerRow[place].x - gone;
                }
            }
            if (waiting(timer)) {
                return;
            }
            // The play buttons go first and the bet buttons follow after a short wait, the reverse
            // of the change made in deal.
            screen.SlideHitButton(3);
            screen.SlideStandButton(3);
            screen.SlideDoubleButton(3);
            stepOn(subStep, timer, 2, kShortWait);
            return;
        }
        case 2:
            if (waiting(timer)) {
                return;
            }
            screen.SlideBetButton(2);
            screen.SlideMaxBetButton(2);
            screen.SlideDealButton(2);
            screen.SlideQuitButton(2);
            stepOn(subStep, timer, 3, kShortWait);
            return;
        case 3: stepOnAfterWait(subStep, timer, 4); return;
        default: enter(Reset); return;
    }
}

// The last state: nothing here leads out of it. The gold display is reset once, and the flag is
// set on each frame spent here.
void BlackJack::leftTable() {
    if (subStep == 0) {
        Cockpit->printData.resetGold();
        subStep = 1;
    }
    set(Left);
}
