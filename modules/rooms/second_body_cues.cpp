// In room 0x608 the second body comes in and takes over: the module brings the body into the room, and when the hero
// asks at its spot it strikes him with the blow that hands over. At another spot he sends a bystander off to press a
// switch, who then comes back and catches him to thank him.
#include "collision/damage/damage_manage.h"
#include "core/objects/object_manager.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "player/pl03.h"
#include "room_script.h"
#include "rooms/carry_cues.h"
#include "scenario/trigger/trigger_manager.h"

namespace {

constexpr s16 kHandOverKind = 80;

// Until an enemy brings one along, the room makes its own.
void bringSecondBody() {
    if (g_EmManage.secondPlayer) {
        return;
    }
    cObj* created = CreateObj(pl03::kObjId);
    auto* second = dynamic_cast<pl03*>(created);
    if (!second || !second->Initialize()) {
        ReleaseObj(created);
    }
}

cMatrix blowPlace;

void handOver() {
    bringSecondBody();
    // A hero who has just come in cannot be hit yet.
    script::waitUntil([] { return !Getplayer() || Getplayer()->mutekiTimer <= 0; });
    pl00* hero = Getplayer();
    if (!hero || !g_EmManage.secondPlayer) {
        return;
    }
    MtxInitTransVec(blowPlace, *hero->pos);
    cDamageGive* blow = g_DmgManage.CreateDamageGive(DMG_KIND::Object, nullptr);
    if (!blow) {
        return;
    }
    blow->AddDamageCollSphere(blowPlace, {0, 1, 0}, 0.8f);
    blow->attackKind = kHandOverKind;
    blow->damage = 0;
    blow->SetDamageCollActive(true);
    script::wait(2);
    g_DmgManage.ReleaseDamageGive(blow);
}

void sendOnErrand() {
    if (auto* runner = dynamic_cast<cEma2*>(g_EmManage.GetEm(carry::kErrandRunner))) {
        runner->gotoSwitch(carry::kSwitchPlace);
    }
}

// The errand spot offers its prompt only while the runner waits to be sent: once he is on his way, or back to thank
// the hero, sending him again would do nothing to be seen.
void offerErrandWhileHeWaits() {
    for (;;) {
        const auto* runner = dynamic_cast<const cEma2*>(g_EmManage.GetEm(carry::kErrandRunner));
        if (runner && runner->awaitsErrand()) {
            g_SceAt.SetEnable(carry::kErrand);
        } else {
            g_SceAt.SetDisable(carry::kErrand);
        }
        script::wait(1);
    }
}

void addHandOverCue() {
    // It is made as the room starts, so that its file is read with the room's.
    script::start(bringSecondBody);
    script::start(offerErrandWhileHeWaits);
    script::onTrigger(carry::kHandOver, handOver);
    script::onTrigger(carry::kErrand, sendOnErrand);
}

const script::RoomCues cues{addHandOverCue};

}  // namespace
