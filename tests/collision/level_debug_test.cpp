/*
 * Draws a small level with a box solid twice from the same view, without and with the collision
 * flag, and expects the pictures to differ.
 */
#include "collision/level/collision_scroll.h"
#include "support/level.h"
#include "support/render_test.h"

namespace {

using LevelDebug = RenderTest;

TEST_F(LevelDebug, OutlinesTheCellAndTheSolidsOnlyWhenAsked) {
    disc::LevelCollision level;
    level.addFloor({-1, 0, -1}, {1, 0, 1});
    level.addWall({-1, 0, -1}, {1, 0, -1}, 1.5f);
    loadLevel(level);
    Dummy crate({2, 0.5f, 0});
    g_CollScr.AddBox(&crate, &crate.worldMatrix, {}, {0, 0.4f, 0}, V1111, BoxFacesOf());
    lookAt({2, 4, 9}, {0.5f, 0.5f, 0});

    // Move is the one call made inside the drawn frame, so the outlines have to come from it.
    const auto frame = [] { return drawFrame([] { g_CollScr.Move(); }); };
    const Picture plain = frame();
    Sys.debug.test.set(TestFlag::ShowCollision);
    const Picture outlined = frame();
    savePicture(outlined, "collision_outlines");
    EXPECT_TRUE(plain.pixels != outlined.pixels);
}

}  // namespace
