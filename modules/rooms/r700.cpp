// The sand pit beyond the yard, where men swim under the sand and a soft spot swallows whoever stands in it.
#include "rooms/r700.h"

#include "room_script.h"

extern "C" void R700Init() {
    script::addContributedCues();
}
