#include "ui/layout/custom_id_work.h"

#include "object/math/scalar.h"

namespace {

using Ramp = CustomIDWork::Ramp;

constexpr u16 kHalfTurn = 180;

Ramp linear(u16 frames) {
    return {.kind = Ramp::Kind::Linear, .frames = std::max<u16>(frames, 1)};
}

Ramp sine(u16 degreesPerFrame) {
    return {.kind = Ramp::Kind::Sine, .frames = degreesPerFrame};
}

void run(CustomIDWork::Move& move, f32& x, f32& y) {
    if (const auto t = move.ramp.advance()) {
        x = move.movesX ? base::lerp(move.from.x, move.to.x, *t) : x;
        y = move.movesY ? base::lerp(move.from.y, move.to.y, *t) : y;
    }
}

}  // namespace

std::optional<f32> Ramp::advance() {
    if (kind == Kind::Off) {
        return std::nullopt;
    }
    if (kind == Kind::Sine) {
        count += frames;
        count -= count >= kHalfTurn ? kHalfTurn : 0;
        return kelVu0Sin(base::radians(count));
    }
    if (++count >= frames) {
        kind = Kind::Off;
        return 1.0f;
    }
    return static_cast<f32>(count) / frames;
}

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
    run(localMove, work->localX, work->localY);
    run(offsetMove, work->offsetX, work->offsetY);
    if (const auto t = colorAnim.advance()) {
        work->color = BlendColors(colorFrom, colorTo, *t);
    }
    run(scaleAnim, work->scaleX, work->scaleY);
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

void CustomIDWork::place(f32 cIDWork::*coordinate, s32 value, Move& move) {
    if (work) {
        work->*coordinate = static_cast<f32>(value);
        move.ramp = {};
    }
}

void CustomIDWork::startOffset(Ramp ramp, bool alongX, s32 from, s32 to) {
    if (work) {
        const auto start = static_cast<f32>(from);
        const auto end = static_cast<f32>(to);
        offsetMove = {.ramp = ramp, .movesX = alongX, .movesY = !alongX, .from = {start, start}, .to = {end, end}};
    }
}

void CustomIDWork::SetMoveOffsetPosX(s32 from, s32 to, u16 frames) {
    startOffset(linear(frames), true, from, to);
}

void CustomIDWork::SetMoveOffsetPosXSin(s32 amplitude, u16 degreesPerFrame) {
    startOffset(sine(degreesPerFrame), true, 0, amplitude);
}

void CustomIDWork::SetMoveOffsetPosY(s32 from, s32 to, u16 frames) {
    startOffset(linear(frames), false, from, to);
}

void CustomIDWork::SetMoveOffsetPosYSin(s32 amplitude, u16 degreesPerFrame) {
    startOffset(sine(degreesPerFrame), false, 0, amplitude);
}

void CustomIDWork::startColor(Ramp ramp, COL from, COL to) {
    if (work) {
        colorAnim = ramp;
        colorFrom = from;
        colorTo = to;
    }
}

void CustomIDWork::SetColorAnimNormal(COL to, u16 frames) {
    if (work) {
        SetColorAnimNormal(work->color, to, frames);
    }
}

void CustomIDWork::SetColorAnimNormal(COL from, COL to, u16 frames) {
    startColor(linear(frames), from, to);
}

void CustomIDWork::SetColorAnimSin(COL from, COL to, u16 degreesPerFrame) {
    startColor(sine(std::max<u16>(degreesPerFrame, 1)), from, to);
}

void CustomIDWork::ResetColorAnim() {
    if (work) {
        colorAnim = {};
        work->color = baseColor;
    }
}

void CustomIDWork::startScale(Ramp ramp, IdPoint from, IdPoint to) {
    if (work) {
        scaleAnim = {.ramp = ramp, .movesX = true, .movesY = true, .from = from, .to = to};
    }
}

void CustomIDWork::SetScaleAnimNormal(f32 from, f32 to, u16 frames) {
    startScale(linear(frames), {from, from}, {to, to});
}

void CustomIDWork::SetScaleAnimFrom(f32 from, f32 to, u16 frames) {
    if (work) {
        startScale(linear(frames), {from, work->scaleY}, {to, work->scaleY});
    }
}

void CustomIDWork::SetScaleAnimSin(f32 from, f32 to, u16 degreesPerFrame) {
    startScale(sine(std::max<u16>(degreesPerFrame, 1)), {from, from}, {to, to});
}

void CustomIDWork::ResetScaleAnim() {
    if (work) {
        scaleAnim = {};
        work->setScale(baseScale);
    }
}
