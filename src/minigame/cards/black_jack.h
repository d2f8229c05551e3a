// `BlackJack`: the blackjack table of the card room. The room module allocates it, calls `Initialize` and the camera,
// then `Main` every frame until flag bit 0 says that the player has left, and releases it. Bets go in steps of 100 up
// to the table's limit; a win pays even money, a two-card 21 four times the bet, five cards without busting six times.
#pragma once

#include "minigame/cards/black_jack_id.h"
#include "minigame/cards/trump_slot.h"

class cCamera;

class BlackJack {
public:
    enum eBlackJackType : s32 { Type300, Type500, Type1000, Type2000 };

    enum Flag : u32 {
        Left = 0x1,
        DebugPause = 0x2,
        DoubleAllowed = 0x4,
        MaxBetUsed = 0x8,  // the next game starts on the max-bet button
    };

    enum State : s32 {
        Reset,
        BetButton,
        MaxBetButton,
        DealButton,
        QuitButton,
        Deal,
        HitButton,
        StandButton,
        DoubleButton,
        Hit,
        DealerTurn,
        Double,
        RevealDealer,  // nothing enters it
        Settle,
        Win,
        Loss,
        Tie,
        Natural,
        FiveCard,
        EndOfGame,
        LeftTable,
        StateCount,
    };

    using Slot = TrumpSlot<kBlackJackRules>;
    static constexpr s32 kHandSize = 5;

    BlackJack();
    void Initialize(eBlackJackType tableType);
    void Main();
    void Release();
    void SetBlackJackCamera(cVec eye, cVec target);
    void ClearBlackJackCamera();

    // Card points: a hand's total of the cards dealt to the table, the last ace counting 11 where it fits.
    static s32 Total(const std::array<Slot*, kHandSize>& hand, s32 count);
    static bool IsNatural(const std::array<Slot*, kHandSize>& hand, s32 count);
    static bool IsFiveCard(const std::array<Slot*, kHandSize>& hand, s32 count);

    BlackJackId screen;
    eBlackJackType type = Type300;
    TrumpDeck<kBlackJackRules> deck;
    std::array<Slot*, kHandSize> playerHand{};
    std::array<Slot*, kHandSize> dealerHand{};
    u16 playerCount = 0;
    u16 dealerCount = 0;
    u32 flag = 0;
    s32 state = Reset;
    s32 subStep = 0;
    s32 timer = 0;
    s32 maxBet = 0;
    s32 bet = 0;
    s32 payout = 0;
    cCamera* camera = nullptr;
    u8 spare = 0;
    std::array<s16, kHandSize> playerPreset{};
    std::array<s16, kHandSize> dealerPreset{};

private:
    using Handler = void (BlackJack::*)();
    static const std::array<Handler, StateCount> kHandlers;

    void enter(s32 next);
    void abandon();
    bool has(u32 bit) const { return (flag & bit) != 0; }
    void set(u32 bit, bool on = true) { flag = on ? flag | bit : flag & ~bit; }

    // 0xffff takes a random card; answers the index taken, 0xffff with an empty deck.
    u16 TakeCard(Slot*& place, u16 index);
    void laySlide(Slot& slot, const cVec& row, s32 place);
    void showCard(Slot* slot);
    s32 playerTotal() const { return Total(playerHand, playerCount); }
    s32 dealerTotal() const { return Total(dealerHand, dealerCount); }
    void addBet();
    void giveBetBack();
    void refuseBet();

    // How one of the two bet buttons is lit and blinks.
    struct ButtonLook {
        void (BlackJackId::*set)(s32);
        void (BlackJackId::*blink)(bool);
    };
    bool betButtonStep(const ButtonLook& look, s32 right, s32 left);
    // How hit or stand is lit and blinks.
    struct PlayLook {
        void (BlackJackId::*set)(bool);
        void (BlackJackId::*blink)(bool);
    };
    bool playButtonStep(const PlayLook& look, s32 sideways);

    void reset();
    void betButton();
    void maxBetButton();
    void dealButton();
    void quitButton();
    void deal();
    void hitButton();
    void standButton();
    void doubleButton();
    void hit();
    void dealerTurn();
    void doubleDown();
    void revealDealer();
    void settle();
    void paidResult();
    void loss();
    void endOfGame();
    void leftTable();

    friend struct BetSteps;
    bool dealPlayerCard();
};
