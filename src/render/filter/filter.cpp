/*
 * Keeps the filter settings of a room's light sets and turns the current ones into a drawing
 * packet each frame. Loading checks the room's chunk, or fills the records with defaults, and
 * selecting a light set copies its record into `params`. The frame's work reads `params`, the
 * debug views and the system flags, and runs the wanted effects in a fixed order. The packet must
 * have been opened by `initialize` beforehand, because the end of `Filter_main` closes it and
 * hands it on.
 */
#include "render/filter/filter.h"

#include "core/package.h"
#include "core/sys.h"
#include "platform/kernel/log.h"
#include "render/filter/filter_tables.h"

classCFILTER_TAG cFilter_tag;

namespace {

bool IsSound(const FilterRamp::Stops& stops, u16 count) {
    // The count is tested first, since it bounds the range that the second test walks through.
    return count <= FilterRamp::kMaxStops &&
           std::all_of(stops.positions.begin(), stops.positions.begin() + count, [](u16 at) { return at <= 255; });
}

bool IsSound(const FilterRecord& record) {
    const FilterRamps& ramps = record.ramps;
    // The spare ramp is left out, as nothing here draws with it.
    for (const FilterRamp* ramp : {&ramps.fog, &ramps.tone, &ramps.tint, &ramps.module, &ramps.glow}) {
        if (!IsSound(ramp->colors, ramp->colorCount) || !IsSound(ramp->alphas, ramp->alphaCount)) {
            return false;
        }
    }
    return std::isfinite(record.blurStart) && std::isfinite(record.blurEnd);
}

bool ReadChunk(Bytes data, FilterChunk& chunk) {
    if (!data) {
        return false;
    }
    // The chunk is assigned before it is checked, so after a failure it may hold rejected data.
    // `loadData` therefore overwrites all the records in that case.
    chunk = data.read<FilterChunk>();
    // Light sets reach only records 0 to 5, so the remaining 27 are not examined.
    const auto used = std::span(chunk.records).first(FilterChunk::kLightSets);
    if (!data.has(0, sizeof chunk) || !std::ranges::all_of(used, [](const auto& record) { return IsSound(record); })) {
        platform::logBadData(data, "screen filters");
        return false;
    }
    return true;
}

}  // namespace

void classCFILTER_TAG::clear() {
    params.effects.reset();
}

void classCFILTER_TAG::loadData() {
    if (ReadChunk(SearchData(Sys.roomPackage, "FI2"), chunk_)) {
        setRecord(0);
        // The records have no sepia and grey colours, so `setRecord` leaves these alone and they
        // are set once here.
        params.toneColors = filter::WithEvenAlpha(filter::kGreyTone, filter::kUnchanged, filter::kSepiaStops);
        return;
    }
    views.set(FilterView::NoChunk);
    params = filter::DefaultParams();
    for (FilterRecord& record : chunk_.records) {
        saveRecord(record, params);
    }
}

FilterRecord* classCFILTER_TAG::setRecord(u32 lightSet) {
    // Needed because the record number wraps: set 6 would otherwise pass for set 0, as both lead
    // to record 1.
    if (lightSet >= FilterChunk::kLightSets) {
        return nullptr;
    }
    FilterRecord& record = chunk_.records[FilterChunk::recordOf(lightSet)];
    params.effects = record.effects;
    params.ramps = record.ramps;
    params.blurStart = record.blurStart;
    params.blurEnd = record.blurEnd;
    params.spareByte = record.spareByte;
    params.glowIterations = record.glowIterations;
    params.afterimageStrength = record.afterimageStrength;
    params.eventBlurStart = record.eventBlurStart;
    params.eventBlurEnd = record.eventBlurEnd;
    params.glowStep = record.glowStep;
    return &record;
}

// The depth blur is not saved: a record keeps its own range.
void classCFILTER_TAG::saveRecord(FilterRecord& record, const FilterParams& from) {
    // Replaces the whole record. Members not named here take their declared defaults, which makes
    // the depth blur range 0 to 255.
    record = {.effects = from.effects,
              .ramps = from.ramps,
              .spareByte = from.spareByte,
              .glowIterations = from.glowIterations,
              .afterimageStrength = from.afterimageStrength,
              .eventBlurStart = from.eventBlurStart,
              .eventBlurEnd = from.eventBlurEnd,
              .glowStep = from.glowStep};
}

void classCFILTER_TAG::Filter_main() {
    using enum FilterEffect;
    using Self = classCFILTER_TAG;
    const Flags<FilterEffect> effects = params.effects;
    const bool inColor = !effects.has(Grey);
    const bool needsDepth = effects.has(DepthTint | DepthBlur | DepthFog | EventBlur) || views.has(FilterView::Depth);
    const bool toned = effects.has(Sepia | Grey) || Sys.gameFlags.has(GameFlag::Sepia);
    // The rows stand in drawing order, and each effect works on the picture the ones before it
    // have left.
    const struct {
        bool wanted;
        void (Self::*draw)();
    } steps[] = {
        {inColor && needsDepth, &Self::prepareDepth},
        {effects.has(Afterimage), &Self::drawAfterimage},
        {effects.has(Glow), &Self::drawGlow},
        {effects.has(CrossGlare), &Self::drawCrossGlare},
        {inColor && effects.has(ToneCurve), &Self::drawToneCurve},
        {inColor && effects.has(DepthTint), &Self::drawDepthTint},
        {inColor && effects.has(DepthBlur), &Self::drawDepthBlur},
        {inColor && effects.has(EventBlur) && Sys.eventFlags.has(EventFlag::Scene), &Self::drawEventBlur},
        {inColor && effects.has(DepthFog), &Self::drawDepthFog},
        {views.has(FilterView::Alpha), &Self::drawAlphaView},
        {views.has(FilterView::Depth), &Self::drawDepthView},
        {views.has(FilterView::Grey) || Sys.gameFlags.has(GameFlag::GreyView), &Self::drawGreyView},
        {toned, &Self::drawSepia},
    };

    setUpDrawing();
    for (const auto& step : steps) {
        if (step.wanted) {
            drawIfItFits(step.draw);
        }
    }
    // `drawSepia` does not run in this case, so its state is put back to 0 here.
    if (!toned) {
        toneBlend = 0;
        toneWidth = 0;
    }
    // Must come before sending: it writes the closing tag, for which `drawIfItFits` has kept room.
    restoreDrawing();
    sendPacket();
}
