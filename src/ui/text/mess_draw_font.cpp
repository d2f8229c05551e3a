/*
 * Walks a page of coded text and puts its characters into the font as one run, with icons and the
 * choice cursor drawn as flat quads beside it. `draw()` measures the page, fixes its top left
 * corner and leaves the walk to a `TextPen`. The pen keeps the position and style, and stops where
 * the typing units or the end pointer say so. The setters must come after `setEnvInit()`, which
 * resets everything.
 */
#include "ui/text/mess_draw_font.h"

#include "core/sys.h"
#include "render/ordering_table.h"
#include "render/texture/vram_layout.h"
#include "ui/flat_draw.h"
#include "ui/layout/id_manager.h"
#include "ui/text/font.h"
#include "ui/text/text_metrics.h"

cMessDrawFont MessDrawFont;

namespace {

constexpr s32 kWholeText = 0x0fffffff;
constexpr s32 kRunMode = 33;
constexpr COL kShadowColor = 0xff000000;
constexpr f32 kShadowOffset = 2;
constexpr f32 kDigitPitch = 16;
constexpr f32 kCursorSize = 34;
constexpr u32 kCursorPriority = 2;

bool isDigit(u16 character) {
    for (s32 digit = 0; digit < 10; ++digit) {
        if (TextMetrics::digitCharacter(digit) == character) {
            return true;
        }
    }
    return false;
}

}  // namespace

// One walk over the text, which puts its characters into the font's open run.
class TextPen {
public:
    TextPen(const cMessDrawFont& drawer, f32 left, f32 top)
        : env(drawer),
          metrics(drawer),
          state(metrics.firstState()),
          reading(drawer.rubyFrom),
          lineStartX(left),
          y(top) {}

    void write();

private:
    void startLine(const u16* start);
    void writeCode(MessCode code, s32 units);
    void writeGlyph(u16 character, const GlyphState& style);
    void writeIcon(u16 icon, const GlyphState& style);
    void writeChoiceMark(u16 choice);
    void stepRuby(MessCode code);
    f32 advanceOf(u16 character, const GlyphState& style) const;
    bool isShadow() const { return env.flags.has(MessDrawFlag::ShadowPass); }

    const cMessDrawFont& env;
    const TextMetrics metrics;
    GlyphState state;
    LineMetrics line;
    const u16* reading;  // the next ruby entry; only its line is reserved, no ruby is printed
    const f32 lineStartX;
    f32 x = 0;
    f32 y = 0;
};

void TextPen::write() {
    startLine(env.bodyFrom);
    s32 units = env.countFrom;
    for (MessCode code(env.bodyFrom); !code.is(MessCommand::End); ++code) {
        // A code shows once its start time is reached; the one at `bodyTo` itself is still let
        // through.
        if (units > env.countTo || (env.bodyTo && code.at() > env.bodyTo)) {
            return;
        }
        writeCode(code, units);
        stepRuby(code);
        units += cMessCommon::getCodeTime(code.at());
    }
}

void TextPen::stepRuby(MessCode code) {
    if (reading && !code.isControl() && *reading == code.at() - env.body) {
        reading += RubyEntrySize(reading);
    }
}

void TextPen::startLine(const u16* start) {
    // Measured on a copy of the state, since the line's height is needed before its codes change
    // the real style.
    GlyphState ahead = state;
    line = metrics.measureLine(start, ahead);
    x = lineStartX;
}

void TextPen::writeCode(MessCode code, s32 units) {
    if (cMessCommon::isLineEndCode(code.word())) {
        y += line.height + metrics.lineSpace();
        return startLine(code.next());
    }
    if (code.is(MessCommand::ChoiceMark)) {
        return writeChoiceMark(code.param(1));
    }
    metrics.applyStyle(code, state);
    metrics.forEachCharacter(code, state, [&](u16 character, const GlyphState& style, s32 later) {
        // One code can stand for several characters, such as a number; `later` is the extra time
        // of each, so they too can appear one by one.
        if (units + later <= env.countTo) {
            character < kButtonIconCount ? writeIcon(character, style) : writeGlyph(character, style);
        }
    });
}

