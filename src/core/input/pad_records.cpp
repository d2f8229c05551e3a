/*
 * Turns a controller's raw report into a port record, and port 0's record into logical keys.
 * `UpdatePortRecord` completes the button word with the stick directions before it derives the
 * pressed, released and repeating words from it. `UpdateKeyRecord` reads the result, so it must
 * run afterwards. Both keep the last frame's state in the records themselves, so a second run in
 * one frame would lose the presses and releases.
 */
#include "core/input/pad_records.h"

#include "core/sys.h"
#include "object/math/steering.h"
#include "render/camera/camera.h"

namespace {

using Buttons = Flags<PadButton>;

constexpr int kDeadZone = 63;
constexpr int kFarTilt = 80;

// In frames at 30 a second.
constexpr u8 kRepeatDelayA = 10;
constexpr u8 kRepeatDelayB = 6;
constexpr u8 kRepeatInterval = 2;

// Where each of the record's pressures lies in the report.
constexpr std::array<u8, 12> kPressureSource{2, 3, 1, 0, 4, 6, 7, 5, 8, 9, 10, 11};

struct KeyRow {
    Flags<Key> keys;
    Buttons eastern;  // Japanese and Korean
    Buttons western = eastern;
};

constexpr KeyRow kKeyRows[] = {
    {Key::Action | Key::Talk | Key::Circle, PadButton::Circle},
    {Key::Pause | Key::Menu | Key::Skip | Key::Start, PadButton::Start},
    {Key::Up, PadButton::Up},
    {Key::Down, PadButton::Down},
    {Key::Right, PadButton::Right},
    {Key::Left, PadButton::Left},
    {Key::Decide, PadButton::Circle, PadButton::Circle | PadButton::Cross},
    {Key::Cancel, PadButton::Cross, PadButton::Triangle},
    {Key::Option, PadButton::Triangle, PadButton::Square},
    {Key::Option2, PadButton::Square, PadButton::Circle},
    {Key::Triangle, PadButton::Triangle},
    {Key::Cross, PadButton::Cross},
    {Key::Square, PadButton::Square},
    {Key::L1, PadButton::L1},
    {Key::L2, PadButton::L2},
    {Key::L3, PadButton::L3},
    {Key::R1, PadButton::R1},
    {Key::R2, PadButton::R2},
    {Key::R3, PadButton::R3},
    {Key::Select, PadButton::Select},
    {Key::RightStickUp, PadButton::RightStickUp},
    {Key::RightStickDown, PadButton::RightStickDown},
    {Key::RightStickLeft, PadButton::RightStickLeft},
    {Key::RightStickRight, PadButton::RightStickRight},
    {Key::LeftStickUp, PadButton::LeftStickUp},
    {Key::LeftStickDown, PadButton::LeftStickDown},
    {Key::LeftStickLeft, PadButton::LeftStickLeft},
    {Key::LeftStickRight, PadButton::LeftStickRight},
};

// `Talk` stays but `Action` and `Circle` do not, although one button gives all three. `Option2` is
// dropped as well.
constexpr Flags<Key> kKeptKeys = Key::Talk | Key::Pause | Key::Menu | Key::Skip | Key::Up | Key::Down | Key::Right |
                                 Key::Left | Key::Decide | Key::Cancel | Key::Option | Key::Start | Key::LeftStickUp |
                                 Key::LeftStickDown | Key::LeftStickLeft | Key::LeftStickRight;
static_assert(kKeptKeys.word() == 0xf00807ff00000);

// One bit or the other when `value` lies beyond the threshold on either side.
template <typename Bit>
Flags<Bit> beyond(int value, int threshold, Bit positive, Bit negative) {
    return value > threshold ? positive : value < -threshold ? negative : Flags<Bit>();
}

void addStickAsPad(Buttons& buttons, u8 raw, PadButton high, PadButton low) {
    constexpr int kThreshold = 48;
    if (!buttons.has(high | low)) {
        buttons.set(beyond(raw - platform::kStickRest, kThreshold, high, low));
    }
}

// An axis that is pushed well out frees the other one from its dead zone, so that the angle stays true.
void applyDeadZone(u8 byteX, u8 byteY, int lowestQuietY, s8& x, s8& y) {
    constexpr int kQuiet = 64;
    const int fullX = byteX - 128;
    const int fullY = 127 - byteY;
    x = static_cast<s8>(std::abs(fullX) > kDeadZone ? fullX : 0);
    y = static_cast<s8>(std::abs(fullY) > kDeadZone ? fullY : 0);
    // For bytes 255 and 100, x is 127 and y falls in the dead zone; since x is beyond 64, y gets
    // its full 27 back.
    if (std::abs(x) > kQuiet) {
        y = static_cast<s8>(fullY);
    }
    // Values outside the dead zone start at 64, so a limit of -48 differs from -64 only at y =
    // -64, which frees x on the right stick but not on the left.
    if (y < lowestQuietY || y > kQuiet) {
        x = static_cast<s8>(fullX);
    }
}

void updateSticks(PAD_PORT& port, const platform::ControllerReport& report) {
    using enum PadButton;
    applyDeadZone(report.rightX, report.rightY, -48, port.rightX, port.rightY);
    applyDeadZone(report.leftX, report.leftY, -64, port.leftX, port.leftY);
    port.buttons.set(beyond(port.leftX, kFarTilt, LeftStickRight, LeftStickLeft) |
                     beyond(port.leftY, kFarTilt, LeftStickUp, LeftStickDown) |
                     beyond(port.rightX, kFarTilt, RightStickRight, RightStickLeft) |
                     beyond(port.rightY, kFarTilt, RightStickUp, RightStickDown));
    port.raw = {.rightX = static_cast<u8>(~report.rightX),
                .rightY = static_cast<u8>(~report.rightY),
                .leftX = static_cast<u8>(~report.leftX),
                .leftY = static_cast<u8>(~report.leftY)};
    // The negation yields an int, so -128 becomes 128 without overflowing an s8.
    port.stickAngle = kelVu0Atan2(static_cast<f32>(-port.leftX), port.leftY);
    // `pCamWork` is read for both ports on every update, so it must point to a camera before the
    // first one.
    port.worldAngle = Adjust_theta(port.stickAngle + VecHeading(pCamWork->position, pCamWork->target));
}

// A button fires when pressed and again whenever its counter has run down. A counter of n lets n
// frames pass, so with a delay of 10 and a rate of 1 it fires on frames 0, 11, 14 and 17. The
// delays are given for 30 frames a second, hence the doubled rate when a frame is one tick long.
Buttons autoRepeat(const PAD_PORT& port, std::array<u8, 32>& counters, u8 firstDelay) {
    const u8 rate = Sys.ticksPerFrame == 1 ? 2 : 1;
    Buttons fired;
    for (u32 bit = 0; bit < counters.size(); ++bit) {
        const Buttons button = Buttons::fromWord(1u << bit);
        u8& counter = counters[bit];
        if (!port.buttons.has(button)) {
            counter = 0;
        } else if (port.pressed.has(button) || counter == 0) {
            counter = (port.pressed.has(button) ? firstDelay : kRepeatInterval) * rate;
            fired.set(button);
        } else {
            --counter;
        }
    }
    return fired;
}

// The `ShowDemo` flag selects the western column even in Japanese or Korean. One button can set
// several keys: western circle gives `Decide` and `Option2` as well as `Action`, `Talk` and
// `Circle`.
Flags<Key> keysOf(Buttons buttons) {
    const bool eastern =
        (Sys.language == Language::Japanese || Sys.language == Language::Korean) && !Sys.debug.has(TestFlag::ShowDemo);
    Flags<Key> keys;
    for (const KeyRow& row : kKeyRows) {
        keys.set(row.keys, buttons.has(eastern ? row.eastern : row.western));
    }
    return keys;
}

Flags<StickBit> stickBitsOf(const PAD_ANALOG& sticks) {
    using enum StickBit;
    return beyond(sticks.leftX, 0, LeftStickRight, LeftStickLeft) |
           beyond(sticks.leftY, 0, LeftStickUp, LeftStickDown) |
           beyond(sticks.rightX, 0, RightStickRight, RightStickLeft) |
           beyond(sticks.rightY, 0, RightStickUp, RightStickDown);
}

// A stick at rest scores 0, as it has no direction to compare. A turn of 60 degrees scores 2, one
// of 100 scores 4 and one of 170 scores 8.
u32 turnScoreOf(const PAD_KEY& key) {
    if (key.leftX == 0 && key.leftY == 0) {
        return 0;
    }
    const f32 turn = std::fabs(Diff_theta(key.prevStickAngle, key.stickAngle));
    return turn > 3 * kPi / 4 ? 8 : turn > kPi / 2 ? 4 : turn > kPi / 4 ? 2 : 0;
}

}  // namespace

