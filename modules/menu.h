// What the modules' own screens are made of: shaded rectangles, lines of text and a cursor. Coordinates are pixels;
// within the cockpit's layer, the larger priority lies behind.
#pragma once

#include "core/sys.h"
#include "render/screen/primitives.h"
#include "sound/se_numbers.h"
#include "sound/snd.h"
#include "ui/flat_draw.h"
#include "ui/text/mess_draw_font.h"

namespace menu {

inline constexpr f32 kCentreX = 256;
inline constexpr u32 kShade = 0x68100808;  // behind text

// The colours are those of the top corners, then of the bottom ones. A negative width extends to the left.
inline void drawQuad(const ScreenRect& rect, const std::array<u32, 4>& colors, u32 priority) {
    const f32 right = rect.x + rect.width;
    const f32 bottom = rect.y + rect.height;
    const cVec points[] = {{rect.x, rect.y, kFrontDepth},
                           {right, rect.y, kFrontDepth},
                           {rect.x, bottom, kFrontDepth},
                           {right, bottom, kFrontDepth}};
    Gp_draw_polyG4(points, colors, GpSpace::Screen, eOtType::Hud, priority);
}

// Across the middle of the screen, fading out to both sides.
inline void drawBand(f32 middleY, f32 height, f32 reach, u32 color, u32 priority) {
    const u32 clear = WithAlpha(color, 0);
    for (const f32 width : {-reach, reach}) {
        drawQuad({kCentreX, middleY - height / 2, width, height}, {color, clear, color, clear}, priority);
    }
}

enum class Anchor { Left, Centre };

inline void drawText(u16 message, f32 x, f32 middleY, Anchor anchor, f32 size, u32 priority) {
    MessDrawFont.setEnvInit();
    MessDrawFont.setMessNo(message);
    MessDrawFont.setDrawPos(x, middleY,
                            anchor == Anchor::Left ? eMessDrawFontPosAttr::CentreY : eMessDrawFontPosAttr::Centre);
    MessDrawFont.setScale(size, size);
    MessDrawFont.setColor(text_color::kWindow, 0);
    MessDrawFont.setOt(eOtType::Hud, static_cast<s32>(priority));
    MessDrawFont.draw();
}

// A centred line on a dark band.
inline void drawCaption(u16 message, f32 middleY, f32 size) {
    drawBand(middleY, 40 * size, 400, kShade, kFlatPriority + 1);
    drawText(message, kCentreX, middleY, Anchor::Centre, size, 1);
}

inline void playSe(s16 number) {
    Snd.SeCall(eSeBlk::Core, number);
}

inline bool pressed(Flags<Key> keys) {
    return Sys.pad.key.keysPressed.has(keys);
}

// The row that the cursor is on after this frame's keys; it wraps around.
inline u32 movedCursor(u32 row, u32 rowCount) {
    const bool down = pressed(Key::Down | Key::LeftStickDown);
    if (!down && !pressed(Key::Up | Key::LeftStickUp)) {
        return row;
    }
    playSe(CoreSe::Cursor);
    return (row + (down ? 1 : rowCount - 1)) % rowCount;
}

}  // namespace menu
