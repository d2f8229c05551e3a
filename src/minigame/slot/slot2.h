// `Slot2`: the casino's second slot machine. It is visited, bet on and paid as `Slot1`, but the player only bets and
// starts: the reels stop by themselves a second apart, and a drawn win always lands, on one of the five lines drawn
// at random; it pays only when that line is open. No bonus period, no carry-over, no stop buttons. The room module
// builds it for the room's lifetime as it does `Slot1`.
#pragma once

#include "minigame/slot/slot_machine.h"
#include "minigame/slot/slot_screen.h"

class cCamera;

namespace slot {
inline constexpr s32 kSlot2Layers = 12;
}

class Slot2 : public SlotMachine<Slot2, SlotReel2, slot::kSlot2Layers> {
public:
    enum Flag : u32 { EndOfVisit = slot::kEndOfVisit };

    enum State : s32 {
        Betting,
        Spin,
        AutoStop,
        Dispatch,  // runs entry WinCheck + sub-state
        Leave,
        WinCheck,
        SevenWin,
        TicketWin,
        BarWin,
        SmallWin,
        NoWin,
        StateCount,
    };

    // Indices into `slotLayer`.
    enum Layer : s32 {
        VisitPanel = 0,  // with 2, 3 and 4
        IdlePanel = 1,
        CentreLineLamp = 5,
        UpperLineLamp = 6,
        FallingLineLamp = 7,
        LowerLineLamp = 8,
        RisingLineLamp = 9,
        HitLamp = 10,
        SecondHitLamp = 11,
        LayerCount = slot::kSlot2Layers,
    };

    // The four hit-lamp blink words: both lamps for 777, then lamp 10 alone for BAR, the small symbols and tickets.
    enum Lamp : s32 { SevenHit, BarHit, SmallHit, TicketHit, HitLampCount };

    // The line that a win is placed on.
    enum Pattern : u8 { CentreRow, UpperRow, LowerRow, Falling, Rising, PatternCount };

    static constexpr s32 kStopGap = 60;  // frames between the reels' stops

    Slot2();

    static const slot::VisitSetUp& visitSetUp();
    static const slot::BetKeys& betKeys();

    void showPanel(bool visiting);
    void relightLines();

    u8 linePattern = CentreRow;
    cCamera* camera = nullptr;
    std::array<u16, HitLampCount> blinks{};
    u16 lineBlink = 0;
    eSndId spinSe = 0;
    eSndId payoutSe = 0;
    SlotReelBase::ePattId smallPaid = SlotReelBase::None;  // the symbol that a small win pays, fixed as it starts
    SlotScreen screen;
    s16 debugPick = 0;

private:
    using Base = SlotMachine<Slot2, SlotReel2, slot::kSlot2Layers>;
    using Handler = void (Slot2::*)();
    static const std::array<Handler, StateCount> kHandlers;

    void bound();
    void visitLampsOff() { lampsOff(); }
    void runLamps() { runBlinkers(); }
    void startLamp(s32 lamp);
    void lampsOff();
    void runBlinkers();
    void debugOverlay();
    void stopReel(s32 reel);
    // The ticket messages open only in Japanese or in the casino's slot and card rooms; 0 for none.
    static u16 ticketText(bool first);
    void showTicketWin();
    void ticketLampsOff();

    void newGameLamps();
    void spin();
    void autoStop();
    void winCheck();
    void showPayout(s32 symbol);
    void payoutLampsOff();
    void sevenWin();
    void barWin();
    void smallWin();
    void noWin();

    friend Base;
    friend struct SlotSteps;
};

extern template class SlotMachine<Slot2, SlotReel2, slot::kSlot2Layers>;
