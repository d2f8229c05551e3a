// `BlackJackId`: the flat screen of the blackjack table, from layout package "idblackjack": buttons, counters, result
// labels and banners, each addressed by its element id. `BlackJack` owns it and is its only user.
#pragma once

#include "minigame/layout_panel.h"

namespace bj_element {
inline constexpr s32 Root = 0;
inline constexpr s32 BetPanel = 1, BetNumber = 2, GoldPanel = 3, GoldNumber = 4;
inline constexpr s32 StandHighlight = 5, StandFace = 6, HitHighlight = 7, HitFace = 8;
inline constexpr s32 MaxBetHighlight = 9, MaxBetFace = 10, BetHighlight = 11, BetFace = 12;
inline constexpr s32 DealHighlight = 13, DealFace = 14, DealBase = 15;
inline constexpr s32 DoubleHighlight = 16, DoubleFace = 17, DoubleBase = 18;
inline constexpr s32 NoGoldNotice = 19;  // says that the purse cannot pay a bet
inline constexpr s32 WinBanner = 20, LoseBanner = 21, TieBanner = 22, NaturalBanner = 23, FiveCardBanner = 24;
inline constexpr s32 StaticPart = 25;
inline constexpr s32 DealerPointsLabel = 26, DealerPoints = 27, PlayerPointsLabel = 28, PlayerPoints = 29;
inline constexpr s32 PayoutGlow = 30, DealerBust = 31, PlayerBust = 32;
inline constexpr s32 QuitHighlight = 33, QuitFace = 34, BetBase = 35, MaxBetBase = 36;
inline constexpr s32 DealerNatural = 37, DealerFiveCard = 39, PlayerNatural = 41, PlayerFiveCard = 43;
inline constexpr s32 Count = 45;
inline constexpr s32 All = 45;  // for `SetElementDisp`: 1 to 44
}  // namespace bj_element

enum class CardResult : s32 { None = 0, Points = 1, Bust = 2, Natural = 3, FiveCard = 4 };

class BlackJackId {
public:
    // False when the layout file could not be read; then nothing is set up.
    bool load();
    void release();

    void SetDefaultDisp();
    void Move();
    void Trans();

    void SetElementDisp(s32 index, bool on);
    void SetBetNumber(s32 n) { panel[bj_element::BetNumber].SetNumber(n); }
    void SetGoldNumber(s32 n) { panel[bj_element::GoldNumber].SetNumber(n); }
    void SetDealerPointNumber(s32 n) { panel[bj_element::DealerPoints].SetNumber(n); }
    void SetPlayerPointNumber(s32 n) { panel[bj_element::PlayerPoints].SetNumber(n); }

    // 0 selected, 1 normal, 2 disabled; the base shows in each.
    void SetBetButton(s32 mode);
    void SetMaxBetButton(s32 mode);
    void SetDealButton(s32 mode);
    void SetDoubleButton(s32 mode);
    void SetQuitButton(bool on);
    void SetHitButton(bool on);
    void SetStandButton(bool on);

    void BlinkBetButton(bool on);
    void BlinkMaxBetButton(bool on);
    void BlinkDealButton(bool on);
    void BlinkQuitButton(bool on);
    void BlinkHitButton(bool on);
    void BlinkStandButton(bool on);
    void BlinkDoubleButton(bool on);

    // 0 away and hidden, 1 home, 2 slides home, 3 slides away with the display unchanged.
    void SlideBetButton(s32 mode);
    void SlideMaxBetButton(s32 mode);
    void SlideHitButton(s32 mode);
    void SlideStandButton(s32 mode);
    void SlideDealButton(s32 mode);
    void SlideQuitButton(s32 mode);
    // Mode 4 slides home offered but disabled.
    void SlideDoubleButton(s32 mode);
    // Mode 4 fades in.
    void SlideWinBanner(s32 mode) { slideBanner(bj_element::WinBanner, mode); }
    void SlideLoseBanner(s32 mode) { slideBanner(bj_element::LoseBanner, mode); }
    void SlideTieBanner(s32 mode) { slideBanner(bj_element::TieBanner, mode); }
    void SlideNaturalBanner(s32 mode) { slideBanner(bj_element::NaturalBanner, mode); }
    void SlideFiveCardBanner(s32 mode) { slideBanner(bj_element::FiveCardBanner, mode); }

    void SetPlayerResult(CardResult kind);
    void SetDealerResult(CardResult kind);
    void SetPayoutGlow(s32 mode);
    // Shows the notice for a while; `Move` takes it away.
    void ShowNoGoldNotice();
    void SetBetPanelGroup(bool on) { setPanelGroup(bj_element::BetPanel, on); }
    void SetGoldPanelGroup(bool on) { setPanelGroup(bj_element::GoldPanel, on); }

    u32 spare = 0;
    LayoutPanel<bj_element::Count> panel;
    s32 noticeTimer = 0;

private:
    void setButton(s32 highlight, s32 face, s32 base, s32 mode);
    void slideSideButton(s32 root, s32 face, s32 base, s32 mode);
    void slideBanner(s32 banner, s32 mode);
    void setResult(s32 firstOfSide, s32 bust, CardResult kind);
    void setPanelGroup(s32 first, bool on);
};
