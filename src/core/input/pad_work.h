// The controller records that `Sys.pad` holds. `classPAD_WORK::Pad_read` rewrites them every frame; the game reads
// them:
//
//     if (Sys.pad.key.keysPressed.has(Key::Decide)) ...
#pragma once

#include <array>

#include "base/flags.h"
#include "platform/pad/controller.h"

namespace pad_work_detail {
constexpr u32 word(platform::Button button) {
    return base::toNumber(button);
}
}  // namespace pad_work_detail

// The button words of a port record: the controller's buttons, with the controller's bits, then the directions in
// which a stick is pushed far.
enum class PadButton : u32 {
    L2 = pad_work_detail::word(platform::Button::L2),
    R2 = pad_work_detail::word(platform::Button::R2),
    L1 = pad_work_detail::word(platform::Button::L1),
    R1 = pad_work_detail::word(platform::Button::R1),
    Triangle = pad_work_detail::word(platform::Button::Triangle),
    Circle = pad_work_detail::word(platform::Button::Circle),
    Cross = pad_work_detail::word(platform::Button::Cross),
    Square = pad_work_detail::word(platform::Button::Square),
    Select = pad_work_detail::word(platform::Button::Select),
    L3 = pad_work_detail::word(platform::Button::L3),
    R3 = pad_work_detail::word(platform::Button::R3),
    Start = pad_work_detail::word(platform::Button::Start),
    Up = pad_work_detail::word(platform::Button::Up),
    Right = pad_work_detail::word(platform::Button::Right),
    Down = pad_work_detail::word(platform::Button::Down),
    Left = pad_work_detail::word(platform::Button::Left),
    RightStickUp = 0x10000,
    RightStickDown = 0x20000,
    RightStickLeft = 0x40000,
    RightStickRight = 0x80000,
    LeftStickUp = 0x100000,
    LeftStickDown = 0x200000,
    LeftStickLeft = 0x400000,
    LeftStickRight = 0x800000,
};

inline constexpr Flags<PadButton> kFaceButtons =
    PadButton::Triangle | PadButton::Circle | PadButton::Cross | PadButton::Square;
inline constexpr Flags<PadButton> kLeftStickDirections =
    PadButton::LeftStickUp | PadButton::LeftStickDown | PadButton::LeftStickLeft | PadButton::LeftStickRight;

// The logical keys. Where two buttons are named, the first serves Japanese and Korean and the second the others.
enum class Key : u64 {
    Action = u64{1} << 0,   // circle
    Unbound = u64{1} << 4,  // no button gives it
    Talk = u64{1} << 20,    // circle
    Pause = u64{1} << 21,   // START, like the next two
    Menu = u64{1} << 22,
    Skip = u64{1} << 23,
    Up = u64{1} << 24,
    Down = u64{1} << 25,
    Right = u64{1} << 26,
    Left = u64{1} << 27,
    Decide = u64{1} << 28,   // circle; circle or cross
    Cancel = u64{1} << 29,   // cross; triangle
    Option = u64{1} << 30,   // triangle; square
    Option2 = u64{1} << 31,  // square; circle
    Triangle = u64{1} << 32,
    Cross = u64{1} << 33,
    Square = u64{1} << 34,
    Circle = u64{1} << 35,
    L1 = u64{1} << 36,
    L2 = u64{1} << 37,
    L3 = u64{1} << 38,
    Start = u64{1} << 39,
    R1 = u64{1} << 40,
    R2 = u64{1} << 41,
    R3 = u64{1} << 42,
    Select = u64{1} << 43,
    RightStickUp = u64{1} << 44,
    RightStickDown = u64{1} << 45,
    RightStickLeft = u64{1} << 46,
    RightStickRight = u64{1} << 47,
    LeftStickUp = u64{1} << 48,
    LeftStickDown = u64{1} << 49,
    LeftStickLeft = u64{1} << 50,
    LeftStickRight = u64{1} << 51,
};

// The directions in which a stick has left its dead zone.
enum class StickBit : u32 {
    RightStickUp = 0x01,
    RightStickDown = 0x02,
    RightStickLeft = 0x04,
    RightStickRight = 0x08,
    LeftStickUp = 0x10,
    LeftStickDown = 0x20,
    LeftStickLeft = 0x40,
    LeftStickRight = 0x80,
};

// The analog values, which the port records and the key record both have.
struct PAD_ANALOG {
    // 255 minus the controller's bytes, so they grow to the left and upwards.
    struct RawSticks {
        u8 rightX = 128;
        u8 rightY = 128;
        u8 leftX = 128;
        u8 leftY = 128;
    };

    RawSticks raw;
    std::array<u8, 12> pressures{};  // up, down, left, right, triangle, cross, square, circle, L1, R1, L2, R2

    // After the dead zone; right and up are positive.
    s8 leftX = 0;
    s8 leftY = 0;
    s8 rightX = 0;
    s8 rightY = 0;

    f32 stickAngle = 0;  // of the left stick: 0 is up, and left is positive
    f32 worldAngle = 0;  // the heading that it means, as the camera stands
};

struct PAD_PORT : PAD_ANALOG {
    Flags<PadButton> buttons;
    Flags<PadButton> prevButtons;
    Flags<PadButton> pressed;
    Flags<PadButton> released;
    Flags<PadButton> repeatA;  // auto-repeat with a long first delay
    Flags<PadButton> repeatB;  // and with a short one
    std::array<u8, 32> repeatCountA{};
    std::array<u8, 32> repeatCountB{};
    bool stickAsPad = false;  // set by menus: the left stick also gives the four directions
    bool ready = false;       // a controller is there
};

// Port 0 as logical keys. While keys are stopped, all but `keysNow` and `keysPrev` hold only the menu keys.
struct PAD_KEY : PAD_ANALOG {
    Flags<Key> keys;  // held
    Flags<Key> keysNow;
    Flags<Key> keysPrev;
    Flags<Key> keysPressed;
    Flags<Key> keysReleased;
    Flags<Key> keysRepeatA;
    Flags<Key> keysRepeatB;

    Flags<StickBit> stickBits;
    Flags<StickBit> prevStickBits;
    Flags<StickBit> stickBitsPressed;

    f32 prevStickAngle = 0;
    u32 turnScore = 0;  // 0, 2, 4 or 8, by how far the left stick turned in this frame
};

struct PAD_RECORDS {
    std::array<PAD_PORT, 2> port;  // port 1 never gives input
    PAD_KEY key;
};
