/*
 * Turns poses into the keys of a motion. A Clip yields a Pose for any frame, either blended
 * between keys or computed by its own function. Joints solves that pose into one rotation per
 * joint, and `bake` does so for each frame and hands the results to a MotionWriter. Points are row
 * vectors, so a child's matrix stands to the left of its parent's.
 */
#include "disc/sample/figure/pose.h"

namespace disc {

using namespace joint;

namespace {

constexpr u32 kJointCount = kHair + 1;
// The motion camera takes its field of view from the eye part's y rotation.
constexpr f32 kMotionCameraFov = base::radians(38);

cMatrix rotation(const cVec& angles, RotOrder order = RotOrder::ZXY) {
    cMatrix matrix;
    MtxInitRotVec(matrix, angles, order);
    return matrix;
}

cVec offsetOf(u8 part) {
    const FileVec& offset = humanSkeleton().parts()[part].translation;
    return {offset.x, offset.y, offset.z};
}

cMatrix inverse(const cMatrix& rigid) {
    cMatrix result;
    MtxInverseRigid(result, rigid);
    return result;
}

// The joints of one pose: each relative to its parent, and in the object's space.
class Joints {
public:
    // Each step reads the parent's finished matrix, so parents must come first. The torso's turn
    // is split evenly between belly and chest, and the head's 0.4 to 0.6 between neck and head.
    explicit Joints(const Pose& pose) {
        local[kHips] = rotation(pose.hipsTurn);
        MtxSetTransVec(world_[kHips] = local[kHips], pose.hips);
        turn(kBelly, rotation(pose.torsoTurn * 0.5f));
        turn(kChest, rotation(pose.torsoTurn * 0.5f));
        turn(kNeck, rotation(pose.headTurn * 0.4f));
        turn(kHead, rotation(pose.headTurn * 0.6f));
        turn(kPelvis, {});
        for (const Side side : kSides) {
            turn(collar(side), {});
            turn(shoulder(side), {});
            // The last component is 0, so the matrix turns this direction without moving it.
            // Elbows go outwards, down and back; knees go forward.
            const cVec elbowWay = cVec{0.5f * outward(side), -0.7f, -0.5f, 0} * world_[kChest];
            // Hand targets are given for the resting chest and move with it, whereas ankles are in
            // the object's space, so the feet stay planted while the hips move.
            bend(upperArm(side), pose.hands[side] * restToChest(), elbowWay, -1);
            const cVec kneeWay = cVec{0.25f * outward(side), 0.35f, 1, 0} * world_[kPelvis];
            bend(thigh(side), pose.ankles[side], kneeWay, 1);
        }
    }

    // Carries a point that is given for the chest at rest along with the chest.
    cMatrix restToChest() const {
        cMatrix matrix;
        MtxMulTransVec(matrix, world_[kChest], -humanSkeleton().position(kChest));
        return matrix;
    }

    std::array<cMatrix, kJointCount> local;

private:
    const cMatrix& parentOf(u8 part) const { return world_[humanSkeleton().parts()[part].parent]; }

    // `local` keeps only the rotation. The offset from the parent goes into the world matrix
    // alone.
    void turn(u8 part, const cMatrix& rotation) {
        cMatrix placed = local[part] = rotation;
        MtxSetTransVec(placed, offsetOf(part));
        world_[part] = placed * parentOf(part);
    }

