// The hero's files: one for each costume, and the coat tails of each pair of costumes.
#include "core/flow/resident_data.h"
#include "disc/sample/figure/clips.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/sample_disc.h"
#include "player/costume_chains.h"
#include "player/pl_motions.h"
#include "player/skill_table.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

using enum PlWindow;

constexpr u32 kCostumeCount = 8;
constexpr u32 kSummonedObjectWord = 196;
// addSkills gives these skills a chargedAttack with their first blow, in place of the full flurry.
constexpr PL_SKILL kChargingSkills[] = {46, 68, 85, 99, 110, 111, 112, 113};
constexpr Flags<PlWindow> kOpenHands = RightHandA | LeftHandA;

// Frames after a move's committed part (its last hit, for a blow) that another attack may cut in.
constexpr u16 kAttackAfter = 4;
// A skill's blow gives way to the next press as soon as its last hit's two frames are over, so that a press which
// comes as the blow lands, as a player taps again every 8 or 10 frames, is still kept when the next blow may start.
constexpr u16 kComboFollowOn = 2;

// The cancel windows that follow the part of a move that he is committed to.
Clip cancellableAfter(Clip clip, u16 frame, u16 attackAfter = kAttackAfter) {
    // Dodging comes back first and walking last, unless attackAfter is changed to reorder them.
    // After a hit at frame 8 with the default attackAfter, the windows start at 10, 12 and 18;
    // with kComboFollowOn the attack window starts at 10 as well.
    return clip.window(DodgeCancel, frame + 2).window(AttackCancel, frame + attackAfter).window(MoveCancel, frame + 10);
}

// A move whose event happens at one frame.
Clip withCue(Clip clip, u16 frame) {
    // The event is marked with HitA, even where the move strikes nobody. The cancel windows count
    // from the second of its two frames, so a cue at 14 gives 17, 19 and 25.
    return cancellableAfter(clip.window(HitA, frame, frame + 1), frame + 1);
}

// Gives each blow a two-frame hit window and opens the cancel windows after the last one. With
// lastHitIsB, a flurry of three raises HitA, HitA and HitB; a single blow raises just HitB.
Clip attack(const Flurry& flurry, bool lastHitIsB = false, u16 attackAfter = kAttackAfter) {
    Clip clip = striking(flurry);
    for (std::size_t index = 0; index < flurry.blows.size(); ++index) {
        const bool useB = lastHitIsB && index + 1 == flurry.blows.size();
        // The call changes the clip in place, so its result can be dropped here.
        clip.window(useB ? HitB : HitA, flurry.hitFrame(index), flurry.hitFrame(index) + 1);
    }
    return cancellableAfter(clip, flurry.lastHit(), attackAfter);
}

Clip attack(Blow blow, u16 hitFrame = 8, f32 advance = 0.15f) {
    // The braces build a Flurry of one blow, which picks the other overload.
    return attack({{blow}, hitFrame, advance});
}

// He winds up early and holds that pose while the button is down.
Clip chargedAttack(Blow blow, u16 attackAfter) {
    constexpr u16 kHit = 14;
    // The Charge window lies inside the held pose, which is reached between frames 6 and 7 and
    // lasts until frame 11. Moving the hit or the 1.7 below means checking that this still holds.
    Clip clip = attack({{blow}, kHit, 0.4f}, false, attackAfter).window(Charge, 7, 8);
    // The old function is captured by value because the new one takes its place in the same clip;
    // calling clip.poseAt from inside would call itself.
    clip.poseAt = [plain = clip.poseAt](f32 frame) {
        // Before frame 11 time runs 1.7 times as fast but stops at pose 11: frame 4 shows pose
        // 6.8, and frame 7 would show 11.9 and is held at 11. From frame 11 on the plain poses
        // follow, so there is no jump where the two meet.
        return plain(frame < kHit - 3 ? std::min(frame * 1.7f, kHit - 3.0f) : frame);
    };
    return clip;
}

