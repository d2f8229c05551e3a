// The main enemy's files, one for each of its object ids: the motions that its code names, by word, shared by all, then
// a model and a texture for each kind that the object id lists, and the alternate looks' texture exchange.
#include <stdexcept>

#include "disc/formats/effect_writer.h"
#include "disc/formats/image_writer.h"
#include "disc/formats/model_writer.h"
#include "disc/sample/effects/enemy_blocks.h"
#include "disc/sample/effects/recipe.h"
#include "disc/sample/figure/clips.h"
#include "disc/sample/figure/em00_action_motions.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/scenery/shot_effects.h"
#include "enemy/appearance.h"
#include "enemy/em00/em00.h"
#include "enemy/em00/em00_kinds.h"
#include "player/pl_motions.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

using enum Em00Window;
namespace M = Em00Motion;

// A reaction's motion goes at its entry, whose words are one further on.
void setEntry(PackageWriter& package, f32 size, u32 entry, const Clip& clip) {
    setClip(package, Em00Entry(entry), clip, size);
}

Clip lying(bool faceUp, u16 frames) {
    Clip clip = breathing(faceUp ? lyingOnBack() : lyingOnFace(), frames).window(Lying, 0);
    return faceUp ? clip.window(FaceUp, 0) : clip;
}

Clip rising(bool faceUp) {
    Clip clip = gettingUp(faceUp ? lyingOnBack() : lyingOnFace(), 36).window(Lying, 0, 14).window(Cancel, 24);
    return faceUp ? clip.window(FaceUp, 0, 14) : clip;
}

Clip flying(f32 distance, u16 frames) {
    return falling(guard(), distance, frames).window(Airborne, 0, kFallLands).window(Lying, kFallLands);
}

Clip hurt(Flinch way, f32 strength) {
    return flinching(guard(), way, strength, 20).window(Cancel, 12);
}

