// `Font` turns single characters into sprites. It refers to the sheets and attributes of the five font kinds, which
// belong to their packages, and owns the packet area that a frame's glyphs are written to.
#pragma once

#include <array>

#include "base/bytes.h"
#include "base/flags.h"
#include "ui/color.h"
#include "ui/text/font_format.h"

enum class eOtType : u32;

enum class FontAlign : u32 { Left = 0x1, Centre = 0x2, Right = 0x4, Top = 0x8, Middle = 0x10, Bottom = 0x20 };

class cFont {
public:
    static constexpr u32 kPacketAreaSize = 86016;
    static constexpr s32 kDefaultPriority = -1;

    void systemInit();
    void roomInit();
    // Forgets the kinds that lie in the room's memory.
    void roomRelease();
    // An unusable pair leaves the kind as it was.
    void setTextureAddr(eFontKind fontKind, Bytes mst, Bytes msa);
    void unbind(eFontKind fontKind);

    // Once a frame, before any text.
    void move();
    void resetPacket();
    // Once a request has failed, the area stays full for the rest of the frame.
    Bytes allocPacket(u32 size);

    // A run of glyphs, linked into its layer as one chain.
    void beginText();
    void setDrawEnv(COL runColor, s32 runMode, eOtType runLayer, s32 priority, f32 a, f32 b, f32 c);
    void setOt(eOtType runLayer);
    void setOtPri(s32 priority);
    void setVertexColor(COL rgba) { color = rgba; }
    // Answers the advance in pixels; 0 when nothing was drawn.
    s32 drawChar(u16 code, f32 x, f32 y, f32 z);
    void endText();

    // All 0 for a glyph that no bound kind has.
    s32 getCharWidth(u16 code) const;
    s32 getFontHeight(u16 code) const;
    s32 getCharTop(u16 code) const;
    u8 getCharClass(u16 code) const;

    f32 scaleX = 1;
    f32 scaleY = 1;
    Flags<FontAlign> align;
    u32 maxUsed = 0;  // the most packet bytes of any frame

private:
    struct Kind {
        Bytes mst;
        Bytes glyphs;
        FontHeader header;
        u64 tex0 = 0;
    };

    const Kind* kindOf(u16 code) const;
    std::optional<GlyphWord> glyphOf(u16 code) const;
    bool loadTexture(const Kind& font);

    std::array<Kind, kFontKindCount> kind;
    Bytes packet;  // this frame's area
    u32 runStart = 0;
    u32 cur = 0;
    const Kind* loadedKind = nullptr;
    eOtType layer{};
    s32 pri = 0;
    COL color = 0;
    s16 mode = 0;
    std::array<f32, 4> runParam{};
};

extern cFont Font;

// Japanese and Korean text has other metrics, and ruby.
bool IsAsianLanguage();
// UK English to Spanish.
bool IsEuropeanLanguage();
