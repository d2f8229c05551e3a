// The sound chunks of a room package: "SEH" (sound memory, reverb, and areas that change effects), "BMH" (areas that
// steer the music) and "TS" (emitters). The records are shared with the writers.
#pragma once

#include <array>

#include "base/flags.h"

struct cVec;

enum class SoundShape : u8 { Quad = 0, Cylinder = 2, Sphere = 4, None = 6 };

struct SoundArea {
    static constexpr u8 kEnabled = 0x1;
    static constexpr u8 kShapeMask = 0x6;

    // A quad's corners as (x, z), clockwise with x to the right and z upwards; else centre x, centre z and radius.
    std::array<f32, 8> outline{};
    f32 lowY = 0;  // a sphere's centre
    f32 highY = 0;
    s8 id = 0;
    u8 flags = 0;
    u16 unused = 0;

    SoundShape shape() const { return static_cast<SoundShape>(flags & kShapeMask); }
    f32 radius() const { return outline[2]; }
};
static_assert(sizeof(SoundArea) == 44);

bool SndAreaHitCheck(const SoundArea& area, const cVec& point, bool enabledOnly);

// The records follow the header.
struct SeAreaHeader {
    static constexpr f32 kVersion = 1.1f;
    static constexpr u32 kDefaultEnemyHeapSize = 0xc8000;

    std::array<char, 4> magic{'S', 'E', 'H'};
    f32 version = kVersion;
    u8 areaCount = 0;
    s8 defaultValue = 0;
    u16 unused0 = 0;
    u32 enemyHeapSize = kDefaultEnemyHeapSize;  // of sound RAM
    u32 effectSetting = 0;                      // a row of SndEfxTbl
    u32 unused1[3] = {};
};
static_assert(sizeof(SeAreaHeader) == 32);

struct SeAreaRecord {
    SoundArea area;
    u32 value = 0;  // not 0: area-dependent sounds change here
    u32 unused = 0;
    u32 skipped = 0;
};
static_assert(sizeof(SeAreaRecord) == 56);

// The records follow the header.
struct BgmAreaHeader {
    static constexpr f32 kVersion = 1.3f;
    static constexpr f32 kDefaultLevelStep = 0.018f;

    std::array<char, 4> magic{'B', 'M', 'H'};
    f32 version = kVersion;
    u16 areaCount = 0;
    u16 unused = 0;
    f32 levelStep = kDefaultLevelStep;
};
static_assert(sizeof(BgmAreaHeader) == 16);

// What an area does, and what its parameters are.
enum class BgmAreaType : u32 {
    Mask,          // a: bit number; b: BgmMaskChange
    Level,         // a, b (floats): the area level and its step
    LevelRequest,  // a: table; b: number; c: pattern; d: frames
    Start,         // a: table; b: number
    BaseMask,      // as Mask, but it lasts
    Switch,        // a: area id; b: on
    Exclusive,     // a: table; b: number; c (float): fade frames; d: added to the level
    Flag,          // a: bit number in the two flag words; b: 1 sets it
};

enum class BgmMaskChange : s32 { Replace, Add, Remove };
enum class BgmAreaListener : u8 { Camera, Hero };
enum class BgmAreaReference : u8 { Shape, Point, Segment };
enum class BgmAreaState : u32 { Inside = 0x1, Entered = 0x2, Left = 0x4 };

struct BgmAreaRecord {
    SoundArea area;
    s32 a = 0;
    s32 b = 0;
    s32 c = 0;
    f32 d = 0;

    // For exclusive areas, whose music gets softer with the listener's distance from the reference.
    u8 muteOthers = 0;
    u8 group = 0;  // not 0: the music plays on in other areas of this group
    BgmAreaListener listener = BgmAreaListener::Camera;
    BgmAreaReference reference = BgmAreaReference::Shape;
    std::array<f32, 3> firstPoint{};
    std::array<f32, 3> secondPoint{};

    u32 unused0 = 0;
    Flags<BgmAreaState> state;  // kept in the loaded chunk
    u32 unused1[2] = {};
    BgmAreaType type = BgmAreaType::Mask;

    // Whether the bit that it names exists.
    constexpr bool hasValidBits() const {
        switch (type) {
            case BgmAreaType::Mask:
            case BgmAreaType::BaseMask: return a >= 0 && a < 32;
            case BgmAreaType::Flag: return a >= 0 && a < 64;
            case BgmAreaType::Exclusive: return group < 32;
            default: return true;
        }
    }
};
static_assert(sizeof(BgmAreaRecord) == 108 && offsetof(BgmAreaRecord, state) == 92);

struct EmitterHeader {
    static constexpr f32 kCountedVersion = 1.1f;

    std::array<char, 4> magic{'T', 'S'};
    f32 version = kCountedVersion;
    u32 firstOffset = 0;
    u32 count = 0;  // only tested against 0, and only in kCountedVersion
};

// `pointCount` points of four floats follow each record: the centre or the start of the segment, then its end.
struct EmitterRecord {
    static constexpr u32 kPointSize = 16;

    u32 more = 0;  // 0 in the last record
    u32 unused0[2] = {};
    u8 enabled = 0;
    u8 shape = 0;
    u8 pointCount = 0;
    u8 unused1[9] = {};
    u16 sizeA = 0;  // radius or half width
    u16 sizeB = 0;  // half height
    u16 silent = 0;
    u16 block = 0;
    s16 number = 0;
    u8 unused2[14] = {};
};
static_assert(sizeof(EmitterRecord) == 48 && offsetof(EmitterRecord, pointCount) == 14);
