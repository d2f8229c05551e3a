// Room 0x100: a walled training yard on a sunny afternoon. The gate is to the north (+z).
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/figure/cast.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "enemy/enemy_ids.h"
#include "rooms/carry_cues.h"
#include "rooms/r100.h"
#include "rooms/r102.h"
#include "scenario/door/jump_format.h"
#include "scenario/room_table.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

using namespace yard;
using enum Material;

constexpr f32 kHalfWidth = 11;
constexpr f32 kSouth = -12;
constexpr f32 kNorth = 12;
constexpr f32 kTerraceHeight = 1.2f;
// The fronts of the town's houses around the yard: farther out than the camera goes behind the hero, and behind the
// houses in the south wall.
constexpr f32 kTownHalfWidth = kHalfWidth + 6;
constexpr f32 kTownSouth = kSouth - 7;
constexpr f32 kTownNorth = kNorth + 7;

constexpr Stance kStart{{0, 0, -6}, 0};
constexpr u8 kGateExit = 0;  // the first of the room's exits

// By trigger number.
constexpr Stance kBoards[] = {
    {{10, 0, -2}, -kHalfPi},      {{10, 0, 1}, -kHalfPi}, {{10, 0, 4}, -kHalfPi}, {{-10, kTerraceHeight, 5}, kHalfPi},
    {{-2.4f, 0, -1}, kPi - 0.5f},
};

// The yard's ground runs on under the camera, when it is outside the walls, to the town's houses around.
void addGround(StageSet& set) {
    constexpr f32 kLeft = -kTownHalfWidth;
    constexpr f32 kRight = kTownHalfWidth;
    set.ground(Flagstones, {-1.5f, 0, kTownSouth}, {1.5f, 0, kTownNorth});
    set.ground(Sand, {1.5f, 0, kTownSouth}, {7.5f, 0, kTownNorth});
    set.ground(Flagstones, {7.5f, 0, kTownSouth}, {kRight, 0, kTownNorth});
    set.ground(Grass, {kLeft, 0, kTownSouth}, {-1.5f, 0, 3.5f});
    set.ground(Flagstones, {kLeft, 0, 3.5f}, {-1.5f, 0, 6.5f});
    set.ground(Grass, {kLeft, 0, 6.5f}, {-1.5f, 0, kTownNorth});
}

void addEnclosure(StageSet& set) {
    addGateHouse(set, {{0, 0, kNorth}, kPi});
    for (const f32 side : {-1.0f, 1.0f}) {
        addYardWall(set, {{side * 7.3f, 0, kNorth}, kPi}, 8.6f);
        addYardWall(set, {{side * kHalfWidth, 0, 0}, -side * kHalfPi}, kNorth - kSouth);
        addHouse(set, {{side * 7.5f, 0, kSouth}}, {.width = 7, .storeys = 1, .walls = Brick, .boarded = true});
    }
    // The hall of figures, whose door is in the middle of its front.
    addHouse(set, {{0, 0, kSouth}}, {.walls = {Plaster, {1, 0.92f, 0.78f}}, .door = 4});
    addDoor(set, {{kHalfWidth, 0, kYardToSandPit.pos.z}, -kHalfPi});
    addDoor(set, {{-kHalfWidth, 0, carry::kYardToSpot.z}, kHalfPi});

    // The town beyond, all around, with trees in the lanes between it and the walls.
    addTownAround(set, {-kTownHalfWidth, 0, kTownSouth}, {kTownHalfWidth, 0, kTownNorth});
    for (const cVec& at : {cVec{-6, 0, 16.5f}, {14.3f, 0, 6}, {14.3f, 0, -7}, {-14.3f, 0, -4}, {-14.3f, 0, 9}}) {
        addTree(set, at, 7);
    }
}

// Up the steps, and down again over the ledge.
void addTerrace(StageSet& set) {
    constexpr cVec kLow{-kHalfWidth, 0, 0};
    constexpr cVec kHigh{-6, kTerraceHeight, kNorth};
    constexpr int kSteps = 6;
    const cVec size = kHigh - kLow;
    set.piece()
        .panel(Masonry, {kHigh.x, 0, kHigh.z}, V0011 * -size.z, V0101 * size.y)
        .panel(Masonry, {kHigh.x, 0, kLow.z}, V1001 * -size.x, V0101 * size.y)
        .panel(Flagstones, {kLow.x, kHigh.y, kHigh.z}, V1001 * size.x, V0011 * -size.z)
        .shadow(kLow, kHigh);
    set.piece().solid(kLow, kHigh, Flagstones);
    // A low edge along part of its east side, from which one jumps down; from below it is climbed.
    set.collision.addWall({carry::kLedgeEdgeX, kTerraceHeight, carry::kLedgeFrom},
                          {carry::kLedgeEdgeX, kTerraceHeight, carry::kLedgeTo}, 1.0f,
                          {.category = SurfaceCategory::Wall, .kind = SurfaceKind::Vaultable});
    addSteps(set, {{-3, 0, 5}, kHalfPi}, 2.2f, kSteps, kTerraceHeight / kSteps);
    addBarrel(set, {-10, kTerraceHeight, 11});
    addCrate(set, {{-8.7f, kTerraceHeight, 10.9f}, 0.3f});
}

// The lessons hang under its roof.
void addColonnade(StageSet& set) {
    constexpr f32 kHeight = 3;
    for (f32 z = -3.5f; z < 9; z += 3) {
        addPillar(set, {8, 0, z}, kHeight);
    }
    set.piece().block({Planks, V1111 * 0.8f}, {7.8f, kHeight, -4.2f}, {8.2f, kHeight + 0.25f, 9.2f});
    for (f32 z = -4; z < 9.2f; z += 1) {
        set.block(Planks, {7.4f, kHeight + 0.25f, z - 0.06f}, {kHalfWidth + 0.3f, kHeight + 0.4f, z + 0.06f});
    }
}

