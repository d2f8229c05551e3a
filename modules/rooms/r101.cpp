// The building's back room. Its objects come from the room data; what they do is their own.
#include "room_script.h"

extern "C" void R101Init() {
    script::addContributedCues();
}

extern "C" void R101Move() {}
