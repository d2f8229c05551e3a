#include "core/system/pacing.h"

#include <utility>

#include "core/sys.h"
#include "core/system/display.h"
#include "platform/gfx/device.h"
#include "platform/kernel/clock.h"
#include "sound/movie/movie.h"
#include "sound/snd.h"

bool MovieTimerResync = false;

namespace {

constexpr s32 kMinEventTicks = 2;

// Ticks since the frame began. PAL is paced by the timer, so the game runs at the same speed in both modes.
u32 VSyncCount = 0;
u32 Timer0Count = 0;
bool DispPacketPending = false;

bool isPal() {
    return Sys.videoMode == VideoMode::Pal;
}

void sendPendingPacket() {
    if (std::exchange(DispPacketPending, false)) {
        DispPacketSend();
    }
}

}  // namespace

void SetEventFrame(s32 ticks) {
    Sys.eventTicks = std::max(ticks, kMinEventTicks);
}

void VSyncHandler() {
    ++VSyncCount;
    if (isPal() || VSyncCount >= Sys.ticksPerFrame) {
        sendPendingPacket();
    }
    if (!isPal()) {
        Snd.ExecServer();
    } else if (std::exchange(MovieTimerResync, false)) {
        platform::restartTimer0();
    }
    Sys.fieldParity = platform::displayField();
}

void Timer0Handler() {
    ++Timer0Count;
    if (isPal()) {
        Snd.ExecServer();
    }
}

void Timer0Init() {
    platform::startTimer0(Timer0Handler);
}

// The drawing goes on while the next frame is worked out: whatever reads the picture or local memory waits for what it
// needs of it.
void WaitFrameEnd() {
    DispPacketPending = true;
    if (!Sys.eventFlags.has(EventFlag::Scene)) {
        Sys.eventTicks = Sys.ticksPerFrame;
    }
    while ((isPal() ? Timer0Count : VSyncCount) < Sys.eventTicks) {
        platform::waitInterrupt();
        Movie.ExecServer();
    }
    // Still pending in PAL when no blank fell into the wait, and in NTSC when the frame was already late.
    sendPendingPacket();
}

void SetFrameTimeConstants() {
    const bool is60 = Sys.ticksPerFrame == 1;
    Sys.frameScale = is60 ? 0.5f : 1.0f;
    Sys.frameUnits = is60 ? 2 : 4;
    Sys.frameRate = is60 ? 60 : 30;
    Sys.is60 = is60;
}

void ResetTickCounts() {
    VSyncCount = 0;
    Timer0Count = 0;
}
