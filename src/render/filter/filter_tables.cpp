/*
 * Turns colour ramps, each a few stops of value and position, into colour tables of 256 entries.
 * Fil_clut_set has BuildClut make the chosen table from the current parameters, either painted by
 * RampPainter or, for the depth blur, computed from view depths, and StagedClut then reorders it
 * for the device. Tables indexed by depth use the camera's field of view at the moment they are
 * built, so a change of view calls for a new build. Fil_clut_set keeps its result in one shared
 * object, which the next call overwrites.
 */
#include "render/filter/filter_tables.h"

#include "base/float_math.h"
#include "platform/kernel/arena.h"
#include "render/camera/camera.h"

namespace {

using Stop = FilterRamp::Stop;

constexpr u32 kLastIndex = 255;

f32 FieldOfView() {
    return pCamWork ? pCamWork->fov : cCamera::kDefaultFov;
}

class RampPainter {
public:
    RampPainter(FilterClut& table, RampIndex index, u32 fill)
        : table_(table),
          byDepth_(index == RampIndex::Depth),
          exponent_(byDepth_ ? base::divide(cCamera::kDefaultFov, FieldOfView()) : 1),
          fill_(fill) {}

    // Writes the bits of `mask` in the entries from the lowest stop to the highest.
    void paint(const FilterRamp::Stops& stops, int count, u32 mask) {
        std::array<Stop, FilterRamp::kMaxStops> sorted;
        count = std::min(count, FilterRamp::kMaxStops);
        for (int i = 0; i < count; ++i) {
            // An insertion sort: stops may come in any order, and those at equal positions keep
            // the order they were given in. Fewer than two stops paint nothing.
            sorted[i] = {stops.values[i], stops.positions[i]};
            const auto place =
                std::ranges::upper_bound(&sorted[0], &sorted[i], sorted[i].position, {}, &Stop::position);
            std::rotate(place, &sorted[i], &sorted[i] + 1);
        }
        for (int i = 1; i < count; ++i) {
            paintSegment(sorted[i - 1], sorted[i], mask);
        }
    }

private:
    // For a depth table the position is bent by the field of view. At half the default view the
    // exponent is 2, so position 128 lands on entry 64, while 0 and 255 stay put.
    int indexOf(const Stop& stop) const {
        const f32 fraction = static_cast<f32>(stop.position) / kLastIndex;
        return base::toInt<u8>(kLastIndex * std::pow(fraction, exponent_));
    }

    void paintSegment(const Stop& from, const Stop& to, u32 mask) {
        u32 index = indexOf(from);
        int count = indexOf(to) - indexOf(from) + 1;
        // A depth table passes over every eighth entry, which leaves fewer steps to blend across.
        // From 0 to 255 there are 256 entries less 32, so 224 steps.
        count -= byDepth_ ? count / 8 : 0;
        for (int step = 0; step < count && index <= kLastIndex; ++step, ++index) {
            // The fill replaces the whole entry, whatever the mask, so painting colours and then
            // alphas leaves the same value here. The index is at most 248 at this point, so moving
            // on by one stays inside the table.
            if (byDepth_ && index % 8 == 0) {
                table_[index++] = fill_;
            }
            table_[index] = (table_[index] & ~mask) | (gs::colorBetween(from.value, to.value, step, count) & mask);
        }
    }

    FilterClut& table_;
    bool byDepth_ = false;
    f32 exponent_ = 1;
    u32 fill_ = 0;
};

// The view depth that a step of the depth image stands for: the camera's projection, undone.
f32 ViewDepthOf(u32 step) {
    constexpr f32 kNear = CameraView::kNear, kFar = CameraView::kFar;
    constexpr int kSteps = 224, kDepthPerStep = 32;
    const f32 nearDepth = CameraView::nearDepthAt(FieldOfView());
    // Stored depth is A / depth + B, with nearDepth at the near plane and 1 at the far plane.
    // Solved for depth, the numerator is A and the last term is -B. A higher step means a lower
    // stored depth.
    return base::divide(
        (nearDepth - 1) * (kNear * kFar) / (kFar - kNear),
        (kSteps - static_cast<int>(step)) * kDepthPerStep + (kNear * nearDepth - kFar) / (kFar - kNear));
}

}  // namespace

void classCFILTER_TAG::buildRampClut(const FilterRamp& ramp, FilterClut& table, RampIndex index, u32 fill) {
    // Entries outside a ramp's stops keep this white at full alpha, as do the colours of a ramp
    // that has only alphas.
    table.fill(gs::rgba(255, 255, 255, gs::kFull));
    RampPainter painter(table, index, fill);
    painter.paint(ramp.colors, ramp.colorCount, gs::kKeepColor);
    painter.paint(ramp.alphas, ramp.alphaCount, gs::kKeepAlpha);
}