StageSet yardSet() {
    StageSet set(kAfternoon);
    addGround(set);
    addEnclosure(set);
    addTerrace(set);
    addColonnade(set);
    for (const Stance& board : kBoards) {
        addSignBoard(set, board);
    }
    addTree(set, {-6.5f, 0, -5}, 5.5f);
    addTree(set, {-4.3f, 0, 10}, 4.2f);
    addCrate(set, {{4.4f, 0, 11}, 0.15f}, 1.1f);
    addCrate(set, {{5.6f, 0, 10.9f}, -0.3f});
    addCrate(set, {{4.5f, 1.1f, 11}, 0.6f}, 0.7f);
    addBarrel(set, {6.7f, 0, 11.1f});
    addBarrel(set, {9.9f, 0, -10.9f});
    addBarrel(set, {9, 0, -11.1f});
    return set;
}

// The boards along the east wall stand 3 apart: each is read up to the middle of the gaps beside it, and the areas
// leave a sliver between them.
constexpr u16 kBoardsInRow = 3;
constexpr f32 kRowBoardBeside = 1.45f;

// The gate's door is set back in the gate house: its prompt reaches out before the house's front, for one who walks
// up to the gate roughly facing it.
TriggerRecord gateTrigger() {
    constexpr f32 kHouseFront = kNorth - 3;
    constexpr s8 kFacingRange = 40;  // to either side, in steps of two degrees
    TriggerRecord gate = trigger(eSceAt_id::Jump, kGate, boxArea({0, 0, kHouseFront + 0.4f}, 5.4f, 5.4f));
    gate.hitType = eAreaHitType::Facing;
    gate.facingRange = kFacingRange;
    gate.setData(JumpTriggerData{.doorKind = kDoorKindDirect, .jumpIndex = kGateExit});  // no stop at the map
    return gate;
}

std::vector<TriggerRecord> boardTriggers() {
    std::vector<TriggerRecord> triggers;
    for (u16 number = 0; number < std::size(kBoards); ++number) {
        const Stance& board = kBoards[number];
        const cArea area = signBoardArea(board, number < kBoardsInRow ? kRowBoardBeside : kSignBoardBeside);
        triggers.push_back(number == kControlsBoard ? messageTrigger(number, area, kControls)
                                                    : promptTrigger(number, area, eActType::Tutorial));
    }
    return triggers;
}

// The greeting turns its own pages, while the player tries them out. One pause lasts at most 72 frames.
MessageTexts texts() {
    return {{kWelcome,
             "{balloon 0 28 28}{scale 75}"
             "Move: W, A, S, D (left stick)\n"
             "Strike: J, I, K (square, triangle, cross)\n"
             "Dodge: T, F, G, H (right stick)\n"
             "Read and open: L (circle)"
             "{pause 70}{pause 70}{pause 70}{pause 70}{pause 70}{close}"
             "{balloon 0 28 28}{scale 75}"
             "Try your combos on the two men:\n"
             "they stand and take them.\n"
             "The gate leads into town."
             "{pause 70}{pause 70}"},
            {kControls,
             "{left-stick}W walks, S backs away, A and D turn.\n{l1}Q turns you around.{button}{page}"
             "{square}J strikes. Press it again quickly as each\n"
             "blow lands, and the blows run into a combo.{button}{page}"
             "{triangle}I and {cross}K hit harder.{button}{page}"
             "{right-stick}T, F, G and H dodge.\n{circle}L reads signs and opens doors.{button}{page}"
             "{start}Enter pauses the game, to arrange\nyour techniques and the roulette.{button}{page}"
             "There are more lessons\non the boards along the walls.{button}"}};
}

}  // namespace

void addYard(SampleDisc& disc) {
    SampleRoom& room = disc.room(kFirstRoom);
    room.entries = {kStart, kYardFromStreet};
    // Each way out carries the name of where it leads, to be read from across the yard.
    const StageSet set = yardSet();
    DoorBoards boards = doorBoards({{{{0, 0, kNorth - 3}, kPi}, "THE STREET"},
                                    {{{0, 0, kSouth}, 0}, "HALL OF FIGURES"},
                                    {{{kHalfWidth, 0, kYardToSandPit.pos.z}, -kHalfPi}, "SAND PIT"},
                                    {{{-kHalfWidth, 0, carry::kYardToSpot.z}, kHalfPi}, "CONJURING SPOT"}},
                                   static_cast<u8>(set.textures().size()));
    set.addTo(room, std::move(boards.meshes), std::move(boards.pictures));
    room.exits = {{.at = {{0, 0, kNorth - 1}}, .room = street::kRoom, .arrival = kStreetFromYard, .entry = 1}};
    room.triggers = boardTriggers();
    room.triggers.push_back(gateTrigger());
    room.enemies = {
        {.objId = EmId::StandingBystander, .kind = cast::kPorter, .position = {3.2f, 0, 2}, .angle = -2.6f},
        {.objId = EmId::StandingBystander, .kind = cast::kWrestler, .position = {4.6f, 0, 5.5f}, .angle = -2.4f},
    };
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomMessages(room, texts());
    addRoomSound(disc, kFirstRoom, {.emitters = {roomEmitter(RoomSe::Wind, {0, 4, 0}, 40)}});
}

}  // namespace disc