// Blows that suit what the skill's hit shape reaches. The motion word varies the choice.
Blow blowOf(const SkillRow& skill, u32 hit) {
    using enum Blow;
    // Adding the hit number makes neighbouring hits of a flurry take different blows from the
    // list. For motion 40 and three choices, hit 0 takes index 10 % 3 = 1 and hit 1 takes index 2.
    const auto among = [&](std::initializer_list<Blow> blows) {
        return blows.begin()[(skill.motion / 4 + hit) % blows.size()];
    };
    switch (skill.setA.shape) {
        case 0: return skill.setA.kind == 7 ? among({Cross, Hook, Jab}) : among({BodyBlow, Hook, Hammer});
        case 1:
        case 2:
        case 3: return Sweep;
        case 4: return among({BodyBlow, FrontKick});
        case 10: return Uppercut;
        case 11:
        case 12: return RisingKick;
        default: return among({Roundhouse, FrontKick});
    }
}

void addSkills(PackageWriter& package) {
    for (PL_SKILL number = 0; number < kSkillCount; ++number) {
        const SkillRow& skill = kSkills[number];
        // Skills that share a motion share its blows, so the first of them decides.
        const SkillRow& first = *std::ranges::find(kSkills, skill.motion, &SkillRow::motion);
        // The timing comes from the first row with this motion too, so that skills which share it
        // strike at the same frame. A startFrame of 2 gives a first hit at 8 for shape 0 and at 11
        // for the others.
        Flurry flurry{.firstHit = static_cast<u16>(first.startFrame + (first.setA.shape == 0 ? 6 : 9))};
        // The number of blows comes from the skill's own row of powers and ends at the first zero.
        // The limit is tested before the table is read, which keeps a full row from being read
        // past its end.
        for (u32 hit = 0; hit < kMaxSkillHits && pl_skill_power_tbl[number][hit] != 0; ++hit) {
            flurry.blows.push_back(blowOf(first, hit));
        }
        // A skill whose second set differs in kind or shape lets its last blow raise HitB; if the
        // two match, HitA serves for all blows.
        const bool hasSecondSet = skill.setB.kind != skill.setA.kind || skill.setB.shape != skill.setA.shape;
        // The charged form reads blows[0], so each skill in kChargingSkills needs a power for its
        // first hit. It strikes at its own fixed frame and does not use firstHit.
        Clip clip = std::ranges::count(kChargingSkills, number) ? chargedAttack(flurry.blows[0], kComboFollowOn)
                                                                : attack(flurry, hasSecondSet, kComboFollowOn);
        setClip(package, {skill.motion, skill.sequence}, clip);
        // The heated version shares the motion and differs in its sequence alone. The speed is
        // added after setClip has written the normal sequence, which must not get it, and equal
        // sequence words are skipped so that the normal one is not replaced.
        if (skill.heatSequence != skill.sequence) {
            clip.cues.speeds.push_back({.start = 0, .end = 0xffff, .rate = 1.5f});
            package.set(skill.heatSequence, "SEQ", writeSequence(clip.cues));
        }
    }
}

Pose atEase() {
    return blend(Pose(), guard(), 0.45f).bothHands({0.29f, 0.96f, 0.12f});
}

// Standing, walking and turning with a load all start from this pose, so his hands stay put when
// he goes from one to another. The object's own motion in addBorrowedMoves holds it overhead to
// match.
Pose carrying() {
    return armsRaised().hipsAt({0, 0.92f, 0});
}

void addStanding(PackageWriter& package) {
    using namespace PlMotion;
    setClip(package, Stand, breathing(atEase()));
    setClip(package, StandReady, breathing(guard(), 40));
    // The same stance as StandReady, but lower and with a breath of 20 frames in place of 40.
    setClip(package, StandHeated, breathing(guard().shifted({0, -0.04f, 0}), 20).window(CostumeWind, 0));
    setClip(package, FidgetCalm,
            repeatedGesture(atEase(), atEase().head(0, 0.2f, 0.3f), atEase().head(0, 0.2f, -0.3f), 2));
    setClip(
        package, FidgetHeated,
        repeatedGesture(guard(), guard().bothHands({0.25f, 1.3f, 0.3f}), guard().bothHands({0.05f, 1.3f, 0.3f}), 2));
    setClip(package, FidgetAtEnemy,
            gesture(guard(), guard().reach(kLeft, {0.05f, 1.45f, 0.8f}), 45).window(LeftHandB, 8, 36));
    for (const MotionWords words : {StandWithWeapon, StandWithLauncher}) {
        setClip(package, words, breathing(atEase().hand(kRight, {-0.28f, 1.15f, 0.25f})));
    }
    setClip(package, CarryStand.hero, breathing(carrying()).window(kOpenHands, 0));

    const auto aboutTurn = [](const Pose& stance) {
        // The half-way pose is a quarter turn with the right foot lifted, so he steps round and
        // does not spin on the spot.
        const Pose midway = stance.shifted({0, -0.08f, 0}).foot(kRight, {-0.15f, 0.2f, -0.1f}).turned(kHalfPi);
        // Exactly pi would be the same facing as minus pi. Stopping 0.001 short keeps the angle on
        // one side, so the turn goes on in the direction that the half-way pose began.
        return keyed({{0, stance},
                      {5, midway, Ease::Fall},
                      {10, stance.turned(kPi - 0.001f), Ease::Snap},
                      {13, stance.turned(kPi - 0.001f)}});
    };
    setClip(package, StanceTurn,
            aboutTurn(atEase()).sound(9, CoreSe::Step).window(AttackCancel | MoveCancel | DodgeCancel, 11));
    setClip(package, CarryTurn.hero, aboutTurn(carrying()));
}

