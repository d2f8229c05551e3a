/*
 * Runs one emitter from its record and the request that started it. Init copies both, mirrors the
 * motion values and binds the emitter to an object or part. After that, move() does a frame's work
 * in a fixed order: check the owner, place the emitter, advance its clock, then spawn what is due.
 * An emitter that is stopping spawns nothing more but stays until its children are gone, then
 * frees itself.
 */
#include "effect/emitter/emitter.h"

#include "core/random.h"
#include "core/sys.h"
#include "effect/core/esp_pool.h"
#include "effect/emitter/emitter_pool.h"
#include "object/obj.h"

namespace {

constexpr u8 kOwnerDeathMode = 2;

}  // namespace

bool espEmitter::espEmitterInit(const EST_EMITTER& data, const EspOrigin& from, const tagEFF_PARAM& request) {
    record = data;
    // Besides the copy, the address is kept and handed to each particle in spawnInit(), so the
    // record must outlive the emitter.
    source = &data;
    origin = from;
    param = request;
    // A record with a seed replays the same random sequence each time; 0 asks for a fresh one.
    seed = record.seed != 0 ? record.seed : irand();

    launchVelocity = origin.mirrorVector(VecUnit(record.launchDirection) * record.launchSpeed);
    spinVelocity = origin.mirrorAngles(record.emitterSpin);
    travelVelocity = origin.mirrorVector(record.emitterVelocity);
    travelAccel = origin.mirrorVector(record.emitterAccel);
    offset = origin.mirrorVector(record.emitterOffsetStep);
    // Counted in twos: 10 attach frames become 20, and letsGo() takes off 2 at each step, so the
    // tenth step releases. With 0 the count passes straight to -2 and the emitter is never
    // released.
    followFrames = static_cast<s16>(2 * s64{record.attachFrames});
    setLocalRotation(origin.mirrorAngles(record.emitterRotation));
    setLocalTranslation(origin.mirrorVector(record.emitterOffset));
    startFrame = record.startFrame + param.delay;
    // An end frame of 0 or less means no end and must not be shifted, or the delay would turn it
    // into a real one. Start 5 and end 30 with delay 10 become 15 and 40.
    endFrame = record.endFrame + (record.endFrame > 0 ? param.delay : 0);

    if (!bind()) {
        return false;
    }
    if (const cParts* target = bindTarget()) {
        followPos = *target->pos;
    } else {
        followPos = param.pos;
        // With nothing to follow, the request's position and rotation are applied on top of the
        // record's own, which therefore had to be set before this.
        setLocalPlacement(getWorldMatrix() * requestPlacement());
    }
    if (record.moveFlags.has(MoveFlag::TracksOwner) && origin.owner) {
        ownerMode = origin.owner->mode.number();
        ownerAction = origin.owner->action.number();
    }
    return true;
}

bool espEmitter::bind() {
    const s8 wanted = BindingOf(record, param);
    if (wanted == EspBinding::Refused) {
        return false;
    }
    // Having no owner, or a binding that names no part, is no failure: the emitter simply stays
    // unbound. A part that was asked for must exist, or init fails.
    if (!origin.owner || (wanted < 0 && wanted != EspBinding::Owner)) {
        return true;
    }
    boundPart = origin.mirroredPart(wanted);
    return bindTarget() != nullptr;
}

const cParts* espEmitter::bindTarget() const {
    return boundPart == EspBinding::Owner ? origin.owner.get() : origin.ownerPart(boundPart);
}

cMatrix espEmitter::requestPlacement() const {
    cMatrix placement;
    MtxInitCoord(placement, param.pos, param.rot, V1111);
    return placement;
}

bool espEmitter::start() {
    lifeLimit = static_cast<u16>(param.emitterLife);
    return true;
}

bool espEmitter::isOnScaledTime() const {
    return !origin.groupFlags.has(EffectFlag::AreaDriven) && !record.moveFlags.has(MoveFlag::RealTime);
}

bool espEmitter::runsScaled() const {
    return isOnScaledTime() || Sys.eventFlags.has(EventFlag::EffectTimeScaled);
}

