/*
 * Drives what the arena fight puts on screen: opening titles, counters, banners, bonus panel and
 * message window. `setup` builds the two panels that the other methods write to, so it has to come
 * first. The opening and the two banners are small step machines: a start call arms them with a
 * flag, and `update` carries them on before it moves the panels.
 */
#include "minigame/arena/coliseum_screen.h"

#include "minigame/arena/arena_timing.h"

#include "render/camera/camera.h"
#include "sound/snd.h"
#include "ui/layout/layout_format.h"
#include "ui/text/system_messages.h"

namespace {

// Items of the fight layout
enum Item : s32 {
    kTitle = 0,
    kSubtitle = 1,
    kClearBanner = 2,
    kLostBanner = 4,
    kRemainingLabel = 5,
    kRemaining = 6,
    kMinutes = 7,
    kSeconds = 8,
    kHundredths = 9,
    kSeparators = 10,
    kFirstTitleExtra = 11,
    kLastTitleExtra = 12,
    kFirstBonus = 13,
    kBonusAmount = 14,
    kLastBonus = 17,
};

// Items of the window layout
enum WindowItem : s32 { kFrame = 0, kText = 2 };

constexpr COL kWarnColor = 0x8041268a;
constexpr s16 kOpeningSe = 261;

// Fades the item's colour in and shows it.
void fadeIn(CustomIDWork& item, COL from, COL to, u16 frames) {
    item.SetColorAnimNormal(from, to, frames);
    item.SetDisp(true);
}

}  // namespace

void ColiseumScreen::setup() {
    fight.build(eIdData::Arena, 1);
    window.build(eIdData::Arena, 2);
    fight.showRange(0, LayoutPanel<18>::kCount - 1, false);
    // Set once here; `windowLook` only shows or hides the text.
    window[kText].SetMessNo(system_message::kArenaUnlocked);
    windowLook(WindowLook::Hidden);
}

void ColiseumScreen::release() {
    window.release();
    fight.release();
}

void ColiseumScreen::update() {
    runOpening();
    runClearBanner();
    runLostBanner();
    fight.move();
    window.move();
}

void ColiseumScreen::draw() {
    fight.draw();
    window.draw();
}

// Hides the whole fight panel first, banners and bonus included, then brings back the count and,
// with a time limit, the clock. The flags of running banners aren't touched.
void ColiseumScreen::counters(bool hasTimeLimit) {
    fight.showRange(0, LayoutPanel<18>::kCount - 1, false);
    fight.showRange(kRemainingLabel, kRemaining, true);
    fight.showRange(kMinutes, kSeparators, hasTimeLimit);
}

void ColiseumScreen::remaining(s32 count, bool shown) {
    fight[kRemaining].SetNumber(count);
    fight.showRange(kRemainingLabel, kRemaining, shown);
}

void ColiseumScreen::time(bool shown, s32 minutes, s32 seconds, s32 hundredths, bool warn) {
    fight[kMinutes].SetNumber(minutes);
    fight[kSeconds].SetNumber(seconds);
    fight[kHundredths].SetNumber(hundredths);
    fight.showRange(kMinutes, kSeparators, shown);
    // Starts below ten seconds: 0:09.99 warns, 0:10.00 doesn't. Both colours given are the same,
    // so the digits change at once instead of fading, and nothing in this method turns them back.
    if (warn && minutes == 0 && seconds <= 9) {
        for (s32 item = kMinutes; item <= kSeparators; ++item) {
            fight[item].SetColorAnimNormal(kWarnColor, kWarnColor, 1);
        }
    }
}

// Only arms the opening; the titles stay hidden until the next `update` runs step 0.
void ColiseumScreen::startOpening() {
    for (const s32 item : {kTitle, kSubtitle, kFirstTitleExtra, kLastTitleExtra}) {
        fight.show(item, false);
    }
    flags.set(Flag::Opening);
    openingStep = 0;
}

