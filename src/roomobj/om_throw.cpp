/*
 * Takes an object from the hero's lift through its flight to its end, as one of four actions that
 * `move` runs each frame. While carried it copies the holder's place; `SetThrow`, `SetFall` and
 * `SetVanishFall` drop the holder and start a flight, which ends when its time runs out or, unless
 * it is vanishing, on a surface. `SetParent` has to come first, since it creates the damage unit
 * and saves the root position that the flights restore.
 */
#include "roomobj/om_throw.h"

#include "collision/damage/damage_manage.h"
#include "core/random.h"
#include "enemy/em_manage.h"
#include "object/motion/motion.h"
#include "roomobj/om_common.h"

namespace {

constexpr f32 kSpin = 0.872665f;  // 50 degrees a frame about x
constexpr f32 kBlendStep = 0.05f;
constexpr f32 kLiftRadius = 0.5f;
constexpr f32 kFlightRadius = 1.0f;
constexpr f32 kDropHop = 0.065f;
constexpr f32 kBackOff = 0.3f;
constexpr f32 kHitFlightLeft = 2;
constexpr f32 kMaxRoll = 0.523599f;  // half of the 0 to 60 degrees of roll

struct ThrowPower {
    s16 attackKind;
    s32 power;
};
constexpr ThrowPower kUsualThrow{54, 30};
constexpr ThrowPower kHeavyThrow{48, 80};
constexpr eObjId kHeavyId = 0x310;

struct CarryRow {
    std::initializer_list<eObjId> ids;
    cVec offset;
};
const CarryRow kCarryOffsets[] = {
    {{0x30a, 0x325, 0x33f, 0x411, 0x41a}, {-0.1f, 0.1f, 0.2f}},
    {{0x301, 0x30b, 0x30c, 0x332, 0x410, 0x419, 0x41f, 0x42e}, {0, -0.07f, 0.1f}},
};

}  // namespace

cOmThrow::cOmThrow() {
    omStatus.set(OmStatus::OM_ST_CARRY);
}

cOmThrow::~cOmThrow() {
    g_DmgManage.ReleaseDamageGive(dmgGive);
}

bool cOmThrow::Initialize() {
    setAction(0, Action::Carried);
    omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    return true;
}

cVec cOmThrow::carryOffset() const {
    for (const CarryRow& row : kCarryOffsets) {
        if (std::ranges::find(row.ids, objId) != row.ids.end()) {
            return row.offset;
        }
    }
    return {0, 0, 0};
}

void cOmThrow::SetParent(cGameObj* newHolder) {
    onLift();
    setScrSollEnable(false);
    // `endFlight` releases the unit and clears the pointer, so a lift after a flight makes a new
    // one. It starts inactive and is armed only during a throw.
    if (!dmgGive) {
        dmgGive = g_DmgManage.CreateDamageGive(DMG_KIND::Player, this);
        giveColl = dmgGive->AddDamageCollSphere(partOrSelf(0).worldMatrix, {}, kLiftRadius);
        dmgGive->SetDamageCollActive(false);
    }
    holder = newHolder;
    setAction(0, Action::Carried);
    if (const cParts* rootPart = getPart(0)) {
        savedRootPos.setXYZ(*rootPart->localPos);
    }
    splashed = 0;
    carryBlend = 0;
}

void cOmThrow::resetRoot(const cVec& angles) {
    if (cParts* rootPart = getPart(0)) {
        rootPart->localPos->setXYZ(savedRootPos);
        rootPart->rot.setXYZ(angles);
    }
}

void cOmThrow::SetThrow(const cVec& newVelocity) {
    setAction(0, Action::Thrown);
    velocity.setXYZ(newVelocity);
    holder = nullptr;
    resetRoot({0, 0, kMaxRoll * (1 + fRand1_1())});
    splashed = 0;
}

void cOmThrow::SetFall() {
    setAction(0, Action::Falling);
    velocity.setXYZ({0, kDropHop, 0});
    holder = nullptr;
    resetRoot({});
}

void cOmThrow::SetVanishFall() {
    SetFall();
    // Only the action differs from a plain fall: `flight` then skips the surface and water tests
    // and lasts 15 frames, and `endFlight` removes the object without breaking it.
    action = Action::Vanishing;
}

