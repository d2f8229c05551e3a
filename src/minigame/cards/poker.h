// `Poker`: the five-card draw poker table of the card room, paid from a paytable, with a high-or-low double-up after a
// win. The room module drives it as it drives `BlackJack`: `Initialize`, the camera, `Main` every frame until flag bit
// 0 says that the player has left, then `Release`.
#pragma once

#include "minigame/cards/poker_id.h"
#include "minigame/cards/trump_slot.h"

class cCamera;

class Poker {
public:
    enum ePokerType : s32 { Type100, Type300, Type500, Type1000 };

    enum Flag : u32 {
        Left = 0x1,
        DebugPause = 0x2,
        DoubleUp = 0x4,    // the player chose to gamble the win
        MaxBetUsed = 0x8,  // the next game starts on the max-bet button
    };

    enum State : u8 {
        Reset,
        BetButton,
        MaxBetButton,
        DealButton,
        QuitButton,
        Deal,
        Hold,
        Draw,
        Judge,
        Win,
        Loss,
        EndOfGame,
        DoubleStart,
        DealerCard,
        Call,
        PlayerCard,
        Compare,
        WonCall,
        LostCall,
        TieCall,
        DoubleEnd,
        LeftTable,
        StateCount,
    };

    enum HandRank : s32 {
        RoyalFlush,
        StraightFlush,
        FourOfAKind,
        FullHouse,
        Flush,
        Straight,
        ThreeOfAKind,
        TwoPair,
        OnePair,
        NoHand,
    };

    using Slot = TrumpSlot<kPokerRules>;
    static constexpr s32 kHandSize = 5;
    static constexpr u32 kNoHighlight = 255;
    // The multiplier of each paying rank.
    static constexpr std::array<s32, 8> kPayout{50, 20, 15, 10, 8, 8, 3, 2};

    Poker();
    void Initialize(ePokerType tableType);
    void SetDefaultDisp();
    void Main();
    void Release();
    void SetPokerCamera(cVec eye, cVec target);
    void ClearPokerCamera();

    // The rank of the hand; marks its cards with the hand bit. A test that fails leaves the marks alone.
    s32 Evaluate();
    static s32 Rand(s32 low, s32 high);

    PokerId screen;
    ePokerType type = Type100;
    TrumpDeck<kPokerRules> deck;
    std::array<Slot*, kHandSize> hand{};
    Slot spareSlot;
    u32 flag = 0;
    u8 state = Reset;
    u8 subStep = 0;
    s32 timer = 0;
    s32 counter = 0;  // of tens still to count
    s32 maxBet = 0;
    s32 bet = 0;
    s32 win = 0;
    s32 holdCursor = 0;
    s32 yesNo = 0;   // 0 yes, 1 no; in the double-up 0 high, 1 low
    u8 highLow = 1;  // the call: 1 high, 0 low
    u8 doubleWins = 0;
    s32 handRank = NoHand;
    cCamera* camera = nullptr;
    u8 spare = 0;
    std::array<s16, kHandSize> preset{};

private:
    using Handler = void (Poker::*)();
    static const std::array<Handler, StateCount> kHandlers;

    struct Groups {
        std::array<u32, kHandSize> number{};
        std::array<s32, kHandSize> count{};
    };

    void enter(u8 next);
    void abandon();
    bool has(u32 bit) const { return (flag & bit) != 0; }
    void set(u32 bit, bool on = true) { flag = on ? flag | bit : flag & ~bit; }

    void TakeCard(Slot*& place);
    void ResetDeck();
    void showPayAmounts();
    void basePayAmounts();
    void addBet();
    void giveBetBack();
    void cardSeAll(s16 number, s32 places);
    // Writes the card on its way; true once it lies at `to`.
    bool moveCard(Slot* slot, const cVec& from, const cVec& to, s32 frames);
    // The cards of `places` on their way out to the left; true once gone.
    bool leaveLeft(s32 places, bool heldStay);
    void placeOffDeck(Slot*& slot);
    bool allFaceUp(s32 places) const;
    bool held(s32 place) const;
    void raiseCursorCard(bool raise);
    void offsetMarkedGlows(bool raiseCursor);

    // Hand evaluation.
    std::array<s32, 4> CountSuits() const;
    Groups GroupNumbers() const;
    void clearMarks();
    void markAll();
    void markKind(s32 matches);
    void markTwoPair();
    void markPair();

    // Prompt handling shared by the win and the double-up; answers 1 once confirmed yes, 2 no, 0 while asking.
    s32 askYesNo();
    bool countOutFrame();
    void askPlayOn(s32 wait);
    void takeAnswer(s32 banner, u8 countOutStep, u8 playOnStep);
    void countOutStake(s32 banner, u8 nextStep);
    void playOn(u8 leaveStep);

    void reset();
    void betButton();
    void maxBetButton();
    void dealButton();
    void quitButton();
    void deal();
    void holdCards();
    void draw();
    void judge();
    void winHand();
    void lossHand();
    void endOfGame();
    void doubleStart();
    void dealerCard();
    void call();
    void playerCard();
    void compare();
    void wonCall();
    void lostCall();
    void tieCall();
    void doubleEnd();
    void leftTable();

    friend struct BetSteps;
};
