// The waits and fades that the arena's screens have in common.
#pragma once

#include "render/screen/fade.h"

// A wait of n frames sets the timer to n; the first frame that finds it at 0 acts.
inline bool countDown(s32& timer) {
    if (timer == 0) {
        return true;
    }
    --timer;
    return false;
}

// Over 15 frames. A fade to black holds its colour.
inline void startArenaFade(bool toBlack) {
    constexpr u32 kFrames = 15;
    Fade.start(0, toBlack ? kFadeAndHold : kFadeOnce, FadeBlend::Mix, toBlack ? kFadeClear : kFadeBlack,
               toBlack ? kFadeBlack : kFadeClear, kFrames);
}

// A fade to black is done once it holds its colour, one from black once it has gone.
inline bool arenaFadeDone() {
    return Fade.status().has(FadeFlag::Reached) || !Fade.status().any();
}
