// Reading a room's light data, and giving it up again.
#include "core/memory/heap.h"
#include "core/package.h"
#include "core/system/display.h"
#include "object/math/file_vec.h"
#include "platform/kernel/log.h"
#include "render/light/world_light.h"

namespace {

bool isPlausible(const cVec& v) {
    return FileVec::from(v).isPlausible();
}

bool isPlausible(const FogRange& range) {
    return IsPlausible(range.nearZ) && IsPlausible(range.farZ);
}

bool isSound(const LightColors& colors) {
    return isPlausible(colors.ambientA) && isPlausible(colors.ambientB) && isPlausible(colors.colorC) &&
           std::ranges::all_of(colors.fogs, [](const LightFog& fog) { return isPlausible(fog.range); });
}

bool isSound(const LightFogBlock& block) {
    // The count is checked before it forms the end of the range, and entries beyond it are not
    // judged.
    return block.entryCount <= block.entries.size() &&
           std::all_of(block.entries.begin(), block.entries.begin() + block.entryCount,
                       [](const AreaFogEntry& entry) { return isPlausible(entry.range); });
}

bool isSound(const LightRecord& light) {
    // An empty record passes whatever else it holds, since replaceSetLights skips it.
    return light.type == LightType::Empty ||
           (isPlausible(light.position) && isPlausible(light.direction) && isPlausible(light.color) &&
            isPlausible(cVec{light.a, light.b, light.c}) && IsPlausible(light.position.w) &&
            IsPlausible(light.color.w));
}

// Gathers the fogs, which the header stores partly as separate arrays and partly as pairs, into
// one list, and leaves out the w of the three colours.
LightColors colorsOf(const LightSetHeader& header) {
    const auto rgb = [](const cVec& v) { return cVec{v.x, v.y, v.z}; };
    return {.background = header.background,
            .fogs = {{{header.fogColor[0], header.fogRange[0]},
                      {header.fogColor[1], header.fogRange[1]},
                      {header.fogColor[2], header.fogRange[2]},
                      {header.fogColor3, header.fogRange3},
                      {header.fogColor4, header.fogRange4}}},
            .ambientA = rgb(header.ambientA),
            .ambientB = rgb(header.ambientB),
            .colorC = rgb(header.colorC)};
}

// Where one set lies in the chunk.
struct StoredSet {
    LightColors colors;
    Bytes fogBlock;
    Bytes lights;
    u32 lightCount = 0;

    // Reads a copy, because the records in the chunk are not aligned.
    LightRecord light(u32 index) const { return lights.read<LightRecord>(index * sizeof(LightRecord)); }
};

// Moves `offset` behind the set.
std::optional<StoredSet> findSet(Bytes chunk, std::size_t& offset) {
    StoredSet set{.colors = colorsOf(chunk.read<LightSetHeader>(offset)),
                  .fogBlock = chunk.sub(offset + sizeof(LightSetHeader), sizeof(LightFogBlock))};
    // The light count stands at the end of the fog block, so this has to be read before the extent
    // of the lights is known. A set with 3 lights takes 112 + 264 + 3 * 112 = 712 bytes.
    const auto block = set.fogBlock.read<LightFogBlock>();
    offset += sizeof(LightSetHeader) + sizeof(LightFogBlock);
    set.lightCount = block.lightCount;
    set.lights = chunk.sub(offset, std::size_t{block.lightCount} * sizeof(LightRecord));
    offset += set.lights.size();
    if (!set.fogBlock || !set.lights || !isSound(set.colors) || !isSound(block)) {
        return std::nullopt;
    }
    // One bad record rejects the whole set.
    for (u32 i = 0; i < set.lightCount; ++i) {
        if (!isSound(set.light(i))) {
            return std::nullopt;
        }
    }
    return set;
}

void freeLights(LightSet& set) {
    cHeap::free(set.lights.data());
    set.lights = {};
}

// Answers false if the array could not be had in full. An array of the right size is used again,
// so loading the same data twice does not allocate.
bool takeSet(LightSet& set, const StoredSet& stored) {
    // Only the colour part is assigned; the set's own array must survive for the comparison of
    // sizes below. Unlike takeOver, this replaces colorC too.
    static_cast<LightColors&>(set) = stored.colors;
    set.fogBlock = stored.fogBlock;
    if (set.lights.size() != stored.lightCount) {
        freeLights(set);
        set.lights = RoomHeap.createArray<LightRecord>(stored.lightCount);
    }
    // Bounded by the array and not by the stored count, so nothing is written when the allocation
    // has failed.
    for (u32 i = 0; i < set.lights.size(); ++i) {
        set.lights[i] = stored.light(i);
    }
    return set.lights.size() == stored.lightCount;
}

// The records of a "FAR" or "LAR" chunk.
Bytes findAreas(std::string_view tag) {
    const Bytes chunk = SearchData(Sys.roomPackage, tag);
    const std::size_t count = chunk.read<LightAreaListHeader>().count;
    const Bytes records = chunk.sub(sizeof(LightAreaListHeader), count * kLightAreaRecordSize);
    bool sound = static_cast<bool>(records);
    for (std::size_t i = 0; sound && i < count; ++i) {
        // The scale is tested for "LAR" only. A single implausible one drops the whole list.
        sound = IsPlausible(records.read<LightAreaHead>(i * kLightAreaRecordSize).lightScale) || tag == "FAR";
    }
    // A room without the chunk is not reported, only one whose chunk is bad.
    if (chunk && !sound) {
        platform::logBadData(chunk, "light area list");
    }
    return sound ? records : Bytes();
}

}  // namespace

