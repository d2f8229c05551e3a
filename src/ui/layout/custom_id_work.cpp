/*
 * Runs the position, offset, colour and scale tracks of one bound element. The `start` functions
 * store end points and a length and zero the counter; `Main` then advances each running track by
 * one frame and writes the result straight into the element. A linear track stops itself on its
 * end value, while a sine track runs until it is replaced or cleared. One pair of fields serves
 * both kinds: total and elapsed frames for a linear track, degrees a frame and the phase for a
 * sine.
 */
#include "ui/layout/custom_id_work.h"

#include "object/math/scalar.h"

namespace {

using Track = CustomIDWork::Track;
using OffsetTrack = CustomIDWork::OffsetTrack;
using LocalTrack = CustomIDWork::LocalTrack;

constexpr u16 kHalfTurn = 180;
constexpr Flags<Track> kLinear = Track::Running | Track::Linear;
constexpr Flags<Track> kSine = Track::Running | Track::Sine;

// One frame of a linear track: the progress from 0 to 1, and false on its last frame, when it stops.
bool linearStep(u16 frames, u16& count, f32& t) {
    // Counting first means that a track of 4 frames gives 0.25, 0.5, 0.75 and 1, never 0. A length
    // of 0 gives 1 at once, with no division.
    ++count;
    t = count >= frames ? 1.0f : static_cast<f32>(count) / frames;
    return count < frames;
}

// One frame of a sine track: an endless half wave at `degreesPerFrame`.
f32 sineStep(u16 degreesPerFrame, u16& phase) {
    phase += degreesPerFrame;
    // At 50 degrees a frame the phase goes 50, 100, 150, and then 200 wraps to 20. Steps of up to
    // 180 keep it below 180, where the sine is not negative.
    phase -= phase >= kHalfTurn ? kHalfTurn : 0;
    return kelVu0Sin(base::radians(phase));
}

// Runs a colour or scale track; the progress, or nothing when it is off.
std::optional<f32> stepTrack(Flags<Track>& track, u16 frames, u16& count) {
    if (!track.has(Track::Running)) {
        return std::nullopt;
    }
    if (track.has(Track::Sine)) {
        return sineStep(frames, count);
    }
    f32 t = 0;
    if (!linearStep(frames, count, t)) {
        // The track ends here, but `t` is still returned as 1, so the caller writes the exact end
        // value once.
        track = {};
    }
    return t;
}

}  // namespace

// A null element leaves the earlier binding in place. Tracks are not cleared, so one that is
// running carries on with the new element.
void CustomIDWork::Initialize(cIDWork* element) {
    if (!element) {
        return;
    }
    work = element;
    baseLocalX = work->localX;
    baseLocalY = work->localY;
    baseColor = work->color;
    baseScale = work->scaleX;
    baseGroup = work->group;
}

void CustomIDWork::Main() {
    if (!work) {
        return;
    }
    if (localMove.has(LocalTrack::Running)) {
        f32 t = 0;
        const bool goesOn = linearStep(localFrames, localCount, t);
        if (localMove.has(LocalTrack::MovesX)) {
            work->localX = base::lerp(localFromX, localToX, t);
        }
        if (localMove.has(LocalTrack::MovesY)) {
            work->localY = base::lerp(localFromY, localToY, t);
        }
        if (!goesOn) {
            localMove = {};
        }
    }
    if (offsetMove.has(OffsetTrack::Running)) {
        if (offsetMove.has(OffsetTrack::LinearX | OffsetTrack::LinearY)) {
            f32 t = 0;
            // X and Y share one counter, so it is stepped once, ahead of the two axis checks.
            const bool goesOn = linearStep(offsetFrames, offsetCount, t);
            if (offsetMove.has(OffsetTrack::LinearX)) {
                work->offsetX = base::lerp(offsetFromX, offsetToX, t);
            }
            if (offsetMove.has(OffsetTrack::LinearY)) {
                work->offsetY = base::lerp(offsetFromY, offsetToY, t);
            }
            if (!goesOn) {
                offsetMove = {};
            }
        } else if (offsetMove.has(OffsetTrack::SineX | OffsetTrack::SineY)) {
            const f32 wave = sineStep(offsetFrames, offsetCount);
            if (offsetMove.has(OffsetTrack::SineX)) {
                work->offsetX = wave * offsetAmpX;
            }
            if (offsetMove.has(OffsetTrack::SineY)) {
                work->offsetY = wave * offsetAmpY;
            }
        }
    }
    if (const auto t = stepTrack(colorAnim, colorFrames, colorCount)) {
        work->color = BlendColors(colorFrom, colorTo, *t);
    }
    if (const auto t = stepTrack(scaleAnim, scaleFrames, scaleCount)) {
        work->scaleX = base::lerp(scaleFromX, scaleToX, *t);
        work->scaleY = base::lerp(scaleFromY, scaleToY, *t);
    }
}

void CustomIDWork::setFlag(IdFlag flag, bool on) {
    if (work) {
        work->flags.set(flag, on);
    }
}

void CustomIDWork::SetNumber(s32 number) {
    if (work) {
        work->number = number;
    }
}

void CustomIDWork::SetMessNo(s32 messNo) {
    if (work) {
        work->messNo = static_cast<u16>(messNo);
    }
}

void CustomIDWork::SetSizeX(s32 width) {
    if (work) {
        work->sizeX = static_cast<f32>(width);
    }
}

