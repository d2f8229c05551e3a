// The test room of still props: nothing happens there but what the visitor does.
#include "room_script.h"

extern "C" void Rf08Init() {
    script::addContributedCues();
}
