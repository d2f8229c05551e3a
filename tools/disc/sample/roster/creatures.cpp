// The creature that eats weapons, the birds and the riding target: small models with motions written by hand.
#include "disc/sample/roster/roster_art.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "enemy/creature/creature_motions.h"
#include "enemy/creature/em30.h"
#include "enemy/creature/em32.h"
#include "enemy/creature/em3f.h"

namespace disc {

namespace {

// Builds three small models in code and puts each on the disc as an object file, then adds sound
// banks for three kinds. Each package function makes one palette, which colours the model's
// surfaces by band and is also written as its texture, and then adds the motions; the lantern has
// none. The enumerators here number the bones: both skeletons add the body first and the head
// second, and surfaces and motions refer to bones by these numbers, so the order of those adds
// must match.
enum Part : u8 { kBody, kHead };

// A squat, long-snouted animal, half a unit long.
Blob creatureModel(const Palette& colours) {
    Skeleton bones;
    bones.add({0, 0.22f, 0});
    // Placed in the model's space, near the back of the head, which spans z 0.17 to 0.43, so that
    // a rocking head turns at the neck.
    bones.add({0, 0.3f, 0.2f}, kBody);
    Surface skin;
    skin.ellipsoid({0, 0.22f, 0}, {0.17f, 0.14f, 0.26f}, 10, colours.band(0, kBody));
    skin.ellipsoid({0, 0.3f, 0.3f}, {0.09f, 0.08f, 0.13f}, 8, colours.band(1, kHead));
    skin.ellipsoid({0, 0.28f, 0.44f}, {0.03f, 0.03f, 0.03f}, 5, colours.band(2, kHead));
    for (const f32 side : {-1.0f, 1.0f}) {
        for (const f32 z : {-0.14f, 0.14f}) {
            // The legs start inside the body, which hides their upper ends, and reach down to y 0,
            // the ground.
            skin.cylinder({0.1f * side, 0.16f, z}, {0.11f * side, 0, z}, 0.035f, 5, colours.band(1, kBody));
        }
        skin.ellipsoid({0.06f * side, 0.38f, 0.26f}, {0.025f, 0.05f, 0.02f}, 5, colours.band(2, kHead));
    }
    skin.cylinder({0, 0.24f, -0.24f}, {0, 0.2f, -0.46f}, 0.025f, 5, colours.band(0, kBody));
    return writeModel({{.name = "body", .surfaces = {skin}}}, bones);
}

PackageWriter creaturePackage() {
    using namespace Em30Motion;
    // The model picks colours by their place in this list, so a colour put in before the others
    // would shift every band after it.
    const Palette colours{{{118, 92, 64}, {160, 132, 96}, {40, 30, 26}}};
    PackageWriter package;
    package.add("MD", creatureModel(colours)).add("TM3", writeTm3({colours.texture()}));
    setMotion(package, Look, rocking(kHead, {0, 0.5f, 0}, 60));
    setMotion(package, Sniff, rocking(kHead, {0.35f, 0, 0}, 40));
    setMotion(package, Wait, rocking(kBody, {0.04f, 0, 0.03f}, 80));
    setMotion(package, Walk, walking(kBody, 0.7f, 24, 0.05f));
    setMotion(package, Gnaw, rocking(kHead, {0.5f, 0, 0.1f}, 20));
    MotionWriter leave = walking(kBody, 4, 60);
    setMotion(package, Leave, leave);
    return package;
}

// A pigeon; its wings are two meshes: spread ("RH_00") and folded ("RH_01").
Blob birdModel(const Palette& colours) {
    Skeleton bones;
    bones.add({0, 0.12f, 0});
    bones.add({0, 0.2f, 0.08f}, kBody);
    Surface body;
    body.ellipsoid({0, 0.12f, 0}, {0.06f, 0.06f, 0.11f}, 8, colours.band(0, kBody));
    body.ellipsoid({0, 0.2f, 0.09f}, {0.035f, 0.035f, 0.04f}, 6, colours.band(1, kHead));
    body.ellipsoid({0, 0.195f, 0.14f}, {0.01f, 0.01f, 0.02f}, 4, colours.band(3, kHead));
    body.quad({-0.03f, 0.1f, -0.1f}, {0.03f, 0.1f, -0.1f}, {0.04f, 0.13f, -0.2f}, {-0.04f, 0.13f, -0.2f},
              colours.band(0, kBody));
    for (const f32 side : {-1.0f, 1.0f}) {
        body.cylinder({0.02f * side, 0.07f, 0}, {0.02f * side, 0, 0.01f}, 0.006f, 4, colours.band(3, kBody));
    }
    Surface spread;
    Surface folded;
    for (const f32 side : {-1.0f, 1.0f}) {
        // Multiplying x by the side mirrors the quad and so reverses its winding; the back faces
        // added below let both wings be seen from above and below.
        spread.quad({0.04f * side, 0.14f, 0.05f}, {0.04f * side, 0.14f, -0.05f}, {0.3f * side, 0.16f, -0.08f},
                    {0.3f * side, 0.16f, 0.02f}, colours.band(2, kBody));
        // Just outside the body's half width of 0.06, so that the folded wing lies along the flank
        // and does not sink into it.
        folded.quad({0.062f * side, 0.15f, 0.05f}, {0.062f * side, 0.15f, -0.12f}, {0.058f * side, 0.09f, -0.14f},
                    {0.062f * side, 0.09f, 0.03f}, colours.band(2, kBody));
    }
    return writeModel({{.name = "body", .surfaces = {body}},
                       {.name = "RH_00", .surfaces = {spread.addBackFaces()}},
                       {.name = "RH_01", .surfaces = {folded.addBackFaces()}}},
                      bones);
}

PackageWriter birdPackage() {
    using namespace Em32Motion;
    const Palette colours{{{132, 134, 148}, {88, 108, 112}, {176, 178, 190}, {200, 120, 96}}};
    PackageWriter package;
    package.add("MD", birdModel(colours)).add("TM3", writeTm3({colours.texture()}));
    setMotion(package, Peck, rocking(kHead, {0.7f, 0, 0}, 24));
    MotionWriter hop(20, MotionWriter::Loop);
    // The keys start and end at 0.12, the body bone's height in the model, so the loop closes
    // without a jump; the last key is on frame 19 of 20.
    hop.move(kBody, {{0, {0, 0.12f, 0}}, {10, {0, 0.17f, 0}}, {19, {0, 0.12f, 0}}});
    setMotion(package, Hop, hop);
    MotionWriter startle(12);
    startle.move(kBody, {{0, {0, 0.12f, 0}}, {6, {0, 0.3f, 0}}, {11, {0, 0.2f, 0}}});
    setMotion(package, Startle, startle, {.windows = {{.start = 2, .end = 11, .bits = kEm32WingsOpen}}});
    // The wings spread on the down-stroke and fold on the way up.
    MotionWriter fly(8, MotionWriter::Loop);
    // The root carries the bird forward while the body only bobs; linear keys keep the travel even
    // through the loop.
    fly.move(kRootPart, {{0, {}}, {7, {0, 0, 0.05f}}}, Curve::Linear);
    fly.move(kBody, {{0, {0, 0.12f, 0}}, {4, {0, 0.15f, 0}}, {7, {0, 0.12f, 0}}});
    setMotion(package, Fly, fly, {.windows = {{.start = 0, .end = 3, .bits = kEm32WingsOpen}}});
    MotionWriter land(20);
    land.move(kBody, {{0, {0, 0.2f, 0}}, {19, {0, 0.12f, 0}}});
    // The wings fold after frame 12, while the body is still sinking to its standing height.
    setMotion(package, Land, land, {.windows = {{.start = 0, .end = 12, .bits = kEm32WingsOpen}}});
    return package;
}

// A lantern that hangs from whoever carries it.
PackageWriter lanternPackage() {
    const Palette colours{{{60, 50, 40}, {250, 210, 110}}};
    Surface lantern;
    // The origin is the top of the handle, and everything hangs below it, down to -0.32.
    lantern.cylinder({0, 0, 0}, {0, -0.08f, 0}, 0.01f, 4, colours.band(0));
    lantern.cylinder({0, -0.08f, 0}, {0, -0.3f, 0}, 0.09f, 8, colours.band(1));
    lantern.cylinder({0, -0.06f, 0}, {0, -0.1f, 0}, 0.1f, 8, colours.band(0));
    lantern.cylinder({0, -0.28f, 0}, {0, -0.32f, 0}, 0.1f, 8, colours.band(0));
    PackageWriter package;
    package.add("MD", writeModel({{.name = "body", .surfaces = {lantern}}})).add("TM3", writeTm3({colours.texture()}));
    return package;
}

// Six calls, from a coo to a chirp.
std::vector<EnemySound> birdCalls() {
    std::vector<EnemySound> calls;
    for (s16 number = 0; number < 6; ++number) {
        // From 420 for the first call to 1720 for the last. In the first call one layer goes from
        // 420 to 336, the other from 462 to 357.
        const f32 pitch = 420 + 260 * static_cast<f32>(number);
        calls.push_back({.numbers = {number},
                         .layers = {{Timbre::Hollow, pitch, pitch * 0.8f, 0.16f, 1, 0, 0.02f},
                                    {Timbre::Hollow, pitch * 1.1f, pitch * 0.85f, 0.14f, 0.8f, 0.2f, 0.02f}},
                         .volume = 50});
    }
    return calls;
}

}  // namespace

void addCreatures(SampleDisc& disc) {
    disc.addObjectFile(0x230, creaturePackage().build());
    disc.addObjectFile(cEm32::kTameKind, birdPackage().build());
    disc.addObjectFile(cEm3f::kKind, lanternPackage().build());
    // These kinds get a bank with an empty list of sounds.
    for (const s32 kind : {0x230, 0x233}) {
        addEnemyBank(disc, kind, {});
    }
    for (const s32 kind : {0x231}) {
        addEnemyBank(disc, kind, birdCalls());
    }
}

}  // namespace disc
