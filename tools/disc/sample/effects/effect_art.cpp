/*
 * Computes the pictures texel by texel from formulas. paintArt turns each texel into a Spot, its
 * place within a 64-texel cell plus the cell's number, and calls the painter that kPainters holds
 * for the art. Painters keep no state and build their shapes from ramp, line and polygonRadius,
 * mostly as the opacity of plain white.
 */
#include "disc/sample/effects/effect_art.h"

#include "disc/sample/rooms/noise.h"

namespace disc {

namespace {

constexpr int kCellSize = 64;

// A texel of one cell. x and y run from -1 to 1, y downwards.
struct Spot {
    f32 x;
    f32 y;
    int cell;

    f32 radius() const { return std::hypot(x, y); }
    f32 angle() const { return std::atan2(x, -y); }
    f32 noise(int across, int down) const { return mottle((x + 1) / 2, (y + 1) / 2, across, down, 7 * cell); }
};

// 0 at `from`, 1 at `to`, and smooth between.
f32 ramp(f32 from, f32 to, f32 value) {
    // `from` may be the larger, and the ramp then falls: ramp(0.97, 0.6, r) is 1 up to 0.6 and 0
    // from 0.97 on. The two must differ, as their difference is divided by.
    const f32 t = base::clamp((value - from) / (to - from), 0, 1);
    return t * t * (3 - 2 * t);
}

f32 line(f32 distance, f32 width) {
    return ramp(width, 0, std::fabs(distance));
}

// The distance from the middle, in a measure that makes a regular polygon round.
f32 polygonRadius(const Spot& at, f32 sides, f32 turn = 0) {
    // The remainder is the angle from the middle of the nearest side, so the product is the
    // distance straight out towards that side, the same all along it. At turn 0 a side faces up,
    // so a triangle points down.
    return at.radius() * std::cos(std::remainder(at.angle() + turn, kTwoPi / sides));
}

Rgba white(f32 opacity) {
    return kWhite.withAlpha(base::clamp(opacity, 0, 1));
}

Rgba glow(const Spot& at) {
    return white(std::exp(-4 * at.radius() * at.radius()) * ramp(0.97f, 0.6f, at.radius()));
}

Rgba puff(const Spot& at) {
    const f32 lumps = at.noise(4, 4);
    const f32 body = ramp(0.95f, 0.2f, at.radius() + 0.7f * (lumps - 0.45f)) * ramp(0.97f, 0.8f, at.radius());
    return kWhite.scaled(0.72f + 0.2f * lumps - 0.1f * at.y).withAlpha(body);
}

Rgba flame(const Spot& at) {
    const f32 height = (1 - at.y) / 2;
    const f32 lean = (at.noise(2, 3) - 0.5f) * 1.1f * height;
    const f32 width = 0.8f * base::sqrt(height) * (1.04f - height) * 2;
    const f32 body = ramp(1, 0.1f, base::divide(std::fabs(at.x - lean), width)) * (0.55f + 0.8f * at.noise(5, 3));
    return white(body * ramp(0.97f, 0.55f, at.y) * ramp(-0.97f, -0.6f, at.y));
}

Rgba glint(const Spot& at) {
    const auto ray = [](f32 along, f32 across) {
        return line(across, 0.14f * (1.05f - std::fabs(along))) * ramp(0.97f, 0.1f, std::fabs(along));
    };
    return white(ray(at.x, at.y) + ray(at.y, at.x) + 0.8f * std::exp(-18 * at.radius() * at.radius()));
}

Rgba burst(const Spot& at) {
    constexpr int kSpikes = 11;
    const f32 around = (at.angle() / kTwoPi + 0.5f) * kSpikes;
    const f32 spike = 1 - std::fabs(2 * (around - std::floor(around)) - 1);
    // Where two spikes meet, `spike` is 0 and the reach 0.34 whatever scatter gives, so spikes of
    // unlike length join without a step.
    const f32 reach = 0.34f + spike * spike * (0.25f + 0.38f * scatter(base::toInt(around)));
    return white(ramp(reach, reach * 0.45f, at.radius()));
}

Rgba ring(const Spot& at) {
    return white(ramp(0.96f, 0.88f, at.radius()) * std::pow(ramp(0.45f, 0.9f, at.radius()), 3.0f));
}

Rgba streak(const Spot& at) {
    return white(line(at.x, 1) * ramp(-0.98f, -0.88f, at.y) * ramp(0.97f, -0.6f, at.y));
}

Rgba star(const Spot& at) {
    const f32 offPoint = std::fabs(std::remainder(at.angle(), kTwoPi / 5));
    // The distance along the normal of a straight edge. The outline, near 0.355, is at radius 0.87
    // on a point (cos 1.15 is 0.41) and at radius 0.41 between two points.
    const f32 edge = at.radius() * std::cos(offPoint - 1.15f);
    return kWhite.mixedWith({255, 150, 60}, ramp(0.22f, 0.32f, edge)).withAlpha(ramp(0.38f, 0.33f, edge));
}

Rgba arrow(const Spot& at) {
    const f32 edge = polygonRadius(at, 3);
    return kWhite.scaled(ramp(0.38f, 0.32f, edge)).withAlpha(ramp(0.47f, 0.42f, edge));
}

Rgba energy(const Spot& at) {
    return white(0.2f + line(at.noise(4, 2) - 0.5f, 0.12f));
}

Rgba hexagon(const Spot& at) {
    const f32 edge = polygonRadius(at, 6);
    return white(ramp(0.82f, 0.74f, edge) * (0.45f + 0.55f * edge));
}

Rgba sigil(const Spot& at) {
    const f32 circles = line(at.radius() - 0.9f, 0.06f) + line(at.radius() - 0.74f, 0.04f);
    // The corners lie at 0.52 * 1.41 = 0.74, on the inner circle.
    const f32 squares = line(polygonRadius(at, 4) - 0.52f, 0.04f) + line(polygonRadius(at, 4, kPi / 4) - 0.52f, 0.04f);
    return white(circles + squares + 0.15f * ramp(0.9f, 0.85f, at.radius()));
}

Rgba vignette(const Spot& at) {
    return white(ramp(0.45f, 1.35f, at.radius()));
}

Rgba solid(const Spot&) {
    return kWhite;
}

// By Art.
constexpr Rgba (*kPainters[])(const Spot&) = {glow, puff,  flame,  glint,   burst, ring,     streak,
                                              star, arrow, energy, hexagon, sigil, vignette, solid};
// The painters stand in Art's order. Only their number is checked here, so a new art must go in
// the same place in both lists.
static_assert(std::size(kPainters) == base::toNumber(Art::Count));

}  // namespace

Image paintArt(Art art) {
    const int size = kCellSize * cellsAcross(art);
    // Takes the middle of the texel: 0 gives -0.984, 63 gives 0.984, and 64 starts the next cell
    // at -0.984.
    const auto inCell = [](int texel) { return (static_cast<f32>(texel % kCellSize) + 0.5f) * 2 / kCellSize - 1; };
    return Image::generate(size, size, [&](int x, int y) {
        return kPainters[base::toNumber(art)]({inCell(x), inCell(y), x / kCellSize + 2 * (y / kCellSize)});
    });
}

}  // namespace disc
