/*
 * Copies a stream out of a disc partition or a list in memory and gives it a name for the log. The
 * names already logged are remembered here, so that a game that keeps asking for a bad stream does
 * not flood the log.
 */
#include "platform/audio/stream_file.h"

#include <map>
#include <set>

#include "platform/audio/stream_format.h"
#include "platform/disc/archive.h"
#include "platform/kernel/log.h"

namespace platform::audio {

namespace {

std::map<s32, std::string> archiveNames;
std::set<std::string> logged;

}  // namespace

void nameStreamArchive(s32 partition, std::string_view name) {
    archiveNames[partition] = name;
    // A new load may have mended the file, so "bgm, stream 3" may be logged again once "bgm" is
    // loaded.
    std::erase_if(logged, [name](const std::string& file) { return file.starts_with(name); });
}

StreamFile StreamFile::fromPartition(s32 partition, s32 entry) {
    return {.name = archiveNames[partition] + ", stream " + std::to_string(entry),
            .bytes = partitionEntry(partition, entry).readAll()};
}

StreamFile StreamFile::fromList(Bytes list, u32 index, std::string_view listName) {
    StreamFile file{.name = std::string(listName) + ", stream " + std::to_string(index)};
    // An index past the end leaves `bytes` empty, which is later logged as "missing".
    if (index < list.read<StreamListHeader>().count) {
        const auto item = list.read<StreamListItem>(sizeof(StreamListHeader) + index * sizeof(StreamListItem));
        const std::span<u8> bytes = list.sub(item.offset, item.size).span();
        file.bytes.assign(bytes.begin(), bytes.end());
    }
    return file;
}

void StreamFile::logUnplayable() const {
    if (logged.insert(name).second) {
        // This relies on StreamDecoder::open() handing the bytes back when it fails; otherwise
        // each bad file would be called missing.
        log("%s: %s stream", name.c_str(), bytes.empty() ? "missing" : "bad");
    }
}

}  // namespace platform::audio
