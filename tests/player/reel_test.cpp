/*
 * Checks the command roulette in two layers: which commands buildCommandList offers, and what the
 * chosen or directly started moves then do to the hero, his items and his target. The fixture
 * supplies a hero at the origin, the list as plain numbers, and a locked target at a chosen
 * distance. Tests then write reelChoice or call start, and play frames until he stands again.
 * Language, debug switches and the CoreSave progress are global state, so a test sets what it
 * depends on before it builds a list or starts a move.
 */
#include "player/reel.h"
#include "core/sys.h"
#include "enemy/creature/em3f.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "support/fight_test.h"

namespace {

using testing::ElementsAreArray;

class Reel : public FightTest {
protected:
    // Sys outlives the test, so a language or debug switch left set here would change the lists of
    // whichever test runs next.
    ~Reel() override {
        Sys.language = Language::UsEnglish;
        Sys.debug = {};
    }

    void standAt() {
        hero->reset();
        hero->setPos({});
        hero->rot = {};
        play(2);
    }

    // Appends to `disabled` without clearing it, entry for entry with the returned commands, so a
    // caller that reuses the vector has to empty it first.
    std::vector<s32> listed(std::vector<bool>* disabled = nullptr) {
        std::array<COMMAND_LIST, kMaxReelList> list{};
        const u32 count = buildCommandList(*hero, list);
        std::vector<s32> commands;
        for (u32 i = 0; i < count; ++i) {
            commands.push_back(list[i].command);
            if (disabled) {
                disabled->push_back(list[i].disabled != 0);
            }
        }
        return commands;
    }

    cEmBase* targetAt(f32 distance) {
        cEmBase* target = spawn({.kind = 0x2a5, .pos = {0, 0, distance}, .angle = kPi, .variant = 0x2a2});
        // The lock is written straight into the hero, so no frames are spent on acquiring it.
        hero->lockTarget = target;
        hero->lockTimer = 200;
        return target;
    }
};

// Both rows differ in language, costume and level together. The second gains commands 15, 24 and
// two entries of 11, and loses 6, which makes 31 entries against 28.
TEST_F(Reel, ListsWhatLanguageCostumeAndLevelAllowInStoredOrder) {
    const struct {
        Language language;
        u8 costume;
        s32 level;
        std::vector<s32> commands;
    } cases[] = {
        {Language::UsEnglish, 0, 1, {1,  26, 2,  27, 3,  7, 18, 19, 20, 21, 22, 14, 29, 13,
                                     16, 0,  25, 4,  12, 5, 23, 28, 10, 8,  17, 30, 6,  9}},
        {Language::Japanese, 1, 3, {1, 26, 2, 27, 3,  7, 18, 19, 20, 21, 22, 14, 29, 13, 16, 11,
                                    0, 25, 4, 15, 12, 5, 23, 28, 10, 8,  17, 30, 9,  11, 24}},
    };
    // With this switch the whole list comes in a fixed order that can be compared element by
    // element; without it, the next test gets six commands.
    Sys.debug.debug.set(DebugFlag::EndlessPower);
    for (const auto& [language, costume, level, commands] : cases) {
        Sys.language = language;
        CoreSave.initCostumeNo(costume);
        CoreSave.setGameLevel(level);
        EXPECT_THAT(listed(), ElementsAreArray(commands)) << "costume " << +costume;
    }
}

TEST_F(Reel, ShufflesTheEquippedGroupsAndGreysWhatNeedsATarget) {
    std::vector<bool> disabled;
    std::vector<s32> commands = listed(&disabled);
    EXPECT_THAT(commands, testing::UnorderedElementsAre(1, 2, 3, 7, 14, 23)) << "command 11 is Japanese";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Without a target only 14 and 23 stay selectable.
        EXPECT_EQ(disabled[i], commands[i] != 14 && commands[i] != 23) << "command " << commands[i];
    }

    targetAt(3);
    disabled.clear();
    listed(&disabled);
    EXPECT_THAT(disabled, testing::Each(false));
}

TEST_F(Reel, OpensNoRouletteWithNothingToList) {
    CoreSave.record->reelSlot.fill(kNoCommand);
    EXPECT_EQ(hero->setCommandReel(), nullptr);
    // Started directly, past the refusal above, the action still has to find its own way back to
    // standing, and no item may be spent.
    hero->start(PlAction::Reel);
    EXPECT_TRUE(playUntil([&] { return hero->isIn(PlAction::Stand); }, 900));
    EXPECT_EQ(CoreSave.getKyrItemNum(), 2);
}

