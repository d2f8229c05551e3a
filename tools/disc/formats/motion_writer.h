// Writes motions ("mtb3") and their sequences ("SEQ"). What does not fit its format throws std::invalid_argument.
//
//     MotionWriter walk(31, MotionWriter::Loop);
//     walk.move(kRootPart, {{0, {}}, {30, {0, 0, 1.4f}}}, Curve::Linear);
//     walk.rotate(kThigh, {{0, {-0.5f, 0, 0}}, {15, {0.4f, 0, 0}}, {30, {-0.5f, 0, 0}}});
//     package.set(22, "MOT", walk.build()).set(23, "SEQ", writeSequence({.sounds = {{.frame = 7, .number = 0x1e}}}));
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "disc/formats/byte_writer.h"
#include "object/math/vec.h"
#include "object/motion/motion_format.h"
#include "object/motion/sequence_format.h"

namespace disc {

// Its tracks move the whole object.
inline constexpr s32 kRootPart = MTB3_TRACK::kRoot;

// How values get from one key to the next.
enum class Curve {
    Smooth,  // without stopping, and without overshooting a key
    Linear,
    Eased,  // coming to rest at each key
};

struct CurveKey {
    u16 frame = 0;
    f32 value = 0;
};

struct VecKey {
    u16 frame = 0;
    cVec value{};
};

// Frames run from 0 to frameCount - 1; a loop's last frame is its first again. Keys are given in rising order, and the
// first and the last hold to the ends of the motion. Setting a channel again replaces it.
class MotionWriter {
public:
    enum Repeat { Once, Loop };

    explicit MotionWriter(u16 frameCount, Repeat repeat = Once) : frameCount_(frameCount), repeat_(repeat) {}

    // How the tracks that follow are stored; 16-bit Hermite keys to begin with.
    MotionWriter& storeAs(MotKeyKind kind);

    // Three channels at once. One that never changes is stored as a constant, and a rotation or scale that stays at
    // rest is left out. A part's translation is from its parent; the end of a chain has its target, in object space.
    MotionWriter& move(s32 part, const std::vector<VecKey>& keys, Curve curve = Curve::Smooth);
    MotionWriter& rotate(s32 part, const std::vector<VecKey>& keys, Curve curve = Curve::Smooth);
    MotionWriter& scale(s32 part, const std::vector<VecKey>& keys, Curve curve = Curve::Smooth);

    // Keys for those three from a formula: every `stride` frames, and on the last.
    std::vector<VecKey> sample(const std::function<cVec(f32 frame)>& formula, u16 stride = 1) const;

    MotionWriter& constant(s32 part, MotChannel channel, f32 value);
    MotionWriter& track(s32 part, MotChannel channel, const std::vector<CurveKey>& keys, Curve curve = Curve::Smooth);
    // Exactly these keys and tangents.
    MotionWriter& hermite(s32 part, MotChannel channel, const std::vector<MotKeyFloat>& keys);

    // Makes the part and the two after it a chain that inverse kinematics bends. Give its end a target with `move`.
    MotionWriter& chain(s32 startPart, IkBend bend);

    Blob build() const;

private:
    struct Track {
        MotKeyKind kind = MotKeyKind::Constant;
        std::vector<MotKeyFloat> keys;
    };

    MotionWriter& setChannels(s32 part, MotChannel first, const std::vector<VecKey>& keys, Curve curve,
                              std::optional<f32> rest);

    u16 frameCount_;
    Repeat repeat_;
    MotKeyKind kind_ = MotKeyKind::Hermite16;
    std::map<std::pair<s32, MotChannel>, Track> tracks_;
    std::map<s32, IkBend> chains_;
};

// The nearest small float.
u16 MotF32toF16(f32 value);

// Give every motion one, even if it is empty: without it an object keeps the windows of the motion before.
struct Sequence {
    std::vector<SeqSpeed> speeds{};
    std::vector<SeqSound> sounds{};
    std::vector<SeqWindow> windows{};
    std::vector<SeqEffect> effects{};
};

Blob writeSequence(const Sequence& sequence = {});

}  // namespace disc
