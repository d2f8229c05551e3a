// The casino hall: the arena desk, the jukebox and the dog track's betting window.
#include "rooms/r000.h"

#include "room_script.h"

extern "C" void R000Init() {
    script::addContributedCues();
}
