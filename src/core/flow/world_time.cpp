/*
 * Counts play time for the whole game and for the stage, one count per move call unless something
 * holds the clock, and splits the counts into hours, minutes and seconds.
 */
#include "core/flow/world_time.h"

#include "core/sys.h"

cWorldTime WorldTime;

namespace {

constexpr RoomId kUntimedRoom = 0x21;

bool isPlayTimeHeld() {
    const bool pausedInDemo = Sys.debug.has(TestFlag::ShowDemo) && Sys.eventFlags.has(EventFlag::SubScreenOpen);
    // With one tick per frame, passes of parity 0 are left out, so the clock does not count every
    // frame.
    const bool halfFrame = Sys.ticksPerFrame == 1 && Sys.parity() == 0;
    return Sys.objFlags.has(StopFlag::PlayTime) || Sys.gameFlags.has(GameFlag::GameOver) ||
           Sys.eventFlags.has(EventFlag::RoomJump) || Sys.currentRoom == kUntimedRoom || pausedInDemo || halfFrame;
}

u32 split(u32 count, u32* hours, u32* minutes, u32* seconds) {
    // A count of 200000 is 1 hour, 51 minutes and 6 seconds: 92000 remain after the hour, and 200
    // after the minutes.
    const u32 wholeMinutes = count % cWorldTime::kCountsPerHour / cWorldTime::kCountsPerMinute;
    if (hours) {
        *hours = count / cWorldTime::kCountsPerHour;
    }
    if (minutes) {
        *minutes = wholeMinutes;
    }
    if (seconds) {
        *seconds = count % cWorldTime::kCountsPerMinute / cWorldTime::kCountsPerSecond;
    }
    return wholeMinutes;
}

}  // namespace

void cWorldTime::move() {
    if (!isPlayTimeHeld()) {
        ++globalCount;
        ++stageCount;
    }
}

u32 cWorldTime::getGlobalHMS(u32* hours, u32* minutes, u32* seconds) const {
    return split(globalCount, hours, minutes, seconds);
}

u32 cWorldTime::getStageHMS(u32* hours, u32* minutes, u32* seconds) const {
    return split(stageCount, hours, minutes, seconds);
}