void addGettingAbout(PackageWriter& package) {
    using namespace PlMotion;
    const Gait walk = walkingGait();
    Gait back = walk;
    // A negative distance makes the same walk travel backwards.
    back.distance = -1.0f;
    Gait sprint = runningGait();
    sprint.frames = 26;
    sprint.distance = 3.5f;
    sprint.carriage = sprint.carriage.body(0.3f);
    setClip(package, Walk, striding(walk));
    setClip(package, BackWalk, striding(back));
    setClip(package, Run, striding(runningGait()));
    setClip(package, Sprint, striding(sprint).window(CostumeWind, 0));

    // Each pass works on its own copy of the gait, so the carrying pose set below does not leak
    // into the plain walks. Running with a load uses the walking gait.
    for (auto [words, gait] : {std::pair{CarryWalk, walk}, {CarryBackWalk, back}, {CarryRun, walk}}) {
        gait.carriage = carrying();
        // A swing would pull his hands away from the load above him.
        gait.armSwing = 0;
        setClip(package, words.hero, striding(gait).window(kOpenHands, 0));
    }

    setClip(package, Dash, hop({0, 0, 2.2f}, 16).window(AttackCancel, 3).window(MoveCancel | DodgeCancel, 10));
    // The last argument is the frame until which he is committed. Here the dodge, attack and walk
    // windows start at 12, 14 and 20 of 22 frames; the shorter side dodges have them at 7, 9 and
    // 15.
    setClip(package, DodgeBack, cancellableAfter(hop({0, 0, -2.4f}, 22), 10));
    setClip(package, DodgeLeft, cancellableAfter(hop({1.6f, 0, 0}, 16), 5));
    setClip(package, DodgeRight, cancellableAfter(hop({-1.6f, 0, 0}, 16), 5));

    // The order must follow Evades, which is read with the same index: to his left, which is plus
    // x, to his right, and back.
    const Pose sways[] = {guard().shifted({0.16f, -0.16f, 0}).torso(0.5f, 0, -0.6f),
                          guard().shifted({-0.16f, -0.16f, 0}).torso(0.5f, -0.4f, 0.6f),
                          guard().shifted({0, -0.06f, -0.16f}).torso(-0.7f, -0.3f)};
    for (std::size_t index = 0; index < std::size(sways); ++index) {
        setClip(package, Evades[index],
                gesture(guard(), sways[index], 15).window(AttackCancel | DodgeCancel, 4).window(MoveCancel, 11));
    }
}

Clip burst() {
    const Pose gathered = guard().shifted({0, -0.22f, 0}).torso(0.7f).twist(0).bothHands({-0.1f, 1.4f, 0.22f});
    const Pose spread = guard().torso(-0.45f).twist(0).head(-0.5f).bothHands({0.68f, 1.6f, -0.05f});
    // He snaps open at frame 14, the same frame as the cue, and the sound leads it by two frames.
    // The spread pose is then held until 24, though an attack may already cut in at 19.
    return withCue(keyed({{0, guard()}, {10, gathered}, {14, spread, Ease::Snap}, {24, spread}, {34, guard()}}), 14)
        .sound(12, CoreSe::HeatBurst);
}

