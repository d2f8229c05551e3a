// The archive reader. An archive is loaded as a numbered partition, and its entries are then read by number.
// Partition 0 is the disc's own archive; the sound code loads archives that are entries of it.
#pragma once

#include "base/bytes.h"
#include "platform/disc/archive_format.h"
#include "platform/disc/drive.h"

namespace platform {

inline constexpr s32 kDiscPartition = 0;
inline constexpr s32 kPartitionCount = 256;

enum class PartitionStatus { Empty = 1, Loading = 2, Loaded = 3, Error = 4 };

// Replaces whatever the partition held. The load ends at once; an absent or bad archive is refused.
bool loadPartition(s32 partition, const FileRange& archive);

PartitionStatus partitionStatus(s32 partition);
u32 partitionEntryCount(s32 partition);

// Absent for a number outside the partition.
FileRange partitionEntry(s32 partition, s32 entry);

// The watcher hears of every entry that is opened, which tells a test what a run has used.
using EntryWatcher = void (*)(s32 partition, s32 entry);
void watchEntries(EntryWatcher watcher);

void unloadAllPartitions();

// Sector reads that do not block: a read is started, and ends while its status is polled.
enum class ReadStatus { Stopped = 1, Reading = 2, Done = 3, Error = 4 };

struct ArchiveFile;

// Null for a number outside the partition.
ArchiveFile* openEntry(s32 partition, s32 entry);
void closeEntry(ArchiveFile* file);

u32 entrySectorCount(const ArchiveFile& file);
void seekEntry(ArchiveFile& file, u32 sector);

// Never passes the entry's last sector or the end of `destination`; whatever the entry does not cover is zeroed.
void startRead(ArchiveFile& file, u32 sectors, Bytes destination);
ReadStatus pollRead(ArchiveFile& file);
void stopRead(ArchiveFile& file);

}  // namespace platform
