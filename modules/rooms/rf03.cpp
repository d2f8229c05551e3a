// The brawl: the hero alone in a walled square with thirty of the gang. Nothing happens there but the fight.
#include "rooms/rf03.h"

#include "room_script.h"

extern "C" void Rf03Init() {
    script::addContributedCues();
}
