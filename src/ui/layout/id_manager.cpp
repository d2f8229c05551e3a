/*
 * Keeps two tables for each package slot and a pool of elements that is handed out in consecutive
 * runs. `block` records the runs in order of allocation and `workNum` is the sum of their counts,
 * so a run can only be removed from the end. Lookups by slot and allocation are independent:
 * registering a package allocates nothing.
 */
#include "ui/layout/id_manager.h"

#include "core/disc/dvd.h"
#include "core/package.h"
#include "core/sys.h"

cIDManager IDManager;
cIDManager* IDSys = &IDManager;

namespace {

constexpr const char* kLanguageSuffixes[kLanguageCount] = {nullptr, "US", "EN", "FR", "GE", "IT", "SP", "KO"};

// Writes the path of the language's own file, and tells whether the disc has it.
bool tryLanguage(cIDManager::FileName& dest, const char* name, Language language) {
    if (const char* suffix = kLanguageSuffixes[base::toNumber(language)]) {
        // The suffix "FR" and the name "shop" give "id/local/FR/shop_FR.idd". The path is written
        // even when the disc lacks the file.
        std::snprintf(dest.data(), dest.size(), "id/local/%s/%s_%s.idd", suffix, name, suffix);
    } else {
        std::snprintf(dest.data(), dest.size(), "id/%s.idd", name);
    }
    return Dvd.FileExist(dest.data());
}

}  // namespace

void cIDManager::systemInit(Bytes package) {
    while (blockNum != 0) {
        dropLastBlock();
    }
    // This must come before the system package is registered, since it empties that slot too.
    clearIDData();
    setIDData(eIdData::System, package);
}

void cIDManager::setIDData(eIdData slot, Bytes package) {
    if (base::toNumber(slot) < kIdDataCount) {
        data[base::toNumber(slot)] = {SearchData(package, "TBL", 0), SearchData(package, "TBL", 1)};
    }
}

cIDManager::Tables cIDManager::tablesOf(eIdData slot) const {
    return base::toNumber(slot) < kIdDataCount ? data[base::toNumber(slot)] : Tables{};
}

Bytes cIDManager::getLayoutAddr(eIdData slot, u32 index) const {
    return PackageWord(tablesOf(slot).layout, index);
}

Bytes cIDManager::getTexAddr(eIdData slot, u32 index) const {
    const Bytes table = tablesOf(slot).texture;
    // With 10 entries, 10 is still valid, while 0 and 11 give the default.
    if (index == 0 || index > PackageCount(table)) {
        return PackageEntry(Sys.coreBin, kCoreBinDefaultTexture);
    }
    return PackageWord(table, index);
}

cIDWork* cIDManager::allocWork(s32 count, eIdData owner, eIdNo no) {
    // A refused request changes nothing. kMaxRun is the largest count that the s8 in Block can
    // hold; with 600 elements in use, 40 more fit and 41 do not.
    if (count < 1 || count > kMaxRun || count > kWorkCount - workNum || blockNum == kBlockCount) {
        return nullptr;
    }
    cIDWork* first = &work[workNum];
    block[blockNum++] = {.owner = owner, .no = no, .first = first, .count = static_cast<s8>(count)};
    workNum += count;
    std::fill_n(first, count, cIDWork{});
    return first;
}

// The elements are blanked, so that a layout which outlives its run refers to no package.
void cIDManager::dropLastBlock() {
    const Block& last = block[--blockNum];
    std::fill_n(last.first, last.count, cIDWork{});
    workNum -= last.count;
}

bool cIDManager::freeWork(const cIDWork* first, eIdData owner) {
    if (blockNum == 0 || block[blockNum - 1].owner != owner || block[blockNum - 1].first != first) {
        return false;
    }
    dropLastBlock();
    return true;
}

bool cIDManager::compactWork() {
    const auto isSystem = [](const Block& run) { return run.owner == eIdData::System; };
    // System runs must all come first. Owners System, System, Arena lose the last run; System,
    // Arena, System is refused and left as it is.
    if (blockNum == 0 || !std::is_partitioned(block.begin(), block.begin() + blockNum, isSystem)) {
        return false;
    }
    while (blockNum != 0 && !isSystem(block[blockNum - 1])) {
        dropLastBlock();
    }
    return true;
}

bool cIDManager::getLocalFileName(FileName& dest, const char* name, s8 language) {
    const s32 number = language == kCurrentLanguage ? base::toNumber(Sys.language) : language;
    dest = {};
    if (number < 0 || number >= kLanguageCount) {
        return false;
    }
    if (tryLanguage(dest, name, static_cast<Language>(number))) {
        return true;
    }
    // When the Japanese file itself was asked for and is absent, `dest` ends up with its path
    // again, even if the US English one exists. Otherwise Japanese is the last resort.
    if (!tryLanguage(dest, name, Language::UsEnglish) || number == base::toNumber(Language::Japanese)) {
        tryLanguage(dest, name, Language::Japanese);
    }
    return false;
}
