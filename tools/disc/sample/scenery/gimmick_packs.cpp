#include "disc/sample/scenery/gimmick_packs.h"

#include <functional>

#include "disc/formats/image_writer.h"
#include "disc/formats/model_writer.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/object_pack_writer.h"
#include "disc/formats/package_writer.h"
#include "disc/sample/rooms/materials.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/ui/paint.h"
#include "roomobj/scenery/arm_hands.h"
#include "roomobj/scenery/cloth_curtain.h"
#include "roomobj/scenery/fire_spitter.h"
#include "roomobj/scenery/fused_bomb.h"
#include "roomobj/scenery/guarded_gate.h"
#include "roomobj/scenery/hazards.h"
#include "roomobj/scenery/lift.h"
#include "roomobj/scenery/minor_props.h"
#include "roomobj/scenery/reward_pot.h"
#include "roomobj/scenery/swing_door.h"
#include "roomobj/scenery/top.h"
#include "roomobj/scenery/tutorial_marker.h"
#include "rooms/r200.h"

namespace disc {

namespace {

constexpr u8 kBrokenLayer = 64;

// A colour of the mesh, as the vertices carry it: 0x80 is full.
u32 tint(f32 red, f32 green, f32 blue) {
    const auto channel = [](f32 value) { return static_cast<u32>(std::clamp(value, 0.0f, 1.0f) * 128); };
    return channel(red) | channel(green) << 8 | channel(blue) << 16 | 0x80u << 24;
}

Paint on(u8 part, u32 color = kPlainColor) {
    return {.color = color, .skin = Skin::on(part)};
}

Mesh meshOf(std::string name, Surface surface, u8 layer) {
    Mesh mesh{.name = std::move(name), .surfaces = {std::move(surface)}};
    mesh.entry.layer = layer;
    return mesh;
}

struct PackParts {
    Blob model;
    Rgba color;
    Material material = Material::Masonry;
};

Blob packOf(PackParts parts) {
    return writeObjectPack({.model = std::move(parts.model), .textures = objectTexture(parts.material, parts.color)});
}

// ---- Doors

// The leaf hangs from a hinge along x at its top (part 0). It is drawn leaning out by the shut angle, so that it
// hangs straight down while shut and swings up and out to the open angle. The rail along the hinge is a part of its
// own (1): a model of one part is drawn whole with the object, and the leaf would never leave its rest pose.
Blob swingDoorPack() {
    Skeleton bones;
    const u8 leaf = bones.add({0, 2.4f, 0});
    const u8 rail = bones.add({0, 2.4f, 0}, leaf);
    Surface panel;
    panel.box({-0.7f, -2.35f, -0.05f}, {0.7f, 0, 0.05f}, on(leaf))
        .box({-0.75f, -0.1f, -0.08f}, {0.75f, 0, 0.08f}, on(rail, tint(0.6f, 0.5f, 0.3f)));
    cMatrix lean;
    MtxInitRotX(lean, -cOm4f::kCloseRot);
    lean[3] = {0, 2.4f, 0, 1};
    Surface leaning;
    leaning.add(panel, lean);
    return packOf({.model = writeModel({meshOf("leaf", leaning, 0)}, bones),
                   .color = {140, 95, 60},
                   .material = Material::Planks});
}

Blob linkedDoorPack() {
    const cVec half = cOm5f::kSize * 0.5f;
    Surface slab;
    slab.box({-half.x, 0, -half.z}, {half.x, cOm5f::kSize.y, half.z}, on(0))
        .box({-half.x, cOm5f::kSize.y - 0.2f, -half.z - 0.02f}, {half.x, cOm5f::kSize.y, half.z + 0.02f},
             on(0, tint(0.4f, 0.4f, 0.45f)));
    return packOf({.model = writeModel({meshOf("slab", slab, 0)}), .color = {110, 115, 125}});
}

// The leaf reaches from the hinge at the origin towards -x; part 1 is its one break piece.
Blob solidDoorPack() {
    Skeleton bones;
    const u8 body = bones.add({});
    const u8 piece = bones.add({-cOm54::kSize.x / 2, cOm54::kSize.y / 2, 0}, body);
    const cVec size = cOm54::kSize;
    Surface whole;
    whole.box({-size.x, 0, -size.z / 2}, {0, size.y, size.z / 2}, on(body));
    Surface broken;
    broken.box({-size.x, 0, -size.z / 2}, {0, size.y * 0.4f, size.z / 2}, on(piece));
    return packOf({.model = writeModel({meshOf("door", whole, 0), meshOf("broken", broken, kBrokenLayer)}, bones),
                   .color = {120, 80, 50},
                   .material = Material::Door});
}

// ---- The guarded gate

// A frame on part 0 with its two leaves and the face in their middle, and two jaws on parts 1 and 2, hinged at the
// face's sides. The jaws snap out toward one who stands before the face, and fold up as the wings when the gate opens:
// were the leaves the jaws, a snap would swing them wide open like a gate that rises, and shut again. Face layers 1 to
// 5 lie in front of one another at the face.
Blob gatePack() {
    constexpr f32 kJawHinge = 0.62f;
    Skeleton bones;
    const u8 frame = bones.add({});
    const u8 left = bones.add({-kJawHinge, 0.7f, 0}, frame);
    const u8 right = bones.add({kJawHinge, 0.7f, 0}, frame);
    // Dark iron posts and jaws and wooden leaves, so that the gate stands out from the masonry round it.
    const u32 iron = tint(0.4f, 0.4f, 0.42f);
    const u32 wood = tint(0.9f, 0.6f, 0.4f);
    Surface posts;
    posts.box({-2.5f, 0, -0.3f}, {-2.2f, 3.2f, 0.3f}, on(frame, iron))
        .box({2.2f, 0, -0.3f}, {2.5f, 3.2f, 0.3f}, on(frame, iron))
        .box({-2.5f, 3.0f, -0.3f}, {2.5f, 3.3f, 0.3f}, on(frame, iron));
    Surface leaves;
    leaves.box({-2.2f, 0.05f, -0.12f}, {-0.05f, 2.95f, 0.12f}, on(frame, wood))
        .box({0.05f, 0.05f, -0.12f}, {2.2f, 2.95f, 0.12f}, on(frame, wood));
    Surface jaws;
    jaws.box({-kJawHinge - 0.5f, 0.3f, -0.16f}, {-kJawHinge, 1.1f, 0.16f}, on(left, iron))
        .box({kJawHinge, 0.3f, -0.16f}, {kJawHinge + 0.5f, 1.1f, 0.16f}, on(right, iron));
    std::vector<Mesh> meshes{meshOf("posts", posts, 0), meshOf("leaves", leaves, 0), meshOf("jaws", jaws, 0)};
    const u32 faceColors[] = {tint(0.5f, 0.5f, 0.55f), tint(1, 1, 1), tint(1, 1, 1), tint(1, 1, 1), tint(1, 1, 1)};
    for (u8 layer = cOm5a::kClosedFace; layer <= cOm5a::kBeatenFace; ++layer) {
        Surface face;
        const f32 depth = 0.14f + 0.02f * static_cast<f32>(layer);
        const f32 open = layer == cOm5a::kClosedFace ? 0.05f : 0.25f * static_cast<f32>(layer - 1);
        // A head with two horns, its eyes and a mouth that gapes wider the more it is beaten.
        face.box({-0.6f, 0.2f, -depth}, {0.6f, 1.2f, depth}, on(frame, faceColors[layer - 1]))
            .box({-0.55f, 1.2f, -depth * 0.6f}, {-0.35f, 1.5f, depth * 0.6f}, on(frame, faceColors[layer - 1]))
            .box({0.35f, 1.2f, -depth * 0.6f}, {0.55f, 1.5f, depth * 0.6f}, on(frame, faceColors[layer - 1]))
            .box({-0.4f, 0.7f - open * 0.1f, -depth - 0.03f}, {-0.15f, 0.95f, depth + 0.03f}, on(frame, tint(0, 0, 0)))
            .box({0.15f, 0.7f - open * 0.1f, -depth - 0.03f}, {0.4f, 0.95f, depth + 0.03f}, on(frame, tint(0, 0, 0)))
            .box({-0.35f, 0.3f, -depth - 0.03f}, {0.35f, 0.42f + open * 0.12f, depth + 0.03f},
                 on(frame, tint(0.15f, 0, 0)));
        meshes.push_back(meshOf("face" + std::to_string(layer), face, layer));
    }
    return packOf({.model = writeModel(meshes, bones), .color = {150, 150, 160}});
}

// ---- The reward pot, the lift and the marker

Blob potPack() {
    Skeleton bones;
    const u8 body = bones.add({});
    const u8 lid = bones.add({0, cOm51::kTakeHeight, 0}, body);
    Surface pot;
    pot.loft({{{0, 0, 0}, 0.55f, 0.55f},
              {{0, 0.9f, 0}, 0.8f, 0.8f},
              {{0, 1.9f, 0}, 0.6f, 0.6f},
              {{0, cOm51::kTakeHeight, 0}, 0.45f, 0.45f}},
             12, on(body));
    Surface cover;
    cover.cylinder({0, cOm51::kTakeHeight, 0}, {0, cOm51::kTakeHeight + 0.15f, 0}, 0.5f, 12, on(lid))
        .box({-0.08f, cOm51::kTakeHeight + 0.15f, -0.08f}, {0.08f, cOm51::kTakeHeight + 0.35f, 0.08f}, on(lid));
    return packOf({.model = writeModel({meshOf("pot", pot, 0), meshOf("lid", cover, 0)}, bones),
                   .color = {170, 110, 60},
                   .material = Material::Plaster});
}

// A platform on part 0 and four cage doors hinged at its edges: 1 and 3 at the front and back (about x), 2 and 4 at
// the sides (about z).
Blob liftPack() {
    Skeleton bones;
    const u8 platform = bones.add({});
    const u8 front = bones.add({0, 0.2f, 1.5f}, platform);
    const u8 leftSide = bones.add({-1.5f, 0.2f, 0}, platform);
    const u8 back = bones.add({0, 0.2f, -1.5f}, platform);
    const u8 rightSide = bones.add({1.5f, 0.2f, 0}, platform);
    Surface floor;
    floor.box({-1.5f, -0.3f, -1.5f}, {1.5f, 0.2f, 1.5f}, on(platform));
    Surface cage;
    cage.box({-1.4f, 0.2f, 1.45f}, {1.4f, 2.2f, 1.5f}, on(front))
        .box({-1.5f, 0.2f, -1.4f}, {-1.45f, 2.2f, 1.4f}, on(leftSide))
        .box({-1.4f, 0.2f, -1.5f}, {1.4f, 2.2f, -1.45f}, on(back))
        .box({1.45f, 0.2f, -1.4f}, {1.5f, 2.2f, 1.4f}, on(rightSide));
    return packOf({.model = writeModel({meshOf("platform", floor, 0), meshOf("cage", cage, 0)}, bones),
                   .color = {120, 125, 130}});
}

// A tip sign: a blue plate with a golden rim and a question mark on both faces, turning at head height, with a
// gem on top on a part of its own, so that the model is lit as it turns.
Blob markerPack() {
    Skeleton bones;
    const u8 plate = bones.add({0, 1.2f, 0});
    const u8 finial = bones.add({0, 1.62f, 0}, plate);
    Surface sign;
    sign.box({-0.3f, 0.9f, -0.04f}, {0.3f, 1.5f, 0.04f}, on(plate))
        .ellipsoid({0, 1.62f, 0}, {0.09f, 0.12f, 0.09f}, 6, on(finial, tint(1, 0.85f, 0.4f)));
    constexpr int kSize = 64;
    paint::Canvas face(kSize, kSize);
    face.fill(paint::box(0, 0, kSize, kSize), paint::kGold)
        .fill(paint::box(5, 5, kSize - 5, kSize - 5, 6), paint::downward(5, {70, 150, 240}, kSize - 5, {20, 60, 150}))
        .letter("?", kSize / 2, kSize / 2 + 2, {.height = 46}, paint::kPaleGold, 2);
    return writeObjectPack({.model = writeModel({meshOf("marker", sign, 0)}, bones), .textures = writeTm3({{face}})});
}

// ---- The bomb, the mover, the top and the fire spitter

// A ball on part 0 and its fuse on part 1.
Blob bombPack() {
    Skeleton bones;
    const u8 ball = bones.add({});
    const u8 fuse = bones.add({0, 0.2f, 0}, ball);
    Surface body;
    body.ellipsoid({0, 0, 0}, {0.22f, 0.22f, 0.22f}, 8, on(ball));
    Surface wick;
    wick.box({-0.03f, 0.18f, -0.03f}, {0.03f, 0.35f, 0.03f}, on(fuse, tint(0.9f, 0.7f, 0.3f)));
    return packOf({.model = writeModel({meshOf("ball", body, 0), meshOf("fuse", wick, 0)}, bones),
                   .color = {50, 50, 60},
                   .material = Material::Plain});
}

Blob moverPack() {
    Surface crate;
    crate.box({-0.4f, 0, -0.4f}, {0.4f, 0.8f, 0.4f}, on(0));
    return packOf(
        {.model = writeModel({meshOf("crate", crate, 0)}), .color = {150, 120, 80}, .material = Material::Crate});
}

// The body on part 0, seven pieces on parts 1 to 7 (layer 64), the blade on part 8 and two glow rings on parts 9
// and 10 (layer 1).
Blob topPack() {
    Skeleton bones;
    const u8 body = bones.add({});
    Surface broken;
    for (int piece = 0; piece < 7; ++piece) {
        const f32 angle = static_cast<f32>(piece) * kPi * 2 / 7;
        const cVec at{std::sin(angle) * 0.4f, 0.3f + 0.2f * static_cast<f32>(piece % 3), std::cos(angle) * 0.4f};
        const u8 part = bones.add(at, body);
        broken.box(at - cVec{0.15f, 0.15f, 0.15f}, at + cVec{0.15f, 0.15f, 0.15f}, on(part));
    }
    const u8 blade = bones.add({0, 0.8f, 0}, body);
    const u8 lowGlow = bones.add({0, 0.3f, 0}, body);
    const u8 highGlow = bones.add({0, 1.6f, 0}, body);
    Surface shell;
    shell.loft({{{0, 0, 0}, 0.05f, 0.05f},
                {{0, 0.5f, 0}, 0.56f, 0.56f},
                {{0, 1.4f, 0}, 0.5f, 0.5f},
                {{0, 2.2f, 0}, 0.1f, 0.1f}},
               10, on(body));
    Surface edge;
    edge.box({-1.4f, 0.75f, -0.06f}, {1.4f, 0.85f, 0.06f}, on(blade, tint(0.9f, 0.9f, 1)));
    Surface glow;
    glow.cylinder({0, 0.25f, 0}, {0, 0.35f, 0}, 0.6f, 10, on(lowGlow, tint(1, 0.5f, 0.1f)))
        .cylinder({0, 1.55f, 0}, {0, 1.65f, 0}, 0.53f, 10, on(highGlow, tint(1, 0.5f, 0.1f)));
    return packOf(
        {.model = writeModel({meshOf("shell", shell, 0), meshOf("blade", edge, 0),
                              meshOf("glow", glow, cOmb3::kGlowLayer), meshOf("pieces", broken, kBrokenLayer)},
                             bones),
         .color = {150, 60, 50}});
}

// A squat figure with its head at the nozzles' height; five pieces on parts 1 to 5 (layer 64).
Blob spitterPack() {
    Skeleton bones;
    const u8 body = bones.add({});
    Surface whole;
    whole.box({-0.5f, 0, -0.5f}, {0.5f, 1.2f, 0.5f}, on(body))
        .box({-0.35f, 1.2f, -0.35f}, {0.35f, 1.8f, 0.45f}, on(body, tint(0.8f, 0.8f, 0.7f)))
        .box({-0.25f, 1.42f, 0.45f}, {0.25f, 1.55f, 0.55f}, on(body, tint(0.2f, 0.1f, 0.1f)));
    Surface broken;
    for (int piece = 0; piece < 5; ++piece) {
        const cVec at{static_cast<f32>(piece % 2) * 0.4f - 0.2f, 0.3f + 0.35f * static_cast<f32>(piece), 0};
        const u8 part = bones.add(at, body);
        broken.box(at - cVec{0.2f, 0.18f, 0.2f}, at + cVec{0.2f, 0.18f, 0.2f}, on(part));
    }
    return packOf({.model = writeModel({meshOf("statue", whole, 0), meshOf("pieces", broken, kBrokenLayer)}, bones),
                   .color = {130, 125, 110}});
}

Blob nozzlePack() {
    Surface muzzle;
    muzzle.cylinder({0, 0, -0.1f}, {0, 0, 0.1f}, 0.08f, 6, on(0));
    return packOf({.model = writeModel({meshOf("nozzle", muzzle, 0)}), .color = {60, 40, 30}});
}

// ---- Packs with motions

// The model and textures in words 1 and 2 (or wherever `modelWord` says), each motion in its word and its sequence in
// the next.
struct MotionPack {
    Blob model;
    Rgba color;
    std::vector<std::tuple<u32, Blob, Sequence>> motions;
    u32 modelWord = 1;
};

Blob packWithMotions(const MotionPack& parts) {
    PackageWriter pack;
    pack.set(parts.modelWord, "MD", parts.model)
        .set(parts.modelWord + 1, "TM3", objectTexture(Material::Masonry, parts.color));
    for (const auto& [word, motion, sequence] : parts.motions) {
        pack.set(word, "MOT", motion).set(word + 1, "SEQ", writeSequence(sequence));
    }
    return pack.build();
}

// The hand: a fist of nine blocks (parts 1 to 9) on part 0, which hangs by a chain of links (parts 11 and on) from the
// arm's beam. Its part 4 is the fist's back, where its hurt box starts, part 6 its knuckles (its sound) and part 10 its
// front (the sphere). Idle, the fist hangs high before the beam, where it can be seen from afar; a strike raises it and
// brings it down along the ground, as far out as the variant's reach, and after its hold it is let down there again and
// lies, open to blows, until it rises. The fist shows on layer 1, which flashes when hit.
namespace hand {

// The hand's places are in its own frame, whose origin the yard's arm holds `kHandBehindArm` behind its pivot.
constexpr f32 kBehind = works::kHandBehindArm;
constexpr cVec kShoulder{0, 6.6f, kBehind};
// Idle and held up, the fist is high enough that its lock-on point, its hurt box's centre lowered by 2, is out of the
// height at which the hero's blows home in on a target and show the strike prompt: only a fist on the ground draws
// them.
constexpr cVec kIdle{0, 5.2f, kBehind + 2.2f};
constexpr cVec kRaised{0, 8.2f, kBehind + 1.4f};
constexpr f32 kOnGround = 0.75f;  // the fist's middle, when it lies
// Where the fist's front comes down, by variant: at the far end of the level box that the hand raises under it, so
// that the box holds the whole fist and nobody stands inside it, and before a hero at the far side of the variant's
// band.
constexpr f32 kReach[] = {cOm59::kBoardLengths[0], cOm59::kBoardLengths[1], cOm59::kBoardLengths[2]};
// Where the blow's front comes down, by variant: the near one where it lies, the others short of the near edges of
// their bands, which the arm measures from its pivot, by the reach of the blow, whose box is 1.5 ahead of the front,
// and a body.
constexpr f32 kBlowShort = 2.5f;
const f32 kBlowReach[] = {kReach[0], kBehind + std::sqrt(cOm5c::kMiddle2) - kBlowShort,
                          kBehind + std::sqrt(cOm5c::kFar2) - kBlowShort};
constexpr f32 kLength = 4.2f;  // of the fist, from its back
constexpr int kLinks = 6;
constexpr u8 kFirstLink = 11;

cVec landed(u16 variant) {
    return {0, kOnGround, kReach[variant] - kLength};
}

// The fist at `fist`, and each link on the line from the shoulder to it, sagging a little in the middle.
void pose(std::vector<std::vector<VecKey>>& tracks, u16 frame, const cVec& fist) {
    tracks[0].push_back({frame, fist});
    const cVec wrist = fist + cVec{0, 0.3f, 0.2f};
    for (int link = 0; link < kLinks; ++link) {
        const f32 share = (static_cast<f32>(link) + 0.5f) / kLinks;
        const f32 sag = 0.8f * share * (1 - share) * 4;
        tracks[static_cast<std::size_t>(link + 1)].push_back(
            {frame, kShoulder + (wrist - kShoulder) * share - cVec{0, sag, 0}});
    }
}

// A motion through the fist's places (frame, place).
Blob motion(u16 frames, const std::vector<std::pair<u16, cVec>>& keys,
            MotionWriter::Repeat repeat = MotionWriter::Once) {
    std::vector<std::vector<VecKey>> tracks(kLinks + 1);
    for (const auto& [frame, fist] : keys) {
        pose(tracks, frame, fist);
    }
    MotionWriter writer(frames, repeat);
    writer.move(0, tracks[0]);
    for (int link = 0; link < kLinks; ++link) {
        writer.move(kFirstLink + link, tracks[static_cast<std::size_t>(link + 1)]);
    }
    return writer.build();
}

}  // namespace hand

Blob handPack() {
    using namespace hand;
    Skeleton bones;
    const u8 root = bones.add(kIdle);
    Surface fist;
    Surface broken;
    // Three rows of three from the back: part 1 is the middle block, by which the arm measures how near the hand is,
    // and part 4 the back row's middle.
    constexpr std::array<cVec, 9> kBlocks{{{0, 0, 2.1f},
                                           {-1.4f, 0, 0.7f},
                                           {1.4f, 0, 0.7f},
                                           {0, 0, 0.7f},
                                           {-1.4f, 0, 2.1f},
                                           {0, 0.2f, 3.5f},
                                           {1.4f, 0, 2.1f},
                                           {-1.4f, 0, 3.5f},
                                           {1.4f, 0, 3.5f}}};
    for (const cVec& block : kBlocks) {
        const cVec at = kIdle + block;
        const u8 part = bones.add(at, root);
        fist.box(at - cVec{0.7f, 0.75f, 0.7f}, at + cVec{0.7f, 0.75f, 0.7f}, on(part));
        broken.box(at - cVec{0.45f, 0.45f, 0.45f}, at + cVec{0.45f, 0.45f, 0.45f}, on(part));
    }
    // The sphere that strikes and blocks stands 1.1 inside the front, so that one who is stopped by it stands within
    // the prompt's reach of the hurt box's centre, 1 inside the front.
    const u8 tip = bones.add(kIdle + cVec{0, 0, kLength - 1.1f}, root);
    fist.box(kIdle + cVec{-2, 0.6f, 0}, kIdle + cVec{2, 1.1f, 4.2f}, on(tip));  // the knuckles' ridge
    Surface chain;
    std::vector<std::vector<VecKey>> rest(kLinks + 1);
    pose(rest, 0, kIdle);
    for (int link = 0; link < kLinks; ++link) {
        const cVec at = rest[static_cast<std::size_t>(link + 1)][0].value;
        const u8 part = bones.add(at);
        chain.box(at - cVec{0.35f, 0.35f, 0.35f}, at + cVec{0.35f, 0.35f, 0.35f}, on(part));
    }
    const Blob model = writeModel(
        {meshOf("chain", chain, 0), meshOf("fist", fist, cOm59::kFlashLayer), meshOf("pieces", broken, kBrokenLayer)},
        bones);
    const cOm59::Motions& words = cOm59::kMotions;
    const cVec bob = kIdle + cVec{0, 0.4f, 0};
    std::vector<std::tuple<u32, Blob, Sequence>> motions{
        {words.idle, motion(60, {{0, kIdle}, {30, bob}, {59, kIdle}}, MotionWriter::Loop), {}},
        {words.rest, motion(30, {{0, landed(0)}, {29, landed(0)}}, MotionWriter::Loop), {}},
        // Held up, shaking, before it is let down.
        {words.hold,
         motion(30,
                {{0, kRaised},
                 {8, kRaised + cVec{0.15f, 0.2f, 0}},
                 {16, kRaised},
                 {24, kRaised + cVec{-0.15f, 0.2f, 0}},
                 {29, kRaised}},
                MotionWriter::Loop),
         {}},
        {words.slam, motion(20, {{0, kIdle}, {19, landed(0)}}), {}},
        {words.slamReturn, motion(20, {{0, landed(0)}, {19, kIdle}}), {}},
        {words.settle, motion(20, {{0, kRaised}, {19, kIdle}}), {}},
    };
    for (u16 variant = 0; variant < 3; ++variant) {
        const cVec down = landed(variant);
        // Up for a second, down in a few frames, and up again to be held. The middle and far blows come down short of
        // the bands from which the arm chose them, so that one who stands still where it chose is missed and one who
        // walks on into it is struck; the fist is let down after its hold further out, where it lies.
        const cVec blown = {0, kOnGround, kBlowReach[variant] - kLength};
        const u16 blow = static_cast<u16>(38 + 4 * variant);
        motions.emplace_back(
            words.strike[variant],
            motion(static_cast<u16>(blow + 16), {{0, kIdle},
                                                 {30, kRaised},
                                                 {blow, blown},
                                                 {static_cast<u16>(blow + 4), blown},
                                                 {static_cast<u16>(blow + 15), kRaised}}),
            Sequence{
                .windows = {{.start = static_cast<u16>(blow - 2), .end = static_cast<u16>(blow + 1), .bits = 0x1}}});
        // Let down, it lies while its hurt box is on, and rises at the end.
        // Let down, it lies while its hurt box is on, and at the end goes straight up before it swings back, out of
        // reach of the blows that a hero who struck it goes on with.
        const cVec lifted{down.x, kIdle.y, down.z};
        motions.emplace_back(words.release[variant],
                             motion(80, {{0, kRaised}, {6, down}, {62, down}, {67, lifted}, {79, kIdle}}), Sequence{});
        motions.emplace_back(words.recoil[variant], motion(20, {{0, down}, {19, kIdle}}), Sequence{});
    }
    return packWithMotions({.model = model, .color = {150, 130, 110}, .motions = std::move(motions)});
}

// The arm: a turning beam the hands hang from.
Blob armPack() {
    Skeleton bones;
    const u8 beam = bones.add({});
    Surface body;
    body.box({-0.6f, 0, -0.6f}, {0.6f, 7, 0.6f}, on(beam)).box({-3.9f, 6.2f, -0.5f}, {3.9f, 7, 0.5f}, on(beam));
    return packOf({.model = writeModel({meshOf("arm", body, 0)}, bones), .color = {100, 90, 80}});
}

// The hazard: a swinging log on part 0 whose motion is authored in the world, with six pieces.
Blob hazardPack() {
    Skeleton bones;
    const u8 log = bones.add({0, 3, 0});
    Surface whole;
    whole.cylinder({-2.5f, 3, 0}, {2.5f, 3, 0}, 0.6f, 8, on(log));
    Surface broken;
    for (int piece = 0; piece < 6; ++piece) {
        const cVec at{static_cast<f32>(piece) * 0.8f - 2, 3, 0};
        const u8 part = bones.add(at, log);
        broken.box(at - cVec{0.35f, 0.4f, 0.4f}, at + cVec{0.35f, 0.4f, 0.4f}, on(part));
    }
    MotionWriter sweep(100);
    sweep.move(log, {{0, {0, 3, -6}}, {50, {0, 1.5f, 0}}, {99, {0, 3, 6}}})
        .rotate(log, {{0, {0, 0, 0}}, {99, {0, kPi, 0}}});
    PackageWriter pack;
    pack.set(cOm50::kMotionWord, "MOT", sweep.build())
        .set(cOm50::kMotionWord + 1, "SEQ", writeSequence())
        .set(3, "MD", writeModel({meshOf("log", whole, 0), meshOf("pieces", broken, kBrokenLayer)}, bones))
        .set(4, "TM3", objectTexture(Material::Planks, {120, 80, 40}));
    return pack.build();
}

// The ambusher: a pillar on part 0 with a head on part 1 and seven pieces on parts 2 to 8; layers 0 to 3 make it up.
Blob ambusherPack() {
    Skeleton bones;
    const u8 body = bones.add({});
    const u8 head = bones.add({0, 2.0f, 0}, body);
    Surface pillar;
    pillar.cylinder({0, 0, 0}, {0, 2.0f, 0}, cOm5d::kRadius, 10, on(body));
    Surface top;
    top.ellipsoid({0, 2.2f, 0}, {0.6f, 0.4f, 0.6f}, 8, on(head));
    Surface eyes;
    eyes.box({-0.35f, 2.2f, 0.5f}, {-0.1f, 2.35f, 0.6f}, on(head, tint(1, 0.9f, 0.2f)))
        .box({0.1f, 2.2f, 0.5f}, {0.35f, 2.35f, 0.6f}, on(head, tint(1, 0.9f, 0.2f)));
    Surface spikes;
    Surface broken;
    for (int piece = 0; piece < 7; ++piece) {
        const f32 angle = static_cast<f32>(piece) * kPi * 2 / 7;
        const cVec at{std::sin(angle) * 0.8f, 0.4f + 0.22f * static_cast<f32>(piece), std::cos(angle) * 0.8f};
        const u8 part = bones.add(at, body);
        spikes.box(at - cVec{0.12f, 0.12f, 0.12f}, at + cVec{0.12f, 0.12f, 0.12f}, on(part));
        broken.box(at - cVec{0.25f, 0.25f, 0.25f}, at + cVec{0.25f, 0.25f, 0.25f}, on(part));
    }
    MotionWriter sway(60, MotionWriter::Loop);
    sway.rotate(head, {{0, {0, -0.3f, 0}}, {30, {0, 0.3f, 0}}, {59, {0, -0.3f, 0}}});
    PackageWriter pack;
    pack.set(cOm5d::kMotionWord, "MOT", sway.build()).set(cOm5d::kMotionWord + 1, "SEQ", writeSequence());
    // The flinches: the head thrown back, or to one side.
    for (u32 flinch = 0; flinch < std::size(cOm5d::kHitMotionWords); ++flinch) {
        const cVec away = flinch == 0 ? cVec{-0.5f, 0, 0} : cVec{0, 0, 0.5f};
        MotionWriter hit(12);
        hit.rotate(head, {{0, {0, 0, 0}}, {4, away}, {11, {0, 0, 0}}});
        pack.set(cOm5d::kHitMotionWords[flinch], "MOT", hit.build())
            .set(cOm5d::kHitMotionWords[flinch] + 1, "SEQ", writeSequence());
    }
    pack.set(3, "MD",
             writeModel({meshOf("pillar", pillar, 0), meshOf("head", top, 1), meshOf("eyes", eyes, 2),
                         meshOf("spikes", spikes, 3), meshOf("pieces", broken, kBrokenLayer)},
                        bones))
        .set(4, "TM3", objectTexture(Material::Masonry, {90, 110, 80}));
    return pack.build();
}

// The stoppable mover: a cart whose looped motion carries it round with its root.
Blob cartPack() {
    Skeleton bones;
    const u8 body = bones.add({});
    Surface cart;
    cart.box({-0.75f, 0.2f, -0.75f}, {0.75f, 1.5f, 0.75f}, on(body));
    MotionWriter roll(120, MotionWriter::Loop);
    roll.move(Skeleton::kModel, {{0, {0, 0, 0}}, {119, {0, 0, 6}}}, Curve::Linear);
    return packWithMotions({.model = writeModel({meshOf("cart", cart, 0)}, bones),
                            .color = {160, 140, 60},
                            .motions = {{cOm5e::kMotionWord, roll.build(), {}}}});
}

Blob curtainPack() {
    Skeleton bones;
    Surface cloth;
    for (u8 strand = 0; strand < curtain_grid::kColumns; ++strand) {
        const f32 x = static_cast<f32>(strand) * 0.6f - 0.6f;
        s16 parent = Skeleton::kModel;
        for (u8 row = 0; row < curtain_grid::kRows; ++row) {
            const f32 y = 2.4f - 0.5f * static_cast<f32>(row);
            const u8 part = bones.add({x, y, 0}, parent);
            if (row + 1 < curtain_grid::kRows) {
                cloth.box({x - 0.3f, y - 0.5f, -0.02f}, {x + 0.3f, y, 0.02f}, on(part));
            }
            parent = part;
        }
    }
    return packOf({.model = writeModel({meshOf("curtain", cloth, 0)}, bones),
                   .color = {150, 40, 50},
                   .material = Material::Canvas});
}

// A block of the given size standing on the ground, with pieces on parts 1 on where there are any.
Blob blockPack(cVec size, Rgba color, int pieces = 0) {
    Skeleton bones;
    const u8 body = bones.add({});
    Surface whole;
    whole.box({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, on(body));
    Surface broken;
    for (int piece = 0; piece < pieces; ++piece) {
        const cVec at{(static_cast<f32>(piece) + 0.5f) * size.x / static_cast<f32>(pieces) - size.x / 2, size.y / 2, 0};
        const u8 part = bones.add(at, body);
        broken.box(at - cVec{0.2f, 0.2f, 0.2f}, at + cVec{0.2f, 0.2f, 0.2f}, on(part));
    }
    std::vector<Mesh> meshes{meshOf("whole", whole, 0)};
    if (pieces > 0) {
        meshes.push_back(meshOf("broken", broken, kBrokenLayer));
    }
    return packOf({.model = writeModel(meshes, bones), .color = color});
}

// A carved stone head on a post that turns to watch the hero: two dark eyes under a brow, and a nose.
Blob watcherPack() {
    const u32 dark = tint(0.1f, 0.1f, 0.1f);
    Surface figure;
    figure.box({-0.1f, 0, -0.1f}, {0.1f, 1.4f, 0.1f}, on(0))
        .box({-0.3f, 1.4f, -0.25f}, {0.3f, 1.9f, 0.25f}, on(0))
        .box({-0.32f, 1.74f, -0.27f}, {0.32f, 1.8f, 0.3f}, on(0))
        .box({-0.2f, 1.62f, 0.25f}, {-0.07f, 1.72f, 0.28f}, on(0, dark))
        .box({0.07f, 1.62f, 0.25f}, {0.2f, 1.72f, 0.28f}, on(0, dark))
        .box({-0.04f, 1.5f, 0.25f}, {0.04f, 1.66f, 0.32f}, on(0));
    return packOf(
        {.model = writeModel({meshOf("watcher", figure, 0)}), .color = {150, 140, 125}, .material = Material::Masonry});
}

// A switch post with a lever on part 2 that turns a half-turn.
Blob switchPack() {
    Skeleton bones;
    const u8 base = bones.add({});
    const u8 post = bones.add({0, 1.2f, 0}, base);
    const u8 lever = bones.add({0, 1.5f, 0}, post);
    Surface body;
    body.box({-0.5f, 0, -0.5f}, {0.5f, 1.2f, 0.5f}, on(base)).box({-0.1f, 1.2f, -0.1f}, {0.1f, 1.5f, 0.1f}, on(post));
    body.box({-0.05f, 1.5f, 0}, {0.05f, 1.6f, 0.8f}, on(lever, tint(0.9f, 0.2f, 0.2f)));
    return packOf({.model = writeModel({meshOf("switch", body, 0)}, bones), .color = {90, 90, 100}});
}

Blob mortarPack() {
    Surface barrel;
    barrel.cylinder({0, 0, 0}, {0, 0.8f, 0.4f}, 0.45f, 10, on(0)).box({-0.7f, 0, -0.7f}, {0.7f, 0.3f, 0.7f}, on(0));
    return packOf({.model = writeModel({meshOf("mortar", barrel, 0)}), .color = {70, 75, 70}});
}

Blob tippingPack() {
    Surface vase;
    vase.loft({{{0, 0, 0}, 0.2f, 0.2f}, {{0, 0.4f, 0}, 0.35f, 0.35f}, {{0, 0.8f, 0}, 0.15f, 0.15f}}, 8, on(0));
    return packOf(
        {.model = writeModel({meshOf("vase", vase, 0)}), .color = {60, 110, 170}, .material = Material::Plaster});
}

struct PackRow {
    eObjId id;
    Blob (*build)();
};

const PackRow kPacks[] = {
    {OmId::SwingDoor, swingDoorPack},
    {OmId::LinkedDoor, linkedDoorPack},
    {OmId::SolidDoor, solidDoorPack},
    {OmId::GuardedGate, gatePack},
    {OmId::RewardPot, potPack},
    {OmId::EnemyLift, liftPack},
    {OmId::TutorialMarker, markerPack},
    {OmId::LargeBomb, bombPack},
    {OmId::HandBomb, bombPack},
    {OmId::Mover, moverPack},
    {OmId::SpinningTop, topPack},
    {OmId::FireSpitter, spitterPack},
    {OmId::Nozzle, nozzlePack},
    {OmId::Hand, handPack},
    {OmId::Arm, armPack},
    {OmId::Hazard, hazardPack},
    {OmId::Ambusher, ambusherPack},
    {OmId::StoppableMover, cartPack},
    {OmId::ClothCurtain, curtainPack},
    {OmId::Watcher, watcherPack},
    {OmId::WatcherB, watcherPack},
    {OmId::WatcherC, watcherPack},
    {OmId::Switchable, switchPack},
    {OmId::Mortar, mortarPack},
    {OmId::TippingProp, tippingPack},
    {OmId::Block,
     [] {
         return blockPack(cOm55::kSize, {120, 120, 120});
     }},
    {OmId::PlainProp,
     [] {
         return blockPack({0.8f, 1.2f, 0.8f, 0}, {160, 150, 120});
     }},
    {OmId::PlainPropB,
     [] {
         return blockPack({1.2f, 0.6f, 0.6f, 0}, {120, 150, 160});
     }},
    {OmId::StrikingScenery,
     [] {
         return blockPack({2.8f, 1.4f, 1.4f, 0}, {140, 90, 70}, cOm81::kPieces);
     }},
};

}  // namespace

Blob gimmickPack(eObjId id) {
    for (const PackRow& row : kPacks) {
        if (row.id == id) {
            return row.build();
        }
    }
    return {};
}

void addGimmickPacks(SampleDisc& disc) {
    for (const PackRow& row : kPacks) {
        disc.addObjectFile(row.id, row.build());
    }
}

}  // namespace disc