// Fades the titles in, holds them for a count of 30 while the subtitle pulses, then enlarges them
// as they fade out. The timers of 15 and 10 equal the lengths of the animations they wait for, so
// each pair has to be changed together.
void ColiseumScreen::runOpening() {
    if (!flags.has(Flag::Opening)) {
        return;
    }
    CustomIDWork& title = fight[kTitle];
    CustomIDWork& subtitle = fight[kSubtitle];
    switch (openingStep) {
        case 0:
            openingTimer = 15;
            fadeIn(title, 0x00808080, 0x80808080, 15);
            fadeIn(subtitle, 0x00808080, 0x80d0d0d0, 15);
            openingStep = 1;
            break;
        case 1:
            if (countDown(openingTimer)) {
                openingTimer = 30;
                subtitle.SetColorAnimSin(0x80d0d0d0, 0x80505050, 6);
                openingStep = 2;
            }
            break;
        case 2:
            if (countDown(openingTimer)) {
                subtitle.ResetColorAnim();
                title.SetColorAnimNormal(0x00ffffff, 10);
                subtitle.SetColorAnimNormal(0x00ffffff, 10);
                title.SetScaleAnimNormal(1.0f, 2.5f, 10);
                subtitle.SetScaleAnimNormal(1.0f, 2.0f, 10);
                // Without a camera the sound is requested with a null position.
                Snd.SeCall(eSeBlk::Room, kOpeningSe, pCamWork ? &pCamWork->position : nullptr);
                openingTimer = 10;
                openingStep = 3;
            }
            break;
        default:
            if (countDown(openingTimer)) {
                for (const s32 item : {kTitle, kSubtitle, kFirstTitleExtra, kLastTitleExtra}) {
                    fight.show(item, false);
                }
                flags.clear(Flag::Opening);
            }
            break;
    }
}

// Switching it on again restarts the fade, as step and timer are both reset.
void ColiseumScreen::clearBanner(bool on) {
    flags.set(Flag::ClearBanner, on);
    clearStep = 0;
    if (on) {
        fadeIn(fight[kClearBanner], 0, 0x80737373, 15);
        clearTimer = 15;
    } else {
        fight.show(kClearBanner, false);
    }
}

void ColiseumScreen::runClearBanner() {
    // The step is tested before `countDown`, so after the pulse has begun the timer is left alone
    // and the pulse isn't restarted every frame.
    if (flags.has(Flag::ClearBanner) && clearStep == 0 && countDown(clearTimer)) {
        fight[kClearBanner].SetColorAnimSin(0x80737373, 0x80a8a8a8, 3);
        clearStep = 1;
    }
}

void ColiseumScreen::startLostBanner() {
    flags.set(Flag::LostBanner);
    lostStep = 0;
    lostTimer = 15;
    fadeIn(fight[kLostBanner], 0, 0x80808080, 15);
}

void ColiseumScreen::runLostBanner() {
    if (flags.has(Flag::LostBanner) && lostStep == 0 && countDown(lostTimer)) {
        fight[kLostBanner].SetColorAnimSin(0x80808080, 0x4d808080, 5);
        lostStep = 1;
    }
}

// The amount is written even while the panel is hidden, and calling again with `on` just replaces
// the number.
void ColiseumScreen::bonusPanel(bool on, s32 amount) {
    fight.showRange(kFirstBonus, kLastBonus, on);
    fight[kBonusAmount].SetNumber(amount);
}

// `Hidden` parks the frame at an offset of 600, where `SlideIn` starts its ten-frame move to 0.
// `Shown` puts it at 0 at once and drops the colour animation that `Dim` starts.
void ColiseumScreen::windowLook(WindowLook look) {
    constexpr s32 kOffRight = 600;
    CustomIDWork& frame = window[kFrame];
    window.show(kText, look != WindowLook::Hidden);
    switch (look) {
        case WindowLook::Hidden:
            frame.SetDisp(false);
            frame.SetOffsetPosX(kOffRight);
            break;
        case WindowLook::Shown:
            frame.SetDisp(true);
            frame.SetOffsetPosX(0);
            frame.ResetColorAnim();
            break;
        case WindowLook::SlideIn:
            frame.SetDisp(true);
            frame.SetMoveOffsetPosX(kOffRight, 0, 10);
            break;
        case WindowLook::Dim:
            frame.SetDisp(true);
            frame.SetColorAnimNormal(0x80000000, 8);
            break;
    }
}