void espEmitter::move() {
    if (disabled) {
        return;
    }
    watchOwner();
    // The clock is tested before it advances, so the emitter is in place from its start frame on,
    // even while it is stopping.
    if (timer.whole() >= startFrame) {
        place();
    }
    if (stopping) {
        if (!hasChildren()) {
            // The emitter is gone after this call, so nothing may touch its members before the
            // return.
            espEmitterFree(this);
        }
        return;
    }
    EspTimeAdvance(timer, runsScaled());
    // In the frame that uses up the life the emitter stops without spawning.
    if (AdvanceLife(lifeLimit, lifeTimer, runsScaled())) {
        stop();
    } else if (const s32 count = emissionCount(); count > 0) {
        emit(count);
    }
}

void espEmitter::watchOwner() {
    if (origin.owner.expired()) {
        stop();
        // From 0 the countdown steps to -2 without releasing, so letsGo() cannot turn the launch
        // by an owner that no longer exists.
        followFrames = 0;
    } else if (origin.owner && record.moveFlags.has(MoveFlag::TracksOwner) && origin.owner->mode == kOwnerDeathMode) {
        stop();
    }
}

// ---- Emission

s32 espEmitter::emissionCount() {
    const s32 frame = timer.whole();
    // Spawning begins one frame after the start and includes the end frame: start 5 and end 8
    // allow frames 6, 7 and 8.
    if (frame <= startFrame) {
        return 0;
    }
    if (endFrame > 0 && endFrame < frame) {
        stop();
        return 0;
    }
    // Four of the eight values skip the frame. This stands before the interval check, so a skipped
    // frame does not count down the interval, yet it does use up a number of the seed's sequence.
    if (record.spawnFlags.has(SpawnFlag::SkipHalf) && (irandSeed(seed) & 7) < 4) {
        return 0;
    }
    // Needed when one clock step jumps past the start frame, as move() had no chance to place the
    // emitter yet.
    if (!placed) {
        place();
    }
    return isIntervalOver() ? record.spawnCount : 0;
}

bool espEmitter::isIntervalOver() {
    // With no interval set, one batch is due for each whole frame of effect time. Steps of 0.5
    // give a batch at every second call, and any excess over 1 is dropped.
    if (record.intervalChange == 0 && record.spawnInterval == 0) {
        const bool over = EspTimeAdvance(accumulator, runsScaled()) >= 1;
        if (over) {
            accumulator = 0;
        }
        return over;
    }
    EspTimeCountDown(intervalTimer, runsScaled());
    if (intervalTimer.isPositive()) {
        return false;
    }
    const f32 progress = base::divide(timer.value(), static_cast<f32>(endFrame));
    // The interval drifts with progress towards the end frame: 10 with a change of -6, at frame 30
    // of 60, gives 10 - 3 = 7. It is held at 0 or above.
    intervalTimer = std::max<s64>(s64{record.spawnInterval} + base::toInt(progress * record.intervalChange), 0);
    return true;
}

void espEmitter::emit(s32 count) {
    for (s32 i = 0; i < count; ++i) {
        spawn();
    }
}

espBase* espEmitter::spawn() {
    espBase* esp = PullEsp(record.espId);
    if (!esp) {
        return nullptr;
    }
    spawnInit(*esp);
    if (!esp->setup(param)) {
        // A particle that refuses its setup has already been taken from the pool, so it must be
        // ended here. emit() ignores the null and goes on with the next one.
        esp->espEnd();
        return nullptr;
    }
    return esp;
}

void espEmitter::spawnInit(espBase& esp) {
    esp.espParticleSetup(this, *source, origin, param, record.seed != 0 ? irandSeed(seed) : irand());
    if (lifeLimit != 0) {
        // Particles may not outlive the emitter's limit: with 15 frames left they get 15. The
        // minimum of 1 avoids 0, which stands for no limit.
        esp.lifeLimit = static_cast<u16>(std::max(LifeLeft(lifeLimit, lifeTimer), 1));
    }
}

// ---- Placement