void addFighting(PackageWriter& package) {
    using namespace PlMotion;
    using enum Blow;
    setClip(package, HeatStart, burst());
    setClip(package, HeatEnd, withCue(gesture(guard(), atEase().torso(0.4f).head(0.4f), 30), 4));
    const Pose beckoning = atEase().head(-0.2f);
    setClip(package, Taunts[0],
            withCue(repeatedGesture(atEase(), beckoning.hand(kLeft, {0.15f, 1.35f, 0.55f}),
                                    beckoning.hand(kLeft, {0.15f, 1.5f, 0.3f}), 2),
                    22)
                .window(LeftHandA, 4, 30)
                .sound(10, CoreSe::Taunt));
    setClip(package, Taunts[1],
            withCue(gesture(atEase(), beckoning.torso(-0.25f).bothHands({0.65f, 1.25f, 0.2f}), 42), 24)
                .window(kOpenHands, 6, 34)
                .sound(12, CoreSe::Taunt));

    // In the three dash attacks Boost ends three frames before the hit: 6 and 9 here, 9 and 12 for
    // the kick. Change the hit frame and the window together.
    setClip(package, DashPunch, attack(Cross, 9, 1.4f).window(Boost, 2, 6));
    setClip(package, DashKick, attack(FrontKick, 12, 1.6f).window(Boost, 5, 9));
    setClip(package, DashSlide, attack(Sweep, 9, 1.8f).window(Boost, 2, 6));
    setClip(package, EvadeCounter, attack(Sweep));
    setClip(package, ChargeAttack, chargedAttack(Hammer, kAttackAfter));
    // Both the motions and the blows have a RisingKick, so each is written with its full name.
    setClip(package, PlMotion::RisingKick, attack(Blow::RisingKick));
    setClip(package, UpwardStrike, attack(Uppercut, 10).window(SlowMotion, 4, 10));
    setClip(package, UpwardLauncher, attack(Blow::RisingKick, 10).window(SlowMotion, 4, 10));
    // The negative advance moves him backwards, towards whoever he strikes, and the slow motion
    // ends one frame before the hit at 10.
    setClip(package, StrikeBehind, attack(Hook, 10, -0.3f).window(SlowMotion, 2, 9));
    setClip(package, StrikeBehindTurning, attack(Roundhouse, 10).window(SlowMotion, 2, 9));
    setClip(package, CannonReflect, attack(Hook, 6, 0));

    // A punch is built just to borrow two of its poses: frame 5, three frames before the hit, and
    // frame 8, the hit itself. All the pummelling clips are keyed from these two.
    const Clip punch = striking({{GroundPunch}, 8, 0});
    const Pose raised = punch.poseAt(5);
    const Pose struck = punch.poseAt(8);
    // It ends on the struck pose, where each of the repeated blows below starts and ends and from
    // which PummelEnd rises, so the clips can follow one another without a jump.
    setClip(package, PummelStart,
            keyed({{0, guard()}, {7, raised}, {10, struck, Ease::Fall}, {14, struck}}).window(HitA, 10, 11));
    setClip(package, PummelEnd, cancellableAfter(transition(struck, guard(), 16), 4));
    for (const MotionWords words : {PummelNeutral, PummelForward, PummelBack}) {
        // Six sequences in a row, from words.sequence on, play the one motion at rising rates: 1
        // for speed 0, 1.6 for speed 2 and 2.5 for speed 5.
        for (u32 speed = 0; speed < 6; ++speed) {
            // The clip is built afresh for each speed; otherwise the speed entries of earlier
            // passes would pile up in it.
            Clip clip = keyed({{0, struck}, {8, raised}, {11, struck, Ease::Fall}, {14, struck}}).window(HitA, 11, 12);
            clip.cues.speeds.push_back({.start = 0, .end = 0xffff, .rate = 1 + 0.3f * static_cast<f32>(speed)});
            setClip(package, {words.motion, words.sequence + speed}, clip);
        }
    }
}

