// The back lot behind the street, where the first gang waits.
#include "rooms/r104.h"

#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "room_script.h"

using namespace backLot;

extern "C" void R104PreInit() {}

extern "C" void R104Init() {
    if (auto* devil = dynamic_cast<cEm00*>(g_EmManage.GetEm(kDevilMember))) {
        devil->setDevilEventFlag();
    }
    script::addContributedCues();
}
