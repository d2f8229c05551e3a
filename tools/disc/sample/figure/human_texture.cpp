// Paints the figure. In an area that wraps round the body, u = 0 is the front and v runs from 0 at the top to 1.
#include "disc/sample/figure/human.h"

namespace disc {

namespace {

constexpr Rgba kBrass{214, 176, 84};

// A little unevenness, so that large faces do not look flat.
f32 grain(int x, int y) {
    // The unsigned products wrap, which is harmless in a hash. Its top byte gives a factor from
    // 0.97 to 1.03, and the same texel always gets the same one, so the image is repeatable.
    const u32 hash = (static_cast<u32>(x) * 73856093u ^ static_cast<u32>(y) * 19349663u) * 2654435761u;
    return 0.97f + 0.06f * static_cast<f32>(hash >> 24) / 255;
}

template <typename ColorAt>
void paintArea(Image& image, const atlas::Area& area, ColorAt colorAt) {
    image.draw(
        area.left, area.top, Image::generate(area.width, area.height, [&](int x, int y) {
            // Taking the distance from the middle column makes u 0 there and almost 0.5 at both
            // edges, so each pattern is painted once and mirrored. In an area 128 wide, x = 64
            // gives 0.004 and x = 0 gives 0.496.
            return colorAt(std::fabs((x + 0.5f) / area.width - 0.5f), (y + 0.5f) / area.height).scaled(grain(x, y));
        }));
}

bool inOval(f32 u, f32 v, f32 centreU, f32 centreV, f32 radiusU, f32 radiusV) {
    return std::hypot((u - centreU) / radiusU, (v - centreV) / radiusV) < 1;
}

// The first match wins, so the pupil must be tested before the white that surrounds it, and the
// hair before both.
Rgba face(const Look& look, f32 u, f32 v) {
    const f32 hairLine = u < 0.16f ? 0.27f : u < 0.27f ? 0.5f : 0.7f;
    if (v < hairLine && look.hairCut != Hair::Bald) {
        return look.hair;
    }
    if (inOval(u, v, 0.062f, 0.49f, 0.014f, 0.036f)) {
        return {40, 34, 36};
    }
    if (inOval(u, v, 0.064f, 0.49f, 0.032f, 0.034f)) {
        return {240, 238, 230};
    }
    // The added slope tilts the brow. At u = 0.1 a fighter's is centred on v = 0.41 - 0.036 =
    // 0.374, higher than at the nose, which makes a frown; the others' drops slightly outwards.
    if (inOval(u, v + (u - 0.06f) * (look.fighter ? 0.9f : -0.2f), 0.064f, 0.41f, 0.042f, 0.022f)) {
        return look.hair.scaled(0.8f);
    }
    if (inOval(u, v, 0, 0.755f, 0.052f, 0.016f)) {
        return look.skin.mixedWith({130, 40, 40}, 0.65f);
    }
    return look.beard && v > 0.68f && u < 0.27f ? look.skin.mixedWith(look.hair, 0.8f) : look.skin;
}

Rgba torso(const Look& look, f32 u, f32 v) {
    if (v > 0.76f) {
        return look.trousers;
    }
    // The jacket is open, wider towards the neck.
    const f32 opening = 0.035f + 0.09f * std::max(0.6f - v, 0.0f);
    if (u < opening) {
        return v < 0.17f ? look.skin : look.shirt;
    }
    if (u < opening + 0.022f) {
        return look.fighter ? kBrass : look.jacket.scaled(0.72f);
    }
    // This is 0 in the middle of the back and grows evenly to 1 at the edge of a diamond. The test
    // below fills a core under 0.34 and a rim over 0.68.
    const f32 emblem = (0.5f - u) / 0.075f + std::fabs(v - 0.36f) / 0.13f;
    if (look.fighter && emblem < 1 && (emblem > 0.68f || emblem < 0.34f)) {
        return kBrass;
    }
    const bool seam = std::fabs(u - 0.25f) < 0.006f;
    return look.jacket.scaled(seam ? 0.78f : 1.05f - 0.2f * v);
}

Rgba arm(const Look& look, f32 v) {
    // The sleeve's last 0.05 above the hem is darker: from 0.88 to 0.93 on a long sleeve.
    const f32 hem = look.sleeves ? 0.93f : 0.34f;
    return v > hem ? look.skin : look.jacket.scaled(v > hem - 0.05f ? 0.7f : 1.0f);
}

Rgba leg(const Look& look, f32 u, f32 v) {
    if (v > (look.fighter ? 0.76f : 0.95f)) {
        return look.shoes;
    }
    if (look.skirt) {
        return look.skin;
    }
    return look.trousers.scaled(std::fabs(u - 0.25f) < 0.012f ? 0.78f : 1 + 0.06f * std::sin(v * 40));
}

}  // namespace

// The twelve areas tile the image without overlap and all are painted, so their order does not
// matter and nothing of the first fill remains.
Image humanTexture(const Look& look) {
    Image image(atlas::kWidth, atlas::kHeight, look.skin);
    paintArea(image, atlas::kHead, [&](f32 u, f32 v) { return face(look, u, v); });
    paintArea(image, atlas::kTorso, [&](f32 u, f32 v) { return torso(look, u, v); });
    paintArea(image, atlas::kArm, [&](f32, f32 v) { return arm(look, v); });
    paintArea(image, atlas::kLeg, [&](f32 u, f32 v) { return leg(look, u, v); });
    paintArea(image, atlas::kHair, [&](f32 u, f32) { return look.hair.scaled(1 + 0.12f * std::sin(u * 70)); });
    paintArea(image, atlas::kMetal, [](f32, f32 v) { return kBrass.scaled(0.85f + 0.25f * std::cos(v * 19)); });
    paintArea(image, atlas::kWrap, [](f32, f32 v) {
        return Rgba{232, 226, 210}.scaled(0.92f + 0.08f * std::cos(v * 25));
    });

    const std::pair<atlas::Area, Rgba> plainAreas[] = {{atlas::kSkin, look.skin},
                                                       {atlas::kShoe, look.shoes},
                                                       {atlas::kAccent, look.accent},
                                                       {atlas::kJacket, look.jacket},
                                                       {atlas::kTrousers, look.trousers}};
    for (const auto& plain : plainAreas) {
        paintArea(image, plain.first, [&](f32, f32) { return plain.second; });
    }
    return image;
}

}  // namespace disc
