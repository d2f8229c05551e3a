// Room 0x103: the sparring hall behind the back lot, a walled ground of flagstones open to the sky, large enough for
// the ring master's circle. A balcony stands at the back (-z), a low wall to vault lies across its east half, and the
// stations, the drill mat and the bench lie about the floor. The back lot's door is in its north wall (+z), the
// perch's in its west wall.
#include <stdexcept>

#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/figure/cast.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "enemy/appearance.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em00/em00_kinds.h"
#include "enemy/enemy_ids.h"
#include "rooms/r103.h"
#include "rooms/r104.h"
#include "rooms/r403.h"

namespace disc {

namespace {

using namespace sparringHall;
using enum Material;

constexpr f32 kHalfWidth = 30;
constexpr f32 kSouth = -40;
constexpr f32 kNorth = 30;
constexpr f32 kMargin = 6;

constexpr f32 kLotDoorX = -8;
constexpr Stance kFromLot{{kLotDoorX, 0, kNorth - 1.5f}, kPi};
constexpr Stance kLotFromHall{kBackLotToHall.pos - cVec{0, 0, 1.2f}, kPi};

constexpr f32 kPerchDoorZ = 10;
constexpr Stance kFromPerch{{-kHalfWidth + 1.5f, 0, kPerchDoorZ}, kHalfPi};
constexpr f32 kHallDoorX = -2.5f;  // in the perch's north wall
constexpr Stance kPerchFromHall{{kHallDoorX, 0, 3.6f}, kPi};
// The hall's doors as drawn on its walls, each lit and lettered with where it leads.
constexpr Stance kToLotDoor{{kLotDoorX, 0, kNorth}, kPi};
constexpr Stance kToPerchDoor{{-kHalfWidth, 0, kPerchDoorZ}, kHalfPi};

// The low wall across the east half, which an enemy on his way vaults.
constexpr cVec kVaultLow{8, 0, -2};
constexpr cVec kVaultHigh{20, 0.9f, -1.6f};

// The first object id whose package lists the kind, else the first that shows every kind it does not list.
eObjId packageOf(eObjId kind) {
    for (const bool listed : {true, false}) {
        for (const AppearanceList& list : kAppearanceLists) {
            const bool shows =
                listed ? std::ranges::count(list.kinds, kind) != 0 : list.kinds[0] == AppearanceList::kOthers;
            if (Em00Kinds::kObjIds.has(list.objId) && shows) {
                return list.objId;
            }
        }
    }
    throw std::logic_error("no main enemy package shows the kind");
}

Flags<EmSetFlag> heldBack(bool held) {
    return held ? Flags<EmSetFlag>(EmSetFlag::HeldBack) : Flags<EmSetFlag>{};
}

// Wait types.
constexpr u8 kBullyWait = 2;
constexpr u8 kPoseA = 0x18;
constexpr u8 kPoseB = 0x19;

struct HallRow {
    u8 member;
    eObjId kind;
    cVec position;
    f32 angle = kPi;
    u8 wait = 0;
    bool held = true;
};

// A kind of every motion group, and the masters.
constexpr HallRow kHall[] = {
    {kPlain, 0x200, {-10, 0, 16}},
    {kCaped, 0x202, {-6, 0, 16}},
    {kBrute, 0x205, {-4, 0, 18}},
    {kBoxer, 0x20a, {-12, 0, 18}},
    {kIronFist, 0x20c, {4, 0, 16}},
    {kStriker, 0x210, {8, 0, 15}},
    {kBrawler, 0x21a, {12, 0, 16}},
    {kKicker, 0x225, {6, 0, 18}},
    {kDancer, 0x241, {10, 0, 18}},
    {kMasked, 0x242, {14, 0, 18}},
    {kTwin, 0x209, {-6, 0, 6}},
    {kBlinker, 0x220, {-3, 0, 5}},
    {kTumbler, 0x223, {0, 0, 4}},
    {kWrestler, 0x250, {3, 0, 5}},
    {kDuellist, 0x260, {6, 0, 6}},
    {kChainMan, 0x278, {-2, 0, 2}},
    {kChainBoss, 0x279, {2, 0, 2}},
    {kArmoured, 0x211, {-1.157f, 5, -21}},
    {kRager, 0x256, {12, 0, -26}},
    {kGunner, 0x264, {24, 0, 4}, -kHalfPi},
    {kRider, 0x265, {-24, 0, 4}, kHalfPi},
    {kRingMaster, 0x26a, {0, 0, 0}},
    {kRearmer, 0x275, {22, 0, -34}, -kHalfPi / 2},
    {kDrillFirst, 0x200, {-24, 0, 18}, 0, 0, false},
    {kDrillSecond, 0x201, {-20, 0, 16}, 0, 0, false},
    {kDrillThird, 0x21b, {-16, 0, 18}, 0, 0, false},
    {kSeated, 0x20f, {26, 0, 10}, -kHalfPi, 0, false},
    {kTeaser, 0x200, {22, 0, 22}, -kHalfPi, 26, false},
    {kLedgeJumper, 0x208, {2.154f, 0, -6}, 0, 12, false},
    // The fourth wave, north of its station.
    {kSwinger, 0x214, {-24, 0, -21}},
    {kFlyer, 0x215, {-16, 0, -21}},
    {kPartnerFirst, 0x270, {-25, 0, -20}},
    {kPartnerSecond, 0x271, {-22.5f, 0, -20}},
    {kPartnerThird, 0x272, {-20, 0, -20}},
    {kPartnerFourth, 0x273, {-17.5f, 0, -20}},
    {kPartnerLeader, 0x274, {-15, 0, -20}},
    {kCopier, 0x21f, {-20, 0, -22}},
    {kFader, 0x221, {-26, 0, -24}},
    {kSwellBlinker, 0x222, {-14, 0, -24}},
    {kBully, 0x200, {-6, 0, -34}, kPi, kBullyWait},
    // Along the south wall, facing the room: three in one looping pose and three in another.
    {kPoserFirst, 0x200, {-23, 0, -38.5f}, 0, kPoseA},
    {kPoserSecond, 0x200, {-21.5f, 0, -38.5f}, 0, kPoseA},
    {kPoserThird, 0x200, {-20, 0, -38.5f}, 0, kPoseA},
    {kPoserFourth, 0x200, {-18, 0, -38.5f}, 0, kPoseB},
    {kPoserFifth, 0x200, {-16.5f, 0, -38.5f}, 0, kPoseB},
    {kPoserSixth, 0x200, {-15, 0, -38.5f}, 0, kPoseB},
};

std::vector<Placement> fighters() {
    std::vector<Placement> all;
    for (const HallRow& row : kHall) {
        all.push_back({.objId = packageOf(row.kind),
                       .kind = row.kind,
                       .position = row.position,
                       .angle = row.angle,
                       .setNo = row.member,
                       .pattern = row.wait,
                       .flags = heldBack(row.held)});
    }
    // The one who is teased, and two who look on.
    using Start = cEma2::StartType;
    all.push_back({.objId = EmId::Bystander,
                   .kind = cast::kPorter,
                   .position = {19.5f, 0, 22},
                   .angle = kHalfPi,
                   .pattern = base::toNumber(Start::Cower)});
    all.push_back({.objId = EmId::StandingBystander, .kind = cast::kElder, .position = {-27, 0, -6}, .angle = kHalfPi});
    // The bully's victim comes with the fourth wave.
    all.push_back({.objId = EmId::Bystander,
                   .kind = cast::kPorter,
                   .position = {-6, 0, -35.5f},
                   .setNo = kBullied,
                   .pattern = base::toNumber(Start::Cower),
                   .flags = heldBack(true)});
    all.push_back(
        {.objId = EmId::StandingBystander, .kind = cast::kWrestler, .position = {27, 0, -12}, .angle = -kHalfPi});
    return all;
}

std::vector<TriggerRecord> triggers() {
    std::vector<TriggerRecord> all;
    for (u16 number = 0; number < std::size(kStations); ++number) {
        all.push_back(scriptTrigger(number, roundArea(kStations[number], kStationRadius),
                                    eAreaTrgType::Enter | eAreaTrgType::Once));
    }
    all.push_back(scriptTrigger(kDrillMat, roundArea(kDrillMatPlace, 1.2f), eAreaTrgType::Enter));
    // The placed jumper's target, which runners on their way take too.
    all.push_back(targetTrigger(eSceAt_id::JumpPoint, kJumpPoint, boxArea({0, 0, -8.5f}, 6, 3),
                                {0, kLedgeHeight, kLedgeHigh.z}, 0));
    all.push_back(
        scriptTrigger(kWaveDStation, roundArea(kWaveDPlace, kStationRadius), eAreaTrgType::Enter | eAreaTrgType::Once));
    return all;
}

StageSet hallSet() {
    StageSet set(kAfternoon);
    set.ground(Flagstones, {-kHalfWidth - kMargin, 0, kSouth - kMargin}, {kHalfWidth + kMargin, 0, kNorth + kMargin});
    // In lengths that the wall's tiling allows.
    constexpr int kAcross = 3;
    constexpr int kAlong = 4;
    constexpr f32 kAcrossLength = 2 * kHalfWidth / kAcross;
    constexpr f32 kAlongLength = (kNorth - kSouth) / kAlong;
    for (int i = 0; i < kAcross; ++i) {
        const f32 x = -kHalfWidth + kAcrossLength * (static_cast<f32>(i) + 0.5f);
        addYardWall(set, {{x, 0, kSouth}}, kAcrossLength);
        addYardWall(set, {{x, 0, kNorth}, kPi}, kAcrossLength);
    }
    for (int i = 0; i < kAlong; ++i) {
        const f32 z = kSouth + kAlongLength * (static_cast<f32>(i) + 0.5f);
        addYardWall(set, {{-kHalfWidth, 0, z}, kHalfPi}, kAlongLength);
        addYardWall(set, {{kHalfWidth, 0, z}, -kHalfPi}, kAlongLength);
    }
    for (const Stance& door : {kToLotDoor, kToPerchDoor}) {
        addDoor(set, door, 0.2f);  // the hall is seen across from far off
        addLanternOver(set, door);
    }

    set.piece().block(Masonry, kLedgeLow, kLedgeHigh).solid(kLedgeLow, kLedgeHigh, Flagstones);
    set.piece().block(Brick, kVaultLow, kVaultHigh);
    set.collision.addBox({kVaultLow, kVaultHigh},
                         {.material = GroundMaterial::StoneTile, .kind = Flags<SurfaceKind>(SurfaceKind::Vaultable)});

    for (const cVec& station : kStations) {
        set.block(Masonry, station - cVec{0.6f, 0, 0.6f}, station + cVec{0.6f, 0.04f, 0.6f});
    }
    set.block(Masonry, kWaveDPlace - cVec{0.6f, 0, 0.6f}, kWaveDPlace + cVec{0.6f, 0.04f, 0.6f});
    set.block(Canvas, kDrillMatPlace - cVec{1.2f, 0, 1.2f}, kDrillMatPlace + cVec{1.2f, 0.04f, 1.2f});
    const cVec benchLow{kBench.x - 0.3f, 0, kBench.z - 1.5f};
    const cVec benchHigh{kBench.x + 0.3f, kBench.y, kBench.z + 1.5f};
    set.piece().block(Planks, benchLow, benchHigh).solid(benchLow, benchHigh, Planks);
    for (const cVec& at : {cVec{-26, 0, -36}, {26, 0, 26}, {-26, 0, 26}}) {
        addBarrel(set, at);
    }
    addCrate(set, {{27, 0, -37}, 0.3f});
    // The town around, past the ground under the camera when it is outside the walls.
    addTownAround(set, {-kHalfWidth - kMargin, 0, kSouth - kMargin}, {kHalfWidth + kMargin, 0, kNorth + kMargin});
    return set;
}

void addPerch(SampleDisc& disc) {
    using perch::kRoom;
    using namespace perch;
    constexpr f32 kWest = -10;
    constexpr f32 kEast = 10;
    constexpr f32 kBack = -20;
    constexpr f32 kFront = 6;
    SampleRoom& room = disc.room(kRoom);
    room.entries = {kPerchFromHall, kPerchFromHall};
    room.exits = {
        {.at = {{kHallDoorX, 0, kFront - 1}}, .room = sparringHall::kRoom, .arrival = kFromPerch, .entry = 0}};
    constexpr eObjId kTrio = 0x206;  // lists 0x21c, 0x208 and 0x20b
    room.enemies = {
        {.objId = kTrio, .kind = 0x21c, .position = {0, 0, -6}, .angle = 0, .setNo = kLeader},
        {.objId = kTrio, .kind = 0x208, .position = {-3, 0, -3}, .angle = 0, .setNo = kFirst},
        {.objId = kTrio, .kind = 0x20b, .position = {3, 0, -3}, .angle = 0, .setNo = kSecond},
    };
    StageSet set(kAfternoon);
    set.ground(Cobbles, {kWest - kMargin, 0, kBack - kMargin}, {kEast + kMargin, 0, kFront + kMargin});
    addYardWall(set, {{0, 0, kBack}}, kEast - kWest);
    addYardWall(set, {{0, 0, kFront}, kPi}, kEast - kWest);
    // The side walls in two lengths, which their tiling allows.
    constexpr f32 kSideLength = (kFront - kBack) / 2;
    for (const f32 z : {kBack + kSideLength / 2, kFront - kSideLength / 2}) {
        addYardWall(set, {{kWest, 0, z}, kHalfPi}, kSideLength);
        addYardWall(set, {{kEast, 0, z}, -kHalfPi}, kSideLength);
    }
    const Stance toHall{{kHallDoorX, 0, kFront}, kPi};
    addDoor(set, toHall);
    addLanternOver(set, toHall);
    // The stack of crates, with the perch on top.
    const cVec low = kPerchTop - cVec{1.5f, kPerchTop.y, 1.5f};
    const cVec high = kPerchTop + cVec{1.5f, 0, 1.5f};
    set.piece().block(Crate, low, high).solid(low, high, Planks);
    addHouse(set, {{0, 0, kBack - 0.5f}}, {.width = 12, .storeys = 2, .walls = Brick});
    addTownAround(set, {kWest - kMargin, 0, kBack - kMargin}, {kEast + kMargin, 0, kFront + kMargin});
    DoorBoards board = doorBoards({{toHall, "SPARRING"}}, static_cast<u8>(set.textures().size()), 3.4f);
    set.addTo(room, std::move(board.meshes), std::move(board.pictures));
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, kRoom, {});
}

}  // namespace

