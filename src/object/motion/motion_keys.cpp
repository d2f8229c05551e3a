/*
 * Decodes the tracks of a motion and gives a channel's value at a frame. A direct read picks an
 * evaluator by key kind and, for Hermite tracks, searches from the first key. A cursor read keeps
 * the decoded segment between calls and walks on from there. Both use the same segment search and
 * curve. The evaluators do not test whether numbers are plausible; that is the job of
 * `MotionCheck`.
 */
#include "object/motion/motion_keys.h"

#include "object/math/file_vec.h"
#include "object/math/steering.h"
#include "platform/kernel/log.h"

namespace {

constexpr std::string_view kMagic = "mtb3";

// The keys of a Hermite track, whichever way they are stored.
template <typename Key>
class HermiteKeys {
public:
    HermiteKeys(Bytes motion, const MTB3_TRACK& track) : block_(motion.from(track.data)), count_(track.keyCount) {}

    u32 count() const { return count_; }

    // A compact key stores the distance from the key before it, so its frame is known only by
    // walking from key 0: stored 5, 200 and 100 mean frames 5, 205 and 305. The wider kinds store
    // the frame itself.
    s32 frame(u32 index, s32 previousFrame) const { return key(index).frame + (kIsCompact ? previousFrame : 0); }

    // Fills in the numbers of the segment between two keys.
    void load(MOT_KEY_WORK& segment, u32 first, u32 second) const {
        const MotKeyRanges range = ranges();
        const Key start = key(first);
        const Key end = key(second);
        segment.p0 = range.value.decode(start.value);
        segment.p1 = range.value.decode(end.value);
        // A segment leaves its first key and arrives at its second, so it takes the out tangent of
        // one and the in tangent of the other.
        segment.m0 = range.out.decode(start.out);
        segment.m1 = range.in.decode(end.in);
    }

