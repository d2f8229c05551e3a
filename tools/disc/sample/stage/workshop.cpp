// Room 0x106, the building's workshop, through the door in the west of the hall's south wall: a walled yard in three
// parts. The store by the door holds props to break, glass cases, pots to lift and a swinging door with its linked
// sliding door; a wall of doors, hinged and sliding, and a pane leads to the hall of pillars, with the two collapsing
// beams, a real pillar and a fake one and the contraption. A second wall of doors, with the great door that the burning
// contraption opens, leads to the works: the siege structure, the shuttle platform and four alcoves along the south
// wall behind a swinging leaf, a falling panel, a pair of sliding gates and a raised bridge over a channel. The module
// works the doors, gates and platform.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/filter_writer.h"
#include "disc/formats/light_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/stage/stage_packs.h"
#include "disc/sample/ui/room_text.h"
#include "object/model/model_format.h"
#include "rooms/r105.h"
#include "rooms/r106.h"

namespace disc {

namespace {

using namespace workshop;
using enum Material;

constexpr f32 kWest = -18;
constexpr f32 kEast = 18;
constexpr f32 kSouth = -22;
constexpr f32 kNorth = 22;
constexpr f32 kWallHeight = 6;
constexpr f32 kThickness = 0.3f;

// The two walls of doors that cross the yard, and the front of the alcoves.
constexpr f32 kStoreWallZ = 12;
constexpr f32 kWorksWallZ = -4;
constexpr f32 kAlcoveZ = -18;
// The channel before the east alcove, and the bridge over it.
constexpr f32 kBankZ = -13.1f;
constexpr f32 kFarBankZ = -17.4f;
constexpr f32 kChannelWest = 9;
constexpr f32 kBridgeLow = 11.2f;
constexpr f32 kBridgeHigh = 15.8f;
constexpr f32 kBridgeX = 13.5f;
constexpr f32 kBarrierHeight = 2;

constexpr cVec kDoorFromHall{-4, 0, -9};            // the hall's door, in its south wall
constexpr Stance kDoorToHall{{0, 0, kNorth}, kPi};  // on the face of the yard's north wall
constexpr Stance kWorkshopFromHall{{0, 0, kNorth - 1.6f}, kPi};
constexpr Stance kHallFromWorkshop{{-4, 0, -7.4f}, 0};

constexpr const char* kPaneGroup = "GPANE";
// The big box in the hall of pillars, 4.8 across and 3 high, has no body of its own: a box of the level in its group
// keeps the hero out of it until it breaks, and a camera that looks through the box, or stands inside it, has the box
// taken out of the picture. Blows and sight pass the box.
constexpr cVec kBigBoxAt{12.5f, 0, -0.5f};
constexpr cVec kBigBoxHalf{2.4f, 0, 2.4f};
constexpr f32 kBigBoxHeight = 3;
constexpr const char* kBigBoxGroup = "GBIGBOX";

// A board at the left of one who comes in from the building, facing him, that tells what opens the yard's doors and
// where the way back is: only the store's swinging door offers a prompt. It is read from off the runner, clear of the
// way down it and of the door behind him.
constexpr Stance kGuideBoard{{-2.2f, 0, 18.2f}, 0};
constexpr f32 kGuideBeside = 1.6f;
constexpr u16 kGuideTrigger = 0;
constexpr u16 kGuideText = 0;

constexpr Finish kWalls{Masonry, {0.85f, 0.8f, 0.72f}};
constexpr Finish kWater{Plaster, {0.35f, 0.55f, 0.9f}, true};

// A wall of the yard along x at `z`, from `west` to `east`, with gaps where doors, gates and panes stand.
struct Gap {
    f32 low;
    f32 high;
};

void addCrossWall(StageSet& set, f32 z, f32 height, std::initializer_list<Gap> gaps, f32 west = kWest,
                  f32 east = kEast) {
    f32 from = west;
    const auto segment = [&](f32 to) {
        if (to - from > 0.01f) {
            const cVec low{from, 0, z - kThickness / 2};
            const cVec high{to, height, z + kThickness / 2};
            set.piece().block(kWalls, low, high).solid(low, high);
        }
    };
    for (const Gap& gap : gaps) {
        segment(gap.low);
        from = gap.high;
    }
    segment(east);
}

// A wall that only the level knows, seen from both sides, in the named group.
void addGroupWall(StageSet& set, const cVec& from, const cVec& to, f32 height, const char* group,
                  Flags<SurfaceKind> kind = {}) {
    const CollisionSurface surface{.category = SurfaceCategory::Wall, .kind = kind, .group = group};
    set.collision.addWall(from, to, height, surface);
    set.collision.addWall(to, from, height, surface);
}

void addBarrier(StageSet& set, const cVec& from, const cVec& to, const char* group = "") {
    addGroupWall(set, from, to, kBarrierHeight, group, SurfaceKind::Barrier);
}

// What stands in a gap of a wall of doors, by placement key.
struct InGap {
    Gap gap;
    f32 z;
    f32 height;
    const char* key;
};

// The walls round the gaps give way to a camera behind a hero by a door, and it would look at him through the door's
// back: a shell that only the camera's sight meets takes what stands in each gap out of the picture with them. The
// hinged doors need none, as the camera's hiding takes a door that its sight crosses away by itself.
void addDoorShells(StageSet& set) {
    const InGap inGaps[] = {
        {{-2, 2}, kStoreWallZ, 4.5f, kSlideDoorKeys[0]},
        {{4.45f, 7.55f}, kStoreWallZ, 3.2f, "WPANE"},
        {{10.6f, 13.8f}, kStoreWallZ, 4.5f, kSlideDoorKeys[1]},
        {{-16.11f, -11.89f}, kWorksWallZ, kWallHeight, kSlideDoorKeys[2]},
        {{-2.89f, 2.89f}, kWorksWallZ, kWallHeight, kGreatDoorKey},
        {{-7, -4}, kAlcoveZ, 3.5f, kLeafKey},
        {{-1.5f, 1.5f}, kAlcoveZ, 3.5f, kPanelKey},
        {{4.6f, 7.4f}, kAlcoveZ, 3.5f, kSlideKeys[0]},
        {{4.6f, 7.4f}, kAlcoveZ, 3.5f, kSlideKeys[1]},
    };
    constexpr f32 kDepth = 0.4f;  // either side of the wall's middle, past a leaf that hangs before it
    for (const InGap& in : inGaps) {
        set.collision.addBox({{in.gap.low, 0, in.z - kDepth}, {in.gap.high, in.height, in.z + kDepth}},
                             {.kind = SurfaceKind::HeroPasses | SurfaceKind::SeeThrough | SurfaceKind::SoundPasses,
                              .objects = {PackName(in.key)}});
    }
}

// The way from the building's door south through the store's sliding door and the hall of pillars to the great door:
// a runner on the floor that glows as though lit, so that a newcomer sees which way leads on and which way back.
void addWayThrough(StageSet& set) {
    constexpr Finish kRunner{Canvas, {0.8f, 0.24f, 0.2f}, true};
    constexpr f32 kHalfWidth = 0.7f;
    constexpr f32 kAbove = 0.03f;
    constexpr f32 kLength = 6;  // of each piece, which the texture reaches
    const std::pair<f32, f32> stretches[] = {{kStoreWallZ + kThickness / 2, kNorth - 0.3f},
                                             {kWorksWallZ + kThickness / 2, kStoreWallZ - kThickness / 2}};
    set.piece();
    for (const auto& [south, north] : stretches) {
        for (f32 z = south; z < north; z += kLength) {
            const f32 to = std::min(z + kLength, north);
            set.panel(kRunner, {-kHalfWidth, kAbove, to}, {2 * kHalfWidth, 0, 0}, {0, 0, z - to});
        }
    }
}

StageSet workshopSet() {
    StageSet set(kAfternoon);
    set.ground({Flagstones, {0.82f, 0.8f, 0.76f}}, {kWest - 6, 0, kSouth - 6}, {kEast + 6, 0, kNorth + 6});
    // The yard's own walls, and the door back to the hall.
    // In halves, which the walls' tiling reaches.
    for (const f32 z : {kSouth, 0.0f}) {
        const f32 end = z + (kNorth - kSouth) / 2;
        for (const auto& [low, high] : {std::pair{cVec{kWest - 0.6f, 0, z}, cVec{kWest, kWallHeight, end}},
                                        {cVec{kEast, 0, z}, cVec{kEast + 0.6f, kWallHeight, end}}}) {
            set.piece().block(kWalls, low, high).solid(low, high);
        }
    }
    for (const f32 x : {kWest, 0.0f}) {
        const f32 end = x + (kEast - kWest) / 2;
        for (const auto& [low, high] : {std::pair{cVec{x, 0, kSouth - 0.6f}, cVec{end, kWallHeight, kSouth}},
                                        {cVec{x, 0, kNorth}, cVec{end, kWallHeight, kNorth + 0.6f}}}) {
            set.piece().block(kWalls, low, high).solid(low, high);
        }
    }
    addDoor(set, kDoorToHall);
    addLanternOver(set, kDoorToHall);
    addSignBoard(set, kGuideBoard);
    addWayThrough(set);
    // The town around the yard, past the ground under the camera when it is outside the walls.
    addTownAround(set, {kWest - 6, 0, kSouth - 6}, {kEast + 6, 0, kNorth + 6});

    // The store's wall: hinged doors, the first sliding door, a pane and the second sliding door.
    addCrossWall(set, kStoreWallZ, 4.5f, {{-13.5f, -11.75f}, {-8.13f, -6}, {-2, 2}, {4.45f, 7.55f}, {10.6f, 13.8f}});
    set.piece().block(kWalls, {4.45f, 3.2f, kStoreWallZ - kThickness / 2}, {7.55f, 4.5f, kStoreWallZ + kThickness / 2});
    // Until the pane breaks, the level holds the way shut where it stands.
    addGroupWall(set, {4.45f, 0, kStoreWallZ}, {7.55f, 0, kStoreWallZ}, 3.2f, kPaneGroup);
    // The works' wall: the third sliding door, two hinged doors and the great door.
    addCrossWall(set, kWorksWallZ, kWallHeight, {{-16.11f, -11.89f}, {-8.66f, -7}, {-2.89f, 2.89f}, {5.87f, 8}});

    // The alcoves along the south wall, each behind its gate; the east one lies over the channel.
    addCrossWall(set, kAlcoveZ, 3.5f, {{-7, -4}, {-1.5f, 1.5f}, {4.6f, 7.4f}}, -9, kChannelWest);
    for (const f32 x : {-9.0f, -3.0f, 3.0f, kChannelWest}) {
        const cVec low{x - kThickness / 2, 0, kSouth};
        const cVec high{x + kThickness / 2, 3.5f, kAlcoveZ};
        set.piece().block(kWalls, low, high).solid(low, high);
    }
    addGroupWall(set, {-7, 0, kAlcoveZ}, {-4, 0, kAlcoveZ}, 3.5f, kLeafGroup);
    addGroupWall(set, {-1.5f, 0, kAlcoveZ}, {1.5f, 0, kAlcoveZ}, 3.5f, kPanelGroup);
    addGroupWall(set, {4.6f, 0, kAlcoveZ}, {7.4f, 0, kAlcoveZ}, 3.5f, kSlideGroup);
    addDoorShells(set);
    set.collision.addBox({kBigBoxAt - kBigBoxHalf, kBigBoxAt + kBigBoxHalf + cVec{0, kBigBoxHeight, 0}},
                         {.kind = SurfaceKind::SeeThrough, .group = kBigBoxGroup, .objects = {PackName("WBIGBOX")}});

    // The channel: water between two banks that nothing crosses but the bridge, and blows and thrown things.
    set.piece().picture(kWater, {kChannelWest, 0.04f, kBankZ}, {kEast - kChannelWest, 0, 0},
                        {0, 0, kFarBankZ - kBankZ});
    set.collision.addFloor({kChannelWest, 0.04f, kFarBankZ}, {kEast, 0.04f, kBankZ},
                           {.category = SurfaceCategory::Floor, .kind = SurfaceKind::Water});
    for (const f32 z : {kBankZ, kFarBankZ}) {
        addBarrier(set, {kChannelWest, 0, z}, {kBridgeLow, 0, z});
        addBarrier(set, {kBridgeHigh, 0, z}, {kEast, 0, z});
    }
    addBarrier(set, {kBridgeLow, 0, kBankZ}, {kBridgeHigh, 0, kBankZ}, kBridgeGroup);
    for (const f32 x : {kBridgeLow, kBridgeHigh}) {
        addBarrier(set, {x, 0, kBankZ}, {x, 0, kFarBankZ});
    }
    addBarrier(set, {kChannelWest, 0, kAlcoveZ}, {kChannelWest, 0, kBankZ});
    return set;
}

RoomObject placed(eObjId id, const cVec& at, std::string key, f32 yaw = 0, std::string group = {}) {
    return {
        .objId = id, .position = at, .rotation = {0, yaw, 0}, .breakKey = std::move(key), .collName = std::move(group)};
}

std::vector<RoomObject> workshopObjects() {
    return {
        // The store: props to break, glass cases, and pots and a chest to lift.
        placed(0x401, {-14, 0, 20}, "WSHELF1"),
        placed(0x402, {-14, 0, 17}, "WSHELF2"),
        placed(0x403, {-10, 0, 20.5f}, "WURN1"),
        placed(0x404, {-8, 0, 20.5f}, "WURN2"),
        placed(0x405, {-6, 0, 20.5f}, "WURN3"),
        placed(0x407, {-9, 0.4f, 15}, "WCASE1"),
        placed(0x409, {9, 0.4f, 15}, "WCASE2"),
        placed(0x411, {8, 0, 20.5f}, "WLIFT1"),
        placed(0x41a, {10, 0, 20.5f}, "WLIFT2"),
        placed(0x41f, {12, 0, 20.5f}, "WLIFT3"),
        placed(0x42e, {14, 0, 20.5f}, "WLIFT4"),
        // A swinging door with its prompt, and the sliding door that rises with it.
        placed(0x34f, {2.5f, 0, 17.5f}, kSwingDoorKey, -kHalfPi),
        placed(0x35f, {4.5f, 0, 17.5f}, kLinkedDoorKey, kHalfPi),
        // The store's wall. A hinged door's hinge is at its east edge.
        placed(0x420, {-11.75f, 0, kStoreWallZ}, ""),
        placed(0x423, {-6, 0, kStoreWallZ}, ""),
        placed(0x40a, {0, 0, kStoreWallZ}, kSlideDoorKeys[0]),
        placed(0x406, {6, 1.6f, kStoreWallZ}, "WPANE", 0, kPaneGroup),
        placed(0x40d, {12.2f, 0, kStoreWallZ}, kSlideDoorKeys[1]),
        // The hall of pillars.
        placed(0x40e, {-13, 0, 4}, "WPILLAR"),
        placed(0x40e, {13, 0, 4}, kFakePillarKey),
        placed(0x412, {-5, 0, 5}, "WBEAMS1"),
        placed(0x413, {5, 0, 5}, "WBEAMS2"),
        placed(0x42c, {-8, 0, -1}, kContraptionKey),
        placed(0x418, kBigBoxAt, "WBIGBOX", 0, kBigBoxGroup),
        // The works' wall.
        placed(0x41d, {-14, 0, kWorksWallZ}, kSlideDoorKeys[2]),
        placed(0x42d, {-7, 0, kWorksWallZ}, ""),
        placed(0x424, {0, 0, kWorksWallZ}, kGreatDoorKey),
        placed(0x428, {8, 0, kWorksWallZ}, ""),
        // The works: the siege structure, the platform, and the alcoves with something in each.
        placed(0x440, {-12, 0, -12}, kSiegeKey),
        placed(0x421, kPlatformAt, kPlatformKey),
        // A coin that the module puts on the platform, which carries it along.
        placed(0x3c2, kPlatformAt + cVec{0, 0.5f, 0}, kPlatformCoinKey),
        placed(0x422, {-5.5f, 0, kAlcoveZ}, kLeafKey),
        placed(0x426, {0, 0, kAlcoveZ}, kPanelKey),
        placed(0x429, {5.3f, 0, kAlcoveZ}, kSlideKeys[0], kPi),
        placed(0x429, {6.7f, 0, kAlcoveZ}, kSlideKeys[1]),
        placed(0x41b, {kBridgeX, 0, kBankZ}, kBridgeKey, kPi),
        placed(0x417, {-6, 0, -20.5f}, "WBENCH"),
        placed(0x415, {0, 0, -20.5f}, "WDRUM"),
        placed(0x41a, {6, 0, -20.5f}, "WLIFT5"),
        placed(0x42f, {13.5f, 0, -20}, "WTABLE"),
    };
}

}  // namespace

void addWorkshop(SampleDisc& disc) {
    SampleRoom& room = disc.room(kRoom);
    room.entries = {kWorkshopFromHall, kWorkshopFromHall};
    room.objects = workshopObjects();
    room.triggers.push_back(messageTrigger(kGuideTrigger, signBoardArea(kGuideBoard, kGuideBeside), kGuideText));
    // Two lines a page, as the message window holds.
    addRoomMessages(
        room, {"THE WORKSHOP\nIts grey doors slide open as you come near.{button}{page}"
               "Its hinged doors swing open\nas you walk on into them.{button}{page}"
               "In the store, {circle}L swings the hanging door,\nand the grey door beside it rises.{button}{page}"
               "The great door opens once the contraption\nin the hall of pillars is smashed and burns.{button}{page}"
               "The way back to the building is the door\nin the north wall, under its name.{button}"});

    SampleRoom& hall = disc.room(building::kRoom);
    const u8 backInHall = static_cast<u8>(hall.entries.size());
    hall.entries.push_back(kHallFromWorkshop);
    hall.exits.push_back(
        {.at = {kDoorFromHall + cVec{0, 0, 0.9f}, kPi}, .room = kRoom, .arrival = kWorkshopFromHall, .entry = 1});
    room.exits.push_back(
        {.at = {{0, 0, kNorth - 0.9f}, 0}, .room = building::kRoom, .arrival = kHallFromWorkshop, .entry = backInHall});

    const StageSet set = workshopSet();
    const FilterRecord noFilter{};
    LightBaker light(kAfternoon);
    // Over its door, the name of where the door leads.
    std::vector<Mesh> meshes = set.bakedMeshes();
    std::vector<Texture> pictures = set.textures();
    DoorBoards board = doorBoards({{kDoorToHall, "THE BUILDING"}}, static_cast<u8>(pictures.size()), 3.4f);
    std::ranges::move(board.meshes, std::back_inserter(meshes));
    std::ranges::move(board.pictures, std::back_inserter(pictures));
    room.addScenery(meshes, writeTm3(pictures));
    room.package.add("AKT", writeLevelCollision(set.collision))
        .add("LI3", writeLights({light.roomLights()}))
        .add("FI2", writeFilters({&noFilter, 1}))
        .add("ACD", writeAreaCameras(kUsualFraming))
        .add("EFF", stageRoomEffects());
    addRoomSound(disc, kRoom, {.reverb = RoomReverb::Hall});
}

}  // namespace disc
