// `Slot1`: the first slot machine of the casino rooms. Three reels of 21 symbols behind a window of three rows, five
// lines opened by one to three coins, a lottery that decides each game before the player stops the reels, reels
// steered onto that outcome within a slide limit, payouts counted up in gold, casino tickets, and a ten-game bonus
// period. The room module owns the drums, the lever and the lamp layers, builds one of these for the room's lifetime,
// calls `Initialize` and `SetSlotLayer`, writes the settings, and calls `SetActBtn` whenever the prompt is to be
// offered; a visit runs as a scenario task from the prompt until the player leaves.
#pragma once

#include "minigame/slot/slot_machine.h"
#include "minigame/slot/slot_screen.h"

class cCamera;
class cObj;

namespace slot {
inline constexpr s32 kSlot1Layers = 35;
}

class Slot1 : public SlotMachine<Slot1, SlotReel1, slot::kSlot1Layers> {
public:
    enum Flag : u32 {
        EndOfVisit = slot::kEndOfVisit,
        SlowMode = 0x10,  // debug toggle, shown only
        LeftStopped = 0x20,
        CentreStopped = 0x40,
        RightStopped = 0x80,
        Bonus = 0x100,
        BonusDisplay = 0x200,
    };

    enum State : s32 {
        Betting,
        Spin,
        Stopping,
        Dispatch,  // runs entry WinCheck + sub-state
        Leave,
        WinCheck,
        SevenWin,
        TicketWin,
        BarWin,
        VarduWin,
        TolmeraWin,
        GruskWin,
        ZakoWin,
        BonusStartWin,
        BonusEndWin,
        NoWin,
        StateCount,
    };

    // Indices into `slotLayer`.
    enum Layer : s32 {
        VisitPanel = 0,
        IdlePanel = 1,
        FirstWindow = 2,  // nine, row by row from the upper left
        LineShown = 11,
        HitLamp = 12,
        FirstLineLamp = 13,  // centre, upper, lower, falling, rising
        FirstStopLamp = 18,
        BonusShown = 21,
        BonusFlashA = 22,
        BonusExtraA = 23,
        BonusExtraB = 24,
        SevenLampA = 25,
        SevenLampB = 26,
        BarLampA = 27,
        BarLampB = 28,
        TicketLampA = 29,
        TicketLampB = 30,
        BigLamp = 31,
        BonusLamp = 32,
        BonusShownB = 33,
        BonusFlashB = 34,
        LayerCount = slot::kSlot1Layers,
    };

    // The nine blink words.
    enum Lamp : s32 { StopLampL, StopLampC, StopLampR, SevenLamps, BarLamps, TicketLamps, Hit, Windows, LineNumber };

    static constexpr s32 kBonusGames = 10;

    Slot1();

    static const slot::VisitSetUp& visitSetUp();
    static const slot::BetKeys& betKeys();

    void showPanel(bool visiting);
    void relightLines();

    s32 winLine = slot::kNoLine;
    cCamera* camera = nullptr;
    std::array<u16, 9> blinks{};
    std::array<ObjRef<cObj>, 2> bonusDisplay{};  // their x positions scroll
    std::array<s32, 2> spare{};
    u16 bonusBlink = 0;
    s16 bonusCount = 0;
    eSndId spinSe = 0;
    eSndId payoutSe = 0;
    SlotScreen screen;
    s16 debugCursor = 0;
    s16 debugPick = 0;

private:
    using Base = SlotMachine<Slot1, SlotReel1, slot::kSlot1Layers>;
    using Handler = void (Slot1::*)();
    static const std::array<Handler, StateCount> kHandlers;

    bool has(u32 bit) const { return (flag & bit) != 0; }
    void bound() {}
    void visitLampsOff();
    void runLamps();
    void startLamp(s32 lamp, bool blinking, s32 line = 0);
    void lampOff(s32 lamp);
    void runBlinkers();
    void runBonusDisplay();
    void startBonusDisplay();
    void stopBonusDisplay();
    void bigLampsOff();
    void debugOverlay();

    void newGameLamps();
    void draw();
    void aim(s32 reel);
    void stopping();
    void winCheck();
    void showPayout(s32 symbol);
    void payoutLampsOff();
    template <SlotReelBase::ePattId Symbol>
    void payoutWin();
    void spin();
    static u16 ticketText(bool first);
    void showTicketWin();
    void ticketLampsOff();
    void bonusStartWin();
    void bonusEndWin();
    void noWin();

    friend Base;
    friend struct SlotSteps;
};

extern template class SlotMachine<Slot1, SlotReel1, slot::kSlot1Layers>;