void addBeingHit(PackageWriter& package) {
    using namespace PlMotion;
    // The index is also the Flinch value, so the table of motions must be in the order of that
    // enum. The same holds for the medium flinches.
    for (u8 way = 0; way < std::size(LightFlinches); ++way) {
        setClip(package, LightFlinches[way], flinching(guard(), Flinch{way}, 0.55f, 12));
    }
    for (u8 way = 0; way < std::size(MediumFlinches); ++way) {
        setClip(package, MediumFlinches[way], flinching(guard(), Flinch{way}, 1, 20).window(AttackCancel, 14));
    }
    setClip(package, Stagger, cancellableAfter(flinching(guard(), Flinch::Back, 1.2f, 30), 16));
    // He has been turned away from his attacker, so he is thrown forward.
    f32 distance = 1.6f;
    for (const MotionWords words : KnockDowns) {
        // The distance grows before it is used, so the first knock-down throws him 1.8 and each
        // later one 0.2 further. Airborne ends and Lying begins at kFallLands, and MoveCancel
        // closes two frames earlier, so he cannot walk out of the landing.
        setClip(package, words,
                falling(guard(), distance += 0.2f, 44)
                    .window(MoveCancel, 4, kFallLands - 2)
                    .window(Airborne, 0, kFallLands)
                    .window(Lying | NoFootFit, kFallLands));
    }
    // Lying lasts through the first 8 frames of getting up, and he can act again from frame 20 of
    // 26.
    setClip(package, GetUp,
            gettingUp(guard(), 26).window(Lying | NoFootFit, 0, 8).window(AttackCancel | MoveCancel | DodgeCancel, 20));

    const Clip sweep = striking({{Blow::Sweep}, 8, 0});
    // It starts from the pose on the ground and borrows the wind-up and the hit of a sweep. The
    // cue at 12 comes just before the struck pose at 13, and the cancel windows start at 15, 17
    // and 23.
    setClip(package, GetUpAttack,
            withCue(keyed({{0, lyingOnFace()}, {9, sweep.poseAt(5)}, {13, sweep.poseAt(8)}, {28, guard()}}), 12)
                .sound(10, CoreSe::HeavySwing));
    const Pose jolted = armsRaised().bothHands({0.6f, 1.7f, 0});
    setClip(package, BigShock,
            repeatedGesture(guard(), jolted.torso(-0.4f, 0.3f), jolted.torso(0.1f, -0.3f), 4).window(kOpenHands, 0));
    const Pose swaying = Pose().hipsAt({0.07f, 0.92f, 0}).torso(0.3f, 0.2f, 0.3f).head(0.3f, 0, 0.4f);
    setClip(package, Dizzy, looping(swaying, swaying.mirrored(), 36).window(kOpenHands, 0));
    // No cancel window is given, as he does not get up from this one.
    setClip(package, Collapse, collapsing(guard(), 70).window(Lying | NoFootFit, 20));
}

Clip leap() {
    const Pose flying =
        crouched().hipsAt({0, 1.5f, 0}).foot(kRight, {-0.15f, 1.0f, 0}).foot(kLeft, {0.15f, 1.1f, 0.2f});
    // Airborne covers frames 15 to 32, from the crouch before the jump to just before the landing
    // at 33. The hit and the sound both fall on that landing, and the cancel windows start at 36,
    // 38 and 44.
    return withCue(keyed({{0, guard()},
                          {15, crouched()},
                          {24, flying, Ease::Snap},
                          {33, crouched(), Ease::Fall},
                          {46, guard()}}),
                   33)
        .window(Airborne, 15, 32)
        .sound(33, CoreSe::Landing);
}

// A reel move slows the enemies down from a little before its first hit to a little after its last.
Clip reelMove(Clip clip) {
    // The starting values are the wrong way round on purpose: if no hit window is found, first
    // stays above last and the clip is returned unchanged.
    u16 first = 0xffff;
    u16 last = 0;
    for (const auto& window : clip.cues.windows) {
        if (Flags<PlWindow>::fromWord(static_cast<u16>(window.bits)).has(HitA | HitB)) {
            first = std::min(first, window.start);
            last = std::max(last, window.end);
        }
    }
    if (first > last) {
        return clip;
    }
    // A hit window of 10 to 11 gives slow motion from 6 to 14, and the leap's 33 to 34 gives 29 to
    // 37. A start below 4 would wrap round to a huge unsigned frame, so it becomes 0.
    return clip.window(SlowMotion, first > 4 ? first - 4 : 0, last + 3);
}

