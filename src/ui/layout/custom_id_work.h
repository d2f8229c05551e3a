// `CustomIDWork` wraps one layout element to place, show and animate it from code, on top of the layout's own tracks.
// Its screen owns it and calls `Main` before the layout's `move`. Unbound, every operation does nothing.
#pragma once

#include "base/flags.h"
#include "ui/layout/id_work.h"

class CustomIDWork {
public:
    // `localMove`.
    enum class LocalTrack : u32 { Running = 0x1, MovesX = 0x2, MovesY = 0x4 };
    // `offsetMove`: 3 linear X, 5 sine X, 9 linear Y, 17 sine Y.
    enum class OffsetTrack : u32 { Running = 0x1, LinearX = 0x2, SineX = 0x4, LinearY = 0x8, SineY = 0x10 };
    // `colorAnim` and `scaleAnim`: 3 linear, 5 sine.
    enum class Track : u32 { Running = 0x1, Linear = 0x2, Sine = 0x4 };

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

    // Setting a position stops its track.
    void SetLocalPosX(s32 x);
    void SetLocalPosY(s32 y);
    void SetLocalPosXY(s32 x, s32 y) { SetLocalPosX(x), SetLocalPosY(y); }
    void SetOffsetPosX(s32 x);
    void SetOffsetPosY(s32 y);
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

    u32 reserved = 0;
    cIDWork* work = nullptr;

    // The position move, started by writing it; a linear track's frames and counter.
    Flags<LocalTrack> localMove;
    f32 baseLocalX = 0;  // the element's, at `Initialize`
    f32 baseLocalY = 0;
    f32 localFromX = 0;
    f32 localFromY = 0;
    f32 localToX = 0;
    f32 localToY = 0;
    u16 localFrames = 0;
    u16 localCount = 0;

    // The offset: linear between the end points, or a sine of the amplitudes (frames: degrees a frame; counter: the
    // phase in degrees).
    Flags<OffsetTrack> offsetMove;
    f32 offsetFromX = 0;
    f32 offsetFromY = 0;
    f32 offsetToX = 0;
    f32 offsetToY = 0;
    f32 offsetAmpX = 0;
    f32 offsetAmpY = 0;
    u16 offsetFrames = 0;
    u16 offsetCount = 0;

    Flags<Track> colorAnim;
    COL baseColor = 0;  // the element's, at `Initialize`
    COL colorFrom = 0;
    COL colorTo = 0;
    u16 colorFrames = 0;
    u16 colorCount = 0;

    Flags<Track> scaleAnim;
    f32 baseScale = 0;  // the element's `scaleX`, at `Initialize`
    f32 scaleFromX = 0;
    f32 scaleToX = 0;
    f32 scaleFromY = 0;
    f32 scaleToY = 0;
    u16 scaleFrames = 0;
    u16 scaleCount = 0;

    s8 baseGroup = 0;  // the element's, at `Initialize`

private:
    void setFlag(IdFlag flag, bool on);
    void startOffset(Flags<OffsetTrack> track, f32 from, f32 to, u16 frames);
    void startColor(Flags<Track> track, COL from, COL to, u16 frames);
    void startScale(Flags<Track> track, f32 fromX, f32 toX, f32 fromY, f32 toY, u16 frames);
};
