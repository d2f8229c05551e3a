// The yard's creature scurries off when the hero first climbs to the terrace, and does not come back.
#include "enemy/creature/em30.h"
#include "enemy/em_manage.h"
#include "room_script.h"
#include "rooms/roster_cues.h"

namespace {

void creatureLeaves() {
    if (auto* creature = dynamic_cast<cEm30*>(g_EmManage.GetEm(roster::kCreature))) {
        creature->setEvent();
    }
}

void addCreatureCues() {
    script::onTrigger(roster::kCreatureLeaves, creatureLeaves);
}

const script::RoomCues cues{addCreatureCues};

}  // namespace
