/*
 * Times a frame of 64 walking figures on a floor under three directional lights, and reports how
 * much the heaps grew meanwhile.
 */
#include <benchmark/benchmark.h>

#include "disc/formats/light_writer.h"
#include "object/model/pools.h"
#include "render/light/world_light.h"
#include "support/level.h"
#include "support/render_test.h"
#include "support/test_figure.h"

namespace {

constexpr int kFigureCount = 64;

// One frame of a crowd: motion, inverse kinematics, pose, lights and packets. Each figure changes its motion every
// `range(0)` frames, with a blend of ten.
void Crowd(benchmark::State& state) {
    resetGameState();
    resetRendering();
    PartsPoolInit(kFigureCount * TestFigure::PartCount);
    LightData_RoomLoad(World_light_work);
    for (const cVec& direction : {V1001, V0101, V0011}) {
        LIGHT_DATA_TBL light{disc::directionalLight(direction, V1111), {}};
        light.id = World_light_work.getFreeLightId();
        World_light_work.Set_LightData(light);
    }
    disc::LevelCollision level;
    level.addFloor({-20, 0, -20}, {20, 0, 20});
    loadLevel(level);
    lookAt({0, 10, 30}, {});

    const Bytes package = loadBlob(TestFigure::package());
    std::vector<TestFigure*> figures;
    for (int i = 0; i < kFigureCount; ++i) {
        figures.push_back(&TestFigure::create(package));
        // The walk starts at a different frame from one figure to the next, so that neighbours are
        // out of step.
        figures.back()->playMotion(TestFigure::Clip::Walk, {.startFrame = f32(i % TestFigure::kWalkFrames)});
    }

    // Three heaps are summed before and after the loop, so the counter shows net growth: memory
    // taken and given back between the two readings leaves no trace.
    const auto heapUse = [] { return RoomHeap.usedBytes() + ObjHeap.usedBytes() + SystemHeap.usedBytes(); };
    const u32 usedBefore = heapUse();
    for (auto _ : state) {
        beginFrame();
        for (int i = 0; i < kFigureCount; ++i) {
            TestFigure& figure = *figures[i];
            // Adding the index spreads the changes out: with 60, one or two of the 64 figures
            // change in a frame. With 1000000 hardly any do, which leaves the cost of plain
            // playing.
            if ((Sys.frameCount + i) % state.range(0) == 0) {
                figure.playMotion(TestFigure::Clip::Walk, {.blend = 10});
            }
            // Set anew in each frame, so the crowd keeps its 8 by 8 grid whatever move() does to
            // the position.
            figure.setPos({f32(i % 8 - 4), 0, f32(i / 8)});
            figure.move();
            figure.Trans();
        }
    }
    state.counters["allocated"] = heapUse() - usedBefore;
}
BENCHMARK(Crowd)->Arg(60)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
