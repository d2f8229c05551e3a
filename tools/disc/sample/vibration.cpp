/*
 * Builds two vibration sequences from level and time pairs and stores them as one VIB entry in the
 * disc's core bin.
 */
#include "disc/formats/vibration_writer.h"
#include "disc/sample/sample_disc.h"

namespace disc {

void addVibrationSequences(SampleDisc& disc) {
    // Leaving out .small gives that member its default value.
    const VibrationSequence thud{.large = {{.level = 255, .time = 0}, {.level = 0, .time = 12}}};
    // Both tracks end at time 60; large peaks at 160 midway while small stays at 128.
    const VibrationSequence rumble{
        .large = {{.level = 60, .time = 0}, {.level = 160, .time = 30}, {.level = 60, .time = 60}},
        .small = {{.level = 128, .time = 0}, {.level = 128, .time = 60}}};
    disc.coreBin().set(1, "VIB", writeVibration({thud, rumble}));
}

}  // namespace disc
