// The fixture for whatever draws: draw layers, packet areas, the shadow texture, a camera and the graphics device.
//
//     lookAt({0, 2, 5}, {0, 1, 0});
//     const Picture picture = drawFrame([&] { model.Trans(); });
//     EXPECT_THAT(colorAt(picture, {0, 1, 0}), IsColor(255, 0, 0, 2));
#pragma once

#include "support/game_test.h"
#include "support/picture.h"

// What the fixture adds to `resetGameState`, for benchmarks and other fixtures.
void resetRendering(int threads = 1);

void lookAt(const cVec& eye, const cVec& target);

// Starts the next frame as the frame loop does, up to where things may be linked.
void beginFrame();
// Clears to `Sys.bgColor` and sends what has been linked.
void kickFrame();

// One whole frame, in which `link` draws.
Picture drawFrame(const std::function<void()>& link);

// The pixel at which the current camera sees a world point.
u32 colorAt(const Picture& picture, const cVec& point);

class RenderTest : public GameTest {
protected:
    RenderTest() { resetRendering(); }
};
