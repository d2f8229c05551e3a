/*
 * Collects animation tracks by part and channel and writes them as one motion; it also writes
 * sequence tables. The vector calls split their keys into three channels, track stretches the keys
 * over the whole motion and works out tangents, and constant and hermite put the result into
 * tracks_. Values stay floats until build, which reserves the track table and has putKeyBlock
 * encode each track in the kind it was stored with. The storage kind is taken when a track is set,
 * so storeAs has to come before the tracks it is meant for.
 */
#include "disc/formats/motion_writer.h"

#include <stdexcept>
#include <utility>

namespace disc {
namespace {

using Keys = std::vector<MotKeyFloat>;
using KeyField = f32 MotKeyFloat::*;

// Change per frame. The frames must differ, which spanning ensures by refusing equal ones.
f32 slope(const CurveKey& from, const CurveKey& to) {
    return (to.value - from.value) / static_cast<f32>(to.frame - from.frame);
}

// The slope at a key between two segments. The harmonic mean never overshoots.
f32 smoothSlope(f32 before, f32 after) {
    // Slopes 1 and 3 give 1.5. If the signs differ or one slope is 0 the result is 0, which keeps
    // a peak on its key and also avoids dividing by a sum of zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Checks the order, and extends the keys to both ends of the motion.
std::vector<CurveKey> spanning(std::vector<CurveKey> keys, u16 lastFrame) {
    // The comparison finds equal neighbours as well as falling ones, so two keys on one frame are
    // refused.
    if (keys.empty() || keys.back().frame > lastFrame ||
        std::ranges::adjacent_find(keys, std::greater_equal{}, &CurveKey::frame) != keys.end()) {
        throw std::invalid_argument("motion keys out of order or range");
    }
    // Keys at 5 and 20 in a motion of 31 frames become 0, 5, 20 and 30, the added ones repeating
    // their neighbour's value. Only a motion of one frame can leave a single key.
    if (keys.front().frame != 0) {
        keys.insert(keys.begin(), {0, keys.front().value});
    }
    if (keys.back().frame != lastFrame) {
        keys.push_back({lastFrame, keys.back().value});
    }
    return keys;
}

// Needs at least two keys. The index of the last key is also the number of segments, which the
// wrapping below relies on.
Keys withTangents(const std::vector<CurveKey>& keys, Curve curve, bool loops) {
    const std::size_t last = keys.size() - 1;
    const auto segmentSlope = [&](std::size_t index) { return slope(keys[index], keys[index + 1]); };
    // The segment says from which side the key is seen. A linear curve has a different slope on
    // each side of a key, while a smooth one has the same.
    const auto slopeAt = [&](std::size_t key, std::size_t segment) {
        const bool atEnd = key == 0 || key == last;
        if (curve == Curve::Eased) {
            return 0.0f;
        }
        if (curve == Curve::Linear || (atEnd && !loops)) {
            return segmentSlope(segment);
        }
        // In a loop the first and the last key are the same moment, so both join the last segment
        // to the first. With four keys, key 0 and key 3 both use segments 2 and 0, and the motion
        // passes the seam without a kink.
        return smoothSlope(segmentSlope((key + last - 1) % last), segmentSlope(key % last));
    };

    Keys result;
    for (const CurveKey& key : keys) {
        result.push_back({.frame = key.frame, .value = key.value});
    }
    for (std::size_t i = 0; i < last; ++i) {
        const auto frames = static_cast<f32>(keys[i + 1].frame - keys[i].frame);
        // Tangents are stored for a whole segment, since interpolation runs from 0 to 1 across it:
        // a slope of 0.1 over 10 frames gives 1. Around one key they can differ in size although
        // the slope is the same, when its segments differ in length.
        result[i].out = slopeAt(i, i) * frames;
        result[i + 1].in = slopeAt(i + 1, i) * frames;
    }
    return result;
}

// Spreads the values over all codes of the integer: code c stands for base + c * scale. Values
// from 2 to 12 in u8 have base 2 and scale 10/255, and 4 is stored as 51. If all values are equal
// the scale is 0 and the base alone carries them. There must be at least one key.
template <typename Int>
MotRange rangeOf(const Keys& keys, KeyField field) {
    const auto [low, high] = std::ranges::minmax(keys, {}, field);
    return {low.*field, (high.*field - low.*field) / std::numeric_limits<Int>::max()};
}

template <typename Int>
Int encode(const MotRange& range, f32 value) {
    // The added half rounds to the nearest code.
    return base::toInt<Int>(base::divide(value - range.base, range.scale) + 0.5f);
}

template <typename StoredKey>
void putQuantizedKeys(ByteWriter& out, const Keys& keys, const MotKeyRanges& ranges) {
    using Int = decltype(StoredKey::value);
    u16 previous = 0;
    for (const MotKeyFloat& key : keys) {
        // 8-bit keys store the distance from the key before, as a byte could not count through a
        // long motion: frames 0, 200 and 400 are stored as 0, 200 and 200. 16-bit keys store the
        // frame itself. A gap above 255 or a falling frame does not fit the byte and throws.
        const int frame = key.frame - (std::is_same_v<StoredKey, MotKey8> ? std::exchange(previous, key.frame) : 0);
        if (!std::in_range<Int>(frame)) {
            throw std::invalid_argument("8-bit motion keys too far apart");
        }
        out.put(StoredKey{static_cast<Int>(frame), encode<Int>(ranges.value, key.value), encode<Int>(ranges.in, key.in),
                          encode<Int>(ranges.out, key.out)});
    }
}

void putHermite8(ByteWriter& out, const Keys& keys) {
    MotKeyRanges ranges;
    std::array<u16, 6> codes{};
    u16* code = codes.data();
    for (auto [range, field] : {std::pair{&ranges.value, &MotKeyFloat::value}, std::pair{&ranges.in, &MotKeyFloat::in},
                                std::pair{&ranges.out, &MotKeyFloat::out}}) {
        *range = rangeOf<u8>(keys, field);
        // The ranges are written as small floats, and the rounded numbers are read back into
        // `ranges` before the keys are encoded. The codes then refer to the base and scale that
        // are really in the file; with the exact ones the rounding error would be added to every
        // key.
        for (f32* number : {&range->base, &range->scale}) {
            *code = MotF32toF16(*number);
            *number = MotF16toF32(*code++);
        }
    }
    out.put(codes);
    putQuantizedKeys<MotKey8>(out, keys, ranges);
}

void putHermite16(ByteWriter& out, const Keys& keys) {
    const MotKeyRanges ranges{rangeOf<u16>(keys, &MotKeyFloat::value), rangeOf<u16>(keys, &MotKeyFloat::in),
                              rangeOf<u16>(keys, &MotKeyFloat::out)};
    // These ranges are stored as full floats, so they need no rounding before the keys are
    // encoded.
    out.put(ranges);
    putQuantizedKeys<MotKey16>(out, keys, ranges);
}

f32 valueAt(const Keys& keys, u16 frame) {
    // Finds the first key at or after the frame. Exactly on a key the share below is 1; ahead of
    // the first key or beyond the last, that key's value holds, which can happen with keys given
    // straight to hermite.
    const auto next = std::ranges::lower_bound(keys, frame, {}, &MotKeyFloat::frame);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.end() ? keys.back().value : next->value;
    }
    const MotKeyFloat& start = *std::prev(next);
    const f32 share = static_cast<f32>(frame - start.frame) / static_cast<f32>(next->frame - start.frame);
    // A segment uses the outgoing tangent of its start and the incoming one of its end. With keys
    // at 0 and 10, frame 4 has the share 0.4.
    return MotHermite(start.value, next->value, start.out, next->in, share);
}

void putSamples(ByteWriter& out, const Keys& keys, u16 frameCount) {
    // Only the values are filled in; the key type is used so that rangeOf works here too. The file
    // gets one code per frame, without frame numbers or tangents.
    Keys samples;
    for (u16 frame = 0; frame < frameCount; ++frame) {
        samples.push_back({.value = valueAt(keys, frame)});
    }
    const MotRange range = rangeOf<u16>(samples, &MotKeyFloat::value);
    out.put(range);
    for (const MotKeyFloat& sample : samples) {
        out.put(encode<u16>(range, sample.value));
    }
}

// Answers the track record's data word.
u32 putKeyBlock(ByteWriter& out, MotKeyKind kind, const Keys& keys, u16 frameCount) {
    const u32 offset = out.align(4);
    switch (kind) {
        // A constant has no key block: the bits of its value are the data word itself. For the
        // other kinds that word is the offset of the block.
        case MotKeyKind::Constant: return std::bit_cast<u32>(keys.front().value);
        case MotKeyKind::Hermite8: putHermite8(out, keys); break;
        case MotKeyKind::Hermite16: putHermite16(out, keys); break;
        case MotKeyKind::Sampled: putSamples(out, keys, frameCount); break;
        case MotKeyKind::HermiteFloat: out.putAll(keys); break;
    }
    return offset;
}

}  // namespace

u16 MotF32toF16(f32 value) {
    constexpr s64 kExponentBias = 80 << 23;
    constexpr s64 kHalfStep = 1 << 13;
    // Moves the exponent to a smaller bias and keeps 9 of the 23 mantissa bits, rounding by half a
    // step; a carry runs into the exponent, as it should. 1.0 becomes 0x5e00 and -1.0 becomes
    // 0xde00. The sum is signed and wide because a tiny value falls below zero, where the clamp
    // makes it 0; too large a value becomes 0x7fff.
    const s64 magnitude = (std::bit_cast<u32>(std::fabs(value)) - kExponentBias + kHalfStep) >> 14;
    return static_cast<u16>(std::clamp<s64>(magnitude, 0, 0x7fff) | (value < 0 ? 0x8000 : 0));
}

MotionWriter& MotionWriter::storeAs(MotKeyKind kind) {
    kind_ = kind;
    return *this;
}

MotionWriter& MotionWriter::move(s32 part, const std::vector<VecKey>& keys, Curve curve) {
    // Without a rest value no start equals it, so a translation that stays at 0 is still written.
    return setChannels(part, MotChannel::PosX, keys, curve, std::nullopt);
}

MotionWriter& MotionWriter::rotate(s32 part, const std::vector<VecKey>& keys, Curve curve) {
    return setChannels(part, MotChannel::RotX, keys, curve, 0);
}

MotionWriter& MotionWriter::scale(s32 part, const std::vector<VecKey>& keys, Curve curve) {
    return setChannels(part, MotChannel::ScaleX, keys, curve, 1);
}

MotionWriter& MotionWriter::setChannels(s32 part, MotChannel first, const std::vector<VecKey>& keys, Curve curve,
                                        std::optional<f32> rest) {
    for (int axis = 0; axis < 3; ++axis) {
        // Relies on the X, Y and Z channels having consecutive numbers.
        const auto channel = static_cast<MotChannel>(base::toNumber(first) + axis);
        std::vector<CurveKey> axisKeys;
        for (const VecKey& key : keys) {
            axisKeys.push_back({key.frame, key.value[axis]});
        }
        // Throws std::out_of_range when there are no keys.
        const f32 start = axisKeys.at(0).value;
        if (std::ranges::any_of(axisKeys, [&](const CurveKey& key) { return key.value != start; })) {
            track(part, channel, axisKeys, curve);
        } else if (start != rest) {
            constant(part, channel, start);
        } else {
            // Removes what an earlier call may have set, so that returning a channel to rest
            // really replaces it. Rotation keys that change only in x keep a track for x and drop
            // y and z.
            tracks_.erase({part, channel});
        }
    }
    return *this;
}

std::vector<VecKey> MotionWriter::sample(const std::function<cVec(f32)>& formula, u16 stride) const {
    const u16 last = frameCount_ - 1;
    std::vector<VecKey> keys;
    // The last frame is left to the line after the loop, so it appears exactly once: 31 frames
    // with stride 7 give 0, 7, 14, 21, 28 and 30. The stride must not be 0.
    for (u16 frame = 0; frame < last; frame += stride) {
        keys.push_back({frame, formula(frame)});
    }
    keys.push_back({last, formula(last)});
    return keys;
}

MotionWriter& MotionWriter::constant(s32 part, MotChannel channel, f32 value) {
    // Ignores the kind set by storeAs.
    tracks_[{part, channel}] = {MotKeyKind::Constant, {{.value = value}}};
    return *this;
}

MotionWriter& MotionWriter::track(s32 part, MotChannel channel, const std::vector<CurveKey>& keys, Curve curve) {
    const std::vector<CurveKey> whole = spanning(keys, frameCount_ - 1);
    return whole.size() == 1 ? constant(part, channel, whole[0].value)
                             : hermite(part, channel, withTangents(whole, curve, repeat_ == Loop));
}

MotionWriter& MotionWriter::hermite(s32 part, MotChannel channel, const std::vector<MotKeyFloat>& keys) {
    // The encoders read the first key and the smallest and largest values, so a track must not be
    // empty.
    if (keys.empty()) {
        throw std::invalid_argument("motion track without keys");
    }
    tracks_[{part, channel}] = {kind_, keys};
    return *this;
}

MotionWriter& MotionWriter::chain(s32 startPart, IkBend bend) {
    chains_[startPart] = bend;
    return *this;
}

Blob MotionWriter::build() const {
    // A chain is declared in a track of its start.
    auto tracks = tracks_;
    for (const auto& [part, bend] : chains_) {
        // Adds a rotation of 0 only if the start has no such track; an existing one is kept and
        // carries the bend.
        tracks.try_emplace({part, MotChannel::RotX}, Track{MotKeyKind::Constant, {{}}});
    }
    // Tested after the chains have added theirs, as the count in the header is a byte.
    if (!std::in_range<u8>(tracks.size())) {
        throw std::invalid_argument("too many motion tracks");
    }

    ByteWriter out;
    out.put(MTB3_HEADER{.frameCount = frameCount_,
                        .trackCount = static_cast<u8>(tracks.size()),
                        .flags = repeat_ == Loop ? MTB3_HEADER::kLoops : u8{0}});
    // One record more than there are tracks; the last is never patched and stays in its default
    // state behind the others.
    u32 slot = out.putAll(std::vector<MTB3_TRACK>(tracks.size() + 1));
    for (const auto& [target, track] : tracks) {
        const auto [part, channel] = target;
        const auto chain = chains_.find(part);
        // The key block is appended while the record is being made, and only then is the record
        // patched into its slot. The channel takes the low four bits and the kind the high four.
        // The map's order puts the tracks of one part next to each other.
        out.patch(slot, MTB3_TRACK{.part = static_cast<s8>(part),
                                   .channelAndKind =
                                       static_cast<u8>(base::toNumber(channel) | base::toNumber(track.kind) << 4),
                                   .keyCount = static_cast<u16>(track.keys.size()),
                                   .bend = chain == chains_.end() ? IkBend::None : chain->second,
                                   .data = putKeyBlock(out, track.kind, track.keys, frameCount_)});
        slot += sizeof(MTB3_TRACK);
    }
    out.align(4);
    return out.take();
}

Blob writeSequence(const Sequence& sequence) {
    ByteWriter out;
    SEQ_DATA_HEADER_1 header;
    out.put(header);
    // Appends one table and answers its offset and count for the header, which was written first
    // to hold its place. The offset has 16 bits, so a table may not start beyond 65535. An empty
    // list still gets an offset, with the count 0.
    const auto putTable = [&](const auto& records) {
        const u32 offset = out.align(4);
        if (!std::in_range<u16>(offset)) {
            throw std::invalid_argument("sequence too long");
        }
        out.putAll(records);
        return SEQ_DATA_HEADER_1::Table{static_cast<u16>(offset), static_cast<u16>(records.size())};
    };
    header.speeds = putTable(sequence.speeds);
    header.sounds = putTable(sequence.sounds);
    header.windows = putTable(sequence.windows);
    header.effects = putTable(sequence.effects);
    out.patch(0, header);
    return out.take();
}

}  // namespace disc
