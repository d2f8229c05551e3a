// The records of a room's "ACD" chunk: areas on the ground that shape the hero camera.
#pragma once

#include <array>

#include "object/math/area.h"

inline constexpr f32 kDefaultLookHeight = 1.06f;

// Its framing holds outside every area.
struct ACD_HEADER {
    static constexpr std::array<char, 4> kTag = {'A', 'C', 'D', '\0'};
    // This version's header ends before `lookHeight`.
    static constexpr u32 kShortVersion = 1;

    u32 size() const { return version == kShortVersion ? offsetof(ACD_HEADER, lookHeight) : sizeof(ACD_HEADER); }

    std::array<char, 4> tag = kTag;
    u32 version = 2;
    u32 recordCount = 0;
    f32 distance = 0;
    f32 pitch = 0;
    f32 easeRate = 0;
    f32 lookHeight = kDefaultLookHeight;
    u32 unused[4] = {};
};
static_assert(sizeof(ACD_HEADER) == 44);

// Any other kind leaves the framing alone.
enum class AreaCamKind : u8 {
    FixedPitch,
    Focus,  // tilts towards a point as the hero turns to it
    FixedPitchAndHeight,
};

struct ACD_RECORD {
    static constexpr u8 kNeverChosen = 255;

    cArea area;
    f32 keepScale = 1;  // of the area while it is the current one, so that its border does not flicker
    f32 easeRate = 0;
    f32 distance = 0;
    u16 unused0 = 0;
    u8 priority = 0;  // the lowest wins
    AreaCamKind kind = AreaCamKind::FixedPitch;
    u32 unused1[4] = {};
    std::array<f32, 3> focus = {};
    f32 lookHeight = 0;
    f32 angle = 0;  // the pitch; for `Focus`, how far the hero may look past the point
    u32 unused2[2] = {};
};
static_assert(sizeof(ACD_RECORD) == 108);
