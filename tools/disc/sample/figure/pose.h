// Poses and clips of the human figure. A pose says where the hips, hands and feet are; baking works out the joints.
//
//     const Pose jab = guard().twist(-0.5f).reach(kLeft, {0, 1.4f, 0.75f});
//     const Blob motion = bake(keyed({{0, guard()}, {6, jab, Ease::Snap}, {18, guard()}}));
#pragma once

#include <functional>
#include "disc/sample/effects/motion_effects.h"

#include "disc/formats/motion_writer.h"
#include "disc/sample/figure/human.h"

namespace disc {

// A default pose stands relaxed. Each modifier answers a changed copy.
struct Pose {
    cVec hips{0, 0.965f, 0};
    cVec hipsTurn{};   // pitch (forward is positive), yaw (to the left) and roll (to the right)
    cVec torsoTurn{};  // from the hips
    cVec headTurn{};   // from the chest
    // The wrists move with the chest: they are given as if it were at rest.
    std::array<cVec, 2> hands{{{-0.27f, 0.9f, 0.05f}, {0.27f, 0.9f, 0.05f}}};
    std::array<cVec, 2> ankles{{{-0.12f, 0.08f, 0}, {0.12f, 0.08f, 0}}};
    std::array<cVec, 2> footTurns{{{0, -0.15f, 0}, {0, 0.15f, 0}}};
    // How far the whole object has moved and turned since the clip began.
    cVec travel{};
    f32 turn = 0;

    Pose hipsAt(const cVec& position) const { return with(&Pose::hips, position); }
    Pose shifted(const cVec& offset) const { return hipsAt(hips + offset); }
    Pose body(f32 pitch, f32 yaw = 0, f32 roll = 0) const { return with(&Pose::hipsTurn, {pitch, yaw, roll}); }
    Pose torso(f32 pitch, f32 yaw = 0, f32 roll = 0) const { return with(&Pose::torsoTurn, {pitch, yaw, roll}); }
    Pose head(f32 pitch, f32 yaw = 0, f32 roll = 0) const { return with(&Pose::headTurn, {pitch, yaw, roll}); }
    Pose moved(const cVec& distance) const { return with(&Pose::travel, distance); }
    Pose turned(f32 angle) const;
    // Turns hips and shoulders to a yaw, and keeps the eyes ahead.
    Pose twist(f32 yaw) const;

    Pose hand(Side side, const cVec& position) const;
    // The left hand there, and the right one opposite.
    Pose bothHands(const cVec& left) const { return hand(kLeft, left).hand(kRight, {-left.x, left.y, left.z}); }
    // Puts a hand at a point of the object's own space, with the body as it now is.
    Pose reach(Side side, const cVec& point) const;
    Pose foot(Side side, const cVec& ankle, f32 pitch = 0) const;

    Pose mirrored() const;

private:
    Pose with(cVec Pose::*member, const cVec& value) const {
        Pose changed = *this;
        changed.*member = value;
        return changed;
    }
};

Pose blend(const Pose& from, const Pose& to, f32 t);

// How a key is approached.
enum class Ease : u8 { Smooth, Linear, Snap, Fall };

struct PoseKey {
    u16 frame;
    Pose pose;
    Ease ease = Ease::Smooth;
};

struct Clip {
    u16 lastFrame = 1;
    MotionWriter::Repeat repeat = MotionWriter::Once;
    std::function<Pose(f32 frame)> poseAt;
    Sequence cues{};

    // These add to the sequence. A window without an end stays open.
    template <typename Bits>
    Clip& window(Bits bits, u16 start, u16 end = 0xffff) {
        cues.windows.push_back({.start = start, .end = end, .bits = Flags(bits).word()});
        return *this;
    }
    Clip& sound(u16 frame, s16 number, u16 variants = 0) {
        cues.sounds.push_back({.frame = frame, .number = static_cast<u16>(number), .variants = variants});
        return *this;
    }
    Clip& effect(u16 frame, MotionEffect id) {
        cues.effects.push_back({.frame = frame, .id = base::toNumber(id), .flags = SeqEffectFlag::Owned});
        return *this;
    }
};

Clip keyed(std::vector<PoseKey> keys);
// Swings from one pose to the other and back.
Clip looping(const Pose& from, const Pose& to, u16 frames);

// The "mtb3" data. The legs are chains, so the game fits the feet to the floor. For a figure of `size` times the
// human's the turns are the same and the placements of its parts are scaled; how far the whole figure travels is not,
// since the ground that it covers is laid out for it.
Blob bake(const Clip& clip, f32 size = 1);

}  // namespace disc