void addReactions(PackageWriter& package, f32 size) {
    const Pose stance = guard();
    for (const u32 entry : M::FlinchLightGeneric) {
        setEntry(package, size, entry, hurt(entry == M::FlinchLightGeneric[0] ? Flinch::Left : Flinch::Right, 0.6f));
    }
    for (const u32 entry : M::FlinchLight) {
        setEntry(package, size, entry, hurt(entry == M::FlinchLight[0] ? Flinch::Left : Flinch::Right, 0.6f));
    }
    for (const u32 entry : M::FlinchHeavy) {
        setEntry(package, size, entry, hurt(entry == M::FlinchHeavy[0] ? Flinch::Back : Flinch::Doubled, 1));
    }
    for (const u32 entry : M::FlinchBody) {
        setEntry(package, size, entry, hurt(Flinch::Doubled, 1.2f));
    }
    setEntry(package, size, M::BackFlinch, hurt(Flinch::Back, 0.8f));
    setEntry(package, size, M::CounterSwing, striking({{Blow::Hook}}).window(HitA, 8, 10));

    setEntry(package, size, M::KnockDownFlight, flying(-2.0f, 30));
    setEntry(package, size, M::KnockDownBack, flying(2.0f, 30));
    setEntry(package, size, M::KnockDownLanding, lying(true, 30).window(Cancel, 20));
    setEntry(package, size, M::LieFaceDown, lying(false, 60));
    setEntry(package, size, M::LieFaceUp, lying(true, 60));
    setEntry(package, size, M::GetUpFaceDown, rising(false));
    setEntry(package, size, M::GetUpFaceUp, rising(true));
    setEntry(package, size, M::KnockFlatFlight, flying(-3.0f, 30));
    setEntry(package, size, M::KnockFlatWall, breathing(lyingOnBack(), 20).window(Airborne, 0).window(Cancel, 14));
    setEntry(package, size, M::KnockFlatFall, lying(true, 30).window(Cancel, 20));
    setEntry(package, size, M::KnockFlatSlide, lying(true, 30).window(Cancel, 20));
    for (const u32 entry : M::BlowAway) {
        setEntry(package, size, entry, breathing(armsRaised(), 40).window(Airborne, 0));
    }
    setEntry(package, size, M::Launch, breathing(armsRaised(), 40).window(Airborne, 0));
    setEntry(package, size, M::LaunchLanding, lying(true, 30).window(Cancel, 20));
    setEntry(package, size, M::LandOnFeet, transition(crouched(), stance, 16).window(Cancel, 10));
    setEntry(package, size, M::AirRecover, breathing(crouched(), 24).window(Airborne, 0));
    setEntry(package, size, M::AirRecoverLanding, transition(crouched(), stance, 16));
    setEntry(package, size, M::SlamDown, falling(stance, 0, 24).window(Airborne, 0, kFallLands));
    setEntry(package, size, M::SlamBounce, lying(false, 30).window(Airborne, 0));
    for (const u32 entry : M::SpinLift) {
        setEntry(package, size, entry, breathing(armsRaised(), 30).window(Airborne, 0));
    }
    for (const u32 entry : M::SpinDown) {
        setEntry(package, size, entry, falling(stance, -1.0f, 40).window(Lying, kFallLands).window(Cancel, 30));
    }
    setEntry(package, size, M::KnockOut, collapsing(stance, 50).window(Lying, kFallLands));
    setEntry(package, size, M::Dizzy, looping(stance.torso(0.2f, 0.2f), stance.torso(0.2f, -0.2f), 30));
    setEntry(package, size, M::StunRecover, transition(stance.torso(0.2f), stance, 20));
    setEntry(package, size, M::Stagger, gesture(stance, crouched(), 30));
    setEntry(package, size, M::StunRise, transition(crouched(), stance.torso(0.2f), 24));
    setEntry(package, size, M::ArmourShed[0], gesture(stance, armsRaised(), 30));
    setEntry(package, size, M::ArmourShed[1], transition(armsRaised(), stance, 20));
    setEntry(package, size, M::HoldOn, breathing(crouched(), 30));
    setEntry(package, size, M::ObjectHit, hurt(Flinch::Back, 1));
    setEntry(package, size, M::GuardBreak, hurt(Flinch::Back, 1.4f));
    setEntry(package, size, M::GroundHitFaceDown, lying(false, 16));
    setEntry(package, size, M::GroundHitFaceUp, lying(true, 16));
    setEntry(package, size, M::Dazed, looping(stance.torso(0.3f, 0.3f), stance.torso(0.3f, -0.3f), 60));
    for (const u32 entry : M::DazedHeavy) {
        setEntry(package, size, entry, looping(stance.torso(0.3f, 0.3f), stance.torso(0.3f, -0.3f), 40));
    }
    setEntry(package, size, M::WallHit, breathing(stance.torso(-0.2f), 150));
    setEntry(package, size, M::WallSmash, falling(stance, 1.0f, 40).window(Cancel, 20));
    for (const u32 entry : M::Roll) {
        setEntry(package, size, entry, lying(false, 16));
    }
    for (const u32 entry : M::Collapse) {
        setEntry(package, size, entry, collapsing(stance, 50).window(Lying, kFallLands).window(Cancel, 40));
    }
    setEntry(package, size, M::SummonDeath, collapsing(stance, 90).window(Lying, kFallLands));
    setEntry(package, size, M::SummonDeathLate, lying(true, 90));
    for (const u32 entry : {M::PinStart, M::PinHold, M::PinRise, M::HoldPin}) {
        setEntry(package, size, entry, lying(false, 30));
    }
    // The pin death names one entry for both: motion only.
    package.set(M::PinDeath + 1, "MOT", bake(lying(false, 40), size));
    const auto holdClip = [] { return gesture(guard(), crouched(), 40).window(HitB, 20, 21).window(HitA, 30, 31); };
    for (std::span<const u32> holds :
         {std::span<const u32>(M::HoldStun), std::span<const u32>(M::HoldSlam), std::span<const u32>(M::HoldThrow3),
          std::span<const u32>(M::HoldThrow3b), std::span<const u32>(M::HoldFuseThrow),
          std::span<const u32>(M::HoldFinisher4), std::span<const u32>(M::HoldRider),
          std::span<const u32>(M::HoldRiderThrow), std::span<const u32>(M::HoldPartner)}) {
        for (const u32 entry : holds) {
            setEntry(package, size, entry, holdClip());
        }
    }
    setEntry(package, size, M::HoldHeavySlam, holdClip());
    setEntry(package, size, M::FlingDown, flying(2.0f, 30));
    // Kinds 0x275 and 0x276 stagger, slide and step back; the slide has a sequence of its own for the higher levels.
    setEntry(package, size, M::Em75Hit[0], hurt(Flinch::Doubled, 1.4f));
    setEntry(package, size, M::Em75Hit[1], hurt(Flinch::Back, 0.8f));
    package.set(Em00Entry(M::Em75Hit[1]).sequence + 1, "SEQ", writeSequence(hurt(Flinch::Back, 0.6f).cues));
    setEntry(package, size, M::Em75Hit[2], hurt(Flinch::Left, 0.6f));
    for (const u32 entry : M::Em6aHit) {
        setEntry(package, size, entry, hurt(Flinch::Back, 0.6f));
    }
    for (const u32 entry : M::Em6aHitAlone) {
        setEntry(package, size, entry, hurt(entry == M::Em6aHitAlone[0] ? Flinch::Left : Flinch::Doubled, 0.8f));
    }
    // The armed get-up: the gun out, held out while backing off, and put away.
    setEntry(package, size, M::ArmedRise[0], gesture(guard(), crouched(), 24));
    setEntry(package, size, M::ArmedRise[1], breathing(guard(), 30));
    setEntry(package, size, M::ArmedRise[2], gesture(crouched(), guard(), 24));
}