// The moves with weapons, objects, the reel and the scenery borrow the clip that is nearest to their role.
void addBorrowedMoves(PackageWriter& package) {
    const Clip ponder = gesture(guard(), guard().twist(0).hand(kRight, {-0.2f, 1.7f, 0.25f}), 66);
    const Clip pose = gesture(guard(), atEase(), 30);
    // Each row gives one clip to a list of motion and sequence words. One row takes just the
    // length and poses of leap and leaves its windows and sound behind, because it has its own
    // windows at 30 and 40.
    const std::pair<Clip, std::vector<MotionWords>> roles[] = {
        {attack(Blow::Hook, 10), {{237}, {237, 239}, {579}, {585}}},
        {attack(Blow::Hammer, 14), {{240}, {240, 242}, {581}, {587}, {217}}},
        {attack(Blow::Cross, 10), {{243}, {560}, {583}, {589}, {276}, {276, 278}, {297}, {554}}},
        {withCue(gesture(guard(), crouched(), 24), 10), {{246}, {562}, {215}, {440}, {564}}},
        {burst(), {{8}, {540}, {28}, {28, 30}, {165}, {165, 167}, {224}, {385}, {50}, {50, 52}}},
        {attack({{Blow::Jab, Blow::Cross, Blow::Uppercut}}, true),
         {{176}, {197, 199}, {508}, {510}, {518}, {520}, {522}, {512}, {514}, {516}, {423}, {425}, {427}}},
        {attack(Blow::Roundhouse, 14), {{53}, {53, 55}, {103}, {389}, {112}, {134}, {387}}},
        {leap(), {PlMotion::Leap, {131}, {131, 133}}},
        {gesture(guard(), armsRaised().hipsAt({0, 1.05f, 0.1f}), 28), {{305}}},
        // Off the ledge and down; the landing test runs from the moment he leaves it.
        {hop({0, -1.3f, 0.8f}, 30).window(AttackCancel, 8), {{307}}},
        {transition(crouched(), guard(), 16).sound(0, CoreSe::Landing), {{309}}},
        {Clip{leap().lastFrame, MotionWriter::Once, leap().poseAt}.window(AttackCancel, 30, 34).window(HitA, 40, 41),
         {{556}}},
        {Clip(ponder).window(SlowMotion, 8, 18), {{136}, {138}}},
        {cancellableAfter(ponder, 16), {PlMotion::FaceTarget}},
        {pose, {{558}, {597}, {566}, {568}, {570}, {572}, {574}, PlMotion::HandOver, PlMotion::TakeBack}},
    };
    for (const auto& [clip, wordPairs] : roles) {
        for (const MotionWords words : wordPairs) {
            setClip(package, words, clip);
        }
    }

    // The reel moves slow the enemies round their hits; two of them also hold them back.
    const std::pair<Clip, std::vector<MotionWords>> reelMoves[] = {
        {reelMove(attack(Blow::Cross, 10)), {{276}, {276, 278}, {297}}},
        {reelMove(attack(Blow::Cross, 10)).window(Boost, 8, 14), {{554}}},
        {reelMove(burst()), {{8}, {540}, {28}, {28, 30}, {165}, {165, 167}, {224}, {50}, {50, 52}}},
        {reelMove(burst()).window(Boost, 10, 20), {{385}}},
        {reelMove(attack({{Blow::Jab, Blow::Cross, Blow::Uppercut}}, true)),
         {{176}, {197, 199}, {508}, {510}, {518}, {520}, {522}}},
        {reelMove(attack(Blow::Roundhouse, 14)), {{53}, {53, 55}, {103}, {389}, {112}, {134}, {387}}},
        {reelMove(leap()), {{131}, {131, 133}}},
    };
    // Many of these words were already set from the roles above, without slow motion. This loop
    // must come second so that the slowed clips are the ones that remain.
    for (const auto& [clip, wordPairs] : reelMoves) {
        for (const MotionWords words : wordPairs) {
            setClip(package, words, clip);
        }
    }

    // What he carries rides on his raised hands: a lift brings it up from before his feet, and a throw sends it on
    // forward from there. A weapon that he draws keeps still in his hand.
    using namespace PlMotion;
    // The three object motions meet at this point: a lift ends there on its last frame, 24,
    // holding stays there, and a throw starts from it. Moving one end alone would make the object
    // jump.
    constexpr cVec kOverhead{0, 1.9f, 0.05f};
    MotionWriter held(31, MotionWriter::Loop);
    held.move(0, {{0, kOverhead}});
    MotionWriter lifted(25);
    lifted.move(0, {{0, {0, 0, 0.7f}}, {10, {0, 0.3f, 0.55f}}, {24, kOverhead}});
    MotionWriter thrown(31);
    thrown.move(0, {{0, kOverhead}, {8, {0, 1.8f, 0.4f}}});
    // The table keeps pointers to the writers above, which must live until the loop has built
    // them; held is built once for each of its five words.
    const std::pair<MotionWords, const MotionWriter*> objectMotions[] = {
        {CarryStand.object, &held}, {CarryWalk.object, &held}, {CarryBackWalk.object, &held},
        {CarryRun.object, &held},   {CarryTurn.object, &held}, {{222, 229}, &lifted},
        {{442}, &lifted},           {{223, 230}, &thrown},
    };
    for (const auto& [words, motion] : objectMotions) {
        package.set(words.sequence, "SEQ", writeSequence()).set(words.motion, "MOT", motion->build());
    }
    package.set(576, "SEQ", writeSequence()).set(576, "MOT", MotionWriter(31, MotionWriter::Loop).build());
}

