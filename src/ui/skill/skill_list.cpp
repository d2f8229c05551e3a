/*
 * Filters the technique records against the levels in CoreSave and keeps the result as a list of
 * record numbers. `initialize` picks and checks the table and must succeed before the rest is of
 * use; after that `buildList` refills the list and `sortList` orders it as a separate step.
 * Functions with List in their name take a position in that list, the others a technique number,
 * which is also the index of its record.
 */
#include "ui/skill/skill_list.h"

#include "core/package.h"
#include "core/sys.h"
#include "platform/kernel/log.h"
#include "scenario/progress/core_save.h"

cSkillList SkillList;

namespace {

// No shop deals in these.
constexpr PL_SKILL kHiddenSkills[] = {26, 32, 92, 93};

u32 tableEntry() {
    // The demo flag and any language but Japanese come first, so the debug table is reached only
    // in Japanese without that flag.
    if (Sys.debug.has(TestFlag::ShowDemo) || Sys.language != Language::Japanese) {
        return kCoreBinOverseasSkills;
    }
    return Sys.debug.has(BootFlag::DebugStart) ? kCoreBinDebugSkills : kCoreBinJapaneseSkills;
}

bool isTraded(const SkillRecord& record, PL_SKILL skill) {
    return std::ranges::count(kHiddenSkills, skill) == 0 && !record.attributes.has(SkillAttr::Granted);
}

bool isOffered(const SkillRecord& record) {
    // A nonzero getClearNum lifts the stage condition for every record, but not the prerequisite.
    const bool reached = record.stage == 0 || CoreSave.ckClearStage(record.stage) || CoreSave.getClearNum() != 0;
    return reached && (record.prerequisite == SkillRecord::kNoPrerequisite ||
                       CoreSave.getSkill(record.prerequisite) != cSkillList::kNotOwned);
}

bool isInCategory(const SkillRecord& record, SkillFilter filter) {
    if (filter < SkillFilter::OwnedFirstCategory || filter > SkillFilter::OwnedLastCategory) {
        return false;
    }
    const s32 category = base::toNumber(filter) - base::toNumber(SkillFilter::OwnedFirstCategory);
    // Category 0 tests 0x8 and category 9 tests 0x1000. The range check above keeps the shift from
    // being negative.
    return record.attributes.has(static_cast<SkillAttr>(base::toNumber(SkillAttr::FirstCategory) << category));
}

bool passes(SkillFilter filter, const SkillRecord& record, PL_SKILL skill) {
    const s8 level = CoreSave.getSkill(skill);
    const bool owned = level >= cSkillList::kOwned;
    switch (filter) {
        case SkillFilter::Owned: return owned;
        // Ownership is not tested, so a technique already bought stays in this list.
        case SkillFilter::ForSale: return isTraded(record, skill) && isOffered(record);
        case SkillFilter::Sellable: return isTraded(record, skill) && owned && level <= cSkillList::kNew;
        case SkillFilter::OwnedSpecial: return owned && record.attributes.has(SkillAttr::Special);
        case SkillFilter::OwnedPlain: return owned && !record.attributes.has(SkillAttr::Special);
        default: return owned && isInCategory(record, filter);
    }
}

}  // namespace

bool cSkillList::initialize() {
    *this = {};
    const Bytes table = PackageEntry(Sys.coreBin, tableEntry());
    const auto header = table.tryRead<SkillTableHeader>();
    if (!header || header->magic != SkillTableHeader::kMagic) {
        return false;
    }
    records = table.array<SkillRecord>(sizeof *header, std::min(header->count, kMaxRecords));
    if (records.empty()) {
        platform::logBadData(table, "skill table");
        return false;
    }
    // This has to precede `sortList`, which reads the key.
    if (header->version == 1) {
        records[0].sortKey = records[0].technique;
    }
    buildList(SkillFilter::Owned);
    sortList();
    return true;
}

void cSkillList::buildList(SkillFilter filter) {
    listLength = 0;
    for (PL_SKILL skill = 0; skill < std::ssize(records); ++skill) {
        // Granted techniques are written to CoreSave whatever the filter, and before it is
        // applied, so they already count as owned in this pass.
        if (records[skill].attributes.has(SkillAttr::Granted) && CoreSave.getSkill(skill) == kNotOwned) {
            CoreSave.setSkill(skill, kOwned);
        }
        if (passes(filter, records[skill], skill)) {
            list[listLength++] = static_cast<u8>(skill);
        }
    }
}

// Equal keys stay in record order.
void cSkillList::sortList() {
    // The number is part of the key because this sort is not stable by itself: keys 5, 3, 5 for
    // records 0, 1, 2 give 1, 0, 2.
    std::ranges::sort(list.begin(), list.begin() + listLength, {},
                      [this](u8 number) { return std::pair(records[number].sortKey, number); });
}

const SkillRecord* cSkillList::getRecord(s32 number) const {
    return number >= 0 && number < std::ssize(records) ? &records[number] : nullptr;
}

void cSkillList::setSkill(PL_SKILL skill, s8 level) {
    if (!records.empty()) {
        CoreSave.setSkill(skill, level);
    }
}

const SkillRecord* cSkillList::getListRecord(s32 position) const {
    return inList(position) ? getRecord(list[position]) : nullptr;
}

s8 cSkillList::getListLevel(s32 position) const {
    return inList(position) ? CoreSave.getSkill(list[position]) : 0;
}

void cSkillList::setListSeen(s32 position) {
    // Other levels are left alone, so looking at an entry cannot change a level that is not new.
    if (isListNew(position)) {
        setListLevel(position, kOwned);
    }
}

void cSkillList::setListLevel(s32 position, s8 level) {
    if (inList(position)) {
        // Only the saved level changes. An entry that no longer passes the filter stays listed
        // until the next `buildList`.
        CoreSave.setSkill(list[position], level);
    }
}
