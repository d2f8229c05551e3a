// The records of effect data: the chunks "TBL", "EMD" and "EST" of a block, and a room's "SSD" and "EAR". Shared with
// the disc tool. The defaults of `EST_EMITTER` are a plain white sprite, which an all-zero record is not.
#pragma once

#include <array>
#include <cstring>

#include "base/flags.h"
#include "object/math/area.h"
#include "object/math/file_vec.h"

template <std::size_t Size>
using Gap = std::array<u8, Size>;

using ChunkMagic = std::array<char, 4>;
inline constexpr ChunkMagic kEstMagic{'E', 'S', 'T'};
inline constexpr ChunkMagic kEmdMagic{'E', 'M', 'D'};

// Opens an "EST" record, an "EMD" chunk and each of the lists in "EMD" and "SSD".
struct EffectListHeader {
    ChunkMagic magic{};
    u32 count = 0;
    Gap<8> gap{};
};
static_assert(sizeof(EffectListHeader) == 16);

// The class of a particle; class `espNN` has the number NN.
enum class eEspId : u8 {
    Sprite = 0,
    ShadedSprite = 1,
    Bouncing = 2,
    LimbTube = 3,
    BouncingModel = 4,
    Light = 5,
    ScreenGlow = 6,
    RadialPush = 7,
    Grid = 8,
    Trail = 9,
    ScreenSprite = 15,
    Spawner = 16,
    Haze = 18,
    Flare = 19,
    ScrollingModel = 20,
    Copies = 21,
    Scatter = 22,
    CameraShake = 24,
    MotionModel = 25,
    OnGround = 26,
    Homing = 29,
    BetweenParts = 30,
    Whip = 31,
    Ribbon = 32,
    TowardCamera = 33,
    Weather = 35,
    FadingRibbon = 36,
    Tube = 37,
    BlobShadow = 38,
};

enum class EmitterKind : u8 { Plain, RingSpawn, RotatingRing, OwnerState };

// With Cs and As the particle's colour and alpha, and Cd what is there already.
enum class EspBlend : u8 {
    Mix,             // (Cs - Cd) As + Cd
    Add,             // Cs As + Cd
    Invert,          // Cd - Cs
    Contrast,        // (Cd - Cs) As + Cd
    Brighten,        // Cd As + Cd
    AddFull,         // Cs + Cd
    Over,            // Cd As + Cs
    Darken,          // Cd - Cd As
    Difference,      // Cs - Cd
    Subtract,        // Cd - Cs As
    SubtractBehind,  // Cs - Cd As
};

// Where screen-space particles are drawn, from the back to the front. Any other value sorts by depth.
enum class EspLayer : s8 { Rearmost = -2, Rear, Screen, Front, Foremost, UnderHud, OverHud };

enum class SpawnFlag : u32 {
    NoPixelTest = 0x1,
    WritesDepth = 0x8,
    RandomRotZ = 0x10,
    RandomRotY = 0x20,
    RandomRotX = 0x40,
    SelfMoving = 0x80,  // the emitter
    LocalVelocity = 0x100,
    ScreenSpace = 0x200,
    ScaleKeys = 0x800,
    RandomCell = 0x1000,
    FlipV = 0x2000,
    FlipU = 0x4000,
    UniformScale = 0x8000,
    SkipHalf = 0x10000,  // of the emissions, at random
    FaceZ = 0x20000,
    FaceY = 0x40000,  // without the other two, the quad stays upright
    FaceX = 0x80000,
    FaceCamera = FaceX | FaceY | FaceZ,
    CellsLoop = 0x100000,
    CellsAdvance = 0x200000,
    RandomFlipV = 0x400000,
    RandomFlipU = 0x800000,
    RandomSpinSign = 0x1000000,
    SpreadZ = 0x4000000,
    SpreadY = 0x8000000,
    SpreadX = 0x10000000,
    Spread = SpreadX | SpreadY | SpreadZ,
    RandomPosZ = 0x20000000,
    RandomPosY = 0x40000000,
    RandomPosX = 0x80000000,
};

enum class MoveFlag : u32 {
    OnlyInArea = 0x400,
    NotInArea = 0x800,
    WritesAlpha = 0x1000,
    RealTime = 0x2000,  // ignores the time rate
    RandomColorPhase = 0x4000,
    TracksOwner = 0x8000 | 0x40000,  // either: the emitter stops when its owner dies
    IgnoresOwnerFade = 0x80000,
    OrbitAccumulates = 0x100000,
    Orbit = 0x200000,
    OwnerOrientation = 0x400000,
    FixedOnScreen = 0x800000,  // the request's position does not count
    Perspective = 0x1000000,
    LoopRestarts = 0x2000000,
    Loops = 0x4000000,
    SecondTexture = 0x8000000,
    HaloOpaque = 0x10000000,
    HaloWhite = 0x20000000,
    HaloFirst = 0x40000000,
    Halo = 0x80000000,
};

