// The data pack of the race runner (object 0x371): a dog of eight parts, its motions at the entries that the runner
// reads, and four coats.
#pragma once

#include "disc/formats/byte_writer.h"

namespace disc {

class SampleDisc;

Blob runnerPack();

void addRunnerPack(SampleDisc& disc);

}  // namespace disc
