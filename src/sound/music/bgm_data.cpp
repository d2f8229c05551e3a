/*
 * Fills a music data slot in two stages. A load call frees the slot and starts reading the stream
 * table; Move then has to be called until the table is bound, its archive is started as a
 * partition and that partition has loaded. A failure at either stage frees the slot again, so
 * IsFree after a load means that it failed.
 */
#include "sound/music/bgm_data.h"

#include "core/disc/file_names.h"
#include "core/memory/heap.h"
#include "platform/kernel/log.h"

bool cBgmData::Load(eBgmPt type, s32 number) {
    return startRead(type, number, "");
}

bool cBgmData::LoadEvName(eBgmPt type, const char* name) {
    return type == eBgmPt::Event && startRead(type, -1, name);
}

bool cBgmData::startRead(eBgmPt type, s32 number, const char* name) {
    Free();
    // Set after Free, which resets them, and before path, which builds the file name from them.
    partition_ = PartitionOf(type);
    number_ = number;
    std::snprintf(name_, sizeof name_, "%s", name);
    if (!file_.startRead(path("afd"), SoundHeap)) {
        Free();
        return false;
    }
    load_.set(LoadBit::ReadStarted);
    return true;
}

DiscPath cBgmData::path(const char* extension) const {
    if (partition_ == PartitionOf(eBgmPt::Music)) {
        return DiscPath("bgm/bgm%02x.%s", number_, extension);
    }
    // A load by name leaves number_ at -1, which selects the name instead.
    return number_ >= 0 ? DiscPath("se/ev/ev%02x.%s", number_, extension) : DiscPath("se/ev/%s.%s", name_, extension);
}

void cBgmData::Move() {
    if (IsFree() || IsReady()) {
        return;
    }
    if (load_.has(LoadBit::TableBound)) {
        load_.set(LoadBit::PartitionLoaded, IsStreamPartitionLoaded(partition_));
    } else if (!file_.isReading() && !startPartition()) {
        Free();
    }
}

bool cBgmData::startPartition() {
    const auto table = StreamTable::bind(file_.bytes());
    if (!table) {
        platform::logBadData(file_.bytes(), "stream table");
        return false;
    }
    table_ = *table;
    load_.set(LoadBit::TableBound | LoadBit::PartitionStarted);
    partitionWork_ = SoundHeap.alloc(table_.partitionWorkSize());
    return StartStreamPartition(partition_, path("afs"));
}

void cBgmData::Free() {
    file_.free();
    cHeap::free(partitionWork_);
    *this = {};
}
