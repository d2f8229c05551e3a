/*
 * Loops the loading animation on one clock, stripRight, which climbs from 0 to 2 in about 67
 * frames and starts over, with stripLeft kept one ahead of it. The bar's width and offset follow
 * from that clock in move. roomInit enters the loop halfway, with the bar at full width.
 */
#include "ui/cockpit/loading.h"

namespace {

constexpr f32 kScrollSpeed = 0.03f;
constexpr f32 kSweepLength = 256;
constexpr s32 kStripCount = 2;

}  // namespace

void cCockLoading::init() {
    initSystemLayout(system_set::kLoading);
    caption = kNoCaption;
}

void cCockLoading::roomInit() {
    resetIDWorks(base::toNumber(LoadingId::Count));
    restartAnim();
    stripLeft = 2;
    stripRight = 1;
    sweepOffset = 0;
    sweepWidth = kSweepLength;
}

void cCockLoading::move() {
    stripLeft = stripLeft + kScrollSpeed < 3 ? stripLeft + kScrollSpeed : 1;
    stripRight += kScrollSpeed;
    if (stripRight >= 2) {
        stripRight = sweepWidth = sweepOffset = 0;
    }
    for (s32 i = 0; i < kStripCount; ++i) {
        cIDWork& strip = element(Nth(LoadingId::Strips, i));
        strip.uLeft = stripLeft;
        strip.uRight = stripRight;
    }

    // The bar first grows, and then slides away.
    if (stripRight < 1) {
        // At 0.5 the bar is 128 wide; at 1.5 it has kept its width and slid 128 along.
        sweepWidth = stripRight * kSweepLength;
    } else {
        sweepOffset = (stripRight - 1) * kSweepLength;
    }
    cIDWork& sweep = element(LoadingId::Sweep);
    sweep.localX = sweep.param->x + sweepOffset;
    sweep.sizeX = sweepWidth;

    cIDWork& text = element(LoadingId::Caption);
    text.messNo = static_cast<u16>(caption);
    text.show(caption != kNoCaption);
    cIDBase::move();
}
