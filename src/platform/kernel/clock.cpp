/*
 * Moves a virtual clock from one due interrupt to the next. waitInterrupt asks the host what time
 * has been reached, or without a host takes the next due time, and delivers what is due by then;
 * waitVBlank repeats that until the blank count rises. Handlers run on the caller's stack.
 */
#include "platform/kernel/clock.h"

#include <algorithm>

namespace platform {

namespace {

constexpr Nanoseconds kTimer0Period = kNtscBlankPeriod;

struct Clock {
    Nanoseconds now{0};
    Nanoseconds blankPeriod = kNtscBlankPeriod;
    Nanoseconds nextBlank = kNtscBlankPeriod;
    // The maximum means that no timer is running.
    Nanoseconds nextTimer = Nanoseconds::max();
    u64 blankCount = 0;
    InterruptHandler blankHandler = nullptr;
    InterruptHandler timerHandler = nullptr;

    Nanoseconds nextDue() const { return std::min(nextBlank, nextTimer); }
};

Clock state;
ClockHost* clockHost = nullptr;

void deliverNext() {
    state.now = state.nextDue();
    if (clockHost) {
        clockHost->onTick(state.now);
    }
    InterruptHandler handler = nullptr;
    // On a tie the timer goes first; the blank stays due and follows at the same clock time.
    if (state.now == state.nextTimer) {
        // Moved on before the handler runs, so a handler that calls restartTimer0 has the last
        // word.
        state.nextTimer += kTimer0Period;
        handler = state.timerHandler;
    } else {
        state.nextBlank += state.blankPeriod;
        ++state.blankCount;
        handler = state.blankHandler;
    }
    if (handler) {
        handler();
    }
}

}  // namespace

Nanoseconds clockTime() {
    return state.now;
}

void waitInterrupt() {
    const Nanoseconds reached = clockHost ? clockHost->sleepUntil(state.nextDue()) : state.nextDue();
    // At least one interrupt is delivered, even if the host answers with an earlier time than
    // asked.
    do {
        deliverNext();
    } while (state.nextDue() <= reached);
}

void waitVBlank() {
    for (const u64 before = state.blankCount; state.blankCount == before;) {
        waitInterrupt();
    }
}

u32 displayField() {
    return state.blankCount % 2;
}

void setVBlankPeriod(Nanoseconds period) {
    state.blankPeriod = period;
    state.nextBlank = state.now + period;
}

void setVBlankHandler(InterruptHandler handler) {
    state.blankHandler = handler;
}

void startTimer0(InterruptHandler handler) {
    state.timerHandler = handler;
    restartTimer0();
}

void restartTimer0() {
    state.nextTimer = state.now + kTimer0Period;
}

void setClockHost(ClockHost* host) {
    clockHost = host;
}

void resetClock() {
    // clockHost lies outside `state` and survives the reset.
    state = {};
}

}  // namespace platform
