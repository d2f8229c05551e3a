/*
 * Drives two layout panels built from one package in the same slot: main for betting and the hand,
 * up for the double-up. load has to succeed before the panels are used, and release undoes it. The
 * methods turn a place, rank or mode into show, number, position and animation calls on elements.
 * Slides go through card_screen, and where its Slide result is tested, true is the cue to update
 * what is shown. The double-up uses mode 2 to bring parts in and 3 to send them away.
 */
#include "minigame/cards/poker_id.h"

#include "core/sys.h"
#include "minigame/cards/card_screen.h"
#include "ui/layout/id_manager.h"

namespace {

using namespace pk_element;

constexpr const char* kLayoutName = "idpoker";
constexpr eIdData kSlot = eIdData::Poker;
constexpr eIdNo kMainSet = 0;
constexpr eIdNo kDoubleSet = 1;
constexpr s32 kPlaces = 5;
constexpr s32 kButtonAway = 250;
constexpr s32 kPanelAway = 70;
constexpr s32 kPayTableAway = -220;
constexpr s32 kBannerAway = 450;
constexpr s32 kStakeAway = 200;
constexpr u16 kSlideFrames = 10;
constexpr COL kRowLit = 0x801351e1;
constexpr s32 kRowHeight = 17;
constexpr COL kGlowFrom = 0x80808080;
constexpr COL kGlowTo = 0x80ffffff;
constexpr u16 kGlowRate = 12;
constexpr u16 kBobRate = 8;
constexpr s32 kBobWidth = 4;
constexpr std::array<u16, 3> kPromptTexts{0x1000, 0x1001, 0x1002};  // room messages 4096 to 4098

struct Point {
    s32 x = 0;
    s32 y = 0;
};
constexpr std::array<Point, kPlaces> kHoldCursorAt{{{63, 195}, {159, 195}, {255, 195}, {352, 195}, {448, 195}}};
constexpr std::array<Point, kPlaces> kSideCursorNarrow{{{25, 283}, {121, 283}, {215, 283}, {313, 283}, {408, 283}}};
constexpr std::array<Point, kPlaces> kSideCursorWide{{{17, 285}, {114, 285}, {210, 285}, {307, 285}, {403, 285}}};

bool validPlace(s32 place) {
    return place >= 0 && place < kPlaces;
}

// French, German and Spanish take more room under the cards.
bool wideLanguage() {
    return Sys.language == Language::French || Sys.language == Language::German || Sys.language == Language::Spanish;
}

}  // namespace

bool PokerId::load() {
    LayoutPackageFile file;
    if (!file.load(kLayoutName, kSlot)) {
        return false;
    }
    main.build(kSlot, kMainSet);
    main.show(Root, false);
    SetBetNumber(0);
    SetGoldNumber(0);
    up.build(kSlot, kDoubleSet);
    up.show(pk_double::Root, false);
    // Elements 7, 9 and 10 hold the prompt's texts and 8 is its cursor. All lie within 6 to 10,
    // the range SetPrompt shows and hides as one.
    up[7].SetMessNo(kPromptTexts[0]);
    up[9].SetMessNo(kPromptTexts[1]);
    up[10].SetMessNo(kPromptTexts[2]);
    SetDoubleElementDisp(pk_double::Count, false);
    return true;
}

// The panels go in the reverse order of building.
void PokerId::release() {
    up.release();
    main.release();
    // The slot's data is cleared last, once both panels built on that slot are released.
    IDSys->setIDData(kSlot, {});
}

void PokerId::Move() {
    main.move();
    up.move();
}

void PokerId::Trans() {
    up.draw();
    main.draw();
    card_screen::DrawBackground(kSlot);
}

void PokerId::SetElementDisp(s32 index, bool on) {
    if (index == Count) {
        main.showRange(1, Count - 1, on);
    } else if (index != Root) {
        main.show(index, on);
    }
}

void PokerId::SetBaseDisp() {
    SetElementDisp(Count, false);
    for (const s32 shown : {TopPanel, StaticPart, BetFace, MaxBetFace, DealBase, QuitFace}) {
        main.show(shown, true);
    }
    // The two ranges are 15 to 27 and 29 to 44. Element 28, the pay bar, is left out and stays
    // hidden until HighlightPayRow shows it.
    main.showRange(GoldPanel, FirstPayRow + PayRows - 1, true);
    main.showRange(FirstPayNumber, FirstPayMark + PayRows - 1, true);
}

void PokerId::SetPayNumber(s32 row, s32 n) {
    if (row >= 0 && row < PayRows) {
        main[FirstPayNumber + row].SetNumber(n);
    }
}

void PokerId::SetPayMarks(bool on) {
    main.showRange(FirstPayMark, FirstPayMark + PayRows - 1, on);
}

