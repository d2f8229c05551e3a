// The table of active lights: those added at run time first, then those of the current set.
#include "core/objects/player_place.h"
#include "player/pl00.h"
#include "render/light/world_light.h"

cWorldLight World_light_work;

namespace {

constexpr Flags<LightFlag> kCarried = LightFlag::OwnerOnly | LightFlag::Attached;

// The last two share id 2, so a search by id and owner finds the flickering one first. With a and
// c at 0 the intensity is 1 / (b * d): at distance 5 that is 0.25 for the first light and 2 for
// the others.
constexpr LightRecord kSatanLights[] = {
    {.type = LightType::Point,
     .id = 1,
     .position = {-2.38996792f, 1.70002496f, 0.0999799967f},
     .color = {0.08f, 0.07f, 0.08f},
     .b = 0.8f,
     .allGroups = 1,
     .flags = kCarried | LightFlag::TurnsWithCamera},
    {.type = LightType::Point,
     .id = 2,
     .position = {-1.00015199f, -12.2998381f, -12.8998194f},
     .color = {0.6f, 0.02f, 0.02f},
     .b = 0.1f,
     .allGroups = 1,
     .flags = kCarried | LightFlag::Animated,
     .speedBase = 0x5100,  // 40
     .amplitudeBase = 30,
     .animation = LightAnimation::Flicker,
     .amplitudeSpread = 50,
     .speedSpread = 0x3667},  // 0.4
    {.type = LightType::Point,
     .id = 2,
     .position = {-21.1997318f, -5.80995703f, -6.89981413f},
     .color = {0, 0.53f, 0},
     .b = 0.1f,
     .allGroups = 1,
     .flags = kCarried},
};

constexpr LightRecord kSubScreenLight{
    .type = LightType::Point,
    .id = 1,
    .position = {0, 0.4f, 3.5f},
    .color = {0.5f, 0.5f, 0.5f},
    .a = 0.01f,
    .allGroups = 1,
    .flags = LightFlag::LightsPlayer | LightFlag::Attached | LightFlag::GroupScaled | LightFlag::TurnsWithCamera};

// A light is often removed after its owner's release, when the caller has either the old pointer or null.
bool matches(const LIGHT_DATA_TBL& light, u16 id, const cParts* owner) {
    return light.type != LightType::Empty && light.id == id && (light.owner == owner || light.owner.wasGiven(owner));
}

// A part number outside the hero's parts falls back to part 0. Without a hero the owner stays as
// it was.
void attachToHero(LIGHT_DATA_TBL& light) {
    light.position.w = 1;
    if (const pl00* hero = Getplayer()) {
        const bool hasPart = light.group >= 0 && light.group < hero->partsCount;
        light.owner = {*hero, hero->getPart(hasPart ? light.group : 0)};
    }
}

bool inEventScene() {
    return Sys.eventFlags.has(EventFlag::Scene);
}

}  // namespace

void LIGHT_DATA_TBL::setOwner(const cModel* model) {
    owner = model ? ObjRef<const cParts>(*model, model) : nullptr;
}

// Takes colours, background and fogs but no lights, even when `other` is part of a whole
// LightState.
void LightColors::takeOver(const LightColors& other) {
    const cVec kept = colorC;
    *this = other;
    colorC = kept;
}

// ---- Sets

LightSet* cWorldLight::takeColors(u32 set) {
    // A number out of range changes nothing, not even currentSet_, from which Set_LightData later
    // reloads the lights.
    if (set >= kLightSetCount) {
        return nullptr;
    }
    currentSet_ = set;
    current.takeOver(room.sets[set]);
    return &room.sets[set];
}

LightSet* cWorldLight::Light_curent_set(u32 set) {
    LightSet* taken = takeColors(set);
    // A set without lights still gives its colours, and the lights of the previous set go on
    // shining.
    if (!taken || taken->lights.empty()) {
        return taken;
    }
    for (LIGHT_DATA_TBL& light : replaceSetLights(*taken)) {
        if (light.allGroups != 0 && light.flags.has(LightFlag::Attached)) {
            attachToHero(light);
        }
    }
    return taken;
}

// Exchanges the lights alone: colours and currentSet_ stay, and lights are not tied to the hero as
// in Light_curent_set. During an event scene it does nothing.
LightSet* cWorldLight::Light_curent_set2(u32 set) {
    if (set >= kLightSetCount || room.sets[set].lights.empty() || inEventScene()) {
        return nullptr;
    }
    replaceSetLights(room.sets[set]);
    return &room.sets[set];
}

