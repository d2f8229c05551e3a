// `CustomIDWork` wraps one layout element to place, show and animate it from code, on top of the layout's own tracks.
// Its screen owns it and calls `Main` before the layout's `move`. Unbound, every operation does nothing.
#pragma once

#include "ui/layout/id_work.h"

class CustomIDWork {
public:
    // Progress from 0 to 1: linear over `frames`, or an endless half sine wave at `frames` degrees a frame.
    struct Ramp {
        enum class Kind : u8 { Off, Linear, Sine };

        // Takes one step; nothing when off.
        std::optional<f32> advance();

        Kind kind = Kind::Off;
        u16 frames = 0;
        u16 count = 0;
    };

    // A move of a position along either axis or both.
    struct Move {
        Ramp ramp;
        bool movesX = false;
        bool movesY = false;
        IdPoint from;
        IdPoint to;
    };

    void Initialize(cIDWork* element);
    void Main();

    void SetDisp(bool disp) { setFlag(IdFlag::DisplayOff, !disp); }
    void SetNoDisp(bool hide) { setFlag(IdFlag::Hidden, hide); }
    void SetChildNoDisp(bool on) { setFlag(IdFlag::HidesChildren, on); }
    void SetNumber(s32 number);
    void SetMessNo(s32 messNo);
    void SetSizeX(s32 width);
    void SetSizeY(s32 height);
    void GetSizeY(f32* out) const;
    void SetUV(f32 left, f32 top, f32 right, f32 bottom);

    // Setting a position stops its move.
    void SetLocalPosX(s32 x) { place(&cIDWork::localX, x, localMove); }
    void SetLocalPosY(s32 y) { place(&cIDWork::localY, y, localMove); }
    void SetLocalPosXY(s32 x, s32 y) { SetLocalPosX(x), SetLocalPosY(y); }
    void SetOffsetPosX(s32 x) { place(&cIDWork::offsetX, x, offsetMove); }
    void SetOffsetPosY(s32 y) { place(&cIDWork::offsetY, y, offsetMove); }
    void SetOffsetPosXY(s32 x, s32 y) { SetOffsetPosX(x), SetOffsetPosY(y); }

    void SetMoveOffsetPosX(s32 from, s32 to, u16 frames);
    void SetMoveOffsetPosXSin(s32 amplitude, u16 degreesPerFrame);
    void SetMoveOffsetPosY(s32 from, s32 to, u16 frames);
    void SetMoveOffsetPosYSin(s32 amplitude, u16 degreesPerFrame);
    void ResetMoveOffsetPos() { SetOffsetPosXY(0, 0); }

    void SetColorAnimNormal(COL to, u16 frames);
    void SetColorAnimNormal(COL from, COL to, u16 frames);
    void SetColorAnimSin(COL from, COL to, u16 degreesPerFrame);
    void ResetColorAnim();

    void SetScaleAnimNormal(f32 from, f32 to, u16 frames);
    // Scales the width only.
    void SetScaleAnimFrom(f32 from, f32 to, u16 frames);
    void SetScaleAnimSin(f32 from, f32 to, u16 degreesPerFrame);
    void ResetScaleAnim();

    cIDWork* work = nullptr;

    // The element's values at `Initialize`.
    f32 baseLocalX = 0;
    f32 baseLocalY = 0;
    COL baseColor = 0;
    f32 baseScale = 0;
    s8 baseGroup = 0;

    Move localMove;  // started by writing it

private:
    void setFlag(IdFlag flag, bool on);
    void place(f32 cIDWork::*coordinate, s32 value, Move& move);
    void startOffset(Ramp ramp, bool alongX, s32 from, s32 to);
    void startColor(Ramp ramp, COL from, COL to);
    void startScale(Ramp ramp, IdPoint from, IdPoint to);

    Move offsetMove;
    Ramp colorAnim;
    COL colorFrom = 0;
    COL colorTo = 0;
    Move scaleAnim;
};
