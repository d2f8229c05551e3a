// Writes a room's "FI2" chunk: the screen filters of each light set.
#pragma once

#include <span>

#include "disc/formats/byte_writer.h"
#include "render/filter/filter_format.h"

namespace disc {

// One record for each light set, from set 0. Sets beyond the list repeat its last record; an empty list means no
// filters.
Blob writeFilters(std::span<const FilterRecord> byLightSet = {});

}  // namespace disc
