// The conjuring spot, off the yard: the hero conjures a weapon on its mark, and its four pads play his scripted moves.
#include "player/pl00.h"
#include "room_script.h"
#include "rooms/carry_cues.h"

using namespace carry;

namespace {

constexpr f32 kFacingNorth = 0;

cVec padPlace(Pad pad) {
    return kPads[pad - kJumpPad];
}

void jump() {
    if (pl00* hero = Getplayer()) {
        hero->setJump(kFacingNorth);
    }
}

void ignition() {
    if (pl00* hero = Getplayer()) {
        hero->setIgnition(padPlace(kIgnitionPad), kFacingNorth);
    }
}

void lookOverCliff() {
    if (pl00* hero = Getplayer()) {
        hero->lookCliff(padPlace(kCliffPad), kFacingNorth);
    }
}

// This pose holds until the room lets him go.
void pyramid() {
    pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    hero->setPyramidIn();
    script::wait(static_cast<u16>(kPyramidFrames));
    if ((hero = Getplayer()) && hero->isIn(PlAction::PyramidIn)) {
        hero->reset();
    }
}

}  // namespace

extern "C" void R608Init() {
    script::onTrigger(kJumpPad, jump);
    script::onTrigger(kIgnitionPad, ignition);
    script::onTrigger(kCliffPad, lookOverCliff);
    script::onTrigger(kPyramidPad, pyramid);
    script::addContributedCues();
}
