/*
 * Plays the key-framed animation of an element. The record behind `param` holds keys, loop and on
 * bits and is only read here; the element holds the frame counters and stopped bits. `ResetTracks`
 * has to run before `RunTracks`, because it also measures the path that the position track is
 * scaled by. `RunTracks` then samples each running track at its counter, writes the value into the
 * element's own fields and moves the counter on.
 */
#include "ui/layout/id_tracks.h"

#include "effect/es_lib.h"

namespace {

using Keys = std::span<const IdKey>;

// What tells one track from another, with pointers to members so that the same functions serve
// them all. `on` and `loops` are looked up in the record's flags, `stopped` in the element's, and
// a nonzero `off` keeps the track from running.
struct Track {
    IdFlag on;
    IdFlag loops;
    IdFlag stopped;
    s8 cIDParam::*off;
    u16 cIDWork::*frame;
};

// clang-format off
constexpr Track kCell {IdFlag::CellOn,  IdFlag::CellLoops,  IdFlag::CellStopped,  &cIDParam::cellOff,  &cIDWork::cellFrame};
constexpr Track kPath {IdFlag::PathOn,  IdFlag::PathLoops,  IdFlag::PathStopped,  &cIDParam::pathOff,  &cIDWork::posFrame};
constexpr Track kScale{IdFlag::ScaleOn, IdFlag::ScaleLoops, IdFlag::ScaleStopped, &cIDParam::scaleOff, &cIDWork::scaleFrame};
constexpr Track kRot  {IdFlag::RotOn,   IdFlag::RotLoops,   IdFlag::RotStopped,   &cIDParam::rotOff,   &cIDWork::rotFrame};
constexpr Track kColor{IdFlag::ColorOn, IdFlag::ColorLoops, IdFlag::ColorStopped, &cIDParam::colorOff, &cIDWork::colorFrame};
// clang-format on

// The first and last point of a path only shape the curve.
constexpr s32 kLeastPathPoints = 4;

bool isRunning(const cIDWork& work, const Track& track) {
    return work.param->flags.has(track.on) && !work.flags.has(track.stopped) && work.param->*track.off == 0;
}

void advance(cIDWork& work, const Track& track) {
    // Pausing holds the counter only: the value of the current frame is still applied on every
    // call.
    if (!work.flags.has(IdFlag::Paused)) {
        ++(work.*track.frame);
    }
}

void reset(cIDWork& work, const Track& track, bool playable) {
    work.*track.frame = 0;
    // A track that is switched off keeps its stopped bit as it was, though its counter is cleared.
    if (work.param->*track.off == 0) {
        work.flags.set(track.stopped, !playable);
    }
}

// `frame` is not beyond the last key.
f32 valueAt(Keys keys, s32 frame) {
    if (keys.empty() || frame <= keys.front().frame) {
        return 0;
    }
    std::size_t end = keys.size() - 1;
    // Finds the pair with from.frame < frame <= to.frame. With keys at 0, 10 and 30, frame 10
    // belongs to the first pair with t = 1, and frame 11 to the second with t = 0.05. The early
    // return guarantees that the first key lies before `frame`, so the search cannot run off the
    // front.
    while (keys[end - 1].frame >= frame) {
        --end;
    }
    const IdKey& from = keys[end - 1];
    const IdKey& to = keys[end];
    const f32 t = base::divide(static_cast<f32>(frame - from.frame), static_cast<f32>(to.frame - from.frame));
    const f32 eased = ESLib::ESHermite(t, 0, 1, from.tanOut / IdKey::kTangentUnit, to.tanIn / IdKey::kTangentUnit);
    return base::lerp(from.value, to.value, eased);
}

// This frame's value of a keyed track; nothing when it does not run, or has just ended.
std::optional<f32> step(cIDWork& work, const Track& track, const IdKey* first, s16 count) {
    if (!isRunning(work, track)) {
        return std::nullopt;
    }
    const Keys keys(first, count);
    u16& frame = work.*track.frame;
    // The last key's own frame is still played: with a last key at 30, a loop shows frames 0 to 30
    // and then starts over in the same call. A track that does not loop stops here and leaves the
    // element with the last value applied.
    if (frame > (keys.empty() ? 0 : keys.back().frame)) {
        if (!work.param->flags.has(track.loops)) {
            work.flags.set(track.stopped);
            return std::nullopt;
        }
        frame = 0;
    }
    const f32 value = valueAt(keys, frame);
    advance(work, track);
    return value;
}

f32 segmentLength(const cIDParam& param, s32 segment) {
    const IdPoint& a = param.pathPoints[segment];
    const IdPoint& b = param.pathPoints[segment + 1];
    return base::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

f32 measurePath(const cIDParam& param) {
    f32 length = 0;
    // Four points give one segment, from point 1 to point 2. Lengths are straight distances even
    // when the path is drawn as a spline.
    for (s32 segment = 1; segment < param.pathPointCount - 2; ++segment) {
        length += segmentLength(param, segment);
    }
    return length;
}

IdPoint pointOnSegment(const cIDParam& param, s32 segment, f32 u) {
    // p[1] and p[2] are the ends of the segment, p[0] and p[3] their neighbours. Segments
    // therefore run from 1 to pathPointCount - 3.
    const IdPoint* p = &param.pathPoints[segment - 1];
    if (param.pathMode == IdPathMode::Straight) {
        return {base::lerp(p[1].x, p[2].x, u), base::lerp(p[1].y, p[2].y, u)};
    }
    return {ESLib::ESCatMullRom(u, p[0].x, p[1].x, p[2].x, p[3].x),
            ESLib::ESCatMullRom(u, p[0].y, p[1].y, p[2].y, p[3].y)};
}

IdPoint pointOnPath(const cIDParam& param, f32 distance) {
    f32 start = 0;
    for (s32 segment = 1; segment < param.pathPointCount - 2; ++segment) {
        const f32 end = start + segmentLength(param, segment);
        // With segments 30 and 10 long, a distance of 35 falls in the second at u = 0.5. A segment
        // of zero length is passed over, so the division has a nonzero divisor.
        if (distance < end) {
            return pointOnSegment(param, segment, base::divide(distance - start, end - start));
        }
        start = end;
    }
    return param.pathPoints[param.pathPointCount - 2];
}

void followPath(cIDWork& work, f32 fraction) {
    const cIDParam& param = *work.param;
    if (fraction > 1 || param.pathPointCount < kLeastPathPoints || param.pathMode > IdPathMode::Straight) {
        return;
    }
    const IdPoint point = pointOnPath(param, fraction * work.pathLength);
    // Path points are offsets from the screen's centre, added to the record's position: x of 100
    // and a point at 296 give 140. A position the screen set itself is overwritten.
    work.setPos(base::saturate(param.x + (point.x - kScreenCentreX)),
                base::saturate(param.y + (point.y - kScreenCentreY)));
}

s32 cellAt(IdCellMode mode, s32 step, s32 cells) {
    // For 4 cells the steps 0 to 6 give 0, 1, 2, 3, 2, 1, 0.
    const s32 thereAndBack = step < cells ? step : 2 * (cells - 1) - step;
    switch (mode) {
        case IdCellMode::Forward: return step;
        case IdCellMode::ForwardAndBack: return thereAndBack;
        case IdCellMode::Reverse: return cells - 1 - step;
        case IdCellMode::ReverseAndBack: return cells - 1 - thereAndBack;
    }
    return 0;
}

void showCell(cIDWork& work, s32 cellStep) {
    const cIDParam& param = *work.param;
    const s32 columns = std::max<s32>(param.cellCols, 1);
    const s32 rows = std::max<s32>(param.cellRows, 1);
    const s32 cells = columns * rows;
    const bool loops = param.flags.has(kCell.loops);
    const bool returns = param.cellMode == IdCellMode::ForwardAndBack || param.cellMode == IdCellMode::ReverseAndBack;
    // A loop there and back over 4 cells takes 6 steps, so neither end cell shows twice in a row;
    // the minimum of 1 covers a single cell. The other product is 64 bits wide because 255 x 255
    // cells squared exceed an s32.
    const s64 period = loops && returns ? std::max(2 * cells - 2, 1) : s64{cells} * cells;
    const auto step = static_cast<s32>(cellStep % period);

    // Steps past the last cell can give values outside the range, even negative ones: -1 of 4
    // cells becomes 3.
    const s32 cell = (cellAt(param.cellMode, step, cells) % cells + cells) % cells;
    const auto share = [](s32 part, s32 whole) { return static_cast<f32>(part) / static_cast<f32>(whole); };
    const s32 column = cell % columns;
    const s32 row = cell / columns;
    work.setUv({share(column, columns), share(row, rows), share(column + 1, columns), share(row + 1, rows)});

    if (!loops && param.cellMode <= IdCellMode::ReverseAndBack && step >= (returns ? 2 * cells - 1 : cells)) {
        work.flags.set(kCell.stopped);
    }
}

void runCells(cIDWork& work) {
    if (!isRunning(work, kCell)) {
        return;
    }
    const s32 wait = std::max<s32>(work.param->cellWait, 1);
    // With a wait of 3 the texture part changes on frames 0, 3 and 6, which are steps 0, 1 and 2.
    if (work.cellFrame % wait == 0) {
        showCell(work, work.cellFrame / wait);
    }
    advance(work, kCell);
}

}  // namespace

void ResetTracks(cIDWork& work) {
    const cIDParam& param = *work.param;
    reset(work, kCell, true);
    reset(work, kPath, param.posKeyCount >= 2 && param.pathPointCount >= 2);
    // A single key would make `valueAt` return 0 and shrink the element to nothing, so such a
    // track is stopped instead.
    reset(work, kScale, param.scaleKeyCount >= 2);
    reset(work, kRot, param.rotKeyCount >= 2);
    reset(work, kColor, param.colorKeyCount >= 2);
    work.pathLength = measurePath(param);
}

void RunTracks(cIDWork& work) {
    const cIDParam& param = *work.param;
    runCells(work);
    if (const auto fraction = step(work, kPath, param.posKeys, param.posKeyCount)) {
        followPath(work, *fraction);
    }
    // The test is for the presence of a value, so a scale of 0 is applied too.
    if (const auto scale = step(work, kScale, param.scaleKeys, param.scaleKeyCount)) {
        work.setScale(*scale);
    }
    if (const auto turn = step(work, kRot, param.rotKeys, param.rotKeyCount)) {
        work.rot = *turn * 360;
    }
    if (const auto blend = step(work, kColor, param.colorKeys, param.colorKeyCount)) {
        // Mixes the record's two colours, not the element's current one, so an alpha set by the
        // screen is lost while this track runs.
        work.color = MixChannels(param.color, param.color2, [t = *blend](f32 a, f32 b) { return a * (1 - t) + b * t; });
    }
}
