// `cIDWork`: one live element of a layout. It lies in the layout manager's pool; its screen changes it freely.
#pragma once

#include "base/bytes.h"
#include "ui/layout/layout_format.h"

inline constexpr cIDParam kDefaultIdParam;

struct cIDWork {
    static constexpr s32 kUnsetNumber = 12345678;

    void initialize() { *this = {}; }
    // Takes the record's values; offsets, parent, texture override and frame counters stay.
    void setWorkParam(const cIDParam& record);

    void show(bool shown = true) { flags.set(IdFlag::Hidden, !shown); }
    void hide() { show(false); }
    bool shown() const { return !flags.has(IdFlag::Hidden); }

    // The dummy, to which every screen writes: nobody should wait for its values.
    bool missing() const { return param == &kDefaultIdParam; }
    // An animation is over when its colour track has stopped.
    bool finished() const { return flags.has(IdFlag::ColorStopped) || missing(); }
    void markFinished() { flags.set(IdFlag::ColorStopped); }

    // Of a text or window element.
    u16 message() const;

    u8 alpha() const { return AlphaOf(color); }
    void setAlpha(u8 alpha) { color = WithAlpha(color, alpha); }
    void setScale(f32 scale) { scaleX = scaleY = scale; }
    void setPos(f32 x, f32 y) { localX = x, localY = y; }
    void setUv(const UvRect& uv) { uLeft = uv.left, vTop = uv.top, uRight = uv.right, vBottom = uv.bottom; }

    const cIDParam* param = &kDefaultIdParam;
    cIDWork* parent = nullptr;
    Bytes texAddr;  // overrides `texRow` and `texNo`
    u8 no = 0;
    s8 parentNo = 0;
    s8 id = 0;
    s8 group = 0;
    Flags<IdFlag> flags;

    f32 offsetX = 0, offsetY = 0;  // added on the screen, unrotated
    f32 localX = 0, localY = 0;
    f32 scaleX = 1, scaleY = 0;
    f32 rot = 0;
    COL color = kPlainColor;

    // What the last `move` made of its own and its ancestors' values.
    f32 dispX = 0, dispY = 0;
    f32 dispScaleX = 0, dispScaleY = 0;
    f32 dispRot = 0;
    COL dispColor = 0;
    f32 rotOffsetX = 0, rotOffsetY = 0;

    f32 sizeX = 0, sizeY = 0;
    f32 uLeft = 0, vTop = 0, uRight = 1, vBottom = 1;
    f32 squeezeX = 0;
    s32 number = 0;
    IdKind kind = IdKind::Sprite;
    IdAnchor anchor = IdAnchor::Centre;
    eIdData texRow{};
    u8 texNo = 0;
    s8 digits = 0;
    u8 layer = kFlatLayer;
    s16 otPri = kFlatPriority;
    u16 messNo = 0;  // 0 stands for the default text

    f32 pathLength = 0;
    u16 cellFrame = 0, posFrame = 0, scaleFrame = 0, rotFrame = 0, colorFrame = 0;
};
