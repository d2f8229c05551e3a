// The market street and its square.
#include "rooms/r102.h"

#include "enemy/placement.h"
#include "room_script.h"

using namespace street;

namespace {

void welcome() {
    if (script::firstTime(kSquareEntrance)) {
        script::playScene(kWelcomeScene);
        g_EmSet.setEm(kLatecomer);
    }
}

}  // namespace

extern "C" void R102Init() {
    script::onTrigger(kSquareEntrance, welcome);
    script::onTrigger(kShrine, script::offerSave);
    script::addContributedCues();
}
