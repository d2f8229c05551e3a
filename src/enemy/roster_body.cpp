/*
 * Gives enemy classes shared body work that keeps its state in the caller's objects. The swing
 * part remembers its tip between frames; the walker's fall speed belongs to its caller. A rider is
 * hung by its root once, follows its owner's part afterwards, and is taken down when the owner
 * goes. Shots are made in two calls, creation and launch, and objects that fail their type check
 * or set-up are released.
 */
#include "enemy/roster_body.h"

#include "collision/level/level_query.h"
#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "object/human.h"
#include "roomobj/scenery/shot.h"

namespace {

struct SwingRule {
    f32 tipLength;
    bool followsBody;
    bool scaledPush;
};

// Indexed by `SwingPart::Kind`, so the rows must stay in the order of that enum.
constexpr SwingRule kSwingRules[] = {
    {.tipLength = 0.015f, .followsBody = true, .scaledPush = true},
    {.tipLength = 0.03f, .followsBody = true, .scaledPush = true},
    {.tipLength = 0.03f, .followsBody = false, .scaledPush = false},
};

}  // namespace

bool RosterIsClip(cGameObj& self) {
    return Sys.objFlags2.has(HideFlag::Enemies) || self.cGameObj::isClip() ||
           Sys.debug.has(DebugFlag::HideEventFigures);
}

void SwingPart::swing(cGameObj& body, s32 partNumber, Kind kind) {
    constexpr f32 kLimit = kPi / 6;
    cParts* part = body.getPart(partNumber);
    if (!part) {
        return;
    }
    const SwingRule& rule = kSwingRules[base::toNumber(kind)];
    if (rule.followsBody) {
        // Moves last frame's tip along with the body's horizontal step. Height is left out, so
        // rising or dropping still shows as lag.
        swingTip += {body.pos->x - body.prevPos.x, 0, body.pos->z - body.prevPos.z};
    }
    cMatrix toPart;
    MtxInverse(toPart, part->worldMatrix);
    // In the part's own frame the tip's height gives the lag angle: a tip level with the part
    // gives 0.
    const cVec local = swingTip * toPart;
    const f32 lag = base::clamp(-kelVu0Atan2(local.y, kelVu0MagnitudeXZ(local, {})), -kLimit, kLimit);

    f32& angle = part->rot.x;
    angle += (lag * 0.5f + swingSpeed) * (rule.scaledPush ? body.playSpeed : 1.0f);
    if (std::fabs(angle) > kLimit) {
        angle = base::clamp(angle, -kLimit, kLimit);
        // Without this the speed would go on pressing the part against its 30 degree limit.
        swingSpeed = 0;
    }
    // Damping and spring in one: at play speed 1, a speed of 0.1 and an angle of 0.2 give 0.08 -
    // 0.1 = -0.02, so the part turns back.
    swingSpeed = swingSpeed * (1 - 0.2f * body.playSpeed) - angle * 0.5f * body.playSpeed;
    swingTip = cVec{0, 0, rule.tipLength} * part->worldMatrix;
}

void WalkOnGround(cGameObj& body, f32 gravity, f32& fallSpeed, bool walls, bool falls) {
    if (walls) {
        StopAtWalls(body);
    }
    if (!falls) {
        return;
    }
    cVec ground = *body.pos;
    ChkCollScrGround(body, 10, &ground);
    fallSpeed -= gravity;
    body.pos->y += fallSpeed;
    // A fall of 0.04 from 0.02 above the ground ends at -0.02; the body is put back on the ground
    // and its speed cleared, so the next fall starts from rest.
    if (body.pos->y < ground.y) {
        body.pos->y = ground.y;
        fallSpeed = 0;
    }
}

namespace {

constexpr auto kHeldByCarrier = PartsFlag::HoldPosition | PartsFlag::HoldRotation;

}  // namespace

bool HangRootOn(cModel& rider, cParts& carrier, const cVec& offset, const cVec& angles) {
    cParts* root = rider.getPart(0);
    if (!root) {
        return false;
    }
    root->parentParts = &carrier;
    root->partsFlag.set(kHeldByCarrier);
    root->rot = {};
    root->rot.setXYZ(angles);
    root->localPos->setXYZ(offset);
    return true;
}

void TakeRootDown(cModel& rider) {
    cParts* root = rider.getPart(0);
    // A root that already belongs to its own model is left as it is, so a second call does not
    // reset its pose.
    if (!root || root->parentParts == &rider) {
        return;
    }
    root->parentParts = &rider;
    root->partsFlag.clear(kHeldByCarrier);
    root->rot = {};
    root->localPos->setXYZ(root->restPos);
}

bool FollowOwnerPart(cGameObj& rider, const cGameObj& owner, s32 part, const cVec& offset) {
    const cParts* carrier = owner.getPart(part);
    if (!carrier) {
        return false;
    }
    rider.pos->setXYZ(offset * carrier->worldMatrix);
    rider.rot = owner.rot;
    rider.alpha() = owner.alpha();
    rider.objFlag.set(ObjFlag::Translucent, owner.objFlag.has(ObjFlag::Translucent));
    return true;
}

cObjBase* SpawnPropObject(eObjId id, const cVec& at, bool (*isWanted)(const cObj&)) {
    cObj* object = CreateObj(id);
    // The type is checked before `Initialize`, so an object of the wrong class is released without
    // being set up.
    auto* prop = object && isWanted(*object) ? dynamic_cast<cObjBase*>(object) : nullptr;
    if (!prop || !prop->Initialize()) {
        ReleaseObj(object);
        return nullptr;
    }
    if (auto* placed = dynamic_cast<cGameObj*>(prop)) {
        placed->setPos(at);
    } else {
        prop->pos->setXYZ(at);
    }
    prop->prevPos = at;
    prop->rot = {};
    return prop;
}

cOmbe* CreateShot() {
    cObj* object = CreateObj(OmId::Shot);
    auto* shot = dynamic_cast<cOmbe*>(object);
    if (!shot && object) {
        ReleaseObj(object);
    }
    return shot;
}

bool LaunchShot(cOmbe& shot, cGameObj* shooter, const cVec& muzzle, const cVec& velocity, s32 type) {
    if (!shot.Initialize()) {
        ReleaseObj(&shot);
        return false;
    }
    shot.setPos(muzzle);
    // Equal positions keep the shot from seeming to have travelled before its first move.
    shot.prevPos = muzzle;
    shot.rot = {};
    shot.SetSpeed(shooter, velocity, static_cast<OMBE_TYPE>(type));
    return true;
}
