// The sound test's view of the controller, and the stepping of cursors with it.
#pragma once

#include "core/input/pad_work.h"

struct TestPad {
    Flags<PadButton> held;
    Flags<PadButton> triggered;
    Flags<PadButton> repeat;

    // -1, 0 or 1, from the repeat word.
    s32 axis(Flags<PadButton> less, Flags<PadButton> more) const { return repeat.has(more) - repeat.has(less); }
    s32 vertical() const { return axis(PadButton::Up, PadButton::Down); }
    s32 horizontal() const { return axis(PadButton::Left, PadButton::Right); }
    s32 shoulders() const { return axis(PadButton::L1, PadButton::R1); }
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
