// The figure's poses and clips. Their sequences hold sounds and dust; whoever puts a clip into a package adds the
// windows of its role.
#pragma once

#include "disc/formats/package_writer.h"
#include "disc/sample/figure/pose.h"
#include "object/game_obj.h"

namespace disc {

// Puts a clip's motion and sequence at their words. Where the two words are one, the motion wins. The motion is for a
// figure of `size` times the human's.
void setClip(PackageWriter& package, MotionWords words, const Clip& clip, f32 size = 1);

// ---- Poses

Pose guard();  // the fighting stance, left side forward
Pose crouched();
Pose cowering();
Pose lyingOnBack();
Pose lyingOnFace();
Pose armsRaised();

// ---- Standing and getting about

Clip breathing(const Pose& pose, u16 frames = 60);
// From `rest` to `pose`, held a while, and back.
Clip gesture(const Pose& rest, const Pose& pose, u16 frames);
// Between two poses a few times, starting and ending at `rest`.
Clip repeatedGesture(const Pose& rest, const Pose& first, const Pose& second, u16 times);
Clip transition(const Pose& from, const Pose& to, u16 frames);

struct Gait {
    u16 frames;    // of a whole cycle
    f32 distance;  // covered in it; negative walks backward
    f32 contact;   // the share of the cycle that a foot is down
    f32 lift;      // of the swinging foot
    f32 armSwing;
    Pose carriage;  // of the body, between steps
    s16 stepSound;
};

Clip striding(const Gait& gait);
Gait walkingGait();
Gait runningGait();

// A turn on the spot by `angle` through the root, positive to the left: the body leads and the feet follow.
Clip turning(const Pose& stance, f32 angle, u16 frames = 20);

// A low hop that covers `distance` in the fighting stance.
Clip hop(const cVec& distance, u16 frames);

// ---- Blows

enum class Blow : u8 {
    Jab,
    Cross,
    Hook,
    BodyBlow,
    Uppercut,
    Hammer,
    FrontKick,
    Roundhouse,
    RisingKick,
    Sweep,
    GroundPunch,
};

struct Flurry {
    std::vector<Blow> blows;
    u16 firstHit = 6;
    f32 advance = 0.12f;       // with each blow
    u16 recovery = kRecovery;  // frames from the last hit back to the stance

    static constexpr u16 kBetweenHits = 9;
    static constexpr u16 kRecovery = 16;

    u16 hitFrame(std::size_t index) const { return static_cast<u16>(firstHit + kBetweenHits * index); }
    u16 lastHit() const { return hitFrame(blows.size() - 1); }
};

Clip striking(const Flurry& flurry);

// ---- Being hit

enum class Flinch : u8 { Back, Left, Right, Doubled };

Clip flinching(const Pose& rest, Flinch way, f32 strength, u16 frames);

// The body hits the ground at this frame.
inline constexpr u16 kFallLands = 14;

// Thrown `distance` forward onto the face, or backward onto the back.
Clip falling(const Pose& rest, f32 distance, u16 frames);
// Sinks to the knees and keels over.
Clip collapsing(const Pose& rest, u16 frames);
Clip gettingUp(const Pose& rest, u16 frames);

}  // namespace disc