    bool isSound() const {
        const auto [value, in, out] = ranges();
        // `FileVec` serves to test three numbers at a time; they form no vector. Integer keys get
        // no test of their own, since base and scale decide what they decode to.
        if (!block_.hasArray(kHeadSize, count_, sizeof(Key)) || !FileVec{value.base, in.base, out.base}.isPlausible() ||
            !FileVec{value.scale, in.scale, out.scale}.isPlausible()) {
            return false;
        }
        if constexpr (kIsFloat) {
            for (u32 i = 0; i < count_; ++i) {
                if (const Key each = key(i); !FileVec{each.value, each.in, each.out}.isPlausible()) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    static constexpr bool kIsCompact = std::is_same_v<Key, MotKey8>;
    static constexpr bool kIsFloat = std::is_same_v<Key, MotKeyFloat>;
    static constexpr std::size_t kHeadSize = kIsFloat     ? 0
                                             : kIsCompact ? sizeof(MotSmallKeyRanges)
                                                          : sizeof(MotKeyRanges);

    Key key(u32 index) const { return block_.read<Key>(kHeadSize + index * sizeof(Key)); }

    MotKeyRanges ranges() const {
        if constexpr (kIsCompact) {
            const auto head = block_.read<MotSmallKeyRanges>();
            const auto [inBase, inScale, outBase, outScale] = MotF16toF32x4(head.tangents);
            return {
                {MotF16toF32(head.valueBase), MotF16toF32(head.valueScale)}, {inBase, inScale}, {outBase, outScale}};
        }
        // Float keys have no head. The default base 0 and scale 1 leave them as they are, while
        // base 10 and scale 0.5 would turn a stored 4 into 12.
        return kIsFloat ? MotKeyRanges{} : block_.read<MotKeyRanges>();
    }

    Bytes block_;
    u32 count_;
};

// Calls `visit` with the track's keys; false when it is no Hermite track.
template <typename Visitor>
bool visitHermiteKeys(Bytes motion, const MTB3_TRACK& track, Visitor visit) {
    switch (track.kind()) {
        case MotKeyKind::Hermite8: visit(HermiteKeys<MotKey8>(motion, track)); return true;
        case MotKeyKind::Hermite16: visit(HermiteKeys<MotKey16>(motion, track)); return true;
        case MotKeyKind::HermiteFloat: visit(HermiteKeys<MotKeyFloat>(motion, track)); return true;
        default: return false;
    }
}

// Outside the segment the nearer end value holds. The two tests also catch a segment of no length
// before the division: with both ends at 0, frame 0 gives `p0` and frame 3 gives `p1`.
f32 segmentValue(const MOT_KEY_WORK& segment, f32 frame) {
    const auto start = static_cast<f32>(segment.startFrame);
    const auto end = static_cast<f32>(segment.endFrame);
    if (!(frame > start)) {
        return segment.p0;
    }
    if (frame >= end) {
        return segment.p1;
    }
    return MotHermite(segment.p0, segment.p1, segment.m0, segment.m1, (frame - start) / (end - start));
}

// Moves a segment on, from the start of the track if it has none yet, until it holds the frame or is the last.
template <typename Keys>
void loadMotionKeySegment(MOT_KEY_WORK& segment, const Keys& keys, f32 frame) {
    // Key 0 ends no segment, so 0 can mean that nothing is loaded. Its frame goes into `endFrame`
    // because the loop makes that the start of the first segment.
    if (segment.nextKey == 0) {
        segment.endFrame = keys.frame(0, 0);
    }
    // Takes at least one step, so there must be a key after `nextKey`; the callers see to that.
    // With keys at 0, 10 and 25, frame 12 passes 0 to 10 and stops at 10 to 25 with `nextKey` 2.
    // Frame 10 stays in the segment it ends.
    do {
        segment.startFrame = segment.endFrame;
        segment.endFrame = keys.frame(++segment.nextKey, segment.endFrame);
    } while (static_cast<f32>(segment.endFrame) < frame && segment.nextKey + 1u < keys.count());
    keys.load(segment, segment.nextKey - 1u, segment.nextKey);
}

f32 evalConstant(Bytes, const MTB3_TRACK& track, f32) {
    return track.constant();
}

f32 evalZero(Bytes, const MTB3_TRACK&, f32) {
    return 0;
}

template <typename Key>
f32 evalHermite(Bytes motion, const MTB3_TRACK& track, f32 frame) {
    const HermiteKeys<Key> keys(motion, track);
    MOT_KEY_WORK segment;
    // A single key is loaded as both ends, so its value comes back for every frame. With no keys
    // the segment stays all zero and gives 0.
    if (keys.count() == 1) {
        keys.load(segment, 0, 0);
    } else if (keys.count() > 1) {
        loadMotionKeySegment(segment, keys, frame);
    }
    return segmentValue(segment, frame);
}

f32 evalSampled(Bytes motion, const MTB3_TRACK& track, f32 frame) {
    const Bytes block = motion.from(track.data);
    const auto range = block.read<MotRange>();
    const auto sample = [&](s32 index) { return range.decode(block.read<u16>(sizeof range + index * sizeof(u16))); };

    const s32 last = std::max(motion.read<MTB3_HEADER>().frameCount - 1, 0);
    const f32 t = base::clamp(frame, 0, static_cast<f32>(last));
    const s32 index = base::toInt(t);
    // The last frame has no sample after it to blend with.
    if (index == last) {
        return sample(last);
    }
    // At frame 2.25 a plain channel gets three quarters of sample 2 and one quarter of sample 3.
    const f32 share = t - static_cast<f32>(index);
    const f32 a = sample(index);
    const f32 b = sample(index + 1);
    return track.isRotation() ? Ang_mult_late(b, a, share) : a * (1 - share) + b * share;
}

bool isSoundTrack(Bytes motion, const MTB3_TRACK& track, u32 frameCount) {
    bool sound = base::toNumber(track.kind()) < kMotKeyKindCount;
    if (track.kind() == MotKeyKind::Constant) {
        return IsPlausible(track.constant());
    }
    if (track.kind() == MotKeyKind::Sampled) {
        const Bytes block = motion.from(track.data);
        const auto range = block.read<MotRange>();
        return block.hasArray(sizeof range, frameCount, sizeof(u16)) && IsPlausible(range.base) &&
               IsPlausible(range.scale);
    }
    // Changes the answer for Hermite kinds only. Kinds 2 and 6 keep the true from the range test
    // above, and kinds from 7 up keep the false.
    visitHermiteKeys(motion, track, [&](const auto& keys) { sound = keys.isSound(); });
    return sound;
}

const MTB3_TRACK* findTrack(Bytes motion, s32 part, std::optional<MotChannel> channel) {
    for (const MTB3_TRACK& track : MotionTracks(motion)) {
        if (track.part == part && (!channel || track.channel() == *channel)) {
            return &track;
        }
    }
    return nullptr;
}

}  // namespace

// Indexed by the number of the key kind, so the order is fixed.
const std::array<MotionKeyEvaluator, kMotKeyKindCount> MotionKeyEval = {
    evalConstant, evalHermite<MotKey8>,     evalZero, evalHermite<MotKey16>,
    evalSampled,  evalHermite<MotKeyFloat>, evalZero,
};

bool MotionCheck(Bytes motion) {
    if (!motion.startsWith(kMagic)) {
        return false;
    }
    const auto header = motion.read<MTB3_HEADER>();
    const auto tracks = MotionTracks(motion);
    const bool sound = header.frameCount != 0 && tracks.size() == header.trackCount &&
                       std::ranges::all_of(tracks, [&](const MTB3_TRACK& track) {
                           return isSoundTrack(motion, track, header.frameCount);
                       });
    if (!sound) {
        platform::logBadData(motion, "motion");
    }
    return sound;
}

std::span<const MTB3_TRACK> MotionTracks(Bytes motion) {
    if (!motion.startsWith(kMagic)) {
        return {};
    }
    return motion.array<const MTB3_TRACK>(sizeof(MTB3_HEADER), motion.read<MTB3_HEADER>().trackCount);
}

f32 MotionEvalTrack(Bytes motion, const MTB3_TRACK& track, f32 frame) {
    const u8 kind = base::toNumber(track.kind());
    // The kind comes from four bits and can be as high as 15, past the end of the table.
    return kind < kMotKeyKindCount ? MotionKeyEval[kind](motion, track, frame) : 0;
}

bool MotionIsHaveParam(Bytes motion, s32 part, std::optional<MotChannel> channel) {
    return findTrack(motion, part, channel) != nullptr;
}

f32 MotionGetParam(Bytes motion, s32 part, MotChannel channel, f32 frame) {
    if (const MTB3_TRACK* track = findTrack(motion, part, channel)) {
        return base::saturate(MotionEvalTrack(motion, *track, frame));
    }
    return channel >= MotChannel::ScaleX && channel <= MotChannel::ScaleZ ? 1 : 0;
}

void clearMotionKeyCursor(MOT_KEY_WORK& cursor) {
    cursor = {};
}

// The cursor keeps the track's address, not a copy, so it must be cleared or set again before the
// motion data goes away. Frame 0 selects the first segment, wherever its keys lie.
void setMotionKeyCursor(MOT_KEY_WORK& cursor, Bytes motion, const MTB3_TRACK& track) {
    cursor = {.track = &track};
    if (track.keyCount >= 2) {
        visitHermiteKeys(motion, track, [&](const auto& keys) { loadMotionKeySegment(cursor, keys, 0); });
    }
}

f32 getMotionKeyCursorValue(MOT_KEY_WORK& cursor, Bytes motion, const MTB3_TRACK& track, f32 frame) {
    const MotKeyKind kind = track.kind();
    if (kind != MotKeyKind::Hermite8 && kind != MotKeyKind::Hermite16 && kind != MotKeyKind::HermiteFloat) {
        return MotionEvalTrack(motion, track, frame);
    }
    // A part can get another track in mid-motion, when its flags or the mirroring change.
    if (cursor.track != &track || frame < static_cast<f32>(cursor.startFrame)) {
        // Segments are walked forwards only, so an earlier frame starts again from the first key:
        // with the cursor on 10 to 25, frame 8 reloads 0 to 10.
        setMotionKeyCursor(cursor, motion, track);
    }
    if (static_cast<f32>(cursor.endFrame) < frame && cursor.nextKey + 1 < track.keyCount) {
        visitHermiteKeys(motion, track, [&](const auto& keys) { loadMotionKeySegment(cursor, keys, frame); });
    }
    return segmentValue(cursor, frame);
}
