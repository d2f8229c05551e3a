/*
 * Writes a room's light sets and its light areas, and offers ready-made light records to fill
 * them. A set goes out as a header with ambient light and fogs, then a block with the light count
 * and the area fogs, then the lights themselves.
 */
#include "disc/formats/light_writer.h"

#include <stdexcept>

namespace disc {

namespace {

void putSet(ByteWriter& out, const RoomLights& set) {
    const auto& presets = set.presetFogs;
    // The set's own fog comes first and the four presets follow. The first two share its arrays,
    // the other two have fields of their own.
    out.put(LightSetHeader{.ambientA = set.sceneryAmbient,
                           .ambientB = set.modelAmbient,
                           .colorC = V1111,
                           .background = set.background,
                           .fogColor = {set.fog.color, presets[0].color, presets[1].color},
                           .fogRange = {set.fog.range, presets[0].range, presets[1].range},
                           .fogColor3 = presets[2].color,
                           .fogRange3 = presets[2].range,
                           .fogColor4 = presets[3].color,
                           .fogRange4 = presets[3].range});

    LightFogBlock block{.lightCount = static_cast<u32>(set.lights.size())};
    // The block has a fixed number of entries, so the loop below relies on this test. Entries that
    // aren't used keep their defaults.
    if (set.areaFogs.size() > block.entries.size()) {
        throw std::invalid_argument("a light set has too many area fogs");
    }
    for (const AreaFogEntry& entry : set.areaFogs) {
        block.entries[block.entryCount++] = entry;
    }
    out.put(block);
    out.putAll(set.lights);
}

}  // namespace

LightRecord directionalLight(const cVec& direction, const cVec& color) {
    // Its falloff is so steep that only the constant term is left.
    return {.type = LightType::Directional,
            .position = {0, 1000, 0},
            .direction = VecUnit(direction),
            .color = color,
            .a = 1,
            .c = 1,
            .allGroups = 1,
            .flags = LightFlag::LightsAll};
}

LightRecord pointLight(const cVec& position, const cVec& color, f32 reach) {
    // The quadratic term reaches 1 at the distance `reach`: a reach of 5 gives 0.04, and 0.04 * 25
    // is 1. `reach` must not be 0.
    return {.type = LightType::Point,
            .position = position,
            .color = color,
            .a = 1 / (reach * reach),
            .allGroups = 1,
            .flags = LightFlag::LightsAll};
}

LightRecord skyLight(const cVec& direction, f32 shadowStrength) {
    // The fourth component of the colour carries the shadow strength.
    LightRecord light = directionalLight(direction, {0.5f, 0.5f, 0.5f, shadowStrength});
    light.flags.set(LightFlag::Sky);
    return light;
}

Blob writeLights(const std::vector<RoomLights>& sets) {
    if (sets.empty() || sets.size() > kLightSetCount) {
        throw std::invalid_argument("a room has one to eight light sets");
    }
    ByteWriter out;
    out.putAll(kLightChunkMagic);
    for (u32 i = 0; i < kLightSetCount; ++i) {
        // All slots are written, and those without a set repeat the first: with 3 sets, slots 3 to
        // 7 are copies of set 0. The test above keeps that first set from being missing.
        putSet(out, sets[i < sets.size() ? i : 0]);
    }
    return out.take();
}

Blob writeLightAreas(const std::vector<LightArea>& areas) {
    ByteWriter out;
    out.put(LightAreaListHeader{.count = static_cast<u32>(areas.size())});
    for (const LightArea& each : areas) {
        // Each head is followed directly by its area, with no offsets in between.
        out.put(LightAreaHead{.id = each.id, .lightScale = each.lightScale});
        out.put(each.area);
    }
    return out.take();
}

}  // namespace disc
