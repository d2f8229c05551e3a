/*
 * Compares the lookups behind the main enemy with literal numbers: the row of a kind, its
 * alternative kind, motion words and move sets, and then the steps that two riders' action setters
 * choose. No object is spawned and no frame is played; the riders are plain locals. A deliberate
 * change to a table therefore has to be repeated here.
 */
#include "enemy/em00/em00.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em6b.h"
#include "gtest/gtest.h"

namespace {

TEST(Em00Kinds, EveryKindHasItsOwnRow) {
    EXPECT_EQ(Em00Kinds::kAll.size(), 84u);
    for (const eObjId kind : Em00Kinds::kAll) {
        // A kind without a row would come back as kNoObjId, as 0x212 does below, so comparing the
        // row's own kind catches both a missing row and a misplaced one.
        EXPECT_EQ(em00Kind(kind).kind, kind);
    }
    EXPECT_EQ(em00Kind(0x212).kind, kNoObjId);
    u32 ids = 0;
    // Walks the 128 ids from 0x200 to 0x27f; the total also exposes a stray id that no single
    // lookup would show.
    for (s32 id = 0x200; id < 0x280; ++id) {
        ids += Em00Kinds::kObjIds.has(id) ? 1 : 0;
    }
    EXPECT_EQ(ids, Em00Kinds::kObjIdCount);
}

TEST(Em00Kinds, RowsCarryTheNumbersOfTheirLists) {
    struct Case {
        eObjId kind;
        u8 sway, air, dodge, powerUp, block, counter;
        f32 scale;
        Em00Gauge gauge;
        s8 radar;
        bool tough, noLost;
    };
    // Filled by position, so the order must follow Case: 0x204 reads as sway 3, air 2, dodge 3,
    // powerUp 2, block 1, counter 2. Two swapped u8 values would still compile.
    const Case cases[] = {
        {0x200, 1, 1, 1, 1, 1, 1, 0, Em00Gauge::Plain, 3, false, false},
        {0x202, 0, 1, 1, 1, 1, 1, 0, Em00Gauge::Plain, 3, false, false},
        {0x204, 3, 2, 3, 2, 1, 2, 1.2f, Em00Gauge::Plain, 3, true, false},
        {0x208, 3, 2, 0, 2, 1, 0, 1.0f, Em00Gauge::MiddleBoss, 3, true, true},
        {0x20c, 2, 2, 0, 2, 1, 0, 1.0f, Em00Gauge::Plain, 3, false, false},
        {0x21a, 1, 1, 0, 1, 1, 0, 0, Em00Gauge::Plain, 3, false, false},
        {0x21f, 2, 2, 2, 2, 1, 2, 1.0f, Em00Gauge::MiddleBoss, 6, true, false},
        {0x221, 3, 1, 0, 1, 1, 0, 1.2f, Em00Gauge::Helper, 5, false, false},
        {0x227, 2, 2, 2, 2, 1, 2, 1.2f, Em00Gauge::Plain, 3, false, false},
        {0x26a, 0, 0, 0, 2, 0, 0, 20, Em00Gauge::LargeBoss, 6, true, false},
        {0x270, 0, 0, 0, 1, 0, 0, 1.0f, Em00Gauge::MiddleBoss, 6, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind);
        const Em00KindRow& row = em00Kind(c.kind);
        EXPECT_EQ(row.swayType, c.sway);
        EXPECT_EQ(row.airRecoverType, c.air);
        EXPECT_EQ(row.dodgeType, c.dodge);
        EXPECT_EQ(row.powerUpType, c.powerUp);
        EXPECT_EQ(row.blockType, c.block);
        EXPECT_EQ(row.counterType, c.counter);
        EXPECT_FLOAT_EQ(row.scale, c.scale);
        EXPECT_EQ(row.gauge, c.gauge);
        EXPECT_EQ(row.radar, c.radar);
        EXPECT_EQ(row.tough, c.tough);
        EXPECT_EQ(row.noLost, c.noLost);
    }
    EXPECT_EQ(em00Kind(0x20b).effectId, 99);
    EXPECT_EQ(em00Kind(0x209).effectId, 0x61);
    EXPECT_EQ(em00Kind(0x22d).effectId, 0x72);
    EXPECT_EQ(em00Kind(0x243).effectId, 0x9a);
    EXPECT_EQ(em00Kind(0x220).effectId, 0);
    EXPECT_EQ(em00AltKind(0x200), 0x227);
    EXPECT_EQ(em00AltKind(0x249), 0x24e);
    // A kind with no alternative gets itself back.
    EXPECT_EQ(em00AltKind(0x20c), 0x20c);
}

TEST(Em00Motions, EntriesWordsAndTheHerosHoldMotions) {
    EXPECT_EQ(Em00Entry(476).motion, 477u);
    EXPECT_EQ(Em00Entry(476).sequence, 478u);
    EXPECT_EQ(Em00Word(830, true).sequence, 832u);
    EXPECT_EQ(em00MoveSet(0x210).run, 846u);
    EXPECT_EQ(em00MoveSet(0x252).idle, 2363u);
    EXPECT_EQ(em00MoveSet(0x200).idle, 38u);
    // The flag can select a different word for one type: 9 gives 512 with true and 516 with false.
    EXPECT_EQ(em00PlMotionWord(EM00_PLMOT_TYPE{9}, true), 512u);
    EXPECT_EQ(em00PlMotionWord(EM00_PLMOT_TYPE{9}, false), 516u);
    EXPECT_EQ(em00PlMotionWord(EM00_PLMOT_TYPE{33}, false), 1051u);
    EXPECT_EQ(em00PlMotionWord(EM00_PLMOT_TYPE{87}, true), 2849u);
    EXPECT_EQ(em00PlMotionWord(EM00_PLMOT_TYPE{88}, true), 800u);
}

TEST(Em00Riders, SettersMapTheirTypesToSteps) {
    cEm63 gunner;
    gunner.setAct06(4);
    EXPECT_EQ(gunner.action.number(), 6);
    EXPECT_EQ(gunner.step.number(), 2);
    EXPECT_EQ(gunner.subStep.number(), 1);
    gunner.setAct08(3);
    EXPECT_EQ(gunner.step.number(), 6);
    // The same rider is reused, so this 0 must have been written by setAct07; the call before left
    // step at 6.
    gunner.setAct07(3);
    EXPECT_EQ(gunner.step.number(), 0);
    cEm6b shooter;
    shooter.setAct17(0x102);
    EXPECT_EQ(shooter.step.number(), 4);
    shooter.setAct03(1, 7);
    EXPECT_EQ(shooter.step.number(), 2);
    // The second argument arrives unchanged as the sub-step, while the first, 1, is mapped to step
    // 2.
    EXPECT_EQ(shooter.subStep.number(), 7);
}

}  // namespace
