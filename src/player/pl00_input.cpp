// Condenses the controller into the hero's input fields, once a frame and before any action runs.
#include "core/debug/debug_text.h"
#include "core/sys.h"
#include "player/pl00.h"
#include "render/camera/camera.h"

namespace {

constexpr s8 kPressBufferFrames = 3;
constexpr s8 kDoubleTapFrames = 10;
constexpr s32 kHistoryFrames = 15;
constexpr s32 kHistorySquare = 1;
constexpr s32 kHistoryTriangle = 2;

struct Stick {
    // The power is the squared length, so half a tilt gives 0.25 and the thresholds it is compared
    // with are squared as well. The angle is 0 straight along +y and grows as x turns negative.
    Stick(f32 x, f32 y) : pow(x * x + y * y), angle(kelVu0Atan2(-x, y)) {}

    // True only in the frame that crosses the threshold, not while the stick stays beyond it.
    bool rosePast(f32 threshold, f32 oldPow) const { return oldPow <= threshold && pow > threshold; }

    f32 pow;
    f32 angle;
};

PadButton decideButton() {
    const bool crossDecides = Sys.language == Language::Japanese || Sys.language == Language::Korean;
    return crossDecides ? PadButton::Cross : PadButton::Triangle;
}

}  // namespace

void pl00::readSticks() {
    const auto& port = Sys.pad.port[0];

    const Stick left(port.leftX, port.leftY);
    // Both edges need the power of the previous frame, so they are taken before stickPow is
    // overwritten.
    stickOn = left.rosePast(kStickHeld, stickPow);
    stickFullOn = left.rosePast(kStickFull, stickPow);
    stickHold = left.pow > kStickHeld;
    stickPow = left.pow;
    stickAngle = left.angle;
    stickAngleAbs = std::fabs(left.angle);

    const Stick right(port.rightX, port.rightY);
    rstickOn = right.rosePast(kStickHeld, rstickPow);
    rstickHold = right.pow > kStickHeld;
    rstickPow = right.pow;
    rstickAngle = right.angle;
    rstickAngleAbs = std::fabs(right.angle);

    camYaw = VecHeading(pCamWork->position, pCamWork->target);
    // With the stick released, stickYaw keeps the last heading that was asked for.
    if (stickHold) {
        stickYaw = Adjust_theta(camYaw + stickAngle);
    }
    printf(100, 140, 0, 0, "CamDir = %f", camYaw);
    printf(100, 156, 0, 0, "JoyDir = %f", stickYaw);
}

void pl00::readButtons() {
    const Flags<PadButton> pressed = Sys.pad.port[0].pressed;
    // The pairs hold references, so the loop writes straight into the hero's fields. The deciding
    // button shares a press with Cross or Triangle and fills both buffers.
    const std::pair<PadButton, s8&> buffers[] = {
        {PadButton::Square, bufSquare}, {PadButton::Triangle, bufTriangle},
        {PadButton::Circle, bufCircle}, {PadButton::Cross, bufCross},
        {PadButton::R1, bufR1},         {decideButton(), bufDecide},
    };
    for (const auto& [button, frames] : buffers) {
        if (pressed.has(button)) {
            frames = kPressBufferFrames;
        }
    }

    // The first full push within 60 degrees of straight ahead opens the window, and a second one
    // inside it sets dashTap and closes the window. A third push therefore starts over.
    if (stickFullOn && stickAngleAbs < kPi / 3) {
        const bool secondTap = dashTapWindow > 0;
        dashTap = secondTap ? 2 : dashTap;
        dashTapWindow = secondTap ? 0 : kDoubleTapFrames;
    }

    const auto record = [&](s32 entry) {
        // Zero marks a free slot. When the history is full, the press is dropped and the timer is
        // not renewed.
        if (const auto slot = std::ranges::find(btnHistory, 0); slot != btnHistory.end()) {
            *slot = entry;
            btnHistoryTimer = kHistoryFrames;
        }
    };
    if (pressed.has(PadButton::Square)) {
        record(kHistorySquare);
    }
    if (pressed.has(PadButton::Triangle)) {
        // Triangle starts a new history, so a Square recorded in the same frame is wiped as well.
        btnHistory = {};
        record(kHistoryTriangle);
    }
    if (!pressed.has(PadButton::Square | PadButton::Triangle) && countDown(btnHistoryTimer) && btnHistoryTimer == 0) {
        btnHistory = {};
    }
}
