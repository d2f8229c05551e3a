#include <benchmark/benchmark.h>

#include "support/game_test.h"

namespace {

// Allocation walks every block before the first gap that fits.
void HeapAllocBehindBlocks(benchmark::State& state) {
    resetGameState();
    for (int block = 0; block < state.range(); ++block) {
        RoomHeap.alloc(256);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(cHeap::free(RoomHeap.alloc(256)));
    }
}
BENCHMARK(HeapAllocBehindBlocks)->Arg(100)->Arg(1000);

}  // namespace
