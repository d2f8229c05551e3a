/*
 * Measures lines and pages of text and turns style codes into scale, colour and boldness. One
 * GlyphState runs through a whole page: `measurePage` starts it and `measureLine` updates it code
 * by code, so a style set on one line still holds on the next. Sizes follow the drawer's settings
 * at the time of the call.
 */
#include "ui/text/text_metrics.h"

#include "ui/text/font.h"
#include "ui/text/system_messages.h"

namespace {

constexpr f32 kChoiceMarkWidth = 40;
constexpr f32 kRubyGap = 12;

constexpr COL kPalette[][5] = {
    {0x80808080, 0x800a0a64, 0x80106010, 0x80802020, 0x80403080},
    {0x80808080, 0x80000050, 0x80106010, 0x80802020, 0x80403080},
    {0x80f1e4bb, 0x800a0a64, 0x80106010, 0x80802020, 0x80403080},
    {0x80000000, 0x80000000, 0x80000000, 0x80000000, 0x80000000},
    {0x805a6a6e, 0x803f4466, 0x804c6236, 0x806f6059, 0x80675d70},
    {0x80303030, 0x80006480, 0x80106010, 0x80802020, 0x80403080},
    {0x80080d1a, 0x800a0a64, 0x80106010, 0x80802020, 0x80403080},
    {0xb232383c, 0x8039355c, 0x80485b40, 0x805c4240, 0x801b1d22},
    {0x805a6a6e, 0x8046487f, 0x802a6e7f, 0x807f565c, 0x80403080},
    {0x801e2324, 0x8017182a, 0x800e242a, 0x802a1c1e, 0x80403080},
    {0xb232383c, 0x8039355c, 0x80485b40, 0x805c4240, 0x801b40c7},
};

}  // namespace

COL TextMetrics::paletteColor(s32 column) const {
    // The casts make a negative number huge, so it falls back to row or column 0 like one that is
    // too large.
    const auto& row = kPalette[static_cast<u32>(env.colorNo) < std::size(kPalette) ? env.colorNo : 0];
    return row[static_cast<u32>(column) < std::size(row) ? column : 0];
}

void TextMetrics::applyStyle(MessCode code, GlyphState& state) const {
    switch (code.command()) {
        case MessCommand::Scale: state.scale = code.param(1) / 100.0f; break;
        // The words 0x8010 and 0x2030 make 0x80102030.
        case MessCommand::Color: state.color = COL{code.param(1)} << 16 | code.param(2); break;
        case MessCommand::PlainColor: state.color = paletteColor(env.colorVar); break;
        case MessCommand::PaletteColor: state.color = paletteColor(code.param(1)); break;
        case MessCommand::BoldOn: state.bold = true; break;
        case MessCommand::BoldOff: state.bold = false; break;
        default: break;
    }
}

f32 TextMetrics::emSize() {
    return IsAsianLanguage() ? 26 : 32;
}

// Counts down over the printable codes of the digits message, so digit 2 is its third character.
// If the message runs out first, the answer is a character code without a glyph.
u16 TextMetrics::digitCharacter(s32 digit) {
    constexpr u16 kNoGlyph = 0x7fff;
    for (MessCode code(Message.getMessageAddr(system_message::kDigits)); !code.is(MessCommand::End); ++code) {
        if (!code.isControl() && digit-- == 0) {
            return code.word();
        }
    }
    return kNoGlyph;
}

f32 TextMetrics::rubyOffset() const {
    return env.flags.has(MessDrawFlag::RubyLine) ? (env.rubyHeight + kRubyGap) * env.scaleY : 0;
}

f32 TextMetrics::choiceMarkWidth(const GlyphState& state) const {
    return kChoiceMarkWidth * scaleX(state);
}

LineMetrics TextMetrics::measureLine(const u16* start, GlyphState& state) const {
    LineMetrics line{.referenceScale = scaleY(state)};
    f32 tallest = 0;
    f32 trailingSpace = 0;
    // Spacing is held back until something follows it, so three glyphs of 20 with a space of 2
    // measure 64, not 66.
    const auto add = [&](f32 width, f32 height, f32 space) {
        line.width += trailingSpace + width;
        line.height = std::max(line.height, height);
        trailingSpace = space;
    };

    MessCode code(start);
    for (; !cMessCommon::isLineEndCode(code.word()); ++code) {
        applyStyle(code, state);
        if (code.is(MessCommand::ChoiceMark)) {
            add(choiceMarkWidth(state), kIconSize * scaleY(state), 0);
        }
        // Printed numbers and inserted text come from control codes, so they get no room for ruby.
        const f32 above = code.isControl() ? 0 : rubyOffset();
        forEachCharacter(code, state, [&](u16 character, const GlyphState& style, s32) {
            const f32 across = scaleX(style);
            const f32 down = scaleY(style);
            if (character < kButtonIconCount) {
                return add(emSize() * across, emSize() * down + above, 0);
            }
            add(static_cast<f32>(Font.getCharWidth(character)) * across,
                static_cast<f32>(Font.getFontHeight(character)) * down + above, charSpace());
            // Only font glyphs take part, not icons. Of equally tall glyphs the first sets the
            // scale.
            if (const f32 top = static_cast<f32>(Font.getCharTop(character)) * down; top > tallest) {
                tallest = top;
                line.referenceScale = down;
            }
        });
    }
    // Points at the ending code itself, so that the caller can tell a line break from the end of
    // the page.
    line.end = code.at();
    return line;
}

TextSize TextMetrics::measurePage(const u16* start) const {
    TextSize page;
    GlyphState state = firstState();
    while (true) {
        const LineMetrics line = measureLine(start, state);
        page.width = std::max(page.width, line.width);
        page.height += line.height;
        if (cMessCommon::isPageEndCode(*line.end)) {
            return page;
        }
        // Added between lines only: two lines of 26 with a space of 4 make 56.
        page.height += lineSpace();
        start = MessCode(line.end).next();
    }
}
