// What each particle class reads in `EST_EMITTER::classParams`, which is twelve floats, eight words and sixteen bytes.
// Shared with the disc tool.
#pragma once

#include "effect/data/effect_format.h"

inline constexpr std::size_t kClassFloatCount = 12;
inline constexpr std::size_t kClassWords = 48;  // where they start
inline constexpr std::size_t kClassBytes = 80;

// In place of a data type: a variant of the particle's own effect.
inline constexpr s8 kOwnEffect = -1;

struct ShadedSpriteParams {
    std::array<f32, 4> cornerFactor{1, 1, 1, 1};
    Gap<32> gap{};
    u32 cornerAlpha = 0;
};
static_assert(offsetof(ShadedSpriteParams, cornerAlpha) == kClassWords);

enum class GroundMode : u32 { FindOnce, FindAlways, Collide };
enum class HitAction : u32 { Bounce, EffectAndEnd, EffectAndBounce, End };

// Both hit effects must be valid, whether or not they are ever started.
struct BounceParams {
    struct Factor {
        f32 horizontal = 0;
        f32 vertical = 0;
    };

    Factor bounceFactor{};  // tenths of the speed that are kept
    Gap<40> gap0{};
    GroundMode groundMode = GroundMode::FindOnce;
    HitAction hitAction = HitAction::Bounce;
    u8 reservedByte = 0;
    Gap<23> gap1{};
    s8 groundEffectType = kOwnEffect;
    u8 groundEffectId = 0;  // less 1
    s8 wallEffectType = kOwnEffect;
    u8 wallEffectId = 0;
    u8 landFadeFrames = 0;
    u8 groundVariant = 1;
    u8 wallVariant = 1;
};
static_assert(offsetof(BounceParams, groundEffectType) == kClassBytes);

struct LimbTubeParams {
    Gap<kClassBytes + 2> gap{};
    s8 limb = 0;  // 1: the left arm
};

struct LightParams {
    f32 lightIntensity = 0;  // the light's factor a: the larger, the shorter its reach
    f32 lightValueA = 0;     // the amplitude of its flicker,
    f32 lightValueB = 0;     // and the speed
    FileVec direction{};
    f32 lightValueC = 0;  // the random spreads of those two
    f32 lightValueD = 0;
    Gap<16> gap0{};
    u32 lightGroup = 1;  // its `LightType`
    u32 lightId = 0;
    s32 lightWordA = 0;  // the group of objects that it lights
    u32 lightWordB = 0;  // not 0: every group
    Gap<16> gap1{};
    u8 C0 = 0;   // lights the player
    u8 C1 = 0;   // the enemies
    u8 C2 = 0;   // the room objects
    u8 C3 = 0;   // the effects
    u8 C4 = 0;   // always the strongest
    u8 C5 = 0;   // fixed at the record's translation
    u8 C6 = 0;   // orbits the owner's part 0
    u8 C7 = 0;   // follows the particle
    u8 C8 = 0;   // animated: 1 to 128
    u8 C9 = 0;   // takes a free id
    u8 C10 = 0;  // orbit degrees per frame; 0: 1
    u8 C11 = 0;  // also draws the sprite
};
static_assert(offsetof(LightParams, lightGroup) == kClassWords && offsetof(LightParams, C0) == kClassBytes);

// A spread, step or count of 0 stands for a default.
struct GlowParams {
    f32 spread = 0;
    f32 tapStep = 0;
    Gap<40> gap{};
    u32 viewMode = 0;  // not 0: shows the work images
    s32 tapCount = 0;
};
static_assert(offsetof(GlowParams, viewMode) == kClassWords);

struct RadialPushParams {
    f32 fadeDistance = 0;
    Gap<4> gap0{};
    f32 pushAmount = 0;  // hundredths of the picture
    Gap<40> gap1{};
    u8 extraPasses = 0;
};
static_assert(offsetof(RadialPushParams, extraPasses) == kClassWords + 4);

