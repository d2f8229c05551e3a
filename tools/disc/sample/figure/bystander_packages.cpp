// The bystanders' files: their motions by word, then a model and a texture for each kind that the object id lists.
#include "disc/sample/figure/cast.h"
#include "disc/sample/figure/clips.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/sample_disc.h"
#include "enemy/appearance.h"
#include "enemy/bystander/bystander_motions.h"
#include "enemy/enemy_ids.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

constexpr Rgba kFair{236, 192, 160};
constexpr Rgba kOlive{198, 150, 104};
constexpr Rgba kDark{132, 88, 60};

Pose handsBehind() {
    return Pose().bothHands({0.12f, 0.98f, -0.18f});
}

Pose holdingOut() {
    return Pose().torso(0.2f).hand(kRight, {-0.1f, 1.3f, 0.5f});
}

// Marks the frames in which the figure counts as crouched. The default end of 0xffff lies past the
// last frame of these clips, so without further arguments the window covers the whole clip.
Clip crouchedFor(Clip clip, u16 start = 0, u16 end = 0xffff) {
    return clip.window(BystanderWindow::Crouched, start, end);
}

Clip trembling(const Pose& pose) {
    return looping(pose.shifted({0.008f, 0, 0}), pose.shifted({-0.008f, -0.01f, 0}), 8);
}

// hipsAt() replaces the hip place of `carriage`, so the runs share one height whatever pose they
// are given. A contact of 0.36 is below half the cycle, so both feet are off the ground between
// steps. A `distance` of 2.2 over 22 frames makes 0.1 units a frame.
Clip fleeing(const Pose& carriage, f32 distance) {
    return striding({22, distance, 0.36f, 0.24f, 0.12f, carriage.hipsAt({0, 0.92f, 0.04f}), CoreSe::EnemyStep});
}

