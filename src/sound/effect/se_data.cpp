/*
 * Loads one sound bank into a block over many calls of `Move`, then hands its tables to the sound
 * driver. A load starts from disc or from an image in memory, and the `LoadBit` flags record which
 * stages are behind it: header checked, stream partition started and loaded, copies queued, tables
 * registered. When these are all set, the block becomes alive and a file read from disc is cut
 * down to its tables. A failure after the start turns the block to releasing, and `Move` frees it
 * once nothing uses its memory.
 */
#include "sound/effect/se_data.h"

#include "core/disc/file_names.h"
#include "core/memory/heap.h"
#include "platform/audio/iop_memory.h"
#include "platform/audio/sample_directory.h"
#include "platform/kernel/log.h"
#include "sound/driver/sde_work.h"
#include "sound/effect/spu_heap.h"
#include "sound/snd.h"

using platform::audio::SampleDirectoryHeader;
using platform::audio::SampleRecord;

static_assert(kSeBlockCount == kSdeBlockCount);

namespace {

// Their enemies' banks do not fit in the sound heap.
constexpr RoomId kCrowdedRooms[] = {0x4e, 0x4f, 0x504, 0x506, 0x801};

template <typename Range, typename Value>
bool contains(const Range& range, Value value) {
    return std::ranges::find(range, value) != std::end(range);
}

cSpuHeap& spuHeapOf(eSeBlk block) {
    if (block == eSeBlk::Core || block == eSeBlk::Hero) {
        return SpuResidentHeap;
    }
    return contains(kEnemySeBlocks, block) ? SpuEnemyHeap : SpuRoomHeap;
}

cHeap& fileHeapOf(eSeBlk block) {
    return contains(kEnemySeBlocks, block) && contains(kCrowdedRooms, Sys.currentRoom) ? RoomHeap : SoundHeap;
}

// Empty for a block whose banks have no files.
DiscPath bankNameOf(eSeBlk block, s32 id) {
    // Only the low digits of the id reach the name: room 0x1204 gives "r204", and enemy kind 0x2a2
    // gives "ema2".
    switch (block) {
        case eSeBlk::Core: return DiscPath("%s", "core");
        case eSeBlk::Hero: return DiscPath("%s", "pl00");
        case eSeBlk::Room: return DiscPath("%s%03x", "r", id & 0xfff);
        case eSeBlk::Eb: return DiscPath("%s%02x", "eb", id & 0xff);
        default: return contains(kEnemySeBlocks, block) ? DiscPath("%s%02x", "em", id & 0xff) : DiscPath();
    }
}

Bytes partOf(Bytes image, u32 offset, u32 size) {
    return offset != 0 ? image.sub(offset, size) : Bytes();
}

// A missing part passes. One that is present must start behind the 52 bytes of the header, have a
// size and lie inside the image.
bool isPartValid(Bytes image, u32 offset, u32 size) {
    return offset == 0 || (offset >= sizeof(BankHeader) && size != 0 && image.has(offset, size));
}

bool isDirectoryValid(Bytes directory, u32 waveformBytes) {
    const u32 count = directory.read<SampleDirectoryHeader>().sampleCount;
    const auto samples = directory.array<SampleRecord>(sizeof(SampleDirectoryHeader), count);
    // The size comparison refuses a directory that claims more records than it holds. Without
    // waveforms the limit is 0 bytes.
    return samples.size() == count &&
           std::ranges::all_of(samples, [=](const SampleRecord& sample) { return sample.fitsIn(waveformBytes); });
}

}  // namespace

void cSeData::begin(eSeBlk block, s32 id) {
    state_ = State::Loading;
    block_ = block;
    bankId_ = id;
    // Both heaps are chosen once and kept: the room may change before `Free`, and the memory must
    // go back to the heap it came from.
    fileHeap_ = &fileHeapOf(block);
    spuHeap_ = &spuHeapOf(block);
}

