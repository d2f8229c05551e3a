/*
 * Loads small skill tables into a cSkillList and checks which records each filter lists, in what
 * order, and how it handles bad input. The table comes from the core package, but ownership lives
 * in CoreSave, which is shared; the fixture resets it so that each test starts with no skills. A
 * list is built, then sorted, and its positions are valid until the next build.
 */
#include "ui/skill/skill_list.h"

#include <gmock/gmock.h>

#include "disc/formats/package_writer.h"
#include "disc/formats/skill_writer.h"
#include "scenario/progress/core_save.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkillListTest : public GameTest {
protected:
    SkillListTest() { CoreSave.systemInit(); }

    // Installs the table as the core package's "SLD" entry, where initialize() looks for it, and
    // answers whether it was accepted.
    bool load(const disc::Blob& overseasTable) {
        Sys.coreBin = loadBlob(disc::PackageWriter().set(6, "SLD", overseasTable).build());
        return list.initialize();
    }

    // By price, which the tests use as a name.
    std::vector<s32> listed(SkillFilter filter) {
        list.buildList(filter);
        list.sortList();
        std::vector<s32> prices;
        for (s32 i = 0; i < list.getListNum(); ++i) {
            prices.push_back(list.getListRecord(i)->price);
        }
        return prices;
    }

    cSkillList list;
};

TEST_F(SkillListTest, FiltersAndSortsTheRecords) {
    ASSERT_TRUE(load(disc::writeSkillTable({
        {.price = 0, .attributes = SkillAttr::Granted | SkillAttr::Special, .sortKey = 5},
        {.price = 1, .attributes = SkillAttr{0x1000}, .sortKey = 5},
        {.price = 2, .stage = 3, .sortKey = 1},
        {.price = 3, .sortKey = 2, .prerequisite = 1},
    })));
    EXPECT_THAT(listed(SkillFilter::Owned), ElementsAre(0));
    // Record 0 is granted and so owned already, record 2 is held back by its stage, and record 3
    // needs skill 1.
    EXPECT_THAT(listed(SkillFilter::ForSale), ElementsAre(1));
    EXPECT_THAT(listed(SkillFilter::OwnedPlain), IsEmpty());

    list.setSkill(1, cSkillList::kNew);
    CoreSave.setClearNum(1);
    // Ordered by sort key: 1, 2, 5. Owning skill 1 opens record 3, and skill 1 itself stays on the
    // list.
    EXPECT_THAT(listed(SkillFilter::ForSale), ElementsAre(2, 3, 1));
    EXPECT_THAT(listed(SkillFilter::Owned), ElementsAre(0, 1));
    EXPECT_THAT(listed(SkillFilter::OwnedSpecial), ElementsAre(0));
    EXPECT_THAT(listed(SkillFilter::OwnedLastCategory), ElementsAre(1));
    EXPECT_THAT(listed(SkillFilter::Sellable), ElementsAre(1));

    // Positions now refer to the list built last, Sellable, whose only entry is skill 1. That
    // makes -1 and 1 the nearest positions outside it.
    EXPECT_TRUE(list.isListNew(0));
    list.setListSeen(0);
    for (const s32 outside : {-1, 1}) {
        list.removeList(outside);
        EXPECT_FALSE(list.getListRecord(outside));
    }
    // Seeing the entry took skill 1 from new to 0, and the calls outside the list changed neither
    // skill.
    EXPECT_EQ(std::pair(CoreSave.getSkill(0), CoreSave.getSkill(1)), (std::pair<s8, s8>(0, 0)));
}

TEST_F(SkillListTest, ReadsHandWrittenBytesAndRefusesBadOnes) {
    disc::Blob table{'S', 'L', 'D', 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // A header of 12 bytes and one record of 36. The price is at the record's start, the
    // attributes at 12 and the sort key at 24.
    table.resize(12 + 36);
    table[12] = 77;
    table[12 + 12] = 1;
    table[12 + 24] = 9;
    ASSERT_TRUE(load(table));
    EXPECT_THAT(listed(SkillFilter::Owned), ElementsAre(77));
    EXPECT_EQ(list.getRecord(0)->sortKey, 9);

    // The count now claims 100 records where the bytes hold one, so the table is refused. The list
    // then has no record 5, and setting it leaves the save alone.
    table[8] = 100;
    EXPECT_FALSE(load(table));
    list.setSkill(5, cSkillList::kNew);
    EXPECT_EQ(CoreSave.getSkill(5), cSkillList::kNotOwned);
}

}  // namespace
