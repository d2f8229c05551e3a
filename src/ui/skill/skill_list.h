// `SkillList`: the menus' view of the hero's skills. It filters and sorts the records of the skill table, and reads and
// writes their levels in the progress record.
#pragma once

#include <array>
#include <span>

#include "player/skill_table.h"
#include "ui/skill/skill_format.h"

enum class SkillFilter : s32 {
    Owned = 0,
    ForSale = 1,
    Sellable = 2,
    OwnedSpecial = 5,
    OwnedPlain = 6,
    OwnedFirstCategory = 7,
    OwnedLastCategory = 16,
};

class cSkillList {
public:
    // Levels
    static constexpr s8 kNotOwned = -1;
    static constexpr s8 kOwned = 0;
    static constexpr s8 kNew = 1;

    // Picks the table and lists the owned skills. Without a table, nothing below has any effect.
    bool initialize();
    // Also grants the skills that the hero has from the start.
    void buildList(SkillFilter filter);
    void sortList();

    const SkillRecord* getRecord(s32 number) const;
    void setSkill(PL_SKILL skill, s8 level);

    // By position in the list. Outside it they answer null or 0, and change nothing.
    s32 getListNum() const { return listLength; }
    const SkillRecord* getListRecord(s32 position) const;
    s8 getListLevel(s32 position) const;
    bool isListNew(s32 position) const { return getListLevel(position) == kNew; }
    void setListSeen(s32 position);
    void setListLevel(s32 position, s8 level);
    void removeList(s32 position) { setListLevel(position, kNotOwned); }

private:
    static constexpr u32 kMaxRecords = 128;

    bool inList(s32 position) const { return position >= 0 && position < listLength; }

    std::span<SkillRecord> records;
    s32 listLength = 0;
    std::array<u8, kMaxRecords> list{};  // record numbers
};

extern cSkillList SkillList;
