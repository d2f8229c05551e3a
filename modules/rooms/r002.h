// What the rendering gallery's package and its module agree on.
#pragma once

#include "object/math/vec.h"
#include "object/obj_id.h"
#include "render/filter/filter_format.h"

namespace gallery {

// The models come first, in the order of their package.
enum Exhibit : u16 {
    kLitModel,
    kHighlight,
    kEnvMap,
    kUnlitModel,
    kTranslucentModel,
    kFlickerLit,
    kModelCount,

    kWater = kModelCount,
    kScrolling,
    kSwaying,
    kSpinningTexture,
    kSpinningObject,
    kPulsing,
    kBlinking,
    kCutout,
    kSortedGlass,
    kBillboard,
    kPanorama,
    kOwnFog,
    kDistanceFade,
    kDayAndNight,
    kExhibitCount,
};

inline constexpr eObjId kModelsId = 0x601;
inline constexpr f32 kPlinthHeight = 0.7f;

inline constexpr f32 kPairPitch = 3.2f;

// The middle of its plinth's top. They stand in pairs, the even one on the left of the walk.
constexpr cVec placeOf(u16 exhibit) {
    return {exhibit % 2 == 0 ? 1.9f : -1.9f, kPlinthHeight, kPairPitch * static_cast<f32>(exhibit / 2)};
}

// The light sets.
enum Lighting : u16 { kDay, kNight, kSunset, kLightingCount };

struct Filter {
    const char* name;
    Flags<FilterEffect> effects;
};

inline constexpr Filter kFilters[] = {
    {"No filter", {}},
    {"Glow", FilterEffect::Glow},
    {"Cross glare", FilterEffect::CrossGlare},
    {"Depth blur", FilterEffect::DepthBlur},
    {"Depth fog", FilterEffect::DepthFog},
    {"Depth tint", FilterEffect::DepthTint},
    {"Tone curve", FilterEffect::ToneCurve},
    {"Afterimage", FilterEffect::Afterimage},
    {"Sepia", FilterEffect::Sepia},
    {"Grey", FilterEffect::Grey},
};

// The exhibits' captions are the first texts.
enum Text : u16 { kKeysHint = kExhibitCount, kFilterNames };

}  // namespace gallery
