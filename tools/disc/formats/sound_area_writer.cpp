/*
 * Builds sound areas of three shapes and serialises area and emitter chunks. The shape functions
 * fill one common structure, in which the shape number in the flags decides how the outline and
 * heights are read.
 */
#include "disc/formats/sound_area_writer.h"

namespace disc {

namespace {

u8 enabled(SoundShape shape) {
    return SoundArea::kEnabled | base::toNumber(shape);
}

template <typename Header, typename Record>
Blob writeAreas(Header header, const std::vector<Record>& areas) {
    // Overwrites the caller's count, cast to whatever width this header's field has.
    header.areaCount = static_cast<decltype(header.areaCount)>(areas.size());
    ByteWriter out;
    out.put(header);
    out.putAll(areas);
    return out.take();
}

}  // namespace

SoundArea boxSoundArea(const cVec& low, const cVec& high, s8 id) {
    // The outline holds x and z pairs that walk around the rectangle, so neighbouring corners
    // share an edge. Height is kept apart.
    return {.outline = {low.x, low.z, low.x, high.z, high.x, high.z, high.x, low.z},
            .lowY = low.y,
            .highY = high.y,
            .id = id,
            .flags = enabled(SoundShape::Quad)};
}

SoundArea cylinderSoundArea(const cVec& foot, f32 radius, f32 height, s8 id) {
    // Here the outline is centre x, centre z and radius. A foot at height 2 and a height of 3 span
    // 2 to 5.
    return {.outline = {foot.x, foot.z, radius},
            .lowY = foot.y,
            .highY = foot.y + height,
            .id = id,
            .flags = enabled(SoundShape::Cylinder)};
}

SoundArea sphereSoundArea(const cVec& centre, f32 radius, s8 id) {
    // lowY is the height of the centre, not of the lowest point, and highY keeps its default.
    return {.outline = {centre.x, centre.z, radius}, .lowY = centre.y, .id = id, .flags = enabled(SoundShape::Sphere)};
}

Blob writeSeAreas(SeAreaHeader header, const std::vector<SeAreaRecord>& areas) {
    return writeAreas(header, areas);
}

Blob writeBgmAreas(const std::vector<BgmAreaRecord>& areas, BgmAreaHeader header) {
    return writeAreas(header, areas);
}

Blob writeEmitters(const std::vector<cSescr>& emitters) {
    ByteWriter out;
    out.put(EmitterHeader{.firstOffset = sizeof(EmitterHeader), .count = static_cast<u32>(emitters.size())});
    for (const cSescr& emitter : emitters) {
        // Set on all but the last record. Comparing addresses needs the loop to run over
        // references, and works for emitters with equal values.
        out.put(EmitterRecord{.more = &emitter != &emitters.back(),
                              .enabled = emitter.enabled,
                              .shape = base::toNumber(emitter.shape),
                              .pointCount = 2,
                              .sizeA = emitter.radius,
                              .sizeB = emitter.halfHeight,
                              .silent = emitter.silent,
                              .block = emitter.block,
                              .number = emitter.number});
        out.put(emitter.start);
        out.put(emitter.end);
    }
    return out.take();
}

}  // namespace disc
