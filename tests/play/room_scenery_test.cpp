// Every piece of scenery of each sample room is placed when the room starts: the room's count of scenery objects holds
// them all, so that none of them goes missing from the picture without a word. And a camera that looks over the walls
// of a room open to the sky sees the town beyond, not the ground ending on the sky.
#include <fnmatch.h>

#include "core/package.h"
#include "object/model/model_data.h"
#include "render/scroll_array.h"
#include "support/whole_game.h"

namespace {

std::vector<RoomId> sampleRooms() {
    std::vector<RoomId> rooms;
    for (const auto& stage : std::filesystem::directory_iterator(buildFolder() / "disc-files")) {
        if (fnmatch("st?", stage.path().filename().c_str(), 0) != 0) {
            continue;
        }
        for (const auto& file : std::filesystem::directory_iterator(stage.path())) {
            unsigned room = 0;
            if (std::sscanf(file.path().filename().c_str(), "r%3x.dat", &room) == 1) {
                rooms.push_back(static_cast<RoomId>(room));
            }
        }
    }
    std::ranges::sort(rooms);
    return rooms;
}

u32 sceneryInPackage() {
    const Bytes scenery = SearchData(Sys.roomPackage, "SCP");
    u32 count = 0;
    for (u32 occurrence = 0; const Bytes chunk = SearchData(scenery, "SCR", occurrence); ++occurrence) {
        count += MeshEntryCount(chunk);
    }
    return count;
}

TEST(RoomScenery, EveryPieceOfEveryRoomIsPlaced) {
    const std::vector<RoomId> rooms = sampleRooms();
    ASSERT_GT(rooms.size(), 20u);
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        for (const RoomId room : rooms) {
            SCOPED_TRACE(testing::Message() << "room " << std::hex << room);
            game.enterRoom(room);
            EXPECT_EQ(scrArray.size(), sceneryInPackage());
        }
    });
}

}  // namespace

namespace {

bool isSky(u32 pixel) {
    const int red = pixel & 0xff;
    const int green = pixel >> 8 & 0xff;
    const int blue = pixel >> 16 & 0xff;
    return blue > 150 && blue > red + 25 && green > red;
}

// Of the band of the picture just over the ground's horizon, where the ground past a low wall ends if nothing stands
// beyond it.
f32 skyOverTheHorizon(const Picture& picture) {
    int sky = 0;
    int all = 0;
    for (int y = picture.height * 30 / 100; y < picture.height * 42 / 100; y += 2) {
        for (int x = 0; x < picture.width; x += 2) {
            sky += isSky(picture.at(x, y)) ? 1 : 0;
            ++all;
        }
    }
    return static_cast<f32>(sky) / static_cast<f32>(all);
}

}  // namespace

// A hero by a wall of a room open to the sky, looking along it: the camera behind him looks over the wall, past the
// ground under it, at the town's houses.
TEST(RoomScenery, OverTheWallsOfRoomsOpenToTheSkyTheTownStandsWhereTheGroundEnds) {
    struct Stand {
        RoomId room;
        cVec at;
        f32 yaw;
    };
    constexpr Stand kStands[] = {
        {0x200, {-10.9f, 0, -3}, 0},         // the works hall, by its west wall
        {0x200, {10.9f, 0, -3}, kPi},        // by its east wall
        {0x200, {-4, 0, -10.9f}, -kHalfPi},  // by its south wall
        {0x700, {-4, 0, 10.9f}, kHalfPi},    // the sand pit
        {0x103, {0, 0, 28.9f}, kHalfPi},     // the sparring hall
        {0x202, {-10.9f, 0, -3}, 0},         // the works yard, by its west wall
        {0x202, {-4, 0, -10.9f}, -kHalfPi},  // by its south wall
        {0x202, {-10.9f, 0, 24}, 0},         // the arm's court, by its west wall
    };
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        for (const Stand& stand : kStands) {
            SCOPED_TRACE(testing::Message() << "room " << std::hex << stand.room << std::dec << " at " << stand.at.x
                                            << ", " << stand.at.z);
            game.enterRoom(stand.room, stand.at, stand.yaw);
            game.run(100);
            EXPECT_LT(skyOverTheHorizon(game.photograph()), 0.02f);
        }
    });
}
