/*
 * Places a message window, draws its page of text and, for a balloon, the frame and tail around
 * it. `draw()` settles the position, hands the page to `MessDrawFont`, repeats it as a shadow and
 * passes the measured size on to the balloon. How much text shows depends on the units and the
 * code pointer that typing leaves behind.
 */
#include "core/package.h"
#include "core/sys.h"
#include "render/texture/vram_layout.h"
#include "ui/flat_draw.h"
#include "ui/text/font.h"
#include "ui/text/mess_draw_font.h"
#include "ui/text/mess_work.h"

namespace {

constexpr auto kCentreX = static_cast<s16>(kScreenCentreX);
constexpr u32 kBalloonPriority = 2;
constexpr f32 kBalloonMargin = 12;
constexpr f32 kBalloonCorner = 21;
constexpr f32 kTailSize = 42;

// The balloon's texture: a 3 x 3 frame in its left half and the tail in its right.
constexpr f32 kFrameU[] = {0, 0.1666f, 0.3333f, 0.5f};
constexpr f32 kFrameV[] = {0, 0.3333f, 0.6666f, 1};
constexpr UvRect kTailUv{0.5625f, 0.0625f, 0.9f, 0.9f};

std::array<f32, 4> frameEdges(f32 start, f32 size) {
    // Corners keep their size and the middle stretches: start 100 and size 200 give 100, 121, 279
    // and 300.
    return {start, start + kBalloonCorner, start + size - kBalloonCorner, start + size};
}

}  // namespace

void cMessWork::placeWindow() {
    const auto centreAt = [this](s16 y, s16 height) { winX = kCentreX, winY = y, winW = 480, winH = height; };
    switch (kind) {
        case Kind::Subtitle: return centreAt(IsEuropeanLanguage() ? 376 : 386, 136);
        case Kind::ChoiceAcross: return centreAt(368, 120);
        case Kind::ChoiceDown: return centreAt(324, 120);
        // Balloons and placed windows keep the position they were given.
        default: return;
    }
}

void cMessWork::setUpText() const {
    cMessDrawFont& drawer = MessDrawFont;
    // Must come first: it resets what the calls below set, and leaves the cursor at -1 for text
    // with no open choice.
    drawer.setEnvInit();
    drawer.setBodyData(text, pageText, cur);
    drawer.setRubyData(ruby, pageRuby);
    drawer.setDrawCounter(pageUnits, typed);
    drawer.setColor(kind == Kind::Placed ? textColor : text_color::kWindow, 0);
    if (flags.has(MessFlag::Choosing)) {
        drawer.setCursor(cursor);
    }
    if (kind == Kind::Placed || kind == Kind::Balloon) {
        drawer.setDrawPos(textX, textY, eMessDrawFontPosAttr::TopLeft);
        drawer.setScale(scaleX, scaleY);
        drawer.setSpace(charSpace, lineSpace);
    } else {
        drawer.setDrawPos(textX, textY, eMessDrawFontPosAttr::Centre);
        drawer.setScale(0.9f, IsAsianLanguage() ? 1.0f : 1.1f);
    }
}

// Within one priority, what is drawn later lies beneath: the text comes first, then its shadow, then the frame.
void cMessWork::draw() {
    if (Sys.eventFlags.has(EventFlag::SubScreenOpen) || kind == Kind::Unseen) {
        return;
    }
    placeWindow();
    if (kind == Kind::Balloon) {
        scaleX = scaleY = 1;
        charSpace = 1;
        lineSpace = -20;
    }
    f32 width = 0;
    f32 height = 0;
    if (flags.has(MessFlag::TextShown)) {
        textX = winX;
        textY = winY;
        setUpText();
        MessDrawFont.draw(&width, &height);
        if (kind != Kind::Placed) {
            // The shadow pass reuses the set-up above, so nothing may change the drawer in
            // between.
            MessDrawFont.setShadowPass(true);
            MessDrawFont.draw();
        }
    }
    if (kind == Kind::Balloon && flags.has(MessFlag::WindowShown)) {
        drawBalloon(width, height);
    }
}

void cMessWork::drawBalloon(f32 textWidth, f32 textHeight) const {
    const Bytes image = PackageEntry(Sys.coreBin, kCoreBinBalloon);
    // The margin opens on both sides: 12 each make 24 when fully open. While the text is hidden
    // its size is 0 and the frame consists of the margin alone.
    const auto xs = frameEdges(winX - kBalloonMargin, textWidth + 2 * kBalloonMargin * openX);
    const auto ys = frameEdges(winY - kBalloonMargin, textHeight + 2 * kBalloonMargin * openY);
    for (u32 row = 0; row < 3; ++row) {
        for (u32 column = 0; column < 3; ++column) {
            DrawFlatSprite(
                image, vram::kTextImages, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                {kFrameU[column], kFrameV[row], kFrameU[column + 1], kFrameV[row + 1]}, kPlainColor, kBalloonPriority);
        }
    }
    if (tail < Tail::TopLeft || tail > Tail::BottomRight) {
        return;
    }
    const bool onLeft = tail == Tail::TopLeft || tail == Tail::BottomLeft;
    const bool atTop = tail <= Tail::TopRight;
    // On the right and at the bottom the rectangle starts at its far edge and has a negative size,
    // which mirrors the one tail image: with the frame ending at 300, the open tail runs from 342
    // back to 300.
    const ScreenRect rect{.x = onLeft ? xs[0] - kTailSize : xs[3] + kTailSize,
                          .y = atTop ? ys[1] : ys[2],
                          .width = (onLeft ? kTailSize : -kTailSize) * openX,
                          .height = (atTop ? kTailSize : -kTailSize) * openY};
    DrawFlatSprite(image, vram::kTextImages, rect, kTailUv, kPlainColor, kBalloonPriority);
}
