// The "FI2" chunk of a room: one snapshot of the screen-filter parameters for each light set. Shared with the disc
// tool.
#pragma once

#include <array>
#include <initializer_list>

#include "base/flags.h"

// Grey also switches off the effects marked (*).
enum class FilterEffect : u64 {
    Glow = 0x2,
    DepthBlur = 0x8,  // (*)
    DepthFog = 0x10,  // (*)
    CrossGlare = 0x20,
    ToneCurve = 0x40,  // (*)
    DepthTint = 0x80,  // (*)
    Afterimage = 0x100,
    Sepia = 0x400,
    Defaulted = 0x800,  // set in a room without the chunk; selects nothing
    Grey = 0x1000,
    EventBlur = 0x4000,  // (*) only while an event scene plays
};

// Colours and alphas over the 256 values of an index. The stops need not be sorted.
struct FilterRamp {
    static constexpr int kMaxStops = 8;

    struct Stop {
        u32 value = 0;  // a colour with red in the low byte, or an alpha in the top byte
        u16 position = 0;
    };

    struct Stops {
        std::array<u32, kMaxStops> values{};
        std::array<u16, kMaxStops> positions{};  // 0 to 255
    };

    u16 colorCount = 0;
    u16 alphaCount = 0;
    Stops colors;
    Stops alphas;

    static constexpr FilterRamp make(std::initializer_list<Stop> colorStops, std::initializer_list<Stop> alphaStops) {
        FilterRamp ramp;
        const auto fill = [](Stops& stops, u16& count, std::initializer_list<Stop> list) {
            for (const Stop& stop : list) {
                stops.values.at(count) = stop.value;
                stops.positions.at(count++) = stop.position;
            }
        };
        fill(ramp.colors, ramp.colorCount, colorStops);
        fill(ramp.alphas, ramp.alphaCount, alphaStops);
        return ramp;
    }
};
static_assert(sizeof(FilterRamp) == 100);

// The depth ramps run from near (0) to far (255); the others from dark to bright green.
struct FilterRamps {
    FilterRamp fog;     // by depth: the colour mixed in, and how much
    FilterRamp tone;    // by brightness: a factor for each channel, 0x80 unchanged
    FilterRamp tint;    // by depth: the same
    FilterRamp module;  // only built into the shared table
    FilterRamp spare;   // only stored
    FilterRamp glow;    // by brightness: the alpha is the share that glows
};

struct FilterRecord {
    Flags<FilterEffect> effects;
    FilterRamps ramps;
    f32 blurStart = 0;  // view depths
    f32 blurEnd = 255;
    u8 spareByte = 64;
    u8 glowIterations = 0;
    u8 afterimageStrength = 0;  // out of 128
    u8 zero0 = 0;
    u16 eventBlurStart = 0;  // view depths in hundredths
    u16 eventBlurEnd = 0;
    u16 glowStep = 0;  // sixteenths of a pixel
    u16 zero1 = 0;
    u32 padding = 0;
};
static_assert(sizeof(FilterRecord) == 632);

struct FilterChunk {
    static constexpr u32 kLightSets = 6;

    std::array<u8, 16> head{};
    std::array<FilterRecord, 33> records{};

    // The last light set has record 0.
    static constexpr u32 recordOf(u32 lightSet) { return (lightSet + 1) % kLightSets; }
};
static_assert(sizeof(FilterChunk) == 20872);
