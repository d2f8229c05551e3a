// The stage map, on the sample disc's layout.

#include <map>
#include <string>

#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "support/program.h"
#include "ui/subscreen/sub_scr_test.h"

namespace {

class StageMap : public SubScrTest {
protected:
    static cSubScrMap& map() { return SubScr->map; }
    static void open(u8 param, u8 flags = 0x11) {
        SubScr->SubScrOn(eSubScrId::Map, param, flags);
        frameUntil(running);
    }
};

TEST(StageMapRules, RouteNamesAndNextStages) {
    const cVec start = cSubScrMap::Route(0);
    EXPECT_FLOAT_EQ(start.x, 102);
    EXPECT_FLOAT_EQ(start.y, 276);
    const cVec end = cSubScrMap::Route(15);
    EXPECT_FLOAT_EQ(end.x, 454);
    EXPECT_FLOAT_EQ(end.y, 57);
    EXPECT_FLOAT_EQ(cSubScrMap::Route(15.5f).x, 0);

    EXPECT_EQ(cSubScrMap::AreaName(0x102), 0x2025);
    EXPECT_EQ(cSubScrMap::AreaName(0x005), 0x20a3);
    EXPECT_EQ(cSubScrMap::AreaName(0x8ff), 0x20a3);
}

// The chart's title names the room by its stage and its number within the stage: two rooms of the sample story must
// not share a name's message, as its hall of figures once did the works' by standing in room 0x110.
TEST(StageMapRules, EveryStoryRoomHasANameOfItsOwn) {
    std::map<u16, u16> roomByName;
    for (const auto& [path, bytes] : sampleFiles()) {
        // "st1/r104.dat" and the like: a stage's room, by its number in hex.
        const bool stageRoom = path.size() == 12 && path.starts_with("st") && path[2] >= '1' && path[2] <= '8' &&
                               path.substr(3, 2) == "/r" && path.ends_with(".dat");
        if (!stageRoom) {
            continue;
        }
        const auto number = static_cast<u16>(std::stoul(path.substr(5, 3), nullptr, 16));
        const auto [at, added] = roomByName.emplace(cSubScrMap::AreaName(number), number);
        EXPECT_TRUE(added) << std::hex << "rooms 0x" << number << " and 0x" << at->second << " share a name";
    }
    EXPECT_GT(roomByName.size(), 10u);
}

TEST_F(StageMap, TheNextStageFollowsTheClears) {
    EXPECT_EQ(cSubScrMap::NextStageRoom(0x123), 0x123);
    CoreSave.setClearStage(1);
    EXPECT_EQ(cSubScrMap::NextStageRoom(0), 0x200);
    CoreSave.setClearStage(7);
    EXPECT_EQ(cSubScrMap::NextStageRoom(0), 0x802);
    CoreSave.setClearStage(8);
    EXPECT_EQ(cSubScrMap::NextStageRoom(0), 0x806);
}

TEST_F(StageMap, AsAViewerCancelGoesBackSilentlyAndTheMenuKeyCloses) {
    SubScr->SubScrOn(eSubScrId::Menu, 0, 0);
    frameUntil(running);
    SubScr->menu.request = RequestOf(eSubScrId::Map);
    frameUntil([] { return SubScr->curId == RequestOf(eSubScrId::Map) && running(); });
    EXPECT_FLOAT_EQ(map().getIDWork(base::toNumber(MapId::Marker))->localX, kMapStagePoints[1].x);
    picture("map_viewer");
    frame(Key::Cancel);
    EXPECT_EQ(map().request, sub_scr_request::kBack);
    frameUntil([] { return SubScr->curId == RequestOf(eSubScrId::Menu) && running(); });
}

// The pale rule of the choice panel's top edge, across the panel, on the 512 by 448 screen: where the save row shows,
// its plate's edge stands above it; without it, nothing does.
int topEdgeOfTheChoices(const Picture& shown) {
    int pale = 0;
    for (int y = 194; y < 202; ++y) {
        for (int x = 346; x < 490; x += 2) {
            const u32 pixel = shown.at(x, y);
            const int r = pixel & 0xff;
            const int g = pixel >> 8 & 0xff;
            const int b = pixel >> 16 & 0xff;
            pale += r > 140 && g > 120 && r > b + 30;
        }
    }
    return pale;
}

TEST_F(StageMap, AtADoorTheChoiceLeadsOnToTheCasinoOrToASave) {
    Door.pending.room = 0x102;
    open(2);
    EXPECT_GT(topEdgeOfTheChoices(picture("map_at_door")), 40) << "the save row's plate";
    EXPECT_EQ(map().item, 0);
    frame(Key::Down);
    frame(Key::Down);
    frame(Key::Decide);
    EXPECT_EQ(map().destRoom, cSubScrMap::kToReturnPoint);
    EXPECT_EQ(map().returnPoint, 1);
    frameUntil(idle);

    Sys.gameFlags.set(GameFlag::SaveLoaded);
    open(2);
    EXPECT_EQ(map().item, 2) << "kept";
    EXPECT_EQ(topEdgeOfTheChoices(picture("map_at_door_loaded")), 0) << "no empty plate where the save row was";
    frame(Key::Down);
    frame(Key::Down);
    EXPECT_EQ(map().item, 1) << "the save row is passed over";
    frame(Key::Decide);
    EXPECT_EQ(map().destRoom, 0x102);
    frameUntil(idle);
    Sys.gameFlags.clear(GameFlag::SaveLoaded);
}

TEST_F(StageMap, AfterAStageTheMarkerTravelsToTheNext) {
    CoreSave.setClearStage(1);
    open(1);
    const f32 before = map().getIDWork(base::toNumber(MapId::Marker))->localX;
    EXPECT_FLOAT_EQ(before, cSubScrMap::Route(0).x);
    frames(130);
    picture("map_after_stage");
    EXPECT_TRUE(map().choiceShown);
    EXPECT_FLOAT_EQ(map().markerX, cSubScrMap::Route(1).x);
    EXPECT_EQ(map().destRoom, 0x200);
    frame(Key::Decide);
    EXPECT_EQ(map().request, sub_scr_request::kSave);
    EXPECT_EQ(map().destRoom, cSubScrMap::kNoDestination);
}

}  // namespace