void PokerId::SetWinNumber(s32 n) {
    main[WinNumber].SetNumber(n);
    // Shorter numbers get a larger negative shift: 999 gives -41, 1000 gives -28, 10000 gives -13
    // and 100000 gives 0. Anything below 1000 shares the first shift.
    main[WinNumber].SetOffsetPosX(n <= 999 ? -41 : n <= 9999 ? -28 : n <= 99999 ? -13 : 0);
}

// The face and base follow the highlight in the layout.
void PokerId::setButton(s32 highlight, s32 mode) {
    if (mode < 0 || mode > 2) {
        return;
    }
    // Mode 0 shows highlight, face and base, 1 drops the highlight and 2 leaves the base alone.
    // This counts on the three being numbered in a row, as 3, 4 and 5 are for the bet button.
    main.show(highlight, mode == 0);
    main.show(highlight + 1, mode != 2);
    main.show(highlight + 2, true);
}

void PokerId::BlinkBetButton(bool on) {
    card_screen::Blink(main[BetHighlight], on);
}
void PokerId::BlinkMaxBetButton(bool on) {
    card_screen::Blink(main[MaxBetHighlight], on);
}
void PokerId::BlinkDealButton(bool on) {
    card_screen::Blink(main[DealHighlight], on);
}
void PokerId::BlinkQuitButton(bool on) {
    card_screen::Blink(main[QuitHighlight], on);
}

void PokerId::slideButton(s32 root, s32 mode) {
    if (!card_screen::Slide(main[root], mode, kButtonAway, kButtonAway, kSlideFrames, false)) {
        return;
    }
    // Mode 0 hides all three parts, mode 3 leaves them as they are, and the other modes show the
    // face alone.
    if (mode == 0) {
        main.showRange(root, root + 2, false);
    } else if (mode != 3) {
        main.show(root, false);
        main.show(root + 1, true);
        main.show(root + 2, false);
    }
}

void PokerId::SlideTopPanel(s32 mode) {
    if (card_screen::Slide(main[TopPanel], mode, -kPanelAway, -kPanelAway, kSlideFrames, true)) {
        main.show(TopPanel, mode != 0);
    }
}

void PokerId::SlideBetPanel(s32 mode) {
    if (card_screen::Slide(main[BetPanel], mode, kPanelAway, kPanelAway, kSlideFrames, true)) {
        main.showRange(BetPanel, BetNumber, mode != 0);
    }
}

void PokerId::SlidePayTable(s32 mode) {
    card_screen::Slide(main[PayTable], mode, kPayTableAway, kPayTableAway, kSlideFrames, false);
}

void PokerId::HighlightPayRow(s32 rank) {
    // Everything is reset first, so at most one row is lit, and a rank outside 0 to 7 ends with
    // none.
    for (s32 row = 0; row < PayRows; ++row) {
        main[FirstPayRow + row].ResetColorAnim();
    }
    CustomIDWork& bar = main[PayBar];
    bar.ResetColorAnim();
    bar.SetOffsetPosY(0);
    bar.SetDisp(false);
    if (rank < 0 || rank >= PayRows) {
        return;
    }
    main[FirstPayRow + rank].SetColorAnimNormal(kRowLit, 1);
    card_screen::Blink(bar, true);
    // Rows are 17 apart: rank 0 keeps the bar at offset 0 and rank 3 moves it by 51.
    bar.SetOffsetPosY(rank * kRowHeight);
    bar.SetDisp(true);
}

void PokerId::SlideHandName(s32 rank, s32 mode) {
    if (rank < 0 || rank >= PayRows) {
        return;
    }
    // Names, banner and number are hidden first, so a change of rank can't leave two names up.
    // They come back only when the slide reports true and the mode isn't 0.
    main.showRange(FirstHandName, FirstHandName + PayRows - 1, false);
    main.show(HandBanner, false);
    main.show(WinNumber, false);
    if (!card_screen::Slide(main[HandBanner], mode, -kBannerAway, kBannerAway, kSlideFrames, false) || mode == 0) {
        return;
    }
    main.show(FirstHandName + rank, true);
    main.show(HandBanner, true);
    main.show(WinNumber, true);
}

void PokerId::SetHoldLabel(s32 place, s32 mode) {
    if (!validPlace(place) || mode < 0 || mode > 2) {
        return;
    }
    // Mode 2 shows the held label, 1 the other and 0 neither. Place 3 uses elements 58 and 59;
    // place 4 ends at 61, just below the hand banner.
    main.show(FirstHoldLabel + 2 * place, mode == 2);
    main.show(FirstHoldLabel + 2 * place + 1, mode == 1);
}

void PokerId::SetCardGlow(s32 place, bool on) {
    if (validPlace(place)) {
        main.show(FirstGlow + place, on);
    }
}

