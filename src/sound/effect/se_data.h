// `cSeData`, one bank block: it reads a bank, sends its samples on their way, and registers its tables with the driver.
// `Snd` owns the 52 blocks.
#pragma once

#include "sound/effect/bank_format.h"
#include "sound/effect/spu_trans.h"
#include "sound/music/stream_table.h"
#include "sound/sound_file.h"
#include "sound/sound_ids.h"

class cSpuHeap;

// In the order in which they are filled.
inline constexpr std::array<eSeBlk, 12> kEnemySeBlocks = {eSeBlk{1},  eSeBlk{7},  eSeBlk{8},  eSeBlk{9},
                                                          eSeBlk{10}, eSeBlk{11}, eSeBlk{12}, eSeBlk{13},
                                                          eSeBlk{16}, eSeBlk{17}, eSeBlk{18}, eSeBlk{19}};

class cSeData {
public:
    static constexpr s32 kNoBank = -1;
    static constexpr s32 kFileBankId = 0x7fffffff;  // take the id from the file

    // These answer whether the load is under way. The first two refuse a block that is in use.
    bool LoadName(eSeBlk block, const char* name);
    bool LoadId(eSeBlk block, s32 id);
    // The image stays the caller's, and must last until the block is free.
    bool SetMem(eSeBlk block, Bytes image, s32 id);

    void Move();
    // Frees the block once the driver is done with it.
    void SetRelease();
    // Frees it now, and silences what it still plays.
    void Free();

    bool IsAlive() const { return state_ == State::Alive; }
    bool isFree() const { return state_ == State::Free; }
    bool isReleasing() const { return state_ == State::Releasing; }
    bool holds(Bytes image) const { return image_ == image; }
    bool usesHeap(const cSpuHeap& heap) const { return spuHeap_ == &heap; }
    s32 bankId() const { return bankId_; }

private:
    enum class State : u32 { Free, Loading, Alive, Releasing };

    enum class LoadBit : u32 {
        ReadStarted = 0x1,
        HeaderChecked = 0x2,
        PartitionStarted = 0x4,
        PartitionLoaded = 0x8,
        IopQueued = 0x10,
        SpuQueued = 0x20,
        Registered = 0x40,
        Trimmed = 0x80,

        Complete = 0x7f,
    };

    void begin(eSeBlk block, s32 id);
    void moveLoading();
    bool checkHeader();
    bool bindTables();
    void startPartition();
    void queueCopies();
    void giveUp();
    void finishLoad();
    Bytes directory() const;
    Bytes waveforms() const;
    bool isDriverUsingIt() const;
    bool areCopiesDone() const;

    State state_ = State::Free;
    Flags<LoadBit> load_;
    cHeap* fileHeap_ = nullptr;
    cSpuHeap* spuHeap_ = nullptr;
    SoundFile file_;  // empty when the image is the caller's
    Bytes image_;
    BankHeader header_;
    Bytes soundTable_;
    StreamTable streamTable_;
    u32 iopAddress_ = 0;
    u32 spuAddress_ = 0;
    void* partitionWork_ = nullptr;
    s32 partition_ = -1;
    eSeBlk block_ = eSeBlk::None;
    cSpuTrans::Ticket iopTicket_ = 0;
    cSpuTrans::Ticket spuTicket_ = 0;
    s32 bankId_ = kNoBank;
};
