/*
 * Puts the dog race's screens together and drives them: a caller opens a screen, then calls step
 * and draw frame by frame and changes its contents in between. The setters turn a lane, a place or
 * an amount into element indices, numbers, message numbers or y positions in the screen's panel.
 * Only the countdown has a course of its own: a flag starts it, a step number and a frame timer
 * carry it on, and its end puts the start screen back to its opening state. Lanes and places count
 * from 0, and the setters that take them ignore a value outside 0 to 4.
 */
#include "minigame/dog_race/dog_race_screens.h"

#include <algorithm>

#include "minigame/cards/card_screen.h"
#include "render/camera/camera.h"
#include "sound/snd.h"

namespace dog_race {

namespace {

constexpr eIdNo kBetSet = 0;
constexpr eIdNo kResultSet = 1;
constexpr eIdNo kStartSet = 2;

constexpr s32 kLastLane = 4;
// In tenths, so the largest odds that can be shown are 99 and 9 tenths.
constexpr s32 kMaxOdds = 999;
constexpr COL kPulseFrom = 0x80808080;
constexpr COL kPulseTo = 0x80d0d0d0;
constexpr u16 kPulseRate = 6;  // degrees a frame
constexpr s32 kBobAmount = 3;
constexpr u16 kBobRate = 16;

constexpr s32 kBannerAway = 400;
constexpr u16 kBannerInFrames = 12;
constexpr u16 kBannerOutFrames = 8;

constexpr s32 kCountStepFrames = 30;
constexpr s32 kFadeStepFrames = 10;
constexpr s32 kTickAt = 15;
constexpr s32 kGoAt = 20;
constexpr s16 kTickSe = 176;
constexpr s16 kGoSe = 177;
constexpr COL kClear = 0x00808080;
constexpr COL kOpaque = 0x80808080;
constexpr u16 kCountFadeFrames = 20;
constexpr f32 kCountScaleFrom = 6.0f;
constexpr f32 kCountScaleTo = 1.5f;
constexpr u16 kCountScaleFrames = 10;
constexpr s32 kLastPicture = 3;

// Also checks place indices, since there are as many places as lanes.
bool isLane(s32 lane) {
    return lane >= 0 && lane <= kLastLane;
}

const cVec* cameraEye() {
    return pCamWork ? &pCamWork->position : nullptr;
}

}  // namespace

// ---- Bet screen

bool DogRaceBetScreen::open() {
    const bool built = panel.build(kLayoutSlot, kBetSet);
    // Runs after a failed build too; the caller learns of the failure from the returned value
    // alone.
    reset();
    return built;
}

void DogRaceBetScreen::reset() {
    for (const s32 item : {BetItem::kChooseText, BetItem::kChooseShadow}) {
        panel[item].SetMessNo(static_cast<s32>(kChooseMessage));
    }
    for (const s32 item : {BetItem::kStakeText, BetItem::kStakeShadow}) {
        panel[item].SetMessNo(static_cast<s32>(kStakeMessage));
    }
    panel.show(BetItem::kNever, false);
    show(kAll, false);
    gold(0);
}

void DogRaceBetScreen::step() {
    panel.move();
}

void DogRaceBetScreen::draw() {
    card_screen::DrawBackground(kLayoutSlot);
    panel.draw();
}

void DogRaceBetScreen::release() {
    panel.release();
}

// With kAll, element 8 is passed over, so it keeps the hidden state that reset gave it; an
// explicit index is not filtered.
void DogRaceBetScreen::show(s32 index, bool on) {
    if (index != kAll) {
        panel.show(index, on);
        return;
    }
    for (s32 item = 0; item < BetItem::kCount; ++item) {
        if (item != BetItem::kNever) {
            panel.show(item, on);
        }
    }
}

void DogRaceBetScreen::cursor(s32 lane) {
    if (!isLane(lane)) {
        return;
    }
    panel[BetItem::kCursor].SetLocalPosY(kCursorY[static_cast<std::size_t>(lane)]);
    panel[BetItem::kCursorFrame].SetLocalPosY(kCursorFrameY[static_cast<std::size_t>(lane)]);
}

void DogRaceBetScreen::name(s32 lane, u32 message) {
    if (!isLane(lane)) {
        return;
    }
    panel[BetItem::kFirstName + lane].SetMessNo(static_cast<s32>(message));
    panel[BetItem::kFirstShadowName + lane].SetMessNo(static_cast<s32>(message));
}

void DogRaceBetScreen::odds(s32 lane, s32 tenths) {
    if (!isLane(lane)) {
        return;
    }
    // Capped before it is split, so that the whole part stays at two digits. Odds of 125 in lane 2
    // put 12 into element 20 (14 + 2 * 3) and 5 into element 21; odds of 1200 become 999 and show
    // as 99 and 9.
    const s32 capped = std::min(tenths, kMaxOdds);
    const s32 whole = BetItem::kFirstOdds + lane * BetItem::kOddsStride;
    panel[whole].SetNumber(capped / 10);
    panel[whole + 1].SetNumber(capped % 10);
}

// Hides everything first, so the result does not depend on the view shown before. Elements 0 to 28
// and the shadow names 38 to 42 belong to both views; the rest is added by mode.
void DogRaceBetScreen::view(View mode) {
    show(kAll, false);
    for (s32 item = 0; item <= BetItem::kLastOfPanel; ++item) {
        if (item != BetItem::kNever) {
            panel.show(item, true);
        }
    }
    panel.showRange(BetItem::kFirstShadowName, BetItem::kFirstShadowName + kLastLane, true);
    if (mode == Selection) {
        for (const s32 item : {BetItem::kCursorFrame, BetItem::kGold, BetItem::kChooseText, BetItem::kChooseShadow}) {
            panel.show(item, true);
        }
        // While a dog is being chosen the frame itself bobs sideways. The stake arrows are hidden
        // in this view, so their movement is stopped here and set again on entering the other one.
        panel[BetItem::kCursorFrame].SetMoveOffsetPosXSin(kBobAmount, kBobRate);
        panel[BetItem::kMore].ResetMoveOffsetPos();
        panel[BetItem::kLess].ResetMoveOffsetPos();
        return;
    }
    for (const s32 item : {BetItem::kCursorFrame, BetItem::kGold, BetItem::kStakeText, BetItem::kStakeShadow,
                           BetItem::kStakeLeft, BetItem::kBet, BetItem::kStakeRight, BetItem::kMore}) {
        panel.show(item, true);
    }
    // The arrows start as they stand for a stake of 0: more is possible, less is not. A stake that
    // is already above 0 needs a call to bet after this one to bring the second arrow back.
    panel.show(BetItem::kLess, false);
    panel[BetItem::kCursorFrame].ResetMoveOffsetPos();
    // Opposite signs make the two arrows swing in opposite directions.
    panel[BetItem::kMore].SetMoveOffsetPosYSin(-kBobAmount, kBobRate);
    panel[BetItem::kLess].SetMoveOffsetPosYSin(kBobAmount, kBobRate);
}

// Needs maximum to have been called first: maxBet starts at 0, and a stake of 5 would then show as
// 0. With a maximum of 100, a stake of 0 leaves only the "more" arrow, 50 shows both, and 150 is
// shown as 100 with only the "less" arrow. Only the display is capped; the caller's amount is not
// changed.
void DogRaceBetScreen::bet(s32 amount) {
    panel[BetItem::kBet].SetNumber(std::min(amount, maxBet));
    if (amount < 1) {
        panel.show(BetItem::kLess, false);
        panel.show(BetItem::kMore, true);
    } else if (amount >= maxBet) {
        panel.show(BetItem::kMore, false);
        panel.show(BetItem::kLess, true);
    } else {
        panel.show(BetItem::kMore, true);
        panel.show(BetItem::kLess, true);
    }
}

void DogRaceBetScreen::gold(s32 amount) {
    panel[BetItem::kGold].SetNumber(amount);
}

// ---- Start screen

bool DogRaceStartScreen::open() {
    const bool built = panel.build(kLayoutSlot, kStartSet);
    reset();
    return built;
}

// Serves both the opening and the end of the countdown. It hides the backed dog's marker and the
// goal banner along with the pictures, so a caller that wants them afterwards has to show them
// again. The timer can keep its old value, because the countdown's first step sets it.
void DogRaceStartScreen::reset() {
    panel.showRange(StartItem::kFirstCount, StartItem::kFirstCount + kLastPicture, false);
    countStep = 0;
    flags &= ~kCounting;
    banner(Away);
    show(kAll, false);
}

void DogRaceStartScreen::show(s32 index, bool on) {
    if (index == kAll) {
        panel.showRange(0, StartItem::kCount - 1, on);
    } else {
        panel.show(index, on);
    }
}

// Only arms the countdown; the first picture appears in the next step. A call during a running
// countdown takes it back to the first picture.
void DogRaceStartScreen::startCountdown() {
    flags |= kCounting;
    countStep = 0;
}

void DogRaceStartScreen::step() {
    if (counting()) {
        countdown();
    }
    panel.move();
}

// The picture shrinks from 6 times to 1.5 times its size in 10 frames while it fades in over 20,
// so it has its final size before it is fully opaque.
void DogRaceStartScreen::bringIn(s32 picture) {
    CustomIDWork& item = panel[StartItem::kFirstCount + picture];
    item.SetColorAnimNormal(kClear, kOpaque, kCountFadeFrames);
    item.SetScaleAnimNormal(kCountScaleFrom, kCountScaleTo, kCountScaleFrames);
    item.SetDisp(true);
}

// Pictures 0 to 2 come in one after the other, 3 stands and fades; the last step hides everything again.
void DogRaceStartScreen::countdown() {
    // countStep is the number of the phase: 0 sets up, 1 to 3 show pictures 0 to 2, 4 holds
    // picture 3 and 5 fades it. A phase with a timer of 30 takes 31 calls, 30 to count down and
    // one to change over, so the whole countdown takes 1 + 4 * 31 + 11 = 136 calls.
    if (countStep == 0) {
        bringIn(0);
        timer = kCountStepFrames;
        countStep = 1;
        return;
    }
    // The timer is compared before it is lowered and holds each value for one call, so the sound
    // plays once in each of phases 1 to 3, on the 16th call of the phase.
    if (countStep <= kLastPicture && timer == kTickAt) {
        Snd.SeCall(eSeBlk::Room, kTickSe, cameraEye());
    }
    if (countStep == kLastPicture + 1 && timer == kGoAt) {
        Snd.SeCall(eSeBlk::Room, kGoSe, cameraEye());
    }
    if (timer > 0) {
        --timer;
        return;
    }
    // The picture now on show, one behind the phase number: at the end of phase 1 this is picture
    // 0, and bringIn(1) replaces it.
    const s32 picture = StartItem::kFirstCount + countStep - 1;
    if (countStep < kLastPicture) {
        panel.show(picture, false);
        bringIn(countStep);
        timer = kCountStepFrames;
    } else if (countStep == kLastPicture) {
        panel.show(picture, false);
        panel.show(StartItem::kFirstCount + kLastPicture, true);
        timer = kCountStepFrames;
    } else if (countStep == kLastPicture + 1) {
        panel[StartItem::kFirstCount + kLastPicture].SetColorAnimNormal(kOpaque, kClear, kFadeStepFrames);
        timer = kFadeStepFrames;
    } else {
        reset();
        // Leaves before the increment below, which would otherwise turn the step number that reset
        // has just cleared into 1.
        return;
    }
    ++countStep;
}

// The banner enters from 400 units on one side and leaves by the other. SlideOut does not hide it
// when the movement ends and leaves the colour pulse running; Away is what ends both and puts the
// banner back at its starting side.
void DogRaceStartScreen::banner(Banner mode) {
    CustomIDWork& goal = panel[StartItem::kGoal];
    switch (mode) {
        case Away:
            goal.ResetColorAnim();
            goal.SetOffsetPosX(-kBannerAway);
            goal.SetDisp(false);
            break;
        case Placed:
            goal.ResetColorAnim();
            goal.SetOffsetPosX(0);
            goal.SetDisp(true);
            break;
        case SlideIn:
            goal.SetColorAnimSin(kPulseFrom, kPulseTo, kPulseRate);
            goal.SetMoveOffsetPosX(-kBannerAway, 0, kBannerInFrames);
            goal.SetDisp(true);
            break;
        case SlideOut:
            goal.SetMoveOffsetPosX(0, kBannerAway, kBannerOutFrames);
            goal.SetDisp(true);
            break;
    }
}

void DogRaceStartScreen::marker(const cVec& point, bool shown) {
    CustomIDWork& item = panel[StartItem::kMarker];
    // Without a camera the marker keeps its last position, but its visibility is still set.
    if (pCamWork) {
        const cVec onScreen = pCamWork->getScreenPos(point);
        item.SetLocalPosXY(static_cast<s32>(onScreen.x), static_cast<s32>(onScreen.y));
    }
    item.SetDisp(shown);
}

// ---- Result screen

bool DogRaceResultScreen::open() {
    const bool built = panel.build(kLayoutSlot, kResultSet);
    reset();
    return built;
}

void DogRaceResultScreen::reset() {
    winnings(0);
    gold(0);
    panel.show(ResultItem::kNever, false);
    show(kAll, false);
}

void DogRaceResultScreen::draw() {
    card_screen::DrawBackground(kLayoutSlot);
    panel.draw();
}

void DogRaceResultScreen::show(s32 index, bool on) {
    if (index == kAll) {
        panel.showRange(ResultItem::kNever + 1, ResultItem::kCount - 1, on);
    } else {
        panel.show(index, on);
    }
}

// The two ranges leave out elements 21 and 22, the win and lose panels, and only the one picked by
// `win` is touched. To hide a result, pass the same `win` as when it was shown, or the other panel
// stays up.
void DogRaceResultScreen::panelShown(bool shown, bool win) {
    panel.showRange(1, ResultItem::kGold, shown);
    panel.showRange(ResultItem::kFirstShadowName, ResultItem::kMarker, shown);
    CustomIDWork& result = panel[win ? ResultItem::kWinPanel : ResultItem::kLosePanel];
    result.SetColorAnimSin(kPulseFrom, kPulseTo, kPulseRate);
    result.SetDisp(shown);
}

// The place counts from 0 here. Names belong to the rows, while the lane pictures are moved to
// their row: place 0 for lane 3 writes the message to elements 12 and 23 and moves lane picture 9
// to y 0.
void DogRaceResultScreen::place(s32 placeIndex, s32 lane, u32 message) {
    if (!isLane(placeIndex) || !isLane(lane)) {
        return;
    }
    panel[ResultItem::kFirstName + placeIndex].SetMessNo(static_cast<s32>(message));
    panel[ResultItem::kFirstShadowName + placeIndex].SetMessNo(static_cast<s32>(message));
    panel[ResultItem::kFirstLane + lane].SetLocalPosY(kPlaceRowY[static_cast<std::size_t>(placeIndex)]);
}

void DogRaceResultScreen::backedPlace(s32 placeIndex) {
    if (isLane(placeIndex)) {
        panel[ResultItem::kMarker].SetLocalPosY(kPlaceMarkerY[static_cast<std::size_t>(placeIndex)]);
    }
}

void DogRaceResultScreen::markerBob(bool on) {
    if (on) {
        panel[ResultItem::kMarker].SetMoveOffsetPosXSin(kBobAmount, kBobRate);
    } else {
        panel[ResultItem::kMarker].ResetMoveOffsetPos();
    }
}

}  // namespace dog_race
