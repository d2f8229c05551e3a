/*
 * Keeps object packages in holders, from the disc read until their memory is freed. Loading finds
 * or fills a holder and sleeps until the data has arrived, and callers then take and drop
 * references. When a count falls to 0, the holder is not freed at once: repeated calls of move()
 * step it through its waiting states first. Permanent packages have a negative count and stay out
 * of the counting. The object id outlasts the data, so that isUnload can answer.
 */
#include "core/disc/data_manager.h"

#include <ranges>

#include "core/disc/file_names.h"
#include "core/memory/heap.h"
#include "core/task/task.h"
#include "sound/snd.h"

namespace {

struct IdPair {
    eObjId id;
    eObjId other;
};

constexpr IdPair kAlternativeSounds[] = {
    {0x200, 0x227}, {0x203, 0x22a}, {0x204, 0x22b}, {0x21a, 0x22c}, {0x21b, 0x22d}, {0x21d, 0x22e},
    {0x21e, 0x22f}, {0x225, 0x24d}, {0x240, 0x24a}, {0x242, 0x243}, {0x249, 0x24e},
};

// Kinds that also need the sounds of others.
constexpr IdPair kExtraSounds[] = {
    {0x264, 0x263}, {0x278, 0x20f}, {0x211, 0x200}, {0x211, 0x203}, {0x211, 0x227}, {0x211, 0x22a},
};

constexpr eObjId kFirstSoundKind = 0x200;
constexpr eObjId kLastSoundKind = 0x2fe;

eObjId alternativeSound(eObjId kind) {
    const IdPair* row = std::ranges::find(kAlternativeSounds, kind, &IdPair::id);
    return row != std::end(kAlternativeSounds) ? row->other : kind;
}

bool isSilentHere(eObjId kind) {
    return Sys.currentRoom == 0x504 && (kind == 0x250 || kind == 0x251);
}

void sleepUntilLoaded(cDataHolder& holder) {
    while (!holder.isLoadEnd()) {
        TaskSleep(1);
    }
}

// Room objects share these with the resident files, one a kind: the test rooms hold one of each kind.
std::array<cDataHolder, 128> objectHolders;
std::array<cDataHolder, 32> enemyHolders;

}  // namespace

cDataManager g_DataManager(objectHolders);
cDataManager g_EmdManager(enemyHolders);

s32 GetDataIdFromObjId(eObjId id) {
    constexpr s32 kMark = 0x40000000;
    // An id that passes keeps its value under the mark: 0x211 would become 0x40000211, still
    // positive and so distinct from kNoDataId.
    const bool hasFile = id != 0 && KindOf(id) != ObjKind::Effect && KindOf(id) <= ObjKind::Event;
    return hasFile ? id | kMark : kNoDataId;
}

bool cDataHolder::isLoadEnd() {
    if (reading_ && !Dvd.isFinished(readId_)) {
        return false;
    }
    // Cleared before the sound blocks are checked, so the package counts as loaded while its
    // sounds may still be on their way.
    reading_ = false;
    if (!std::ranges::all_of(soundBlocks(), [](eSeBlk block) { return Snd.IsSeLoadEnd(block); })) {
        return false;
    }
    state_ = State::Loaded;
    return true;
}

void cDataHolder::addReference() {
    // The comparison adds 1 or 0: a count of 2 becomes 3, while kPermanent stays at -100.
    references_ += references_ >= 0;
    state_ = State::Referenced;
}

void cDataHolder::addSoundBlock(eObjId kind) {
    // Kinds outside the range, and blocks beyond the tenth, are dropped without telling the
    // caller.
    if (kind < kFirstSoundKind || kind > kLastSoundKind || soundBlockCount_ == soundBlocks_.size()) {
        return;
    }
    if (const eSeBlk block = Snd.EmSeLoad(kind); block != eSeBlk::None) {
        soundBlocks_[soundBlockCount_++] = block;
    }
}

void cDataHolder::returnSoundBlocks() {
    for (const eSeBlk block : soundBlocks()) {
        // Set only when there is a block to return. From then on a holder without references is
        // neither in use nor free: `find` passes it by, so a new load of the id takes another
        // holder, and `findFree` cannot hand it out until `free` resets it.
        returningSound_ = true;
        Snd.SeBlkRelease(block);
    }
    soundBlockCount_ = 0;
}

void cDataHolder::release(bool force) {
    // Without force, 2 becomes 1, while 0 and kPermanent stay as they are. Force brings even a
    // permanent package to 0.
    references_ = force ? 0 : references_ - (references_ > 0);
    if (references_ != 0) {
        state_ = State::Referenced;
        return;
    }
    returnSoundBlocks();
    state_ = State::Wait1;
}

void cDataHolder::move() {
    switch (state_) {
        case State::Loading: isLoadEnd(); break;
        // After the last release, the first move gives Wait2, the second ReleasePending, and the
        // third is the earliest that can free the data. A reference taken meanwhile ends the wait.
        case State::Wait1: state_ = State::Wait2; break;
        case State::Wait2: state_ = State::ReleasePending; break;
        case State::ReleasePending:
            if (references_ == 0 &&
                std::ranges::all_of(soundBlocks(), [](eSeBlk block) { return Snd.IsSeBlkFree(block); })) {
                soundBlockCount_ = 0;
                free();
            }
            break;
        default: break;
    }
}

