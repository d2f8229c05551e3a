// Room 0x104: a walled lot behind the street, with a low step, a wall in the middle and a drop at its east edge into a
// walled pit, whose door leads back up. The street's door is in its south wall (-z).
#include <algorithm>
#include <iterator>

#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "enemy/em00/em00.h"
#include "roomobj/om_weapon.h"
#include "rooms/r102.h"
#include "rooms/r104.h"

namespace disc {

namespace {

using namespace backLot;
using enum Material;

constexpr f32 kHalfWidth = 10;
constexpr f32 kSouth = -12;
constexpr f32 kNorth = 12;
constexpr f32 kDropEdge = 10;  // to the east of it the ground lies far below
constexpr f32 kDropDepth = 60;
constexpr f32 kPitWidth = 20;
// The town's houses stand around the lot's walls at these lines, and the pit's sides go on from them, so that past
// every wall's end and over the drop there is a wall or a house.
constexpr f32 kTownWest = -kHalfWidth - 6;
constexpr f32 kTownSouth = kSouth - 6;
constexpr f32 kTownNorth = kNorth + 6;
constexpr cVec kPitLow{kDropEdge, -kDropDepth, kTownSouth};
constexpr cVec kPitHigh{kDropEdge + kPitWidth, -kDropDepth, kTownNorth};
// The pit's walls stop short of the lot's ground, so that they never catch whoever walks up there.
constexpr f32 kPitWallHeight = kDropDepth - 1;

constexpr cVec kPoolLow{-9.6f, 0, -4};
constexpr cVec kPoolHigh{-6.5f, 0, 0};
constexpr f32 kWaterLevel = 0.06f;
constexpr Finish kWater{Plaster, {0.35f, 0.55f, 0.9f}, true};

constexpr Stance kFromStreet{{0, 0, -10}, 0};
constexpr Stance kPitDoor{{kPitHigh.x - 1, kPitHigh.y, 0}, kHalfPi};
constexpr Stance kPitDoorFace{kPitDoor.pos + cVec{1, 0, 0}, -kHalfPi};
// The north wall's doors to the sparring hall and the works, as drawn on the wall's face, and how far before it they
// hang: the lot is seen across from its far end.
constexpr f32 kDoorOffWall = 0.2f;
constexpr Stance kNorthDoors[] = {{{kBackLotToHall.pos.x, 0, kNorth}, kPi}, {{kBackLotToWorks.pos.x, 0, kNorth}, kPi}};
// The two look alike from afar but for their boards, which hang above what a camera behind a hero at the door shows.
// So each has a colour of its own, the hall's door red and the works' iron blue, and its name on a plaque across its
// top, which shows over the hero's head while he stands at it.
struct NorthDoorLook {
    const char* name;
    cVec tint;
};
constexpr NorthDoorLook kNorthDoorLooks[] = {
    {.name = "SPARRING", .tint = {1.0f, 0.5f, 0.4f}},
    {.name = "THE WORKS", .tint = {0.45f, 0.6f, 0.85f}},
};
// The way back to the street, in the middle of the south wall, where its exit is.
constexpr Stance kStreetDoorFace{{0, 0, kSouth}, 0};
// The street's door to the lot.
constexpr Stance kStreetDoor{kStreetToBackLot, -kHalfPi};
constexpr Stance kStreetFromLot{kStreetToBackLot + cVec{1, 0, 0}, kHalfPi};
// Against the west wall, to the left of where the hero comes in and facing across the lot, with a red cup beside it:
// it tells how to fight the gang and what the cups are. It stands clear of where the first man meets him, so that its
// prompt is not what a button near him reads in that fight.
constexpr Stance kBoard{{-8.3f, 0, -8}, kHalfPi};
constexpr u16 kBoardTrigger = 0;
constexpr u16 kBoardText = 0;

// The pit's other three sides rise from its floor to above the lot, so that the lot looks across at a wall.
void addPitSides(StageSet& set) {
    constexpr f32 kTile = 6;
    constexpr f32 kAboveLot = 6;
    const cVec far{kPitHigh.x, kPitLow.y, kPitLow.z};
    for (f32 y = kPitLow.y; y < kAboveLot; y += kTile) {
        const Finish finish = y + kTile >= 0 ? Finish{Brick} : Finish{Masonry};
        for (f32 z = kPitLow.z; z < kPitHigh.z; z += kTile) {
            set.piece().panel(finish, {far.x, y, z}, {0, 0, std::min(kTile, kPitHigh.z - z)}, {0, kTile, 0});
        }
        for (f32 x = kDropEdge; x < kPitHigh.x; x += kTile) {
            // Each faces into the pit and across at the lot.
            set.piece().panel(finish, {x, y, kPitLow.z}, {kTile, 0, 0}, {0, kTile, 0});
            set.piece().panel(finish, {x + kTile, y, kPitHigh.z}, {-kTile, 0, 0}, {0, kTile, 0});
        }
    }
}

// Beyond the pit's walls, for a camera that is behind a hero with his back to one of them: sand under it, and the
// pit's four faces going on past their corners, so that what it sees past a wall's foot or end is never the sky.
void addPitOutskirts(StageSet& set) {
    constexpr f32 kTile = 6;
    constexpr f32 kMargin = 2 * kTile;  // more than the camera's distance behind the hero
    constexpr f32 kHigh = 4 * kTile;    // up the faces, of what such a camera sees of them
    const cVec low = kPitLow - cVec{kMargin, 0, kMargin};
    const cVec high = kPitHigh + cVec{kMargin, 0, kMargin};
    set.outskirts(Sand, low, {high.x, low.y, kPitLow.z});
    set.outskirts(Sand, {low.x, low.y, kPitHigh.z}, high);
    set.outskirts(Sand, {low.x, low.y, kPitLow.z}, {kPitLow.x, low.y, kPitHigh.z});
    set.outskirts(Sand, {kPitHigh.x, low.y, kPitLow.z}, {high.x, low.y, kPitHigh.z});
    set.piece();
    const cVec up{0, kTile, 0};
    for (f32 y = kPitLow.y; y < kPitLow.y + kHigh; y += kTile) {
        for (f32 along = 0; along < kMargin; along += kTile) {
            // The cliff under the lot's edge and the far side, past the pit's south and north ends.
            set.panel(Masonry, {kDropEdge, y, kPitLow.z - along}, {0, 0, -kTile}, up)
                .panel(Masonry, {kDropEdge, y, kPitHigh.z + along + kTile}, {0, 0, -kTile}, up)
                .panel(Masonry, {kPitHigh.x, y, kPitLow.z - along - kTile}, {0, 0, kTile}, up)
                .panel(Masonry, {kPitHigh.x, y, kPitHigh.z + along}, {0, 0, kTile}, up);
            // The south and north sides, past the cliff and past the far side.
            set.panel(Masonry, {kDropEdge - along - kTile, y, kPitLow.z}, {kTile, 0, 0}, up)
                .panel(Masonry, {kPitHigh.x + along, y, kPitLow.z}, {kTile, 0, 0}, up)
                .panel(Masonry, {kDropEdge - along, y, kPitHigh.z}, {-kTile, 0, 0}, up)
                .panel(Masonry, {kPitHigh.x + along + kTile, y, kPitHigh.z}, {-kTile, 0, 0}, up);
        }
    }
}

// Whoever falls over the edge lands in the pit, walled on every side: below the lot's ground there is no floor.
void addPit(StageSet& set) {
    set.ground(Sand, kPitLow, kPitHigh);
    addPitOutskirts(set);
    const cVec corners[] = {kPitLow, {kPitHigh.x, kPitLow.y, kPitLow.z}, kPitHigh, {kPitLow.x, kPitLow.y, kPitHigh.z}};
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        set.collision.addWall(corners[i], corners[(i + 1) % std::size(corners)], kPitWallHeight, {});
    }
    // The cliff under the edge, in tiles small enough for the texture to repeat.
    constexpr f32 kTile = 6;
    for (f32 y = kPitLow.y; y < 0; y += kTile) {
        for (f32 z = kPitHigh.z; z > kPitLow.z; z -= kTile) {
            set.piece().panel(Masonry, {kDropEdge, y, z}, {0, 0, -std::min(kTile, z - kPitLow.z)}, {0, kTile, 0});
        }
    }
    // The way back up, lit so that whoever has fallen in sees it across the pit.
    addDoor(set, kPitDoorFace);
    addLanternOver(set, kPitDoorFace);
    addPitSides(set);
}

// The town around the lot, on the three sides that the pit leaves.
void addTown(StageSet& set) {
    addRowOfHouses(set, {kTownWest, 0, kTownSouth}, {kTownWest, 0, kTownNorth}, kHalfPi);
    addRowOfHouses(set, {kTownWest, 0, kTownNorth}, {kDropEdge, 0, kTownNorth}, kPi);
    addRowOfHouses(set, {kTownWest, 0, kTownSouth}, {kDropEdge, 0, kTownSouth}, 0);
}

StageSet lotSet() {
    StageSet set(kAfternoon);
    set.ground(Cobbles, {kTownWest, 0, kTownSouth}, {kDropEdge, 0, kTownNorth});
    addPit(set);
    addTown(set);
    // The south and north walls each in two lengths that meet a little east of the middle, so that no pier stands
    // before the street's door, the works' door or the sparring hall's.
    constexpr f32 kJoin = 1;
    addYardWall(set, {{(kJoin - kHalfWidth) / 2, 0, kSouth}}, kHalfWidth + kJoin);
    addYardWall(set, {{(kJoin + kHalfWidth) / 2, 0, kSouth}}, kHalfWidth - kJoin);
    addYardWall(set, {{(kJoin - kHalfWidth) / 2, 0, kNorth}, kPi}, kHalfWidth + kJoin);
    addYardWall(set, {{(kJoin + kHalfWidth) / 2, 0, kNorth}, kPi}, kHalfWidth - kJoin);
    for (std::size_t door = 0; door < std::size(kNorthDoors); ++door) {
        addDoor(set, kNorthDoors[door], kDoorOffWall, kNorthDoorLooks[door].tint);
        addLanternOver(set, kNorthDoors[door]);
    }
    addDoor(set, kStreetDoorFace, kDoorOffWall);
    addLanternOver(set, kStreetDoorFace);
    addYardWall(set, {{-kHalfWidth, 0, 1}, kHalfPi}, kNorth - kSouth);
    // A pier closes the corner where the west wall stops short of the south wall.
    constexpr cVec kPierLow{-kHalfWidth - 0.6f, 0, kSouth - 0.6f};
    constexpr cVec kPierHigh{-kHalfWidth + 0.2f, 3, kSouth + 1.4f};
    set.piece().block(Brick, kPierLow, kPierHigh).solid(kPierLow, kPierHigh);
    addHouse(set, {{0, 0, kSouth - 0.5f}}, {.width = 10, .storeys = 2, .walls = Brick});
    // A wall to be slammed into, and a low step.
    set.piece().block(Masonry, {-6, 0, 2}, {-2, 2.5f, 2.6f}).solid({-6, 0, 2}, {-2, 2.5f, 2.6f});
    set.piece().block(Flagstones, {2, 0, 6}, {7, 0.3f, 9}).solid({2, 0, 6}, {7, 0.3f, 9}, Flagstones);
    // A sheet of water in the west corner, which a body thrown across it splashes.
    set.piece().picture(kWater, {kPoolLow.x, kWaterLevel, kPoolHigh.z}, {kPoolHigh.x - kPoolLow.x, 0, 0},
                        {0, 0, kPoolLow.z - kPoolHigh.z});
    set.collision.addFloor({kPoolLow.x, kWaterLevel, kPoolLow.z}, {kPoolHigh.x, kWaterLevel, kPoolHigh.z},
                           {.category = SurfaceCategory::Floor, .kind = SurfaceKind::Water});
    addCrate(set, {{-8.5f, 0, 12}, 0.2f});
    addBarrel(set, {-8.8f, 0, -10});
    addBarrel(set, {8.5f, 0, 12.5f});
    addSignBoard(set, kBoard);
    return set;
}

// Each has the looks and numbers of his kind, but for the hit points of the first two, which the room's module lowers.
// They come one by one, the others held back until the room's module calls them in. The first stands in the middle of
// the lot, facing the street's door from beyond the reach at which a man wakes (8), so that he waits there while the
// room fades in and a newcomer looks about him, and comes once the hero walks towards him. It is the hero's first
// fight: its men are of the kinds whose grabs a struggling hero breaks, none of them side-steps round him, nobody here
// summons men to his side, and the plain men wear no other looks. Their boss is a tough fighter rather than one of the
// story's bosses: those have twice his hit points and hit harder, which a hero on his first stage, without techniques,
// does not outlast.
std::vector<Placement> gang() {
    constexpr eObjId kGang = 0x201;
    constexpr eObjId kBossPackage = 0x208;  // lists kind 0x206
    // Nobody summons a man in, whatever the draw that lets some men do so.
    const Flags<EmSetFlag> kAlone = Flags<EmSetFlag>::fromWord(base::toNumber(Em00SetFlag::NoSummon));
    const Flags<EmSetFlag> kHeldBack = kAlone | EmSetFlag::HeldBack;
    return {
        {.objId = kGang, .kind = 0x200, .position = {0, 0, 0}, .angle = kPi, .setNo = kLookout, .flags = kAlone},
        {.objId = kGang, .kind = 0x201, .position = {3, 0, 1}, .angle = kPi, .setNo = kBrawler, .flags = kHeldBack},
        {.objId = kGang,
         .kind = 0x200,
         .position = {0, 0, 7},
         .angle = kPi,
         .setNo = kSecondLookout,
         .flags = kHeldBack},
        {.objId = kGang,
         .kind = 0x200,
         .position = {4, 0, 8.5f},
         .angle = kPi,
         .setNo = kRearGuard,
         .flags = kHeldBack},
        {.objId = kBossPackage,
         .kind = 0x206,
         .position = {0, 0, 10},
         .angle = kPi,
         .setNo = kBoss,
         .flags = kHeldBack},
    };
}

// Heals lie along the walls, away from where the bands stand, for a hero who steps out of the fight to take them: the
// first beside the board that tells what they are, one a few steps east of where the first man meets him, a whole one
// south of the middle wall, far from where the boss comes in, for the hero to take before he meets him, and whole ones
// along the north wall, where the boss fights: two of them a few steps either side of where he comes in, so that one
// is near wherever the fight with him goes. Two clubs lie in the north-west corner, past the sparring hall's door: a
// club strikes several times as hard as a fist, and the boss has five times a plain man's hit points. A plain man
// fetches a club that lies within 10 of him, so they lie farther than that from where the first man fights, who would
// otherwise leave a newcomer to fetch one and come back with it.
std::vector<RoomObject> lotItems() {
    constexpr eObjId kClub = 0x375;
    constexpr f32 kClubRest = cOmWeapon::kRestHeight;
    return {
        {.objId = kClub, .position = {-9, kClubRest, 10.2f}, .rotation = {0, 0.3f, 0}},
        {.objId = kClub, .position = {-9, kClubRest, 11.3f}, .rotation = {0, 0.3f, 0}},
        {.objId = 0x3c1, .position = {-7.2f, 0.5f, -6.4f}, .breakKey = "LOTHEAL1"},
        {.objId = 0x3c8, .position = {7.5f, 0.5f, -9}, .breakKey = "LOTHEAL2"},
        {.objId = 0x3c0, .position = {-8.5f, 0.5f, 9}, .breakKey = "LOTHEAL3"},
        {.objId = 0x3c0, .position = {8, 0.5f, 10.5f}, .breakKey = "LOTHEAL4"},
        {.objId = 0x3c0, .position = {-4, 0.5f, 1.1f}, .breakKey = "LOTHEAL5"},
        {.objId = 0x3c0, .position = {-3.5f, 0.5f, 11.2f}, .breakKey = "LOTHEAL6"},
        {.objId = 0x3c0, .position = {3.5f, 0.5f, 11.2f}, .breakKey = "LOTHEAL7"},
        {.objId = 0x3c8, .position = {4.5f, 0.5f, -5}, .breakKey = "LOTHEAL8"},
    };
}

}  // namespace

