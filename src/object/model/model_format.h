// The records of model data ("MD"), room scenery ("SCR") and texture exchanges ("TXE"), shared with the disc tool.
#pragma once

#include <array>
#include <bit>
#include <string_view>

#include "base/flags.h"
#include "object/math/file_vec.h"

inline constexpr u32 kMaxSubMeshes = 16;
inline constexpr u32 kMaxSkinnedParts = 48;  // what fits below the model's own matrices in vector-unit memory
inline constexpr u8 kNoTexture = 255;

// A name's first eight characters as one word, the first in the lowest byte.
constexpr u64 PackName(std::string_view name) {
    u64 word = 0;
    for (std::size_t i = 0; i < name.size() && i < sizeof word; ++i) {
        word |= u64{static_cast<u8>(name[i])} << (8 * i);
    }
    return word;
}

// Followed by one u32 for each mesh: the offset of its SCR_MESH from this header.
struct SCR_HEADER {
    u8 unused0[8]{};
    u16 meshCount = 0;
    u8 unused1[6]{};
};
static_assert(sizeof(SCR_HEADER) == 16);

enum class ScrMeshFlag : u32 {
    // For every model
    AmbientOnly = 0x8,
    Hidden = 0x10,
    EnvMapped = 0x2000,
    ConstantLight = 0x100000,
    Water = 0x200000,  // reflects the room's environment image
    FarDetail = 0x1000000,

    // For scenery only
    CameraPush = 0x20,  // moves along its own z axis, the more the farther away the camera is
    FastPulse = 0x40,
    SquarePulse = 0x80,
    NightOnly = 0x100,
    DayOnly = 0x200,
    SwayV = 0x400,
    SwayU = 0x800,
    NoDepthWrite = 0x4000,
    Overlay = 0x8000,       // drawn after the depth-sorted layer
    SpinTexture = 0x10000,  // the u scroll is an angle
    Cutout = 0x20000,       // only opaque texels are drawn
    NeverClipped = 0x40000,
    Panorama = 0x80000,
    SkipClearTexels = 0x800000,
    FaceCameraY = 0x2000000,
    FaceCamera = 0x4000000,
    SoftEdges = 0x8000000,  // the default test, even when another is asked for
    AlwaysClipTriangles = 0x40000000,
    DepthSorted = 0x80000000,
};

// Which of the room's fogs a scenery mesh gets.
enum class ScrFog : u8 { None, Room, Fog3, Fog1, Fog2, Fog4 };

// One mesh of a model, or one object of the scenery.
struct SCR_MESH {
    u32 geometryOffset = 0;  // of its SCR_GEOMETRY, from this entry
    u32 unused0 = 0;
    std::array<char, 8> name{};
    FileVec scale{1, 1, 1};  // the placement is for scenery only
    FileVec rotation{};
    FileVec position{};
    Flags<ScrMeshFlag> flags{};
    u32 unused1 = 0;
    u8 fogAndBlend = base::toNumber(ScrFog::Room);
    u8 darkening = 0;      // 255 is black in a darkened room
    u16 scrollSpeedU = 0;  // half floats
    u16 scrollSpeedV = 0;
    u8 unused2 = 0;
    u8 layer = 0;              // the display group of scenery
    f32 farDistance = 0;       // in units
    u16 nearFadeDistance = 0;  // half float
    u8 pulseSpeed = 0;
    u8 pulseDepth = 0;
    FileVec spinSpeed{};    // degrees per frame
    u8 highlightPower = 0;  // how often the highlight is squared; 0 for a mesh without one
    u8 highlightStrength = 0;
    u8 unused3[6]{};

    // PackName of the whole name; on a little-endian host that is the name's bytes as they lie.
    constexpr u64 nameKey() const {
        if constexpr (std::endian::native == std::endian::little) {
            return std::bit_cast<u64>(name);
        }
        return PackName({name.data(), name.size()});
    }
    constexpr ScrFog fog() const { return static_cast<ScrFog>(fogAndBlend & 0xf); }
    constexpr u8 blendIndex() const { return fogAndBlend >> 4; }  // 0 keeps the mesh's blend
};
static_assert(sizeof(SCR_MESH) == 96);
static_assert(SCR_MESH{.name = {'R', 'H', '_', '0', '1'}}.nameKey() == PackName("RH_01"));

// Followed by one u32 for each sub-mesh: the offset of its SCR_SUBMESH from this header.
struct SCR_GEOMETRY {
    u32 unused0 = 0;
    u32 partsOffset = 0;  // of the SCR_PART records; only a model's first mesh needs them
    u8 partCount = 0;     // 2 or more: skinned and lit
    u8 unused1 = 0;
    u8 subMeshCount = 0;
    u8 unused2[21]{};
};
static_assert(sizeof(SCR_GEOMETRY) == 32);

struct SCR_PART {
    FileVec translation{};  // at rest, from its parent
    s16 mirror = -1;        // its counterpart on the other side; -1 for itself
    s16 parent = -1;        // an earlier part; -1 for the model
};
static_assert(sizeof(SCR_PART) == 16);

// Triangle strips with one texture. The offsets count from this record, and DMA reads each array in place.
struct SCR_SUBMESH {
    u32 positions = 0;
    u32 normals = 0;  // lit meshes only
    u32 texCoords = 0;
    u32 colors = 0;   // u32, red in the low byte
    u32 weights = 0;  // lit meshes only
    u16 vertexCount = 0;
    u8 texture = kNoTexture;
    u8 unused = 0;
};
static_assert(sizeof(SCR_SUBMESH) == 24);

// The fourth component of a position.
inline constexpr u16 kStripRestart = 0x8000;  // the triangle that ends here is not drawn
inline constexpr u16 kStripFlip = 0x0001;     // it is wound the other way

struct ScrPosition {
    FileVec point;
    u32 strip = 0;
};

// What scenery uses.
struct ScrShortPosition {
    static constexpr f32 kPerUnit = 100;
    s16 x = 0;
    s16 y = 0;
    s16 z = 0;
    u16 strip = 0;
};

struct ScrNormal {
    static constexpr f32 kPerUnit = 127;
    s8 x = 0;
    s8 y = 0;
    s8 z = 0;
    s8 unused = 0;
};

struct ScrTexCoord {
    static constexpr f32 kPerUnit = 4096;
    s16 u = 0;
    s16 v = 0;
};

struct ScrWeights {
    static constexpr u8 kAddressPerPart = 4;
    u8 unused0 = 0;
    u8 address[3]{};  // of the parts' matrices in vector-unit memory
    u8 percent[3]{};
    u8 unused1 = 0;
};
static_assert(sizeof(ScrPosition) == 16 && sizeof(ScrShortPosition) == 8 && sizeof(ScrWeights) == 8);

// Followed by the names (u64), then by each set: a u8 count and that many TXE_PAIRs.
struct TXE_HEADER {
    std::array<char, 4> tag{'T', 'X', 'E', 0};
    u16 setCount = 0;
    u16 nameCount = 0;
};
static_assert(sizeof(TXE_HEADER) == 8);

struct TXE_PAIR {
    u8 replacement = 0;  // the texture index to draw with
    u8 name = 0;         // of the texture that it replaces
};
