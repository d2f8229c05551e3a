// The stage map's layout package and element ids, shared by the page and the disc tool. Where ids form a row, only the
// first is named.
#pragma once

#include <algorithm>
#include <iterator>

#include "ui/cockpit/cockpit_layouts.h"

inline constexpr LayoutFile kMapFile{"idsubscrmap", eIdData::StageMap};
inline constexpr eIdNo kMapTextSet = 1;
// The two halves of the icon that is being revealed.
inline constexpr u32 kMapRevealTextures[] = {4, 5};

inline constexpr s32 kMapStageCount = 8;
inline constexpr s32 kMapChoiceCount = 4;

namespace map_message {
inline constexpr u16 kChoiceTitle = 0x2022;  // names the destination with the insert code
inline constexpr u16 kAreaNames = 0x2013;    // + 16 x stage + room
inline constexpr u16 kCasino = 0x20a3;       // stage 0, and beyond the last name
}  // namespace map_message

enum class MapId : s8 {
    Icons = 0,       // of stages 1 to 7; stage 8 has only a label
    SecondIcon = 7,  // stage 5 has two
    Labels = 8,      // of stages 1 to 8
    Marker = 16,
    Title = 17,
    TitleShadow = 18,
    Money = 19,
    MoneyFrame = 20,
    Shine = 21,
    ChoicePanel = 22,
    ChoiceCursor = 23,
    Choices = 24,  // save, the next stage, and the casino's two return points
    Count = 28,
};

// Where each stage lies on the map, by stage number 0 to 8.
inline constexpr IdPoint kMapStagePoints[] = {{254, 289}, {102, 266}, {167, 195}, {134, 92}, {235, 126},
                                              {320, 190}, {320, 88},  {408, 88},  {455, 47}};

// The route that the marker travels after a stage: a cubic Hermite curve through 16 points, with their tangents.
struct MapRoutePoint {
    IdPoint point;
    IdPoint tangent;
};

inline constexpr MapRoutePoint kMapRoute[] = {
    {{102, 276}, {11, -35}}, {{165, 210}, {3, -13}}, {{116, 178}, {-63, -43}}, {{133, 105}, {63, -55}},
    {{168, 121}, {-8, 32}},  {{187, 172}, {91, 16}}, {{235, 138}, {35, -71}},  {{279, 160}, {0, 44}},
    {{310, 204}, {55, -15}}, {{335, 185}, {3, -21}}, {{312, 151}, {-64, -46}}, {{325, 97}, {11, -8}},
    {{358, 93}, {10, 35}},   {{376, 128}, {13, 1}},  {{404, 106}, {44, -97}},  {{454, 57}, {11, -26}},
};
inline constexpr s32 kMapRoutePoints = static_cast<s32>(std::size(kMapRoute));

// At `t` from 0 to 15; beyond the end, the origin.
constexpr IdPoint MapRouteAt(f32 t) {
    if (t > static_cast<f32>(kMapRoutePoints - 1) || t < 0) {
        return {};
    }
    // The last point ends the last segment.
    const s32 i = std::min(static_cast<s32>(t), kMapRoutePoints - 2);
    const f32 s = t - static_cast<f32>(i);
    const f32 h1 = 2 * s * s * s - 3 * s * s + 1;
    const f32 h2 = 3 * s * s - 2 * s * s * s;
    const f32 h3 = s * s * s - 2 * s * s + s;
    const f32 h4 = s * s * s - s * s;
    const MapRoutePoint& a = kMapRoute[i];
    const MapRoutePoint& b = kMapRoute[i + 1];
    return {h1 * a.point.x + h2 * b.point.x + h3 * a.tangent.x + h4 * b.tangent.x,
            h1 * a.point.y + h2 * b.point.y + h3 * a.tangent.y + h4 * b.tangent.y};
}
