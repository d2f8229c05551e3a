/*
 * Keeps a fixed table of archives whose records are read and checked once, at load, so that
 * finding an entry later takes an index check and no file access. An entry is handed out as a
 * sub-range of its archive, which can be loaded as a partition in turn. Sector reads work on a
 * separately allocated ArchiveFile that owns its range, so they carry on after the partition is
 * replaced or unloaded. startRead() only notes the destination; the whole transfer happens in the
 * next pollRead().
 */
#include "platform/disc/archive.h"

namespace platform {

namespace {

struct Partition {
    PartitionStatus status = PartitionStatus::Empty;
    FileRange archive;
    std::vector<ArchiveRecord> records;
};

std::array<Partition, kPartitionCount> partitions;
EntryWatcher entryWatcher = nullptr;

Partition* findPartition(s32 partition) {
    return partition >= 0 && partition < kPartitionCount ? &partitions[partition] : nullptr;
}

template <typename T>
std::span<u8> bytesOf(T* records, std::size_t count) {
    return {reinterpret_cast<u8*>(records), count * sizeof(T)};
}

std::optional<std::vector<ArchiveRecord>> readRecords(const FileRange& archive) {
    ArchiveHeader header;
    // The count is bounded before it sizes an allocation. An 800-byte archive may claim 100
    // records here, yet is still refused below, because the header leaves room for only 99.
    if (!archive.read(0, bytesOf(&header, 1)) || header.magic != ArchiveHeader::kMagic ||
        header.entryCount > archive.size() / sizeof(ArchiveRecord)) {
        return std::nullopt;
    }
    std::vector<ArchiveRecord> records(header.entryCount);
    const auto liesInside = [&](const ArchiveRecord& record) { return bool(archive.sub(record.offset, record.size)); };
    if (!archive.read(sizeof header, bytesOf(records.data(), records.size())) ||
        !std::ranges::all_of(records, liesInside)) {
        return std::nullopt;
    }
    return records;
}

}  // namespace

bool loadPartition(s32 partition, const FileRange& archive) {
    Partition* target = findPartition(partition);
    if (!target) {
        return false;
    }
    // A failed load also discards the old contents: the partition becomes Error with no records,
    // so its entry count is 0.
    auto records = readRecords(archive);
    *target = records ? Partition{PartitionStatus::Loaded, archive, std::move(*records)}
                      : Partition{.status = PartitionStatus::Error};
    return records.has_value();
}

PartitionStatus partitionStatus(s32 partition) {
    const Partition* found = findPartition(partition);
    return found ? found->status : PartitionStatus::Error;
}

u32 partitionEntryCount(s32 partition) {
    const Partition* found = findPartition(partition);
    return found ? static_cast<u32>(found->records.size()) : 0;
}

FileRange partitionEntry(s32 partition, s32 entry) {
    // The cast turns a negative entry into a huge number, and a bad partition counts 0 entries, so
    // this one test guards both indices used below.
    if (static_cast<u32>(entry) >= partitionEntryCount(partition)) {
        return {};
    }
    if (entryWatcher) {
        entryWatcher(partition, entry);
    }
    const ArchiveRecord& record = partitions[partition].records[entry];
    return partitions[partition].archive.sub(record.offset, record.size);
}

void watchEntries(EntryWatcher watcher) {
    entryWatcher = watcher;
}

void unloadAllPartitions() {
    partitions.fill({});
}

struct ArchiveFile {
    FileRange entry;
    u64 position = 0;
    Bytes destination;
    ReadStatus status = ReadStatus::Stopped;
};

ArchiveFile* openEntry(s32 partition, s32 entry) {
    const FileRange range = partitionEntry(partition, entry);
    // An empty entry still opens, because a range is absent only when it has no file, not when its
    // size is 0.
    return range ? new ArchiveFile{.entry = range} : nullptr;
}

void closeEntry(ArchiveFile* file) {
    delete file;
}

u32 entrySectorCount(const ArchiveFile& file) {
    return sectorsFor(static_cast<u32>(file.entry.size()));
}

void seekEntry(ArchiveFile& file, u32 sector) {
    // The clamp keeps the subtraction in pollRead() from wrapping. In a 3000-byte entry, sector 1
    // is byte 2048 and sector 2 becomes 3000.
    file.position = std::min(u64{sector} * kSectorSize, file.entry.size());
}

void startRead(ArchiveFile& file, u32 sectors, Bytes destination) {
    file.destination =
        destination.sub(0, std::min<std::size_t>(std::size_t{sectors} * kSectorSize, destination.size()));
    file.status = ReadStatus::Reading;
}

ReadStatus pollRead(ArchiveFile& file) {
    if (file.status == ReadStatus::Reading) {
        const std::span<u8> out = file.destination.span();
        // At byte 2048 of a 3000-byte entry, a one-sector read takes 952 bytes and zeroes the
        // other 1096.
        const std::size_t length = std::min<u64>(out.size(), file.entry.size() - file.position);
        file.status = file.entry.read(file.position, out.first(length)) ? ReadStatus::Done : ReadStatus::Error;
        std::ranges::fill(out.subspan(length), 0);
        file.position += length;
    }
    return file.status;
}

void stopRead(ArchiveFile& file) {
    file.status = ReadStatus::Stopped;
}

}  // namespace platform