void CustomIDWork::SetSizeY(s32 height) {
    if (work) {
        work->sizeY = static_cast<f32>(height);
    }
}

void CustomIDWork::GetSizeY(f32* out) const {
    if (work && out) {
        *out = work->sizeY;
    }
}

void CustomIDWork::SetUV(f32 left, f32 top, f32 right, f32 bottom) {
    if (work) {
        work->setUv({left, top, right, bottom});
    }
}

void CustomIDWork::SetLocalPosX(s32 x) {
    if (work) {
        work->localX = static_cast<f32>(x);
        // Stops both axes: the track has a single set of flags, so a move along Y ends as well and
        // stays where it stood.
        localMove = {};
    }
}

void CustomIDWork::SetLocalPosY(s32 y) {
    if (work) {
        work->localY = static_cast<f32>(y);
        localMove = {};
    }
}

void CustomIDWork::SetOffsetPosX(s32 x) {
    if (work) {
        work->offsetX = static_cast<f32>(x);
        offsetMove = {};
    }
}

void CustomIDWork::SetOffsetPosY(s32 y) {
    if (work) {
        work->offsetY = static_cast<f32>(y);
        offsetMove = {};
    }
}

// A linear offset of no frames lands at once, as the other tracks' do.
void CustomIDWork::startOffset(Flags<OffsetTrack> track, f32 from, f32 to, u16 frames) {
    if (!work) {
        return;
    }
    // Replaces the whole track: starting Y while X runs leaves `offsetX` where it stood.
    offsetMove = track | OffsetTrack::Running;
    offsetFromX = offsetFromY = from;
    offsetToX = offsetToY = to;
    // `to` doubles as the amplitude: 10 at 30 degrees a frame gives offsets of 5, 8.7 and 10 in
    // the first three frames.
    offsetAmpX = offsetAmpY = to;
    // Only a linear length is raised to 1. A sine of 0 degrees a frame stays at phase 0 and holds
    // the offset at 0.
    offsetFrames = track.has(OffsetTrack::LinearX | OffsetTrack::LinearY) ? std::max<u16>(frames, 1) : frames;
    offsetCount = 0;
}

void CustomIDWork::SetMoveOffsetPosX(s32 from, s32 to, u16 frames) {
    startOffset(OffsetTrack::LinearX, static_cast<f32>(from), static_cast<f32>(to), frames);
}

void CustomIDWork::SetMoveOffsetPosXSin(s32 amplitude, u16 degreesPerFrame) {
    startOffset(OffsetTrack::SineX, 0, static_cast<f32>(amplitude), degreesPerFrame);
}

void CustomIDWork::SetMoveOffsetPosY(s32 from, s32 to, u16 frames) {
    startOffset(OffsetTrack::LinearY, static_cast<f32>(from), static_cast<f32>(to), frames);
}

void CustomIDWork::SetMoveOffsetPosYSin(s32 amplitude, u16 degreesPerFrame) {
    startOffset(OffsetTrack::SineY, 0, static_cast<f32>(amplitude), degreesPerFrame);
}

void CustomIDWork::startColor(Flags<Track> track, COL from, COL to, u16 frames) {
    if (work) {
        colorAnim = track;
        colorFrom = from;
        colorTo = to;
        // Raised to 1 for sine tracks too, so 0 degrees a frame becomes a slow wave of 1 degree,
        // 180 frames long.
        colorFrames = std::max<u16>(frames, 1);
        colorCount = 0;
    }
}

void CustomIDWork::SetColorAnimNormal(COL to, u16 frames) {
    if (work) {
        // Starts from the element's present colour, so a fade begun in the middle of another does
        // not jump.
        SetColorAnimNormal(work->color, to, frames);
    }
}

void CustomIDWork::SetColorAnimNormal(COL from, COL to, u16 frames) {
    startColor(kLinear, from, to, frames);
}

// At 90 degrees a frame the colour alternates between `to` and `from`, beginning with `to`.
void CustomIDWork::SetColorAnimSin(COL from, COL to, u16 degreesPerFrame) {
    startColor(kSine, from, to, degreesPerFrame);
}

void CustomIDWork::ResetColorAnim() {
    if (work) {
        colorAnim = {};
        work->color = baseColor;
    }
}

void CustomIDWork::startScale(Flags<Track> track, f32 fromX, f32 toX, f32 fromY, f32 toY, u16 frames) {
    if (work) {
        scaleAnim = track;
        scaleFromX = fromX;
        scaleToX = toX;
        scaleFromY = fromY;
        scaleToY = toY;
        scaleFrames = std::max<u16>(frames, 1);
        scaleCount = 0;
    }
}

void CustomIDWork::SetScaleAnimNormal(f32 from, f32 to, u16 frames) {
    startScale(kLinear, from, to, from, to, frames);
}

void CustomIDWork::SetScaleAnimFrom(f32 from, f32 to, u16 frames) {
    if (work) {
        // The height runs from its present value to the same value, so `Main` keeps writing it and
        // holds it until the track ends.
        startScale(kLinear, from, to, work->scaleY, work->scaleY, frames);
    }
}

void CustomIDWork::SetScaleAnimSin(f32 from, f32 to, u16 degreesPerFrame) {
    startScale(kSine, from, to, from, to, degreesPerFrame);
}

void CustomIDWork::ResetScaleAnim() {
    if (work) {
        scaleAnim = {};
        work->setScale(baseScale);
    }
}
