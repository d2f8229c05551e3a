/*
 * Solves two-bone chains in two stages. When a motion starts, its tracks choose the chains, and
 * the bone lengths, bend axis and rest frame are stored in the parts. On later updates each chain
 * whose start has been animated gets a target, fitted to the floor; the end is placed there, the
 * two bones are turned by the law of cosines, and the resulting world matrices are turned back
 * into local ones. Those local matrices are what calcWorldParts then blends and composes, so the
 * stages depend on the world matrices from calcParts.
 */
#include "object/motion/ik.h"

#include "collision/level/level_query.h"
#include "core/sys.h"
#include "object/obj_base.h"
#include "render/screen/debug_draw.h"

namespace {

using enum PartsFlag;

struct Chain {
    cParts& start;
    cParts& middle;
    cParts& end;

    // Gives nothing when fewer than two parts follow the start.
    static std::optional<Chain> from(cParts& start) {
        cParts* middle = start.nextParts;
        return middle && middle->nextParts ? std::optional(Chain{start, *middle, *middle->nextParts}) : std::nullopt;
    }

    // The part after the end, when the target is meant for it.
    cParts* tip() const { return start.partsFlag.has(IkTargetsChild) ? end.nextParts : nullptr; }
};

// From one joint to another in the rest pose.
cVec restBone(const cParts& from, const cParts& to) {
    // The offsets are negated rest positions, hence the reversed order. For joints at heights 1.0
    // and 0.6 it gives -1.0 + 0.6 = -0.4, the way down from the first to the second.
    return from.inverseBindOffset - to.inverseBindOffset;
}

Flags<PartsFlag> axisFlagsOf(const cVec& bone) {
    // The comparison with 0 is exact, so a slightly slanted bone gets no axis flag.
    return bone.y == 0 && bone.z == 0   ? IkBoneOnAxis | IkBoneOnX
           : bone.x == 0 && bone.z == 0 ? IkBoneOnAxis | IkBoneOnY
           : bone.x == 0 && bone.y == 0 ? IkBoneOnAxis | IkBoneOnZ
                                        : Flags<PartsFlag>();
}

void setupChain(const Chain& chain, const cVec& scale, IkBend bend) {
    // Indexed by the bend's number, so the order must match IkBend. SetupChains lets through
    // nothing beyond MinusY, the last entry.
    constexpr cVec kBendDirections[] = {V0001, V0011, -V0011, -V1001, V1001, V0101, -V0101};
    const cVec firstBone = restBone(chain.start, chain.middle) * scale;
    chain.start.partsFlag.set(IkStart | axisFlagsOf(firstBone));
    chain.start.partsFlag.set(IkTargetsChild, chain.end.nextParts != nullptr);
    chain.end.partsFlag.set(IkEnd);
    chain.start.ikJoint.boneLength = kelVu0Length(firstBone);
    chain.middle.ikJoint.boneLength = kelVu0Length(restBone(chain.middle, chain.end) * scale);

    Quaternion frame;
    frame.SetCoordinateRotationZ(VecUnit(restBone(chain.start, chain.end)), kBendDirections[base::toNumber(bend)]);
    // The inverse takes the rest pose's chain direction and bend side back to the plain axes.
    // SolveTwoBone puts its aim in front of it, which turns the rest pose onto the target.
    chain.start.ikJoint.reference = frame.inverse();
    QuaternionRotVec(chain.start.ikJoint.bendAxis, frame, V1001);
}

cVec targetOf(const cObjBase& object, const Chain& chain) {
    // In this case the end's localPos counts from the object, so the object's matrix brings it
    // into the world instead of the parent's.
    if (chain.end.partsFlag.has(IkEndAnimated)) {
        return *chain.end.localPos * object.worldMatrix;
    }
    return chain.tip() ? *chain.tip()->pos : *chain.end.pos;
}

// How far the floor offset follows its error in one update.
f32 floorStep(f32 error, bool movesVertically) {
    // Sinking is quicker than rising: standing still, an error of -0.2 gives -0.14 and 0.2 gives
    // 0.056. Vertical movement of the object takes the whole error, within the limits below.
    const f32 share = movesVertically ? 1.0f : error < 0 ? 0.7f : 0.28f;
    return base::clamp(error * share, -0.3f, 0.15f);
}

// Moves the target's height to the floor under it, and keeps the animated lift of the foot on top.
// The offset is stored in the chain's start, so it eases in over several updates.
void fitToFloor(const cObjBase& object, const Chain& chain, f32 reach, cVec& target) {
    const f32 lift = chain.end.localPos->y * object.scale.y;  // of the animated foot
    const f32 legLength = chain.start.ikJoint.boneLength + chain.middle.ikJoint.boneLength;
    const cVec top{target.x, object.pos->y + 0.6f * legLength, target.z};
    const cVec bottom{target.x, object.pos->y - (reach * chain.middle.accumulatedScale.y + lift), target.z};
    // Beginning at the target lets a search that finds nothing ease the foot back to its animated
    // height.
    cVec floor = target;
    LineQuery query;
    query.hitPos = &floor;
    query.categories = SurfaceCategory::Floor;
    const bool hit = ChkLine(top, bottom, query);

    f32& offset = chain.start.ikJoint.floorOffset;
    if (object.ikFlag.has(IkFlag::SnapToFloor)) {
        offset = 0;
        target.y = floor.y;
    } else {
        constexpr f32 kStill = 0.01f;
        // Example with the object at 0, a lift of 0.1, the target at 0.1 and the floor at 0.2: the
        // offset settles at 0.2, which puts the target at 0.2, and the lift added below makes it
        // 0.3.
        offset += floorStep(floor.y - target.y + lift - offset, std::fabs(object.pos->y - object.prevPos.y) > kStill);
        target.y += offset - lift;
    }
    if (hit && chain.end.localPos->y > 0) {
        target.y += lift;
    }
    if (Sys.debug.has(DebugFlag::ShowObjectGuides)) {
        drawCircleLine(top, target, 0.02f, hit ? 0x8000ff00 : 0x800000ff);
    }
}

// The end keeps its animated orientation, which counts from the object and not from the middle part.
void orientEnd(const cObjBase& object, cParts& end) {
    MtxMultiply(end.worldMatrix, object.worldMatrix, end.localMatrix);
}

void takeRotationFromWorld(cParts& part) {
    MtxGetRotVec(part.rot, part.worldToLocal());
    part.calcLocalMatrix();
}

void writeBack(const cObjBase& object, const Chain& chain) {
    // The start goes first, then the middle. Each takes its angles relative to its parent's world
    // matrix, which the solver has already set.
    takeRotationFromWorld(chain.start);
    takeRotationFromWorld(chain.middle);
    cParts* tip = chain.tip();
    if (tip) {
        // The end was placed by its child's target, so it is attached to the middle part again at
        // the rest bone's length. Without a tip it keeps its solved place, even when the chain is
        // too short to reach it.
        MtxSetTransVec(chain.end.worldMatrix, restBone(chain.middle, chain.end) * chain.middle.worldMatrix);
    }
    chain.end.localMatrix = chain.end.worldToLocal();
    if (tip) {
        takeRotationFromWorld(chain.end);
        tip->calcLocalMatrix();
        tip->calcWorldMatrix(object.objFlag);
    }
    chain.end.partsFlag.clear(IkEndAnimated);
}

// The angle of a triangle between the sides `a` and `b`.
f32 angleBetween(f32 a, f32 b, f32 opposite) {
    // By the law of cosines: sides 3 and 4 opposite 5 give a cosine of 0, a right angle.
    return base::acos(base::divide(a * a + b * b - opposite * opposite, 2 * a * b));
}

void setWorldPose(cParts& part, const Quaternion& straight, const cVec& bendAxis, f32 angle, cVec position) {
    Quaternion bend;
    bend.SetRotationAxis(bendAxis, angle);
    cVec scale;
    // The scale has to be read before the matrix is overwritten. The position is passed by value,
    // so it cannot change during the rewrite.
    MtxGetScaleVec(scale, part.worldMatrix);
    MtxInitCoordQuaternion(part.worldMatrix, position, straight * bend, scale);
}

}  // namespace

