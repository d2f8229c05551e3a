// The fades that doors, skips and event scenes have in common.
#pragma once

#include "render/screen/fade.h"

inline constexpr u32 kShortFadeFrames = 15;

// With kFadeAndHold the screen stays black until the next fade.
inline void FadeToBlack(Flags<FadeFlag> options, u32 frames = kShortFadeFrames) {
    Fade.start(0, options, FadeBlend::Mix, kFadeClear, kFadeBlack, frames);
}

inline void CutToBlack(Flags<FadeFlag> options) {
    Fade.start(0, options, FadeBlend::Mix, kFadeBlack, kFadeBlack, 0);
}

inline void FadeFromBlack() {
    Fade.start(0, kFadeOnce, FadeBlend::Mix, kFadeBlack, kFadeClear, kShortFadeFrames);
}
