// The building off the street: a liftProp rises slowly, then drops and bounces, and the coin on it rides along.
#include "rooms/r105.h"

#include "core/objects/object_list.h"
#include "object/model/model_format.h"
#include "room_script.h"
#include "roomobj/om_base.h"
#include "roomobj/om_sub.h"

using namespace building;

namespace {

constexpr u32 kRiseFrames = 90;
constexpr f32 kEase = 0.3f;
constexpr f32 kGravity = -0.02f;
constexpr f32 kBounce = 0.3f;
constexpr u16 kRestFrames = 60;

cOmSub lift;
ObjRef<cOmBase> liftProp;
bool rising = false;
u16 resting = 0;

// Null when no object has the key or it is not a cOmBase, so callers test the result.
cOmBase* findObject(const char* key) {
    return dynamic_cast<cOmBase*>(objbaseArray.SearchOM(PackName(key)));
}

void startRun() {
    cOmBase* moved = liftProp;
    if (!moved) {
        return;
    }
    rising = !rising;
    if (rising) {
        lift.initMove1_pos(moved, -1, kRiseFrames, {0, kLiftRise, 0}, kEase, kEase);
    } else {
        lift.initMove3_y(moved, -1, {}, kGravity, -kLiftRise, kBounce);
    }
    moved->omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
}

}  // namespace

extern "C" void R105PreInit() {}

extern "C" void R105Init() {
    liftProp = findObject(kLiftKey);
    lift.clearRiders();
    rising = false;
    // Starting at rest makes startRun set up the first motion before R105Move ever calls
    // lift.move().
    resting = kRestFrames;
    script::addContributedCues();
}

extern "C" void R105Move() {
    if (!liftProp) {
        return;
    }
    if (resting > 0) {
        if (--resting == 0) {
            startRun();
            // The coin is looked up afresh for each run, so one that has gone is dropped and one
            // still there is not added twice.
            lift.clearRiders();
            if (cOmBase* coin = findObject(kRiderKey)) {
                lift.addRider(coin);
            }
        }
        return;
    }
    // Once move() reports no more motion, the 60-frame rest begins and leads to the opposite run.
    if (!lift.move()) {
        resting = kRestFrames;
    }
}
