// The perch: a walled court where a leader and his two men wait; while both of them stand, he keeps to his perch.
#include "rooms/r403.h"

#include "room_script.h"

extern "C" void R403Init() {
    script::setUpBossBars(script::BossBar::Middle);  // the trio
    script::addContributedCues();
}
