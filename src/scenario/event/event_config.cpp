/*
 * Holds a fixed table of staging settings, one row per event number, and copies the row of the
 * chosen event into the shared EventConfig object. cEvent::initEnv makes that choice before
 * anything else of the scene is staged, and playStart then reads the switches from the copy, for
 * instance to decide whether to cut to black at once. The event number is the only key: many rows
 * share a message code such as 0x1000, because a code counts within a room's bank. The rows are
 * constant, so nothing done to the copy during a scene reaches the table.
 */
#include "scenario/event/event_config.h"

#include <algorithm>

#include "scenario/event/event_hooks.h"

// There is one object for the whole game, so one scene is configured at a time. Before the first
// setEventNo it holds the defaults of EventConfigEntry: event 0, no message code and no hook.
cEventConfig EventConfig;

namespace {

using enum SceneFlag;

// An event without a row has the defaults.
constexpr EventConfigEntry kEvents[] = {
    {.event = 1, .code = 0x1000, .flags = StartBlack, .hook = event_hook::event1},
    {.event = 2, .code = 0x1000, .flags = StartBlack | LeadsOn | PauseMusic, .hook = event_hook::event2},
    {.event = 3, .code = 0x1000, .flags = StartBlack | LeadsOn | PauseMusic, .hook = event_hook::event3},
    {.event = 4, .code = 0x1000, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 5, .code = 0x1000, .flags = StartBlack | PauseMusic},
    {.event = 6, .code = 0x1002, .flags = LeadsOn | PauseMusic},
    {.event = 7, .code = 0x1001, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 8, .code = 0x1001, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 9, .code = 0x1000, .flags = StartBlack},
    {.event = 16, .code = 0x1001, .flags = LeadsOn},
    {.event = 17, .code = 0x1002, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 18, .code = 0x1002, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 19, .code = 0x1002, .flags = StartBlack | PauseMusic},
    {.event = 20, .code = 0x1003, .flags = LeadsOn | PauseMusic},
    {.event = 21, .code = 0x1003, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 22, .code = 0x1000, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 23, .code = 0x1000, .flags = StartBlack | PauseMusic},
    {.event = 24, .code = 0x1001, .flags = PauseMusic | NoRestore},
    {.event = 25, .code = 0x1004, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 26, .code = 0x1002, .flags = StartBlack | KeepEnemyData},
    {.event = 27, .code = 0x1003, .flags = KeepRoom | PauseMusic},
    {.event = 28, .code = 0x1004, .flags = KeepRoom | PauseMusic},
    {.event = 30, .code = 0x1003, .flags = LeadsOn | PauseMusic},
    {.event = 31, .code = 0x1001, .flags = KeepRoom | PauseMusic},
    {.event = 32, .code = 0x1000, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 33, .code = 0x1000, .flags = PauseMusic | KeepEnemyData, .hook = event_hook::event33},
    {.event = 34, .code = 0x1001, .flags = LeadsOn | PauseMusic | KeepEnemyData},
    {.event = 35, .code = 0x1005, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 36, .code = 0x1002, .flags = StartBlack | LeadsOn},
    {.event = 37, .code = 0x1000, .flags = StartBlack},
    {.event = 38, .code = 0x1001, .flags = LeadsOn},
    {.event = 39, .code = 0x1006, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 40, .code = 0x1003, .flags = StartBlack | LeadsOn | PauseMusic},
    {.event = 41, .code = 0x1000, .flags = StartBlack | PauseMusic},
    {.event = 42, .code = 0x1000, .flags = StartBlack | PauseMusic | KeepEnemyData},
    {.event = 43, .code = 0x1001, .flags = PauseMusic | KeepEnemyData | NoRestore},
    {.event = 44, .code = 0x1003, .flags = KeepRoom | StartBlack | PauseMusic},
    {.event = 45, .code = 0x1004, .flags = KeepRoom | PauseMusic},
    {.event = 46, .code = 0x1005, .flags = KeepRoom | PauseMusic},
    {.event = 48, .code = 0x1001, .flags = LeadsOn | PauseMusic},
    {.event = 49, .code = 0x1000, .flags = PauseMusic},
    {.event = 50, .code = 0x1000, .hook = event_hook::event50},
    {.event = 51, .code = 0x1000, .flags = StartBlack | PauseMusic, .hook = event_hook::event51},
    {.event = 52, .code = 0x1001, .flags = NoSkip | LeadsOn, .hook = event_hook::event52},
    {.event = 54, .code = 0x1000, .flags = PauseMusic | KeepEnemyData},
    {.event = 55, .code = 0x1001, .flags = LeadsOn | PauseMusic | KeepEnemyData},
    {.event = 58, .code = 0x1002, .flags = StartBlack | PauseMusic | KeepEnemyData},
    {.event = 59, .code = 0x1002, .flags = PauseMusic | KeepEnemyData},
    {.event = 60, .code = 0x1003, .flags = PauseMusic | KeepEnemyData},
    {.event = 64, .code = 0x1000, .flags = StartBlack | PauseMusic},
    {.event = 74, .code = 0x1000, .flags = PauseMusic | KeepEnemyData},
    {.event = 75, .code = 0x1001, .flags = PauseMusic | KeepEnemyData},
    {.event = 76, .code = 0x1000, .flags = LeadsOn | PauseMusic, .hook = event_hook::event76},
    {.event = 90, .code = 0x1000, .flags = StartBlack | PauseMusic | KeepEnemyData},
    {.event = 91, .code = 0x1001, .flags = LeadsOn | PauseMusic | KeepEnemyData},
    {.event = 92, .code = 0x1002, .flags = StartBlack | KeepEnemyData},
    {.event = 93, .code = 0x1000, .flags = PauseMusic | KeepEnemyData},
    {.event = 94, .code = 0x1001, .flags = PauseMusic | KeepEnemyData, .hook = event_hook::event94},
    {.event = 95, .code = 0x1002, .flags = PauseMusic | KeepEnemyData},
    {.event = 96, .code = 0x1000, .flags = PauseMusic | KeepEnemyData, .hook = event_hook::event96},
    {.event = 97, .code = 0x1001, .flags = PauseMusic | KeepEnemyData, .hook = event_hook::event97},
    {.event = 107, .code = 0x1002, .flags = StartBlack | PauseMusic | KeepEnemyData},
    {.event = 108, .code = 0x1007, .flags = StartBlack | PauseMusic | KeepEnemyData},
    {.event = 111, .code = 0x1008, .flags = LeadsOn | PauseMusic},
    {.event = 122, .code = 0x1000, .flags = StartBlack | KeepEnemyData},
    {.event = 123, .code = 0x1001, .flags = NoSubtitles, .hook = event_hook::event123},
    {.event = 138, .code = 0x1001, .flags = KeepRoom, .hook = event_hook::event138},
    {.event = 139, .code = 0x1000, .flags = StartBlack | PauseMusic | KeepEnemyData},
    {.event = 153, .flags = KeepRoom},
    {.event = 160, .code = 0x1000, .flags = StartBlack},
    {.event = 161, .code = 0x1001, .flags = StartBlack | PauseMusic},
    {.event = 255, .flags = StartBlack},
};

}  // namespace

// Replaces everything the last scene left here, so no switch or hook carries over from one event
// to the next. cEvent::reset does not touch this object, so after a scene its settings can still
// be read until the next call. The parameter is a byte, and initEnv passes the low byte of the
// scene's number, which is why the rows can go no higher than 255.
void cEventConfig::setEventNo(u8 eventNo) {
    // The search runs from the top and stops at the first match. The rows therefore need no
    // particular order, but a second row for the same event would never be used.
    const auto row = std::ranges::find(kEvents, eventNo, &EventConfigEntry::event);
    // Event 27 has a row and gets code 0x1003 with KeepRoom and PauseMusic. Event 29 has none, so
    // it gets its own number, code 0xffff, no switches and a null hook. Rows may leave out fields
    // too: event 153 names no code and also ends up with 0xffff, so whoever uses the code or the
    // hook has to expect both to be absent.
    entry = row != std::end(kEvents) ? *row : EventConfigEntry{.event = eventNo};
    // A second copy, apart from entry.flags. playStart tests this one, so a change meant to affect
    // the staging belongs here, and it lasts until the next call overwrites it.
    flags = entry.flags;
}
