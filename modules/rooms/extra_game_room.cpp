// The extra game behind the street's gate. Reaching it opens the way for good: the gate is not placed again. Its shrine
// leads back to where the hero stepped through.
#include "rooms/extra_game_room.h"

#include "enemy/figure/emad.h"
#include "room_script.h"
#include "rooms/r102.h"
#include "rooms/roster_cues.h"

namespace {

void goBack() {
    g_Sce->endExtraGame();
}

}  // namespace

bool IsExtraGameRoom() {
    return Sys.currentRoom == roster::kExtraGameRoom;
}

void ExtraGameRoomInit() {
    CoreSave.setGameFlag(static_cast<ProgressFlag>(cEmad::roomBit(street::kRoom)));
    script::onTrigger(roster::kWayBack, goBack);
    script::addContributedCues();
}
