// The scenery test room: nothing happens there but what the visitor does.
#include "room_script.h"

extern "C" void Rf06Init() {
    script::addContributedCues();
}