// The scenes that the sand pit and the perch play: the burrow and the burst out of the sand, the struggle in the
// sinking spot by kind group, the leap up to the perch and the vaults down from it.
template <typename Once>
void addRoomScenes(Once& once) {
    const Pose stance = guard();
    once(860, gesture(stance, crouched(), 30));
    once(862, transition(crouched(), stance, 24));
    once(874, striking({{Blow::Uppercut}}).window(HitA, 5, 7).window(Cancel, 18));
    struct SinkSet {
        u32 start;
        u32 startAlt;  // after a motion that left bit 0x200 clear
        u32 struggle;
        u32 sink;
        u32 climb;
    };
    constexpr SinkSet kSinkSets[] = {
        {864, 866, 868, 872, 870}, {553, 555, 557, 561, 559}, {1575, 1577, 1579, 1583, 1581}};
    for (const SinkSet& set : kSinkSets) {
        once(set.start, transition(stance, crouched(), 16));
        once(set.startAlt, transition(stance, crouched(), 16));
        once(set.struggle, gesture(crouched(), cowering(), 40));
        once(set.sink, breathing(cowering(), 60));
        once(set.climb, transition(crouched(), stance, 30));
    }
    // Up 4 to the perch; the action carries him across while he is in the air.
    once(1095, hop({0, 4, 0}, 30).window(Airborne, 4, 26));
    // The vaults and landings of the perch's kinds (jump groups A, B and D).
    for (const auto& [vault, landing] : {std::pair{1391u, 1393u}, {545u, 547u}, {1091u, 1093u}}) {
        once(vault, hop({0, 0, 1.6f}, 24).window(Cancel, 18));
        once(landing, transition(crouched(), stance, 16));
    }
}

