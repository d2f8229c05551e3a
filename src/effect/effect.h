// How the game asks for visual effects and ends them. An effect is data, named by a block (its data type) and an entry
// of that block; the effect system owns everything that a request starts.
#pragma once

#include "base/flags.h"
#include "effect/effect_types.h"
#include "object/math/vec.h"
#include "object/obj_ref.h"

class cObj;

// They become the group bits of all that the request starts.
enum class EffectFlag : u32 {
    EventTime = 0x02,  // runs during a soft event and ends with it
    EventCut = 0x04,
    BindToEventObject = 0x08,
    EventGroup = 0x20,
    AreaDriven = 0x40,
    Mirror = 0x80,
};

enum class EspLinkFlag : u32 { Scale = 0x1, Alpha = 0x2 };

// Lets the requester change a running effect's size and alpha. It must last as long as the effect or as its owner.
struct EspLink {
    static constexpr u32 kValid = 0xcdcdcdcd;

    u32 marker = kValid;
    f32 scale = 1;
    f32 alpha = 1;
    ObjRef<cObj> owner;
    Flags<EspLinkFlag> flags;
};

struct tagEFF_PARAM {
    cVec scale = V1111;  // of the emitter's own travel
    cVec rot;
    cVec pos;  // from what the emitter is bound to
    cVec color = V1111;
    f32 size = 1;
    s32 life = 0;  // of the particles; 0: as the record says
    Flags<EffectFlag> flags;
    s8 parts = -1;  // -1: as the record says
    u8 delay = 0;
    u8 reserved0 = 0;  // a tracking particle's target: the part,
    u8 alpha = 255;
    ObjRef<cObj> reserved1;  // the object
    cVec reserved2;          // and the offset
    s16 emitterLife = 0;     // 0: no limit
    u8 variant = 0;
    const EspLink* link = nullptr;
};

enum class eEspEraseMode : u32 { Emitters, Particles, Both };

inline constexpr s32 kNoEffectKey = -1;

// As a kill owner: the effect's owner itself. Kill owners are only compared, never followed.
inline const cObj* const kKillOwnerIsOwner = reinterpret_cast<const cObj*>(-1);

// The effect follows `owner`; `key` and `killOwner` name the request for KillEffect. False when an emitter could not be
// started.
bool SetEffect(eEffDataType type, eEffId id, cObj* owner = nullptr, tagEFF_PARAM* param = nullptr,
               s32 key = kNoEffectKey, const cObj* killOwner = kKillOwnerIsOwner);
bool SetEffectPos(eEffDataType type, eEffId id, cObj* owner, const cVec& pos, f32 size = 1, s32 key = kNoEffectKey);
bool SetEffectParts(eEffDataType type, eEffId id, cObj* owner, s32 parts, f32 x = 0, f32 y = 0, f32 z = 0, f32 size = 1,
                    s32 key = kNoEffectKey);

void KillEffect(eEffDataType type, eEffId id, eEspEraseMode mode);
void KillEffect(const cObj* killOwner, s32 key, eEspEraseMode mode = eEspEraseMode::Both);
void KillEffectType(eEffDataType type, eEspEraseMode mode);
void KillEffectGroup(Flags<EffectFlag> groupBits, eEspEraseMode mode);
void KillEventEffect();

// These fade out over `frames` instead. With `others`, everything but the named effect does.
void VanishEffect(eEffDataType type, eEffId id, eEspEraseMode mode, u8 frames, bool others);
void VanishEffectObj(const cObj* killOwner, s32 key, eEspEraseMode mode, u8 frames);
