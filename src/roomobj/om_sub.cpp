/*
 * An init call binds the mover to a target and records where it stands; the eased and gravity ones
 * also derive a start and an end state from the offsets and the direction. `move` then works out
 * the state for the current step and hands it to `placeTarget`, the one place that writes the
 * target and carries the riders by the same change. An init call assigns `flags` afresh, so
 * shaking has to be set after it. Riders are untouched by the init calls and stay until
 * `clearRiders`.
 */
#include "roomobj/om_sub.h"

#include <cmath>

#include "core/random.h"
#include "enemy/em_manage.h"
#include "object/math/matrix.h"
#include "object/obj.h"

namespace {

constexpr f32 kShakePerUnit = 0.01f;
constexpr f32 kShakeDegree = 0.0174533f;

// Characters and objects keep their own copy of where they are.
bool keepsOwnPosition(eObjId id) {
    // Both ranges are inclusive and leave 0x1ff out. A rider with an id inside them is moved
    // through `setPos`; the others have their position written in place.
    return (id >= 0x100 && id <= 0x1fe) || (id >= 0x200 && id <= 0x5ff);
}

struct EasedPlan {
    cVec accel, decel, cruiseVel, accelPart, cruisePart;
};

// Splits `distance` so that the speed rises evenly to its peak, holds and falls evenly to 0 at the end.
EasedPlan planEased(const cVec& distance, f32 a, f32 d, f32 accelTime, f32 cruiseTime, f32 decelTime) {
    // With a = d = 0.25 the cruise covers 0.5 / 0.75 = 2/3 of the way: of a distance of 12 it
    // takes 8 and each ramp takes 2. Over 40 frames the ramps last 10 each, so the acceleration is
    // 2 * 2 / 100 = 0.04 and the peak speed 0.4, which equals the cruise speed of 8 / 20.
    const f32 cruiseShare = base::divide(1 - a - d, 1 - (a + d) / 2);
    const cVec cruisePart = distance * cruiseShare;
    const cVec rest = distance - cruisePart;
    const cVec accelPart = rest * base::divide(a, a + d);
    const cVec decelPart = rest - accelPart;
    const auto rateOf = [](const cVec& part, f32 time, f32 factor) {
        return time > 0 ? part * (factor / (time * time)) : cVec{0, 0, 0};
    };
    return {.accel = rateOf(accelPart, accelTime, 2),
            .decel = rateOf(decelPart, decelTime, -2),
            .cruiseVel = cruiseTime > 0 ? cruisePart * (1 / cruiseTime) : cVec{0, 0, 0},
            .accelPart = accelPart,
            .cruisePart = cruisePart};
}

}  // namespace

void cOmSub::setUp(cObj* object, s32 part) {
    target_ = nullptr;
    posPtr = nullptr;
    owner = object;
    if (!object) {
        return;
    }
    if (part == -1) {
        target_ = object;
        posPtr = object->pos;
    } else if (part >= 0 && part < object->partsCount) {
        target_ = object->getPart(part);
        posPtr = target_ ? target_->localPos : nullptr;
    }
    // Both pointers are cleared together, so `move` and `placeTarget` need to test only the target
    // before `posPtr` is used. The base state is read only from a valid target and otherwise keeps
    // its old values.
    if (!target_ || !posPtr) {
        target_ = nullptr;
        posPtr = nullptr;
        return;
    }
    basePos.setXYZ(*posPtr);
    baseRot.setXYZ(target_->rot);
}

void cOmSub::initMove1_pos(cObj* object, s32 part, u32 frames, const cVec& offset, f32 accel, f32 decel) {
    setUp(object, part);
    moveClass = Class::Eased;
    phase = Phase::SetUp;
    flags = OmSubFlag::Position;
    duration = static_cast<f32>(frames);
    posOffset.setXYZ(offset);
    rotOffset.setXYZ({});
    reqAccelShare = accelShare = accel;
    reqDecelShare = decelShare = decel;
    // Resets the phase and the clock, computes the ends and places the target at its start, so it
    // must come after the offsets and shares that it reads.
    setReverse(false);
}

void cOmSub::initMove1_ang(cObj* object, s32 part, u32 frames, const cVec& angles, f32 accel, f32 decel,
                           u32 extraFlags) {
    setUp(object, part);
    moveClass = Class::Eased;
    phase = Phase::SetUp;
    flags = Flags<OmSubFlag>::fromWord(static_cast<u8>(extraFlags)) | OmSubFlag::Rotation;
    duration = static_cast<f32>(frames);
    rotOffset.setXYZ(angles);
    posOffset.setXYZ({});
    reqAccelShare = accelShare = accel;
    reqDecelShare = decelShare = decel;
    setReverse(false);
}

void cOmSub::initMove3_y(cObj* object, s32 part, const cVec& startSpeed, f32 gravity, f32 heightChange,
                         f32 bounceShare) {
    setUp(object, part);
    moveClass = Class::Gravity;
    flags = OmSubFlag::Gravity;
    phase = Phase::SetUp;
    posOffset.setXYZ({0, heightChange, 0});
    rotOffset.setXYZ({});
    accel.setXYZ({0, gravity, 0});
    velocity.setXYZ(startSpeed);
    bounce = bounceShare;
    elapsed = 0;
    computeEnds();
    placeTarget(startPos, startRot);
}

