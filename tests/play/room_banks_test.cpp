// Each room's own sound bank on the sample disc loads, whether the game starts in the room (as `--room` does) or the
// hero comes in from another.
#include <fnmatch.h>

#include "platform/host/settings.h"
#include "sound/snd.h"
#include "support/whole_game.h"

namespace {

std::vector<RoomId> roomsWithBanks() {
    std::vector<RoomId> rooms;
    for (const auto& entry : std::filesystem::directory_iterator(buildFolder() / "disc-files" / "se")) {
        const std::string name = entry.path().filename();
        unsigned room = 0;
        if (fnmatch("r[0-9a-f][0-9a-f][0-9a-f].ses", name.c_str(), 0) == 0 &&
            std::sscanf(name.c_str(), "r%3x", &room) == 1) {
            rooms.push_back(static_cast<RoomId>(room));
        }
    }
    std::ranges::sort(rooms);
    return rooms;
}

bool hasOwnBank(RoomId room) {
    const cSeData* bank = Snd.GetSeData(eSeBlk::Room);
    return bank->IsAlive() && bank->bankId() == room;
}

TEST(RoomBanks, LoadAtTheStartInTheRoomAndOnTheWayIn) {
    constexpr RoomId kElsewhere = 0x102;  // which has none of its own
    const std::vector<RoomId> rooms = roomsWithBanks();
    ASSERT_GT(rooms.size(), 10u);
    for (const RoomId room : rooms) {
        SCOPED_TRACE(testing::Message() << "room " << std::hex << room);
        playWholeGame([room](WholeGame& game) {
            platform::settings().startRoom = room;
            game.powerOn(sampleFiles());
            ASSERT_TRUE(game.runUntilPlaying(room));
            game.run(60);
            EXPECT_TRUE(hasOwnBank(room)) << "at the start";
            game.enterRoom(kElsewhere);
            game.enterRoom(room);
            game.run(60);
            EXPECT_TRUE(hasOwnBank(room)) << "on the way in";
        });
    }
}

}  // namespace
