// Room 0x105, the building off the street, and room 0x101, its back room. The building's door is in the east side of
// the street. Inside lie money of three sizes, healing, a key, a key card, a chest, weapons of every way of flying and
// breaking, a pool to throw across, a wall to throw at and the platform that the module moves, with a coin on it. The
// back room holds a chest of each kind and more weapons.
#include <algorithm>
#include <span>

#include "disc/formats/area_camera_writer.h"
#include "disc/formats/filter_writer.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/room_objects/room_object_looks.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "object/model/model_format.h"
#include "rooms/building_stage_cues.h"
#include "rooms/r102.h"
#include "rooms/r105.h"
#include "scenario/door/jump_format.h"

namespace disc {

namespace {

using namespace building;
using enum Material;

constexpr cVec kHallLow{-7, 0, -9};
constexpr cVec kHallHigh{7, 0, 9};
constexpr cVec kBackLow{-5, 0, 9};
constexpr cVec kBackHigh{5, 0, 17};
constexpr f32 kHeight = 4;
constexpr f32 kPanel = 7;

constexpr cVec kPoolLow{2, 0, 1};
constexpr cVec kPoolHigh{6, 0, 6};
constexpr f32 kWaterLevel = 0.06f;

constexpr Stance kBuildingFromStreet{{0, 0, -5.5f}, 0};
constexpr Stance kStreetFromBuilding{{3.8f, 0, -13}, -kHalfPi};
constexpr Stance kBackFromBuilding{{0, 0, 10.4f}, 0};
constexpr Stance kBuildingFromBack{{0, 0, 7.6f}, kPi};

// The doors on the walls' faces: the street's and the workshop's, a pair in the hall's south wall, the back room's in
// its north wall, and the hall's in the back room's south wall.
constexpr Stance kHallToStreet{{0, 0, kHallLow.z}};
constexpr Stance kHallToWorkshop{{-4, 0, kHallLow.z}};
constexpr Stance kHallToBack{{0, 0, kHallHigh.z}, kPi};
constexpr Stance kBackToHall{{0, 0, kBackLow.z}};
// Under the ceiling ahead of one who comes in from the street and facing him, off to the pool's side so that from
// nowhere in the hall it stands before the board over the back room's door, and high enough that the camera passes
// under it.
constexpr Stance kWorkshopPointer{{2.6f, 2.95f, 3}, kPi};
// In the back room, ahead of one who comes in and facing him, clear of the lamp and the door frames.
constexpr Stance kBackLotPointer{{0.4f, 2.6f, 11.8f}, kPi};

constexpr Finish kWalls{Plaster, {0.85f, 0.78f, 0.68f}};
constexpr Finish kBackWalls{Brick, {0.8f, 0.7f, 0.65f}};
constexpr Finish kWater{Plaster, {0.35f, 0.55f, 0.9f}, true};

// A wall face from `corner` along `across`, cut into lengths that the texture reaches.
void addWallFace(StageSet& set, const Finish& finish, const cVec& corner, const cVec& across) {
    const f32 length = kelVu0Length(across);
    const cVec step = across * (kPanel / length);
    for (f32 done = 0; done < length; done += kPanel) {
        set.panel(finish, corner + step * (done / kPanel), across * (std::min(kPanel, length - done) / length),
                  {0, kHeight, 0});
    }
}

// Four wall faces round the box from `low` to `high`, each facing inwards, on a piece of their own.
void addWallFaces(StageSet& set, const Finish& walls, const cVec& low, const cVec& high) {
    const f32 width = high.x - low.x;
    const f32 depth = high.z - low.z;
    set.piece();
    addWallFace(set, walls, {high.x, 0, high.z}, {-width, 0, 0});
    addWallFace(set, walls, {low.x, 0, low.z}, {width, 0, 0});
    addWallFace(set, walls, {high.x, 0, low.z}, {0, 0, depth});
    addWallFace(set, walls, {low.x, 0, high.z}, {0, 0, -depth});
}

// Walls that face inwards, with a ceiling and their collision.
void addEnclosure(StageSet& set, const cVec& low, const cVec& high, const Finish& walls) {
    const f32 width = high.x - low.x;
    addWallFaces(set, walls, low, high);
    set.piece();
    for (f32 z = low.z; z < high.z; z += kPanel) {
        set.panel({Planks, V1111 * 0.5f}, {low.x, kHeight, z}, {width, 0, 0}, {0, 0, std::min(kPanel, high.z - z)});
    }
    set.shadow({low.x, kHeight, low.z}, {high.x, kHeight + 0.2f, high.z});
    LevelCollision& collision = set.collision;
    collision.addWall({low.x, 0, low.z}, {high.x, 0, low.z}, kHeight);
    collision.addWall({high.x, 0, high.z}, {low.x, 0, high.z}, kHeight);
    collision.addWall({high.x, 0, low.z}, {high.x, 0, high.z}, kHeight);
    collision.addWall({low.x, 0, high.z}, {low.x, 0, low.z}, kHeight);
}

// A lettered board that hangs under the ceiling.
struct HangingBoard {
    Stance centre;
    std::string_view words;
    f32 halfWidth = 1.1f;  // a quarter of it high
};

// With a board over each door that names where it leads, and the boards that hang in the room.
void addRoomChunks(SampleDisc& disc, SampleRoom& room, u16 id, const StageSet& set,
                   std::initializer_list<DoorBoard> doors, std::initializer_list<HangingBoard> hanging = {}) {
    std::vector<Mesh> meshes = set.bakedMeshes();
    std::vector<Texture> pictures = set.textures();
    // High enough to clear the lantern over the workshop's door, under the ceiling.
    constexpr f32 kBoardHeight = 3.45f;
    DoorBoards boards = doorBoards(doors, static_cast<u8>(pictures.size()), kBoardHeight);
    std::ranges::move(boards.meshes, std::back_inserter(meshes));
    std::ranges::move(boards.pictures, std::back_inserter(pictures));
    for (const HangingBoard& board : hanging) {
        meshes.push_back(letteredBoard("hangingboard" + std::to_string(meshes.size()), static_cast<u8>(pictures.size()),
                                       board.centre, board.halfWidth));
        pictures.push_back({boldLetteringPicture(board.words)});
    }
    const FilterRecord noFilter{};
    LightBaker light(kAfternoon);
    room.addScenery(meshes, writeTm3(pictures));
    room.package.add("AKT", writeLevelCollision(set.collision))
        .add("LI3", writeLights({light.roomLights()}))
        .add("FI2", writeFilters({&noFilter, 1}))
        .add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, id, {.reverb = RoomReverb::Hall});
}

RoomObject object(eObjId id, const cVec& at, std::string key, f32 yaw = 0) {
    return {.objId = id, .position = at, .rotation = {0, yaw, 0}, .breakKey = std::move(key)};
}

// A plain prop whose body is a group of the level's, named as it is.
RoomObject body(RoomObject prop) {
    prop.collName = prop.breakKey;
    return prop;
}

std::vector<RoomObject> hallObjects() {
    std::vector<RoomObject> all{
        // Money of three sizes, healing, a key and a key card, and a heal that is taken through its prompt.
        object(0x3c2, {-5, 0.5f, -5}, "MONEY1"),
        object(0x3c3, {-4, 0.5f, -5}, "MONEY2"),
        object(0x3c4, {-3, 0.5f, -5}, "MONEY3"),
        object(0x3c1, {-5, 0.5f, -3}, "HEAL20"),
        object(0x3d9, {-4, 0.5f, -3}, "KEY"),
        object(0x3e3, {-3, 0.5f, -3}, "KEYCARD"),
        object(0x3c0, {-5, 0.5f, -1}, "HEALALL"),
        // A chest that holds a reel command.
        {.objId = 0x3da, .position = {5, 0, -6}, .rotation = {0, kPi, 0}, .dropValue = 0x205, .breakKey = "CHEST1"},
        // Weapons that lie, and one stuck in its place.
        object(0x361, {1, 0.15f, -5}, "CLUB"),
        object(0x36d, {2, 0.15f, -5}, "SPEAR"),
        object(0x37b, {3, 0.15f, -5}, "LAUNCHER"),
        object(0x362, {1, 0.15f, -3}, "PIPE"),
        object(0x3a8, {3, 0.6f, -3}, "STUCK"),
        // Plain props, and the platform with its rider.
        body(object(0x315, {-5.5f, 0, 6}, "CRATE")),
        body(object(0x321, {5.8f, 0, 8}, "POST")),
        object(0x316, kLiftAt, kLiftKey),
        object(0x3d6, kLiftAt + cVec{0, 0.8f, 0}, kRiderKey),
    };
    return all;
}

std::vector<RoomObject> backObjects() {
    std::vector<RoomObject> all;
    // A chest of each kind: a reel command, a skill, a bonus and one without content.
    const u32 contents[] = {0x206, 0x30a, 0x2c2, kOmsNoDrop};
    for (u32 index = 0; index < 4; ++index) {
        const f32 x = -3 + 2 * static_cast<f32>(index);
        all.push_back({.objId = static_cast<eObjId>(0x3da + index),
                       .position = {x, 0, 16},
                       .rotation = {0, kPi, 0},
                       .dropValue = contents[index],
                       .breakKey = "CHESTB" + std::to_string(index)});
    }
    // Weapons in two rows of three towards the side walls, more than a weapon's reach from wherever one stands to take
    // the door, a body's length and more before it and off its middle, so that its prompt is met there.
    const eObjId weapons[] = {0x363, 0x368, 0x375, 0x3b7, 0x3b8, 0x380};
    for (u32 index = 0; index < std::size(weapons); ++index) {
        const f32 side = index < 3 ? -1.0f : 1.0f;
        const f32 x = side * (2.4f + 0.9f * static_cast<f32>(index % 3));
        all.push_back(object(weapons[index], {x, 0.15f, 13}, "WEAPON" + std::to_string(index)));
    }
    all.push_back(body(object(0x315, {4, 0, 11}, "BACKBOX")));
    return all;
}

// Where the back room's tall things stand, by placement key.
std::vector<std::pair<cVec, std::string>> backRoomBlinds() {
    std::vector<std::pair<cVec, std::string>> blinds;
    for (const RoomObject& object : backObjects()) {
        if ((object.objId >= 0x3da && object.objId <= 0x3dd) || object.objId == 0x315) {
            blinds.emplace_back(object.position, object.breakKey);
        }
    }
    return blinds;
}

// A plain prop, which stays where it is placed, has no body of its own: a box of the level in its group keeps the hero
// out of it, and the camera's sight through the box takes it out of the picture.
void addPropBody(StageSet& set, const RoomObject& prop) {
    const auto look = std::ranges::find(kPropLooks, prop.objId, &PropLook::id);
    const cVec half{look->size.x / 2, 0, look->size.z / 2};
    set.collision.addBox({prop.position - half, prop.position + half + cVec{0, look->size.y, 0}},
                         {.group = prop.collName, .objects = {PackName(prop.breakKey)}});
}

void addPropBodies(StageSet& set, const std::vector<RoomObject>& objects) {
    for (const RoomObject& object : objects) {
        if (!object.collName.empty()) {
            addPropBody(set, object);
        }
    }
}

// Shells that only the camera's sight meets, each about a thing that stands taller than the hero's chest or that a
// camera behind him may look down across: where one comes between the camera and the hero, what it names is taken out
// of the picture.
void addCameraShells(StageSet& set, std::span<const std::pair<cAabb, const char*>> shells) {
    for (const auto& [box, key] : shells) {
        set.collision.addBox(box, {.kind = SurfaceKind::HeroPasses | SurfaceKind::SeeThrough | SurfaceKind::SoundPasses,
                                   .objects = {PackName(key)}});
    }
}

void addHall(StageSet& set) {
    constexpr Finish kFloor{Planks, {0.85f, 0.7f, 0.55f}};
    set.ground(kFloor, kHallLow, kHallHigh);
    addEnclosure(set, kHallLow, kHallHigh, kWalls);
    addIndoorSurroundings(set, kHallLow, kHallHigh, kHeight, kWalls, kFloor);
    addDoor(set, kHallToStreet);
    addDoor(set, kHallToWorkshop);
    addLanternOver(set, kHallToWorkshop);
    addDoor(set, kHallToBack);
    // The pool: a sheet of water over the floor, which thrown things cross.
    set.piece().picture(kWater, {kPoolLow.x, kWaterLevel, kPoolHigh.z}, {kPoolHigh.x - kPoolLow.x, 0, 0},
                        {0, 0, kPoolLow.z - kPoolHigh.z});
    set.collision.addFloor({kPoolLow.x, kWaterLevel, kPoolLow.z}, {kPoolHigh.x, kWaterLevel, kPoolHigh.z},
                           {.category = SurfaceCategory::Floor, .kind = SurfaceKind::Water});
    // A wall to throw at.
    set.piece().block(Masonry, {-6.5f, 0, 2}, {-6, 2.5f, 5}).solid({-6.5f, 0, 2}, {-6, 2.5f, 5});
    addPropBodies(set, hallObjects());
    // The platform and its coin over the whole of its rise, for a camera that looks down across it from behind, the
    // post by the back room's door that falls, the prop post and the tall urn in the corners, and the hangings on the
    // walls and the window in the west wall, for a camera outside the walls.
    constexpr f32 kOverPlatform = 3.4f;
    const std::pair<cAabb, const char*> shells[] = {
        {{kLiftAt - cVec{1.5f, 0, 1.5f}, kLiftAt + cVec{1.5f, kOverPlatform, 1.5f}}, kLiftKey},
        {{kLiftAt - cVec{1.5f, 0, 1.5f}, kLiftAt + cVec{1.5f, kOverPlatform, 1.5f}}, kRiderKey},
        {{{-7, 0, 7.7f}, {-5.8f, 4, 9}}, building_stage::kPostKey},
        {{{5.2f, 0, 7.4f}, {6.4f, 2.6f, 8.6f}}, "POST"},
        {{{-5.8f, 0, 8}, {-2.2f, 3.6f, 9}}, "SHANG1"},
        {{{2.6f, 1, 8.1f}, {5.4f, 3.6f, 9}}, "SHANG2"},
        {{{-7, 0, -3}, {-6.1f, 2.8f, -1}}, "SHANG3"},
        {{{-7.3f, 0, -7.9f}, {-6.2f, 2.4f, -5.1f}}, "SWINDOW"},
        {{{-6.7f, 0, -8.4f}, {-4.9f, 2.6f, -6.6f}}, "URN"},
    };
    addCameraShells(set, shells);
    for (const cVec& at : {cVec{-4, 3.4f, -5}, {4, 3.4f, -5}, {-4, 3.4f, 5}, {4, 3.4f, 5}}) {
        set.lamp(at, {1, 0.9f, 0.75f}, 9);
    }
}

// The frame that the wooden door and the iron one across the back room hang in, so that they read as a way through
// to the chests: a post beyond each, a pier between them, a lintel over both and boards over the lower door. Their
// hinges are at their east edges, 0.55 apart, their leaves 1.5 and 1.45 wide and 2.4 and 3 high.
void addDoorFrames(StageSet& set) {
    constexpr Finish kFrame{Planks, {0.5f, 0.36f, 0.26f}};
    constexpr f32 kZ = 14.4f;
    constexpr f32 kHalfDepth = 0.15f;
    constexpr f32 kTop = 3.2f;
    constexpr std::pair<f32, f32> kUprights[] = {{-2.65f, -2.5f}, {-1, -0.45f}, {1, 1.15f}};
    set.piece();
    for (const auto& [west, east] : kUprights) {
        const cVec low{west, 0, kZ - kHalfDepth};
        const cVec high{east, kTop, kZ + kHalfDepth};
        set.block(kFrame, low, high).solid(low, high, Planks);
    }
    set.block(kFrame, {-2.65f, 3, kZ - kHalfDepth}, {1.15f, kTop, kZ + kHalfDepth})
        .block(kFrame, {-2.5f, 2.45f, kZ - 0.05f}, {-1, 3, kZ + 0.05f});
}

void addBack(StageSet& set) {
    constexpr Finish kFloor{Flagstones, {0.8f, 0.8f, 0.8f}};
    set.ground(kFloor, kBackLow, kBackHigh);
    addEnclosure(set, kBackLow, kBackHigh, kBackWalls);
    addIndoorSurroundings(set, kBackLow, kBackHigh, kHeight, kBackWalls, kFloor);
    addDoor(set, kBackToHall);
    addDoorFrames(set);
    set.lamp({0, 3.4f, 13}, {1, 0.9f, 0.75f}, 9);
    // Shells about the chests and the box that only the camera's sight meets: where one comes between the camera and
    // the hero, what it holds is taken out of the picture.
    for (const auto& [at, key] : backRoomBlinds()) {
        constexpr cVec kReach{0.8f, 2.6f, 0.8f};
        set.collision.addBox({at - cVec{kReach.x, 0, kReach.z}, at + kReach},
                             {.kind = SurfaceKind::HeroPasses | SurfaceKind::SeeThrough | SurfaceKind::SoundPasses,
                              .objects = {PackName(key)}});
    }
    // And about the room's other tall things: the panes before the back wall, the two doors across the room, the
    // crate by the chests and the shelf, and the window box in the west wall. The big crate's own box below is also
    // what the camera's sight meets.
    const std::pair<cAabb, const char*> others[] = {
        {{{-5, 1, 16.3f}, {-3, 3.4f, 17}}, "PANE0"},         {{{-2.8f, 1, 16.3f}, {-0.8f, 3.4f, 17}}, "PANE1"},
        {{{-1.2f, 1, 16.3f}, {0.8f, 3.4f, 17}}, "PANE2"},    {{{-2.9f, 0, 14}, {-0.7f, 2.8f, 14.8f}}, "BDOOR"},
        {{{-0.9f, 0, 14}, {1.3f, 2.8f, 14.8f}}, "IRONDOOR"}, {{{1.4f, 0, 15}, {3, 2.2f, 16.6f}}, "CRATE2D"},
        {{{0.5f, 0, 12.6f}, {2.5f, 2.6f, 13.8f}}, "SHELF"},  {{{-5.7f, 1, 9.3f}, {-4.6f, 2.3f, 12.3f}}, "SWINDOW2"},
    };
    addCameraShells(set, others);
    addPropBodies(set, backObjects());
    // Without a box the hero walked into the big crate and stood inside it. Blows and sight pass the box, so that the
    // crate is still struck and broken.
    constexpr cVec kCrateHalf{kBackRoomCrateSize.x / 2, 0, kBackRoomCrateSize.z / 2};
    set.collision.addBox(
        {kBackRoomCratePlace - kCrateHalf, kBackRoomCratePlace + kCrateHalf + cVec{0, kBackRoomCrateSize.y, 0}},
        {.kind = SurfaceKind::SeeThrough, .group = "CRATE2", .objects = {PackName("CRATE2")}});
}

}  // namespace

