/*
 * Lets the passenger follow its owner's motions while attached and walk by itself once set down.
 * setMotionType starts a motion and act merely advances it in place, until separate cuts the link
 * and switches act to the walk. The cloth is set up first, tied to the owner on attachment and
 * moved after the parts.
 */
#include "enemy/rider/em66.h"

#include "enemy/rider/em66_actions.h"

#include "enemy/cloth/em_cloth.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/roster_body.h"

namespace {

using namespace Em66Actions;

}  // namespace

cEm66::cEm66() {
    className = "cEm66";
    for (PEN_INFO& node : penNodes) {
        node = {};
    }
}

void cEm66::setUpMore() {
    EmClothInit(kind, this, penNodes, &clothInfo);
}

void cEm66::onAttached() {
    EmClothSetObj(parent, &clothInfo);
}

f32 cEm66::ownSpeed() const {
    return g_EmManage.GetSpeedRate();
}

void cEm66::beforeActions() {
    ScrollTexture(playSpeed);
}

void cEm66::afterParts() {
    EmClothMove(kind, this, penNodes, &clothInfo);
}

void cEm66::setMotionType(s32 type) {
    motionType = type >= 0 && type < kMotionTypeCount ? type : 0;
    playMotion(kTypeMotions[motionType], {.blend = 10});
}

void cEm66::act() {
    if (action.number() > base::toNumber(Action::WalkOff)) {
        action = {};
    }
    if (action == Action::Ride) {
        step = 1;
        advanceMotionInPlace();
        return;
    }
    if (step.number() == 0) {
        playMotion(kWalkOff);
        step = 1;
    }
    advanceMotion();
}

void cEm66::separate(cEm00* owner) {
    alpha() = 1;
    objFlag.clear(ObjFlag::Translucent);
    parent = nullptr;
    if (getPart(0)) {
        TakeRootDown(*this);
        if (owner) {
            cMatrix frame;
            MtxInitRotY(frame, owner->rot.y);
            frame[3].setXYZ(*owner->pos);
            // Only the owner's yaw turns the offset: with the owner at the origin and yaw 0, it
            // lands at x 0.1973, z -1.6929.
            pos->setXYZ(kSetDown * frame);
            rot = owner->rot;
            calcParts();
        }
    }
    setAction(EmMode::Normal, Action::WalkOff);
}