// What the hero plays in a hold: two runs of hits of set A and one of set B, the death cue of the two holds that
// kill at a cue, and the way out of an escape.
Clip heroHoldClip(s32 type) {
    constexpr s32 kDeathCueTypes[] = {28, 35};
    constexpr s32 kEscapeTypes[] = {2, 5, 20, 22, 47, 49};
    // The plain grab's throttle tightens only once its holder has weighed the hero's struggle (his hold clip decides
    // at frame 36): a hero who breaks free in time counters unharmed, one who does not takes the throttle.
    constexpr s32 kThrottle = 6;
    if (type == kThrottle) {
        return breathing(crouched(), 52).window(PlWindow::HitA, 42, 44);
    }
    Clip clip = breathing(crouched(), 40).window(PlWindow::HitA, 10, 12).window(PlWindow::HitA, 22, 24);
    clip.window(PlWindow::HitB, 30, 31);
    if (std::ranges::count(kDeathCueTypes, type) != 0) {
        clip.window(PlWindow::Boost, 32, 34);
    }
    if (std::ranges::count(kEscapeTypes, type) != 0) {
        clip.window(PlWindow::MoveCancel, 30);
    }
    return clip;
}

void addMovements(PackageWriter& package, f32 size) {
    const Pose stance = guard();
    std::vector<u32> done;
    const auto once = [&](u32 word, const Clip& clip) {
        if (word != 0 && std::ranges::count(done, word) == 0) {
            done.push_back(word);
            setClip(package, Em00Word(word), clip, size);
        }
    };
    for (const eObjId kind : Em00Kinds::kAll) {
        const Em00MoveSet& moves = em00MoveSet(kind);
        once(moves.idle, breathing(stance, 60).window(RightHandA | LeftHandA, 0));
        once(moves.walk, striding(walkingGait()));
        once(moves.run, striding(runningGait()));
        once(moves.stepBack, striding({.frames = 30,
                                       .distance = -0.8f,
                                       .contact = 0.6f,
                                       .lift = 0.08f,
                                       .armSwing = 0.1f,
                                       .carriage = stance,
                                       .stepSound = CoreSe::EnemyStep}));
        once(moves.turnA, turning(stance, -kHalfPi));
        once(moves.turnB, turning(stance, kHalfPi));
        once(moves.side0, hop({-0.8f, 0, 0}, 20));
        once(moves.side1, hop({0.8f, 0, 0}, 20));
    }
    const Em00MoveSet& weapon = kEm00WeaponMoves;
    for (const u32 word : {weapon.idle, weapon.walk, weapon.run, weapon.stepBack, weapon.side0, weapon.side1}) {
        once(word, breathing(stance, 60));
    }
    addRoomScenes(once);
    for (s32 type = 0; type <= static_cast<s32>(EM00_PLMOT_TYPE::Last); ++type) {
        once(em00PlMotionWord(EM00_PLMOT_TYPE{type}, true), heroHoldClip(type));
        once(em00PlMotionWord(EM00_PLMOT_TYPE{type}, false), lying(false, 40));
    }
}

// The blows that the strikes take turns with, so that a kind's moves do not all look alike.
constexpr Blow kLightBlows[] = {Blow::Jab, Blow::Cross, Blow::Hook, Blow::BodyBlow, Blow::FrontKick, Blow::Sweep};
constexpr Blow kHeavyBlows[] = {Blow::Uppercut, Blow::Hammer, Blow::Roundhouse, Blow::RisingKick};

// One blow: he is open to a counter-hit until it comes, hits with set A, with set B after it where the move has a
// second part (or a swing, shot or throw cue), and may follow up once it is over.
// `reach`: how many frames a hit window stays open either side of the blow.
Clip strike(Blow blow, u16 firstHit, bool setB, u16 reach = 1) {
    const Flurry flurry{.blows = {blow}, .firstHit = firstHit, .recovery = static_cast<u16>(firstHit + 14)};
    const u16 hit = flurry.hitFrame(0);
    Clip clip = striking(flurry)
                    .window(CounterHit, 0, static_cast<u16>(hit - 1))
                    .window(HitA, static_cast<u16>(hit - reach), static_cast<u16>(hit + reach));
    if (setB) {
        clip.window(HitB, static_cast<u16>(hit + 4 - reach), static_cast<u16>(hit + 4 + reach));
    }
    return clip.window(Cancel, static_cast<u16>(hit + (setB ? 9 : 6)));
}

