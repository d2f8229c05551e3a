// The riders of the three owners: small figures whose packages hold every motion that their classes play. All motions
// are one breathing loop; the sequences carry the windows that fire, strike and shoot.
#include <set>

#include "disc/sample/figure/clips.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/roster/roster_art.h"
#include "disc/sample/sample_disc.h"
#include "enemy/rider/em63_actions.h"
#include "enemy/rider/em66_actions.h"
#include "enemy/rider/em6b_actions.h"
#include "enemy/rider/em6c_actions.h"

namespace disc {

namespace {

struct Rider {
    eObjId id;
    Look look;
    RiderMotions motions;
    std::map<u32, Sequence> cues;  // by sequence word
    std::set<u32> slow = {};       // motions that play the breathing slowly, by their word
    f32 size = 1;                  // of the model, against a man's
};

// The final boss's riders are drawn at his size, twenty times their models': their models are a twentieth of a man's,
// so that each hangs on him as large as a man. At a man's size each would stand some thirty-six units tall, far beyond
// him and the walls, and a camera beside him would stand inside one.
constexpr f32 kFinalBossRiderSize = 1.0f / 20;

Sequence rises(u16 bits, std::initializer_list<u16> frames) {
    Sequence cues;
    for (const u16 frame : frames) {
        cues.windows.push_back({.start = frame, .end = static_cast<u16>(frame + 1), .bits = bits});
    }
    return cues;
}

Sequence strikes() {
    Sequence cues = rises(0x1, {8});
    cues.windows.push_back({.start = 16, .end = 17, .bits = 0x2});
    return cues;
}

PackageWriter riderPackage(const Rider& rider) {
    PackageWriter package;
    package.add("MD", humanModelOfSize(rider.look, rider.size))
        .add("TM3", writeTm3({{.image = humanTexture(rider.look)}}));
    std::set<u32> sequences;
    for (const MotionWords& words : rider.motions) {
        if (words.sequence != 0) {
            sequences.insert(words.sequence);
        }
    }
    const Pose hands = Pose().bothHands({0.25f, 1.0f, 0.2f});
    const Blob loop = bake(breathing(hands, 40), rider.size);
    const Blob slowLoop = bake(breathing(hands, 640), rider.size);
    for (const MotionWords& words : rider.motions) {
        if (words.motion != 0 && !sequences.contains(words.motion)) {
            package.set(words.motion, "MOT", rider.slow.contains(words.motion) ? slowLoop : loop);
        }
    }
    for (const u32 word : sequences) {
        const auto cue = rider.cues.find(word);
        package.set(word, "SEQ", writeSequence(cue != rider.cues.end() ? cue->second : Sequence{}));
    }
    return package;
}

Blob gunPackage() {
    const Palette colours{{{60, 60, 66}, {150, 110, 70}}};
    Surface gun;
    gun.box({-0.02f, -0.02f, 0}, {0.02f, 0.02f, 0.8f}, colours.band(0));
    gun.box({-0.03f, -0.1f, -0.05f}, {0.03f, 0.02f, 0.15f}, colours.band(1));
    return PackageWriter()
        .add("MD", writeModel({{.name = "body", .surfaces = {gun}}}))
        .add("TM3", writeTm3({colours.texture()}))
        .build();
}

PackageWriter walkingOff(PackageWriter package) {
    return package.set(100, "MOT", bake(striding(walkingGait())));
}

}  // namespace

void addRiders(SampleDisc& disc) {
    const Look gunner{.jacket = {70, 80, 60}, .accent = {40, 40, 40}, .chest = 0.85f, .limbs = 0.85f, .hat = Hat::Cap};
    const Look passenger{.skin = {236, 200, 170},
                         .jacket = {180, 60, 90},
                         .chest = 0.8f,
                         .limbs = 0.8f,
                         .hairCut = Hair::Ponytail,
                         .skirt = true};
    const Look glowing{.skin = {255, 220, 160},
                       .jacket = {255, 180, 60},
                       .accent = {255, 240, 200},
                       .limbs = 0.8f,
                       .hairCut = Hair::Bald};
    const Rider riders[] = {
        {0x263,
         gunner,
         Em63Actions::motionsPlayed(),
         {{7, {.windows = {{.start = 8, .end = 36, .bits = 0x1}}}},
          {9, rises(0x1, {10, 24})},
          {51, strikes()},
          {53, strikes()},
          {55, strikes()},
          {43, strikes()}}},
        {0x266, passenger, Em66Actions::motionsPlayed(), {}},
        // The final boss's shooter takes his time over a volley, and is not asked for another until it is over: at the
        // breathing's pace his volleys would come every second or so, more than a newcomer can live through, and each
        // pair that finds the hero knocks the club out of his hands: one pair in some twenty seconds, which is all
        // that reaches a hero who stands off from his bearer.
        {0x26b,
         glowing,
         Em6bActions::motionsPlayed(),
         {{28, rises(0x1, {10})}, {29, rises(0x1, {10, 24})}, {39, rises(0x1, {12})}},
         {27, 38},
         kFinalBossRiderSize},
        {0x26c, glowing, Em6cActions::motionsPlayed(), {}, {}, kFinalBossRiderSize},
    };
    for (const Rider& rider : riders) {
        PackageWriter package = riderPackage(rider);
        if (rider.id == 0x263) {
            package.set(3, "PAK", gunPackage());
        }
        if (rider.id == 0x266) {
            package = walkingOff(package);
        }
        disc.addObjectFile(rider.id, package.build());
    }
    // The gunner's voices are in the owners' room's banks, since only his bearer's placement loads them.
}

}  // namespace disc
