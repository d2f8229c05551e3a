// The soak room: the hero among as many main enemies as the manager holds. Nothing happens there but the fight.
#include "room_script.h"

extern "C" void Rf0cInit() {
    script::addContributedCues();
}