void UpdatePortRecord(PAD_PORT& port, const platform::ControllerReport& report, bool ready) {
    port.prevButtons = port.buttons;
    // A held button is a 0 bit in the report, hence the inversion. The mask also drops last
    // frame's stick directions, which `updateSticks` sets afresh.
    port.buttons = Buttons::fromWord(~(report.buttonsHigh << 8 | report.buttonsLow) & 0xffff);
    if (port.stickAsPad) {
        // These still see the last frame's stick.
        addStickAsPad(port.buttons, port.raw.leftX, PadButton::Left, PadButton::Right);
        addStickAsPad(port.buttons, port.raw.leftY, PadButton::Up, PadButton::Down);
    }
    updateSticks(port, report);
    port.pressed = port.buttons.without(port.prevButtons);
    port.released = port.prevButtons.without(port.buttons);
    for (std::size_t index = 0; index < port.pressures.size(); ++index) {
        port.pressures[index] = report.pressures[kPressureSource[index]];
    }
    port.ready = ready;
    port.repeatA = autoRepeat(port, port.repeatCountA, kRepeatDelayA);
    port.repeatB = autoRepeat(port, port.repeatCountB, kRepeatDelayB);
}

void UpdateKeyRecord(PAD_KEY& key, const PAD_PORT& port) {
    key.prevStickBits = key.stickBits;
    key.keysPrev = key.keysNow;
    key.keysNow = keysOf(port.buttons);
    key.keysRepeatA = keysOf(port.repeatA);
    key.keysRepeatB = keysOf(port.repeatB);
    key.stickBits = stickBitsOf(port);
    key.keysPressed = key.keysNow.without(key.keysPrev);
    key.keysReleased = key.keysPrev.without(key.keysNow);
    key.stickBitsPressed = key.stickBits.without(key.prevStickBits);
    // Tested only now, so that `keysNow` and `keysPrev` go on tracking the buttons: a key held
    // through the stop is not reported as newly pressed when the stop ends.
    if (Sys.objFlags.has(StopFlag::Pad | StopFlag::Keys)) {
        ClearKeyRecord(key);
        return;
    }
    key.keys = key.keysNow;
    static_cast<PAD_ANALOG&>(key) = port;
    key.turnScore = turnScoreOf(key);
    key.prevStickAngle = key.stickAngle;
}

// `keys` is filled here because `UpdateKeyRecord` returns early without setting it. `KeyStop`
// leads here too, and a repeated run changes nothing.
void ClearKeyRecord(PAD_KEY& key) {
    key.keys = key.keysNow;
    for (Flags<Key>* word : {&key.keys, &key.keysPressed, &key.keysReleased, &key.keysRepeatA, &key.keysRepeatB}) {
        *word = *word & kKeptKeys;
    }
    // Fields not named fall back to their defaults, so the pressures become 0 and the raw sticks
    // 128. The angles are kept, so the last heading survives.
    static_cast<PAD_ANALOG&>(key) = {.stickAngle = key.stickAngle, .worldAngle = key.worldAngle};
}
