// Every piece of scenery of each sample room is placed when the room starts: the room's count of scenery objects holds
// them all, so that none of them goes missing from the picture without a word.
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