const FilterSharedClut& Fil_clut_set(FilterTable which) {
    static FilterSharedClut& shared = platform::reserveObject<FilterSharedClut>();
    // Any other value builds nothing, and the table of the last call is staged again.
    if (which >= FilterTable::Glow && which <= FilterTable::ToneColors) {
        shared.table = filter::BuildClut(which, cFilter_tag.params);
    }
    shared.staged = filter::StagedClut(shared.table);
    return shared;
}

namespace filter {

FilterParams DefaultParams() {
    const std::initializer_list<Stop> glow = {{0, 0}, {0, 120}, {0x90909090, 255}};
    const std::initializer_list<Stop> toneAlphas = {{0, 0}, {0xffffffff, 50}, {kUnchanged, 150}, {0xc0c0c0c0, 255}};
    const std::initializer_list<Stop> module = {{0xffffffff, 0}, {0xffffffff, 7}, {0, 25}, {0, 255}};
    // The stops of tone and tint are not in ascending order; RampPainter sorts them.
    const FilterRamps ramps{
        .fog = FilterRamp::make({{kUnchanged, 0}, {kUnchanged, 100}, {kUnchanged, 255}},
                                {{0, 0}, {0, 100}, {0x60606060, 255}}),
        .tone = FilterRamp::make(
            {{kUnchanged, 0}, {0x808080f0, 255}, {0x8080f080, 150}, {kUnchanged, 200}, {kUnchanged, 100}}, toneAlphas),
        .tint = FilterRamp::make(
            {{kUnchanged, 0}, {kUnchanged, 100}, {0x8080f080, 150}, {kUnchanged, 200}, {0x80f08000, 255}}, toneAlphas),
        .module = FilterRamp::make(module, module),
        .spare = FilterRamp::make({}, {{0x00ffffff, 0}, {0x70ffffff, 120}, {0xff000000, 255}}),
        .glow = FilterRamp::make(glow, glow),
    };
    return {.effects = FilterEffect::Sepia | FilterEffect::Defaulted,
            .blurStart = -2100,
            .blurEnd = 3000,
            .afterimageStrength = 16,
            .afterimageSpare = {32, 24},
            .ramps = ramps,
            .toneColors = WithEvenAlpha(kSepiaTone, kUnchanged, kSepiaStops),
            .spareByte = 64,
            .glowStep = 8};
}

FilterClut IdentityClut() {
    FilterClut table;
    for (u32 i = 0; i <= kLastIndex; ++i) {
        table[i] = gs::rgba(i, i, i, i);
    }
    return table;
}

FilterClut BuildClut(FilterTable which, const FilterParams& params) {
    const auto build = [](const FilterRamp& ramp, RampIndex index = RampIndex::Linear, u32 fill = kUnchanged) {
        FilterClut table;
        classCFILTER_TAG::buildRampClut(ramp, table, index, fill);
        return table;
    };
    switch (which) {
        case FilterTable::Glow: return build(params.ramps.glow);
        case FilterTable::Tone: return build(params.ramps.tone);
        case FilterTable::Tint: return build(params.ramps.tint, RampIndex::Depth);
        case FilterTable::Depth: return DepthBlurClut(params.blurStart, params.blurEnd, false);
        // The skipped entries of the fog table get 0 and so no alpha, where those of the tint
        // table get kUnchanged.
        case FilterTable::Fog: return build(params.ramps.fog, RampIndex::Depth, 0);
        case FilterTable::Module: return build(params.ramps.module);
        case FilterTable::ToneColors: return build(params.toneColors);
    }
    return {};
}

FilterClut DepthBlurClut(f32 start, f32 end, bool bandOnly) {
    FilterClut table;
    for (u32 index = 0; index <= kLastIndex; ++index) {
        // The same skipping as in the painted depth tables: entry 7 is step 7, entry 8 is step 0,
        // entry 9 is step 8 and entry 255 is step 224.
        const u32 step = index % 8 == 0 ? 0 : index - index / 8;
        const f32 depth = ViewDepthOf(step);
        const bool sharp = depth <= start || (bandOnly && depth > end);
        // Clamping to -1..127 before adding 1 gives alphas from 0 to 128. With start 1000 and end
        // 3000, a depth of 2000 rises to 64 and is stored as 65.
        const f32 rise = base::clamp(base::divide((depth - start) * gs::kFull, end - start), -1, gs::kFull - 1);
        table[index] = gs::rgba(step, step, step, sharp ? 0 : base::toInt(rise) + 1);
    }
    return table;
}

FilterClut StagedClut(const FilterClut& table) {
    FilterClut staged;
    for (u32 i = 0; i <= kLastIndex; ++i) {
        staged[gs::clutPosition(i)] = table[i];
    }
    return staged;
}

}  // namespace filter