// The clips whose windows the actions time to a frame.
struct TimedWindow {
    u32 word;
    Em00Window bits;
    u16 frames;
};
constexpr TimedWindow kTimedWindows[] = {
    {2135, Airborne, 25}, {2155, Airborne, 11}, {2157, Airborne, 14},
    {2159, Airborne, 17}, {2161, Airborne, 19}, {3536, NoInterrupt, 17},
};

const TimedWindow* timedWindowOf(u32 word) {
    const auto found = std::ranges::find(kTimedWindows, word, &TimedWindow::word);
    return found == std::end(kTimedWindows) ? nullptr : found;
}

// A leap in a window of its own: crouch, lean off, rise to `top` and come down at `end` (root offsets).
Clip timedLeap(const TimedWindow& timed, const cVec& lean, const cVec& top, const cVec& end) {
    const u16 lands = static_cast<u16>(timed.frames + 4);
    return keyed({{0, crouched()},
                  {4, guard().shifted(lean), Ease::Linear},
                  {static_cast<u16>(4 + timed.frames / 2), armsRaised().moved(top)},
                  {lands, crouched().moved(end), Ease::Fall},
                  {static_cast<u16>(lands + 10), guard().moved(end)}})
        .window(timed.bits, 4, static_cast<u16>(4 + timed.frames - 1));
}

Clip leap(u32 word) {
    if (const TimedWindow* timed = timedWindowOf(word)) {
        return timedLeap(*timed, {0, 0.3f, 0.4f}, {0, 1.0f, 1.2f}, {0, 0, 2.4f})
            .window(Cancel, static_cast<u16>(timed->frames + 10));
    }
    return hop({0, 0, 2.0f}, 32).window(Airborne, 5, 19).window(Cancel, 26);
}

// The tower's climbs by place above the leader: up a storey each, in the window that the action carries him across.
Clip climb(u32 word) {
    constexpr u32 kFirstClimb = 2155;
    constexpr f32 kStorey = 1.5f;
    const f32 height = kStorey * static_cast<f32>((word - kFirstClimb) / 2 + 1);
    const TimedWindow* timed = timedWindowOf(word);
    if (!timed) {
        throw std::logic_error("a climb without its window");
    }
    return timedLeap(*timed, {0, 0.3f, 0}, {0, height + 0.6f, 0}, {0, height, 0});
}

// How far a fall out of the air carries him: further down than any hover height, so that he meets the ground.
constexpr f32 kFallDrop = 8;