// On false some sets may already hold new data, so the caller has to overwrite them all, as
// LightData_RoomLoad does through useDefaults.
bool LightData_Load(LIGHT_1ROOM_SAVE_DATA& room) {
    const Bytes chunk = SearchData(Sys.roomPackage, "LI3");
    // A chunk that begins with a zero byte counts as no light data and is not logged.
    if (chunk.read<u8>() == 0) {
        return false;
    }
    room.tag = chunk.read<decltype(room.tag)>();
    std::size_t offset = kLightChunkMagic.size();
    for (LightSet& set : room.sets) {
        // A wrong magic is treated like a broken first set: it is logged and ends the load.
        const auto stored = chunk.startsWith(kLightChunkMagic) ? findSet(chunk, offset) : std::nullopt;
        if (!stored) {
            platform::logBadData(chunk, "light data");
            return false;
        }
        if (!takeSet(set, *stored)) {
            return false;
        }
    }
    return true;
}

void LightData_RoomLoad(cWorldLight& work) {
    // The arrays of an earlier room have been freed, or have gone with its heap.
    for (LightSet& set : work.room.sets) {
        // Dropped without being freed. If the old spans stayed, takeSet would free them or, at an
        // equal size, write into them.
        set.lights = {};
        set.fogBlock = {};
    }
    work.fogAreas_ = findAreas("FAR");
    work.lightAreas_ = findAreas("LAR");
    work.fade_.target = cWorldLight::SetFade{}.target;
    work.fade_.running = false;
    if (LightData_Load(work.room)) {
        work.moduleValues.order = {0, 1, 2, 3, 4, 5, 6, 7};
    } else {
        // Has to come before fog_ is set below: it replaces current.fogs[0], so a room without
        // light data starts with the default fog at once.
        work.useDefaults();
    }

    work.scratch = {.lights = {{{{-0.5f, -0.5f, -0.5f, 0}, {1, 1, 1}},
                                {{0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}},
                                {{0.5f, -0.5f, 0.5f, 0}, {0.8f, 0.8f, 0.8f}}}}};
    // With light data this is still the last room's fog, and the new one eases in from it.
    work.fog_ = cWorldLight::EasedFog::of(work.current.fogs[0]);
    work.moduleValues.colorScale.fill(255);
    work.fogCache_ = {};
}

void LightData_Release(cWorldLight& work) {
    // Removes the run-time lights as well. The colours in `current` stay, and the next room's fog
    // starts from them.
    work.clearLights();
    for (LightSet& set : work.room.sets) {
        freeLights(set);
        set.fogBlock = {};
    }
    work.fogAreas_ = {};
    work.lightAreas_ = {};
}

void cWorldLight::useDefaults() {
    constexpr LightFog kFog{.color = {255, 255, 255, 128}, .range = {100, 600}};
    current.ambientA = V1111;
    current.ambientB = V1111;
    current.colorC = V1111;
    current.background = {0x84, 0x7b, 0x5b, 0x80};
    // Fog 3 gets the default range but keeps its present colour.
    current.fogs = {kFog, kFog, kFog, {current.fogs[3].color, kFog.range}, kFog};
    applyBackground();
    clearLights();
    current.areaLights = {};
    // Overwrites whatever a failed load left in the sets. Each set still keeps its own colorC,
    // because takeOver spares it.
    for (u32 set = 0; set < kLightSetCount; ++set) {
        room.sets[set].fogBlock = {};
        saveLightSet(set, current);
    }
}

// Leaves the set without lights, so choosing it later changes the colours but not the active
// lights. `set` is not checked and must be below kLightSetCount.
void cWorldLight::saveLightSet(u32 set, const LightState& state) {
    room.sets[set].takeOver(state);
    freeLights(room.sets[set]);
}
