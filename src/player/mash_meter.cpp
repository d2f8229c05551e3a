/*
 * Counts the frames between presses and moves a level that picks the motion rate; resetMash must
 * run before an action's first updateMash.
 */
#include "player/mash_meter.h"

#include "object/motion/motion.h"
#include "player/pl00.h"

void pl00::resetMash(const MashRule& rule) {
    actTimer = 0;
    actTimer2 = rule.startLevel;
    actTimer3 = 0;
}

bool pl00::updateMash(const MashRule& rule) {
    const s32 top = static_cast<s32>(rule.limits.size()) - 1;
    const bool lapsed = countDown(actTimer3) && actTimer3 == 0;
    ++actTimer;
    const bool pressed = facePressed();
    if (pressed) {
        const s32 limit = rule.limits[static_cast<size_t>(std::clamp(actTimer2, 0, top))];
        // At level 2 of kPummel the limit is 5: a press after 4 frames gives level 3, after 5
        // keeps 2, after 6 gives 1.
        actTimer2 = std::clamp(actTimer2 + (actTimer < limit) - (actTimer > limit), 0, top);
        actTimer = 0;
        actTimer3 = kMashReloadFrames;
    } else if (lapsed && (actTimer2 > 0 || !rule.restsAtFloor)) {
        actTimer2 = std::max(actTimer2 - 1, 0);
        actTimer3 = kMashDecayFrames;
    }
    if (!rule.rates.empty()) {
        setRate(rule.rates[static_cast<size_t>(std::clamp(actTimer2, 0, static_cast<s32>(rule.rates.size()) - 1))]);
    }
    return pressed;
}
