/*
 * Turns the table's requests into display, number, colour and offset changes on one `LayoutPanel`,
 * whose elements are addressed by index. `load` builds that panel, `Move` advances it together
 * with the notice countdown, and `Trans` draws the backdrop and then the elements. The Set calls
 * choose which parts of a button show; the Slide calls shift the button through its highlight and
 * mostly set its parts as well. Sliding and blinking go through `card_screen`, so a call only
 * starts them.
 */
#include "minigame/cards/black_jack_id.h"

#include "minigame/cards/card_screen.h"
#include "ui/layout/id_manager.h"

namespace {

using namespace bj_element;

constexpr const char* kLayoutName = "idblackjack";
constexpr eIdData kSlot = eIdData::Blackjack;
constexpr s32 kSideAway = -320;
constexpr s32 kLowAway = 70;
constexpr u16 kButtonSlideFrames = 10;
constexpr s32 kBannerAway = 450;
constexpr u16 kBannerSlideFrames = 20;
constexpr s8 kBetGroup = 3;
constexpr s8 kGoldGroup = 4;
constexpr COL kGlowClear = 0x00808080;
constexpr COL kGlowLit = 0x40808080;
constexpr u16 kGlowFrames = 2;

}  // namespace

// Stops before `build` when the file cannot be read, so the panel stays unbuilt. On success Root
// is left hidden: `SetDefaultDisp` covers elements 1 to 44, and `SetElementDisp` ignores Root.
bool BlackJackId::load() {
    LayoutPackageFile file;
    if (!file.load(kLayoutName, kSlot)) {
        return false;
    }
    panel.build(kSlot, 0);
    panel.show(Root, false);
    SetBetNumber(0);
    SetGoldNumber(0);
    SetDealerPointNumber(0);
    SetPlayerPointNumber(0);
    SetDefaultDisp();
    return true;
}

void BlackJackId::release() {
    // The panel goes before the slot's data, because its elements were built from that slot.
    panel.release();
    IDSys->setIDData(kSlot, {});
}

// Hides everything but Root, then shows the betting screen. Deal starts with its base alone, the
// same picture as mode 2 of `setButton`, so it looks disabled until a later call shows its face.
void BlackJackId::SetDefaultDisp() {
    SetElementDisp(All, false);
    for (const s32 shown :
         {BetPanel, BetNumber, GoldPanel, GoldNumber, MaxBetFace, BetFace, DealBase, QuitFace, StaticPart}) {
        panel.show(shown, true);
    }
}

void BlackJackId::Move() {
    // The test for a positive value keeps an idle timer at 0. Set to 60, the timer reaches 0 on
    // the 60th `Move`, which hides the notice; showing it again meanwhile restarts the full count.
    if (noticeTimer > 0 && --noticeTimer == 0) {
        panel.show(NoGoldNotice, false);
    }
    panel.move();
}

void BlackJackId::ShowNoGoldNotice() {
    constexpr s32 kNoticeFrames = 60;
    panel.show(NoGoldNotice, true);
    noticeTimer = kNoticeFrames;
}

void BlackJackId::Trans() {
    card_screen::DrawBackground(kSlot);
    panel.draw();
}

void BlackJackId::SetElementDisp(s32 index, bool on) {
    // `All` equals `Count`, one past the last element, so it has to be caught here before it can
    // be used as an index.
    if (index == All) {
        panel.showRange(1, Count - 1, on);
    } else if (index != Root) {
        panel.show(index, on);
    }
}

// Mode 0 shows all three parts, mode 1 drops the highlight and mode 2 leaves only the base. Any
// other mode leaves the button as it was.
void BlackJackId::setButton(s32 highlight, s32 face, s32 base, s32 mode) {
    if (mode < 0 || mode > 2) {
        return;
    }
    panel.show(highlight, mode == 0);
    panel.show(face, mode != 2);
    panel.show(base, true);
}

void BlackJackId::SetBetButton(s32 mode) {
    setButton(BetHighlight, BetFace, BetBase, mode);
}
void BlackJackId::SetMaxBetButton(s32 mode) {
    setButton(MaxBetHighlight, MaxBetFace, MaxBetBase, mode);
}
void BlackJackId::SetDealButton(s32 mode) {
    setButton(DealHighlight, DealFace, DealBase, mode);
}
void BlackJackId::SetDoubleButton(s32 mode) {
    setButton(DoubleHighlight, DoubleFace, DoubleBase, mode);
}

void BlackJackId::SetQuitButton(bool on) {
    panel.show(QuitHighlight, on);
    panel.show(QuitFace, true);
}
void BlackJackId::SetHitButton(bool on) {
    panel.show(HitHighlight, on);
    panel.show(HitFace, true);
}
void BlackJackId::SetStandButton(bool on) {
    panel.show(StandHighlight, on);
    panel.show(StandFace, true);
}

void BlackJackId::BlinkBetButton(bool on) {
    card_screen::Blink(panel[BetHighlight], on);
}
void BlackJackId::BlinkMaxBetButton(bool on) {
    card_screen::Blink(panel[MaxBetHighlight], on);
}
void BlackJackId::BlinkDealButton(bool on) {
    card_screen::Blink(panel[DealHighlight], on);
}
void BlackJackId::BlinkQuitButton(bool on) {
    card_screen::Blink(panel[QuitHighlight], on);
}
void BlackJackId::BlinkHitButton(bool on) {
    card_screen::Blink(panel[HitHighlight], on);
}
void BlackJackId::BlinkStandButton(bool on) {
    card_screen::Blink(panel[StandHighlight], on);
}
void BlackJackId::BlinkDoubleButton(bool on) {
    card_screen::Blink(panel[DoubleHighlight], on);
}

