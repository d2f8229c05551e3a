/*
 * Plays motions on an object. setMotionInfo stores the data, speed and flags, returns the parts to
 * rest and prepares the blend from the old pose; moveMotion then evaluates the pose, works out the
 * root's step and advances the frame. updateMotion joins the two and restarts only when the motion
 * has changed. All of them share the object's motion block, frame and flags. The root's step is
 * only recorded in nullSpeed, and moves the object when Add_nullspeed or Add_nullspeedDir is
 * called.
 */
#include "object/motion/motion.h"

#include "core/sys.h"
#include "object/model/model_format.h"
#include "object/motion/motion_pose.h"
#include "object/obj_base.h"

namespace {

bool atDoubleRate() {
    return Sys.ticksPerFrame == 1;
}

f32 signedSpeed(f32 speed, Flags<MotionFlag> flags) {
    return flags.has(MotionFlag::Reverse) ? -speed : speed;
}

Bytes soundSequence(Bytes sequence) {
    return Motion_seq_checkHeader(sequence) ? sequence : Bytes();
}

// Frames count from 0, so a motion of 30 frames ends at 29.
f32 lastFrameOf(const MotionBlock& motion) {
    return motion.playable ? static_cast<f32>(motion.data.read<MTB3_HEADER>().frameCount - 1) : 0;
}

// A part also spins when any part above it does, so the whole chain of parents is searched.
bool spins(const cParts& part) {
    const cParts* node = &part;
    while (node && !node->partsFlag.has(PartsFlag::Spin)) {
        node = node->parentParts;
    }
    return node != nullptr;
}

// Keeps the pose as it shows now, without the spin, which is applied again after the blend.
void captureBlendSource(cObjBase& object) {
    for (cParts& part : object.parts()) {
        if (spins(part)) {
            // The flag is lifted only for the recomposition and then put back, so that the
            // children's own search still finds it. Parents come first in the list, so a child is
            // recomposed on a parent already free of spin.
            const bool ownSpin = part.partsFlag.take(PartsFlag::Spin);
            part.calcWorldMatrix(object.objFlag);
            part.partsFlag.set(PartsFlag::Spin, ownSpin);
        }
        part.blendMatrix = part.worldToLocal();
    }
}

void resetMotionParts(cObjBase& object) {
    const SCR_PART* rest = object.restPose.data();
    for (cParts& part : object.parts()) {
        // The record advances even for parts that are skipped below, which keeps records and parts
        // in step.
        const cVec restPos = rest++->translation;
        if (part.partsFlag.has(PartsFlag::NotAnimated)) {
            continue;
        }
        if (!part.partsFlag.has(PartsFlag::HoldPosition)) {
            part.restPos = restPos;
            part.localPos->setXYZ(restPos);
        }
        if (!part.partsFlag.has(PartsFlag::HoldRotation)) {
            part.rot.setXYZ({});
        }
        if (!part.partsFlag.has(PartsFlag::HoldScale)) {
            part.scale.setXYZ(V1111);
        }
    }
}

// The root's values count from the motion's first frame again.
void rewindRoot(RootPose& root) {
    root.pos = V0001;
    root.rot = V0001;
}

void shiftRootIntoFirstPart(cObjBase& object, f32 sign) {
    if (cParts* first = object.getPart(0)) {
        *first->localPos += object.motion.root.pos * sign;
    }
    // Cleared so that travel moved into the first part does not also enter nullSpeed.
    object.motion.root.pos = V0001;
}

void measureRootMotion(cObjBase& object) {
    const RootPose& now = object.motion.root;
    const RootPose& before = object.motion.prevRoot;
    // The step is turned by the root's rotation, with the y angle negated, so that it counts from
    // the way the root faces.
    VecRotVec(object.nullSpeed, now.pos - before.pos, {now.rot.x, -now.rot.y, now.rot.z});
    object.nullRotSpeed = now.rot - before.rot;
    Adjust_theta_vec(object.nullRotSpeed);
    object.nullScaleSpeed = now.scale - before.scale;
    object.motion.prevRoot = now;
}

// Wraps or stops a motion that has run past its end, and answers whether it had.
bool passEnd(cObjBase& object) {
    MotionBlock& motion = object.motion;
    f32& frame = object.motionFrame;
    const Flags<MotionFlag> flags = object.motionPlayFlag;
    const f32 last = lastFrameOf(motion);
    const bool reverse = flags.has(MotionFlag::Reverse);
    // Forward play ends only past the last frame. In reverse, frame 0 already ends it, except with
    // ManualFrame, where the caller may stay on 0.
    const bool ended = !reverse ? frame > last : flags.has(MotionFlag::ManualFrame) ? frame < 0 : frame <= 0;
    if (!ended) {
        return false;
    }
    if (motion.data.read<MTB3_HEADER>().loops() && !flags.has(MotionFlag::NoLoop)) {
        // With a last frame of 29, going forward to 29.5 wraps to 0.5. In reverse, at a rate and
        // time step of 1, play resumes at 28.
        frame = reverse ? last - motion.rate * MotionTimeStep() : base::clamp(frame - last, 0, last);
        // Otherwise the next step would be measured from the end of the loop, and would carry the
        // object back over the whole distance.
        rewindRoot(motion.prevRoot);
    } else {
        frame = reverse ? 0 : last;
    }
    // Stops at 255 instead of wrapping to 0, which would look like a motion that has not ended
    // yet.
    if (motion.endCount < std::numeric_limits<u8>::max()) {
        ++motion.endCount;
    }
    return true;
}

// The result replaces the position, so the placement must already contain the object's current
// one.
void moveThrough(cObjBase& object, const cMatrix& placement) {
    const cVec& step = object.nullSpeed;
    object.pos->setXYZ(cVec{step.x, step.y, step.z} * placement);
}

}  // namespace