struct GridParams {
    f32 uvSpeedU = 0;  // tenths
    f32 uvSpeedV = 0;
    Gap<72> gap{};
    s8 extraCells = 0;
    s8 uvScaleU = 0;  // tenths above 1
    s8 uvScaleV = 0;
    u8 edgeFade = 0;  // 1 to 3: the border is clear, and the vertices next to it full, half or quarter
};
static_assert(offsetof(GridParams, extraCells) == kClassBytes);

struct TrailParams {
    Gap<kClassBytes> gap{};
    u8 extraSamples = 0;  // for each step of the history
    s8 pointCount = 0;
    u8 tapers = 0;
};

struct SpawnerParams {
    Gap<kClassWords> gap0{};
    s32 spawnType = kOwnEffect;
    u8 spawnId = 0;  // less 1; with `kOwnEffect`, the variant
    Gap<27> gap1{};
    u8 screenMode = 0;
    u8 spawnLife = 0;
    u8 spawnInterval = 0;  // 0: once
    u8 groundDrop = 0;
    u8 keepSize = 0;
    Gap<6> gap2{};
    u8 keepsRotation = 0;
};
static_assert(offsetof(SpawnerParams, screenMode) == kClassBytes);

enum class HazeAlpha : u8 { FadedCorners, FixedCentre, Even };
enum class HazeSource : u8 { Shown, FreshCopy, ShownThenCopy };

// X and Y move the centre, Z draws the corners in.
struct HazeParams {
    f32 ampX = 0;  // hundredths of the picture
    f32 ampY = 0;
    f32 ampZ = 0;
    f32 speedX = 0;  // tenths of a radian
    f32 speedY = 0;
    f32 speedZ = 0;
    Gap<56> gap{};
    HazeAlpha alphaMode = HazeAlpha::FadedCorners;
    u8 alphaValue = 0;
    HazeSource sourceMode = HazeSource::Shown;
};
static_assert(offsetof(HazeParams, alphaMode) == kClassBytes);

// Names the effect whose records are the flare's elements.
struct FlareParams {
    Gap<kClassWords> gap0{};
    u8 type = 0;
    Gap<3> gap1{};
    u8 number = 0;  // the id - 1
};

struct ScrollingModelParams {
    f32 scrollU = 0;      // hundredths
    f32 wobbleAmpU = 0;   // hundredths
    f32 wobbleStepU = 0;  // tenths of a radian
    f32 scrollV = 0;
    f32 wobbleAmpV = 0;
    f32 wobbleStepV = 0;
    Gap<56> gap0{};
    s8 modelType = 0;  // odd: it takes `effectTexNo`
    u8 effectTexNo = 0;
    s8 motionNo = 0;  // its number + 1
    u8 subVariant = 0;
    s8 uvScaleU = 0;  // tenths above 1
    s8 uvScaleV = 0;
    s8 angle = 0;   // pi / 100
    s8 uvSpin = 0;  // 0.005 radians
    Gap<2> gap1{};
    s8 depthBias = 0;
    u8 far = 0;
};
static_assert(offsetof(ScrollingModelParams, modelType) == kClassBytes);

enum class CopyMode : s32 { Ring, Line, LineOrNothing };
enum class CopyAxis : s32 { Y, Z };

struct CopiesParams {
    f32 heightJitter = 0;
    Gap<8> gap0{};
    FileVec lineExtent{};
    Gap<24> gap1{};
    CopyMode copyMode = CopyMode::Ring;
    CopyAxis ringAxis = CopyAxis::Y;
    Gap<24> gap2{};
    u8 count = 0;  // a ring has one more
    u8 randomAngles = 0;
};
static_assert(offsetof(CopiesParams, copyMode) == kClassWords && offsetof(CopiesParams, count) == kClassBytes);

struct ScatterParams {
    f32 boxScale = 0;  // the box is 65.536 x (this + 0.5) units wide
    f32 boxBack = 0;   // its centre lies 100 x (0.7 - this) x (boxScale + 0.5) units ahead
    Gap<72> gap{};
    u8 extraCopies = 0;
};
static_assert(offsetof(ScatterParams, extraCopies) == kClassBytes);

