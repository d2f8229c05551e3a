/*
 * Turns the current motion's tracks into a root pose and part transforms for one frame. The sorted
 * track table is walked once, root first and then the parts by index, and a part's tracks are
 * written to that part or, under mirroring, to its partner. Components without a track keep what
 * they held, so anything that must not linger is reset before sampling.
 */
#include "object/motion/motion_pose.h"

#include "object/obj_base.h"

namespace {

// The tracks of one part, by channel and axis; null where there is none.
using AxisTracks = std::array<const MTB3_TRACK*, 3>;

struct PartTracks {
    AxisTracks pos{};
    AxisTracks rot{};
    AxisTracks scale{};
};

// Hands out the tracks of one part after another, in a single pass over the sorted table.
class TrackWalk {
public:
    explicit TrackWalk(Bytes motion) : tracks_(MotionTracks(motion)) {}

    PartTracks take(s32 part) {
        PartTracks found;
        // Stops at a track of another part and never skips one, so parts must be asked for in
        // table order. Asking for part 0 while root tracks are still ahead would give nothing,
        // then and for all later parts.
        for (; next_ < tracks_.size() && tracks_[next_].part == part; ++next_) {
            const u32 channel = base::toNumber(tracks_[next_].channel());
            if (channel < kMotChannelCount) {
                AxisTracks& group = channel < 3 ? found.pos : channel < 6 ? found.rot : found.scale;
                // Channel 4, `RotY`, lands in the rotation group at axis 1.
                group[channel % 3] = &tracks_[next_];
            }
        }
        return found;
    }

private:
    std::span<const MTB3_TRACK> tracks_;
    std::size_t next_ = 0;
};

// Signs of a reflection in the plane x = 0: it flips the position along x and the turns about the
// other two axes.
constexpr cVec kMirroredPos{-1, 1, 1};
constexpr cVec kMirroredRot{1, -1, -1};

// Reads tracks at one frame. Each call writes only the components that have a track, and answers whether any had.
struct Sampler {
    Bytes motion;
    f32 frame = 0;

    bool direct(cVec& out, const AxisTracks& tracks, const cVec& sign = V1111) const {
        return write(out, tracks, sign, [&](int axis) { return MotionEvalTrack(motion, *tracks[axis], frame); });
    }

    // An owner has one cursor per axis, so just one of its vectors is read this way: the
    // translation for the root, the rotation for a part. A second would keep throwing out the
    // first one's segment.
    bool byCursor(cVec& out, const AxisTracks& tracks, cParts& owner, const cVec& sign) const {
        return write(out, tracks, sign, [&](int axis) {
            return getMotionKeyCursorValue(owner.keyCursors[axis], motion, *tracks[axis], frame);
        });
    }

private:
    template <typename Value>
    static bool write(cVec& out, const AxisTracks& tracks, const cVec& sign, Value valueOf) {
        out.setXYZ({tracks[0] ? valueOf(0) * sign.x : out.x, tracks[1] ? valueOf(1) * sign.y : out.y,
                    tracks[2] ? valueOf(2) * sign.z : out.z});
        return tracks[0] || tracks[1] || tracks[2];
    }
};

RootPose evalRoot(cObjBase& object, const PartTracks& tracks, const Sampler& sampler) {
    RootPose root{.pos{}, .rot{}, .scale = V1111};
    sampler.byCursor(root.pos, tracks.pos, object,
                     object.motionPlayFlag.has(MotionFlag::Mirror) ? kMirroredPos : V1111);
    sampler.direct(root.rot, tracks.rot);
    sampler.direct(root.scale, tracks.scale);
    return root;
}

void evalPart(const cObjBase& object, cParts& source, const PartTracks& tracks, const Sampler& sampler) {
    using enum PartsFlag;
    if (source.partsFlag.has(IkStart)) {
        source.partsFlag.set(IkStartAnimated);
    }
    if (source.partsFlag.has(IkEnd)) {
        source.partsFlag.set(IkEndAnimated);
    }
    const bool mirrored =
        object.motionPlayFlag.has(MotionFlag::Mirror) && source.mirrorParts && !source.partsFlag.has(NoMirror);
    const bool mirrorsRotation = mirrored && !source.partsFlag.has(NoMirrorRotation | NoMirrorRotation2);
    cParts& part = mirrored ? *source.mirrorParts : source;
    // Mirroring was decided by the flags of the part that the tracks name; from here on the flags
    // of the part written to decide.
    const Flags<PartsFlag> flags = part.partsFlag;
    part.partsFlag.clear(Animated);
    if (flags.has(NotAnimated)) {
        return;
    }

    bool animated = false;
    if (!flags.has(HoldPosition)) {
        // The last blend has written over the translation.
        if (object.blendWeight > 0 && !flags.has(NoPoseBlend)) {
            part.localPos->setXYZ(part.restPos);
        }
        animated |= sampler.direct(*part.localPos, tracks.pos, mirrored ? kMirroredPos : V1111);
    }
    if (!flags.has(HoldRotation)) {
        // And the last solve has written over a chain end's rotation.
        if (flags.has(IkEnd)) {
            part.rot.setXYZ({});
        }
        animated |= sampler.byCursor(part.rot, tracks.rot, part, mirrorsRotation ? kMirroredRot : V1111);
    }
    if (!flags.has(HoldScale)) {
        animated |= sampler.direct(part.scale, tracks.scale);
    }
    part.partsFlag.set(Animated, animated);
}

}  // namespace

// A cursor knows its track by address alone. Without this, new data at an old address would be
// read with the old segment's numbers.
void initMotionKeyCursors(cObjBase& object) {
    std::ranges::for_each(object.keyCursors, clearMotionKeyCursor);
    for (cParts& part : object.parts()) {
        std::ranges::for_each(part.keyCursors, clearMotionKeyCursor);
    }
}

// Moves the same cursors that `evalMotionPose` uses. An earlier frame rewinds them, which costs a
// search but changes no value.
RootPose evalMotionRoot(cObjBase& object, f32 frame) {
    return evalRoot(object, TrackWalk(object.motion.data).take(MTB3_TRACK::kRoot), {object.motion.data, frame});
}

void evalMotionPose(cObjBase& object) {
    const Sampler sampler{object.motion.data, object.motionFrame};
    TrackWalk walk(object.motion.data);
    RootPose& root = object.motion.root;
    root = evalRoot(object, walk.take(MTB3_TRACK::kRoot), sampler);
    Adjust_theta_vec(root.rot);
    if (object.motionPlayFlag.has(MotionFlag::Mirror)) {
        // The translation got its signs in `evalRoot`; the rotation gets them here, so a turn of
        // 0.5 about y becomes -0.5.
        root.rot = root.rot * kMirroredRot;
    }
    s32 index = 0;
    for (cParts& part : object.parts()) {
        // Each part takes its tracks, even one that is not animated, to keep the walk in step.
        evalPart(object, part, walk.take(index++), sampler);
    }
}