void IK::SetupChains(cObjBase* object, Bytes motion) {
    constexpr auto kChainFlags = KeepLocalMatrix | IkStart | IkTargetsChild | IkEnd | IkBoneOnAxis | IkBoneOnX |
                                 IkBoneOnY | IkBoneOnZ | IkStartAnimated;
    reach = 1;
    object->objFlag.clear(ObjFlag::WorldParts);
    for (cParts& part : object->parts()) {
        // Chains of the previous motion are forgotten, along with their floor offsets, because
        // setupChain only adds flags.
        part.ikJoint.floorOffset = 0;
        part.partsFlag.clear(kChainFlags);
    }

    s32 previousPart = MTB3_TRACK::kRoot;
    for (const MTB3_TRACK& track : MotionTracks(motion)) {
        // A part can have several tracks, and only its first may start a chain: for parts 3, 3, 4
        // the second 3 is passed over.
        const bool isFirst = track.part > previousPart;
        previousPart = std::max<s32>(previousPart, track.part);
        cParts* start = isFirst && track.bend != IkBend::None && track.bend <= IkBend::MinusY
                            ? object->getPart(track.part)
                            : nullptr;
        if (const auto chain = start ? Chain::from(*start) : std::nullopt) {
            object->objFlag.set(ObjFlag::WorldParts);
            setupChain(*chain, object->scale, track.bend);
        }
    }
}