void cOmSub::initHold(cObj* object, s32 part) {
    setUp(object, part);
    moveClass = Class::Hold;
    flags.reset();
    phase = Phase::SetUp;
}

void cOmSub::computeEnds() {
    const cVec shiftedPos = basePos + posOffset;
    const cVec shiftedRot = baseRot + rotOffset;
    startPos.setXYZ(reverse ? shiftedPos : basePos);
    startRot.setXYZ(reverse ? shiftedRot : baseRot);
    endPos.setXYZ(reverse ? basePos : shiftedPos);
    endRot.setXYZ(reverse ? baseRot : shiftedRot);
}

void cOmSub::placeTarget(const cVec& position, const cVec& angles) {
    if (!target_ || !owner) {
        return;
    }
    const cVec before = *posPtr;
    const cVec anglesBefore = target_->rot;
    if (flags.has(OmSubFlag::Position | OmSubFlag::Gravity)) {
        posPtr->setXYZ(position);
    }
    if (flags.has(OmSubFlag::Rotation)) {
        target_->rot.setXYZ(angles);
    }
    // The change is measured on what was really written, so a mover without a position or gravity
    // flag gives its riders no shift.
    const cVec moved = *posPtr - before;
    const cVec turned = target_->rot - anglesBefore;
    const bool turning = turned.x != 0 || turned.y != 0 || turned.z != 0;
    // Riders swing about the target by the whole change of its rotation, whichever axes it turns about.
    cMatrix turn;
    if (turning) {
        cMatrix was;
        cMatrix undo;
        cMatrix now;
        MtxInitRotVec(was, anglesBefore, target_->rotOrder);
        // The transpose of a pure rotation is its inverse, so `turn` first takes off the old
        // rotation and then applies the new one.
        MtxTranspose(undo, was);
        MtxInitRotVec(now, target_->rot, target_->rotOrder);
        turn = undo * now;
    }
    for (const ObjRef<cGameObj>& rider : riders) {
        cGameObj* carried = rider;
        if (!carried) {
            continue;
        }
        cVec where = *carried->getPos() + moved;
        if (turning) {
            const cVec around = *posPtr;
            // The arm runs from the target's new position to the already shifted rider, so it
            // equals the arm before the move. Its w of 0 keeps any translation out of the product.
            const cVec arm = cVec{where.x - around.x, where.y - around.y, where.z - around.z, 0} * turn;
            where = around + arm;
            carried->rot += cVec{turned.x, turned.y, turned.z, 0};
            Adjust_theta_vec(carried->rot);
        }
        if (keepsOwnPosition(carried->objId)) {
            carried->setPos(where);
        } else {
            carried->getPos()->setXYZ(where);
        }
    }
}

void cOmSub::recalcAll() {
    if (cObj* moved = owner) {
        moved->calcParts();
    }
    for (const ObjRef<cGameObj>& rider : riders) {
        if (cGameObj* carried = rider) {
            carried->calcParts();
        }
    }
}

void cOmSub::setReverse(bool reversed) {
    reverse = reversed ? 1 : 0;
    phase = Phase::SetUp;
    elapsed = 0;
    // A backward run swaps the shares so that it retraces the same curve: ramps of 0.2 and 0.4
    // become 0.4 and 0.2. They come from the requested values, since `prepareEased` may have
    // scaled the working ones.
    accelShare = reversed ? reqDecelShare : reqAccelShare;
    decelShare = reversed ? reqAccelShare : reqDecelShare;
    computeEnds();
    placeTarget(startPos, startRot);
    recalcAll();
}

void cOmSub::setVibration(u32 startFrames, u32 endFrames, f32 startAmplitude, f32 middleAmplitude, f32 endAmplitude) {
    flags.set(OmSubFlag::Shake);
    shakeStartFrames = static_cast<f32>(startFrames);
    shakeEndFrames = static_cast<f32>(endFrames);
    shakeStart = startAmplitude;
    shakeMiddle = middleAmplitude;
    shakeEnd = endAmplitude;
}

void cOmSub::setEndPos() {
    placeTarget(endPos, endRot);
    phase = Phase::Ended;
    recalcAll();
}

bool cOmSub::addRider(cGameObj* rider) {
    for (ObjRef<cGameObj>& slot : riders) {
        if (!slot) {
            slot = rider;
            return true;
        }
    }
    return false;
}

void cOmSub::clearRiders() {
    riders.fill(nullptr);
}

bool cOmSub::move() {
    if (!target_ || !owner) {
        return false;
    }
    switch (moveClass) {
        case Class::Eased: return moveEased();
        case Class::Hold: return true;
        case Class::Gravity: return moveGravity();
    }
    return false;
}