struct ShakeParams {
    static constexpr s8 kHeld = -1;

    struct Channel {
        f32 amplitude = 0;
        f32 phaseStep = 0;
        f32 decay = 1;
        f32 phase = 0;
    };

    std::array<Channel, 2> channels{};  // A shakes sideways, B up and down
    f32 range = 0;                      // 0: everywhere
    Gap<44> gap{};
    s8 framesA = 0;
    s8 framesB = 0;

    s8 frames(u32 channel) const { return channel == 0 ? framesA : framesB; }
};
static_assert(offsetof(ShakeParams, framesA) == kClassBytes);

struct MotionModelParams {
    f32 speed = 0;
    f32 accel = 0;  // tenths
    f32 startFrame = 0;
    f32 extraSpeed = 0;
    f32 extraAccel = 0;
    f32 startRandom = 0;
    Gap<58> gap{};
    s8 motionNo = 0;  // its number + 1
    u8 subVariant = 0;
};
static_assert(offsetof(MotionModelParams, motionNo) == kClassBytes + 2);

struct OnGroundParams {
    Gap<4> gap{};
    f32 height = 0;
    f32 groundDepth = 0;
};

struct HomingParams {
    FileVec targetOffset{};
    Gap<68> gap{};
    s8 arrivalFrame = 0;
    s8 arrivalRandom = 0;
    u8 lineStartFrame = 0;
    s8 lineSpeedStep = 0;  // fortieths
    s8 lineSpeedBase = 0;  // halves
};
static_assert(offsetof(HomingParams, arrivalFrame) == kClassBytes);

struct BetweenPartsParams {
    Gap<kClassBytes> gap{};
    s8 secondPart = 0;
};

struct WhipParams {
    f32 maxSegment = 0;  // 0: no limit
    f32 spring = 0;
    f32 damping = 0;
    FileVec gravity{};
    Gap<57> gap0{};
    s8 pointCount = 0;
    u8 extraSwirlPoints = 0;
    s8 swirlAmplitude = 0;  // 0.03
    s8 swirlSpeed = 0;      // hundredths of a radian
    s8 tiltY = 0;           // 128 is pi
    s8 tiltZ = 0;
    s8 tiltYRandom = 0;
    s8 tiltZRandom = 0;
    Gap<2> gap1{};
    u8 swirls = 0;
};
static_assert(offsetof(WhipParams, pointCount) == kClassBytes + 1);

struct RibbonParams {
    FileVec railOffset{};  // hundredths
    f32 lag = 0;
    Gap<32> gap0{};
    u32 usesPart = 0;
    s32 part = 0;
    Gap<24> gap1{};
    u8 extraSamples = 0;
    s8 pointCount = 0;
};
static_assert(offsetof(RibbonParams, usesPart) == kClassWords && offsetof(RibbonParams, extraSamples) == kClassBytes);

struct TowardCameraParams {
    Gap<kClassBytes> gap{};
    u8 pullShare = 0;  // percent
};

struct WeatherParams {
    f32 boxHalf = 0;
    f32 fadeBand = 0;
    Gap<72> gap{};
    u8 centreMode = 0;
};
static_assert(offsetof(WeatherParams, centreMode) == kClassBytes);

// The pairs are for the start and the far end.
struct TubeParams {
    static constexpr s8 kOwner = -1;

    FileVec start{};
    FileVec far{};
    FileVec growth{};
    Gap<12> gap0{};
    std::array<s32, 4> radii{};  // x and y of each ring, in hundredths
    Gap<16> gap1{};
    std::array<u8, 2> bound{};
    std::array<s8, 2> part{};
};
static_assert(offsetof(TubeParams, radii) == kClassWords && offsetof(TubeParams, bound) == kClassBytes);

struct BlobShadowParams {
    f32 groundDepth = 0;
    f32 height = 0;
    Gap<4> gap0{};
    f32 fadeStart = 0;
    f32 fadeRange = 0;
    Gap<60> gap1{};
    s8 shadowPart = 0;
};
static_assert(offsetof(BlobShadowParams, shadowPart) == kClassBytes);