void PokerId::PulseCardGlow(s32 place, bool on) {
    if (!validPlace(place)) {
        return;
    }
    CustomIDWork& glow = main[FirstGlow + place];
    if (on) {
        glow.SetScaleAnimSin(0.6f, 1.0f, kGlowRate);
    } else {
        glow.ResetScaleAnim();
    }
}

void PokerId::FlashCardGlow(s32 place, bool on) {
    if (!validPlace(place)) {
        return;
    }
    CustomIDWork& glow = main[FirstGlow + place];
    if (on) {
        glow.SetColorAnimSin(kGlowFrom, kGlowTo, kGlowRate);
    } else {
        glow.ResetColorAnim();
    }
}

void PokerId::OffsetCardGlow(s32 place, s32 x, s32 y) {
    if (validPlace(place)) {
        main[FirstGlow + place].SetOffsetPosXY(x, y);
    }
}

void PokerId::SetHoldCursor(s32 place, bool on) {
    if (!validPlace(place)) {
        return;
    }
    const std::size_t at = static_cast<std::size_t>(place);
    // Only the side cursor depends on the language: for place 2 it goes to 210, 285 in the wide
    // languages and to 215, 283 otherwise. Both cursors are moved even when `on` is false.
    const Point side = wideLanguage() ? kSideCursorWide[at] : kSideCursorNarrow[at];
    main[SideCursor].SetLocalPosXY(side.x, side.y);
    main[HoldCursor].SetLocalPosXY(kHoldCursorAt[at].x, kHoldCursorAt[at].y);
    main.show(SideCursor, on);
    main.show(HoldCursor, on);
}

void PokerId::BobHoldCursor(bool on) {
    if (on) {
        main[SideCursor].SetMoveOffsetPosXSin(kBobWidth, kBobRate);
    } else {
        main[SideCursor].ResetMoveOffsetPos();
    }
}

void PokerId::SetDoubleElementDisp(s32 index, bool on) {
    if (index == pk_double::Count) {
        up.showRange(1, pk_double::Count - 1, on);
    } else if (index != pk_double::Root) {
        up.show(index, on);
    }
}

void PokerId::setCallButton(s32 highlight, s32 on) {
    if (on != 0 && on != 1) {
        return;
    }
    // A call button has a highlight and a face but no base, so 0 keeps the face and just drops the
    // highlight.
    up.show(highlight, on == 1);
    up.show(highlight + 1, true);
}

void PokerId::BlinkHighButton(bool on) {
    card_screen::Blink(up[pk_double::HighHighlight], on);
}
void PokerId::BlinkLowButton(bool on) {
    card_screen::Blink(up[pk_double::LowHighlight], on);
}

void PokerId::slideCallButton(s32 root, s32 offset, s32 mode) {
    // Mode 3 returns before any change, so the button keeps its look on the way out. The other
    // modes turn the highlight off, and setCallButton has to bring it back, as the call state does
    // for high.
    if (!card_screen::Slide(up[root], mode, offset, offset, kSlideFrames, false) || mode == 3) {
        return;
    }
    up.show(root, false);
    up.show(root + 1, mode != 0);
}

void PokerId::SlideDoubleTop(s32 mode) {
    if (card_screen::Slide(up[pk_double::TopPanel], mode, -kPanelAway, -kPanelAway, kSlideFrames, true)) {
        up.show(pk_double::TopPanel, mode != 0);
    }
}

void PokerId::SlideStakePanel(s32 mode) {
    if (card_screen::Slide(up[pk_double::StakePanel], mode, kStakeAway, kStakeAway, kSlideFrames, false)) {
        up.showRange(pk_double::StakePanel, pk_double::StakeNumber, mode != 0);
    }
}

void PokerId::SlideDoubleBanner(s32 index, s32 mode) {
    if (index < 0 || index > 2) {
        return;
    }
    // Hiding all three first keeps an earlier banner from staying up beside the new one. The index
    // counts won, lost, tied from element 11, so 2 gives 13; the caller's Banner enum must keep
    // the same order.
    up.showRange(pk_double::WonBanner, pk_double::TieBanner, false);
    card_screen::SlideBanner(up[pk_double::WonBanner + index], mode, -kBannerAway, kBannerAway, kSlideFrames);
}

void PokerId::SetPromptCursor(bool onYes) {
    const bool japanese = Sys.language == Language::Japanese;
    const s32 x = onYes ? (japanese ? -97 : -79) : (japanese ? 18 : 25);
    up[pk_double::PromptCursor].SetLocalPosX(x);
}

void PokerId::BobPromptCursor(bool on) {
    if (on) {
        up[pk_double::PromptCursor].SetMoveOffsetPosXSin(kBobWidth, kBobRate);
    } else {
        up[pk_double::PromptCursor].ResetMoveOffsetPos();
    }
}
