// What the flat screens of the two card tables share: blinking highlights, slides of a root element, fading banners
// and the full-screen background under the cards.
#pragma once

#include "minigame/layout_panel.h"

namespace card_screen {

// The highlight of the button under the cursor.
void Blink(CustomIDWork& highlight, bool on);

// A slide root's way between `offsetIn` (where mode 0 puts it and mode 2 starts) and its place, over `frames`; mode 3
// leaves for `offsetOut`. Vertical or horizontal. False for a mode outside 0 to 3, which changes nothing.
bool Slide(CustomIDWork& root, s32 mode, s32 offsetIn, s32 offsetOut, u16 frames, bool vertical);

// The same slide, and mode 4 fades the banner in where it stands. A banner is shown in every mode but 0.
bool SlideBanner(CustomIDWork& banner, s32 mode, s32 offsetIn, s32 offsetOut, u16 frames);

// Picture 1 of the package in `slot`, over the whole screen behind the scene.
void DrawBackground(eIdData slot);

}  // namespace card_screen
