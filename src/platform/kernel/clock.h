// The console's clock and its two interrupts, the vertical blank and timer 0. The handlers run on the game's own
// thread, from inside the waits. The clock is virtual, so that a wait returns at once, unless the host gives it a
// pacer.
#pragma once

#include <chrono>

#include "base/types.h"

namespace platform {

using Nanoseconds = std::chrono::nanoseconds;
using InterruptHandler = void (*)();

inline constexpr Nanoseconds kNtscBlankPeriod{16'683'333};  // 59.94 Hz
inline constexpr Nanoseconds kPalBlankPeriod{20'000'000};

// Time since power-on, as of the latest interrupt. It stands still between waits.
Nanoseconds clockTime();

// Waits for the next interrupt and runs its handler, and those of any others that are overdue.
void waitInterrupt();

// Waits until a vertical blank has been delivered.
void waitVBlank();

// The field that is being displayed, 0 or 1. Does not wait.
u32 displayField();

void setVBlankPeriod(Nanoseconds period);
void setVBlankHandler(InterruptHandler handler);

// Timer 0 ticks at 59.94 Hz in either video mode.
void startTimer0(InterruptHandler handler);

// Makes a whole period pass before the next timer tick.
void restartTimer0();

// The host's side of the clock.
class ClockHost {
public:
    // Sleeps until clock time `due`, and answers the clock time that has really been reached.
    virtual Nanoseconds sleepUntil(Nanoseconds due) = 0;

    // The clock has moved on to `now`; the interrupt's handler has not run yet.
    virtual void onTick(Nanoseconds now) = 0;

protected:
    ~ClockHost() = default;
};

void setClockHost(ClockHost* host);

// Back to power-on: time 0, NTSC, no handlers.
void resetClock();

}  // namespace platform
