/*
 * Times the drawing of a full picture: thirty figures with shadows in a lit, foggy hall. The
 * packets are built with the clock stopped, so the result covers the kick and the wait for the
 * drawing threads.
 */
#include <benchmark/benchmark.h>

#include "platform/gfx/device.h"
#include "support/render_test.h"
#include "support/stage.h"

namespace {

disc::Image noise(int size) {
    return disc::Image::generate(size, size, [](int x, int y) {
        // The remainders keep the channels within a byte: red runs from 90 to 190, green from 80
        // to 176, blue from 60 to 148.
        return disc::Rgba{u8(90 + x * 37 % 101), u8(80 + y * 53 % 97), u8(60 + x * y % 89)};
    });
}

std::size_t triangleCount(const disc::Surface& surface) {
    std::size_t count = 0;
    for (const disc::Surface::Strip& strip : surface.strips) {
        // A strip of n points makes n - 2 triangles, so a strip needs at least two points for the
        // sum to hold.
        count += strip.size() - 2;
    }
    return count;
}

// A floor and a back wall that fill the picture, in twenty pieces of 1,000 triangles.
StageRoom hall() {
    StageRoom room{.textures = {{noise(256)}, {noise(128)}},
                   .lights = {.fog = {.range = {10, 60}},
                              .lights = {disc::directionalLight({-1, -1, -1}, {0.6f, 0.6f, 0.5f}),
                                         disc::pointLight({3, 2, 0}, {0.5f, 0.2f, 0}, 4),
                                         disc::pointLight({-3, 2, -4}, {0, 0.2f, 0.5f}, 4)}}};
    for (int i = 0; i < 10; ++i) {
        // Ten pieces of 2.4 span x from -12 to 12. A floor piece has 10 by 50 cells and a wall
        // piece 20 by 25, both 500 cells of two triangles. The floor ends at z -14, where the wall
        // stands.
        const cVec left{-12 + 2.4f * i, 0, 0};
        const SCR_MESH entry{.flags = ScrMeshFlag::AlwaysClipTriangles | ScrMeshFlag::NeverClipped};
        room.scenery.push_back(
            {"floor",
             {disc::Surface(0).grid(left + cVec{0, 0, 8}, {2.4f, 0, 0}, {0, 0, -22}, 10, 50, {{0, 0, 1, 7}})},
             entry});
        room.scenery.push_back(
            {"wall",
             {disc::Surface(1).grid(left + cVec{0, 0, -14}, {2.4f, 0, 0}, {0, 6, 0}, 20, 25, {{0, 0, 1, 3}})},
             entry});
    }
    return room;
}

// From the kick to the finished picture; the argument is the number of threads.
void CrowdFrame(benchmark::State& state) {
    constexpr int kFigures = 30;
    resetGameState();
    resetRendering(static_cast<int>(state.range(0)));
    enterRoom(hall());

    const Figure figure(24);
    const Bytes model = loadBlob(disc::writeModel({{"body", {figure.body}}}, figure.bones));
    const Bytes textures = loadBlob(disc::writeTm3Block({{noise(256)}}));
    for (int i = 0; i < kFigures; ++i) {
        // Five rows of six, wider apart towards the back. The division is of integers and gives
        // the row: figure 29 is in row 4, at x 2.5 * 1.78 = 4.45 and z -5.2.
        Actor& actor = Actor::create(model, textures, {(i % 6 - 2.5f) * (0.9f + i / 6 * 0.22f), 0, 2 - i / 6 * 1.8f});
        actor.rot.y = Adjust_theta(static_cast<f32>(i));
        actor.castShadow();
    }
    lookAt({0, 3, 9}, {0, 1, 0});

    for (auto _ : state) {
        state.PauseTiming();
        beginFrame();
        drawStage();
        state.ResumeTiming();
        kickFrame();
        // Without this wait the clock could stop before the drawing had finished.
        platform::gfx::waitForDrawing();
    }
    state.counters["triangles per figure"] = static_cast<double>(triangleCount(figure.body));
    savePicture(drawnPicture(), "crowd");
}
BENCHMARK(CrowdFrame)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
