/*
 * Turns a loaded table's bytes into a view of its parts and its memory list, and refuses a table
 * whose part records don't all fit or claim too many tracks.
 */
#include "sound/music/stream_table.h"

std::optional<StreamTable> StreamTable::bind(Bytes table) {
    const auto header = table.tryRead<StreamTableHeader>();
    if (!header) {
        return std::nullopt;
    }
    const StreamTable bound{.parts = table.array<SDE_PART>(header->partsOffset, header->partCount),
                            .memory = header->memoryOffset != 0 ? table.from(header->memoryOffset) : Bytes()};
    const auto isPlayable = [](const SDE_PART& part) { return part.trackCount <= SDE_PART::kMaxTracks; };
    if (bound.parts.size() != header->partCount || !std::ranges::all_of(bound.parts, isPlayable)) {
        return std::nullopt;
    }
    return bound;
}
