// The records of a room's "LI3", "FAR" and "LAR" chunks. Shared with the disc tool. None of them is aligned in the
// file.
#pragma once

#include <array>
#include <string_view>

#include "base/flags.h"
#include "object/math/vec.h"

// "LI3": this magic, then for each set a `LightSetHeader`, a `LightFogBlock` and its `LightRecord`s.
inline constexpr std::string_view kLightChunkMagic = "LI33";
inline constexpr u32 kLightSetCount = 8;

struct LightColor {
    u8 r = 0;
    u8 g = 0;
    u8 b = 0;
    u8 a = 0;
};

// View depths: clear up to the one, and all fog from the other.
struct FogRange {
    f32 nearZ = 0;
    f32 farZ = 0;
};

struct LightSetHeader {
    cVec ambientA;  // of meshes that are drawn without lights
    cVec ambientB;  // added to the lights
    cVec colorC;
    LightColor background;
    std::array<LightColor, 3> fogColor;  // of fogs 0 to 2
    std::array<FogRange, 3> fogRange;
    LightColor fogColor3;
    FogRange fogRange3;
    LightColor fogColor4;
    FogRange fogRange4;
};
static_assert(sizeof(LightSetHeader) == 112);

// The fog inside one fog area.
struct AreaFogEntry {
    LightColor color;
    FogRange range;
    u32 areaId = 0;
};

struct LightFogBlock {
    u32 entryCount = 0;
    std::array<AreaFogEntry, 16> entries;
    u32 lightCount = 0;  // of the set
};
static_assert(sizeof(LightFogBlock) == 264);

enum class LightType : u16 {
    Directional,
    Point,
    Ambient,  // always chosen, at full colour
    Empty = 0xff,
};

enum class LightFlag : u32 {
    OwnerOnly = 0x40000,
    Animated = 0x100000,
    Sky = 0x200000,    // casts the shadows
    Alpha = 0x400000,  // makes the highlights
    TurnsWithCamera = 0x1000000,
    GroupScaled = 0x2000000,
    Attached = 0x4000000,  // the position counts from the lit model's first part
    AlwaysStrongest = 0x8000000,

    // What it lights: the bits of a model's category word.
    LightsEvent = 0x800000,
    LightsEffects = 0x10000000,
    LightsRoomObjects = 0x20000000,
    LightsEnemies = 0x40000000,
    LightsPlayer = 0x80000000,
    LightsAll = 0xf0800000,
};

enum class LightAnimation : u8 { Steady, Flicker };

struct LightRecord {
    LightType type = LightType::Empty;
    u16 id = 0;        // 0 for the lights of a set; the others survive a change of set
    u32 lifetime = 0;  // in updates; 0 is for ever
    std::array<u32, 2> unused{};
    cVec position;
    cVec direction;  // in which the light travels
    cVec color;
    f32 a = 0;  // intensity = 1 / (a * d * d + b * d) + c at distance d
    f32 b = 0;
    f32 c = 0;
    s32 group = 0;      // for an attached light of a set, the hero's part
    u32 allGroups = 0;  // not 0: it lights every group
    u32 ownerWord = 0;  // 0 in files
    Flags<LightFlag> flags;
    u16 speedBase = 0;      // a half float, degrees per update
    u16 amplitudeBase = 0;  // hundredths
    LightAnimation animation = LightAnimation::Steady;
    u8 amplitudeSpread = 0;
    u16 speedSpread = 0;
    std::array<u32, 3> unused2{};
};
static_assert(sizeof(LightRecord) == 112);

// "FAR" and "LAR": this header, then for each area a `LightAreaHead` and a `cArea`.
struct LightAreaListHeader {
    u32 count = 0;
    std::array<u32, 3> unused{};
};

struct LightAreaHead {
    u16 unused = 0;
    u8 id = 0;  // the fog area, or the light group
    u8 unused2 = 0;
    f32 lightScale = 1;
    std::array<u32, 6> unused3{};
};
static_assert(sizeof(LightAreaHead) == 32);

inline constexpr u32 kLightAreaRecordSize = 80;
