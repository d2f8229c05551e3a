// A player's own copy of the file that it plays, so that the game may free or replace the source meanwhile.
#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"

namespace platform::audio {

// Says which file a partition was just loaded from, for the log.
void nameStreamArchive(s32 partition, std::string_view name);

struct StreamFile {
    std::string name;       // for the log
    std::vector<u8> bytes;  // empty when the file is missing

    static StreamFile fromPartition(s32 partition, s32 entry);
    // An item of a stream list in memory.
    static StreamFile fromList(Bytes list, u32 index, std::string_view listName);

    // Logs that the file cannot be played, once for each load of its archive.
    void logUnplayable() const;
};

}  // namespace platform::audio
