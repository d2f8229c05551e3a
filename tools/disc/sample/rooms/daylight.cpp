/*
 * Paints the sky, builds its dome and hills, and works out the light that falls on a point of
 * scenery. Boxes and lamps have to be added to LightBaker before lightAt is asked, since it reads
 * the lists as they stand. It sums sky light, sun light and lamps; boxes dim the first two through
 * rays counted by clearShare, while lamps shine through them. roomLights makes lights for the
 * figures from the same sun, sky and lamps, but leaves the boxes out.
 */
#include "disc/sample/rooms/daylight.h"

#include "disc/sample/rooms/noise.h"
#include "platform/gfx/registers.h"

namespace disc {

namespace {

constexpr f32 kSkyRadius = 300;
constexpr f32 kHillRadius = 200;
constexpr f32 kSurfaceGap = 0.03f;  // between a vertex and the start of its rays

cVec colorOf(Rgba color) {
    return cVec{static_cast<f32>(color.r), static_cast<f32>(color.g), static_cast<f32>(color.b)} * (1 / 255.0f);
}

// Two ranges of hills, the farther one paler.
Surface hills(const Daylight& light, u8 texture) {
    constexpr int kSteps = 96;
    Surface surface(texture);
    for (const int range : {1, 0}) {
        const f32 radius = kHillRadius + 50 * static_cast<f32>(range);
        const Rgba ridge = light.zenith.scaled(0.7f).mixedWith(light.horizon, range == 0 ? 0.42f : 0.64f);
        Surface::Strip strip;
        // Step 96 comes back to the angle of step 0, so the strip closes into a full ring.
        for (int step = 0; step <= kSteps; ++step) {
            const f32 turn = static_cast<f32>(step) / kSteps;
            const cVec foot = cVec{std::cos(turn * kTwoPi), 0, std::sin(turn * kTwoPi)} * radius;
            const f32 height = radius * (0.17f + 0.05f * static_cast<f32>(range)) * mottle(turn, 0, 12, 1, range * 7);
            strip.push_back({.position = foot + V0101 * height, .color = vertexColor(colorOf(ridge))});
            // The foot goes 30 units below ground level, so the hills have no visible lower edge
            // at the horizon.
            strip.push_back({.position = foot - V0101 * 30, .color = vertexColor(colorOf(light.horizon))});
        }
        surface.strip(std::move(strip));
    }
    return surface;
}

// Whether the segment meets the box.
bool crosses(const cVec& from, const cVec& travel, const cAabb& box) {
    // Both are fractions of the travel: a ray of 10 along x towards a box from 2 to 4 enters at
    // 0.2 and leaves at 0.4. It crosses only if the spans of all three axes overlap within 0 to 1.
    f32 enter = 0;
    f32 leave = 1;
    for (const auto axis : {&cVec::x, &cVec::y, &cVec::z}) {
        const f32 pace = base::divide(1, travel.*axis != 0 ? travel.*axis : 1e-9f);
        const auto [near, far] =
            std::minmax({(box.min.*axis - from.*axis) * pace, (box.max.*axis - from.*axis) * pace});
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter < leave;
}

// The share of the rays that meet no box.
f32 clearShare(const cVec& from, std::span<const cVec> rays, std::span<const cAabb> boxes) {
    // Rays are offsets from the point, so their bounds are moved there; boxes outside them can't
    // be hit and are dropped before the test of each ray.
    cAabb bounds = cAabb::of(rays);
    bounds.merge({});
    bounds = {from + bounds.min, from + bounds.max};
    std::vector<cAabb> nearby;
    std::ranges::copy_if(boxes, std::back_inserter(nearby), [&](const cAabb& box) { return box.overlaps(bounds); });
    const auto isClear = [&](const cVec& ray) {
        return std::ranges::none_of(nearby, [&](const cAabb& box) { return crosses(from, ray, box); });
    };
    return base::divide(static_cast<f32>(std::ranges::count_if(rays, isClear)), static_cast<f32>(rays.size()));
}

// Evenly spread over the sphere.
template <int Count>
const std::array<cVec, Count>& allDirections() {
    // Built once for each Count and shared, so callers bend a copy.
    static const auto directions = [] {
        constexpr f32 kGoldenAngle = 2.399963f;
        std::array<cVec, Count> result;
        for (int i = 0; i < Count; ++i) {
            // Slices of equal height have equal area on a sphere; for 8 rays y runs from 0.875 to
            // -0.875 in steps of 0.25.
            const f32 y = 1 - static_cast<f32>(2 * i + 1) / Count;
            const f32 angle = kGoldenAngle * static_cast<f32>(i);
            result[i] = cVec{std::cos(angle), 0, std::sin(angle)} * std::sqrt(1 - y * y) + V0101 * y;
        }
        return result;
    }();
    return directions;
}

}  // namespace

Image skyTexture(const Daylight& light) {
    constexpr int kWidth = 256;
    constexpr int kHeight = 128;
    return Image::generate(kWidth, kHeight, [&](int x, int y) {
        const f32 u = static_cast<f32>(x) / kWidth;
        const f32 v = static_cast<f32>(y) / kHeight;
        // Noise below 0.525 gives no cloud and above 0.775 full cover; the sine fades clouds out
        // at the top and bottom rows.
        const f32 cover = base::clamp(mottle(u, v * v, 5, 9, 3) * 4 - 2.1f, 0, 1) * std::sin(v * kPi);
        return light.zenith.mixedWith(light.horizon, v * v * v).mixedWith(light.clouds, cover * 0.85f);
    });
}

Mesh skyMesh(const Daylight& light, u8 skyTextureIndex, u8 plainTextureIndex) {
    constexpr int kBands = 8;
    constexpr f32 kTexturedElevation = 0.8f;
    // From the bottom up, which turns the loft's front inward once it is mirrored.
    std::vector<Ring> rings;
    // Band -1 lies 11.25 degrees under the horizon, so the dome reaches below eye level.
    for (int band = kBands; band >= -1; --band) {
        const f32 elevation = kHalfPi * static_cast<f32>(band) / kBands;
        // The cosine of a rounded quarter turn isn't exactly 0, so the top is closed by hand.
        const f32 radius = band == kBands ? 0 : kSkyRadius * std::cos(elevation);
        rings.push_back({V0101 * (kSkyRadius * std::sin(elevation)), radius, radius});
    }
    Surface dome(skyTextureIndex);
    dome.loft(rings, 24, {.texture = {0, 0, 4, 1}}).forEachVertex([](Vertex& vertex) {
        // Height on the dome gives the row: the horizon is clamped to 0.99, 0.4 radians gives 0.5,
        // and all above 0.8 radians shares row 0.01. The inner clamp keeps rounding from taking
        // asin out of its domain.
        vertex.v = base::clamp(1 - std::asin(base::clamp(vertex.position.y / kSkyRadius, -1, 1)) / kTexturedElevation,
                               0.01f, 0.99f);
        vertex.position.x = -vertex.position.x;
    });
    return {.name = "sky",
            .surfaces = {hills(light, plainTextureIndex), dome},
            .entry = {.flags = ScrMeshFlag::NeverClipped | ScrMeshFlag::AlwaysClipTriangles,
                      .fogAndBlend = base::toNumber(ScrFog::None)}};
}

u32 vertexColor(const cVec& factors) {
    const auto channel = [](f32 factor) { return base::toInt<u8>(factor * 128); };
    return gs::rgba(channel(factors.x), channel(factors.y), channel(factors.z), gs::kFull);
}

cVec LightBaker::lightAt(const cVec& point, const cVec& normal) const {
    // Lifted off the surface, or the rays could meet the very box that the point lies on.
    const cVec from = point + normal * kSurfaceGap;
    // A closed corner still keeps 0.35 of the sky's light, and a face turned down loses a further
    // 16 percent against one turned up.
    cVec light = daylight.skyColor * ((0.35f + 0.65f * openShare(from, normal)) * (0.92f + 0.08f * normal.y));
    // The direction is the way the light travels, hence the minus; faces turned away cast no sun
    // rays.
    if (const f32 facing = -VecDot(normal, daylight.sunDirection); facing > 0) {
        light += daylight.sunColor * (facing * sunlitShare(from));
    }
    for (const Lamp& lamp : lamps_) {
        const cVec toLamp = lamp.position - from;
        const f32 falloff = 1 / (1 + kelVu0LengthSq(toLamp) / (lamp.reach * lamp.reach));
        // At a distance of one reach falloff is 0.5, so a quarter of the lamp's light is left.
        // Light wraps round to faces up to about 115 degrees away from the lamp, and the maximum
        // stops it from going negative beyond that.
        light += lamp.color * (falloff * falloff * std::max(0.3f + 0.7f * VecDot(normal, VecUnit(toLamp)), 0.0f));
    }
    return light;
}

f32 LightBaker::sunlitShare(const cVec& point) const {
    constexpr f32 kReach = 30;
    constexpr f32 kSunSize = 0.07f;
    auto rays = allDirections<8>();
    for (cVec& ray : rays) {
        // Eight rays spread slightly round the way to the sun, so a shadow's edge softens in steps
        // of an eighth. Boxes more than about 30 units away cast none.
        ray = (ray * kSunSize - daylight.sunDirection) * kReach;
    }
    return clearShare(point, rays, occluders_);
}

f32 LightBaker::openShare(const cVec& point, const cVec& normal) const {
    constexpr f32 kReach = 1.6f;
    auto rays = allDirections<20>();
    for (cVec& ray : rays) {
        // As the normal's weight is above 1, no sum can be zero and each ray leaves on the
        // normal's side. The short reach darkens only corners and places close to a box.
        ray = VecUnit(ray + normal * 1.05f) * kReach;
    }
    return clearShare(point, rays, occluders_);
}

RoomLights LightBaker::roomLights() const {
    constexpr f32 kShadowStrength = 0.3f;
    const LightColor haze{daylight.horizon.r, daylight.horizon.g, daylight.horizon.b, gs::kFull};
    // Runs against the sun's level direction and slightly down, to light the sides of figures that
    // the sun leaves dark.
    const cVec bounce = VecUnit({-daylight.sunDirection.x, -0.2f, -daylight.sunDirection.z});
    RoomLights room{.modelAmbient = daylight.skyColor * 0.85f,
                    .background = haze,
                    .fog = {haze, daylight.haze},
                    .lights = {directionalLight(daylight.sunDirection, daylight.sunColor),
                               directionalLight(bounce, daylight.skyColor * 0.45f),
                               skyLight(VecUnit(daylight.sunDirection - V0101 * 2), kShadowStrength)}};
    for (const Lamp& lamp : lamps_) {
        room.lights.push_back(pointLight(lamp.position, lamp.color * 0.35f, lamp.reach * 0.6f));
    }
    return room;
}

}  // namespace disc