Clip actionClip(Em00ClipShape shape, u32 word) {
    const Pose stance = guard();
    const std::size_t pick = word / 2;
    switch (shape) {
        case Em00ClipShape::Idle: return breathing(stance, 60);
        case Em00ClipShape::Lie: return lying(true, 60);
        case Em00ClipShape::Pose:
            return gesture(stance, pick % 2 == 0 ? armsRaised() : stance.torso(-0.25f).twist(0.3f), 40)
                .window(Cancel, 32);
        case Em00ClipShape::Walk: return striding(walkingGait());
        case Em00ClipShape::Run: return striding(runningGait());
        case Em00ClipShape::Hop:
            return hop({pick % 2 == 0 ? -0.9f : 0.9f, 0, pick % 3 == 0 ? -0.6f : 0}, 22).window(Cancel, 16);
        case Em00ClipShape::Sway:
            return gesture(stance, stance.shifted({pick % 2 == 0 ? -0.25f : 0.25f, -0.15f, -0.1f}).torso(0.3f), 24)
                .window(Cancel, 18);
        case Em00ClipShape::Strike:
        case Em00ClipShape::StrikeTwo:
            return strike(kLightBlows[pick % std::size(kLightBlows)], 12, shape == Em00ClipShape::StrikeTwo);
        case Em00ClipShape::Kick: {
            // In place, so that he stays over the one he kicks.
            constexpr u16 kHit = 12;
            Clip clip = striking({.blows = {Blow::FrontKick}, .firstHit = kHit, .advance = 0, .recovery = kHit + 14})
                            .window(HitA, kHit - 1, kHit + 1)
                            .window(Cancel, kHit + 6);
            clip.repeat = MotionWriter::Loop;
            return clip;
        }
        case Em00ClipShape::Heavy:
        case Em00ClipShape::HeavyTwo:
            return strike(kHeavyBlows[pick % std::size(kHeavyBlows)], 18, shape == Em00ClipShape::HeavyTwo);
        case Em00ClipShape::Shot:
        case Em00ClipShape::ShotTwo:
            return strike(kLightBlows[pick % std::size(kLightBlows)], 12, shape == Em00ClipShape::ShotTwo, 0);
        case Em00ClipShape::HeavyShot: return strike(kHeavyBlows[pick % std::size(kHeavyBlows)], 18, false, 0);
        case Em00ClipShape::Lunge: return hop({0, 0, 1.6f}, 26).window(HitA | HitB, 8, 13).window(Cancel, 20);
        case Em00ClipShape::Hold:
            return gesture(stance, crouched(), 48)
                .window(HitA, 12, 13)
                .window(HitA, 24, 25)
                .window(HitB, 30, 31)
                .window(Cancel, 36, 38);
        case Em00ClipShape::Pair:
            return strike(kLightBlows[pick % std::size(kLightBlows)], 12, true).window(NoInterrupt, 0, 24);
        case Em00ClipShape::Leap: return leap(word);
        case Em00ClipShape::Climb: return climb(word);
        case Em00ClipShape::Duck: return breathing(crouched(), 30).window(Lying, 0);
        case Em00ClipShape::Block:
            return gesture(stance, stance.bothHands({0.12f, 1.55f, 0.2f}), 20).window(Cancel, 14);
        case Em00ClipShape::Fall:
            return keyed({{0, armsRaised()}, {40, crouched().moved({0, -kFallDrop, 0}), Ease::Fall}});
        case Em00ClipShape::TurnRight: return turning(stance, -kHalfPi);
        case Em00ClipShape::TurnLeft: return turning(stance, kHalfPi);
    }
    return breathing(stance, 60);
}

bool attackShape(Em00ClipShape shape) {
    switch (shape) {
        case Em00ClipShape::Strike:
        case Em00ClipShape::Kick:
        case Em00ClipShape::StrikeTwo:
        case Em00ClipShape::Heavy:
        case Em00ClipShape::HeavyTwo:
        case Em00ClipShape::Shot:
        case Em00ClipShape::ShotTwo:
        case Em00ClipShape::HeavyShot:
        case Em00ClipShape::Pair:
        case Em00ClipShape::Lunge: return true;
        default: return false;
    }
}

