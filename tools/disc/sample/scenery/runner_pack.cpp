#include "disc/sample/scenery/runner_pack.h"

#include "disc/formats/image_writer.h"
#include "disc/formats/model_writer.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/object_pack_writer.h"
#include "disc/sample/sample_disc.h"
#include "roomobj/scenery/om71.h"

namespace disc {

namespace {

// Parts: the body, the head, the tail and the four legs. The dog faces +z.
enum Part : u8 { kBody, kHead, kTail, kFrontLeft, kFrontRight, kBackLeft, kBackRight };

// The dog is drawn to this size: at the preview's distance from the camera it stands small beside the bet list.
// The strides of the run and the stumble are the course's and are not scaled.
constexpr f32 kSize = 0.45f;
constexpr f32 kHip = 0.45f;      // the body's height before scaling
constexpr f32 kStride = 1.6f;    // along +z in one run cycle
constexpr u16 kRunFrames = 12;   // one cycle
constexpr f32 kLegSwing = 0.7f;  // radians, either way

// The model's own coat first, then the four coats that the exchange sets put on.
constexpr Rgba kCoats[] = {{150, 120, 90}, {230, 225, 215}, {60, 50, 45}, {180, 110, 50}, {120, 120, 130}};

// A point of the dog as drawn at full size, scaled.
constexpr cVec at(f32 x, f32 y, f32 z) {
    return {x * kSize, y * kSize, z * kSize};
}

// The body's place above the root, raised by `lift` at full size.
constexpr cVec body(f32 lift = 0) {
    return at(0, kHip + lift, 0);
}

Blob dogModel() {
    Skeleton bones;
    bones.add(body());
    bones.add(at(0, kHip + 0.15f, 0.4f), kBody);
    bones.add(at(0, kHip + 0.05f, -0.4f), kBody);
    const f32 legX = 0.1f;
    const f32 legZ = 0.28f;
    bones.add(at(-legX, kHip - 0.05f, legZ), kBody);
    bones.add(at(legX, kHip - 0.05f, legZ), kBody);
    bones.add(at(-legX, kHip - 0.05f, -legZ), kBody);
    bones.add(at(legX, kHip - 0.05f, -legZ), kBody);
    bones.pair(kFrontLeft, kFrontRight);
    bones.pair(kBackLeft, kBackRight);
    Surface coat;
    coat.box(at(-0.13f, kHip - 0.1f, -0.42f), at(0.13f, kHip + 0.12f, 0.38f), {.skin = Skin::on(kBody)})
        .box(at(-0.09f, kHip + 0.05f, 0.36f), at(0.09f, kHip + 0.25f, 0.62f), {.skin = Skin::on(kHead)})
        .box(at(-0.03f, kHip + 0.02f, -0.7f), at(0.03f, kHip + 0.08f, -0.4f), {.skin = Skin::on(kTail)});
    // The face, which the preview shows him by: pointed ears, a pale muzzle with a dark nose, and two eyes.
    constexpr u32 kPale = 0x80b0b0b0;
    constexpr u32 kDark = 0x80181818;
    for (const f32 side : {-1.0f, 1.0f}) {
        coat.box(at(side * 0.085f - 0.03f, kHip + 0.25f, 0.42f), at(side * 0.085f + 0.03f, kHip + 0.36f, 0.47f),
                 {.skin = Skin::on(kHead)});
        coat.box(at(side * 0.045f - 0.018f, kHip + 0.17f, 0.62f), at(side * 0.045f + 0.018f, kHip + 0.2f, 0.63f),
                 {.color = kDark, .skin = Skin::on(kHead)});
    }
    coat.box(at(-0.055f, kHip + 0.06f, 0.62f), at(0.055f, kHip + 0.15f, 0.76f),
             {.color = kPale, .skin = Skin::on(kHead)})
        .box(at(-0.025f, kHip + 0.12f, 0.76f), at(0.025f, kHip + 0.155f, 0.78f),
             {.color = kDark, .skin = Skin::on(kHead)});
    for (u8 leg = kFrontLeft; leg <= kBackRight; ++leg) {
        const f32 x = leg == kFrontLeft || leg == kBackLeft ? -legX : legX;
        const f32 z = leg <= kFrontRight ? legZ : -legZ;
        coat.box(at(x - 0.035f, 0, z - 0.035f), at(x + 0.035f, kHip - 0.05f, z + 0.035f), {.skin = Skin::on(leg)});
    }
    return writeModel({{.name = "dog", .surfaces = {coat}}}, bones);
}

Blob coats() {
    std::vector<Texture> textures;
    for (std::size_t index = 0; index < std::size(kCoats); ++index) {
        const Rgba colour = kCoats[index];
        textures.push_back({.image = Image::generate(
                                8, 8, [=](int x, int y) { return (x + y) % 5 == 0 ? colour.scaled(0.8f) : colour; }),
                            .name = index == 0 ? "coat" : "coat" + std::to_string(index)});
    }
    return writeTm3(textures);
}

// Legs swinging in pairs; `phase` shifts the back pair against the front one.
MotionWriter gait(u16 frames, MotionWriter::Repeat repeat, f32 swing, f32 phase) {
    MotionWriter motion(frames, repeat);
    const f32 length = static_cast<f32>(frames - 1);
    const auto leg = [&](f32 shift) {
        return motion.sample([=](f32 frame) {
            return cVec{swing * std::sin(6.2831853f * frame / length + shift), 0, 0};
        });
    };
    motion.rotate(kFrontLeft, leg(0)).rotate(kFrontRight, leg(3.1415927f));
    motion.rotate(kBackLeft, leg(phase)).rotate(kBackRight, leg(phase + 3.1415927f));
    return motion;
}

Blob wait() {
    MotionWriter motion(40, MotionWriter::Loop);
    motion.rotate(kTail, {{0, {0, -0.4f, 0}}, {20, {0, 0.4f, 0}}, {39, {0, -0.4f, 0}}});
    motion.rotate(kHead, {{0, {0, 0, 0}}, {20, {0.1f, 0, 0}}, {39, {0, 0, 0}}});
    return motion.build();
}

// The run carries the dog forward by its root: without that no race ends.
Blob run() {
    MotionWriter motion = gait(kRunFrames, MotionWriter::Loop, kLegSwing, 1.2f);
    motion.move(kRootPart, {{0, {}}, {static_cast<u16>(kRunFrames - 1), {0, 0, kStride}}}, Curve::Linear);
    motion.move(kBody, {{0, body()}, {5, body(0.05f)}, {11, body()}});
    return motion.build();
}

Blob turn() {
    MotionWriter motion = gait(20, MotionWriter::Once, 0.3f, 1.6f);
    motion.rotate(kRootPart, {{0, {}}, {19, {0, 3.1415927f, 0}}}, Curve::Linear);
    return motion.build();
}

// Sits up and looks about.
Blob look() {
    MotionWriter motion(30);
    motion.rotate(kHead, {{0, {}}, {10, {0, 0.5f, 0}}, {20, {0, -0.5f, 0}}, {29, {}}});
    return motion.build();
}

// Tumbles over to one side and gets up, still moving a little.
Blob stumble() {
    MotionWriter motion(24);
    motion.rotate(kBody, {{0, {}}, {8, {0, 0, 1.3f}}, {16, {0, 0, 1.1f}}, {23, {}}});
    motion.move(kBody, {{0, body()}, {8, at(0, 0.2f, 0)}, {23, body()}});
    motion.move(kRootPart, {{0, {}}, {23, {0, 0, 0.6f}}});
    return motion.build();
}

// The winner jumps for joy.
Blob win() {
    MotionWriter motion(30, MotionWriter::Loop);
    motion.move(kBody, {{0, body()}, {8, body(0.35f)}, {16, body()}, {29, body()}});
    motion.rotate(
        kTail, {{0, {0, -0.6f, 0}}, {7, {0, 0.6f, 0}}, {15, {0, -0.6f, 0}}, {22, {0, 0.6f, 0}}, {29, {0, -0.6f, 0}}});
    return motion.build();
}

// The loser hangs its head.
Blob lose() {
    MotionWriter motion(30);
    motion.rotate(kHead, {{0, {}}, {29, {0.6f, 0, 0}}});
    motion.rotate(kTail, {{0, {}}, {29, {-0.5f, 0, 0}}});
    return motion.build();
}

}  // namespace

Blob runnerPack() {
    using E = RunnerEntries;
    ObjectPack pack{.model = dogModel(), .textures = coats()};
    pack.words = {{E::kWait, wait()}, {E::kRun, run()},         {E::kTurn, turn()}, {E::k010, look()},
                  {E::k100, win()},   {E::kStumble, stumble()}, {E::k102, lose()}};
    // The run's and the stumble's sequences lie in the words after them.
    PackageWriter out;
    out.set(1, "MD", pack.model).set(2, "TM3", pack.textures);
    for (const auto& [word, data] : pack.words) {
        out.set(word, "MOT", data);
    }
    out.set(E::kRunSequence, "SEQ", writeSequence()).set(E::kStumbleSequence, "SEQ", writeSequence());
    std::vector<std::vector<TextureSwap>> sets;
    for (u8 coat = 1; coat <= cOm71::kCoats; ++coat) {
        sets.push_back({{"coat", coat}});
    }
    out.set(E::k102 + 1, "TXE", writeTextureExchange(sets));
    return out.build();
}

void addRunnerPack(SampleDisc& disc) {
    disc.addObjectFile(OmId::Runner, runnerPack());
}

}  // namespace disc
