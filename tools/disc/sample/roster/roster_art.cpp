/*
 * Makes the looks and movements of small figures: a Palette paints one striped texture and gives
 * out the patch for each stripe, while rocking and walking return looping clips that setMotion
 * stores with their cues.
 */
#include "disc/sample/roster/roster_art.h"

namespace disc {

Texture Palette::texture(std::string name) const {
    const int bands = static_cast<int>(colors.size());
    Image image = Image::generate(64, 64, [&](int x, int y) {
        const Rgba base = colors[static_cast<std::size_t>(std::min(y * bands / 64, bands - 1))];
        return base.scaled(0.9f + 0.1f * static_cast<f32>((x * 7 + y * 3) % 5) / 4);
    });
    return {.image = std::move(image), .name = std::move(name)};
}

Paint Palette::band(u32 index, u8 part) const {
    const f32 height = 1.0f / static_cast<f32>(colors.size());
    const f32 top = height * static_cast<f32>(index);
    // A fifth of the stripe is left off at either edge, so that no neighbouring colour bleeds in:
    // of two colours, band 1 spans 0.6 to 0.9.
    return {.texture = {0.1f, top + height * 0.2f, 0.9f, top + height * 0.8f}, .skin = Skin::on(part)};
}

void setMotion(PackageWriter& package, MotionWords words, const MotionWriter& motion, const Sequence& cues) {
    package.set(words.motion, "MOT", motion.build());
    // When both words are equal the motion keeps the place and the cues are not stored.
    if (words.sequence != words.motion) {
        package.set(words.sequence, "SEQ", writeSequence(cues));
    }
}

MotionWriter rocking(s32 part, const cVec& swing, u16 frames) {
    MotionWriter motion(frames, MotionWriter::Loop);
    const u16 last = static_cast<u16>(frames - 1);
    // Over 41 frames the keys fall at 0, 10, 30 and 40; equal ends let the loop close without a
    // jump.
    motion.rotate(part,
                  {{0, {}}, {static_cast<u16>(last / 4), swing}, {static_cast<u16>(last * 3 / 4), -swing}, {last, {}}});
    return motion;
}

MotionWriter walking(s32 part, f32 distance, u16 frames, f32 bob) {
    MotionWriter motion(frames, MotionWriter::Loop);
    const u16 last = static_cast<u16>(frames - 1);
    motion.move(kRootPart, {{0, {}}, {last, {0, 0, distance}}}, Curve::Linear);
    motion.rotate(part, {{0, {}}, {static_cast<u16>(last / 2), {bob, 0, 0}}, {last, {}}});
    return motion;
}

}  // namespace disc
