// A scripted fight in the brawl, played by the real executable headless: the game's own frame and logic times, by its
// report. The argument is the number of threads.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "support/program.h"

namespace {

constexpr u32 kFrames = 1800;
constexpr u32 kRoomFrames = 600;

std::string fightScript() {
    std::ostringstream text;
    text << std::ifstream(buildFolder() / "brawl.input").rdbuf();
    return text.str();
}

void Brawl(benchmark::State& state) {
    const std::string threads = std::to_string(state.range(0));
    ProgramRun run;
    for (auto _ : state) {
        run = runProgram({.frames = kFrames,
                          .input = fightScript(),
                          .options = {"--room", "f03", "--threads", threads},
                          .draw = true});
    }
    if (run.exitCode != 0) {
        state.SkipWithError(run.errors.c_str());
        return;
    }
    for (const char* times : {"frameMs", "logicMs"}) {
        for (const char* figure : {"median", "p99"}) {
            state.counters[std::string(times) + " " + figure] = run.report[times][figure].get<double>();
        }
    }
    state.counters["kills"] = run.report["kills"].get<double>();
}
BENCHMARK(Brawl)->Arg(4)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// One room's frame, drawn on one thread while the hero fights: the room of the riders' owners, the busiest to draw.
void RoomFrame(benchmark::State& state) {
    ProgramRun run;
    for (auto _ : state) {
        run = runProgram({.frames = kRoomFrames,
                          .input = fightScript(),
                          .options = {"--room", "201", "--threads", "1"},
                          .draw = true});
    }
    if (run.exitCode != 0) {
        state.SkipWithError(run.errors.c_str());
        return;
    }
    for (const char* figure : {"median", "p99"}) {
        state.counters[std::string("frameMs ") + figure] = run.report["frameMs"][figure].get<double>();
    }
}
BENCHMARK(RoomFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