void addBackLot(SampleDisc& disc) {
    SampleRoom& room = disc.room(kRoom);
    room.entries = {kFromStreet, kFromStreet};
    room.exits = {{.at = {{0, 0, kSouth + 1}, kPi}, .room = street::kRoom, .arrival = kStreetFromLot, .entry = 0},
                  {.at = kPitDoor, .room = kRoom, .arrival = kFromStreet, .entry = 0}};
    room.enemies = gang();
    room.triggers = {messageTrigger(kBoardTrigger, signBoardArea(kBoard), kBoardText)};
    // How a newcomer beats the gang, which his first fight teaches him otherwise; and, since a hero who squares up to
    // a foe is offered nothing to pick up, how he takes a cup.
    addRoomMessages(room, {"THE GANG\nOne at a time. Keep striking: press {square}J\n"
                           "again as each blow lands, or he hits back.{button}{page}"
                           "RED CUPS\nA red cup heals you, but not mid-fight.{button}{page}"
                           "Step clear of your foe, walk up to one until\n"
                           "it says Pick up, and take it with {circle}L.{button}"});
    // The pit's door carries the lot's name, as the street's door to it does.
    const StageSet set = lotSet();
    // Its other doors say where they lead.
    DoorBoards board = doorBoards({{kPitDoorFace, "THE BACK LOT"},
                                   {kNorthDoors[0], "SPARRING"},
                                   {kNorthDoors[1], "THE WORKS"},
                                   {kStreetDoorFace, "THE STREET"}},
                                  static_cast<u8>(set.textures().size()), 3.4f);
    DoorBoards plaques =
        doorPlaques({{kNorthDoors[0], kNorthDoorLooks[0].name}, {kNorthDoors[1], kNorthDoorLooks[1].name}},
                    static_cast<u8>(set.textures().size() + board.pictures.size()), kDoorOffWall);
    std::ranges::move(plaques.meshes, std::back_inserter(board.meshes));
    std::ranges::move(plaques.pictures, std::back_inserter(board.pictures));
    set.addTo(room, std::move(board.meshes), std::move(board.pictures));
    std::ranges::copy(lotItems(), std::back_inserter(room.objects));
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, kRoom, {});

    // The street's door to the lot.
    SampleRoom& street = disc.room(street::kRoom);
    const u8 arrival = static_cast<u8>(street.entries.size());
    street.entries.push_back(kStreetFromLot);
    street.exits.push_back({.at = kStreetDoor, .room = kRoom, .arrival = kFromStreet, .entry = 1});
    room.exits.front().entry = arrival;
}

}  // namespace disc
