// The fixture of the sub-screens: the sample disc's layouts and texts, with frames that run the manager and the fade.
#pragma once

#include "ui/subscreen/sub_scr.h"
#include "ui/ui_test.h"

class SubScrTest : public UiTest {
protected:
    SubScrTest();
    ~SubScrTest() override;

    // One frame; the keys count as pressed and repeated in it.
    static void frame(Flags<Key> keys = {});
    static void frames(int count);
    // The frames that it took; fails the test when `done` does not come.
    static int frameUntil(const std::function<bool()>& done, int maxFrames = 200);
    static bool running() { return SubScr->state == cSubScr::State::Run; }
    static bool idle() { return SubScr->state == cSubScr::State::Idle; }
};