TEST_F(Reel, AGatedChoiceWaitsUntilTheTargetIsNearAndPlacesHim) {
    cEmBase* target = targetAt(7.5f);
    // The choice is written once and stays pending: nothing happens at 7.5, and the move starts on
    // the first frame after the target comes to 6.9.
    hero->reelChoice = 1;
    play(3);
    EXPECT_TRUE(hero->isIn(PlAction::Stand));
    target->setPos({0, 0, 6.9f});
    play(1);
    ASSERT_TRUE(hero->isIn(PlAction::FirstReelMove));
    EXPECT_GT(hero->mutekiTimer, 25);
    // Height is left out, as only the distance along the ground is placed.
    const cVec apart = *hero->pos - *target->pos;
    EXPECT_NEAR(std::hypot(apart.x, apart.z), 2.5f, 0.3f);

    // The main enemy's command never starts on anything else.
    standAt();
    // Guards the premise: at distance 1 range cannot be what holds the command back, so the
    // target's class must be.
    ASSERT_STRNE(targetAt(1)->className, "cEm00");
    hero->reelChoice = 25;
    play(5);
    EXPECT_TRUE(hero->isIn(PlAction::Stand));
}

TEST_F(Reel, TheMovesChargeTheirItemsAndHealAsTheirRowsSay) {
    const struct {
        u8 action, sub;
        s16 vital;
        s32 itemsLeft;
        s16 vitalAfter;
    } cases[] = {
        {26, 0, 100, 2, 100},                    // charged at contact, and nothing is touched
        {25, 0, 100, 1, 100},                    // charged at set-up
        {40, 0, 100, 0, 100},                    // full health heals nothing, but costs
        {40, 0, 50, 0, 80},   {41, 0, 8, 2, 1},  // the summons costs 10 hit points, never the last
    };
    // Each row begins with exactly two items, so itemsLeft 1 means one was charged. In the last
    // row 8 - 10 would be -2, and the hero is left with 1.
    for (const auto& [action, sub, vital, itemsLeft, vitalAfter] : cases) {
        standAt();
        CoreSave.clearKyrItem();
        CoreSave.addKyrItem(1);
        CoreSave.addKyrItem(1);
        hero->vital = vital;
        hero->start(PlAction{action}, sub);
        EXPECT_TRUE(playUntil([&] { return hero->isIn(PlAction::Stand); }, 900)) << "move " << +action;
        EXPECT_EQ(CoreSave.getKyrItemNum(), itemsLeft) << "move " << +action;
        EXPECT_EQ(hero->vital, vitalAfter) << "move " << +action;
    }
}

// Move 38 is started directly here: its roulette command is carried out only on a main enemy, never on a riding
// target.
TEST_F(Reel, TheStunningMoveReachesARidingTargetsOwnerAndNothingWithoutOne) {
    // The would-be owner stands in the same place in both passes; only the parent link differs, so
    // a stun in the second pass would mean the move had reached him by nearness.
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned" : "alone");
        standAt();
        cEmBase* owner = spawn({.kind = 0x201, .pos = {0, 0, 2}, .angle = kPi, .variant = 0x200});
        ASSERT_NE(owner, nullptr);
        auto* mount = dynamic_cast<cEm3f*>(spawn({.kind = cEm3f::kKind, .pos = {0, 1, 1.5f}, .variant = cEm3f::kKind}));
        ASSERT_NE(mount, nullptr);
        if (owned) {
            mount->setParent(owner, 0, {});
        }
        play(1);
        hero->lockTarget = mount;
        hero->lockTimer = 200;
        hero->start(PlAction{38});
        bool stunned = false;
        EXPECT_TRUE(playUntil(
            [&] {
                // Latched on every frame, because the owner may have left this state by the time
                // the hero stands.
                stunned |= owner->mode == 1 && owner->action == 6;
                return hero->isIn(PlAction::Stand);
            },
            900));
        EXPECT_EQ(stunned, owned);
        g_EmManage.ReleaseEmAll();
        play(1);
    }
}

}  // namespace