void addBuilding(SampleDisc& disc) {
    SampleRoom& hall = disc.room(kRoom);
    hall.entries = {kBuildingFromStreet, kBuildingFromStreet, kBuildingFromBack};
    hall.exits.push_back(
        {.at = {{0, 0, kHallLow.z + 0.9f}, kPi}, .room = street::kRoom, .arrival = kStreetFromBuilding});
    hall.exits.push_back(
        {.at = {{0, 0, kHallHigh.z - 0.9f}, 0}, .room = kBackRoom, .arrival = kBackFromBuilding, .entry = 1});
    std::ranges::move(hallObjects(), std::back_inserter(hall.objects));
    StageSet hallSet(kAfternoon);
    addHall(hallSet);
    // The workshop's door is in the wall behind one who comes in from the street, beside the street's own, so a board
    // before him, facing him, says which of the two it is: the one under the lantern. Two lines, on a board as much
    // wider, keep the letters as wide as they are drawn.
    addRoomChunks(disc, hall, kRoom, hallSet,
                  {{kHallToStreet, "THE STREET"}, {kHallToWorkshop, "THE WORKSHOP"}, {kHallToBack, "THE BACK ROOM"}},
                  {{kWorkshopPointer, "WORKSHOP:\nLANTERN DOOR", 1.8f}});

    SampleRoom& back = disc.room(kBackRoom);
    back.entries = {kBackFromBuilding, kBackFromBuilding};
    back.exits.push_back(
        {.at = {{0, 0, kBackLow.z + 0.9f}, kPi}, .room = kRoom, .arrival = kBuildingFromBack, .entry = 2});
    std::ranges::move(backObjects(), std::back_inserter(back.objects));
    StageSet backSet(kAfternoon);
    addBack(backSet);
    // Newcomers who look for the back lot took the back room for its way: a board before one who comes in says where
    // its door is.
    addRoomChunks(disc, back, kBackRoom, backSet, {{kBackToHall, "THE BUILDING"}},
                  {{kBackLotPointer, "BACK LOT: DOOR IN THE STREET"}});
}

