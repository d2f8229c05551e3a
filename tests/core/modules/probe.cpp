// A module for room 0x100 that tells the tests which of its entries have run.

#include "core/modules/probe.h"

namespace {

int linkedCalls = 0;

}  // namespace

extern "C" void R100PreInit() {
    probeCalls += ++linkedCalls == 1 ? "P" : "stale statics";
}

extern "C" void R100Init() {
    probeCalls += "I";
}

extern "C" void R100Move() {
    probeCalls += "M";
}
