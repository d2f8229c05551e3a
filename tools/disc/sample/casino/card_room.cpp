// Room 0x006: the card room, east of the casino hall. A blackjack table and a poker table stand under lamps; the room
// lies at z 3 and beyond, clear of the card plane z = 0 that the table camera looks at.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/filter_writer.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/casino/casino_content.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "rooms/r000.h"
#include "rooms/r006.h"

namespace disc {

namespace {

using namespace card_room;
using enum Material;

constexpr cVec kLow{-6, 0, 3};
constexpr cVec kHigh{6, 0, 15};
constexpr f32 kHeight = 4;
constexpr Finish kWalls{Plaster, {0.3f, 0.42f, 0.36f}};
constexpr Finish kBaize{Canvas, {0.3f, 0.7f, 0.4f}};
constexpr Finish kRail{Planks, {0.7f, 0.45f, 0.3f}};
constexpr cVec kBlackJackAt{-2.5f, 0, 8};
constexpr cVec kPokerAt{2.5f, 0, 8};

// Arrivals and the hall's door, in the hall's east wall.
constexpr Stance kRoomFromHall{{0, 0, 13.6f}, kPi};
constexpr Stance kHallFromRoom{kHallDoorFront, kHallDoorFacing};

constexpr f32 kTableHalfWidth = 1.2f;
constexpr f32 kBoardHeight = 2.6f;
constexpr f32 kTableHalfDepth = 0.7f;

void addTable(StageSet& set, const cVec& at) {
    const cVec low = at + cVec{-kTableHalfWidth, 0, -kTableHalfDepth};
    const cVec high = at + cVec{kTableHalfWidth, 0.85f, kTableHalfDepth};
    set.piece().block(kRail, low, high - cVec{0, 0.06f, 0}).solid(low, high, Planks);
    set.block(kBaize, low + cVec{0.1f, 0.79f, 0.1f}, high - cVec{0.1f, 0, 0.1f});
    set.lamp(at + cVec{0, 3.4f, 0}, {1, 0.9f, 0.7f}, 8);
}

// Where a player stands at a table: along its near side (+z), or at its corners, up to a body's length and more out
// from it. Beside the outer corner it reaches to the room's wall; between the tables each has its half of the gap.
constexpr f32 kTableReach = 2.4f;
constexpr f32 kOuterBeside = 2.2f;
constexpr f32 kInnerBeside = 1.25f;

cArea tableArea(const cVec& at) {
    const f32 outward = at.x < 0 ? -1.0f : 1.0f;
    const f32 outer = at.x + outward * (kTableHalfWidth + kOuterBeside);
    const f32 inner = at.x - outward * (kTableHalfWidth + kInnerBeside);
    const f32 front = at.z + kTableHalfDepth;
    const f32 back = front - 0.3f;  // over the table's edge, for one pressed against it
    return boxArea({(outer + inner) / 2, 0, (back + front + kTableReach) / 2}, std::abs(outer - inner),
                   front + kTableReach - back);
}

std::vector<TriggerRecord> triggers() {
    return {
        promptTrigger(kBlackJackTable, tableArea(kBlackJackAt), eActType::Check),
        promptTrigger(kPokerTable, tableArea(kPokerAt), eActType::Check),
    };
}

}  // namespace

void addSideRoomShell(StageSet& set, const cVec& low, const cVec& high, f32 height, const Finish& walls) {
    const cVec up{0, height, 0};
    const f32 width = high.x - low.x;
    const f32 depth = high.z - low.z;
    set.piece();
    set.panel(walls, {high.x, 0, high.z}, {-width, 0, 0}, up);
    set.panel(walls, {low.x, 0, low.z}, {width, 0, 0}, up);
    set.panel(walls, {high.x, 0, low.z}, {0, 0, depth}, up);
    set.panel(walls, {low.x, 0, high.z}, {0, 0, -depth}, up);
    set.piece().panel({Planks, V1111 * 0.5f}, {low.x, height, low.z}, {width, 0, 0}, {0, 0, depth});
    set.shadow({low.x, height, low.z}, {high.x, height + 0.2f, high.z});
    LevelCollision& collision = set.collision;
    collision.addWall({low.x, 0, low.z}, {high.x, 0, low.z}, height);
    collision.addWall({high.x, 0, high.z}, {low.x, 0, high.z}, height);
    collision.addWall({high.x, 0, low.z}, {high.x, 0, high.z}, height);
    collision.addWall({low.x, 0, high.z}, {low.x, 0, low.z}, height);
    addDoor(set, {{0, 0, high.z}, kPi});
}

void addCardRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(kRoom);
    room.entries = {kRoomFromHall};
    room.exits.push_back({.at = {{0, 0, kHigh.z - 0.9f}, 0}, .room = casino_hall::kRoom, .arrival = kHallFromRoom});
    room.triggers = triggers();

    StageSet set(kEvening);
    constexpr Finish kFloor{Planks, {0.8f, 0.55f, 0.4f}};
    set.ground(kFloor, kLow, kHigh);
    addSideRoomShell(set, kLow, kHigh, kHeight, kWalls);
    // Not past the south wall, where the tables' camera looks out at the felt behind their screens.
    addIndoorSurroundings(set, kLow, kHigh, kHeight, kWalls, kFloor, false);
    addTable(set, kBlackJackAt);
    addTable(set, kPokerAt);

    LightBaker light(kEvening);
    const FilterRecord noFilter{};
    // Indoors there is no sky; where nothing is drawn the tables' felt shows.
    std::vector<Mesh> meshes = set.bakedMeshes();
    meshes.erase(meshes.begin());
    // Each table's game, lettered on a board on the far wall behind it, as the hall's doors are marked.
    std::vector<Texture> textures = set.textures();
    for (const auto& [name, table] : {std::pair{"BLACKJACK", kBlackJackAt}, {"POKER", kPokerAt}}) {
        const auto picture = static_cast<u8>(textures.size());
        meshes.push_back(
            letteredBoard(std::string(name) + "sign", picture, {{table.x, kBoardHeight, kLow.z + 0.05f}, 0}, 1.1f));
        textures.push_back({boldLetteringPicture(name)});
    }
    room.addScenery(meshes, writeTm3(textures));
    room.package.add("AKT", writeLevelCollision(set.collision))
        .add("LI3", writeLights({light.roomLights()}))
        .add("FI2", writeFilters({&noFilter, 1}))
        .add("ACD", writeAreaCameras(kUsualFraming));
    addRoomMessages(room, {"Double up the win?", "Yes", "No"});
    addRoomSound(disc, kRoom, {.reverb = RoomReverb::Hall});

    // The door in the hall's east wall, which the hall's exit prompt marks.
    SampleRoom& hall = disc.room(casino_hall::kRoom);
    const u8 hallEntry = static_cast<u8>(hall.entries.size());
    hall.entries.push_back(kHallFromRoom);
    hall.exits.push_back({.at = kHallToCardRoom, .room = kRoom, .arrival = kRoomFromHall});
    room.exits.front().entry = hallEntry;
}

}  // namespace disc
