// The yard hands the hero the paper once in a game; from then on it hangs on his back.
#include "player/pl00.h"
#include "room_script.h"

namespace {

void handPaper() {
    pl00* hero = Getplayer();
    if (hero && !CoreSave.ckPaper()) {
        hero->setPaper();
    }
}

const script::RoomCues cues{handPaper};

}  // namespace