// `partsIndex`, where it is no part number.
struct EspBinding {
    static constexpr s8 None = -1;
    static constexpr s8 Owner = -2;
    static constexpr s8 Refused = -3;
    static constexpr s8 Screen = -4;
};

enum class ScaleMode : u8 { Growth, Keys, Wobble };
enum class RandomMode : u8 { Shared, PerAxis, None };  // shared: one value between x and y, for the flagged axes
enum class VelocityMode : u8 { Direction, PerAxis };
enum class ColorMode : u8 { Keys, Fade };

// A key's position is a fraction of the particle's life.
struct ValueKey {
    f32 position = 1;
    f32 value = 1;
};
using ValueKeys = std::array<ValueKey, 4>;

struct ColorKey {
    f32 position = 1;
    FileVec value{1, 1, 1};
};

// A field whose layout depends on a mode or class.
template <std::size_t Size>
struct alignas(4) Overlay {
    std::array<u8, Size> bytes{};

    Overlay() = default;
    template <typename Layout>
    requires(sizeof(Layout) <= Size && std::is_aggregate_v<Layout>) Overlay(const Layout& layout) {
        std::memcpy(bytes.data(), &layout, sizeof layout);
    }

    template <typename Layout>
    Layout as() const {
        static_assert(sizeof(Layout) <= Size);
        Layout layout;
        std::memcpy(static_cast<void*>(&layout), bytes.data(), sizeof layout);
        return layout;
    }
};

// `scaleCurve`; `ScaleMode::Keys` has `ValueKeys`.
struct ScaleGrowth {
    f32 limitX = 0;  // factors of the base scale; 0 is no limit
    f32 limitY = 0;
    f32 lowX = 1;  // the range of the random factor
    f32 highX = 1;
    f32 lowY = 1;
    f32 highY = 1;
};

struct ScaleWobble {
    std::array<f32, 2> speed{};
    std::array<f32, 2> decay{};
    std::array<s16, 2> amplitude{};  // hundredths
    std::array<u16, 2> phaseStep{};  // 2048 is one turn
};

// `colorData`. A first key at position 1 holds for the whole life.
struct ColorCurve {
    ValueKeys alpha{};
    std::array<ColorKey, 4> color{};
};

struct ColorFade {
    std::array<f32, 4> start{1, 1, 1, 1};
    std::array<f32, 4> multiplier{1, 1, 1, 1};
};

// `kindParams`
struct RingSpawnParams {
    f32 radius = 0;
    f32 speedFactor = 1;
};

enum class RingAxis : u8 { Y, Z, X };

struct RotatingRingParams {
    f32 radius = 0;
    f32 radiusSpeed = 0;
    f32 radiusAccel = 0;
    f32 radiusDamping = 0;
    f32 endSize = 0;  // 0: no change
    Gap<32> gap{};
    RingAxis axis = RingAxis::Y;
};

