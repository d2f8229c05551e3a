// The extra-game gate: a small glowing figure in the street, and the room that it opens, from which a shrine leads
// back.
#include "disc/formats/effect_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/figure/clips.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "enemy/figure/emad.h"
#include "rooms/r102.h"
#include "rooms/roster_cues.h"

namespace disc {

namespace {

// The object file, the sound bank and the placed enemy all go by this number, so they have to
// change together.
constexpr eObjId kGateId = 0x2ad;

// Both the model and the texture in gatePackage are made from this one look, so a change here
// keeps them in step.
constexpr Look kGlowingLook{.skin = {236, 246, 255},
                            .hair = {170, 220, 255},
                            .jacket = {120, 190, 255},
                            .shirt = {230, 244, 255},
                            .trousers = {90, 150, 230},
                            .shoes = {200, 230, 255},
                            .accent = {255, 230, 150},
                            .chest = 0.9f,
                            .limbs = 0.9f,
                            .hairCut = Hair::Spiked};

Blob glow() {
    constexpr cVec kPale{0.5f, 0.8f, 1.4f};
    const EmitterList halo = {
        Recipe(Art::Glow, Recipe::kEndless).at({0, 1.0f, 0}).pulsing(1.6f, 2.1f).tint(kPale).opacity(0.55f),
        Recipe(Art::Glint, 60)
            .every(5)
            .at({0, 0.3f, 0}, {0.4f, 0.2f, 0.4f})
            .thrown(V0101, 0.02f)
            .size(0.15f, 0.05f)
            .tint(kPale + V1111 * 0.4f)
            .fading(1, 0.2f),
    };
    return EffectBlockWriter().effect(1, halo).build();
}

// Model and texture go in by name, the breathing loop and the glow at fixed numbers, 3 and 4. The
// package is returned unbuilt; addExtraGameGate builds it.
PackageWriter gatePackage() {
    PackageWriter package;
    package.add("MD", humanModel(kGlowingLook)).add("TM3", writeTm3({{.image = humanTexture(kGlowingLook)}}));
    package.set(3, "MOT", bake(breathing(Pose().bothHands({0.3f, 1.0f, 0.25f}), 90)));
    package.set(4, "EFF", glow());
    return package;
}

// Number 0 is a chime of two bells a fifth apart, 660 and 990 Hz. Number 18 is a quieter hum that
// loops: its two layers, an octave apart, both last 1.2 seconds, so neither falls silent before
// the other at the loop's end.
std::vector<EnemySound> gateSounds() {
    return {{.numbers = {0},
             .layers = {{Timbre::Bell, 660, 660, 0.9f, 1, 0, 0.01f}, {Timbre::Bell, 990, 990, 0.8f, 0.6f, 0.12f}},
             .volume = 56},
            {.numbers = {18},
             .layers = {{.timbre = Timbre::Hollow, .fromHz = 110, .seconds = 1.2f, .gain = 0.6f, .sustained = true},
                        {.timbre = Timbre::Sine, .fromHz = 220, .seconds = 1.2f, .gain = 0.3f, .sustained = true}},
             .volume = 30,
             .loops = true}};
}

// Half the lawn's side: the grass and the hedge both run from -20 to 20 in x and z, so the two
// stay joined when this changes.
constexpr f32 kLawnHalf = 20;

// The lawn ends in a hedge, too high to be jumped, in lengths short enough for the texture to repeat.
void addHedge(StageSet& set) {
    constexpr f32 kThickness = 0.6f;
    constexpr f32 kHeight = 1.4f;
    constexpr f32 kWallHeight = 4;
    constexpr f32 kLength = 8;
    constexpr f32 kInside = kLawnHalf - kThickness;
    // The lengths start at -20, -12, -4, 4 and 12, and the last ends at 20 exactly. The end is not
    // clamped, so kLength must divide the lawn's 40 units evenly, or the hedge would run out past
    // its corners.
    for (f32 along = -kLawnHalf; along < kLawnHalf; along += kLength) {
        const f32 end = along + kLength;
        set.piece()
            .block(Material::Foliage, {along, 0, kInside}, {end, kHeight, kLawnHalf})
            .block(Material::Foliage, {along, 0, -kLawnHalf}, {end, kHeight, -kInside})
            .block(Material::Foliage, {kInside, 0, along}, {kLawnHalf, kHeight, end})
            .block(Material::Foliage, {-kLawnHalf, 0, along}, {-kInside, kHeight, end});
    }
    // What stops the hero is four long walls, 4 high behind leaves of 1.4. The east and west walls
    // end at kInside, 19.4, where the other two begin, so that they meet at the corners without
    // overlapping.
    set.piece()
        .solid({-kLawnHalf, 0, kInside}, {kLawnHalf, kWallHeight, kLawnHalf}, Material::Foliage)
        .solid({-kLawnHalf, 0, -kLawnHalf}, {kLawnHalf, kWallHeight, -kInside}, Material::Foliage)
        .solid({kInside, 0, -kInside}, {kLawnHalf, kWallHeight, kInside}, Material::Foliage)
        .solid({-kLawnHalf, 0, -kInside}, {-kInside, kWallHeight, kInside}, Material::Foliage);
}

// What the hunt is and how it is won, told as one arrives, and its end. One pause lasts at most 72 frames.
MessageTexts huntTexts() {
    using namespace roster;
    // Each wait is split into pauses of 70 to stay within the limit: six make 420 frames for the
    // rules, four make 280 for the win. No button is asked for, so the text closes by itself. The
    // number of purses and the gold are plain words, to be changed by hand if the hunt changes.
    return {{kHuntRules,
             "{balloon 0 28 28}{scale 75}"
             "THE PURSE HUNT\n"
             "Five purses lie about the lawn below.\n"
             "Find all five to win the hunt and keep your finds.\n"
             "The stone in the west takes you back."
             "{pause 70}{pause 70}{pause 70}{pause 70}{pause 70}{pause 70}{close}"},
            {kHuntWon,
             "{balloon 0 28 28}{scale 75}"
             "All five purses found: the hunt is won!\n"
             "Your finds are yours, and 1000 gold besides."
             "{pause 70}{pause 70}{pause 70}{pause 70}{close}"}};
}

// A terrace of flagstones, with a shrine that leads back, on a lawn within a hedge; steps lead down to the lawn on two
// sides, so that one who goes down can come back up.
void addExtraGameRoom(SampleDisc& disc) {
    using namespace roster;
    constexpr int kSteps = 8;
    constexpr f32 kTread = 0.5f;  // of each step, as the steps are made
    constexpr f32 kStepsWidth = 2.4f;
    constexpr f32 kTerraceSouth = 7;
    SampleRoom& room = disc.room(kExtraGameRoom);
    // One arrives on top of the terrace, facing west, while the shrine is turned east.
    room.entries = {{{4.8f, kTerraceHeight, 0}, -kHalfPi}};
    StageSet set(kAfternoon);
    set.piece()
        .block(Material::Masonry, {-7, 0, -kTerraceSouth}, {9, kTerraceHeight, kTerraceSouth})
        .solid({-7, 0, -kTerraceSouth}, {9, kTerraceHeight, kTerraceSouth}, Material::Flagstones);
    // Where the steps meet the lawn: 7 + 0.5 * 8 = 11, well inside the hedge at 19.4.
    constexpr f32 kFoot = kTerraceSouth + kTread * kSteps;
    // Both flights stand at x = 1, the middle of a terrace that runs from -7 to 9. Dividing the
    // terrace's height by the number of steps brings the top step level with the flagstones
    // whatever that height is.
    addSteps(set, {{1, 0, kFoot}, 0}, kStepsWidth, kSteps, kTerraceHeight / kSteps);
    addSteps(set, {{1, 0, -kFoot}, kPi}, kStepsWidth, kSteps, kTerraceHeight / kSteps);
    set.ground(Material::Grass, {-kLawnHalf, 0, -kLawnHalf}, {kLawnHalf, 0, kLawnHalf});
    addHedge(set);
    // The shrine stands 1.2 west of the spot that the prompt is centred on. With a radius of 1.5
    // the area still takes in the shrine's own place, and reaches out over the ground before it.
    addShrine(set, {kWayBackPlace + cVec{-1.2f, 0, 0}, kHalfPi});
    set.addTo(room);
    room.triggers = {promptTrigger(kWayBack, roundArea(kWayBackPlace, 1.5f), eActType::Check)};
    addRoomMessages(room, huntTexts());
    addRoomSound(disc, kExtraGameRoom);
}

}  // namespace

// Adds the gate's files, places it in the street and builds the room behind it. The gate is
// appended because addStreetFlock puts its pigeons in the same list; assigning the list would drop
// whichever came first.
void addExtraGameGate(SampleDisc& disc) {
    disc.addObjectFile(kGateId, gatePackage().build());
    addEnemyBank(disc, kGateId, gateSounds());
    disc.room(street::kRoom)
        .enemies.push_back({.objId = kGateId,
                            .kind = kGateId,
                            .position = roster::kGatePlace,
                            .angle = kHalfPi,
                            .setNo = roster::kGate});
    addExtraGameRoom(disc);
}

}  // namespace disc