f32 MotionTimeStep() {
    return atDoubleRate() ? Sys.gameSpeed / 2 : Sys.gameSpeed;
}

// Answers false for data that cannot be played, but by then the data is stored and the parts are
// back at rest.
bool setMotionInfo(cObjBase* object, Bytes data, Bytes sequence, u32 blend, f32 speed, f32 startFrame,
                   Flags<MotionFlag> flags) {
    MotionBlock& motion = object->motion;
    motion.data = data;
    motion.playable = MotionCheck(data);
    motion.sequence = soundSequence(sequence);
    motion.rate = 1;
    motion.speed = signedSpeed(speed, flags);
    motion.endCount = 0;
    motion.blendLeft = motion.blendTotal = static_cast<f32>(blend) * (atDoubleRate() ? 2 : 1);
    object->motionPlayFlag = flags;
    // In reverse the start frame counts from the end: 5 with a last frame of 29 starts at 24.
    object->motionFrame = flags.has(MotionFlag::Reverse) ? lastFrameOf(motion) - startFrame : startFrame;
    rewindRoot(motion.root);
    rewindRoot(motion.prevRoot);
    object->nullSpeed = object->nullRotSpeed = V0001;

    if (blend != 0) {
        // Must come before resetMotionParts, which overwrites the values that spinning parts are
        // recomposed from.
        captureBlendSource(*object);
    }
    object->blendWeight = blend != 0 ? 1 : 0;
    resetMotionParts(*object);
    if (!motion.playable) {
        return false;
    }

    initMotionKeyCursors(*object);
    if (speed <= startFrame) {
        // Starts the root one step early: a start at 5 with speed 1 evaluates frame 4. With
        // SeedRoot the first step is then measured from there instead of from zero.
        motion.root = evalMotionRoot(*object, startFrame - speed);
    }
    if (flags.has(MotionFlag::SeedRoot)) {
        motion.prevRoot.pos = motion.root.pos;
    }
    object->ik.SetupChains(object, data);
    return true;
}

bool moveMotion(cObjBase* object) {
    MotionBlock& motion = object->motion;
    Motion_seq_ctr(object, motion.playable ? motion.sequence : Bytes());
    if (!motion.playable) {
        // Unplayable data counts as ended at once, so a caller waiting for the end goes on.
        // Without data the answer is false.
        return static_cast<bool>(motion.data);
    }
    const f32 advance = motion.speed * motion.rate * MotionTimeStep();
    const bool rootInFirstPart = object->motionPlayFlag.has(MotionFlag::RootInFirstPart);
    if (rootInFirstPart && motion.blendLeft > 0) {
        shiftRootIntoFirstPart(*object, -1);
    }
    motion.blendLeft = std::max(motion.blendLeft - std::fabs(advance), 0.0f);
    evalMotionPose(*object);
    // Falls from 1 to 0: with 6 of 10 left the weight is 0.6. The total is above 0 whenever
    // something is left, so the division is sound.
    object->blendWeight = motion.blendLeft > 0 ? motion.blendLeft / motion.blendTotal : 0;
    if (rootInFirstPart) {
        shiftRootIntoFirstPart(*object, 1);
    }
    measureRootMotion(*object);

    if (!object->motionPlayFlag.has(MotionFlag::ManualFrame)) {
        constexpr f32 kDrift = 0.0001f;
        object->motionFrame += advance;
        if (advance == 1) {
            // Whole steps drop the rounding error, so 6.99995 becomes 7. A fractional start frame
            // loses its fraction too.
            object->motionFrame = std::trunc(object->motionFrame + kDrift);
        }
    }
    // Checked after the pose was evaluated, so a wrapped or stopped frame shows on the next call.
    return passEnd(*object);
}

// Meant to be called repeatedly with the same arguments. A change of blend, start frame or flags
// alone does not restart the motion, except Reverse, which flips the sign of a nonzero speed.
bool updateMotion(cObjBase* object, Bytes data, Bytes sequence, u32 blend, f32 speed, f32 startFrame,
                  Flags<MotionFlag> flags) {
    const MotionBlock& current = object->motion;
    if (data != current.data || soundSequence(sequence) != current.sequence ||
        signedSpeed(speed, flags) != current.speed) {
        setMotionInfo(object, data, sequence, blend, speed, startFrame, flags);
    }
    return moveMotion(object);
}

// Takes the direction from the flags of the running motion. A later updateMotion with a different
// speed restarts the motion.
void SetMotionStep(cObjBase* object, f32 speed) {
    object->motion.speed = signedSpeed(speed, object->motionPlayFlag);
}

s32 GetSeqSEBase(const cObjBase* object) {
    return object->motion.soundBase;
}

void SetSeqSEBase(cObjBase* object, s32 base) {
    object->motion.soundBase = base;
}

void Add_nullspeed(cObjBase* object) {
    moveThrough(*object, object->worldMatrix);
}

// Moves along the given heading instead of the object's own matrix, so the object's tilt and
// facing have no effect on the direction.
void Add_nullspeedDir(cObjBase* object, f32 heading) {
    cMatrix placement;
    MtxInitCoord(placement, *object->pos, {0, heading, 0}, object->scale, object->rotOrder);
    moveThrough(*object, placement);
}
