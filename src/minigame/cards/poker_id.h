// `PokerId`: the flat screen of the poker table, from layout package "idpoker": the main panel (paytable, buttons,
// hold labels and glow frames, the hand's name) and the double-up panel (high and low, the stake, the yes/no prompt
// and its banners). `Poker` owns it and is its only user.
#pragma once

#include "minigame/layout_panel.h"

namespace pk_element {
inline constexpr s32 Root = 0, TopPanel = 1, StaticPart = 2;
inline constexpr s32 BetHighlight = 3, BetFace = 4, BetBase = 5;
inline constexpr s32 MaxBetHighlight = 6, MaxBetFace = 7, MaxBetBase = 8;
inline constexpr s32 DealHighlight = 9, DealFace = 10, DealBase = 11;
inline constexpr s32 QuitHighlight = 12, QuitFace = 13, QuitBase = 14;
inline constexpr s32 GoldPanel = 15, GoldNumber = 16, BetPanel = 17, BetNumber = 18;
inline constexpr s32 PayTable = 19, FirstPayRow = 20, PayBar = 28, FirstPayNumber = 29, FirstPayMark = 37;
inline constexpr s32 SideCursor = 45, HoldCursor = 46;
inline constexpr s32 FirstHoldLabel = 52;  // held 52 + 2i, not held 53 + 2i
inline constexpr s32 HandBanner = 62, FirstHandName = 63, WinNumber = 71, FirstGlow = 72;
inline constexpr s32 Count = 77;
inline constexpr s32 PayRows = 8;
}  // namespace pk_element

namespace pk_double {
inline constexpr s32 Root = 0, TopPanel = 1;
inline constexpr s32 HighHighlight = 2, HighFace = 3, LowHighlight = 4, LowFace = 5;
inline constexpr s32 FirstPrompt = 6, PromptCursor = 8, LastPrompt = 10;
inline constexpr s32 WonBanner = 11, LostBanner = 12, TieBanner = 13;
inline constexpr s32 StakePanel = 14, StakeNumber = 15;
inline constexpr s32 Count = 17;
}  // namespace pk_double

class PokerId {
public:
    // False when the layout file could not be read; then nothing is set up.
    bool load();
    void release();
    void Move();
    void Trans();

    // Main panel. Index 77 means all of 1 to 76.
    void SetElementDisp(s32 index, bool on);
    void SetBaseDisp();
    void SetPayNumber(s32 row, s32 n);
    void SetPayMarks(bool on);
    void SetBetNumber(s32 n) { main[pk_element::BetNumber].SetNumber(n); }
    void SetGoldNumber(s32 n) { main[pk_element::GoldNumber].SetNumber(n); }
    void SetWinNumber(s32 n);
    void SetBetButton(s32 mode) { setButton(pk_element::BetHighlight, mode); }
    void SetMaxBetButton(s32 mode) { setButton(pk_element::MaxBetHighlight, mode); }
    void SetDealButton(s32 mode) { setButton(pk_element::DealHighlight, mode); }
    void SetQuitButton(s32 mode) { setButton(pk_element::QuitHighlight, mode); }
    void BlinkBetButton(bool on);
    void BlinkMaxBetButton(bool on);
    void BlinkDealButton(bool on);
    void BlinkQuitButton(bool on);
    void SlideBetButton(s32 mode) { slideButton(pk_element::BetHighlight, mode); }
    void SlideMaxBetButton(s32 mode) { slideButton(pk_element::MaxBetHighlight, mode); }
    void SlideDealButton(s32 mode) { slideButton(pk_element::DealHighlight, mode); }
    void SlideQuitButton(s32 mode) { slideButton(pk_element::QuitHighlight, mode); }
    void SlideTopPanel(s32 mode);
    void SlideBetPanel(s32 mode);
    void SlidePayTable(s32 mode);
    // A rank above 7 only clears.
    void HighlightPayRow(s32 rank);
    void SlideHandName(s32 rank, s32 mode);
    void SetHoldLabel(s32 place, s32 mode);
    void SetCardGlow(s32 place, bool on);
    void PulseCardGlow(s32 place, bool on);
    void FlashCardGlow(s32 place, bool on);
    void OffsetCardGlow(s32 place, s32 x, s32 y);
    void SetHoldCursor(s32 place, bool on);
    void BobHoldCursor(bool on);
    void SetDrawLayer(u8 value) { main.layout.layer = value; }

    // Double-up panel. Index 17 means all of 1 to 16.
    void SetDoubleElementDisp(s32 index, bool on);
    void SetHighButton(s32 on) { setCallButton(pk_double::HighHighlight, on); }
    void SetLowButton(s32 on) { setCallButton(pk_double::LowHighlight, on); }
    void BlinkHighButton(bool on);
    void BlinkLowButton(bool on);
    void SlideHighButton(s32 mode) { slideCallButton(pk_double::HighHighlight, -kCallAway, mode); }
    void SlideLowButton(s32 mode) { slideCallButton(pk_double::LowHighlight, kCallAway, mode); }
    void SlideDoubleTop(s32 mode);
    void SlideStakePanel(s32 mode);
    void SetStakeNumber(s32 n) { up[pk_double::StakeNumber].SetNumber(n); }
    void SlideDoubleBanner(s32 index, s32 mode);
    void SetPrompt(bool on) { up.showRange(pk_double::FirstPrompt, pk_double::LastPrompt, on); }
    void SetPromptCursor(bool onYes);
    void BobPromptCursor(bool on);

    u32 mainSpare = 0;
    LayoutPanel<pk_element::Count> main;
    u32 doubleSpare = 0;
    LayoutPanel<pk_double::Count> up;
    u32 spare = 0;

private:
    static constexpr s32 kCallAway = 300;

    void setButton(s32 highlight, s32 mode);
    void slideButton(s32 root, s32 mode);
    void setCallButton(s32 highlight, s32 on);
    void slideCallButton(s32 root, s32 offset, s32 mode);
};
