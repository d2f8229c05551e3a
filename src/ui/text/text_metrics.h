// How large text is with the drawer's current settings, and which characters its codes stand for. Measuring and drawing
// both go through this, so that they agree.
#pragma once

#include "ui/text/mess_common.h"
#include "ui/text/mess_draw_font.h"
#include "ui/text/message.h"

// What the style codes have set so far.
struct GlyphState {
    f32 scale = 1;
    COL color = 0;
    bool bold = false;
};

struct TextSize {
    f32 width = 0;
    f32 height = 0;
};

struct LineMetrics : TextSize {
    f32 referenceScale = 0;    // the vertical scale of its tallest glyph
    const u16* end = nullptr;  // the code that ends it
};

class TextMetrics {
public:
    explicit TextMetrics(const cMessDrawFont& drawer) : env(drawer) {}

    GlyphState firstState() const { return {.color = paletteColor(env.colorVar)}; }
    void applyStyle(MessCode code, GlyphState& state) const;

    // Calls visit(character, state, units) for each character that a code prints; `units` is its typing time from the
    // code's start.
    template <typename Visit>
    void forEachCharacter(MessCode code, const GlyphState& state, Visit visit) const;

    // Leaves `state` as it is at the line's end.
    LineMetrics measureLine(const u16* start, GlyphState& state) const;
    TextSize measurePage(const u16* start) const;

    f32 scaleX(const GlyphState& state) const { return base::saturate(state.scale * env.fontScaleX * env.scaleX); }
    f32 scaleY(const GlyphState& state) const { return base::saturate(state.scale * env.fontScaleY * env.scaleY); }
    f32 charSpace() const { return env.charSpace * env.scaleX; }
    f32 lineSpace() const { return env.lineSpace * env.scaleY; }
    f32 rubyOffset() const;
    f32 choiceMarkWidth(const GlyphState& state) const;

    // The side of a full-width character, and of an icon's place.
    static f32 emSize();
    static u16 digitCharacter(s32 digit);

    static constexpr f32 kIconSize = 26;

private:
    COL paletteColor(s32 column) const;

    template <typename Visit>
    static void forEachDigit(MessCode code, Visit visit);

    const cMessDrawFont& env;
};

template <typename Visit>
void TextMetrics::forEachDigit(MessCode code, Visit visit) {
    const s32 number = Message.getNumber(code.param(1));
    s32 place = 1;
    while (number / place >= 10) {
        place *= 10;
    }
    for (s32 units = 0; place != 0; place /= 10, units += cMessCommon::kCharTime) {
        visit(digitCharacter(number / place % 10), units);
    }
}

template <typename Visit>
void TextMetrics::forEachCharacter(MessCode code, const GlyphState& state, Visit visit) const {
    if (!code.isControl()) {
        visit(code.word(), state, 0);
    } else if (code.is(MessCommand::Number)) {
        forEachDigit(code, [&](u16 digit, s32 units) { visit(digit, state, units); });
    } else if (code.is(MessCommand::Insert)) {
        GlyphState inner = state;
        s32 units = 0;
        for (MessCode each(Message.getMessageAddr(Message.insertMessNo)); !each.is(MessCommand::End); ++each) {
            applyStyle(each, inner);
            if (each.is(MessCommand::Number)) {
                forEachDigit(each, [&](u16 digit, s32) { visit(digit, inner, units); });
            } else if (!each.isControl()) {
                visit(each.word(), inner, units);
                units += cMessCommon::kCharTime;
            }
        }
    }
}