// Fills the package for bystanders that move about. The names of the motion words are brought in
// inside the function because the standing set has its own Stand, Flinches and Die. Several clips
// start in the pose in which another ends, so such a pose has to change in both or the figure
// jumps.
PackageWriter bystanderMotions() {
    using namespace Ema2Motion;
    const Pose rest;
    PackageWriter package;
    setClip(package, Stand, breathing(rest, 80));
    setClip(package, Cower, crouchedFor(trembling(cowering())));
    // The windows follow the change of pose: standing up counts as crouched up to frame 12 of 24,
    // and ducking from frame 7 of 14, half way in both.
    setClip(package, StandUp, crouchedFor(transition(cowering(), rest, 24), 0, 12));
    setClip(package, Duck, crouchedFor(transition(rest, cowering(), 14), 7));
    setClip(package, Run, fleeing(runningGait().carriage, 2.2f));
    setClip(package, RunScared, fleeing(armsRaised().bothHands({0.35f, 1.75f, 0.1f}), 2.2f));
    setClip(package, RunHurt, fleeing(rest.torso(0.45f).bothHands({0.08f, 1.1f, 0.17f}), 1.6f));
    setClip(package, Stumble, gesture(rest, crouched().body(0.9f).bothHands({0.3f, 1.5f, 0.45f}), 30));

    setClip(package, Flinches[0], flinching(rest, Flinch::Back, 1, 18));
    setClip(package, Flinches[1], flinching(rest, Flinch::Doubled, 1, 18));
    setClip(package, CrouchedFlinches[0], crouchedFor(gesture(cowering(), cowering().torso(0.2f, 0, 0.4f), 14)));
    setClip(package, CrouchedFlinches[1], crouchedFor(gesture(cowering(), cowering().torso(0.2f, 0, -0.4f), 14)));
    setClip(package, Die, falling(rest, -1.5f, 50));
    setClip(package, DieCrouched, falling(cowering(), -0.7f, 45));
    // collapsing() has fixed keys up to frame 42, so a length of 50 leaves 8 frames of lying
    // still.
    setClip(package, DiePoisoned, collapsing(rest, 50));
    setClip(package, CaptiveFalls, collapsing(armsRaised(), 50));

    // The place in this array picks the word, so the order matters, and HidingPoses needs at least
    // as many entries as there are poses here.
    const Pose hidingPoses[] = {cowering(), crouched().head(-0.3f, 0.9f), crouched().head(-0.3f, -0.9f),
                                rest.bothHands({-0.12f, 1.25f, 0.18f}),
                                rest.torso(0.3f).bothHands({0.06f, 1.6f, 0.16f})};
    for (std::size_t index = 0; index < std::size(hidingPoses); ++index) {
        setClip(package, HidingPoses[index], breathing(hidingPoses[index], 30));
    }

    const Pose waving = rest.hand(kRight, {-0.5f, 1.8f, 0.1f});
    const Clip wave = looping(waving, waving.hand(kRight, {-0.22f, 1.9f, 0.12f}), 18);
    setClip(package, Thank, wave);
    setClip(package, Waves[1], looping(rest.bothHands({0.2f, 1.3f, 0.3f}), rest.bothHands({0.04f, 1.32f, 0.32f}), 12));
    setClip(package, Waves[2], looping(handsBehind(), handsBehind().body(0.3f).torso(0.4f), 60));
    // Offer ends in the pose that HoldOut breathes in and Withdraw starts from. Its cue sits at
    // frame 16 of 24, before the arm is fully out.
    setClip(package, Offer, transition(rest, holdingOut(), 24).window(BystanderWindow::Cue, 16, 16));
    setClip(package, HoldOut, breathing(holdingOut()));
    setClip(package, Withdraw, transition(holdingOut(), rest, 18));
    setClip(package, PressSwitch, gesture(rest, holdingOut(), 30));

    const Pose kissing = handsBehind().torso(0.35f).head(-0.3f);
    setClip(package, Kiss, transition(rest, kissing, 30));
    setClip(package, AfterKiss, transition(kissing, rest, 24));
    // Its 54 frames equal the 30 of Kiss and the 24 of AfterKiss. gesture() holds the pose from
    // frame 18 to 36, so if both figures start together the hero is leaning back at frame 30, when
    // the other has bent forward.
    setClip(package, HeroKissed, gesture(rest, rest.torso(-0.2f).head(0, 0.4f), 54));

    const Pose flailing = armsRaised().torso(0, 0.3f, 0.2f).hand(kLeft, {0.55f, 1.5f, 0.1f});
    setClip(package, Poisoned, breathing(crouched().torso(0.8f).bothHands({0.08f, 1.1f, 0.16f}), 40));
    setClip(package, CryForHelp, looping(armsRaised(), armsRaised().bothHands({0.55f, 1.75f, 0.05f}), 16));
    setClip(package, Struggle, looping(flailing, flailing.mirrored(), 16));
    setClip(package, StruggleHit, flinching(flailing, Flinch::Back, 1, 16));
    setClip(package, Captive, breathing(armsRaised().head(0.6f).bothHands({0.05f, 1.97f, 0})));
    return package.set(kTextureExchangeWord, "TXE", writeTextureExchange({{{"body", 1}}}));
}

PackageWriter standingBystanderMotions() {
    using namespace Ema5Motion;
    PackageWriter package;
    // A slow sway with the head turning from one side to the other. The head is set here, so a
    // head turn that `pose` brings along is lost.
    const auto idling = [](const Pose& pose) {
        return looping(pose.shifted({0.025f, 0, 0}).head(0, 0.3f), pose.shifted({-0.025f, -0.01f, 0}).head(0, -0.3f),
                       150);
    };
    setClip(package, Stand, idling(Pose()));
    setClip(package, StandWoman, idling(handsBehind()));
    setClip(package, Flinches[0], flinching({}, Flinch::Left, 1, 18));
    setClip(package, Flinches[1], flinching({}, Flinch::Doubled, 1, 18));
    setClip(package, Topple, collapsing({}, 50));
    setClip(package, Die, falling({}, -1.5f, 50));
    // The same pair of exchanges goes under three words. The numbers 1 and 2 are the places of
    // `second` and `third` in wardrobe(), counted from `body` at 0.
    for (u32 word = 17; word <= 19; ++word) {
        package.set(word, "TXE", writeTextureExchange({{{"body", 1}}, {{"body", 2}}}));
    }
    return package;
}

