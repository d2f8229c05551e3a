// `cBgmData`, a music data slot: one stream table in memory, with its archive loaded as a partition. `Snd` owns one for
// the music and one for the sound of the current event scene.
#pragma once

#include "base/flags.h"
#include "sound/music/stream_table.h"
#include "sound/sound_file.h"
#include "sound/sound_ids.h"

class DiscPath;

inline constexpr s32 kNoPartition = -1;

constexpr s32 PartitionOf(eBgmPt type) {
    return 128 + base::toNumber(type);
}

class cBgmData {
public:
    // Both answer whether the read started. Only event tables have names.
    bool Load(eBgmPt type, s32 number);
    bool LoadEvName(eBgmPt type, const char* name);
    void Move();
    void Free();

    bool IsReady() const { return load_.has(LoadBit::PartitionLoaded); }
    bool IsFree() const { return load_.none(); }
    s32 partition() const { return partition_; }

    // Null until the slot is ready, and for a number outside the table.
    const StreamTable* GetHeadPtr() const { return IsReady() ? &table_ : nullptr; }
    const SDE_PART* GetTblPtr(s32 index) const { return IsReady() ? table_.part(index) : nullptr; }

private:
    enum class LoadBit : u32 { ReadStarted = 0x1, TableBound = 0x2, PartitionStarted = 0x4, PartitionLoaded = 0x8 };

    bool startRead(eBgmPt type, s32 number, const char* name);
    DiscPath path(const char* extension) const;
    bool startPartition();

    Flags<LoadBit> load_;
    SoundFile file_;
    StreamTable table_;
    void* partitionWork_ = nullptr;
    s32 partition_ = kNoPartition;
    s32 number_ = -1;  // -1 when it was loaded by name
    char name_[32] = {};
};
