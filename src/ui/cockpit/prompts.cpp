/*
 * The three prompt widgets below copy what others asked for into their layouts. Callers write
 * public fields, request flags or a message; `move` turns these into visible elements and steps
 * the layout, and `trans` draws it. The button and the message line skip both while they have
 * nothing to show, so their animation stands still until they appear again.
 */
#include "ui/cockpit/prompts.h"

namespace {

using Id = ActionButtonId;

constexpr s32 kButtonCount = 4;
constexpr s32 kAlertCount = 4;

}  // namespace

void cCockActButton::init() {
    initSystemLayout(system_set::kActionButton);
    shown = false;
}

void cCockActButton::move() {
    if (!shown) {
        return;
    }
    element(Id::Root).setPos(x, y);
    for (const Id id : {Id::Label, Id::LabelShadow}) {
        element(id).show(label != kNoLabel);
        // Without a label the cast gives 0xffff, which does no harm because the element has just
        // been hidden.
        element(id).messNo = static_cast<u16>(label);
    }
    showSign();
    cIDBase::move();
}

void cCockActButton::showSign() {
    // The four buttons are the first values of `Sign`, so their numbers double as element indices.
    // WiggleStick and the pushes number 4 and up: they match no button and hide the plate and the
    // glow too.
    const s32 button = base::toNumber(sign);
    for (s32 i = 0; i < kButtonCount; ++i) {
        element(Nth(Id::Buttons, i)).show(i == button);
    }
    element(Id::ButtonPlate).show(button < kButtonCount);
    element(Id::ButtonGlow).show(button < kButtonCount);
    element(Id::Stick).flags.set(IdFlag::HidesChildren, sign != Sign::WiggleStick);

    cIDWork& stick = element(Id::Wiggle);
    cIDWork& down = element(Id::PushDown);
    cIDWork& left = element(Id::PushLeft);
    stick.show(sign == Sign::WiggleStick);
    down.show(sign == Sign::PushDown);
    left.show(sign == Sign::PushLeft);
    if (sign == Sign::WiggleStick) {
        wiggle(stick);
    } else if (sign == Sign::PushDown) {
        // Steps 4 down a frame and jumps back before reaching 10, giving offsets 0, 4, 8, 0. The
        // push to the left goes 0, -6, -12, -18, 0 in the same way.
        down.localY = down.localY + 4 < down.param->y + 10 ? down.localY + 4 : down.param->y;
    } else if (sign == Sign::PushLeft) {
        left.localX = left.localX - 6 > left.param->x - 20 ? left.localX - 6 : left.param->x;
    }
}

// One turn is a hair larger than the limit, so from 0 a single step reaches the end and flips the
// direction. The way back takes two steps, through the middle. Setting exact values at the ends
// keeps rounding errors from adding up.
void cCockActButton::wiggle(cIDWork& stick) {
    constexpr f32 kTurn = 0.523599f;
    constexpr f32 kTurnLimit = 0.5235987f;
    constexpr f32 kShift = 5;
    const f32 direction = swingRight ? 1 : -1;
    stick.rot += kTurn * direction;
    stick.localX += kShift * direction;
    if (stick.rot * direction > kTurnLimit) {
        stick.rot = kTurnLimit * direction;
        stick.localX = kShift * direction;
        swingRight = !swingRight;
    }
}

void cCockActButton::trans() {
    if (shown) {
        cIDBase::trans();
    }
}

void cCockAlert::init() {
    initSystemLayout(system_set::kAlert);
}

void cCockAlert::move() {
    for (s32 i = 0; i < kAlertCount; ++i) {
        // The flags run down from the top bit, so icon 2 answers to 0x80000000 >> 2 = 0x20000000,
        // `Third`.
        const auto icon = static_cast<Icon>(base::toNumber(Icon::First) >> i);
        element(Nth(AlertId::Icons, i)).show(requests.take(icon));
    }
    cIDBase::move();
}

void cCockMess::init() {
    initSystemLayout(system_set::kMessageLine);
    clearMessage();
}

void cCockMess::SetMessNo(u16 number, f32 x, f32 y, u8 backdropAlpha) {
    // The first message wins, along with its place and backdrop, until `clearMessage` makes room
    // for another.
    if (messNo != kNone) {
        return;
    }
    messNo = number;
    element(MessageLineId::Text).setPos(x, y);
    element(MessageLineId::Backdrop).setAlpha(backdropAlpha);
}

void cCockMess::move() {
    if (messNo != kNone) {
        element(MessageLineId::Text).messNo = element(MessageLineId::Shadow).messNo = messNo;
        cIDBase::move();
    }
}

void cCockMess::trans() {
    if (messNo != kNone) {
        cIDBase::trans();
    }
}