    // Bends the limb that starts at `upper` so that it ends at `target`, with its middle joint towards `way`. That
    // joint points along the limb's own +z or -z, as `front` says.
    void bend(u8 upper, const cVec& target, const cVec& way, f32 front) {
        const f32 first = kelVu0Length(offsetOf(upper + 1));
        const f32 second = kelVu0Length(offsetOf(upper + 2));
        const cVec reach = target - offsetOf(upper) * parentOf(upper);
        // A target out of reach leaves the limb just short of straight, and the lower bound keeps
        // the division below away from zero. An arm of 0.3 and 0.26 spans at most 0.559.
        const f32 length = base::clamp(kelVu0Length(reach), 0.1f, (first + second) * 0.999f);
        const auto angleBetween = [](f32 a, f32 b, f32 opposite) {
            return base::acos((a * a + b * b - opposite * opposite) / (2 * a * b));
        };

        const cVec up = -VecUnit(reach);
        const cVec side = VecUnit(VecCross(up, way * front));
        cMatrix straight;
        straight[0].setXYZ(side);
        straight[1].setXYZ(up);
        straight[2].setXYZ(VecCross(side, up));
        // `straight` is the unbent limb aimed at the target, with +y back towards its root because
        // limbs hang down at rest. It is then expressed relative to the parent, with the
        // translation removed.
        cMatrix fromParent = straight * inverse(parentOf(upper));
        MtxSetTransVec(fromParent, {});
        // The law of cosines gives both angles. For a leg of 0.42 and 0.42 with the ankle 0.6
        // away, the thigh turns 44.4 degrees off the straight line and the shin 88.8 degrees back.
        turn(upper, rotation({-front * angleBetween(first, length, second)}) * fromParent);
        turn(upper + 1, rotation({front * (kPi - angleBetween(first, second, length))}));
    }