void IK::InverseKinematics(cObjBase* object) const {
    for (cParts& start : object->parts()) {
        if (!start.partsFlag.hasAll(IkStart | IkStartAnimated) || start.partsFlag.has(IkDisabled)) {
            continue;
        }
        // The flag is used up here, so a chain is solved again only after its start has been
        // marked as animated again.
        start.partsFlag.clear(IkStartAnimated);
        // IkStart is set only on parts for which a chain was found, so this one exists.
        const Chain chain = *Chain::from(start);
        cVec target = targetOf(*object, chain);
        if (!object->ikFlag.has(IkFlag::Off)) {
            fitToFloor(*object, chain, reach, target);
        }
        if (chain.tip()) {
            PlaceEndByChild(*object, chain.end, target);
        } else {
            orientEnd(*object, chain.end);
            MtxSetTransVec(chain.end.worldMatrix, target);
        }
        SolveTwoBone(chain.start, chain.middle, chain.end);
        writeBack(*object, chain);
    }
}

void IK::PlaceEndByChild(const cObjBase& object, cParts& end, const cVec& target) {
    cParts& child = *end.nextParts;
    orientEnd(object, end);
    // Turns the child's offset by the end's matrix without its translation. With the target at (5,
    // 0, 0) and an offset of (0, -1, 0), the end goes to (5, 1, 0).
    cVec toChild;
    kelVu0ApplyMatrixXYZ(toChild, end.worldMatrix, *child.localPos);
    MtxSetTransVec(end.worldMatrix, target - toChild);
    end.localMatrix = end.worldToLocal();
    child.calcWorldMatrix(object.objFlag);
}

void IK::SolveTwoBone(cParts& start, cParts& middle, const cParts& end) {
    const cVec span = *end.pos - *start.pos;
    const f32 distance = kelVu0Length(span);
    // Without a distance there is no direction to aim along, so the matrices stay as they were.
    if (distance == 0) {
        return;
    }
    const IkJoint& joint = start.ikJoint;
    const f32 first = joint.boneLength;
    const f32 second = middle.ikJoint.boneLength;
    // A target at or beyond full length leaves both angles at 0, and the chain points straight at
    // it.
    const bool bends = distance < first + second;

    cVec hinge;
    kelVu0ApplyMatrixXYZ(hinge, start.worldMatrix, joint.bendAxis);
    Quaternion aim;
    aim.SetCoordinateRotationZX(VecUnit(hinge), VecUnit(span));
    const Quaternion straight = aim * joint.reference;
    // Both angles count from the straight line to the target. Bones of 1 and 1 over a distance of
    // 1.414 turn the start by -45 degrees and the middle by 45, a right angle at the joint.
    setWorldPose(start, straight, joint.bendAxis, bends ? -angleBetween(first, distance, second) : 0, *start.pos);
    // The middle hangs on the start's new matrix, so the start must be posed first.
    setWorldPose(middle, straight, joint.bendAxis, bends ? angleBetween(distance, second, first) : 0,
                 *middle.localPos * start.worldMatrix);
}
