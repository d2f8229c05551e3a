/*
 * Judges a door from the outside, its prompt by the cockpit button's state and its wood by the
 * colours of a picture.
 */
#include "casino_doors.h"

#include "scenario/prompt/action_types.h"
#include "ui/cockpit/cockpit.h"

bool doorPromptShown() {
    const cCockActButton& button = Cockpit->actButton;
    return button.shown && button.label == 0x3011 + base::toNumber(eActType::Door);
}

f32 woodAboveHim(const Picture& picture) {
    int wood = 0;
    int all = 0;
    for (int y = picture.height / 5; y < picture.height / 3; y += 4) {
        for (int x = picture.width * 2 / 5; x < picture.width * 3 / 5; x += 4) {
            const u32 pixel = picture.at(x, y);
            const int r = pixel & 0xff;
            const int g = pixel >> 8 & 0xff;
            const int b = pixel >> 16 & 0xff;
            // Red 160, green 120, blue 80 counts as wood; red 120 over green 30 fails the first
            // test.
            wood += g > 100 && g > b + 20 && r > g;
            ++all;
        }
    }
    return static_cast<f32>(wood) / static_cast<f32>(all);
}
