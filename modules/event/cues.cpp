/*
 * Turns timed cues into calls on effects, lights, the filter, sound, fades and the pad. The base
 * class's `movePlay` calls `play` when `EventEnv` reaches a cue's time; the overrides here first
 * do their work for a new cut and then hand on to it. `initPlay` notes or pauses what belongs to
 * the room, and `quitPlay` puts it back or stops what the cues began. Cues name actors by index,
 * through `EventMotion`.
 */
#include "event/cues.h"

#include <utility>

#include "core/input/pad_vib.h"
#include "effect/effect.h"
#include "effect/effect_system.h"
#include "event/actors.h"
#include "render/light/world_light.h"
#include "render/screen/fade.h"
#include "scenario/event/event_config.h"
#include "sound/snd.h"

namespace {

constexpr f32 kMusicFadeFrames = 15;
constexpr u32 kMaxFadeFrames = 900;

}  // namespace

void cEventEffect::initPlay() {
    EffEventDataRegist(block_);
}

void cEventEffect::movePlay() {
    // The cut's own effects need the block; the timed cues below play without it.
    if (block_ && EventEnv.isNewCut()) {
        SetEventCutEffect(EventEnv.cutNo);
    }
    cEventCues::movePlay();
}

void cEventEffect::play(const EffectCue& cue) {
    if (cue.pos.isPlausible()) {
        tagEFF_PARAM param{.pos = cue.pos, .flags = EffectFlag::EventTime};
        SetEffect(eEffDataType{cue.dataType}, cue.id, EventMotion.objectAt(cue.actor), &param);
    }
}

void cEventEffect::quitPlay() {
    // The effects are ended before the data that `initPlay` registered is released.
    EffectEventEndProc();
    EffEventDataRelease();
}

void cEventScrLight::initPlay() {
    roomSet_ = World_light_work.currentSet();
}

void cEventScrLight::play(const ScrLightCue& cue) {
    World_light_work.Light_curent_set(cue.lightSet);
}

void cEventScrLight::quitPlay() {
    // Without cues the set was not touched here, so a change made elsewhere during the scene
    // stays.
    if (hasCues()) {
        World_light_work.Light_curent_set(roomSet_);
    }
}

void cEventObjLight::play(const ObjLightCue& cue) {
    if (cObjBase* actor = EventMotion.objectAt(cue.actor)) {
        for (int channel = 0; channel < 4; ++channel) {
            // 128 stands for 1.0, so 64 gives 0.5.
            actor->color[channel] = cue.color[channel] / 128.0f;
        }
    }
}

void cEventFilter::play(const FilterCue& cue) {
    cFilter_tag.params.effects = Flags<FilterEffect>::fromWord(cue.effects);
    cFilter_tag.params.eventBlurStart = cue.blurStart;
    cFilter_tag.params.eventBlurEnd = cue.blurEnd;
}

void cEventBgm::initPlay() {
    if (EventConfig.flags.has(SceneFlag::PauseMusic)) {
        Snd.BattleBgmAllPause(kMusicFadeFrames);
    }
}

// The scene's own sound stream, if the disc has one, follows the cuts.
void cEventBgm::movePlay() {
    if (EventEnv.isNewCut()) {
        Snd.BgmEvCutSet(EventEnv.cutNo);
    }
    cEventCues::movePlay();
}

void cEventBgm::play(const BgmCue& cue) {
    // A number out of range, such as -1, stops the event music.
    if (cue.request >= 0 && cue.request < kBgmCount) {
        Snd.BgmEventStart(cue.request);
    } else {
        Snd.BgmEventStop(false);
    }
}

void cEventBgm::quitPlay() {
    Snd.BgmEvDataEnd();
    if (hasCues()) {
        Snd.BgmEventStop(false);
    }
    // The same flag as in `initPlay`, so that a pause is matched by a resume.
    if (EventConfig.flags.has(SceneFlag::PauseMusic)) {
        Snd.BattleBgmAllResume(kMusicFadeFrames);
    }
}

void cEventSe::play(const SeCue& cue) {
    const eSeBlk block{cue.block};
    // The block comes straight from the file; a number that names no block is dropped.
    if (!IsSeBlock(block)) {
        return;
    }
    if (cObjBase* actor = EventMotion.objectAt(cue.actor)) {
        Snd.SeCall(block, cue.number, *actor);
    } else {
        Snd.SeCall(block, cue.number);
    }
}

void cEventSe::quitPlay() {
    if (EventEnv.skipped) {
        Snd.RoomSeFadeOut();
    }
}

void cEventFade::play(const FadeCue& cue) {
    // The top byte is the alpha: a fade to 0x00000000 runs once, one to 0xFF000000 is held.
    const bool endsClear = cue.to >> 24 == 0;
    Fade.start(0, endsClear ? kFadeOnce : kFadeAndHold, FadeBlend::Mix, cue.from, cue.to,
               std::min(cue.frames, kMaxFadeFrames));
}

void cEventVertex::play(const VertexCue& cue) {
    if (cObjBase* actor = EventMotion.objectAt(cue.actor)) {
        actor->setMeshDisplay({cue.mesh.data(), cue.mesh.size()}, cue.show != 0);
    }
}

void cEventVib::play(const VibCue& cue) {
    PadVib.setSeq(cue.sequence, 0, 1);
}

void cEventVib::quitPlay() {
    if (hasCues()) {
        PadVib.stopSeq();
    }
}

void cEventAdditionalLight::play(const AdditionalLightCue& cue) {
    if (cue.slot >= lightIds_.size()) {
        return;
    }
    // The old light goes first, so a cue with reach 0 just puts the slot out.
    putOut(cue.slot);
    // The negated comparison refuses a NaN reach too.
    if (!(cue.reach > 0) || !IsPlausible(cue.reach) || !cue.pos.isPlausible() || !cue.color.isPlausible()) {
        return;
    }
    LIGHT_DATA_TBL light;
    light.type = LightType::Point;
    light.id = World_light_work.getFreeLightId();
    light.position = cue.pos;
    light.color = cue.color;
    light.b = base::divide(1, cue.reach);
    light.allGroups = 1;
    light.flags = LightFlag::LightsAll;
    // The id is kept only once the light is accepted; otherwise the slot stays 0.
    if (World_light_work.Set_LightData(light)) {
        lightIds_[cue.slot] = light.id;
    }
}

void cEventAdditionalLight::putOut(u32 slot) {
    World_light_work.Del_LightData(std::exchange(lightIds_[slot], 0), nullptr);
}

void cEventAdditionalLight::quitPlay() {
    for (u32 slot = 0; slot < lightIds_.size(); ++slot) {
        putOut(slot);
    }
}