// The normal actions' motions. A sequence goes at the word after each motion and at the words that the actions name;
// the attacks also get the sequence that game level 5 looks for two words on, where that word holds no motion.
void addActionMotions(PackageWriter& package, f32 size) {
    std::vector<u32> motions;
    for (const Em00ActionMotions& row : em00ActionMotions()) {
        motions.insert(motions.end(), row.words.begin(), row.words.end());
    }
    const auto isMotion = [&](u32 word) { return std::ranges::count(motions, word) != 0; };
    for (const Em00ActionMotions& row : em00ActionMotions()) {
        for (const u32 word : row.words) {
            const Clip clip = actionClip(row.shape, word);
            const Blob cues = writeSequence(clip.cues);
            if (!isMotion(word + 1)) {
                package.set(word + 1, "SEQ", cues);
            }
            if (attackShape(row.shape) && !isMotion(word + 2)) {
                package.set(word + 2, "SEQ", cues);
            }
            for (const Em00NamedSequence& named : em00NamedSequences()) {
                if (named.motion == word && !isMotion(named.sequence)) {
                    package.set(named.sequence, "SEQ", cues);
                }
            }
        }
    }
    // A sequence named for one of the side steps: the pair swing that the partner may not cut short.
    for (const Em00NamedSequence& named : em00NamedSequences()) {
        if (!isMotion(named.motion)) {
            package.set(named.sequence, "SEQ", writeSequence(actionClip(Em00ClipShape::Pair, named.motion).cues));
        }
    }
    for (const Em00ActionMotions& row : em00ActionMotions()) {
        for (const u32 word : row.words) {
            package.set(word, "MOT", bake(actionClip(row.shape, word), size));
        }
    }
}

Look lookOf(eObjId kind) {
    const u8 n = static_cast<u8>(kind & 0x3f);
    const auto shade = [&](u8 base, u8 step) { return static_cast<u8>(base + (n * step) % 120); };
    return {.skin = {static_cast<u8>(200 - (n % 5) * 18), static_cast<u8>(150 - (n % 5) * 14), 110},
            .hair = {shade(20, 7), shade(16, 5), 14},
            .jacket = {shade(60, 37), shade(40, 23), shade(50, 53)},
            .shirt = {200, 196, 180},
            .trousers = {shade(30, 11), shade(30, 13), shade(40, 17)},
            .accent = {shade(120, 29), 40, 30},
            .chest = 1.0f + (n % 3) * 0.08f,
            .waist = 1.0f + (n % 4) * 0.05f,
            .hairCut = static_cast<Hair>(n % 4),
            .hat = static_cast<Hat>((n / 4) % 4),
            .sleeves = n % 2 == 0,
            .fighter = true};
}

// The outfit and its alternate, which the texture exchange swaps in.
Blob wardrobe(eObjId kind) {
    Look look = lookOf(kind);
    std::vector<Texture> textures;
    for (const char* name : {"body", "second", "third"}) {
        textures.push_back({.image = humanTexture(look), .name = name});
        look.jacket = {look.jacket.b, look.jacket.r, look.jacket.g};
    }
    return writeTm3(textures);
}

// The part that a rider hangs on, where his feet go: the gunner stands on his bearer's shoulders, the passenger
// sits on her bearer's back. The parts between the skeleton's last and the seat follow the chest.
struct RiderSeat {
    eObjId owner;
    u8 part;
    cVec at;
};
constexpr RiderSeat kRiderSeats[] = {
    {0x264, 38, {0, 1.5f, -0.12f}},
    {0x265, 32, {0, 1.1f, -0.3f}},
};

// The final boss is drawn twenty times his model's size: his model is a small figure, so that he stands some seven
// units tall, with the hands that his riders hold on to, and that blows find, low enough to be reached.
constexpr eObjId kFinalBoss = 0x26a;
constexpr f32 kFinalBossSize = 0.2f;

f32 modelSize(eObjId objId) {
    return objId == kFinalBoss ? kFinalBossSize : 1;
}

Blob ownerModel(eObjId kind) {
    const auto seat = std::ranges::find(kRiderSeats, kind, &RiderSeat::owner);
    if (seat == std::end(kRiderSeats)) {
        return humanModelOfSize(lookOf(kind), modelSize(kind));
    }
    Skeleton bones = humanSkeleton();
    while (bones.parts().size() < seat->part) {
        bones.add(bones.position(joint::kChest), joint::kChest);
    }
    bones.add(seat->at, joint::kChest);
    return writeModel(humanMeshes(lookOf(kind)), bones);
}

