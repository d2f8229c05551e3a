// The PC around the console: the window and its devices, or a headless run. It paces the clock, feeds the controller,
// takes the picture and the sound, and ends the process when the run is over.
#pragma once

#include <optional>
#include <vector>

#include "base/types.h"

namespace platform {

// The game's share of the report.
struct GameReport {
    struct Hero {
        f32 x = 0;
        f32 y = 0;
        f32 z = 0;
        s32 vital = 0;
        u32 mode = 0;
        u32 action = 0;
    };

    struct Enemy {
        u32 id = 0;
        u32 kind = 0;
        u32 set = 0;
        s32 vital = 0;
        u32 mode = 0;
        u32 action = 0;
        u32 step = 0;
        f32 x = 0;
        f32 y = 0;
        f32 z = 0;
    };

    struct Heap {
        const char* name = "";
        u32 usedBytes = 0;
    };

    u32 room = 0;
    u32 objects = 0;
    std::optional<Hero> hero;
    std::vector<Enemy> enemies;
    s32 kills = 0;
    std::vector<Heap> heaps;
    u64 stateHash = 0;
};

// Opens the files that `settings()` names; the window follows at the first frame. Whatever cannot be opened ends the
// program with a message.
void startHost(GameReport (*describeGame)());

// For a process that steps the game itself, without a host: the clock does not wait, and the sound is mixed and dropped
// as in a headless run, so that the game takes the course it takes there.
void startMixingClock();

// For the frame loop, once the finished picture is on display: shows it and takes the next input. It does not return
// after the last frame.
void beginHostFrame();

// For the frame loop, when the frame's own work is done.
void endHostFrame();

}  // namespace platform
