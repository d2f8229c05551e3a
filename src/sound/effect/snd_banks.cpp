// The sound manager's bank blocks, and which of them serves an enemy.
#include "core/sys.h"
#include "enemy/em_base.h"
#include "platform/kernel/log.h"
#include "sound/effect/enemy_bank_groups.h"
#include "sound/effect/se_misses.h"
#include "sound/snd.h"

namespace {

// Both ends count: `EmSeLoad` takes kinds 0x200 to 0x2fe, and already refuses 0x2ff.
constexpr s32 kFirstEnemyKind = 0x200;
constexpr s32 kLastEnemyKind = 0x2fe;

// The order of `kEnemySeBlocks` decides between several matches. Without a match the answer is
// `None`.
template <typename Test>
eSeBlk findEnemyBlock(Test test) {
    const auto found = std::ranges::find_if(kEnemySeBlocks, test);
    return found != kEnemySeBlocks.end() ? *found : eSeBlk::None;
}

template <typename Test>
eSeBlk findMemoryBlock(Test test) {
    for (s32 block = base::toNumber(eSeBlk::FirstMemory); block < kSeBlockCount; ++block) {
        if (test(eSeBlk{block})) {
            return eSeBlk{block};
        }
    }
    return eSeBlk::None;
}

}  // namespace

cSeData* cSnd::GetSeData(eSeBlk block) {
    return IsSeBlock(block) ? &banks_[base::toNumber(block)] : nullptr;
}

const cSeData* cSnd::bank(eSeBlk block) const {
    return IsSeBlock(block) ? &banks_[base::toNumber(block)] : nullptr;
}

bool cSnd::isBankAlive(eSeBlk block) const {
    return IsSeBlock(block) && bank(block)->IsAlive();
}

bool cSnd::SeDataLoadName(eSeBlk block, const char* name) {
    return IsSeBlock(block) && GetSeData(block)->LoadName(block, name);
}

bool cSnd::SeDataLoadId(eSeBlk block, s32 id) {
    return IsSeBlock(block) && GetSeData(block)->LoadId(block, id);
}

// An image that a live memory block already holds is not set again: that block is the answer, so
// two callers can share it. Otherwise the first free block takes the image, and `None` comes back
// when no block is free or `SetMem` fails.
eSeBlk cSnd::SeDataSet(Bytes image) {
    const eSeBlk known = findMemoryBlock([&](eSeBlk block) { return isBankAlive(block) && bank(block)->holds(image); });
    if (known != eSeBlk::None) {
        return known;
    }
    const eSeBlk block = findMemoryBlock([this](eSeBlk candidate) { return bank(candidate)->isFree(); });
    return IsSeBlock(block) && GetSeData(block)->SetMem(block, image, cSeData::kFileBankId) ? block : eSeBlk::None;
}

void cSnd::SeBlkFree(eSeBlk block) {
    if (IsSeBlock(block)) {
        // Drops just the requests that have not started. `moveRequests` frees the others once the
        // bank is no longer alive.
        dropRequests(block, false);
        GetSeData(block)->SetRelease();
    }
}

bool cSnd::IsSeLoadEnd(eSeBlk block) const {
    // A free block counts as ended, and so does a value that is no block, so a wait on a load that
    // never began does not hang.
    return !IsSeBlock(block) || bank(block)->isFree() || bank(block)->IsAlive();
}

s32 cSnd::EmSeBankId(s32 kind) {
    return EnemyBankIdOfKind(kind);
}

eSeBlk cSnd::EmSeCheck(s32 kind) const {
    const s32 id = EmSeBankId(kind);
    return findEnemyBlock([&](eSeBlk block) { return isBankAlive(block) && bank(block)->bankId() == id; });
}

// Answers a block only when this call began the load. `None` also stands for a bank that is
// already there or on its way, so it is not in itself a failure.
eSeBlk cSnd::EmSeLoad(s32 kind) {
    if (Sys.eventFlags.has(EventFlag::Scene) || kind < kFirstEnemyKind || kind > kLastEnemyKind) {
        return eSeBlk::None;
    }
    const s32 id = EmSeBankId(kind);
    // A bank that is being released does not count, so the same id can be loaded into another
    // block meanwhile.
    const auto hasIt = [&](eSeBlk block) { return bank(block)->bankId() == id && !bank(block)->isReleasing(); };
    if (findEnemyBlock(hasIt) != eSeBlk::None) {
        return eSeBlk::None;
    }
    const eSeBlk block = findEnemyBlock([this](eSeBlk candidate) { return bank(candidate)->isFree(); });
    if (!IsSeBlock(block) || SeDataLoadId(block, id)) {
        return block;
    }
    // One mark for each low byte of the id keeps repeated attempts from filling the log: 0x212 is
    // logged once, as em12.
    if (const u32 number = id & 0xff; !loggedEnemyBanks_.has(number)) {
        loggedEnemyBanks_.set(number);
        platform::log("se/em%02x.ses: cannot be loaded", number);
    }
    return eSeBlk::None;
}

s32 enemyBankIdOf(const cObj& object) {
    const auto* enemy = dynamic_cast<const cEmBase*>(&object);
    const s32 mapped = enemy ? cSnd::EmSeBankId(enemy->kind) : 0;
    return mapped > 0 ? mapped : object.objId;
}

eSeBlk cSnd::enemyBlockOf(const cObj* object) const {
    if (!object) {
        return eSeBlk::Enemy;
    }
    const s32 id = enemyBankIdOf(*object);
    eSeBlk last = eSeBlk::Enemy;
    // There is no early exit, so the last match wins. The bank need not be alive: a request for
    // one that is still loading gets its block, and `request` then notes the miss.
    for (const eSeBlk block : kEnemySeBlocks) {
        last = bank(block)->bankId() == id ? block : last;
    }
    return last;
}
