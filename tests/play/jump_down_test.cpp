// The hero's jump down a ledge, in the rooms of the sample disc: offered at the yard terrace's edge, where the ground
// lies below, and not at the sparring hall's low wall, which stands on level ground.
#include "player/pl00.h"
#include "rooms/r103.h"
#include "scenario/scenario.h"
#include "support/whole_game.h"

namespace {

constexpr RoomId kYard = 0x100;

struct Edge {
    const char* name;
    RoomId room;
    cVec stand;  // within reach of the edge, facing it
    f32 yaw;
    bool jumps;
    f32 landing;  // the height at which he then stands
};

const Edge kEdges[] = {
    {"terrace", kYard, {-6.6f, 1.2f, 8}, kHalfPi, true, 0},
    {"low wall's end", sparringHall::kRoom, {7.3f, 0, -1.8f}, kHalfPi, false, 0},
    {"low wall's side", sparringHall::kRoom, {12, 0, -2.6f}, 0, false, 0},
};

TEST(JumpDown, OnlyWhereTheFloorLiesBelow) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (const Edge& edge : kEdges) {
            SCOPED_TRACE(edge.name);
            game.enterRoom(edge.room, edge.stand, edge.yaw);
            game.run(10);
            cScenario::moveObjPos(Sys.player, edge.stand.x, edge.stand.y, edge.stand.z, edge.yaw);
            game.run(5);
            game.tap(Button::Circle);
            bool jumped = false;
            f32 lowest = Sys.player->pos->y;
            for (int frame = 0; frame < 120; ++frame) {
                game.run(1);
                jumped |= Sys.player->isIn(PlAction::JumpDown);
                lowest = std::min(lowest, Sys.player->pos->y);
            }
            EXPECT_EQ(jumped, edge.jumps);
            EXPECT_NEAR(Sys.player->pos->y, edge.landing, 0.05f);
            EXPECT_GT(lowest, edge.landing - 0.2f) << "never below the floor";
        }
    });
}

}  // namespace