LightSet* cWorldLight::setLightPreset(u32 set) {
    LightSet* taken = takeColors(set);
    // The colours have changed by now even if the answer is null because of a scene. The active
    // lights are never touched.
    return inEventScene() ? nullptr : taken;
}

// Answers the lights that came in.
std::span<LIGHT_DATA_TBL> cWorldLight::replaceSetLights(const LightSet& set) {
    u32 count = 0;
    // Packs the run-time lights to the front, in place; `count` never overtakes the light being
    // read. Lights with id 0 belong to the old set and are dropped.
    for (const LIGHT_DATA_TBL& light : current.activeLights()) {
        if (light.type != LightType::Empty && light.id != 0) {
            current.lights[count++] = light;
        }
    }
    const u32 kept = count;
    for (const LightRecord& record : set.lights) {
        // Lights that no longer fit are left out without notice.
        if (record.type != LightType::Empty && count < LightState::kMaxLights) {
            current.lights[count++] = {record};
        }
    }
    // Needs the old lightCount, so that is updated only afterwards. With 10 lights before, 3 of
    // them kept and 4 new ones, places 7 to 9 are emptied.
    for (u32 vacated = count; vacated < current.lightCount; ++vacated) {
        current.lights[vacated].type = LightType::Empty;
    }
    current.lightCount = count;
    return current.activeLights().subspan(kept);
}

void cWorldLight::clearLights() {
    current.lights = {};
    current.lightCount = 0;
}

// ---- Single lights

LIGHT_DATA_TBL* cWorldLight::getLightWork(u32 index) {
    // The limit is the size of the table and not the number of active lights, so the answer may be
    // an empty place.
    return index < LightState::kMaxLights ? &current.lights[index] : nullptr;
}

AreaLight& cWorldLight::getAreaLight(u32 index) {
    // An index past the end gets the last entry, which such callers then share.
    return current.areaLights[std::min(index, LightState::kMaxAnimated - 1)];
}

LIGHT_DATA_TBL* cWorldLight::Get_LightData2(u16 id, const cParts* owner) {
    for (LIGHT_DATA_TBL& light : current.activeLights()) {
        if (matches(light, id, owner)) {
            return &light;
        }
    }
    return nullptr;
}

bool cWorldLight::Set_LightData(const LIGHT_DATA_TBL& light) {
    // Id 0 marks the lights of a set, and a light added with it would vanish at the next
    // replacement.
    if (light.id == 0 || current.lightCount == LightState::kMaxLights) {
        return false;
    }
    current.lights[current.lightCount++] = light;
    if (!Sys.eventFlags.has(EventFlag::SubScreenOpen)) {
        // The new light was appended behind the set's lights; reloading the set moves it in front
        // of them. With the sub screen open this would bring the room's lights into it.
        Light_curent_set2(currentSet_);
    }
    return true;
}

// The light that moves into a freed place is not tested, so of two adjacent twins one stays.
void cWorldLight::Del_LightData(u16 id, const cParts* owner) {
    // Id 0 removes nothing, so the lights of a set cannot be deleted one by one.
    for (u32 i = 0; id != 0 && i < current.lightCount; ++i) {
        if (matches(current.lights[i], id, owner)) {
            const auto rest = current.activeLights().subspan(i);
            std::shift_left(rest.begin(), rest.end(), 1);
            // After the shift the last place still holds a leftover light, so it is marked empty
            // as it leaves the active range.
            current.lights[--current.lightCount].type = LightType::Empty;
        }
    }
}

// There are far more ids than lights, so one is always free.
u16 cWorldLight::getFreeLightId() const {
    const auto lights = std::span(current.lights).first(current.lightCount);
    // Counts down from the top: with 0xffff and 0xfffe in use the answer is 0xfffd. The id is not
    // reserved, so a second call before the light is added gives the same one.
    u16 id = 0xffff;
    while (std::ranges::find(lights, id, &LightRecord::id) != lights.end()) {
        --id;
    }
    return id;
}

void cWorldLight::Init_SatanLight(const cModel* owner) {
    for (const LightRecord& record : kSatanLights) {
        LIGHT_DATA_TBL light{record};
        light.setOwner(owner);
        // The answer is ignored: when the table is full, the remaining lights are simply missing.
        Set_LightData(light);
    }
}

void cWorldLight::SetSubScrLight() {
    // The copy has to be made first, since the lights and ambientB are overwritten next.
    copyLight(saved_, current);
    clearLights();
    current.ambientB = {0.45f, 0.45f, 0.45f};
    Set_LightData({kSubScreenLight});
}