namespace {

// The building's door answers one who stands before it and faces it more squarely than a door of its own would: one
// who walks past it up or down the street, with the door at his side, is not offered it.
TriggerRecord buildingDoorTrigger(u8 exit) {
    constexpr f32 kOut = 2;          // from the door's face into the street
    constexpr f32 kAlong = 3;        // along the wall
    constexpr s8 kFacingEast = 45;   // in steps of two degrees
    constexpr s8 kFacingRange = 25;  // to either side
    TriggerRecord door = trigger(eSceAt_id::Jump, street::kBuildingDoor, boxArea(kStreetToBuilding, kOut, kAlong));
    door.hitType = eAreaHitType::Front | eAreaHitType::Facing;
    door.yaw = kFacingEast;
    door.facingRange = kFacingRange;
    door.setData(JumpTriggerData{.doorKind = kDoorKindDirect, .jumpIndex = exit});
    return door;
}

}  // namespace

// The building's door in the east side of the street, and a few things that lie in the street.
void addBuildingStreetDoor(SampleDisc& disc) {
    SampleRoom& street = disc.room(street::kRoom);
    const u8 entry = static_cast<u8>(street.entries.size());
    street.entries.push_back(kStreetFromBuilding);
    street.triggers.push_back(buildingDoorTrigger(static_cast<u8>(street.exits.size())));
    street.exits.push_back(
        {.at = {kStreetToBuilding, kHalfPi}, .room = kRoom, .arrival = kBuildingFromStreet, .entry = 1});
    disc.room(kRoom).exits.front().entry = entry;
    street.objects.push_back(object(0x369, {-2, 0.15f, -17}, "STCLUB"));
    street.objects.push_back(object(0x3a9, {2, 0.6f, -17}, "STSTUCK"));
    street.objects.push_back(object(0x3c4, {0, 0.5f, -15}, "STMONEY"));
    street.objects.push_back(object(0x315, {-4, 0, -19}, "STCRATE"));
    // Reel items of one and of two, off the way up the street.
    street.objects.push_back(object(0x3e0, {-4.5f, 0.5f, -16.5f}, "STREEL1"));
    street.objects.push_back(object(0x3e1, {-3.5f, 0.5f, -17.5f}, "STREEL2"));
}

}  // namespace disc
