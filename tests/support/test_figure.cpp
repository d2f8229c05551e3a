#include "support/test_figure.h"

#include "core/package.h"
#include "disc/formats/image_writer.h"
#include "disc/formats/package_writer.h"

using namespace disc;

namespace {

using enum TestFigure::Part;

constexpr f32 kHalfStance = 0.12f;

Skeleton skeleton() {
    Skeleton bones;
    bones.add({0, 1, 0});
    bones.add({0, 1.4f, 0}, Hips);
    bones.add({0, 1.6f, 0}, Chest);
    bones.add({0.25f, 1.45f, 0}, Chest);
    bones.add({-0.25f, 1.45f, 0}, Chest);
    bones.pair(LeftArm, RightArm);
    for (u8 part = Tail; part < LeftThigh; ++part) {
        bones.add({0, 1.4f - 0.1f * (part - Tail), -0.2f}, part == Tail ? u8{Chest} : part - 1);
    }
    for (const f32 x : {kHalfStance, -kHalfStance}) {
        const u8 knee = bones.add({x, 0.55f, 0}, bones.add({x, 1, 0}, Hips));
        bones.add({x, 0, 0.1f}, bones.add({x, 0.1f, 0}, knee));
    }
    for (u8 joint = 0; joint < 4; ++joint) {
        bones.pair(LeftThigh + joint, RightThigh + joint);
    }
    while (bones.parts().size() < PartCount) {
        bones.add({0, 1.7f, 0}, Head);
    }
    return bones;
}

// Bends the legs a little, and gives each toe its target.
void addLegs(MotionWriter& motion, const std::function<cVec(f32 frame, f32 side)>& toeAt) {
    motion.constant(Hips, MotChannel::PosY, 0.9f);
    for (const auto& [thigh, side] : {std::pair{LeftThigh, 1.0f}, std::pair{RightThigh, -1.0f}}) {
        motion.chain(thigh, IkBend::PlusZ);
        motion.move(thigh + 2, motion.sample([&, side = side](f32 frame) { return toeAt(frame, side); }, 3));
    }
}

Blob wave() {
    MotionWriter motion(21);
    motion.rotate(LeftArm, {{0, {0, 0, 2}}, {20, {0, 0, 2.5f}}});
    addLegs(motion, [](f32, f32 side) { return cVec{side * kHalfStance, 0, side * 0.25f}; });
    return motion.build();
}

}  // namespace

Blob TestFigure::model() {
    const Skeleton bones = skeleton();
    const auto ring = [&](u8 part, f32 radius) { return Ring{bones.position(part), radius, radius, Skin::on(part)}; };
    Surface body(0);
    body.loft({ring(Head, 0), ring(Chest, 0.2f), ring(Hips, 0.16f)}, 8);
    for (const u8 thigh : {LeftThigh, RightThigh}) {
        body.loft({ring(thigh, 0.09f), ring(thigh + 1, 0.07f), ring(thigh + 2, 0.05f)}, 6);
        body.cylinder(bones.position(thigh + 2), bones.position(thigh + 3), 0.04f, 6, {.skin = Skin::on(thigh + 2)});
    }
    for (const u8 arm : {LeftArm, RightArm}) {
        body.cylinder(bones.position(arm), bones.position(arm) - V0101 * 0.55f, 0.05f, 6, {.skin = Skin::on(arm)});
    }
    Surface head(1);
    head.ellipsoid({0, 1.7f, 0}, V1111 * 0.13f, 8, {.skin = Skin::on(Head)});
    return writeModel({{.name = "body", .surfaces = {body}}, {.name = "head", .surfaces = {head}}}, bones);
}

Blob TestFigure::walk() {
    MotionWriter motion(kWalkFrames + 1, MotionWriter::Loop);
    motion.move(kRootPart, {{0, {}}, {kWalkFrames, {0, 0, 1.5f}}}, Curve::Linear);
    for (u8 part = 0; part < PartCount; ++part) {
        const cVec sway = V1111 * 0.01f;
        motion.rotate(part, {{0, sway}, {8, -sway}, {15, sway}, {23, -sway}, {kWalkFrames, sway}});
    }
    addLegs(motion, [](f32 frame, f32 side) {
        const f32 phase = kTwoPi * frame / kWalkFrames;
        return cVec{side * kHalfStance, std::max(side * std::cos(phase), 0.0f) * 0.1f,
                    side * std::sin(phase) * 0.3f + 0.1f};
    });
    return motion.build();
}

Blob TestFigure::package() {
    const Sequence events{.sounds = {{.frame = kSoundFrame, .number = kStepSound}},
                          .windows = {{kWindowFrames[0], kWindowFrames[1], base::toNumber(Window::Step)}},
                          .effects = {{.frame = kEffectFrame, .id = 5}}};
    return PackageWriter()
        .add("MD", model())
        .add("TM3", writeTm3({{.image = Image(8, 8, {200, 0, 0}), .name = "coat"},
                              {.image = Image(8, 8, {0, 200, 0}), .name = "face"}}))
        .add("MOT", walk())
        .add("SEQ", writeSequence(events))
        .add("MOT", wave())
        .add("SEQ", writeSequence())
        .build();
}

TestFigure& TestFigure::create(Bytes loadedPackage) {
    TestFigure& figure = *ObjHeap.create<TestFigure>();
    figure.motionPack = loadedPackage;
    figure.category = ObjCategory::Player;
    figure.Initialize();
    figure.setupModel(SearchData(loadedPackage, "MD"), SearchData(loadedPackage, "TM3"));
    figure.KageInit(&figure.shadow, HUMAN_SHADOWLIST);
    return figure;
}

void TestFigure::move() {
    prevPos = *pos;
    advanceMotion();
    calcPose();
}
