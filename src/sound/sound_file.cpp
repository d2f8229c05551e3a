/*
 * Reads a sound file into a heap in the background and loads stream archives into numbered
 * partitions. `startRead` leaves a buffer and a read id, `isReading` polls that id, and `trim` and
 * `free` end with the memory going back to the heap. The partition functions keep no state here
 * and pass on what the platform reports.
 */
#include "sound/sound_file.h"

#include "core/disc/dir.h"
#include "core/disc/dvd.h"
#include "core/disc/file_names.h"
#include "core/memory/heap.h"
#include "platform/audio/stream_file.h"
#include "platform/disc/archive.h"
#include "platform/kernel/log.h"

bool SoundFile::startRead(std::string_view path, cHeap& heap) {
    if (cDvd::FileExist(path)) {
        readId_ = Dvd.ReadAlloc(path, &bytes_, heap);
    }
    // The buffer is tested as well as the id, so a queued read without memory counts as a failure.
    return readId_ != eDvdId::None && bytes_;
}

bool SoundFile::isReading() const {
    return readId_ != eDvdId::None && !Dvd.isFinished(readId_);
}

void SoundFile::trim(u32 size) {
    cHeap::shrink(bytes_.data(), size);
    bytes_ = bytes_.sub(0, size);
    // Or the log would forget the name as soon as another file is read into what was given back.
    platform::nameLoadedFile(bytes_, DiscPath("%s", platform::loadedFileName(bytes_)));
}

void SoundFile::free() {
    // An idle queue cancels nothing, and the read must not outlive its buffer.
    if (isReading() && !Dvd.Cancel(readId_)) {
        // When the cancel is refused, the read is waited out, because its target is freed next.
        Dvd.CheckWait(readId_);
    }
    cHeap::free(bytes_.data());
    *this = {};
}

bool StartStreamPartition(s32 partition, std::string_view path) {
    const platform::FileRange archive = platform::partitionEntry(platform::kDiscPartition, Dir.getFileIndex(path));
    if (!platform::loadPartition(partition, archive)) {
        platform::log("%.*s: %s stream archive", static_cast<int>(path.size()), path.data(),
                      archive ? "bad" : "missing");
        return false;
    }
    platform::audio::nameStreamArchive(partition, path);
    return true;
}

void ForgetStreamPartition(s32 partition) {
    // Loading an empty range is how a partition is dropped.
    platform::loadPartition(partition, {});
}

bool IsStreamPartitionLoading(s32 partition) {
    return platform::partitionStatus(partition) == platform::PartitionStatus::Loading;
}

bool IsStreamPartitionLoaded(s32 partition) {
    return platform::partitionStatus(partition) == platform::PartitionStatus::Loaded;
}
