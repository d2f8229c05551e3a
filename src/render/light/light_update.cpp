// The world light's step in each update.
#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/system/display.h"
#include "object/math/area.h"
#include "object/math/half_float.h"
#include "player/pl00.h"
#include "render/filter/filter.h"
#include "render/light/world_light.h"
#include "scenario/trigger/trigger_manager.h"

namespace {

// Advances the room's lighting by one step per call of Move. The hero's fog area is found first,
// because easeFog looks up its fog by that id; lights age before they are animated, so one that
// has just ended is left out. A change of set begins in startLightFade, which just records the
// request. stepFade then blends the colours from update to update and finally hands over to
// Light_curent_set, and the fog stands still meanwhile. Areas lie in flat tables of equal records,
// a head and then a cArea, and the assertion ties that layout to the stride of the loops.
static_assert(sizeof(LightAreaHead) + sizeof(cArea) == kLightAreaRecordSize);

// The id of the first area that holds someone who stands at `position`; 0 for none.
u8 areaIdAt(Bytes records, const cVec& position) {
    // Tests half a unit above the position, so that a point exactly on an area's floor does not
    // hang on rounding. Where areas overlap, the earlier record wins.
    const cVec probe = position + cVec{0, 0.5f, 0};
    for (std::size_t at = 0; at < records.size(); at += kLightAreaRecordSize) {
        if (records.read<cArea>(at + sizeof(LightAreaHead)).HitCheck(probe)) {
            return records.read<LightAreaHead>(at).id;
        }
    }
    return 0;
}

bool ignoresLightAreas(const cObj& object) {
    // An object that is no cObjBase has no kageFlag; the cast then gives null and its kind alone
    // decides.
    const auto* shadowed = dynamic_cast<const cObjBase*>(&object);
    return KindOf(object.objId) == ObjKind::Effect || (shadowed && shadowed->kageFlag.has(KageFlag::IgnoresLightAreas));
}

u8 fadeByte(u8 from, u8 to, f32 progress) {
    return base::toInt<u8>(base::lerp(from, to, progress));
}

void flicker(AreaLight& state, const LightRecord& light) {
    // A twentieth of the gap closes per update. Over the 20 updates between targets about 64
    // percent of it closes (1 - 0.95^20), so the light is still moving when the next target is
    // drawn.
    constexpr f32 kEase = 0.05f;
    constexpr u8 kUpdatesPerTarget = 20;
    state.speed = base::lerp(state.speed, state.targetSpeed, kEase);
    state.amplitude = base::lerp(state.amplitude, state.targetAmplitude, kEase);
    if (--state.countdown == 0) {
        state.targetSpeed = F16toF32(light.speedBase) + F16toF32(light.speedSpread) * fRand1_1();
        state.targetAmplitude = (light.amplitudeBase + light.amplitudeSpread * fRand1_1()) / 100;
        state.countdown = kUpdatesPerTarget;
    }
}

void animate(AreaLight& state, const LightRecord& light) {
    if (light.animation == LightAnimation::Flicker) {
        flicker(state, light);
    } else {
        state.speed = F16toF32(light.speedBase);
        state.amplitude = light.amplitudeBase / 100.0f;
    }
    // Turns degrees into 256ths of a turn: 45 degrees add 32. The byte wraps at a full turn, and a
    // negative speed runs backwards, as -45 becomes 224, which is 32 less modulo 256.
    state.phase += static_cast<u8>(base::toInt(state.speed / 360 * 256));
}

}  // namespace

void cWorldLight::Move() {
    // Either flag freezes the whole step, so lifetimes and a running fade wait and later go on
    // from where they were.
    if (Sys.objFlags.has(StopFlag::Lights) || Sys.objFlags2.has(HideFlag::Lights)) {
        return;
    }
    const pl00* hero = Getplayer();
    fogAreaId_ = hero ? areaIdAt(fogAreas_, *hero->pos) : 0;
    if (!fade_.running) {
        easeFog();
    }
    moduleValues.colorScale.fill(255);
    moduleValues.colorScaleCopy = moduleValues.colorScale;
    assignLightGroups();
    // Runs before stepFade, so a background colour blended in this update reaches the display in
    // the next one.
    applyBackground();
    ageLights();
    if (fade_.running) {
        stepFade();
    }
    animateLights();
}

void cWorldLight::applyBackground() const {
    Set_bg_mode(BgMode::Clear, current.background.r, current.background.g, current.background.b);
}

// ---- Fog

// The cache outlives a change of set, so the hero keeps his entry number while he stays in one area.
std::optional<AreaFogEntry> cWorldLight::getAreaFog() {
    const auto block = room.sets[fade_.running ? fade_.target : currentSet_].fogBlock.read<LightFogBlock>();
    const auto entries = std::span(block.entries).first(std::min<std::size_t>(block.entryCount, block.entries.size()));
    if (!fogAreas_ || entries.empty()) {
        return std::nullopt;
    }
    // Leaving the areas empties the cache, so the next one entered is searched for afresh. A
    // failed search is cached too, as kNone, and is not repeated while the hero stays.
    if (fogAreaId_ == 0) {
        fogCache_ = {};
    } else if (fogCache_.areaId != fogAreaId_) {
        const auto found = std::ranges::find(entries, fogAreaId_, &AreaFogEntry::areaId);
        fogCache_ = {fogAreaId_, found != entries.end() ? static_cast<u32>(found - entries.begin()) : FogCache::kNone};
    }
    // The entry number may come from another set's block, so it is checked against this block's
    // size. kNone fails the same check.
    return fogCache_.entry < entries.size() ? std::optional(entries[fogCache_.entry]) : std::nullopt;
}

