/*
 * Times one frame of the effect system, from moving the emitters and particles to TransEsp(),
 * while about a thousand particles are alive. The effect is built in memory, registered as room
 * data and started under the number it was registered with.
 */
#include <benchmark/benchmark.h>

#include "disc/formats/image_writer.h"
#include "disc/sample/effects/recipe.h"
#include "effect/core/esp_pool.h"
#include "effect/effect_system.h"
#include "effect/esp_sys.h"
#include "support/render_test.h"

namespace {

// Ten are born in every frame and live for a hundred, all in view, with curves for their size and colour.
void ThousandParticles(benchmark::State& state) {
    using namespace disc;
    resetGameState();
    resetRendering();
    const EST_EMITTER smoke = Recipe(Art::Puff, 100)
                                  .every(1)
                                  .count(10)
                                  .thrown(V0101, 0.01f, 1)
                                  .tumbling(0.1f)
                                  .size(0.1f, 0.3f)
                                  .tint(V1111, V0101, V0011)
                                  .fading(1, 0.01f)
                                  .edit([](EST_EMITTER& record) { record.texDataType = 1; });
    EffectBlockWriter block;
    block.texture(smoke.texIndex, writeTim2(paintArt(Art::Puff))).effect(1, {smoke});
    EspSys.effDataRegist(eEffDataType::Room, loadBlob(block.build()));
    SetEffect(eEffDataType::Room, 1);

    // Shared by the warm-up and the timed loop, so that both do the same work.
    const auto frame = [] {
        beginFrame();
        MoveEmitter();
        MoveEsp();
        TransEsp();
    };
    // The number alive levels off after 100 frames, at 10 times 100; 200 frames leave a margin.
    for (int i = 0; i < 200; ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
    state.counters["particles"] = EspPool.liveCount();
}
BENCHMARK(ThousandParticles)->Unit(benchmark::kMillisecond);

}  // namespace
