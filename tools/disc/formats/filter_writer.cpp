/*
 * Fills a FilterChunk, where recordOf picks the place of each light set's record; an empty list
 * leaves the chunk as it was constructed.
 */
#include "disc/formats/filter_writer.h"

#include <algorithm>

namespace disc {

Blob writeFilters(std::span<const FilterRecord> byLightSet) {
    FilterChunk chunk;
    for (u32 set = 0; set < FilterChunk::kLightSets && !byLightSet.empty(); ++set) {
        chunk.records[FilterChunk::recordOf(set)] = byLightSet[std::min<std::size_t>(set, byLightSet.size() - 1)];
    }
    ByteWriter writer;
    writer.put(chunk);
    return writer.take();
}

}  // namespace disc