void espEmitter::place() {
    // The order of the steps matters: travelStep() comes last because it reads the displacement
    // from launchStep() and the rotation from spinStep().
    if (record.spawnFlags.has(SpawnFlag::SelfMoving)) {
        launchStep();
        releaseStep();
        spinStep();
        travelStep();
    } else {
        follow();
    }
    placed = true;
}

void espEmitter::follow() {
    const cParts* target = bindTarget();
    if (!target) {
        return;
    }
    // With OwnerOrientation the rotation comes from the whole object, but the position is still
    // that of the bound part.
    cMatrix frame = record.moveFlags.has(MoveFlag::OwnerOrientation) ? origin.owner->worldMatrix : target->worldMatrix;
    MtxSetTransVec(frame, target->worldMatrix[3]);
    setLocalPlacement(requestPlacement() * frame);
}

f32 espEmitter::lifeFraction() const {
    const f32 elapsed = timer.value() - static_cast<f32>(startFrame);
    // Start 10, life 40 and clock 30 give 0.5, and the value goes on past 1. Without a life it
    // stays 0, so only stages that begin at 0 or below take effect.
    return record.emitterLife != 0 ? elapsed / static_cast<f32>(record.emitterLife) : 0;
}

void espEmitter::accelerateLaunch() {
    // A drag of 0 means none, not a dead stop. Gravity is added last, so this step's drag does not
    // weaken it.
    if (record.launchDrag != 0) {
        launchVelocity = VecSaturate(launchVelocity * record.launchDrag);
    }
    if (launchPush != 0) {
        launchVelocity += VecUnit(launchVelocity) * launchPush;
    }
    launchVelocity.y += record.launchGravity;
}

void espEmitter::launchStep() {
    accelerateLaunch();
    displacement += launchVelocity;
}

bool espEmitter::letsGo() {
    if (!bindTarget() || followFrames < 0 || (followFrames -= 2) != 0) {
        return false;
    }
    cVec facing;
    MtxGetRotVec(facing, origin.owner->worldMatrix);
    // At the moment of release the launch velocity is turned by the owner's rotation, once, and
    // keeps that direction afterwards.
    VecRotVec(launchVelocity, launchVelocity, facing);
    return true;
}

void espEmitter::releaseStep() {
    if (letsGo()) {
        boundPart = EspBinding::None;
    }
}

void espEmitter::turnBySpin() {
    cVec angles = getLocalRotation() + spinVelocity;
    Adjust_theta_vec(angles);
    setLocalRotation(angles);
}

void espEmitter::spinStep() {
    const f32 u = lifeFraction();
    // Damping compounds with each step: 0.9 leaves 0.81 of the spin after two.
    if (u >= record.emitterSpinDampStart) {
        spinVelocity = VecSaturate(spinVelocity * record.emitterSpinDamp);
    }
    if (u >= record.emitterSpinStart) {
        turnBySpin();
    }
}

void espEmitter::travelStep() {
    const f32 u = lifeFraction();
    if (u >= record.emitterAccelStart && u < record.emitterAccelEnd) {
        travelVelocity += record.emitterAccel;
    }
    if (u >= record.emitterVelocityDampStart) {
        travelVelocity = VecSaturate(travelVelocity * record.emitterVelocityDamp);
    }
    // Without a target the last followPos stands, so a released emitter carries on from where it
    // let go.
    if (const cParts* target = bindTarget()) {
        followPos = *target->pos;
    }
    cVec travel;
    // The turned velocity is itself the offset from followPos and is not summed over the frames;
    // only `displacement` accumulates.
    VecRotVec(travel, travelVelocity * param.scale, getLocalRotation());
    cVec position = followPos + displacement + travel;
    if (u >= record.emitterOffsetDampStart) {
        offset = VecSaturate(offset * record.emitterOffsetDamp);
        position += record.emitterOffset + offset;
    }
    if (u >= record.emitterOffsetGrowStart && u < record.emitterOffsetGrowEnd) {
        offset += record.emitterOffsetStep;
        position += record.emitterOffset + offset;
    }
    setWorldTranslation(position);
}
