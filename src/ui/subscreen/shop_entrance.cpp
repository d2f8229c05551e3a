/*
 * Runs the shop's entrance as a small state machine in `step[0]`: the veil fades in, the player
 * chooses, and leaving fades it out again. `control()` acts only while choosing, and `move()`
 * steps the fade and copies the choice into `SubScr->shopKind`, which the shop's page reads to
 * tell buying from selling. A visit with `param` 1 skips both fades and goes back instead of
 * closing everything.
 */
#include "ui/subscreen/shop_entrance.h"

#include "sound/se_numbers.h"
#include "ui/subscreen/sub_scr.h"

namespace {

using Id = ShopEntranceId;

constexpr u8 kAlphaStep = 16;

}  // namespace

s32 cSubScrShopEntrance::reset() {
    cSubScrBase::reset();
    overlayAlpha = 0;
    step = {};
    return sub_scr_request::kCloseAll;
}

// The mode and the veil stay as they were: a visit starts in the fade-in, and a player back from the shop finds the
// entrance already shown.
void cSubScrShopEntrance::open() {
    cSubScrBase::open();
    if (bindFile(kShopEntranceFile)) {
        restartAnim();
        request = RequestOf(eSubScrId::ShopEntrance);
    }
    if (param == 1) {
        setMode(Mode::Choose);
        element(Id::Backdrop).show();
    }
    counter = 0;
}

void cSubScrShopEntrance::close() {
    cSubScrBase::close();
    if (param == 1) {
        overlayAlpha = 0;
    }
    unbindFile(kShopEntranceFile);
}

void cSubScrShopEntrance::move() {
    fade();
    element(Id::Overlay).setAlpha(overlayAlpha);
    placeCursor();
    cIDBase::move();
}

void cSubScrShopEntrance::fade() {
    switch (mode()) {
        case Mode::FadeIn:
            // The alpha runs 16, 32 and so on to 128 in eight moves; only the ninth, where 144
            // would pass the limit, opens the choice.
            if (overlayAlpha + kAlphaStep > kFullAlpha) {
                overlayAlpha = kFullAlpha;
                setMode(Mode::Choose);
            } else {
                overlayAlpha = static_cast<u8>(overlayAlpha + kAlphaStep);
            }
            break;
        case Mode::Choose: overlayAlpha = kFullAlpha; break;
        case Mode::Leave:
            if (param == 1) {
                overlayAlpha = kFullAlpha;
                request = sub_scr_request::kBack;
                // `open()` leaves the mode alone, so it is rewound here for the next visit's
                // fade-in.
                setMode(Mode::FadeIn);
            } else if (overlayAlpha < kAlphaStep) {
                overlayAlpha = 0;
                request = sub_scr_request::kCloseAll;
                setMode(Mode::FadeIn);
            } else {
                overlayAlpha = static_cast<u8>(overlayAlpha - kAlphaStep);
            }
            break;
    }
}

void cSubScrShopEntrance::placeCursor() {
    cIDWork& cursor = element(Id::Cursor);
    const bool leaving = counter == kLeaveRow;
    element(Id::LeaveHighlight).show(leaving);
    cursor.show(!leaving);
    // The leave row is -1 and must not reach the cursor table below.
    if (leaving) {
        SubScr->shopKind = 0;
        return;
    }
    cursor.localX = kShopEntranceCursorX[counter];
    SubScr->shopKind = counter;
}

void cSubScrShopEntrance::control() {
    if (mode() != Mode::Choose) {
        return;
    }
    const s8 before = counter;
    const bool leaving = counter == kLeaveRow;
    // From the leave row only up leads back, to counter 0; left and right are ignored there.
    if (!leaving && pressed(kRightKeys)) {
        counter = 1;
    } else if ((!leaving && pressed(kLeftKeys)) || (leaving && pressed(kUpKeys))) {
        counter = 0;
    } else if (pressed(kDownKeys)) {
        counter = kLeaveRow;
    }
    if (counter != before) {
        sound(CoreSe::Cursor);
    }
    if (pressed(Key::Decide)) {
        sound(CoreSe::Decide);
        if (counter == kLeaveRow) {
            setMode(Mode::Leave);
        } else {
            request = RequestOf(eSubScrId::ShopMain);
        }
    } else if (pressed(Key::Cancel | kMenuKey)) {
        sound(CoreSe::Cancel);
        setMode(Mode::Leave);
    }
}
