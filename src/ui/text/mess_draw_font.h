// `MessDrawFont` lays out and draws one piece of message text through the font. Windows and text elements set it up and
// call `draw`; it keeps no text between uses.
#pragma once

#include "base/flags.h"
#include "ui/color.h"

enum class eOtType : u32;

// Which coordinates of the position name the middle of the text block instead of its start.
enum class eMessDrawFontPosAttr : u32 { TopLeft, CentreX, CentreY, Centre };

enum class MessDrawFlag : u32 { RubyLine = 0x1, ShadowPass = 0x2, FixedPitch = 0x4 };

// Rows of the text palette.
namespace text_color {
inline constexpr s32 kLayout = 2;
inline constexpr s32 kBlack = 3;  // and no icons
inline constexpr s32 kWindow = 4;
}  // namespace text_color

class cMessDrawFont {
public:
    void setEnvInit();
    // The whole message, however far it has been typed.
    void setMessNo(u16 messNo);
    // The texts come from `cMessage`. A null `to` draws up to the end code.
    void setBodyData(const u16* text, const u16* from, const u16* to) { body = text, bodyFrom = from, bodyTo = to; }
    void setRubyData(const u16* text, const u16* from) { ruby = text, rubyFrom = from; }
    // The typing units at the first code, and those up to which codes are drawn.
    void setDrawCounter(s32 from, s32 to) { countFrom = from, countTo = to; }
    void setDrawPos(f32 left, f32 top, eMessDrawFontPosAttr attr) { x = left, y = top, posAttr = attr; }
    void setSpace(f32 afterChar, f32 afterLine) { charSpace = afterChar, lineSpace = afterLine; }
    void setRubySpace(f32, f32 height) { rubyHeight = height; }
    void setFontScale(f32 horizontal, f32 vertical) { fontScaleX = horizontal, fontScaleY = vertical; }
    void setScale(f32 horizontal, f32 vertical) { scaleX = horizontal, scaleY = vertical; }
    void setColor(s32 row, s32 column) { colorNo = row, colorVar = column; }
    void setRubyOn(bool on) { setFlag(MessDrawFlag::RubyLine, on); }
    void setShadowPass(bool on) { setFlag(MessDrawFlag::ShadowPass, on); }
    void setFlag(Flags<MessDrawFlag> mask, bool on) { flags.set(mask, on); }
    void setCursor(s16 choice) { cursor = choice; }
    void setOt(eOtType textLayer, s32 priority) { layer = textLayer, layerPri = priority; }
    void setOtPri(f32 depth) { depthValue = depth; }

    // Also gives the size of the page's text block.
    void draw(f32* width = nullptr, f32* height = nullptr) const;

private:
    friend class TextMetrics;
    friend class TextPen;

    Flags<MessDrawFlag> flags;
    const u16* body = nullptr;
    const u16* ruby = nullptr;
    const u16* bodyFrom = nullptr;
    const u16* bodyTo = nullptr;
    const u16* rubyFrom = nullptr;
    s32 countFrom = 0;
    s32 countTo = 0;
    f32 x = 0;
    f32 y = 0;
    eMessDrawFontPosAttr posAttr = eMessDrawFontPosAttr::CentreY;
    f32 charSpace = 2;
    f32 lineSpace = -10;
    f32 rubyHeight = 0;
    f32 fontScaleX = 1;
    f32 fontScaleY = 1;
    f32 scaleX = 1;
    f32 scaleY = 1;
    s32 colorNo = text_color::kBlack;
    s32 colorVar = 0;
    s16 cursor = -1;
    eOtType layer{};
    s32 layerPri = -1;
    f32 depthValue = 65535;
};

extern cMessDrawFont MessDrawFont;
