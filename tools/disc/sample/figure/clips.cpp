/*
 * Makes poses and turns them into clips. The presets chain steps on a Pose, and the clip functions
 * place poses at frames and hand them to keyed(), apart from breathing, which loops between two,
 * and striding, which works out the pose for whatever frame is asked. Ground covered is put into
 * the poses with moved(), so a clip may end away from its start. setClip then writes a clip as two
 * entries, its cues and its baked motion.
 */
#include "disc/sample/figure/clips.h"

#include "sound/se_numbers.h"

namespace disc {

namespace {

// The pose from which a blow is thrown, and the one in which it lands.
struct BlowPoses {
    Pose windUp;
    Pose impact;
    bool heavy = false;
};

BlowPoses posesOf(Blow blow) {
    const Pose stance = guard();
    const Pose lunge = stance.shifted({0, -0.03f, 0.12f}).torso(0.2f);
    const Pose onLeftLeg = stance.hipsAt({0.06f, 0.93f, 0.14f}).foot(kLeft, {0.1f, 0.08f, 0.16f});
    const Pose chambered = onLeftLeg.twist(0).foot(kRight, {-0.12f, 0.6f, 0.25f}, 0.7f);
    const Pose kneeling = crouched().body(0.6f).torso(0.5f).head(-0.2f);
    switch (blow) {
        case Blow::Jab: return {stance.twist(-0.3f), lunge.twist(-1.0f).reach(kLeft, {0, 1.42f, 0.95f})};
        case Blow::Cross:
            return {stance.twist(-0.9f),
                    lunge.twist(0.7f).foot(kRight, {-0.18f, 0.14f, -0.2f}, 0.6f).reach(kRight, {0, 1.4f, 0.95f})};
        case Blow::Hook:
            return {stance.twist(0.25f).reach(kLeft, {0.62f, 1.35f, 0.15f}),
                    lunge.twist(-1.3f).reach(kLeft, {-0.15f, 1.45f, 0.72f})};
        case Blow::BodyBlow:
            return {stance.shifted({0, -0.08f, 0}).twist(-1.0f).hand(kRight, {-0.28f, 1.05f, -0.05f}),
                    lunge.shifted({0, -0.14f, 0.05f}).torso(0.35f).twist(0.8f).reach(kRight, {0, 1.02f, 0.9f}), true};
        case Blow::Uppercut:
            return {stance.shifted({0, -0.24f, 0}).torso(0.45f).twist(-0.9f).hand(kRight, {-0.28f, 1.0f, 0.1f}),
                    stance.hipsAt({0, 1.0f, 0.14f})
                        .foot(kRight, {-0.16f, 0.2f, -0.12f}, 0.9f)
                        .torso(-0.25f)
                        .twist(0.8f)
                        .reach(kRight, {0, 2.0f, 0.45f}),
                    true};
        case Blow::Hammer:
            return {stance.torso(-0.4f).twist(0).bothHands({0.06f, 1.95f, -0.05f}),
                    lunge.shifted({0, -0.14f, 0}).torso(0.8f).twist(0).bothHands({0.05f, 1.4f, 0.55f}), true};
        case Blow::FrontKick:
            return {chambered, chambered.body(-0.35f).torso(0.15f).foot(kRight, {-0.04f, 1.1f, 0.98f}, -1.2f), true};
        case Blow::Roundhouse:
            return {chambered.twist(-0.5f).foot(kRight, {-0.55f, 0.7f, -0.1f}, 0.7f),
                    chambered.body(-0.2f, 1.3f, -0.7f)
                        .torso(0.1f, -0.4f, 0.3f)
                        .head(0, -0.8f)
                        .foot(kRight, {0.05f, 1.45f, 0.85f}, -0.6f),
                    true};
        case Blow::RisingKick:
            return {stance.shifted({0, -0.18f, 0}).torso(0.4f),
                    chambered.body(-0.7f)
                        .torso(0.3f)
                        .bothHands({0.5f, 1.1f, -0.1f})
                        .foot(kRight, {-0.06f, 1.7f, 0.5f}, -2.0f),
                    true};
        case Blow::Sweep:
            return {
                crouched().twist(-0.9f).foot(kRight, {-0.7f, 0.1f, -0.2f}),
                crouched().body(0.1f, 0.9f).foot(kRight, {0.1f, 0.12f, 0.8f}, -0.8f).reach(kLeft, {0.45f, 0.1f, -0.2f}),
                true};
        // Leaves the switch for the return below, which also gives a value outside the enum a
        // result.
        case Blow::GroundPunch: break;
    }
    return {kneeling.twist(-0.6f).hand(kRight, {-0.3f, 1.45f, 0}),
            kneeling.twist(0.5f).reach(kRight, {0, 0.15f, 0.65f})};
}

// Where a foot is, ahead of its resting place and above it, at a phase of the cycle that starts as it comes down.
cVec footPath(const Gait& gait, f32 phase) {
    // While the foot is down the body covers `span`, so the foot has to slip back by as much
    // against the body to stay put on the ground. Walking gives 1.3 * 0.58 = 0.754: from 0.377
    // ahead to 0.377 behind.
    const f32 span = gait.distance * gait.contact;
    if (phase < gait.contact) {
        return {0, 0, span * (0.5f - phase / gait.contact)};
    }
    // Runs from 0 to 1 while the foot is in the air. The cosine carries it from half a span behind
    // to half a span ahead, so it joins the ground part without a jump. The power of 0.7 brings
    // the highest point forward to about 37% of the swing.
    const f32 swing = (phase - gait.contact) / (1 - gait.contact);
    return {0, gait.lift * std::sin(kPi * std::pow(swing, 0.7f)), -0.5f * span * std::cos(kPi * swing)};
}

}  // namespace

void setClip(PackageWriter& package, MotionWords words, const Clip& clip, f32 size) {
    package.set(words.sequence, "SEQ", writeSequence(clip.cues)).set(words.motion, "MOT", bake(clip, size));
}

Pose guard() {
    Pose pose = Pose().hipsAt({0, 0.9f, 0}).torso(0.14f).head(0.05f).twist(-0.55f);
    // The first entry of each pair is the right side, where x is negative. The left hand and foot
    // are in front.
    pose.hands = {{{-0.12f, 1.4f, 0.22f}, {0.2f, 1.38f, 0.3f}}};
    pose.ankles = {{{-0.19f, 0.08f, -0.22f}, {0.15f, 0.08f, 0.22f}}};
    pose.footTurns = {{{0, -0.7f, 0}, {0, -0.1f, 0}}};
    return pose;
}

Pose crouched() {
    return Pose()
        .hipsAt({0, 0.46f, -0.12f})
        .body(0.35f)
        .torso(0.3f)
        .head(-0.45f)
        .bothHands({0.22f, 1.2f, 0.32f})
        .foot(kRight, {-0.2f, 0.08f, 0})
        .foot(kLeft, {0.2f, 0.08f, 0.08f});
}

Pose cowering() {
    return crouched().shifted({0, -0.08f, 0}).torso(0.7f).head(0.4f).bothHands({0.11f, 1.74f, 0.14f});
}

Pose lyingOnBack() {
    return Pose()
        .hipsAt({0, 0.14f, 0})
        .body(-1.55f)
        .head(0, 0.5f)
        .bothHands({0.62f, 1.15f, -0.05f})
        .foot(kRight, {-0.24f, 0.08f, 0.86f}, -1.1f)
        .foot(kLeft, {0.18f, 0.08f, 0.72f}, -0.7f);
}

Pose lyingOnFace() {
    return Pose()
        .hipsAt({0, 0.15f, 0})
        .body(1.53f)
        .head(-0.2f, 1.0f)
        .hand(kRight, {-0.42f, 1.75f, 0.08f})
        .hand(kLeft, {0.42f, 0.98f, 0.06f})
        .foot(kRight, {-0.22f, 0.12f, -0.88f}, 2.2f)
        .foot(kLeft, {0.16f, 0.12f, -0.88f}, 2.2f);
}

Pose armsRaised() {
    return Pose().torso(-0.1f).bothHands({0.27f, 1.95f, 0.05f});
}

Clip breathing(const Pose& pose, u16 frames) {
    // torso() sets all three angles, so y and z are passed on; left out, they would be reset and a
    // twisted pose would untwist with each breath.
    const cVec& torso = pose.torsoTurn;
    return looping(pose, pose.shifted({0, -0.02f, 0}).torso(torso.x + 0.05f, torso.y, torso.z), frames);
}

// Arrives after a third, holds for a third and returns in the last: 14 frames give keys at 0, 4, 9
// and 14.
Clip gesture(const Pose& rest, const Pose& pose, u16 frames) {
    return keyed(
        {{0, rest}, {static_cast<u16>(frames / 3), pose}, {static_cast<u16>(frames * 2 / 3), pose}, {frames, rest}});
}

// Two rounds give keys at 10, 16, 22 and 28, then `rest` at 38. With no rounds the figure stays in
// `rest` for 14 frames.
Clip repeatedGesture(const Pose& rest, const Pose& first, const Pose& second, u16 times) {
    std::vector<PoseKey> keys{{0, rest}};
    u16 frame = 4;
    for (u16 round = 0; round < times; ++round) {
        keys.push_back({frame += 6, first});
        keys.push_back({frame += 6, second});
    }
    keys.push_back({frame += 10, rest});
    return keyed(std::move(keys));
}

Clip transition(const Pose& from, const Pose& to, u16 frames) {
    return keyed({{0, from}, {frames, to}});
}

Gait walkingGait() {
    return {32, 1.3f, 0.58f, 0.1f, 0.17f, Pose().hipsAt({0, 0.935f, 0}).torso(0.05f), CoreSe::Step};
}

Gait runningGait() {
    const Pose carriage =
        Pose().hipsAt({0, 0.9f, 0.06f}).body(0.15f).torso(0.15f).head(-0.25f).bothHands({0.25f, 1.14f, 0.14f});
    return {20, 3.1f, 0.3f, 0.36f, 0.26f, carriage, CoreSe::RunStep};
}

Clip striding(const Gait& gait) {
    // The gait is captured by value because the clip keeps this function after striding() has
    // returned.
    const auto poseAt = [gait](f32 frame) {
        const f32 phase = frame / gait.frames;
        // Greatest when the left foot is furthest ahead. A negative distance reverses footPath()
        // as well, so the swing has to change sign with it.
        const f32 swing = std::cos(kTwoPi * phase) * (gait.distance < 0 ? -1.0f : 1.0f);
        // Lowest as a foot takes the weight.
        const f32 bob = -0.025f * std::cos(2 * kTwoPi * (phase - (gait.contact < 0.5f ? gait.contact / 2 : 0)));
        // With a contact of 0.3 the bob is lowest at phases 0.15 and 0.65, the middle of each
        // foot's contact. From a contact of 0.5 up it is lowest at 0 and 0.5, as each foot comes
        // down.
        Pose pose = gait.carriage.shifted({0, bob, 0}).moved({0, 0, gait.distance * phase});
        // The turns added to hips, torso and head sum to zero, so the shoulders swing against the
        // hips while the face stays forward.
        pose.hipsTurn.y -= 0.12f * swing;
        pose.torsoTurn.y += (0.12f + gait.armSwing) * swing;
        pose.headTurn.y -= gait.armSwing * swing;
        for (const Side side : kSides) {
            const cVec path = footPath(gait, std::fmod(phase + (side == kLeft ? 0.0f : 0.5f), 1.0f));
            // The pitch adds nothing on the ground, where path.y is 0. In the air it points the
            // toes down while the foot trails and changes sign once the foot is more than 0.375
            // ahead.
            pose = pose.foot(side, path + cVec{0.1f * outward(side), 0.08f, 0}, path.y * (1.5f - 4 * path.z));
            const f32 forward = -outward(side) * swing * gait.armSwing;
            pose.hands[side] += {0, 0.45f * std::max(forward, 0.0f), forward};
        }
        return pose;
    };
    return Clip{gait.frames, MotionWriter::Loop, poseAt}
        .sound(1, gait.stepSound)
        .sound(gait.frames / 2 + 1, gait.stepSound);
}

Clip turning(const Pose& stance, f32 angle, u16 frames) {
    const f32 lead = angle < 0 ? -0.4f : 0.4f;
    return keyed({{0, stance},
                  {static_cast<u16>(frames * 2 / 5), stance.twist(lead).turned(angle / 4)},
                  {frames, stance.turned(angle)}});
}

Clip hop(const cVec& distance, u16 frames) {
    const cVec way = VecUnit(distance);
    Pose flight = guard().shifted({0, -0.04f, 0}).moved(distance * 0.6f);
    flight.hipsTurn += {0.35f * way.z, 0, -0.4f * way.x};
    for (cVec& ankle : flight.ankles) {
        ankle += cVec{0, 0.14f, 0} - way * 0.25f;
    }
    // A hop of 20 frames has its flight pose at 6 and lands at 12; the remaining 8 straighten the
    // figure up from the landing.
    const u16 lands = frames * 3 / 5;
    return keyed({{0, guard()},
                  {static_cast<u16>(lands / 2), flight, Ease::Linear},
                  {lands, guard().shifted({0, -0.12f, 0}).moved(distance), Ease::Snap},
                  {frames, guard().moved(distance)}})
        .sound(lands, CoreSe::Step);
}

// Each blow sets keys 3 frames before its hit, at the hit and 2 after. For the keys to stay in
// order, hits must be at least 6 frames apart, the first no earlier than frame 4, and the recovery
// longer than 6.
Clip striking(const Flurry& flurry) {
    std::vector<PoseKey> keys{{0, guard()}};
    Clip cued;
    cVec travel;
    for (std::size_t index = 0; index < flurry.blows.size(); ++index) {
        const BlowPoses poses = posesOf(flurry.blows[index]);
        const u16 hit = flurry.hitFrame(index);
        // The wind-up already covers 60% of the step. `travel` grows before the impact is placed,
        // so the blow lands with the step done and the next one starts from there.
        keys.push_back({static_cast<u16>(hit - 3), poses.windUp.moved(travel + cVec{0, 0, flurry.advance * 0.6f})});
        travel.z += flurry.advance;
        keys.push_back({hit, poses.impact.moved(travel), Ease::Fall});
        keys.push_back({static_cast<u16>(hit + 2), poses.impact.moved(travel)});
        if (poses.heavy) {
            cued.sound(hit - 2, CoreSe::HeavySwing)
                .sound(hit - 2, CoreSe::HeroShout, 3)
                .effect(hit - 1, MotionEffect::Stamp);
        } else {
            cued.sound(hit - 2, CoreSe::Swing, 3);
        }
    }
    keys.push_back({static_cast<u16>(flurry.lastHit() + flurry.recovery - 4), guard().moved(travel)});
    keys.push_back({static_cast<u16>(flurry.lastHit() + flurry.recovery), guard().moved(travel)});
    Clip clip = keyed(std::move(keys));
    // The cues were gathered beside the keys, since keyed() is called once the keys are complete.
    // This replaces the cues of the new clip.
    clip.cues = cued.cues;
    return clip;
}

Clip flinching(const Pose& rest, Flinch way, f32 strength, u16 frames) {
    const Pose reeling = rest.shifted({0, -0.03f, -0.1f}).bothHands({0.42f, 1.2f, 0.2f});
    const Pose sideways = reeling.torso(-0.2f, 0.7f, -0.35f).head(-0.2f, 0.7f, -0.3f);
    // Indexed by the number of `way`, so the order has to match Flinch.
    const Pose poses[] = {reeling.torso(-0.55f).head(-0.5f), sideways,
                          reeling.torso(-0.2f, -0.7f, 0.35f).head(-0.2f, -0.7f, 0.3f),
                          reeling.shifted({0, -0.08f, -0.08f}).torso(0.95f).head(0.2f).bothHands({0.08f, 1.1f, 0.16f})};
    const Pose struck = blend(rest, poses[base::toNumber(way)], strength);
    const cVec pushed{0, 0, -0.18f * strength};
    // The push stays in the last key: at a strength of 1 the figure ends 0.18 behind its start.
    return keyed({{0, rest},
                  {3, struck.moved(pushed * 0.8f), Ease::Snap},
                  {static_cast<u16>(frames / 2), blend(rest, struck, 0.7f).moved(pushed)},
                  {frames, rest.moved(pushed)}});
}

Clip falling(const Pose& rest, f32 distance, u16 frames) {
    // Zero counts as backwards. A distance of -1.5 puts the body at -0.75 on frame 6, -1.275 as it
    // lands, -1.425 in the bounce and -1.5 at rest. `frames` must lie past kFallLands + 7.
    const Pose lying = distance > 0 ? lyingOnFace() : lyingOnBack();
    Pose flying = blend(rest, lying, 0.65f).hipsAt({0, 0.95f, 0}).bothHands({0.55f, 1.6f, 0.15f});
    for (cVec& ankle : flying.ankles) {
        ankle.y += 0.35f;
    }
    const auto along = [&](f32 share) { return cVec{0, 0, distance * share}; };
    return keyed({{0, rest},
                  {6, flying.moved(along(0.5f)), Ease::Snap},
                  {kFallLands, lying.moved(along(0.85f)), Ease::Fall},
                  {kFallLands + 3, lying.shifted({0, 0.1f, 0}).moved(along(0.95f)), Ease::Snap},
                  {kFallLands + 7, lying.moved(along(1)), Ease::Fall},
                  {frames, lying.moved(along(1))}})
        .sound(kFallLands, CoreSe::Landing)
        .effect(kFallLands, MotionEffect::BodyFall);
}

Clip collapsing(const Pose& rest, u16 frames) {
    const Pose kneeling = Pose()
                              .hipsAt({0, 0.52f, 0})
                              .torso(0.3f)
                              .head(0.6f)
                              .foot(kRight, {-0.14f, 0.14f, -0.42f}, 1.4f)
                              .foot(kLeft, {0.14f, 0.14f, -0.42f}, 1.4f);
    // Moved forward so that the feet stay about where they knelt: -0.88 + 0.45 = -0.43, against
    // -0.42 in `kneeling`. The keys up to 42 are fixed, so `frames` must be larger.
    const Pose fallen = lyingOnFace().moved({0, 0, 0.45f});
    return keyed({{0, rest},
                  {6, rest.torso(-0.5f).head(-0.5f), Ease::Snap},
                  {20, kneeling, Ease::Fall},
                  {30, kneeling},
                  {42, fallen, Ease::Fall},
                  {frames, fallen}})
        .sound(42, CoreSe::Landing);
}

// Starts face down without an offset, so it fits after a clip that ends in lyingOnFace(), not
// after a fall onto the back.
Clip gettingUp(const Pose& rest, u16 frames) {
    const Pose pushingUp = crouched().hipsAt({0, 0.45f, -0.15f}).body(1.1f).torso(0.3f).bothHands({0.25f, 1.45f, 0.5f});
    return keyed({{0, lyingOnFace()},
                  {static_cast<u16>(frames / 3), pushingUp},
                  {static_cast<u16>(frames * 3 / 5), crouched()},
                  {frames, rest}});
}

}  // namespace disc