// A small package of its own, stored whole as one entry of the hero's package.
Blob summonedObject() {
    Surface tub;
    tub.cylinder({0, 0.2f, 0}, {}, 0.4f, 12);
    return PackageWriter()
        .add("MD", writeModel({{"tub", {tub}}}))
        .add("TM3", writeTm3({{Image(8, 8, {200, 170, 80})}}))
        .build();
}

// Exchange set 0 is the heat mode's; set 1 is what some costumes wear otherwise.
void addBody(PackageWriter& package, const Look& look) {
    Look heated = look;
    // Skin and hair are all that change, so the heated texture still fits the same model.
    heated.skin = look.skin.mixedWith({255, 150, 50}, 0.6f);
    heated.hair = {255, 214, 110};
    // The plain look differs from the normal one by its sleeves. The exchange sets below pick
    // textures by their place in the list, counted from 0: set 0 puts heat, number 1, over body
    // and set 1 puts plain, number 2. Reordering the images would swap them.
    Look plain = look;
    plain.sleeves = true;
    package.set(1, "MD", humanModel(look))
        .set(2, "TM3",
             writeTm3({{.image = humanTexture(look), .name = "body"},
                       {.image = humanTexture(heated), .name = "heat"},
                       {.image = humanTexture(plain), .name = "plain"}}))
        .set(kPlTextureExchangeWord, "TXE", writeTextureExchange({{{"body", 1}}, {{"body", 2}}}));
}

Look heroLook(u32 costume) {
    constexpr Rgba kCoats[] = {{26, 112, 128}, {150, 52, 40}, {224, 218, 200}, {52, 48, 66}};
    Look look{.hair = {52, 36, 30},
              .jacket = kCoats[costume / 2 % std::size(kCoats)],
              .shirt = {236, 228, 208},
              .trousers = {58, 56, 70},
              .shoes = {96, 60, 36},
              .accent = {206, 62, 40},
              .chest = 1.08f,
              .limbs = 1.12f,
              .hairCut = Hair::Spiked,
              .hat = Hat::Headband,
              .sleeves = false,
              .fighter = true};
    // The second of each pair keeps the coat and changes the headband, hair and accent.
    if (costume % 2 != 0) {
        look.hat = Hat::None;
        look.hair = {196, 196, 204};
        look.accent = {214, 176, 84};
    }
    return look;
}

}  // namespace

void addHero(SampleDisc& disc) {
    // One writer serves all the costumes. The motions go in once, and each pass of the loop
    // replaces the body entries under the same words before it builds, so the files differ in
    // their bodies alone.
    PackageWriter package;
    addSkills(package);
    addStanding(package);
    addGettingAbout(package);
    addFighting(package);
    addBeingHit(package);
    addBorrowedMoves(package);
    package.set(kSummonedObjectWord, "DAT", summonedObject());

    for (u32 costume = 0; costume < kCostumeCount; ++costume) {
        const Look look = heroLook(costume);
        addBody(package, look);
        disc.addObjectFile(HeroFileId(costume), package.build());
        // The tails are written once for each pair, under the file number derived from its even
        // costume. They use that look's jacket colour, which the odd costume shares.
        if (costume % 2 == 0) {
            disc.addObjectFile(
                HeroSecondFileId(HeroFileId(costume)),
                garmentPackage(kCostumeChains[costume / 2].lists, {look.jacket, {214, 176, 84}, 0.52f, 4.2f}));
        }
    }
}

}  // namespace disc
