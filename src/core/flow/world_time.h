// `cWorldTime`: the play time of the game and of the current stage, in thirtieths of a second of actual play.
#pragma once

#include "base/types.h"

class cWorldTime {
public:
    static constexpr u32 kCountsPerSecond = 30;
    static constexpr u32 kCountsPerMinute = 60 * kCountsPerSecond;
    static constexpr u32 kCountsPerHour = 60 * kCountsPerMinute;

    void gameInit() { globalCount = 0; }
    void move();

    // Hooks of room set-up, and around the room module's `Init`.
    void roomInit() {}
    void beginRoomInit() {}
    void endRoomInit() {}

    void setGlobalTime(u32 count) { globalCount = count; }
    void setStageTime(u32 count) { stageCount = count; }

    // Any pointer may be null. They answer the minutes.
    u32 getGlobalHMS(u32* hours, u32* minutes, u32* seconds) const;
    u32 getStageHMS(u32* hours, u32* minutes, u32* seconds) const;

    u32 globalCount = 0;
    u32 stageCount = 0;
};

extern cWorldTime WorldTime;