void cOmSub::prepareEased() {
    const f32 sum = accelShare + decelShare;
    // Shares of 0.8 and 0.4 add up to 1.2 and are scaled to 2/3 and 1/3, which leaves no cruise.
    // The `max` below then keeps rounding from making the cruise time negative.
    if (sum > 1) {
        accelShare /= sum;
        decelShare /= sum;
    }
    accelTime = duration * accelShare;
    decelTime = duration * decelShare;
    cruiseTime = std::max(duration - accelTime - decelTime, 0.0f);
    const EasedPlan moving = planEased(endPos - startPos, accelShare, decelShare, accelTime, cruiseTime, decelTime);
    accel.setXYZ(moving.accel);
    decel.setXYZ(moving.decel);
    velocity.setXYZ(moving.cruiseVel);
    accelPart.setXYZ(moving.accelPart);
    cruisePart.setXYZ(moving.cruisePart);
    const EasedPlan turning = planEased(endRot - startRot, accelShare, decelShare, accelTime, cruiseTime, decelTime);
    angAccel.setXYZ(turning.accel);
    angDecel.setXYZ(turning.decel);
    angVelocity.setXYZ(turning.cruiseVel);
    angAccelPart.setXYZ(turning.accelPart);
    angCruisePart.setXYZ(turning.cruisePart);
}

cVec cOmSub::easedAt(f32 time, const cVec& start, const cVec& accelVec, const cVec& accelDist, const cVec& cruiseVel,
                     const cVec& cruiseDist, const cVec& decelVec) const {
    // The pieces join without a jump: at `accelTime` the first formula has covered just
    // `accelDist`, and the second ends at `accelDist` plus `cruiseDist`.
    if (time <= accelTime) {
        return start + accelVec * (time * time / 2);
    }
    if (time <= accelTime + cruiseTime) {
        return start + accelDist + cruiseVel * (time - accelTime);
    }
    // The speed at which the deceleration begins, whatever came before it.
    const cVec peak = decelVec * -decelTime;
    const f32 t = time - accelTime - cruiseTime;
    return start + accelDist + cruiseDist + peak * t + decelVec * (t * t / 2);
}

cVec cOmSub::shakeOffset(const cVec& offset, f32 unit) const {
    if (!flags.has(OmSubFlag::Shake) || VecLength(offset) == 0) {
        return {0, 0, 0};
    }
    // The offset gives only the direction of the shake, not its size. The start amplitude is
    // tested first and wins where the spans overlap; with 60 frames, 10 at the start and 15 at the
    // end, the middle one holds from after frame 10 up to 45.
    const f32 amplitude = elapsed <= shakeStartFrames           ? shakeStart
                          : elapsed > duration - shakeEndFrames ? shakeEnd
                                                                : shakeMiddle;
    return VecUnit(offset) * (unit * amplitude * fRand1_1());
}

bool cOmSub::moveEased() {
    if (phase == Phase::Ended) {
        return false;
    }
    elapsed += g_EmManage.GetSpeedRate();
    // The first step starts the clock at 1 whatever the rate is. At rate 1 a move of 30 frames
    // reaches its end on the 30th call and the 31st answers false; a duration of 0 goes to the end
    // state on the first call.
    if (phase == Phase::SetUp) {
        prepareEased();
        elapsed = 1;
        phase = Phase::Accelerate;
    }
    if (elapsed > duration) {
        phase = Phase::Arrive;
        placeTarget(endPos, endRot);
        phase = Phase::Ended;
        return false;
    }
    phase = elapsed <= accelTime                ? Phase::Accelerate
            : elapsed <= accelTime + cruiseTime ? Phase::Cruise
                                                : Phase::Decelerate;
    const cVec position = easedAt(elapsed, startPos, accel, accelPart, velocity, cruisePart, decel) +
                          shakeOffset(posOffset, kShakePerUnit);
    const cVec angles = easedAt(elapsed, startRot, angAccel, angAccelPart, angVelocity, angCruisePart, angDecel) +
                        shakeOffset(rotOffset, kShakeDegree);
    placeTarget(position, angles);
    return true;
}

bool cOmSub::moveGravity() {
    if (phase == Phase::Ended) {
        return false;
    }
    elapsed += 1;
    const f32 rate = g_EmManage.GetSpeedRate();
    if (phase == Phase::SetUp) {
        elapsed = 1;
        phase = Phase::Accelerate;
    }
    // The given gravity stays as it is; a reversed run takes the other sign.
    const f32 gravity = reverse ? -accel.y : accel.y;
    velocity.y += gravity * rate;
    cVec position = *posPtr + velocity * rate;
    const f32 endY = endPos.y;
    // The end counts as passed only in the direction of the gravity, so with zero gravity this
    // stays false and the move does not end by itself.
    const bool passed = gravity < 0 ? position.y <= endY : gravity > 0 && position.y >= endY;
    if (passed) {
        position.y = endY;
        velocity.y = -velocity.y * bounce;
        // Landing at -0.3 with a bounce of 0.5 sends it back at 0.15. Once the rebound is smaller
        // than one frame's gravity, the next step at rate 1 would already turn it round, so the
        // move stops at the end state.
        if (std::fabs(velocity.y) < std::fabs(gravity)) {
            placeTarget(endPos, endRot);
            phase = Phase::Ended;
            return false;
        }
    }
    placeTarget(position, target_->rot);
    return true;
}