// The object id stays, so that `isUnload` can tell that its data has gone.
void cDataHolder::free() {
    // The read fills `data_`, so it is cancelled before that memory goes back to the heap.
    if (reading_) {
        Dvd.Cancel(readId_);
    }
    // Only packages read by `loadWait` are owned; one given to `regist` stays with its caller.
    if (ownsData_) {
        cHeap::free(data_.data());
    }
    returnSoundBlocks();
    const eObjId id = objId_;
    systemInit();
    objId_ = id;
    state_ = State::Released;
}

void cDataManager::systemInit(cHeap* heap) {
    defaultHeap = heap;
    resetHolders();
}

void cDataManager::resetHolders() {
    std::ranges::for_each(holders, &cDataHolder::systemInit);
}

cDataHolder* cDataManager::find(eObjId id) const {
    for (cDataHolder& holder : holders | std::views::reverse) {
        if (holder.inUse() && holder.objId_ == id) {
            return &holder;
        }
    }
    return nullptr;
}

cDataHolder* cDataManager::findFree() const {
    const auto found = std::ranges::find_if(holders, &cDataHolder::isFree);
    return found != holders.end() ? &*found : nullptr;
}

Bytes cDataManager::loadWait(eObjId id, cHeap& heap, bool reference) {
    if (cDataHolder* holder = find(id)) {
        if (holder->reading_) {  // for another task
            sleepUntilLoaded(*holder);
        }
        holder->addReference();
        return holder->data_;
    }
    cDataHolder* holder = findFree();
    Bytes data;
    // The holder is left untouched until the read is accepted, so a failure keeps its old id for
    // `isUnload`.
    const eDvdId read = holder ? Dvd.ReadAlloc(FileNameFromObjId(id), &data, heap) : eDvdId::None;
    if (read == eDvdId::None) {
        return {};
    }
    holder->systemInit();
    holder->state_ = cDataHolder::State::Loading;
    holder->objId_ = id;
    holder->data_ = data;
    holder->ownsData_ = true;
    holder->readId_ = read;
    holder->reading_ = true;
    // The fields are set before this sleep because other tasks run during it: one that asks for
    // the same id finds this holder and waits, instead of starting a second read.
    sleepUntilLoaded(*holder);
    if (reference) {
        holder->addReference();
    } else {
        holder->references_ = cDataHolder::kPermanent;
    }
    return holder->data_;
}

bool cDataManager::loadSubWait(eObjId id, eObjId soundId, u32 flags) {
    const bool alternative = (flags & kAlternativeSound) != 0;
    cDataHolder* holder = find(id);
    if (!holder) {
        return alternative;
    }
    const eObjId kind = alternative ? alternativeSound(soundId) : soundId;
    if (isSilentHere(kind)) {
        return true;
    }
    holder->addSoundBlock(kind);
    for (const IdPair& row : kExtraSounds) {
        // Goes by the package id, not the sound kind: 0x211 asks for the blocks of 0x200, 0x203,
        // 0x227 and 0x22a too.
        if (row.id == id) {
            holder->addSoundBlock(row.other);
        }
    }
    sleepUntilLoaded(*holder);
    return true;
}

bool cDataManager::regist(eObjId id, Bytes data) {
    // Comes first, so that a live holder of this id is emptied and can be taken again even when no
    // other is free.
    unload(id);
    cDataHolder* holder = findFree();
    if (!holder) {
        return false;
    }
    holder->systemInit();
    holder->state_ = cDataHolder::State::Loaded;
    holder->objId_ = id;
    holder->data_ = data;
    holder->references_ = cDataHolder::kPermanent;
    return true;
}

bool cDataManager::isLoadEnd(eObjId id) {
    cDataHolder* holder = find(id);
    return holder && holder->isLoadEnd();
}

// The address is known once the read has started, so an answer does not prove that the data has
// arrived; `isLoadEnd` tells that.
Bytes cDataManager::seeDataAddress(eObjId id) const {
    const cDataHolder* holder = find(id);
    return holder ? holder->data_ : Bytes();
}

Bytes cDataManager::getDataAddress(eObjId id) {
    cDataHolder* holder = find(id);
    if (!holder) {
        return {};
    }
    holder->addReference();
    return holder->data_;
}

void cDataManager::release(eObjId id, bool force) {
    for (cDataHolder& holder : holders) {
        if (holder.objId_ == id) {
            holder.release(force);
        }
    }
}

bool cDataManager::unload(eObjId id) {
    cDataHolder* holder = find(id);
    if (holder) {
        holder->systemInit();
    }
    return holder != nullptr;
}

bool cDataManager::isUnload(eObjId id) const {
    // Also true for an id that no holder has.
    return std::ranges::all_of(holders, [id](const cDataHolder& holder) {
        return holder.objId_ != id || holder.state_ == cDataHolder::State::Released;
    });
}

void cDataManager::move() {
    std::ranges::for_each(holders | std::views::reverse, &cDataHolder::move);
}

void cDataManager::clear() {
    for (cDataHolder& holder : holders | std::views::reverse) {
        // Frees at once, without the waiting states, and passes over the negative counts of
        // permanent packages.
        if (holder.references_ >= 0) {
            holder.free();
        }
    }
}
