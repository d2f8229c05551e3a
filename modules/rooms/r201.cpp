// The room of the riders' owners. Nothing happens there but the fights.
#include "room_script.h"

extern "C" void R201Init() {
    script::addContributedCues();
}
