/*
 * Times a frame of the cockpit, its movement and its packets, with the sample files' core and
 * language data loaded. The set-up runs once, before the clock starts.
 */
#include <benchmark/benchmark.h>

#include "game/boot.h"
#include "scenario/progress/core_save.h"
#include "support/program.h"
#include "support/render_test.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/font.h"
#include "ui/text/message.h"

namespace {

// The cockpit of an ordinary fight: with argument 1 it is also drawn.
void CockpitFrame(benchmark::State& state) {
    resetGameState();
    resetRendering();
    const disc::FileSet files = sampleFiles();
    Sys.coreBin = loadBlob(files.at("etc/core.bin"));
    Sys.langBin = loadBlob(files.at("etc/core_usa.bin"));
    CoreSave.systemInit();
    CoreSave.gameInit();
    LayoutSystemInit();
    Font.systemInit();
    Message.systemInit();
    Cockpit->systemInit();
    Cockpit->roomInit();
    Cockpit->actButton.shown = true;

    for (auto _ : state) {
        beginFrame();
        Font.move();
        Cockpit->move();
        Cockpit->trans();
        // The packets are built either way, so the difference between the two runs is the cost of
        // the kick.
        if (state.range(0) != 0) {
            kickFrame();
        }
    }
}
BENCHMARK(CockpitFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
