// The second body's file, pl/pl03.dat: its model and texture at words 1 and 2, then its motions.
#include "disc/sample/figure/clips.h"
#include "disc/sample/figure/human.h"
#include "disc/sample/sample_disc.h"
#include "player/pl03.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

// The one Look built here goes to both humanModel and humanTexture in addSecondBody, so a change
// to it reaches shape and picture together.
Look secondLook() {
    return {.skin = {196, 150, 112},
            .hair = {24, 24, 30},
            .jacket = {120, 36, 44},
            .shirt = {30, 30, 36},
            .trousers = {40, 40, 48},
            .shoes = {20, 20, 24},
            .accent = {230, 200, 70},
            .chest = 1.15f,
            .limbs = 1.1f,
            .hairCut = Hair::Spiked,
            .sleeves = false,
            .fighter = true};
}

void addMotions(PackageWriter& package) {
    using enum Blow;
    Gait back = walkingGait();
    // A copy of the walk stored at {5, 6}, differing from it in the distance alone; a change to
    // walkingGait therefore reaches both clips.
    back.distance = -1.0f;
    setClip(package, {3, 4}, breathing(guard()));
    setClip(package, {5, 6}, striding(walkingGait()));
    setClip(package, {7, 8}, striding(back));
    // Its own sequence: the motion wins the word.
    setClip(package, {9, 9}, hop({0, 0, -1.4f}, 18));
    setClip(package, {11, 12}, flinching(guard(), Flinch::Back, 1, 20));
    setClip(package, {13, 14}, striking({{Jab, Cross}}));
    setClip(package, {15, 16}, striking({{Roundhouse}}));
    setClip(package, {17, 18}, striking({{Sweep}}));
    setClip(package, {19, 20}, collapsing(guard(), 70));
    // The cue is added to the temporary clip before setClip receives it, and lands on frame 6 of
    // the motion from the crouch to the guard.
    setClip(package, {21, 22}, gesture(crouched(), guard(), 24).sound(6, CoreSe::Landing));
    setClip(package, {23, 24}, hop({1.6f, 0, 0}, 16));
    setClip(package, {25, 26}, hop({0, 0, -2.2f}, 20));
    setClip(package, {27, 28}, striking({{RisingKick}}));
}

}  // namespace

// The model and the texture go to their named words and the motions to the numbers from 3 up, all
// in one package that must be filled before build() is called. Both halves of the look come from
// the same local value.
void addSecondBody(SampleDisc& disc) {
    const Look look = secondLook();
    PackageWriter package;
    package.set(pl03::kModelWord, "MD", humanModel(look))
        .set(pl03::kTextureWord, "TM3", writeTm3({{.image = humanTexture(look), .name = "body"}}));
    addMotions(package);
    disc.addObjectFile(pl03::kObjId, package.build());
}

}  // namespace disc
