// An event file: a header of offsets, and the tables that they lead to. The game binds the tables; their entries are
// the event module's. Offsets count from the start of the file, and 0 means absent.
#pragma once

#include <array>

#include "base/flags.h"
#include "object/math/file_vec.h"
#include "object/obj_id.h"

// The tables of timed cues.
enum class CueKind : u8 {
    Effect,
    ScrLight,
    ObjLight,
    Filter,
    Bgm,
    Se,
    Wait,
    ScrLayer,
    Fade,
    Vertex,
    Vib,
    AdditionalLight
};
inline constexpr u32 kCueKindCount = 12;

struct EventHeader {
    u8 unused0 = 0;
    u8 ticksPerFrame = 2;
    u8 actorCount = 0;
    u8 unused1 = 0;
    u32 cuts = 0;       // a table of EventCut
    u32 actors = 0;     // `actorCount` of EventActorRecord, without a table header
    u32 actorCuts = 0;  // a table of EventActorCut
    std::array<u32, 2> unused2{};
    u32 effects = 0;
    u32 effectData = 0;  // a block of effect data: effect n + 1 starts with cut n
    u32 scrLights = 0;
    u32 objLights = 0;
    u32 filters = 0;
    u32 music = 0;
    u32 sounds = 0;
    std::array<u32, 4> unused3{};
    u32 waits = 0;
    u32 scrLayers = 0;
    u32 fades = 0;
    u32 vertices = 0;
    u32 vibrations = 0;
    u32 additionalLights = 0;
};
static_assert(sizeof(EventHeader) == 92 && offsetof(EventHeader, effects) == 24 && offsetof(EventHeader, waits) == 68);

// By CueKind.
inline constexpr std::array<u32 EventHeader::*, kCueKindCount> kCueTableOffsets{
    &EventHeader::effects, &EventHeader::scrLights, &EventHeader::objLights,  &EventHeader::filters,
    &EventHeader::music,   &EventHeader::sounds,    &EventHeader::waits,      &EventHeader::scrLayers,
    &EventHeader::fades,   &EventHeader::vertices,  &EventHeader::vibrations, &EventHeader::additionalLights,
};

// The entries follow.
struct EventTableHeader {
    u32 unused0 = 0;
    u32 count = 0;
    std::array<u32, 2> unused1{};
};

struct EventCut {
    static constexpr u16 kNoMessage = 0xffff;
    static constexpr u16 kSceneMessage = 0xfffe;  // the one that the event's configuration names

    u8 waitsForMessage = 0;  // the cut stays on its last frame until the message has been read
    u8 unused0 = 0;
    u16 frames = 0;
    u32 camera = 0;            // a camera motion; without one the camera stays as it is
    u16 message = kNoMessage;  // opens with the cut; below 0x1000 one of the room's own
    std::array<u16, 3> unused1{};
};
static_assert(sizeof(EventCut) == 16);

struct EventActorRecord {
    eObjId id = 0;
    eObjId dataId = kNoObjId;  // for an id without a data file of its own
    u8 instance = 0;           // tells actors with one id apart
    std::array<u8, 3> unused{};
};

enum class ActorCutFlag : u8 {
    Hidden = 0x1,
    Loop = 0x2,
    KeepPlace = 0x4,  // it goes on from where the last cut left it
};

// What an actor does from the start of a cut on. Before its first entry it is hidden.
struct EventActorCut {
    u16 cut = 0;
    u8 actor = 0;  // its index among the records
    Flags<ActorCutFlag> flags;
    u32 motion = 0;      // in this file, or else
    u16 motionWord = 0;  // in the actor's own package,
    u16 blend = 0;       // blended in over these frames
    FileVec pos;
    f32 yaw = 0;
};
static_assert(sizeof(EventActorCut) == 28);

// Every cue starts with the moment at which it happens.
struct CueTime {
    u16 cut = 0;
    u16 frame = 0;

    bool operator==(const CueTime&) const = default;
};

inline constexpr u8 kNoActor = 0xff;

struct EffectCue {
    static constexpr CueKind kKind = CueKind::Effect;
    CueTime at;
    u16 dataType = 0;  // an eEffDataType
    u16 id = 0;
    u32 actor = kNoActor;  // that it follows
    FileVec pos;           // from the actor, or in the room
};

struct ScrLightCue {
    static constexpr CueKind kKind = CueKind::ScrLight;
    CueTime at;
    u32 lightSet = 0;
};

struct ObjLightCue {
    static constexpr CueKind kKind = CueKind::ObjLight;
    CueTime at;
    u32 actor = 0;
    std::array<u8, 4> color{128, 128, 128, 128};  // factors of red, green, blue and alpha; 128 is 1
};

struct FilterCue {
    static constexpr CueKind kKind = CueKind::Filter;
    CueTime at;
    u32 effects = 0;    // FilterEffect bits, in place of the room's
    u16 blurStart = 0;  // view depths in hundredths
    u16 blurEnd = 0;
};

struct BgmCue {
    static constexpr CueKind kKind = CueKind::Bgm;
    static constexpr s32 kStop = -1;
    CueTime at;
    s32 request = kStop;
};

struct SeCue {
    static constexpr CueKind kKind = CueKind::Se;
    CueTime at;
    u8 block = 0;         // an eSeBlk
    u8 actor = kNoActor;  // that it is heard from
    s16 number = 0;
};

struct WaitCue {
    static constexpr CueKind kKind = CueKind::Wait;
    CueTime at;
    u16 frames = 0;  // for which the scene's time stands still
    u16 unused = 0;
};

struct ScrLayerCue {
    static constexpr CueKind kKind = CueKind::ScrLayer;
    CueTime at;
    u16 group = 0;
    u16 show = 0;
};

struct FadeCue {
    static constexpr CueKind kKind = CueKind::Fade;
    CueTime at;
    u32 from = 0;
    u32 to = 0;  // held, unless it is clear
    u32 frames = 0;
};

// Shows or hides one of an actor's meshes.
struct VertexCue {
    static constexpr CueKind kKind = CueKind::Vertex;
    CueTime at;
    u16 actor = 0;
    u16 show = 0;
    std::array<char, 8> mesh{};
};

struct VibCue {
    static constexpr CueKind kKind = CueKind::Vib;
    CueTime at;
    s32 sequence = 0;
};

// A point light that lasts until the next cue for its slot, or the end of the scene.
struct AdditionalLightCue {
    static constexpr CueKind kKind = CueKind::AdditionalLight;
    static constexpr u32 kSlots = 4;
    CueTime at;
    u32 slot = 0;
    FileVec pos;
    FileVec color;
    f32 reach = 0;  // the distance at which it has its colour; 0 puts it out
};
