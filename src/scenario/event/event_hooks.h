// The touches that single scenes need beyond their files. Each runs when its scene starts to play, and registers
// callbacks with the event module.
#pragma once

namespace event_hook {

void event1();
void event2();
void event3();
void event33();
void event50();
void event51();
void event52();
void event76();
void event94();
void event96();
void event97();
void event123();
void event138();

}  // namespace event_hook