    std::array<cMatrix, kJointCount> world_;
};

// Of the angles that give a rotation, those nearest to the last frame's, so that the curve between them is short.
cVec anglesNear(const cMatrix& matrix, const cVec& last) {
    cVec angles;
    MtxGetRotVec(angles, matrix);
    const auto unwrapped = [&](const cVec& candidate) {
        cVec change = candidate - last;
        Adjust_theta_vec(change);
        return last + change;
    };
    const cVec direct = unwrapped(angles);
    // These angles give the same rotation as the direct ones. After 170 degrees, a direct -175 is
    // first unwrapped to 185, and then the nearer of the two sets is taken.
    const cVec flipped = unwrapped({angles.x + kPi, kPi - angles.y, angles.z + kPi});
    return kelVu0LengthAB(direct, last) <= kelVu0LengthAB(flipped, last) ? direct : flipped;
}

f32 eased(Ease ease, f32 t) {
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Snap: return 1 - (1 - t) * (1 - t);
        case Ease::Fall: return t * t;
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace

Pose Pose::turned(f32 angle) const {
    Pose changed = *this;
    changed.turn = angle;
    return changed;
}

// Replaces any earlier yaw. At 40 degrees the hips and torso take 20 each and the head turns back
// by 34, so it still looks almost ahead.
Pose Pose::twist(f32 yaw) const {
    return body(hipsTurn.x, yaw / 2, hipsTurn.z)
        .torso(torsoTurn.x, yaw / 2, torsoTurn.z)
        .head(headTurn.x, -yaw * 0.85f);
}

Pose Pose::hand(Side side, const cVec& position) const {
    Pose changed = *this;
    changed.hands[side] = position;
    return changed;
}

// `point` is in the object's space. The conversion uses this pose's hips and torso, so set those
// before calling it.
Pose Pose::reach(Side side, const cVec& point) const {
    return hand(side, point * inverse(Joints(*this).restToChest()));
}

Pose Pose::foot(Side side, const cVec& ankle, f32 pitch) const {
    Pose changed = *this;
    changed.ankles[side] = ankle;
    changed.footTurns[side].x = pitch;
    return changed;
}

// A reflection in x negates x in positions but y and z in turns, and left and right change places.
Pose Pose::mirrored() const {
    constexpr cVec kPoint{-1, 1, 1};
    constexpr cVec kTurn{1, -1, -1};
    return {hips * kPoint,
            hipsTurn * kTurn,
            torsoTurn * kTurn,
            headTurn * kTurn,
            {hands[kLeft] * kPoint, hands[kRight] * kPoint},
            {ankles[kLeft] * kPoint, ankles[kRight] * kPoint},
            {footTurns[kLeft] * kTurn, footTurns[kRight] * kTurn},
            travel * kPoint,
            -turn};
}

// Angles are blended as plain numbers: from 170 to -170 degrees the turn goes through 0, so the
// short way needs 190 as its end.
Pose blend(const Pose& from, const Pose& to, f32 t) {
    Pose pose;
    for (const auto member : {&Pose::hips, &Pose::hipsTurn, &Pose::torsoTurn, &Pose::headTurn, &Pose::travel}) {
        pose.*member = VecLerp(from.*member, to.*member, t);
    }
    for (const auto pair : {&Pose::hands, &Pose::ankles, &Pose::footTurns}) {
        for (const Side side : kSides) {
            (pose.*pair)[side] = VecLerp((from.*pair)[side], (to.*pair)[side], t);
        }
    }
    pose.turn = base::lerp(from.turn, to.turn, t);
    return pose;
}

// Needs at least two keys in rising order of frame. The search skips the first and stops at the
// last, so `to[-1]` always exists. The ease is that of the key being approached.
Clip keyed(std::vector<PoseKey> keys) {
    const u16 lastFrame = keys.back().frame;
    return {.lastFrame = lastFrame, .poseAt = [keys = std::move(keys)](f32 frame) {
                const auto to = std::find_if(keys.begin() + 1, keys.end() - 1,
                                             [&](const PoseKey& key) { return frame <= key.frame; });
                const PoseKey& from = to[-1];
                return blend(from.pose, to->pose,
                             eased(to->ease, base::divide(frame - from.frame, to->frame - from.frame)));
            }};
}

Clip looping(const Pose& from, const Pose& to, u16 frames) {
    // The same pose at both ends makes the loop join without a jump.
    Clip clip = keyed({{0, from}, {static_cast<u16>(frames / 2), to}, {frames, from}});
    clip.repeat = MotionWriter::Loop;
    return clip;
}

Blob bake(const Clip& clip, f32 size) {
    std::map<s32, std::vector<VecKey>> moves, turns;
    const auto addTurn = [&](s32 part, u16 frame, const cMatrix& matrix) {
        std::vector<VecKey>& keys = turns[part];
        // Compares with the key of the frame before, so frames must be added in order.
        keys.push_back({frame, anglesNear(matrix, keys.empty() ? cVec{} : keys.back().value)});
    };
    for (u16 frame = 0; frame <= clip.lastFrame; ++frame) {
        const Pose pose = clip.poseAt(frame);
        const Joints joints(pose);
        moves[kRootPart].push_back({frame, pose.travel});
        turns[kRootPart].push_back({frame, {0, pose.turn, 0}});
        moves[kHips].push_back({frame, pose.hips});
        for (const u8 part : {kHips, kBelly, kChest, kNeck, kHead}) {
            addTurn(part, frame, joints.local[part]);
        }
        for (const Side side : kSides) {
            for (const u8 part : {upperArm(side), forearm(side), thigh(side), shin(side)}) {
                addTurn(part, frame, joints.local[part]);
            }
            // The end of a chain is given in the object's space, and its target is for the toe.
            cMatrix footPlace = rotation(pose.footTurns[side]);
            addTurn(foot(side), frame, footPlace);
            MtxSetTransVec(footPlace, pose.ankles[side]);
            // With the ankle at (0.095, 0.08, 0) and a level foot, the toe's offset (0, -0.06,
            // 0.12) puts the target at (0.095, 0.02, 0.12).
            moves[foot(side)].push_back({frame, offsetOf(toe(side)) * footPlace});
        }
    }

    MotionWriter motion(clip.lastFrame + 1, clip.repeat);
    for (auto& [part, keys] : moves) {
        for (VecKey& key : keys) {
            // Hips and foot targets grow with the figure, while the root's travel is left as
            // given.
            key.value = part == kRootPart ? key.value : key.value * size;
        }
        motion.move(part, keys, Curve::Linear);
    }
    for (const auto& [part, keys] : turns) {
        motion.rotate(part, keys, Curve::Linear);
    }
    for (const Side side : kSides) {
        // The bend direction must agree with the knees solved in Joints, which point to +z. The
        // arms get no chain and play from their rotations alone.
        motion.chain(thigh(side), IkBend::PlusZ);
    }
    return motion.constant(kCameraEye, MotChannel::RotY, kMotionCameraFov).build();
}

}  // namespace disc
