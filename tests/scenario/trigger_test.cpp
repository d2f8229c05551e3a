/*
 * Puts trigger areas, action prompts and doors into a room and checks what they do as the hero
 * walks about and presses buttons. A test writes its records into the package or sets units and
 * prompts up by hand, then reads the outcome from the managers, the pending jump or the recorded
 * masks. Within a frame moveAt runs before move, so what a trigger fires can take effect in that
 * same frame. Several checks depend on the exact frame, so a frames call more or less changes what
 * they prove.
 */
#include "disc/formats/jump_writer.h"
#include "disc/formats/trigger_writer.h"
#include "game/game.h"
#include "scenario/door/door.h"
#include "scenario/door/room_jump.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/scenario.h"
#include "scenario/scenario_fixture.h"
#include "scenario/trigger/trigger_manager.h"
#include "support/level.h"
#include "ui/cockpit/cockpit.h"

namespace {

using namespace disc;
using enum eAreaTrgType;
using testing::ElementsAre;

const cArea kHere = boxArea({}, 4, 4);
constexpr cVec kAway{50, 0, 0};
constexpr auto kCircle = Key::Circle | Key::Action;

std::vector<u8> firedMasks;

void recordMask() {
    // Works only as a script that a trigger has started, because it reads the mask of the task
    // that is running now.
    firedMasks.push_back(g_Sce->taskInfo[g_Sce->taskMgr.currentIndex].triggerMask.word());
}

TriggerRecord withData(TriggerRecord record, const auto& data) {
    record.setData(data);
    return record;
}

class TriggerTest : public ScenarioTest {
protected:
    TriggerTest() { firedMasks.clear(); }

    void enterWith(const std::vector<TriggerRecord>& triggers, RoomId room = 0x102) {
        package.add("SCA", writeTriggers(triggers));
        enterRoom(room);
    }

