// The building's falling post tips over once the hero has come near it.
#include "core/objects/object_list.h"
#include "object/model/model_format.h"
#include "player/pl00.h"
#include "room_script.h"
#include "roomobj/stage/plain.h"
#include "rooms/building_stage_cues.h"

namespace {

constexpr eObjId kPostId = 0x416;
constexpr f32 kNear = 3;

// Null unless the object under the key has the post's id, so the cast is made only on a match.
cOl16* post() {
    cGameObj* found = objbaseArray.SearchOM(PackName(building_stage::kPostKey));
    return found && found->objId == kPostId ? static_cast<cOl16*>(found) : nullptr;
}

void tipThePost() {
    script::waitUntil([] {
        const cOl16* standing = post();
        const pl00* hero = Getplayer();
        // A post that is gone ends the wait too; while there is no hero, it goes on.
        return !standing || (hero && kelVu0LengthAB(*hero->pos, *standing->pos) < kNear);
    });
    // Fetched again, since the wait may have ended because the post was gone.
    if (cOl16* falling = post()) {
        falling->setAction(cOl16::Mode::Tip, 0);
    }
}

void addHallStageCues() {
    script::start(tipThePost);
}

const script::RoomCues cues{addHallStageCues};

}  // namespace
