// The textures that stay in local memory for the whole run.
#include "disc/sample/core_textures.h"
#include "base/float_math.h"
#include "disc/formats/image_writer.h"
#include "disc/sample/sample_disc.h"

namespace disc {

namespace {

// Opaque in the middle and clear at the rim, with a smooth step between.
Image softDisc(int size, Rgba color, f32 core) {
    const f32 radius = static_cast<f32>(size) / 2;
    return Image::generate(size, size, [&](int x, int y) {
        const f32 distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / (radius - 1);
        const f32 inside = base::clamp((1 - distance) / (1 - core), 0, 1);
        return color.withAlpha(inside * inside * (3 - 2 * inside));
    });
}

}  // namespace

Blob shadowBundle() {
    return writeBundle({{softDisc(64, kBlack, 0.15f), Depth::Indexed4}});
}

void addCoreTextures(SampleDisc& disc) {
    // The other two are what a sub-mesh shows until a texture of its own has been registered.
    disc.coreDat()
        .set(1, "TEX", shadowBundle())
        .set(2, "TEX", writeBundle({{Image(8, 8, kWhite), Depth::Rgba32}}))
        .set(4, "TEX", writeBundle({{Image(8, 8, kWhite.scaled(0.5f)), Depth::Rgba32}}));
}

}  // namespace disc
