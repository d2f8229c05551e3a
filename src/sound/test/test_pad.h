// The sound test's view of the controller, and the stepping of cursors with it.
#pragma once

#include "base/flags.h"

enum class TestButton : u32 {
    L2 = 0x0001,
    R2 = 0x0002,
    L1 = 0x0004,
    R1 = 0x0008,
    Triangle = 0x0010,
    Circle = 0x0020,
    Cross = 0x0040,
    Square = 0x0080,
    Select = 0x0100,
    Start = 0x0800,
    Up = 0x1000,
    Right = 0x2000,
    Down = 0x4000,
    Left = 0x8000,

    // From the sticks.
    OtherKind = 0x0f000000,
    NextBlock = 0x10000000,
    PreviousBlock = 0x20000000,
    More = 0x40000000,
    Less = 0x80000000,
};

struct TestPad {
    Flags<TestButton> held;
    Flags<TestButton> triggered;
    Flags<TestButton> repeat;

    // -1, 0 or 1, from the repeat word.
    s32 axis(Flags<TestButton> less, Flags<TestButton> more) const { return repeat.has(more) - repeat.has(less); }
    s32 vertical() const { return axis(TestButton::Up, TestButton::Down); }
    s32 horizontal() const { return axis(TestButton::Left, TestButton::Right); }
    s32 shoulders() const { return axis(TestButton::L1, TestButton::R1); }
};

// A value that leaves its range comes back at the other end, however far it left.
constexpr s32 TestWrap(s32 value, s32 min, s32 max) {
    return value < min ? max : value > max ? min : value;
}

// Moves a cursor over `count` places and answers whether it has moved.
constexpr bool TestStepCursor(s32& cursor, s32 step, s32 count) {
    const s32 before = cursor;
    cursor = count > 0 ? TestWrap(cursor + step, 0, count - 1) : 0;
    return cursor != before;
}
