// The building's workshop. The module links the store's swinging door to its sliding partner, opens the sliding doors
// and the gates as the hero comes to them and shuts them behind him, keeps the level collision of each gate in step
// with it, runs the platform along its track with its walls up while it carries the hero, opens the great door once the
// contraption burns and drops the panel once the siege structure is down.
#include "rooms/r106.h"

#include "collision/level/collision_scroll.h"
#include "core/objects/object_list.h"
#include "object/model/model_format.h"
#include "object/obj_ref.h"
#include "player/pl00.h"
#include "room_script.h"
#include "roomobj/om_door2.h"
#include "roomobj/scenery/swing_door.h"
#include "roomobj/stage/fire.h"
#include "roomobj/stage/gate.h"
#include "roomobj/stage/pillar.h"
#include "roomobj/stage/platform.h"
#include "roomobj/stage/siege.h"

using namespace workshop;

namespace {

// A door or gate opens for a hero this near and shuts once he is this far, on the ground.
constexpr f32 kOpenNear = 4.0f;
constexpr f32 kShutFar = 7.5f;
// The platform's walls go up while the hero stands this near its middle.
constexpr f32 kAboard = 1.7f;
constexpr f32 kCoinHeight = 0.5f;

template <typename Class>
ObjRef<Class> find(const char* key, eObjId id) {
    cGameObj* found = objbaseArray.SearchOM(PackName(key));
    return found && found->objId == id ? static_cast<Class*>(found) : nullptr;
}

std::array<ObjRef<cOmDoor2>, std::size(kSlideDoorKeys)> slideDoors;
ObjRef<cOmDoor2> greatDoor;
ObjRef<cOl2c> contraption;
ObjRef<cOl22> leaf;
ObjRef<cOl26> panel;
std::array<ObjRef<cOl29>, std::size(kSlideKeys)> sliders;
ObjRef<cOl1b> bridge;
ObjRef<cOl40> siege;
ObjRef<cOl21> shuttleRef;

f32 heroDistance(const cObj& object) {
    const pl00* hero = Getplayer();
    if (!hero) {
        return kShutFar + 1;
    }
    const f32 x = hero->pos->x - object.pos->x;
    const f32 z = hero->pos->z - object.pos->z;
    return base::sqrt(x * x + z * z);
}

void workSlideDoor(cOmDoor2& door) {
    if (door.isMove()) {
        return;
    }
    const f32 distance = heroDistance(door);
    if (!door.isOpen() && distance < kOpenNear) {
        door.setOpen();
    } else if (door.isOpen() && distance > kShutFar) {
        door.setClose();
    }
}

void workLeaf(cOl22& gate) {
    if (gate.mode == cOl22::Mode::Idle) {
        const f32 distance = heroDistance(gate);
        if (!gate.isOpen() && distance < kOpenNear) {
            gate.setOpen();
        } else if (gate.isOpen() && distance > kShutFar) {
            // The gate has no control of its own for this: its close move is started by its mode.
            gate.setAction(cOl22::Mode::Close, 0);
        }
    }
    g_CollScr.SetCollEnable(kLeafGroup, !gate.isOpen());
}

void workSliders() {
    bool allOpen = true;
    for (cOl29* slider : sliders) {
        if (!slider) {
            continue;
        }
        if (slider->mode == cOl29::Mode::Idle) {
            const f32 distance = heroDistance(*slider);
            if (!slider->isOpen() && distance < kOpenNear) {
                slider->setOpen();
            } else if (slider->isOpen() && distance > kShutFar) {
                slider->setClose();
            }
        }
        allOpen = allOpen && slider->isOpen();
    }
    g_CollScr.SetCollEnable(kSlideGroup, !allOpen);
}

// Raised, or on its way down, it keeps the channel closed; once down it is the way over.
void workBridge(const cOl1b& gate) {
    const bool down = gate.open == 0 && !gate.isActive();
    g_CollScr.SetCollEnable(kBridgeGroup, !down);
}

void workPlatform(cOl21& shuttle) {
    const bool moving = shuttle.action == cOl21::Action::Moving;
    shuttle.setCollisionActive(moving && heroDistance(shuttle) < kAboard);
}

}  // namespace

extern "C" void R106Init() {
    if (cOm4f* swing = find<cOm4f>(kSwingDoorKey, OmId::SwingDoor)) {
        swing->connectDoor(find<cOm5f>(kLinkedDoorKey, OmId::LinkedDoor));
    }
    for (std::size_t i = 0; i < std::size(kSlideDoorKeys); ++i) {
        slideDoors[i] = find<cOmDoor2>(kSlideDoorKeys[i], i == 0 ? 0x40a : i == 1 ? 0x40d : 0x41d);
    }
    greatDoor = find<cOmDoor2>(kGreatDoorKey, 0x424);
    contraption = find<cOl2c>(kContraptionKey, 0x42c);
    leaf = find<cOl22>(kLeafKey, 0x422);
    panel = find<cOl26>(kPanelKey, 0x426);
    for (std::size_t i = 0; i < std::size(kSlideKeys); ++i) {
        sliders[i] = find<cOl29>(kSlideKeys[i], 0x429);
    }
    bridge = find<cOl1b>(kBridgeKey, 0x41b);
    siege = find<cOl40>(kSiegeKey, 0x440);
    shuttleRef = find<cOl21>(kPlatformKey, 0x421);
    if (cOl21* shuttle = shuttleRef) {
        shuttle->initMove(kTrackStart, kTrackEnd, kTrackFrames);
        shuttle->setCollisionActive(false);
        // The platform starts somewhere along its track: the coin that rides on it goes there too.
        if (cGameObj* coin = objbaseArray.SearchOM(PackName(kPlatformCoinKey))) {
            coin->setPos(*shuttle->pos + cVec{0, kCoinHeight, 0});
        }
    }
    if (cOl0e* fake = find<cOl0e>(kFakePillarKey, 0x40e)) {
        fake->setFake(true);
    }
    script::addContributedCues();
}

extern "C" void R106Move() {
    for (cOmDoor2* door : slideDoors) {
        if (door) {
            workSlideDoor(*door);
        }
    }
    if (cOmDoor2* door = greatDoor;
        door && !door->isOpen() && !door->isMove() && contraption && contraption->isFire()) {
        door->setOpen();
    }
    if (cOl22* gate = leaf) {
        workLeaf(*gate);
    }
    if (cOl26* fall = panel) {
        if (fall->mode == cOl26::Mode::Idle && !fall->isOpen() && siege && siege->isDead()) {
            fall->setOpen();
        }
        g_CollScr.SetCollEnable(kPanelGroup, !fall->isOpen());
    }
    workSliders();
    if (const cOl1b* gate = bridge) {
        workBridge(*gate);
    }
    if (cOl21* shuttle = shuttleRef) {
        workPlatform(*shuttle);
    }
}
