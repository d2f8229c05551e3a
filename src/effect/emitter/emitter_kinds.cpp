#include "core/random.h"
#include "effect/core/esp_base.h"
#include "effect/emitter/emitter.h"
#include "object/obj.h"

namespace {

// Where on the ring the particle at `angle` stands, and how it is turned.
cMatrix ringPlacement(RingAxis axis, f32 radius, f32 angle) {
    cVec arm;
    cVec turn;
    switch (axis) {
        case RingAxis::Y: arm.z = radius, turn.y = angle; break;
        case RingAxis::Z: arm.x = radius, turn.z = angle; break;
        case RingAxis::X: arm.y = radius, turn.x = angle; break;
    }
    cMatrix placement;
    MtxInitRotVec(placement, turn);
    MtxMulTransVec(placement, placement, arm);
    return placement;
}

}  // namespace

// ---- Ring spawn

void espEmitter01::spawnInit(espBase& esp) {
    espEmitter::spawnInit(esp);
    const auto ring = record.kindParams.as<RingSpawnParams>();
    cVec onRing;
    VecRotY(onRing, {0, 0, ring.radius}, fRand1_1() * kPi);
    esp.setLocalTranslation(esp.getLocalTranslation() + onRing);
    esp.velocity = VecUnit({onRing.x, record.velocity.y, onRing.z}) * (record.speed * ring.speedFactor);
}

// ---- Rotating ring

bool espEmitter02::start() {
    ring = record.kindParams.as<RotatingRingParams>();
    return true;
}

// While it moves by itself on a target, its own placement counts from that target.
cMatrix espEmitter02::boundMatrix() {
    cMatrix target = bindTarget()->worldMatrix;
    for (int axis = 0; axis < 3; ++axis) {
        target[axis].setXYZ(VecUnit(target[axis]));
    }
    return getLocalMatrix() * target;
}

void espEmitter02::place() {
    ring.radius = base::saturate(ring.radius + ring.radiusSpeed);
    ring.radiusSpeed = base::saturate((ring.radiusSpeed + ring.radiusAccel) * (1 - ring.radiusDamping));
    espEmitter::place();
    if (bindTarget() && record.spawnFlags.has(SpawnFlag::SelfMoving)) {
        setWorldMatrix(boundMatrix());
    }
}

void espEmitter02::launchStep() {
    accelerateLaunch();
    setLocalTranslation(getLocalTranslation() + launchVelocity);
}

void espEmitter02::releaseStep() {
    if (letsGo()) {
        setWorldMatrix(getLocalMatrix() * bindTarget()->worldMatrix);
        setParent(nullptr);
        boundPart = EspBinding::None;
    }
}

// This kind reads the two damping fields as a plain multiplier and an acceleration in thousandths.
void espEmitter02::spinStep() {
    spinVelocity = spinVelocity * record.emitterSpinDampStart + cVec(record.emitterSpinDamp) * 0.001f;
    Adjust_theta_vec(spinVelocity);
    turnBySpin();
}

f32 espEmitter02::sizeFactor() const {
    if (ring.endSize == 0 || endFrame == startFrame) {
        return 1;
    }
    return base::lerp(1, ring.endSize, timer.value() / static_cast<f32>(endFrame - startFrame));
}

void espEmitter02::emit(s32 count) {
    const cMatrix centre = getWorldMatrix();
    const f32 size = std::exchange(param.size, param.size * sizeFactor());
    for (s32 i = 0; i < count; ++i) {
        const f32 angle = kTwoPi * static_cast<f32>(i) / static_cast<f32>(count);
        setWorldMatrix(ringPlacement(ring.axis, ring.radius, angle) * centre);
        if (espBase* esp = spawn()) {
            settle(*esp, centre);
        }
    }
    param.size = size;
    setWorldMatrix(centre);
}

// Keeps the particle on the ring when the emitter goes back to the centre.
void espEmitter02::settle(espBase& esp, const cMatrix& centre) const {
    if (esp.detachFrame == 0 || record.partsIndex == EspBinding::None) {
        esp.detachFrame = 0;
        esp.detachStep();
    } else if (esp.getParent()) {
        const cParts* part =
            record.partsIndex == EspBinding::Owner ? origin.owner.get() : origin.ownerPart(record.partsIndex);
        esp.setLocalTranslation(PointInFrame(esp.getWorldTranslation(), part ? part->worldMatrix : centre));
    }
}

// ---- Bound to the owner's state

espEmitter03::State espEmitter03::ownerState() const {
    const cObj& owner = *origin.owner;
    return {owner.mode.number(), owner.action.number(), owner.step.number(), owner.subStep.number()};
}

bool espEmitter03::start() {
    if (!origin.owner) {
        return false;
    }
    savedState = ownerState();
    return espEmitter::start();
}

// The owner's mode says which one of its four state bytes counts.
void espEmitter03::move() {
    if (origin.owner) {
        const State state = ownerState();
        const u8 mode = state[0];
        if (mode < state.size() && state[mode] != savedState[mode]) {
            stop();
        }
    }
    espEmitter::move();
}
