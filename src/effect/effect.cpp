/*
 * Starts effects from their data and ends them again. SetEffect() looks up the entry and starts
 * one emitter for each record of the requested variant, handing each an EspOrigin that says who
 * asked and under which key. The calls that end effects hold no handles: they build a condition on
 * that origin and apply it to the live particles, the emitters or both. Kill calls end the
 * particles, while vanish calls give them a number of frames to go.
 */
#include "effect/effect.h"

#include "core/sys.h"
#include "effect/core/esp_pool.h"
#include "effect/effect_system.h"
#include "effect/emitter/emitter_pool.h"
#include "effect/esp_sys.h"
#include "object/obj.h"

namespace {

bool takesEmitters(eEspEraseMode mode) {
    return mode == eEspEraseMode::Emitters || mode == eEspEraseMode::Both;
}

bool takesParticles(eEspEraseMode mode) {
    return mode == eEspEraseMode::Particles || mode == eEspEraseMode::Both;
}

// `selects` gets an EspOrigin and answers whether its bearer must go. One condition serves both
// pools, so particles and emitters of a request are matched alike.
void kill(eEspEraseMode mode, const auto& selects) {
    if (takesParticles(mode)) {
        EndEsps(selects);
    }
    if (takesEmitters(mode)) {
        StopEmitters(selects);
    }
}

void vanishParticles(u8 frames, const auto& selects) {
    EspPool.forEachActive([&](espBase& esp) {
        if (selects(esp.origin)) {
            esp.vanish(frames);
        }
    });
}

// Captures by value, since the returned condition outlives these parameters. Pointer and key must
// both match, and the pointer is compared without being followed, so the object may already be
// gone.
auto startedAs(const cObj* killOwner, s32 key) {
    return [=](const EspOrigin& origin) { return origin.killOwner == killOwner && origin.key == key; };
}

bool startEmitter(const EST_EMITTER& record, const EspOrigin& origin, const tagEFF_PARAM& param) {
    espEmitter* emitter = espEmitterCreate(record.emitterKind);
    if (!emitter) {
        return false;
    }
    // start() runs only after a successful init. On either failure the emitter goes back here, as
    // the caller learns only true or false.
    if (!emitter->espEmitterInit(record, origin, param) || !emitter->start()) {
        espEmitterFree(emitter);
        return false;
    }
    return true;
}

}  // namespace

bool SetEffect(eEffDataType type, eEffId id, cObj* owner, tagEFF_PARAM* param, s32 key, const cObj* killOwner) {
    const bool areaDriven = type == eEffDataType::AreaDriven;
    // A request dropped while effects are stopped, or for id 0, counts as success; false is kept
    // for missing data and failed starts. Area-driven effects may use id 0.
    if (Sys.objFlags.has(StopFlag::Effects) || (id == 0 && !areaDriven)) {
        return true;
    }
    const EstData effect = EspSys.getEstData(type, id);
    if (!effect.hasMagic()) {
        return false;
    }
    tagEFF_PARAM defaults;
    tagEFF_PARAM& request = param ? *param : defaults;
    if (Sys.eventFlags.has(EventFlag::SoftEvent) && !areaDriven) {
        // This writes through to the caller's own param if one was passed, so a param that is used
        // again keeps the flag.
        request.flags.set(EffectFlag::EventTime);
    }

    // The kill owner is settled here from the `owner` argument. The loop may bind a record to an
    // event object instead, but the request is still found under its original kill owner.
    EspOrigin origin{.dataType = type,
                     .effectId = static_cast<u16>(id),
                     .groupFlags = request.flags.without(EffectFlag::BindToEventObject),
                     .killOwner = killOwner == kKillOwnerIsOwner ? owner : killOwner,
                     .key = key,
                     .link = EspLinkRef(request.link)};
    for (const EST_EMITTER& record : effect.emitters()) {
        if (record.variant != request.variant) {
            continue;
        }
        cObj* bound = request.flags.has(EffectFlag::BindToEventObject) ? getEventObjPtr(record.eventObjectId) : owner;
        const bool needsObject = record.partsIndex != EspBinding::None && record.partsIndex != EspBinding::Screen;
        origin.owner = bound;
        // The first failure ends the loop, and emitters already started for earlier records keep
        // running.
        if ((needsObject && !bound) || !startEmitter(record, origin, request)) {
            return false;
        }
    }
    return true;
}

bool SetEffectPos(eEffDataType type, eEffId id, cObj* owner, const cVec& pos, f32 size, s32 key) {
    return SetEffectParts(type, id, owner, EspBinding::None, pos.x, pos.y, pos.z, size, key);
}

bool SetEffectParts(eEffDataType type, eEffId id, cObj* owner, s32 parts, f32 x, f32 y, f32 z, f32 size, s32 key) {
    tagEFF_PARAM param;
    // The field is an s8, so `parts` must lie between -128 and 127. No kill owner is passed on,
    // which makes `owner` the kill owner as well.
    param.parts = static_cast<s8>(parts);
    param.pos = {x, y, z};
    param.size = size;
    return SetEffect(type, id, owner, &param, key);
}

void KillEffect(eEffDataType type, eEffId id, eEspEraseMode mode) {
    kill(mode, [&](const EspOrigin& origin) { return origin.is(type, id); });
}

void KillEffect(const cObj* killOwner, s32 key, eEspEraseMode mode) {
    // Without this guard a call with no owner and no key would match each request that was made
    // with neither.
    if (!killOwner && key == kNoEffectKey) {
        return;
    }
    if (takesParticles(mode)) {
        EspPool.forEachActive([&](espBase& esp) { espKillByOwner(&esp, killOwner, key); });
    }
    if (takesEmitters(mode)) {
        StopEmitters(startedAs(killOwner, key));
    }
}

void KillEffectType(eEffDataType type, eEspEraseMode mode) {
    kill(mode, [&](const EspOrigin& origin) { return origin.dataType == type; });
}

void KillEffectGroup(Flags<EffectFlag> groupBits, eEspEraseMode mode) {
    kill(mode, [&](const EspOrigin& origin) { return origin.groupFlags.has(groupBits); });
}

void KillEventEffect() {
    KillEffectGroup(EffectFlag::EventGroup, eEspEraseMode::Both);
}

// The emitters go by their type alone, whatever their id.
void VanishEffect(eEffDataType type, eEffId id, eEspEraseMode mode, u8 frames, bool others) {
    if (takesParticles(mode)) {
        // The comparison with `others` inverts the choice: false takes the particles that match,
        // true takes those that do not.
        vanishParticles(frames, [&](const EspOrigin& origin) { return origin.is(type, id) != others; });
    }
    if (takesEmitters(mode)) {
        // With `others` set, emitters of the same type but another id keep running, although their
        // particles fade.
        StopEmitters([&](const EspOrigin& origin) { return (origin.dataType == type) != others; });
    }
}

void VanishEffectObj(const cObj* killOwner, s32 key, eEspEraseMode mode, u8 frames) {
    if (takesParticles(mode)) {
        vanishParticles(frames, startedAs(killOwner, key));
    }
    if (takesEmitters(mode)) {
        StopEmitters(startedAs(killOwner, key));
    }
}
