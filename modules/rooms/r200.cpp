// The works' hall. The module links the swinging door to its sliding partner and locks the other, sets the tutorial
// marker's page, gives a newcomer a ticket for the treasure box, lets the crusher hunt in its rectangle, lights the
// bonfire while the hero is near it and puts it out when he leaves, knocks the mover off its ledge, turns the switch
// when he comes by, and keeps the guarded gate open once it has been beaten open.
#include "rooms/r200.h"

#include "core/objects/object_list.h"
#include "object/model/model_format.h"
#include "player/pl00.h"
#include "room_script.h"
#include "roomobj/scenery/crusher.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/guarded_gate.h"
#include "roomobj/scenery/minor_props.h"
#include "roomobj/scenery/swing_door.h"
#include "roomobj/scenery/top.h"
#include "roomobj/scenery/treasure_box.h"
#include "roomobj/scenery/tutorial_marker.h"
#include "ui/cockpit/cockpit.h"

using namespace works;

namespace {

constexpr f32 kFireReach2 = 36;   // within 6
constexpr f32 kLedgeReach2 = 16;  // within 4
constexpr f32 kSwitchReach2 = 9;  // within 3
constexpr cVec kKnockedOff{-0.1f, 0.15f, 0, 0};
constexpr f32 kLedgeGravity = -0.02f;

ObjRef<cOmea> box;
ObjRef<cOmbb> fire;
ObjRef<cOmb2> ledgeMover;
ObjRef<cOmb0> lever;
ObjRef<cOm5a> gate;

template <class T>
T* find(const char* key) {
    return dynamic_cast<T*>(objbaseArray.SearchOM(PackName(key)));
}

f32 heroDistance2(const cObj& object) {
    const cVec gap = *Getplayer()->pos - *object.pos;
    return gap.x * gap.x + gap.z * gap.z;
}

}  // namespace

extern "C" void R200Init() {
    if (auto* door = find<cOm4f>(kSwingDoorKey)) {
        door->connectDoor(find<cOm5f>(kLinkedDoorKey));
    }
    if (auto* locked = find<cOm4f>(kLockedDoorKey)) {
        locked->setLock(true);
    }
    if (auto* marker = find<cOmeb>(kMarkerKey)) {
        marker->tutorialNo = kTutorialPage;
    }
    if (Cockpit) {
        Cockpit->tutorial.roomInit();
    }
    if (CoreSave.getCasinoTicketNum() == 0) {
        CoreSave.addCasinoTicket(1);
    }
    if (auto* crusher = find<cOm1f>(kCrusherKey)) {
        crusher->setMoveRange(kCrusherLow.x, kCrusherHigh.x, kCrusherLow.z, kCrusherHigh.z);
        crusher->setHomePos(*crusher->pos);
        crusher->setStart();
    }
    box = find<cOmea>(kBoxKey);
    fire = find<cOmbb>(kFireKey);
    ledgeMover = find<cOmb2>(kLedgeKey);
    lever = find<cOmb0>(kSwitchKey);
    gate = find<cOm5a>(kGateKey);
    if (cOm5a* beaten = gate; beaten && CoreSave.ckProgressFlag(kGateOpened)) {
        beaten->setFaceClose();
        beaten->setOpenFix();
    }
    script::addContributedCues();
}

extern "C" void R200Move() {
    if (!Getplayer()) {
        return;
    }
    if (cOmea* chest = box) {
        chest->ChkTreasureBox();
    }
    if (cOm5a* guarded = gate; guarded && guarded->isOpen()) {
        CoreSave.setProgressFlag(kGateOpened);
    }
    if (cOmbb* bonfire = fire) {
        const bool near = heroDistance2(*bonfire) < kFireReach2;
        if (near && !bonfire->ckFire() && !bonfire->ckFireWait()) {
            bonfire->setFire();
        } else if (!near && bonfire->ckFire()) {
            bonfire->clearFire();
        }
    }
    if (cOmb2* mover = ledgeMover; mover && mover->mode == cOmb2::Mode::Idle && heroDistance2(*mover) < kLedgeReach2) {
        mover->SetMove(mover->rot, kKnockedOff, kLedgeGravity);
    }
    if (cOmb0* post = lever; post && post->action == cOmb0::WorkAction::Idle && heroDistance2(*post) < kSwitchReach2) {
        post->action = cOmb0::WorkAction::Turn;
        post->SetCollision();
    }
}