// The highlight is the slide root; `base` is -1 for buttons without one.
void BlackJackId::slideSideButton(s32 root, s32 face, s32 base, s32 mode) {
    if (!card_screen::Slide(panel[root], mode, kSideAway, kSideAway, kButtonSlideFrames, false)) {
        return;
    }
    if (mode == 0) {
        panel.show(root, false);
        panel.show(face, false);
        panel.show(base, false);
    } else if (mode != 3) {
        panel.show(root, false);
        panel.show(face, true);
        panel.show(base, false);
    }
}

void BlackJackId::SlideBetButton(s32 mode) {
    slideSideButton(BetHighlight, BetFace, BetBase, mode);
}
void BlackJackId::SlideMaxBetButton(s32 mode) {
    slideSideButton(MaxBetHighlight, MaxBetFace, MaxBetBase, mode);
}
void BlackJackId::SlideHitButton(s32 mode) {
    slideSideButton(HitHighlight, HitFace, -1, mode);
}
void BlackJackId::SlideStandButton(s32 mode) {
    slideSideButton(StandHighlight, StandFace, -1, mode);
}

void BlackJackId::SlideDealButton(s32 mode) {
    if (!card_screen::Slide(panel[DealHighlight], mode, kSideAway, kSideAway, kButtonSlideFrames, false)) {
        return;
    }
    // Unlike the other buttons, deal has its display set in mode 3 too: face and base on,
    // highlight off. Mode 1 shows the face only, mode 2 the base only, so it slides home looking
    // disabled, and mode 0 hides all three.
    panel.show(DealHighlight, false);
    panel.show(DealFace, mode == 1 || mode == 3);
    panel.show(DealBase, mode >= 2);
}

void BlackJackId::SlideQuitButton(s32 mode) {
    if (!card_screen::Slide(panel[QuitHighlight], mode, kLowAway, kLowAway, kButtonSlideFrames, true)) {
        return;
    }
    if (mode == 0) {
        panel.show(QuitHighlight, false);
        panel.show(QuitFace, false);
    } else if (mode != 3) {
        panel.show(QuitHighlight, false);
        panel.show(QuitFace, true);
    }
}

void BlackJackId::SlideDoubleButton(s32 mode) {
    // `Slide` rejects mode 4, so it is passed on as 2 and differs only in the display: the base
    // shows without the face. Modes 1 and 3 move the button but leave its display alone.
    const bool disabled = mode == 4;
    if (!card_screen::Slide(panel[DoubleHighlight], disabled ? 2 : mode, kLowAway, kLowAway, kButtonSlideFrames,
                            true)) {
        return;
    }
    if (mode == 0) {
        panel.showRange(DoubleHighlight, DoubleBase, false);
    } else if (mode == 2 || disabled) {
        panel.show(DoubleHighlight, false);
        panel.show(DoubleFace, !disabled);
        panel.show(DoubleBase, true);
    }
}

void BlackJackId::slideBanner(s32 banner, s32 mode) {
    // Banners enter from -450 and leave towards +450, so they cross the screen in one direction.
    card_screen::SlideBanner(panel[banner], mode, -kBannerAway, kBannerAway, kBannerSlideFrames);
}

// `firstOfSide` is the side's points label; each other label is two elements beside it in the layout.
void BlackJackId::setResult(s32 points, s32 bust, CardResult kind) {
    const bool dealer = points == DealerPointsLabel;
    const s32 natural = dealer ? DealerNatural : PlayerNatural;
    const s32 fiveCard = dealer ? DealerFiveCard : PlayerFiveCard;
    panel.showRange(points, points + 1, kind == CardResult::Points);
    panel.show(bust, kind == CardResult::Bust);
    panel.showRange(natural, natural + 1, kind == CardResult::Natural);
    panel.showRange(fiveCard, fiveCard + 1, kind == CardResult::FiveCard);
}

void BlackJackId::SetPlayerResult(CardResult kind) {
    setResult(PlayerPointsLabel, PlayerBust, kind);
}
void BlackJackId::SetDealerResult(CardResult kind) {
    setResult(DealerPointsLabel, DealerBust, kind);
}

// The two glow colours differ only in the top byte. Mode 2 keeps the element displayed, so mode 0
// is needed to take it off; other modes change nothing.
void BlackJackId::SetPayoutGlow(s32 mode) {
    CustomIDWork& glow = panel[PayoutGlow];
    switch (mode) {
        case 0:
            glow.ResetColorAnim();
            glow.SetDisp(false);
            break;
        case 1:
            glow.SetColorAnimNormal(kGlowClear, kGlowLit, kGlowFrames);
            glow.SetDisp(true);
            break;
        case 2:
            glow.SetColorAnimNormal(kGlowClear, kGlowFrames);
            glow.SetDisp(true);
            break;
        default: break;
    }
}

void BlackJackId::setPanelGroup(s32 first, bool on) {
    for (const s32 index : {first, first + 1}) {
        CustomIDWork& item = panel[index];
        if (item.work) {
            // The group follows the place in the pair, not the kind of panel: for bet and gold
            // alike the first element gets 3 and the second 4. Switching off restores each
            // element's own `baseGroup`.
            item.work->group = on ? (index == first ? kBetGroup : kGoldGroup) : item.baseGroup;
        }
    }
}
