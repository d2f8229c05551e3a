// The sprite drawer behind the cockpit, the menus and the message windows. Coordinates are pixels from the top-left
// corner. Its users change the drawing state between calls; `drawInit` puts it back, and `Trans` does so every frame.
#pragma once

#include "base/bytes.h"
#include "object/math/vec.h"
#include "render/ordering_table.h"

// The point of a rectangle that it is placed by and turns about.
enum class eSpriteRot : u32 { Centre, TopLeft, TopRight, BottomLeft, BottomRight };

class cScrSpriteDraw {
public:
    static constexpr s32 kMinusGlyph = -1;

    void drawInit() { *this = {}; }

    // All sprites ignore the depth buffer, and an absent image draws nothing.
    void drawTex(Bytes image, f32 x, f32 y, f32 width, f32 height, f32 s0, f32 t0, f32 s1, f32 t1, u32 color) const;
    void drawTexCentre(Bytes image, f32 x, f32 y, f32 width, f32 height, f32 s0, f32 t0, f32 s1, f32 t1,
                       u32 color) const;
    // `squeeze` scales the result horizontally about the middle of the screen.
    void drawTexRot(Bytes image, f32 x, f32 y, f32 width, f32 height, f32 angle, f32 s0, f32 t0, f32 s1, f32 t1,
                    f32 squeeze, u32 color, eSpriteRot pivot) const;

    void drawPolyF(f32 x, f32 y, f32 width, f32 height, u32 color) const;
    // An outline, in the debug layer.
    void drawRectLine(f32 x, f32 y, f32 width, f32 height, f32 angle, u32 color, f32 squeeze, eSpriteRot pivot) const;

    // One cell of a 4 x 4 atlas, centred on (x, y): the digits 0 to 9, or the signs -1 to -3. The atlas is a texture of
    // the layout system; image number 0 is the standard one.
    void drawDigit(s32 glyph, u32 color, s16 imageNo, u16 imageKind, f32 x, f32 y, f32 width, f32 height) const;
    // At most `digits` digits (1 to 9); a larger value shows all nines.
    void drawNumber(u32 digits, s32 value, u32 color, bool zeroFill, eSpriteRot alignment, s16 imageNo, u16 imageKind,
                    f32 x, f32 y, f32 digitWidth, f32 digitHeight, f32 gap) const;

    f32 offsetX = 1;
    f32 offsetY = 1;
    f32 scaleX = 1;
    f32 scaleY = 1;
    f32 alpha = 1;  // these four multiply the bytes of every colour
    f32 red = 1;
    f32 green = 1;
    f32 blue = 1;
    eOtType layer = eOtType::Hud;
    u32 priority = 5;
    u16 depth = 0xffff;

private:
    u32 tint(u32 color) const;
    std::array<cVec, 4> uprightCorners(f32 x, f32 y, f32 width, f32 height) const;
};

extern cScrSpriteDraw* const ScrDraw;