// One emitter, and the particles that it makes. Times are frames; the emitter's "start" and "end" floats are fractions
// of `emitterLife`.
struct EST_EMITTER {
    Flags<SpawnFlag> spawnFlags = SpawnFlag::FaceCamera;
    Flags<MoveFlag> moveFlags{};
    f32 quadSize = 1;    // the width; the height is 1
    s16 lifeFrames = 0;  // 0: endless
    Gap<2> gap0{};
    f32 pivotX = 0.5f;
    f32 pivotY = 0.5f;
    f32 scaleX = 1;
    f32 scaleY = 1;
    f32 scaleParamA = 0;  // the growth of x and y, or in the other modes their random amplitudes
    f32 scaleParamB = 0;
    Overlay<32> scaleCurve = ScaleGrowth{};
    FileVec rotation{};
    FileVec rotationSpeed{};
    Gap<4> gap1{};
    FileVec rotationRandom{};
    FileVec rotationSpeedRandom{};
    FileVec translation{};
    FileVec translationRandom{};
    FileVec velocity{};
    f32 speed = 0;  // with `VelocityMode::PerAxis`, this and the two parameters are the random amplitudes
    f32 drag = 1;
    f32 velocityParamA = 0;  // the vertical acceleration
    f32 velocityParamB = 0;  // the spread of the direction
    FileVec acceleration{};  // with `VelocityMode::Direction`, x is the random amplitude of the speed
    s8 spawnCount = 1;
    u8 spawnInterval = 0;
    s8 partsIndex = EspBinding::None;
    s8 detachFrame = 0;  // negative: never
    s16 startFrame = 0;
    s16 endFrame = 1;  // 0: endless
    Overlay<96> colorData = ColorCurve{};
    f32 colorRandom = 0;
    EmitterKind emitterKind = EmitterKind::Plain;
    EspBlend blendId = EspBlend::Mix;
    EspLayer drawLayer = EspLayer::Screen;
    Gap<1> gap2{};
    u8 cellColumns = 1;
    u8 cellRows = 1;
    u8 texIndex = 0;  // for the model classes, the resource number
    s8 startCell = 0;
    u8 cellFrames = 1;
    Gap<2> gap3{};
    eEspId espId = eEspId::Sprite;
    u8 nearFade = 0;  // this, its length and `farFade` count 2 steps of sort depth
    u8 nearFadeLength = 0;
    u8 variant = 0;
    s8 intervalChange = 0;
    f32 depthBias = 0;          // towards the camera
    Overlay<96> classParams{};  // class_params.h
    s32 attachFrames = 0;
    s32 emitterLife = 0;
    FileVec emitterRotation{};
    f32 emitterSpinStart = 0;
    FileVec emitterSpin{};
    f32 emitterSpinDampStart = 1;
    FileVec emitterSpinDamp{};
    f32 emitterAccelStart = 0;
    FileVec emitterVelocity{};
    f32 emitterAccelEnd = 0;
    FileVec emitterAccel{};
    f32 emitterVelocityDampStart = 1;
    FileVec emitterVelocityDamp{};
    f32 emitterOffsetGrowStart = 0;
    FileVec emitterOffset{};
    f32 emitterOffsetGrowEnd = 0;
    FileVec emitterOffsetStep{};
    f32 emitterOffsetDampStart = 0;
    FileVec emitterOffsetDamp{};
    FileVec launchDirection{};
    f32 launchSpeed = 0;
    f32 launchDrag = 0;  // 0: none
    f32 launchGravity = 0;
    Overlay<56> kindParams{};
    Gap<12> gap4{};
    s16 texDataType = 0;
    u8 seed = 0;  // not 0: the effect is the same every time
    VelocityMode velocityMode = VelocityMode::Direction;
    ScaleMode scaleMode = ScaleMode::Growth;
    RandomMode translationRandomMode = RandomMode::PerAxis;
    RandomMode rotationRandomMode = RandomMode::PerAxis;
    ColorMode colorMode = ColorMode::Keys;
    u8 haloPulseAmplitude = 0;  // a halo's phase never advances, so these two have no effect
    u8 haloPulse = 0;
    EspBlend haloBlendId = EspBlend::Mix;
    u8 tex2Index = 0;
    std::array<u8, 4> haloColor{};
    f32 haloSize = 0;  // twentieths that it is larger than the sprite
    u32 eventObjectId = 0;
    FileVec orbitAmplitude{};
    std::array<s8, 3> orbitAxisRate{};
    s8 orbitAngle = 0;         // pi / 100
    s8 orbitSpeedGrowth = 0;   // thousandths
    s8 orbitRadiusGrowth = 0;  // thousandths
    s16 orbitRadiusStep = 0;   // thousandths
    s8 orbitAngleRandom = 0;
    s8 orbitRadiusRandom = 0;  // percent
    s8 orbitSpeedRandom = 0;   // percent of `orbitSpeed`
    Gap<1> gap5{};
    f32 orbitSpeed = 0;  // hundredths of a radian
    u32 fadeInFrames = 0;
    u32 holdFrames = 0;
    Gap<1> gap6{};
    s8 cellCount = 0;  // 0: all
    u16 farFade = 0;
    Gap<36> gap7{};

    s32 columns() const { return std::max<s32>(cellColumns, 1); }
    s32 rows() const { return std::max<s32>(cellRows, 1); }
    bool hasScaleKeys() const {
        return scaleMode == ScaleMode::Keys || (scaleMode == ScaleMode::Growth && spawnFlags.has(SpawnFlag::ScaleKeys));
    }
};
static_assert(sizeof(EST_EMITTER) == 752);
static_assert(offsetof(EST_EMITTER, spawnCount) == 0xbc && offsetof(EST_EMITTER, classParams) == 0x13c &&
              offsetof(EST_EMITTER, texDataType) == 0x28c && offsetof(EST_EMITTER, farFade) == 0x2ca);

// An entry of "EMD". The offsets count from it; the sub-list's own count from the sub-list.
struct EMD_RESOURCE {
    Gap<4> gap{};
    u32 model = 0;
    u32 textures = 0;
    u32 subList = 0;
};

// The offsets count from the end of `gap`; those in the two lists from the end of the list's header.
struct SSD_HEADER {
    Gap<16> gap{};
    u32 entryList = 0;
    u32 recordList = 0;
};

enum class SstFlag : u16 { NotInNormalWorld = 0x1, NotInDarkWorld = 0x2 };

struct SSD_ENTRY {
    static constexpr u16 kAnywhere = 0xffff;

    u16 number = 0;  // 0 to 31
    u16 areaBit = kAnywhere;
    Flags<SstFlag> flags{};
};

struct EAR_HEADER {
    u32 count = 0;
    Gap<12> gap{};
};

enum class EffectAreaFlag : u32 { Flagged = 0x1, Inverted = 0x2 };

struct EAR_AREA {
    Gap<2> gap0{};
    u8 areaBit = 0;
    Gap<1> gap1{};
    Flags<EffectAreaFlag> flags{};
    Gap<24> gap2{};
    cArea area{};
};
static_assert(sizeof(EAR_AREA) == 80);