// The effects that the riders start, in the block that their owner registers under his own type (88 + the kind's low
// byte): the gunner's muzzle flashes and recoil on the gun, and the shooting rider's aura, scaled by his size.
bool addRiderEffects(EffectBlockWriter& block, eObjId owner) {
    constexpr cVec kMuzzle{0, 0.05f, 0.35f};
    constexpr cVec kFlash{1.6f, 1.2f, 0.5f};
    constexpr cVec kSmoke{0.55f, 0.55f, 0.6f};
    constexpr cVec kAura{1.2f, 0.8f, 0.35f};
    if (owner == 0x264) {
        const Recipe spark = Recipe(Art::Glint, 4).on().at(kMuzzle).size(0.2f, 0.35f).tumbling().tint(kFlash).fading();
        block.effect(30, {Recipe(spark).every(3, 30)})
            .effect(31, {Recipe(Art::Burst, 6).on().at(kMuzzle).size(0.25f, 0.5f).tumbling().tint(kFlash).fading()})
            .effect(28, {Recipe(Art::Puff, 24)
                             .on()
                             .at(kMuzzle, {0.05f, 0.05f, 0.05f})
                             .count(3)
                             .mixed()
                             .size(0.1f, 0.35f)
                             .thrown(V0101, 0.01f, 0.5f)
                             .tint(kSmoke)
                             .fading(0.5f)});
    } else if (owner == 0x26a) {
        block.effect(
            1, {Recipe(Art::Glow, Recipe::kEndless).on().at({0, 0.5f, 0}).pulsing(0.9f, 1.2f).tint(kAura).opacity(0.5f),
                Recipe(Art::Glint, 40)
                    .every(8)
                    .on()
                    .at({0, 0.4f, 0}, {0.3f, 0.3f, 0.3f})
                    .thrown(V0101, 0.01f)
                    .size(0.08f, 0.02f)
                    .tint(kAura)
                    .fading(1, 0.2f)});
    } else {
        return false;
    }
    return true;
}

}  // namespace

void addMainEnemies(SampleDisc& disc) {
    const auto motionsOfSize = [](f32 size) {
        PackageWriter motions;
        addActionMotions(motions, size);
        addMovements(motions, size);
        addReactions(motions, size);
        return motions;
    };
    const PackageWriter motions = motionsOfSize(1);
    const PackageWriter finalBossMotions = motionsOfSize(kFinalBossSize);
    const Blob effects = mainEnemyKindEffects();
    const Blob exchange = writeTextureExchange({{{"body", 1}}, {{"body", 2}}, {{"body", 1}}, {{"body", 2}}});
    static_assert(Em00Kinds::kOwnLookSet == 3);
    for (const AppearanceList& list : kAppearanceLists) {
        if (!Em00Kinds::kObjIds.has(list.objId)) {
            continue;
        }
        PackageWriter package = modelSize(list.objId) == 1 ? motions : finalBossMotions;
        for (const eObjId kind : list.kinds) {
            if (kind != 0) {
                package.add("MD", ownerModel(kind)).add("TM3", wardrobe(kind));
            }
        }
        package.add("TXE", exchange);
        // The first block, which every kind registers under its group's type: the effects that the kinds start
        // themselves, beside those of the shots that they fire and of the riders that they carry, which take the ids
        // that they share; the second, for the kinds that register two.
        std::vector<eEffDataType> types;
        for (const eObjId kind : list.kinds) {
            if (kind != 0 && kind != AppearanceList::kOthers && em00Kind(kind).effectId != 0) {
                types.push_back(eEffDataType{em00Kind(kind).effectId});
            }
        }
        EffectBlockWriter first;
        addMainEnemyKindEffects(first);
        addShotEffects(first, types);
        addRiderEffects(first, list.objId);
        package.add("EFF", first.build());
        package.add("EFF", effects);
        disc.addObjectFile(list.objId, package.build());
    }
}

}  // namespace disc