// The outfit, and two others for the texture exchanges.
Blob wardrobe(Look look) {
    std::vector<Texture> textures;
    for (const char* name : {"body", "second", "third"}) {
        textures.push_back({.image = humanTexture(look), .name = name});
        // Moves the jacket's channels round by one for the next texture and leaves the other
        // colours as they are: the merchant's 176, 120, 52 becomes 52, 176, 120 and then 120, 52,
        // 176. `look` is a copy, so the caller's outfit does not change.
        look.jacket = {look.jacket.b, look.jacket.r, look.jacket.g};
    }
    return writeTm3(textures);
}

// Kinds without a case, the youth among them, get the look with a cap at the end. Fields left out
// keep the defaults of Look, and those named must stay in the order in which Look declares them.
Look bystanderLook(eObjId kind) {
    switch (kind) {
        case cast::kMerchant:
            return {.skin = kOlive,
                    .hair = {30, 26, 24},
                    .jacket = {176, 120, 52},
                    .trousers = {84, 70, 56},
                    .accent = {70, 52, 40},
                    .chest = 1.05f,
                    .waist = 1.3f,
                    .hat = Hat::Brimmed,
                    .beard = true};
        case cast::kPorter:
            return {.skin = kDark,
                    .hair = {24, 22, 22},
                    .jacket = {92, 140, 78},
                    .trousers = {196, 184, 152},
                    .accent = {60, 60, 66},
                    .chest = 0.95f,
                    .hairCut = Hair::Bald,
                    .sleeves = false};
        case cast::kElder:
            return {.skin = kFair,
                    .hair = {190, 188, 184},
                    .jacket = {120, 112, 128},
                    .trousers = {70, 68, 78},
                    .accent = {48, 46, 54},
                    .chest = 0.92f,
                    .waist = 1.1f,
                    .limbs = 0.9f,
                    .beard = true};
        case cast::kWrestler:
            return {.skin = kFair,
                    .hair = {176, 96, 40},
                    .jacket = {196, 84, 64},
                    .trousers = {62, 84, 124},
                    .accent = {226, 196, 90},
                    .hat = Hat::Cap,
                    .sleeves = false};
        case cast::kWomanInPink:
            return {.skin = kFair,
                    .hair = {214, 170, 84},
                    .jacket = {204, 96, 132},
                    .trousers = {120, 56, 96},
                    .accent = {240, 230, 214},
                    .chest = 0.86f,
                    .waist = 0.84f,
                    .limbs = 0.82f,
                    .hairCut = Hair::Ponytail,
                    .sleeves = false,
                    .skirt = true};
        case cast::kBaker:
            return {.skin = kOlive,
                    .hair = {36, 30, 28},
                    .jacket = {226, 222, 210},
                    .shirt = {70, 110, 160},
                    .trousers = {44, 48, 60},
                    .accent = {40, 40, 46},
                    .chest = 1.1f,
                    .waist = 1.15f,
                    .limbs = 1.08f};
        case cast::kWomanInYellow:
            return {.skin = kDark,
                    .hair = {28, 22, 22},
                    .jacket = {232, 188, 70},
                    .trousers = {46, 118, 124},
                    .accent = {190, 60, 50},
                    .chest = 0.88f,
                    .waist = 0.86f,
                    .limbs = 0.84f,
                    .hairCut = Hair::Ponytail,
                    .skirt = true};
        default: return {.accent = {112, 84, 60}, .chest = 0.96f, .hat = Hat::Cap};
    }
}

}  // namespace

void addBystanders(SampleDisc& disc) {
    const PackageWriter roaming = bystanderMotions();
    const PackageWriter standing = standingBystanderMotions();
    for (const AppearanceList& list : kAppearanceLists) {
        // Relies on the order of the ids: a list from Bystander upwards is taken as a bystander's,
        // and lower ones are skipped.
        if (list.objId < EmId::Bystander) {
            continue;
        }
        // A copy for each list, since models and textures are added to it below. Added to the
        // shared set, they would turn up in the next file too.
        PackageWriter package = list.objId == EmId::StandingBystander ? standing : roaming;
        for (const eObjId kind : list.kinds) {
            // Zero stands for an empty place in the list and gets neither model nor texture.
            if (kind != 0) {
                package.add("MD", humanModel(bystanderLook(kind))).add("TM3", wardrobe(bystanderLook(kind)));
            }
        }
        disc.addObjectFile(list.objId, package.build());
    }
}

}  // namespace disc