    static std::optional<eActType> shownPrompt() {
        const cCockActButton& button = Cockpit->actButton;
        // The labels run in step with the action types: 0x3011 is type 0 and 0x3013 is type 2.
        return button.shown ? std::optional(static_cast<eActType>(button.label - 0x3011)) : std::nullopt;
    }
};

TEST_F(TriggerTest, EachConditionFiresAtItsMoment) {
    // The hero enters, stays, presses the button and leaves.
    const std::pair<Flags<eAreaTrgType>, std::vector<u8>> cases[] = {
        {Inside, {0x11, 0x01, 0x07, 0x21}},
        {Enter, {0x11}},
        {Leave, {0x21}},
        {Pressed, {0x07}},
        {Inside | Once, {0x11}},
    };
    // Each case starts from an empty package, so no trigger of an earlier case is left. The
    // entering frame adds 0x10, the press 0x06 and the leaving frame 0x20, each on top of 0x01,
    // which gives 0x11, 0x01, 0x07 and 0x21. The last frame outside fires nothing.
    for (const auto& [when, masks] : cases) {
        package = {};
        firedMasks.clear();
        enterWith({scriptTrigger(3, kHere, when)});
        g_SceAt.AtDataSet_exec(3, -1, recordMask);
        walkTo({});
        frames(1);
        press(kCircle);
        walkTo(kAway);
        frames(1);
        EXPECT_EQ(firedMasks, masks) << int{when.word()};
    }
}

TEST_F(TriggerTest, FlagsMarkersMasksAndBlocksTakeEffect) {
    DrawMaskTriggerData mask;
    mask.hiddenGroups.set(33);
    using Scope = FlagTriggerData::Scope;
    enterWith({
        withData(trigger(eSceAt_id::Flag, 0, kHere, Enter), FlagTriggerData{Scope::Room, 1, 40}),
        withData(trigger(eSceAt_id::Flag, 1, kHere, Enter), FlagTriggerData{Scope::Progress, 1, 33}),
        withData(trigger(eSceAt_id::Flag, 2, kHere, Enter), FlagTriggerData{Scope::Progress, 1, 64}),
        trigger(eSceAt_id::Marker, 3, kHere),
        withData(trigger(eSceAt_id::DrawMask, 4, kHere, Inside), mask),
        withData(trigger(eSceAt_id::Block, 5, kHere), BlockTriggerData{.block = {9}, .enterValue = 1, .leaveValue = 2}),
    });
    walkTo({});
    EXPECT_TRUE(Sys.roomBits.has(40));
    // Progress flags count from the top bit of a word: 33 is the second bit of the second word,
    // 0x40000000. Flag 64 leaves no mark in it.
    EXPECT_EQ(CoreSave.record->gameFlag2, 0x40000000u);
    EXPECT_EQ(g_SceAt.published.marker, g_SceAt.getUnit(3));
    EXPECT_TRUE(g_SceAt.ckObjDisp(32));
    EXPECT_EQ(g_SceAt.published.blockValue, 1);

    Sys.eventFlags.set(EventFlag::Running);
    frames(1);
    EXPECT_EQ(g_SceAt.published.marker, nullptr) << "only masks and blocks run during an event";
    EXPECT_FALSE(g_SceAt.ckObjDisp(33));
    EXPECT_EQ(g_SceAt.published.block.value().block[0], 9);

    walkTo(kAway);
    // The block takes its leaveValue in the very frame in which the hero is gone from the area.
    EXPECT_EQ(g_SceAt.published.blockValue, 2);
    EXPECT_TRUE(g_SceAt.isHit(5, eScehitType::Left));
    frames(1);
    EXPECT_TRUE(g_SceAt.ckObjDisp(33));
}

TEST_F(TriggerTest, TheHeroAndTheEnemiesFindAreasByKind) {
    enterWith({targetTrigger(eSceAt_id::JumpPoint, 0, kHere, {1, 2, 3}, kHalfPi),
               targetTrigger(eSceAt_id::Target, 1, kHere, {4, 5, 6}), targetTrigger(eSceAt_id::Spot, 2, kHere, {}),
               trigger(eSceAt_id::Pull, 3, roundArea({1, 0, 0}, 2))});
    cVec point;
    f32 value = 0;
    ASSERT_TRUE(g_SceAt.getJumpPointHit({}, &point, &value));
    EXPECT_THAT(point, IsAt({1, 2, 3}));
    EXPECT_FLOAT_EQ(value, kHalfPi);
    ASSERT_TRUE(g_SceAt.SearchUnitKind12({}, &point, &value));
    // For a pull area the answers are its centre and its radius, here x 1 and 2.
    EXPECT_EQ(std::pair(point.x, value), std::pair(1.0f, 2.0f));
    EXPECT_TRUE(g_SceAt.getHitPosOfId0b({}, &point));
    EXPECT_FALSE(g_SceAt.getHitPosOfId0b(kAway, &point));

    g_SceAt.SetDisable(1);
    g_SceAt.SetDisable(2);
    // The 0b lookup passes over disabled areas, while the 0d lookup still finds one although both
    // have been disabled.
    EXPECT_FALSE(g_SceAt.getHitPosOfId0b({}, &point));
    EXPECT_TRUE(g_SceAt.getHitPosOfId0d({}, &point));
}

TEST_F(TriggerTest, AMessagePromptFreezesTheGameUntilItHasBeenRead) {
    enterWith({messageTrigger(0, kHere, 5), trigger(eSceAt_id::Check, 1, boxArea(kAway, 4, 4))});
    walkTo(kAway);
    press(kCircle);
    // No function is set on this trigger; isHit reports the press all the same.
    EXPECT_TRUE(g_SceAt.isHit(1, eScehitType::Fired));

    walkTo({});
    frames(1);  // the prompt that he has left lasts one frame more
    // This frame is run by hand: frames would clear the pad at its end, and the used-up press has
    // to be seen between moveAt and move.
    Sys.pad.key.keysPressed = kCircle | Key::Decide;
    g_Sce->moveAt();
    EXPECT_TRUE(Sys.pad.key.keysPressed.none()) << "the prompt uses the press up";
    g_Sce->move();
    EXPECT_EQ(g_Sce->messNo, 0x1005);
    EXPECT_TRUE(Sys.objFlags.has(StopFlag::Hero));
    g_Sce->endMess();
    frames(1);
    EXPECT_TRUE(Sys.objFlags.none());
}

TEST_F(TriggerTest, AOneShotPromptDisablesItselfAndFollowsItsObject) {
    enterWith({});
    auto* const cart = ObjHeap.create<Dummy>();
    // A quarter turn takes the local 0, 0, 5 to 5, 0, 0, and with the cart at x 10 the area lies
    // at 15, 0, 0. The other unit has no object, so the same numbers put it at 0, 0, 5, away from
    // the hero.
    MtxInitRotY(cart->worldMatrix, kHalfPi);
    cart->setPos({10, 0, 0});
    cSceAtUnit onCart;
    cSceAtUnit other;
    for (cSceAtUnit* unit : {&onCart, &other}) {
        unit->AtInit(eSceAt_id::Task, {}, Prompt | Once, eActType::Check);
        unit->AreaSet({0, 0, 5}, 2, 2, eAreaType::Quad);
        g_SceAt.addUnitData(unit, 8, unit == &onCart ? cart : nullptr);
        cSceAtManager::AtDataSet_exec(unit, -1, recordMask);
    }
    walkTo({15, 0, 0});
    press(kCircle);
    EXPECT_THAT(firedMasks, ElementsAre(0x08));
    EXPECT_FALSE(onCart.isEnabled());
    EXPECT_TRUE(other.isEnabled());

    cart->markReleased();
    // Once its object is gone the area is nowhere: neither where it last was nor at its
    // untransformed local place.
    EXPECT_FALSE(onCart.contains({15, 1, 0}) || onCart.contains({0, 1, 5}));
}

TEST_F(TriggerTest, TheBestPromptThatTheHeroAllowsWins) {
    enterWith({});
    int opened = 0;
    // An offer lasts for one frame, so the door has to be offered again before each press.
    const auto offerDoor = [&] {
        g_ActBtn.set(
            4, eActType::Door, eActBtnType::Circle, [](void* count) { ++*static_cast<int*>(count); }, &opened);
    };
    g_ActBtn.set(4, eActType::Check, eActBtnType::Circle, nullptr, nullptr);
    offerDoor();
    // Priority 15 would beat 4, but an offer of type None does not count.
    g_ActBtn.set(15, eActType::None, eActBtnType::Circle, nullptr, nullptr);
    press(Key::Circle);
    EXPECT_EQ(opened, 1) << "of two with one priority the newer wins";

    g_ActBtn.set(11, eActType::Struggle, eActBtnType::Struggle, nullptr, nullptr);
    offerDoor();
    press(Key::Circle);
    EXPECT_EQ(shownPrompt(), eActType::Struggle);

    g_ActBtn.setCommandList(15, hero->worldMatrix, nullptr, 0)->setExit();
    offerDoor();
    press(Key::Circle);
    EXPECT_EQ(opened, 2) << "a list given up leaves the prompts below it";

    hero->mode = PlMode::Damage;
    offerDoor();
    press(Key::Circle);
    EXPECT_EQ(shownPrompt(), std::nullopt);
    EXPECT_EQ(opened, 2);
}

TEST_F(TriggerTest, ADoorIsOfferedToAHeroWhoFacesIt) {
    package.add("JMP",
                writeJumps({{.room = 0x102, .entry = 0},
                            {.at = {{0, 0, 10}, kHalfPi}, .room = 0x100, .arrival = {{1, 0, 2}, 1}, .entry = 3}}));
    enterRoom(0x102);
    EXPECT_EQ(g_SceAt.getJumpPointAt(0), nullptr) << "it only marks where the hero arrives";

    // The hero stands at the door but looks the opposite way, half a turn from its heading.
    walkTo({0, 0, 10}, -kHalfPi);
    frames(1);
    EXPECT_EQ(shownPrompt(), std::nullopt);
    walkTo({0, 0, 10}, kHalfPi);
    press(kCircle);
    // With the press these make 30 frames, and the game is still in the room; by frame 32 it is
    // releasing it.
    frames(29);
    EXPECT_EQ(Game.state, cGame::State::GameLoop);
    frames(2);
    EXPECT_EQ(Game.state, cGame::State::RoomRelease);
    EXPECT_EQ(std::pair(Sys.nextRoom, Sys.nextDoor), std::pair(RoomId{0x100}, u8{3}));
    EXPECT_THAT(Sys.nextPos, IsAt({1, 0, 2}));
    EXPECT_FALSE(Sys.eventFlags.has(EventFlag::SubScreenOpen)) << "a room's exits pass the map";
}

TEST_F(TriggerTest, AJumpWithinTheRoomMovesTheHeroAndThawsTheGame) {
    package.add("JMP", writeJumps({{.room = 0x102, .arrival = {{7, 0, 0}}, .entry = 1}}));
    enterRoom(0x102);
    bool exitRan = false;
    cSceAtManager::SetDoorFunc(
        g_SceAt.getJumpPointAt(0), [](void* ran) { *static_cast<bool*>(ran) = true; }, &exitRan);
    // The record names no place for its area, which therefore lies at the origin.
    walkTo({});
    press(kCircle);
    frames(31 + 17);  // out and back in
    EXPECT_THAT(*hero->pos, IsAt({7, 0, 0}));
    EXPECT_TRUE(exitRan);
    EXPECT_THAT((std::array{Sys.objFlags.word(), Sys.objFlags2.word(), Sys.eventFlags.word()}), testing::Each(0));
    EXPECT_EQ(Game.state, cGame::State::GameLoop);
}

TEST_F(TriggerTest, AJumpByIndexPassesOnlyTheLowByteOfItsFlags) {
    package.add("JMP", writeJumps({{.room = 0x100, .arrival = {{1, 0, 2}}, .entry = 1}}));
    enterRoom(0x102);
    // Of 0x80000102 only 0x02 stays: the top bit and the 0x100 are dropped.
    cScenario::beginRoomJump(u8{0}, 0, Flags<JumpFlag>::fromWord(0x8000'0102), false);
    EXPECT_EQ(Door.pending.flags.word(), 0x02u);
}

TEST_F(TriggerTest, FilesAreReadByteForByteAndBadRecordsAreLeftOut) {
    // A header of 16 bytes, then three records of 156. Only record 0 is usable: record 1 is
    // refused for the 14 in its byte 53 and record 2 for the 16 in its byte 57.
    Blob chunk(16 + 3 * 156);
    chunk[5] = 1;  // version 0x100
    chunk[6] = 3;
    for (u8 number = 0; number < 3; ++number) {
        u8* const record = &chunk[16 + number * 156];
        record[52] = 1;
        record[53] = number == 1 ? 14 : 1;
        record[54] = number;
        record[57] = number == 2 ? 16 : 0;
        record[121] = 6;
    }
    package.add("SCI", chunk);
    package.add("JMP", {200, 0, 0, 0, 1, 2, 3});  // it promises 200 records
    enterRoom(0x102);
    ASSERT_NE(g_SceAt.getUnit(0x100), nullptr);
    // Byte 121 holds the jump's index, 6. Units from the SCI chunk are numbered from 0x100 up, so
    // record 0 is unit 0x100.
    EXPECT_EQ(g_SceAt.getJumpPointAt(6), g_SceAt.getUnit(0x100));
    EXPECT_FALSE(g_SceAt.getUnit(0x101) || g_SceAt.getUnit(0x102) || g_SceAt.getUnit(0xffff));
    EXPECT_FALSE(g_SceAt.SetDisable(0x100)) << "the room has no SCA chunk";

    // Little-endian: byte 8 holds 20, where the entries begin, bytes 16 and 17 the room 0x102 and
    // byte 18 its two entries.
    Blob table{1, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x01, 2, 0};
    // The 48 bytes hold the first entry whole, but not the second.
    table.resize(20 + 48);
    EXPECT_TRUE(std::ranges::equal(table, writeRoomJumpTable({{0x102, {{}, {}}}}) | std::views::take(table.size())));
    // The table has the yaw in degrees and getEntry answers in radians, so 90 becomes half pi.
    Bytes(table).write(20 + 12, 90.0f);
    EXPECT_FLOAT_EQ(cRoomJump(table).getEntry(0x102, 0).value().yaw, kHalfPi);
    EXPECT_FALSE(cRoomJump(table).getEntry(0x102, 1)) << "cut off";
}

}  // namespace
