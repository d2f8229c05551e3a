// Vibration sequences, entry 0 of "etc/core.bin": a header, one record for each sequence, then all keys. Shared with
// their writer.
#pragma once

#include "base/types.h"

struct VIB_HEADER {
    u16 sequenceCount = 0;
    u16 unused = 0;
};
static_assert(sizeof(VIB_HEADER) == 4);

// The large motor's keys, followed by the small motor's.
struct VIB_SEQUENCE {
    u8 largeKeyCount = 0;
    u8 smallKeyCount = 0;
    u16 firstKey = 0;
};
static_assert(sizeof(VIB_SEQUENCE) == 4);

struct VIB_KEY {
    u8 level = 0;
    u8 unused = 0;
    u16 time = 0;
};
static_assert(sizeof(VIB_KEY) == 4);
