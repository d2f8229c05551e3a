// A hero without a body who stands at the origin facing +z, with the hero camera behind him.
#pragma once

#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "support/game_test.h"
#include "support/level.h"

class HeroCameraTest : public GameTest {
protected:
    HeroCameraTest() {
        Sys.player = &hero;
        hero.stickTurnRate = 0.88f;
        camera.SetNormalZoomOutMode(nullptr, false);
    }

    static void run(int frames) {
        while (frames-- > 0) {
            CamManager.move();
        }
    }

    // Long enough for all easing to end.
    static void settle() { run(200); }

    pl00 hero;
    cPlCamera& camera = CamManager.plCamera;
};