void addSparringHall(SampleDisc& disc) {
    SampleRoom& room = disc.room(sparringHall::kRoom);
    room.entries = {kFromLot, kFromLot};
    room.exits = {
        {.at = {{kLotDoorX, 0, kNorth - 1}}, .room = backLot::kRoom, .arrival = kLotFromHall, .entry = 0},
        {.at = {{-kHalfWidth + 1, 0, kPerchDoorZ}, -kHalfPi}, .room = perch::kRoom, .arrival = kPerchFromHall},
    };
    room.enemies = fighters();
    room.triggers = triggers();
    const StageSet set = hallSet();
    DoorBoards boards = doorBoards({{kToLotDoor, "THE BACK LOT"}, {kToPerchDoor, "THE PERCH"}},
                                   static_cast<u8>(set.textures().size()), 3.4f);
    set.addTo(room, std::move(boards.meshes), std::move(boards.pictures));
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    // The banks of a kind of every motion group and of the masters take more than the usual share.
    addRoomSound(disc, sparringHall::kRoom, {.enemyHeapSize = 0xa0000});

    // The back lot's door to the hall.
    SampleRoom& lot = disc.room(backLot::kRoom);
    const auto fromHall = static_cast<u8>(lot.entries.size());
    lot.entries.push_back(kLotFromHall);
    lot.exits.push_back({.at = kBackLotToHall, .room = sparringHall::kRoom, .arrival = kFromLot, .entry = 1});
    room.exits[0].entry = fromHall;

    addPerch(disc);
    const auto fromPerch = static_cast<u8>(room.entries.size());
    room.entries.push_back(kFromPerch);
    disc.room(perch::kRoom).exits[0].entry = fromPerch;
    room.exits[1].entry = 1;
}

}  // namespace disc
