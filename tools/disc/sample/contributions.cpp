/*
 * Expands one list of names twice, first to declare each function, then to call it on one disc.
 */
#include "disc/sample/sample_disc.h"

namespace disc {

#define CONTRIBUTION(name) void name(SampleDisc& disc);
#include "disc/sample/contributions.inc"
#undef CONTRIBUTION

FileSet generateSampleFiles() {
    SampleDisc disc;
#define CONTRIBUTION(name) name(disc);
#include "disc/sample/contributions.inc"
#undef CONTRIBUTION
    return disc.build();
}

}  // namespace disc
