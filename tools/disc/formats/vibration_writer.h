// Writes the vibration sequences of "etc/core.bin".
#pragma once

#include "core/input/vibration_format.h"
#include "disc/formats/byte_writer.h"

namespace disc {

// Keys in order of time.
struct VibrationSequence {
    std::vector<VIB_KEY> large;
    std::vector<VIB_KEY> small;
};

Blob writeVibration(const std::vector<VibrationSequence>& sequences);

}  // namespace disc
