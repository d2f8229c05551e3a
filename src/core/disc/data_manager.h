// `cDataManager`: a cache of object data packages by object id. It counts references, loads an enemy kind's sound
// blocks with its package, and frees both a few frames after the last reference has gone, when no packet can point into
// them.
#pragma once

#include <array>

#include "base/flags.h"
#include "core/disc/dvd.h"
#include "object/obj_id.h"
#include "sound/sound_ids.h"

inline constexpr s32 kNoDataId = -1;

// Only objects with a data id have a file (see `FileNameFromObjId`).
s32 GetDataIdFromObjId(eObjId id);

class cDataHolder {
public:
    enum class State { Free, Loading, Loaded, Referenced, Wait1, Wait2, ReleasePending, Released };

    // Forgets what it holds, and frees nothing.
    void systemInit() { *this = {}; }

    // True once the package and its sound blocks are in memory; the state then becomes Loaded.
    bool isLoadEnd();

    State state() const { return state_; }

private:
    friend class cDataManager;

    static constexpr s32 kPermanent = -100;

    bool inUse() const { return references_ != 0 || (data_ && !returningSound_); }
    bool isLoaded() const { return inUse() && data_ && !reading_; }
    bool isFree() const { return !inUse() && !returningSound_; }
    std::span<const eSeBlk> soundBlocks() const { return std::span(soundBlocks_).first(soundBlockCount_); }
    void addReference();
    void addSoundBlock(eObjId kind);
    void returnSoundBlocks();
    void release(bool force);
    void move();
    void free();

    State state_ = State::Free;
    s32 references_ = 0;
    bool reading_ = false;
    bool returningSound_ = false;
    bool ownsData_ = false;
    Bytes data_;
    eDvdId readId_ = eDvdId::None;
    eObjId objId_ = kNoObjId;
    u32 soundBlockCount_ = 0;
    std::array<eSeBlk, 10> soundBlocks_{};
};

class cDataManager {
public:
    // A flag of `loadSubWait`: takes the alternative voice where the kind has one.
    static constexpr u32 kAlternativeSound = 0x1;

    explicit cDataManager(std::span<cDataHolder> holders) : holders(holders) {}

    void systemInit(cHeap* heap);
    // Forgets every package, permanent ones too, and frees nothing.
    void resetHolders();

    // These two sleep the calling task. Without `reference` the package is permanent.
    Bytes loadWait(eObjId id, cHeap& heap, bool reference);
    // Adds the sound blocks of enemy kind `soundId` to the holder of `id`.
    bool loadSubWait(eObjId id, eObjId soundId, u32 flags);

    // Makes a package that the caller owns permanent. False when no holder is free.
    bool regist(eObjId id, Bytes data);

    bool isLoadEnd(eObjId id);
    Bytes seeDataAddress(eObjId id) const;
    // Takes a reference.
    Bytes getDataAddress(eObjId id);
    void release(eObjId id, bool force = false);

    // Forgets the id at once, and frees nothing.
    bool unload(eObjId id);
    bool isUnload(eObjId id) const;

    // The packages that are in memory, in holder order; kNoObjId past the last.
    s32 getLoadedNum() const { return static_cast<s32>(std::ranges::count_if(holders, &cDataHolder::isLoaded)); }
    eObjId getLoadedObjId(s32 index) const {
        for (const cDataHolder& holder : holders) {
            if (holder.isLoaded() && index-- == 0) {
                return holder.objId_;
            }
        }
        return kNoObjId;
    }

    void move();
    // Frees all that is not permanent.
    void clear();

    std::span<cDataHolder> holders;
    cHeap* defaultHeap = nullptr;

private:
    cDataHolder* find(eObjId id) const;
    cDataHolder* findFree() const;
};

extern cDataManager g_DataManager;  // for the object factory
extern cDataManager g_EmdManager;   // for the room's enemy kinds