void cWorldLight::easeFog() {
    const auto area = getAreaFog();
    const EasedFog target = EasedFog::of(area ? LightFog{area->color, area->range} : current.fogs[0]);
    // Closes 4 percent of the gap per update: from 100 towards 200 the values are 104, then
    // 107.84. The colour is kept in floats because steps smaller than 1 would be lost in bytes.
    const auto ease = [](const auto& value, const auto& goal) { return value * 0.96f + goal * 0.04f; };
    fog_ = {.range = {ease(fog_.range.nearZ, target.range.nearZ), ease(fog_.range.farZ, target.range.farZ)},
            .color = ease(fog_.color, target.color)};
}

// ---- Light groups

void cWorldLight::assignLightGroups() const {
    for (cObj* object : objArray) {
        if (!isLitObjId(object->objId) || object->objFlag.has(ObjFlag::Released | ObjFlag::Suspended)) {
            continue;
        }
        object->objFlag.set(ObjFlag::NotDrawn);
        if (object->objFlag.has(ObjFlag::ScreenSpace) || !g_SceAt.ckObjDisp(object->displayGroup)) {
            continue;
        }
        // Group 0 means no area, and searchLightData answers a neutral scale of 1 for it.
        object->lightGroup = lightAreas_ && !ignoresLightAreas(*object) ? areaIdAt(lightAreas_, *object->pos) : 0;
    }
}

f32 cWorldLight::searchLightData(u32 group) const {
    for (std::size_t at = 0; group != 0 && at < lightAreas_.size(); at += kLightAreaRecordSize) {
        if (const auto head = lightAreas_.read<LightAreaHead>(at); head.id == group) {
            return head.lightScale;
        }
    }
    return 1;
}

// ---- Lifetimes and animation

// The last light takes the place of one that ends, and does not age in that update.
void cWorldLight::ageLights() {
    for (u32 i = 0; i < current.lightCount; ++i) {
        LIGHT_DATA_TBL& light = current.lights[i];
        // A lifetime of 0 marks a light without an end; a lifetime of 1 ends in this update. If
        // the ending light is itself the last, it is copied onto itself and then emptied.
        if (light.lifetime != 0 && --light.lifetime == 0) {
            LIGHT_DATA_TBL& last = current.lights[--current.lightCount];
            light = last;
            last.type = LightType::Empty;
        }
    }
}

void cWorldLight::animateLights() {
    for (u32 i = 0; i < std::min(current.lightCount, LightState::kMaxAnimated); ++i) {
        if (current.lights[i].flags.has(LightFlag::Animated)) {
            animate(current.areaLights[i], current.lights[i]);
        }
    }
}

// ---- Fades between sets

void cWorldLight::startLightFade(u32 set, s32 frames) {
    if (fade_.running || set >= kLightSetCount) {
        return;
    }
    // A length of 0, as in an event scene or for a negative count, starts with progress 1, so the
    // first stepFade completes the change.
    const s16 length = Sys.eventFlags.has(EventFlag::Scene) ? 0 : std::max<s16>(static_cast<s16>(frames), 0);
    fade_ = {.running = true, .target = static_cast<u8>(set), .length = length, .progress = length > 0 ? 0.0f : 1.0f};
}

void cWorldLight::Gaibu_set_off() {
    // currentSet_ still names the old set, since just the end of stepFade takes over the target.
    fade_.running = false;
    moduleValues.offTimer = 30;
}

void cWorldLight::stepFade() {
    // The frame counts up after use, so a length of 4 gives 0, 0.25, 0.5, 0.75 and 1 over five
    // updates. Length 0 skips the division and keeps the progress from startLightFade.
    if (fade_.length != 0) {
        fade_.progress = static_cast<f32>(fade_.frame++) / fade_.length;
    }
    fadeLight(fade_.target, fade_.progress);
    if (fade_.progress >= 1) {
        Light_curent_set(fade_.target);
        cFilter_tag.setRecord(fade_.target);
        fade_.running = false;
    }
}

// Fogs and lights do not fade: they switch at the end.
void cWorldLight::fadeLight(u32 set, f32 progress) {
    // Blends from the colours already reached, not from those at the start, so the change runs
    // ahead of a straight line: 0 towards 100 in 4 frames gives 0, 25, 62.5, 90.6 and 100. At
    // progress 1 the target is met whatever came before.
    const LightSet& target = room.sets[set];
    current.ambientA = VecLerp(current.ambientA, target.ambientA, progress);
    current.ambientB = VecLerp(current.ambientB, target.ambientB, progress);
    current.colorC = VecLerp(current.colorC, target.colorC, progress);
    LightColor& background = current.background;
    background = {fadeByte(background.r, target.background.r, progress),
                  fadeByte(background.g, target.background.g, progress),
                  fadeByte(background.b, target.background.b, progress), background.a};
}
