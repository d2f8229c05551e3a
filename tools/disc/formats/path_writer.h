// Writes a room's walking graph, the "PFD" chunk.
#pragma once

#include "core/flow/room_format.h"
#include "disc/formats/byte_writer.h"
#include "object/math/vec.h"

namespace disc {

// A link whose length is 0 gets the distance between its nodes.
Blob writePathData(const std::vector<cVec>& nodes, std::vector<PATH_LINK> links);

}  // namespace disc
