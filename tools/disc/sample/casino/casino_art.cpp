/*
 * Paints the casino's words and plates on a fresh canvas per call and returns each as TIM2 data.
 * Lettering is sized from the picture's height, then narrowed if its measured width exceeds the
 * room left by the side margins. No state is kept between calls.
 */
#include "disc/sample/casino/casino_art.h"

#include <algorithm>

#include "disc/formats/image_writer.h"
#include "disc/formats/typeface.h"
#include "disc/sample/ui/paint.h"

namespace disc {

using namespace paint;

Blob casinoWord(std::string_view text, int width, int height, Rgba from, Rgba to) {
    const auto size = static_cast<f32>(height);
    TypeStyle style{.height = height * 3 / 4};
    // The word is measured before its stretch is set: one 400 wide in a 208 wide picture gets 200
    // / 400 = 0.5, while a short one stays at 1.
    style.stretch = std::min(static_cast<f32>(width - 8) / static_cast<f32>(Typeface(style).widthOf(text)), 1.0f);
    return writeTim2(
        Canvas(width, height)
            .letter(text, width / 2, height / 2, style, downward(size * 0.2f, from, size * 0.8f, to), 1 + size / 32));
}

Blob casinoPlate(int width, int height) {
    const auto w = static_cast<f32>(width);
    const auto h = static_cast<f32>(height);
    // Both button painters below use this same box, so equal sizes give matching plates.
    return writeTim2(Canvas(width, height).plate(box(2, 2, w - 2, h - 2, h / 4), 2, 0.9f));
}

Blob casinoButtonBase(std::string_view text, int width, int height) {
    const auto w = static_cast<f32>(width);
    const auto h = static_cast<f32>(height);
    TypeStyle style{.height = height * 5 / 8};
    style.stretch = std::min((w - 16) / static_cast<f32>(Typeface(style).widthOf(text)), 1.0f);
    return writeTim2(Canvas(width, height)
                         .plate(box(2, 2, w - 2, h - 2, h / 4), 2, 0.9f)
                         .letter(text, width / 2, height / 2, style, Rgba{96, 100, 108}));
}

Blob casinoPlatedWord(std::string_view text, int width, int height, f32 stretch, Rgba from, Rgba to) {
    const auto w = static_cast<f32>(width);
    const auto h = static_cast<f32>(height);
    TypeStyle style{.height = height * 9 / 16};
    // `stretch` is a ceiling, not a promise: with w = 216 and 1.5 asked, a word 100 wide gets 1.5,
    // one 160 wide only 1.25.
    style.stretch = std::min((w - 16) / static_cast<f32>(Typeface(style).widthOf(text)), stretch);
    return writeTim2(Canvas(width, height)
                         .plate(box(2, 2, w - 2, h - 2, h / 4), 2, 0.9f)
                         .letter(text, width / 2, height / 2, style, downward(h * 0.25f, from, h * 0.75f, to), 2));
}

}  // namespace disc
