// The back room's mechanism swings between its poses and lights and puts out its fire, and the charge by the door
// goes off when the hero comes near it.
#include "core/objects/object_list.h"
#include "object/model/model_format.h"
#include "player/pl00.h"
#include "room_script.h"
#include "roomobj/stage/fire.h"
#include "roomobj/stage/stage_props.h"
#include "rooms/building_stage_cues.h"

namespace {

constexpr eObjId kMechanismId = 0x42b;
constexpr eObjId kChargeId = 0x432;
constexpr u16 kPoseFrames = 150;
constexpr f32 kNear = 2.5f;

// Null when nothing is found under the key or its id differs; the id check is what lets the
// callers cast the result to one class.
cGameObj* placed(const char* key, eObjId id) {
    cGameObj* found = objbaseArray.SearchOM(PackName(key));
    return found && found->objId == id ? found : nullptr;
}

void workTheMechanism() {
    for (;;) {
        // Looked up anew on every pass, since the object may have gone during the wait; the script
        // then ends.
        auto* mechanism = static_cast<cOl2b*>(placed(building_stage::kMechanismKey, kMechanismId));
        if (!mechanism) {
            return;
        }
        if (!mechanism->isActive()) {
            // Pose and fire turn over independently, each from its own current state. While the
            // mechanism is still active, both are left for the next pass, 150 frames on.
            mechanism->getState() == static_cast<s32>(cOl2b::Pose::Open) ? mechanism->setClose() : mechanism->setOpen();
            mechanism->fire ? mechanism->clearFire() : mechanism->setFire();
        }
        script::wait(kPoseFrames);
    }
}

void setOffTheCharge() {
    script::waitUntil([] {
        const cGameObj* charge = placed(building_stage::kChargeKey, kChargeId);
        const pl00* hero = Getplayer();
        // A missing charge ends the wait as well, or the script would poll for ever; a missing
        // hero only prolongs it.
        return !charge || (hero && kelVu0LengthAB(*hero->pos, *charge->pos) < kNear);
    });
    if (auto* charge = static_cast<cOl32*>(placed(building_stage::kChargeKey, kChargeId))) {
        charge->setBreak();
    }
}

void addBackRoomStageCues() {
    script::start(workTheMechanism);
    script::start(setOffTheCharge);
}

const script::RoomCues cues{addBackRoomStageCues};

}  // namespace
