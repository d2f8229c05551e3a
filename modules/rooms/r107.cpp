// The hall of posed figures. When the hero first walks in, a lantern is hung on the first figure's hand.
#include "core/objects/object_manager.h"
#include "enemy/creature/em3f.h"
#include "enemy/em_manage.h"
#include "room_script.h"
#include "rooms/roster_cues.h"

namespace {

constexpr s32 kRightHand = 10;

void hangLantern() {
    cEmBase* bearer = g_EmManage.GetEm(roster::kLanternBearer);
    auto* lantern = dynamic_cast<cEm3f*>(CreateObj(cEm3f::kKind));
    if (!bearer || !lantern || !lantern->Initialize()) {
        ReleaseObj(lantern);
        return;
    }
    lantern->setParent(bearer, kRightHand, {0, -0.05f, 0});
    // Its bearer gives way to the camera; so must what he holds, or it would hang in the air where he was.
    lantern->emFlag.set(EmFlag::HideBeforeCamera);
}

}  // namespace

extern "C" void R107Init() {
    script::onTrigger(roster::kLanternCue, hangLantern);
    script::addContributedCues();
}