void cOmThrow::move() {
    if (!moveCheck()) {
        return;
    }
    // The hit sphere is switched off at the start of each frame, so a throw has to arm it again in
    // `flight`.
    DisarmGive(dmgGive);
    if (action == Action::Carried) {
        carried();
    } else {
        flight();
    }
    calcParts();
    // Kept for the next frame, where `flight` tests the path from here to the new position for
    // surfaces and water.
    prevPos.setXYZ(*pos);
    oldRot.setXYZ(rot);
}

void cOmThrow::carried() {
    cGameObj* carrier = holder;
    if (!carrier) {
        return;
    }
    pos->setXYZ(*carrier->getPos());
    rot.setXYZ(carrier->rot);
    SetMotionStep(this, carrier->playSpeed);
    moveMotion(this);
    if (cParts* rootPart = getPart(0)) {
        *rootPart->localPos += carryOffset() * carryBlend;
        // The first carried frame adds nothing and the 11th adds half the offset; from about the
        // 21st on it is added whole.
        carryBlend = std::min(carryBlend + kBlendStep, 1.0f);
    }
}

void cOmThrow::flight() {
    const f32 rate = g_EmManage.GetSpeedRate();
    if (step == 0) {
        rot.setXYZ({-kelVu0Atan2(velocity.y, base::sqrt(velocity.x * velocity.x + velocity.z * velocity.z)),
                    kelVu0Atan2(velocity.x, velocity.z), 0});
        flightTime = action == Action::Vanishing ? kVanishFrames : kFlightFrames;
        if (action == Action::Thrown) {
            gravityDelay = kStraightFrames;
        }
        step = 1;
    }
    if (cParts* rootPart = getPart(0)) {
        rootPart->rot.x = Adjust_theta(rootPart->rot.x + kSpin * rate);
    }
    *pos += velocity * rate;
    // A throw flies straight for 10 frames at rate 1; in the other flights gravity acts from the
    // first frame.
    if (action == Action::Thrown && gravityDelay > 0) {
        gravityDelay -= rate;
    } else {
        velocity.y -= kGravity * rate;
    }

    bool ended = false;
    if (action != Action::Vanishing) {
        cVec hit;
        if (FlightHit(prevPos, *pos, &hit)) {
            const cVec back = VecUnit(*pos - prevPos) * kBackOff;
            // A throw is set back 0.3 along its path, away from the surface; a fall is set 0.3
            // above the point of contact.
            pos->setXYZ(action == Action::Thrown ? hit - back : hit + cVec{0, kBackOff, 0});
            ended = true;
        }
    }
    if (!ended && action == Action::Thrown && GiveInUse(dmgGive)) {
        const bool heavy = objId == kHeavyId;
        const ThrowPower power = heavy ? kHeavyThrow : kUsualThrow;
        ArmGive(dmgGive, giveColl,
                {.side = DMG_KIND::Player,
                 .attackKind = power.attackKind,
                 .amount = base::toInt(static_cast<f32>(power.power) * HeroAttackFactor()),
                 .radius = kFlightRadius,
                 .hitVec = velocity});
        if (dmgGive->partner) {
            // After a hit the throw lasts at most 2 frames at rate 1, this one included.
            flightTime = std::min(flightTime, kHitFlightLeft);
        }
    }
    // The end of the flight goes by what has splashed before this frame; the water test of this frame comes after.
    const bool wades = action != Action::Vanishing;
    flightTime -= rate;
    if (ended || flightTime <= 0) {
        endFlight();
    }
    if (wades && !splashed && SplashTest(prevPos, *pos, *this)) {
        splashed = 1;
    }
}

void cOmThrow::endFlight() {
    g_DmgManage.ReleaseDamageGive(dmgGive);
    dmgGive = nullptr;
    giveColl = kNoDamageColl;
    if (action == Action::Vanishing || splashed) {
        dieCommon();
        return;
    }
    // The holder is already null, so if the break leaves the object alive, `carried` returns at
    // once and it stays where it is.
    setAction(0, Action::Carried);
    setBreak();
}