bool cSeData::LoadName(eSeBlk block, const char* name) {
    if (!IsSeBlock(block) || (!isFree() && !Sys.debug.has(DebugFlag::Halt))) {
        return false;
    }
    Free();
    begin(block, kFileBankId);
    // The name is cut at its first dot, so "core" and "core.ses" both read "se/core.ses".
    if (!file_.startRead(DiscPath("se/%.*s.ses", static_cast<int>(std::strcspn(name, ".")), name), *fileHeap_)) {
        Free();
        return false;
    }
    // The read may still be running, so nothing may look into these bytes until `moveLoading` sees
    // that it has ended.
    image_ = file_.bytes();
    load_.set(LoadBit::ReadStarted);
    return true;
}

bool cSeData::LoadId(eSeBlk block, s32 id) {
    if (!LoadName(block, bankNameOf(block, id).c_str())) {
        return false;
    }
    // Replaces the `kFileBankId` that `LoadName` set, so `checkHeader` keeps the caller's id and
    // not the header's.
    bankId_ = id;
    return true;
}

// Unlike `LoadName` this takes over a block in use, freeing it at once. The image is already
// complete, so its header is checked within the call. `Trimmed` is set from the start because
// there is no file of ours to cut. On false after a bad header or lack of memory, the block is
// releasing and a later `Move` frees it.
bool cSeData::SetMem(eSeBlk block, Bytes image, s32 id) {
    if (!IsSeBlock(block)) {
        return false;
    }
    Free();
    begin(block, id);
    image_ = image;
    load_.set(LoadBit::ReadStarted | LoadBit::Trimmed);
    if (checkHeader() && !isDriverUsingIt()) {
        queueCopies();
    }
    return !isReleasing();
}

// Releasing waits for the driver, both copies and the stream partition, since each may still be
// using memory that `Free` gives back.
void cSeData::Move() {
    if (state_ == State::Loading) {
        moveLoading();
    } else if (isReleasing() && !isDriverUsingIt() && areCopiesDone() && !IsStreamPartitionLoading(partition_)) {
        Free();
    }
}

void cSeData::moveLoading() {
    if (!load_.has(LoadBit::HeaderChecked)) {
        if (!file_.isReading()) {
            checkHeader();
        }
        return;
    }
    if (!load_.has(LoadBit::SpuQueued)) {
        queueCopies();
        return;
    }
    if (IsStreamPartitionLoaded(partition_)) {
        load_.set(LoadBit::PartitionLoaded);
    }
    // The tables are registered only after both copies have arrived, so the driver cannot start a
    // sound whose samples are still on their way. While the partition is loading, this repeats
    // with the same values.
    if (areCopiesDone()) {
        const s32 block = base::toNumber(block_);
        SdeIssTblSet(block, soundTable_, iopAddress_, spuAddress_, streamTable_);
        SdeSsqTblSet(block, soundTable_, iopAddress_, spuAddress_);
        load_.set(LoadBit::Registered);
    }
    if (load_.hasAll(LoadBit::Complete)) {
        finishLoad();
    }
}

bool cSeData::checkHeader() {
    if (!bindTables()) {
        platform::logBadData(image_, "sound bank");
        SetRelease();
        return false;
    }
    if (bankId_ == kFileBankId) {
        bankId_ = header_.bankId;
    }
    partition_ = SdeBlockPartition(base::toNumber(block_));
    startPartition();
    load_.set(LoadBit::HeaderChecked | LoadBit::PartitionStarted);
    return true;
}

bool cSeData::bindTables() {
    header_ = image_.read<BankHeader>();
    // The order matters: the parts' ranges are checked before `directory()` and `waveforms()` cut
    // them out of the image.
    if (!image_.startsWith("SES") || header_.version != BankHeader::kVersion || header_.soundTableOffset == 0 ||
        !isPartValid(image_, header_.directoryOffset, header_.directorySize) ||
        !isPartValid(image_, header_.waveformsOffset, header_.waveformsSize) ||
        !isDirectoryValid(directory(), static_cast<u32>(waveforms().size()))) {
        return false;
    }

    // The tables must lie in what is kept once the samples have been copied.
    const Bytes kept = header_.directoryOffset != 0 ? image_.sub(0, header_.directoryOffset) : image_;
    soundTable_ = kept.from(header_.soundTableOffset);
    if (header_.streamTableOffset != 0) {
        const auto streams = StreamTable::bind(kept.from(header_.streamTableOffset));
        if (!streams) {
            return false;
        }
        streamTable_ = *streams;
    }
    return SdeTblCheck(soundTable_);
}