void TextPen::writeGlyph(u16 character, const GlyphState& style) {
    Font.scaleX = metrics.scaleX(style);
    Font.scaleY = metrics.scaleY(style);
    // A smaller glyph is lowered to the line's baseline: at scale 0.5 in a line of 1.0 it moves
    // down half an em.
    const f32 toBaseline = (line.referenceScale - Font.scaleY) * TextMetrics::emSize();
    const f32 top = y + toBaseline + metrics.rubyOffset();
    const auto stamp = [&](f32 right, f32 down) { Font.drawChar(character, x + right, top + down, kFrontDepth); };

    if (isShadow()) {
        Font.setVertexColor(kShadowColor);
        stamp(kShadowOffset, kShadowOffset);
    } else {
        Font.setVertexColor(style.color);
        stamp(0, 0);
        // Bold prints the glyph twice more, one pixel to the right, below and above; the advance
        // does not grow.
        if (style.bold) {
            stamp(1, 1);
            stamp(1, -1);
        }
    }
    x += advanceOf(character, style);
}

f32 TextPen::advanceOf(u16 character, const GlyphState& style) const {
    if (env.flags.has(MessDrawFlag::FixedPitch)) {
        // A digit takes 16 pixels before scaling, so a scale of 0.9 gives 14.4, and the spacing
        // after characters is left out.
        return (isDigit(character) ? kDigitPitch : TextMetrics::emSize()) * metrics.scaleX(style);
    }
    return static_cast<f32>(Font.getCharWidth(character)) * metrics.scaleX(style) + metrics.charSpace();
}

void TextPen::writeIcon(u16 icon, const GlyphState& style) {
    const f32 scale = metrics.scaleY(style);
    // The icon's width is added even when it is not drawn, or the shadow pass would put later
    // glyphs elsewhere.
    if (!isShadow() && env.colorNo != text_color::kBlack) {
        const f32 side = TextMetrics::kIconSize * scale;
        const f32 top = y + metrics.rubyOffset() + (IsAsianLanguage() ? 0.0f : 3.0f);
        DrawFlatQuad(IDSys->getSysTexAddr(system_texture::kButtons), vram::kTextImages, {x, top, side, side},
                     ButtonIconRect(ButtonIcon{icon}), kPlainColor, kFlatPriority);
    }
    x += TextMetrics::emSize() * scale;
}

void TextPen::writeChoiceMark(u16 choice) {
    // Unchosen choices keep the same space, so the text does not shift with the cursor. The
    // default cursor of -1 matches no mark.
    if (choice == env.cursor && !isShadow()) {
        const IdPoint centreLeft = IsAsianLanguage() ? IdPoint{8, 13} : IdPoint{4, 17};
        // Half of 34 is 17, so a centre at 17 puts the cursor's top level with the text's top, and
        // one at 13 puts it 4 above.
        const f32 top = y + metrics.rubyOffset() + centreLeft.y - kCursorSize / 2;
        DrawFlatQuad(IDSys->getSysTexAddr(system_texture::kChoiceCursor), vram::kTextImages,
                     {x + centreLeft.x, top, kCursorSize, kCursorSize}, {}, kPlainColor, kCursorPriority);
    }
    x += metrics.choiceMarkWidth(state);
}

void cMessDrawFont::setEnvInit() {
    *this = {};
    fontScaleX = scaleX = Sys.language == Language::Japanese ? 1.0f : 0.9f;
    setRubyOn(true);
    setOt(eOtType::Hud, cFont::kDefaultPriority);
}

void cMessDrawFont::setMessNo(u16 messNo) {
    const u16* text = Message.getMessageAddr(messNo);
    const u16* reading = Message.getRubyAddr(messNo);
    setBodyData(text, text, nullptr);
    setRubyData(reading, reading);
    setDrawCounter(0, kWholeText);
}

void cMessDrawFont::draw(f32* width, f32* height) const {
    // Centring needs the size first. Without text the size is 0 and is still handed out, but
    // nothing is drawn.
    const TextSize size = bodyFrom ? TextMetrics(*this).measurePage(bodyFrom) : TextSize{};
    if (width) {
        *width = size.width;
    }
    if (height) {
        *height = size.height;
    }
    if (!bodyFrom) {
        return;
    }

    // `Centre` is 3, the bits of `CentreX` and `CentreY` together. At x 320, a width of 200 starts
    // at 220.
    const Flags<eMessDrawFontPosAttr> centred = posAttr;
    const f32 left = centred.has(eMessDrawFontPosAttr::CentreX) ? x - size.width / 2 : x;
    const f32 top = centred.has(eMessDrawFontPosAttr::CentreY) ? y - size.height / 2 : y;
    Font.beginText();
    Font.setDrawEnv(kPlainColor, kRunMode, layer, layerPri, 1, 1, 1);
    Font.align = FontAlign::Left | FontAlign::Top;
    TextPen(*this, left, top).write();
    Font.endText();
}