Bytes cSeData::directory() const {
    return partOf(image_, header_.directoryOffset, header_.directorySize);
}

Bytes cSeData::waveforms() const {
    return partOf(image_, header_.waveformsOffset, header_.waveformsSize);
}

void cSeData::startPartition() {
    bool started = false;
    if (header_.archiveNameOffset != 0) {
        partitionWork_ = fileHeap_->alloc(streamTable_.partitionWorkSize());
        started = StartStreamPartition(partition_, image_.text(header_.archiveNameOffset, kMaxPathLength));
    }
    if (!started) {
        // Or it would play from the archive of the block's last bank.
        ForgetStreamPartition(partition_);
        // With no stream to wait for, the bit is set here, or the load would never be complete.
        load_.set(LoadBit::PartitionLoaded);
    }
}

// What the queue has no room for is pushed on a later frame.
void cSeData::queueCopies() {
    // Can be called again until both bits are set; what is already queued is skipped. A missing
    // part counts as queued and leaves its ticket and address at 0.
    if (!load_.has(LoadBit::IopQueued) && !SpuTrans.IsFull()) {
        if (directory() && (iopTicket_ = SpuTrans.PushIop(directory(), iopAddress_)) == 0) {
            giveUp();
            return;
        }
        load_.set(LoadBit::IopQueued);
    }
    // The queue is asked again because the directory may just have taken its last place. The
    // waveforms also wait until the driver has let go of the block.
    if (isDriverUsingIt() || SpuTrans.IsFull()) {
        return;
    }
    if (waveforms()) {
        spuAddress_ = spuHeap_->Alloc(header_.waveformsSize);
        if (spuAddress_ == 0) {
            giveUp();
            return;
        }
        spuTicket_ = SpuTrans.PushSpu(waveforms(), spuAddress_);
    }
    load_.set(LoadBit::SpuQueued);
}

void cSeData::giveUp() {
    platform::log("%s: not enough sound memory", platform::loadedFileName(image_));
    // Not `Free`, so a directory copy that is already queued can finish first.
    SetRelease();
}

void cSeData::finishLoad() {
    state_ = State::Alive;
    if (!load_.has(LoadBit::Trimmed) && header_.directoryOffset != 0) {
        // With a directory at 0x3000, the first 0x3000 bytes stay. The driver already holds
        // `soundTable_`, which is not bound again, so the kept bytes must not move.
        file_.trim(header_.directoryOffset);
        image_ = file_.bytes();
    }
    load_.set(LoadBit::Trimmed);
}

bool cSeData::isDriverUsingIt() const {
    return SdeIssBlockStatus(base::toNumber(block_)) != SdeStatus::Gone;
}

bool cSeData::areCopiesDone() const {
    return SpuTrans.IsDone(iopTicket_) && SpuTrans.IsDone(spuTicket_);
}

void cSeData::SetRelease() {
    if (!isFree()) {
        state_ = State::Releasing;
    }
}

void cSeData::Free() {
    if (isFree()) {
        return;
    }
    // Order matters: requests and driver tables go first, then the copies are cancelled, and only
    // then is the memory they use given back. A load that ended early comes here with addresses
    // still 0.
    Snd.dropRequests(block_, true);
    SdeSsqTblClear(base::toNumber(block_));
    SdeIssTblClear(base::toNumber(block_));
    SpuTrans.Cancel(iopTicket_);
    SpuTrans.Cancel(spuTicket_);
    file_.free();
    platform::audio::iopFree(iopAddress_);
    spuHeap_->Free(spuAddress_);
    cHeap::free(partitionWork_);
    *this = {};
}
