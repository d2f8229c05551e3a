// The works: a hall (0x200) behind the back lot, with the doors, the guarded gate, the treasure box, the reward pot,
// the tutorial marker, the bonfire, the crusher and, behind the gate, a collapsing beam; and behind its gate a yard
// (0x202) with the lift, the spinning top, the fire-spitting statue, the arm and its hand, the mortar, the ambusher,
// the cloth curtain and the shuttle platform.
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>

#include "disc/formats/area_camera_writer.h"
#include "disc/formats/effect_writer.h"
#include "disc/formats/event_writer.h"
#include "disc/formats/package_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/effects/effect_art.h"
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/figure/cast.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "enemy/enemy_ids.h"
#include "object/model/model_format.h"
#include "rooms/r104.h"
#include "rooms/r200.h"
#include "rooms/roster_cues.h"

namespace disc {

namespace {

using namespace works;
using enum Material;

constexpr f32 kHalfWidth = 12;
constexpr f32 kMargin = 6;  // of ground outside the walls, for a camera that looks past their ends or over them
constexpr f32 kSouth = -12;
constexpr f32 kNorth = 12;

// The back lot's north wall has the door to the hall.
constexpr Stance kLotDoor = kBackLotToWorks;
constexpr Stance kLotFromHall{{0, 0, 10}, kPi};
constexpr Stance kHallFromLot{{0, 0, kSouth + 2}, 0};
constexpr Stance kHallDoorToLot{{0, 0, kSouth + 1}, kPi};
// The hall's north end, behind the gate, leads to the yard.
constexpr Stance kHallDoorToYard{{0, 0, kNorth - 1}, 0};
// The doors as drawn on the walls' faces: the hall's to the lot and to the yard, and the yard's back to the hall.
constexpr Stance kHallToLotFace{{0, 0, kSouth}};
constexpr Stance kHallToYardFace{{0, 0, kNorth}, kPi};
constexpr Stance kYardToHallFace{{0, 0, kSouth}};
constexpr Stance kYardToOwnersFace{{kHalfWidth, 0, kWorksYardToOwners.pos.z}, -kHalfPi};
// Two boards hung across the gate's top, one above the other, read top to bottom by one who comes up the hall: over
// its face, under the top of the picture and clear of the radar, in sight together from the hall's middle up to the
// gate, where boards either side of it fell one or the other outside the picture. The gate slides up behind them, and
// the lower one's edge is above a head that passes under it.
constexpr Stance kGateBoards[] = {{{0, 3.3f, 7.92f}, kPi}, {{0, 2.6f, 7.92f}, kPi}};
constexpr f32 kGateBoardHalfWidth = 1.4f;
// The swinging door that the hall is entered by, between its posts, and a locked one that stands in the open.
constexpr cVec kSwingDoorPlace{0, 0, -6.5f};
constexpr cVec kLockedDoorPlace{6, 0, -5};
// A plain prop by the east wall, as high as the hero's chest.
constexpr cVec kPropPlace{10, 0, -10};
constexpr const char* kPropKey = "WPROP";
constexpr Stance kHallFromYard{{0, 0, kNorth - 3}, kPi};
constexpr Stance kYardFromHall{{0, 0, kSouth + 2}, 0};
constexpr Stance kYardDoorToHall{{0, 0, kSouth + 1}, kPi};
// Ahead and to the right of one who comes into the yard, turned toward him: it tells how the arm in the court is
// fought, which its look does not.
constexpr Stance kYardBoard{{2.6f, 0, kSouth + 4}, kPi - 0.5f};
// Where the board tells one to wait for the fist: in the court's opening, 20 from the arm.
constexpr cVec kWaitMark{0, 0, kCourtSouth - 1};
constexpr f32 kParapetHalfWidth = 2;
constexpr f32 kHealAside = 3.5f;  // of the square's middle
constexpr f32 kParapetHeight = 0.8f;
constexpr u16 kYardBoardTrigger = 0;
constexpr u16 kYardBoardText = 0;

EffectBlockWriter withArt() {
    EffectBlockWriter block;
    for (u8 art = 0; art < base::toNumber(Art::Count); ++art) {
        block.texture(art, writeTim2(paintArt(Art{art})));
    }
    return block;
}

EmitterList smoke() {
    return {Recipe(Art::Puff, 40)
                .mixed()
                .count(12)
                .size(0.4f, 1.4f)
                .tint({0.45f, 0.45f, 0.45f})
                .fading(0.5f)
                .thrown(V0101, 0.04f, 0.6f)};
}

// The bonfire's flames while it burns (1) and the smoke when it is put out (2); the crusher's shadow (1) shares the
// first.
Blob hallEffects() {
    return withArt().effect(1, fireAt({0, 0.3f, 0}, 0.8f)).effect(2, smoke()).build();
}

// The statue's muzzle flash (1), its fireball (2), which follows the nozzle, and the burst at a wall (3); the
// hazard's sweep and break use 2 and 3 as well.
Blob yardEffects() {
    const Recipe flash =
        Recipe(Art::Glint, 10).count(6).size(0.5f, 0.1f).tint(kFlameCore).fading().thrown(V0101, 0.05f);
    // Large and bright enough to be seen coming down the yard: a puff each frame, each gone twelve frames later.
    const Recipe ball =
        Recipe(Art::Puff, 12).every(1).carried().size(0.9f, 0.35f).tint(kFlameCore, kFlameBody, kFlameTip).fading();
    const Recipe burst =
        Recipe(Art::Puff, 20).mixed().count(10).size(0.3f, 1.0f).tint(kFlameBody).fading(0.8f).thrown(V0101, 0.08f, 1);
    return withArt().effect(1, {flash}).effect(2, {ball}).effect(3, {burst}).build();
}

// The pot's close-up: from beside it, looking down into it.
Blob hallCameras() {
    const cVec pot = kPotPlace;
    return PackageWriter()
        .add("A00", writeCameraShot(90, {pot + cVec{-2.2f, 2.6f, -2.2f}, pot + cVec{0, 1.4f, 0}, 38},
                                    {pot + cVec{-1.6f, 2.8f, -1.6f}, pot + cVec{0, 1.2f, 0}, 34}))
        .build();
}

StageSet hallSet() {
    StageSet set(kAfternoon);
    set.ground(Flagstones, {-kHalfWidth - kMargin, 0, kSouth - kMargin}, {kHalfWidth + kMargin, 0, kNorth + kMargin});
    addYardWall(set, {{0, 0, kSouth}}, 2 * kHalfWidth);
    addYardWall(set, {{0, 0, kNorth}, kPi}, 2 * kHalfWidth);
    addYardWall(set, {{-kHalfWidth, 0, 0}, kHalfPi}, kNorth - kSouth);
    addYardWall(set, {{kHalfWidth, 0, 0}, -kHalfPi}, kNorth - kSouth);
    // A cross wall with the gate in its middle, and the ledge that the mover is knocked off.
    for (const f32 side : {-1.0f, 1.0f}) {
        for (const auto& [from, to] : {std::pair{2.6f, 7.3f}, std::pair{7.3f, kHalfWidth}}) {
            const cVec low{std::min(side * from, side * to), 0, 8};
            const cVec high{std::max(side * from, side * to), 3.5f, 8.6f};
            set.piece().block(Masonry, low, high).solid(low, high);
        }
    }
    set.piece().block(Masonry, {8, 0, -1}, {kHalfWidth, 2, 3}).solid({8, 0, -1}, {kHalfWidth, 2, 3});
    // The posts of the swinging door that the hall is entered by.
    for (const f32 post : {-1.3f, 0.8f}) {
        const cVec low{post, 0, -6.7f};
        const cVec high{post + 0.5f, 3, -6.3f};
        set.piece().block(Brick, low, high).solid(low, high);
    }
    addCrate(set, {{-10.5f, 0, 10.5f}, 0.2f});
    addBarrel(set, {10.5f, 0, -12});
    for (const Stance& door : {kHallToLotFace, kHallToYardFace}) {
        addDoor(set, door);
    }
    // Shells about the pot and the prop by the east wall, about the swinging door's leaf, where it shuts between its
    // posts, and about the locked door's, that only the camera's sight meets: where one comes between the camera and
    // the hero, what it holds is taken out of the picture. A leaf's own solid is not met by a sight that starts a step
    // from it.
    constexpr cVec kPotReach{0.85f, 2.5f, 0.85f};
    constexpr cVec kPropReach{0.45f, 2.5f, 0.45f};
    constexpr Flags<SurfaceKind> kSightOnly =
        SurfaceKind::HeroPasses | SurfaceKind::SeeThrough | SurfaceKind::SoundPasses;
    for (const auto& [place, reach, key] :
         {std::tuple{kPotPlace, kPotReach, kPotKey}, {kPropPlace, kPropReach, kPropKey}}) {
        set.collision.addBox({place - cVec{reach.x, 0, reach.z}, place + reach},
                             {.kind = kSightOnly, .objects = {PackName(key)}});
    }
    // The shells start above the floor: the swinging door's own camera looks at the foot of the door while it swings,
    // and a shell about that point took the leaf out of the picture for the whole swing.
    constexpr cVec kLeafReach{0.8f, 3, 0.25f};
    constexpr f32 kLeafShellFoot = 0.5f;
    for (const auto& [door, key] : {std::pair{kSwingDoorPlace, kSwingDoorKey}, {kLockedDoorPlace, kLockedDoorKey}}) {
        set.collision.addBox({door + cVec{-kLeafReach.x, kLeafShellFoot, -kLeafReach.z}, door + kLeafReach},
                             {.kind = kSightOnly, .objects = {PackName(key)}});
    }
    // And about the beams behind the cross wall, for a camera that has gone round the wall's end behind a hero before
    // it.
    constexpr cVec kBeamsReach{3.8f, 3.3f, 1.05f};
    set.collision.addBox({kBeamsPlace - cVec{kBeamsReach.x, 0, kBeamsReach.z}, kBeamsPlace + kBeamsReach},
                         {.kind = kSightOnly, .objects = {PackName(kBeamsKey)}});
    // The town around, past the ground under the camera when it is outside the walls, so that no view over a wall
    // ends on the sky.
    addTownAround(set, {-kHalfWidth - kMargin, 0, kSouth - kMargin}, {kHalfWidth + kMargin, 0, kNorth + kMargin});
    return set;
}

StageSet yardSet() {
    StageSet set(kAfternoon);
    set.ground(Cobbles, {-kHalfWidth - kMargin, 0, kSouth - kMargin}, {kHalfWidth + kMargin, 0, kCourtNorth + kMargin});
    addYardWall(set, {{0, 0, kSouth}}, 2 * kHalfWidth);
    addYardWall(set, {{0, 0, kCourtNorth}, kPi}, 2 * kHalfWidth);
    // The side walls in two lengths each, the yard's and the court's.
    for (const auto& [from, to] : {std::pair{kSouth, kCourtSouth}, std::pair{kCourtSouth, kCourtNorth}}) {
        addYardWall(set, {{-kHalfWidth, 0, (from + to) / 2}, kHalfPi}, to - from);
        addYardWall(set, {{kHalfWidth, 0, (from + to) / 2}, -kHalfPi}, to - from);
    }
    // The wall between the yard and the court of the arm, open in its middle; each half's face is to the yard.
    const f32 half = (kHalfWidth - kCourtOpening) / 2;
    for (const f32 side : {-1.0f, 1.0f}) {
        addYardWall(set, {{side * (kCourtOpening + half), 0, kCourtSouth}, kPi}, 2 * half);
        addPillar(set, {side * (kCourtOpening + 0.4f), 0, kCourtSouth - 0.4f}, 4);
    }
    // A yellow square on the ground in the opening: the board's place to wait, within the arm's reach, where its fist
    // comes down short of one who keeps still.
    set.piece().picture({Plain, {1.6f, 1.3f, 0.2f}, true}, {kWaitMark.x - 1, 0.03f, kWaitMark.z + 1}, {2, 0, 0},
                        {0, 0, -2});
    // A low parapet across the square's far edge: blows struck from the square, which step him on a little each, and
    // their homing on a fist lying before him, would carry him on into where the fist comes down; it stops him on the
    // square, and the fist's hurt box reaches over it.
    {
        const cVec low{kWaitMark.x - kParapetHalfWidth, 0, kWaitMark.z + 1};
        const cVec high{kWaitMark.x + kParapetHalfWidth, kParapetHeight, kWaitMark.z + 1.4f};
        set.piece().block(Masonry, low, high).solid(low, high);
    }
    // The balcony that the lift comes down from.
    set.piece().block(Masonry, {9.6f, 0, 1}, {kHalfWidth, 5, 7}).solid({9.6f, 0, 1}, {kHalfWidth, 5, 7});
    addPillar(set, {-10, 0, 10}, 4);
    addPillar(set, {10, 0, 10}, 4);
    addSignBoard(set, kYardBoard);
    for (const Stance& door : {kYardToHallFace, kYardToOwnersFace}) {
        addDoor(set, door);
    }
    // The town around, as about the hall: the court's camera stands high enough to look over the walls.
    addTownAround(set, {-kHalfWidth - kMargin, 0, kSouth - kMargin}, {kHalfWidth + kMargin, 0, kCourtNorth + kMargin});
    return set;
}

// In the court, and on the yellow square before it, the camera stands farther back and looks at a point higher on the
// hero, level, so that a fist held high over him, or lying before him, is in the picture with him. Tilted up instead,
// the eye would sink under the floor; the yard's own framing, close behind one who waits on the square, looked up past
// him at the sky.
ACD_RECORD courtCamera() {
    constexpr f32 kSouthEnd = kWaitMark.z - 1.5f;
    return {.area = boxArea({0, 0, (kSouthEnd + kCourtNorth) / 2}, 2 * kHalfWidth, kCourtNorth - kSouthEnd + 0.5f, 8),
            .keepScale = 1.05f,
            .easeRate = 0.05f,
            .distance = 8.5f,
            .kind = AreaCamKind::FixedPitchAndHeight,
            .lookHeight = 2.6f,
            .angle = 0.02f};
}

std::vector<RoomObject> hallObjects() {
    return {
        {.objId = 0x34f, .position = kSwingDoorPlace, .rotation = {0, kPi, 0}, .breakKey = kSwingDoorKey},
        {.objId = 0x35f, .position = {-6, 0, -2}, .breakKey = kLinkedDoorKey},
        {.objId = 0x34f, .position = kLockedDoorPlace, .breakKey = kLockedDoorKey},
        {.objId = 0x354, .position = {-kHalfWidth + 0.2f, 0, 4}, .rotation = {0, kHalfPi, 0}},
        {.objId = 0x35a, .position = {0, 0, 8.3f}, .breakKey = kGateKey},
        {.objId = 0x3ea, .position = {-8, 0, 1}, .rotation = {0, kHalfPi, 0}, .breakKey = kBoxKey},
        {.objId = 0x351, .position = kPotPlace, .breakKey = kPotKey},
        {.objId = 0x3eb, .position = {3, 0, -8}, .breakKey = kMarkerKey},
        {.objId = 0x3bb, .position = {3, 0, -2}, .breakKey = kFireKey},
        {.objId = 0x31f, .position = {0, 0, 2.5f}, .breakKey = kCrusherKey},
        {.objId = 0x352, .position = {-10, 0, 6}},
        {.objId = 0x3b2, .position = kLedgeTop, .breakKey = kLedgeKey},
        {.objId = 0x355, .position = {-10, 0, -2}},
        {.objId = 0x381, .position = {10, 0, 6}},
        {.objId = 0x3b0, .position = {-10, 0, -12}, .breakKey = kSwitchKey},
        {.objId = 0x356, .position = kPropPlace, .breakKey = kPropKey},
        {.objId = 0x358, .position = {-10.5f, 0, -7}},
        {.objId = 0x412, .position = kBeamsPlace, .breakKey = kBeamsKey},
    };
}

std::vector<RoomObject> yardObjects() {
    return {
        {.objId = 0x353, .position = kLiftTop, .breakKey = kLiftKey},
        {.objId = 0x3b3, .position = kTopCourse[0], .breakKey = kTopKey},
        {.objId = 0x3b5, .position = {6, 0, 8}, .rotation = {0, kPi, 0}, .breakKey = kStatueKey},
        {.objId = 0x3bd, .position = kMortarPlace, .breakKey = kMortarKey},
        {.objId = 0x35d, .position = {4, 0, -6}},
        {.objId = 0x357, .position = {-4, 0, -9}},
        {.objId = 0x350, .position = {0, 0, 0}},
        {.objId = 0x3bf, .position = {-10, 0, -8}},
        {.objId = 0x3a6, .position = {10, 0, -10}},
        {.objId = 0x35e, .position = {-10, 0, 0}, .breakKey = kCartKey},
        {.objId = 0x421, .position = kShuttleStart, .breakKey = kShuttleKey},
        // Heals in the open for a hero who steps out of the fight to take them: either side of the yellow square, a
        // few steps from it, and in the court half way along its west side. Against the walls, one by the cross wall's
        // ends and one in the far corner by the mortar, a newcomer took them for something on the wall.
        {.objId = 0x3c0, .position = kWaitMark + cVec{-kHealAside, 0.5f, -1}, .breakKey = "YHEAL1"},
        {.objId = 0x3c0, .position = kWaitMark + cVec{kHealAside, 0.5f, -1}, .breakKey = "YHEAL2"},
        {.objId = 0x3c8, .position = {-8, 0.5f, (kCourtSouth + kCourtNorth) / 2}, .breakKey = "YHEAL3"},
    };
}

// Two bystanders that only the lift brings in.
std::vector<Placement> liftRiders() {
    constexpr eObjId kKinds[] = {cast::kPorter, cast::kMerchant};
    std::vector<Placement> riders;
    for (const u8 setNo : kLiftRiders) {
        riders.push_back({.objId = EmId::Bystander,
                          .kind = kKinds[setNo % std::size(kKinds)],
                          .position = {kLiftTop.x, 0, kLiftTop.z},
                          .angle = -kHalfPi,
                          .setNo = setNo,
                          .flags = EmSetFlag::HeldBack});
    }
    return riders;
}

}  // namespace

// The works' banks hold the gimmicks' sounds; the enemies' share needs room for the lift's bystanders only.
const RoomSound kWorksSound{.enemyHeapSize = 0x60000};

void addWorks(SampleDisc& disc) {
    SampleRoom& hall = disc.room(kHall);
    hall.entries = {kHallFromLot, kHallFromYard};
    hall.exits = {{.at = kHallDoorToLot, .room = backLot::kRoom, .arrival = kLotFromHall, .entry = 0},
                  {.at = kHallDoorToYard, .room = kYard, .arrival = kYardFromHall, .entry = 0}};
    hall.objects = hallObjects();
    const StageSet hallScenery = hallSet();
    DoorBoards hallBoards = doorBoards({{kHallToLotFace, "THE BACK LOT"}, {kHallToYardFace, "THE WORKS' YARD"}},
                                       static_cast<u8>(hallScenery.textures().size()));
    // The gate opens only once its face is beaten down, which nothing else in the hall would tell; its face is hurt low
    // down, where the heavy blows land and most of a combo's jabs pass over. It heals a point every five frames: heavy
    // blows a second and a half apart barely gain on it, so the board asks for them in quick succession.
    constexpr const char* kGateWords[] = {"QUICK HEAVY BLOWS TO ITS FACE", "OPEN THE GATE; THE FACE HEALS"};
    for (std::size_t board = 0; board < std::size(kGateBoards); ++board) {
        hallBoards.meshes.push_back(
            letteredBoard("gateboard" + std::to_string(board),
                          static_cast<u8>(hallScenery.textures().size() + hallBoards.pictures.size()),
                          kGateBoards[board], kGateBoardHalfWidth));
        hallBoards.pictures.push_back({boldLetteringPicture(kGateWords[board])});
    }
    // The gate's boards hide the yard's own from the hall, and once the gate is open a newcomer walked past its door:
    // its name is also across its top, in sight through the open gate.
    DoorBoards plaque = doorPlaques({{kHallToYardFace, "THE WORKS' YARD"}},
                                    static_cast<u8>(hallScenery.textures().size() + hallBoards.pictures.size()));
    std::ranges::move(plaque.meshes, std::back_inserter(hallBoards.meshes));
    std::ranges::move(plaque.pictures, std::back_inserter(hallBoards.pictures));
    hallScenery.addTo(hall, std::move(hallBoards.meshes), std::move(hallBoards.pictures));
    hall.package.add("ACD", writeAreaCameras(kUsualFraming)).add("EFF", hallEffects()).add("CMP", hallCameras());
    addRoomSound(disc, kHall, kWorksSound);

    SampleRoom& yard = disc.room(kYard);
    yard.entries = {kYardFromHall};
    yard.exits = {{.at = kYardDoorToHall, .room = kHall, .arrival = kHallFromYard, .entry = 1}};
    yard.objects = yardObjects();
    yard.enemies = liftRiders();
    const StageSet yardScenery = yardSet();
    DoorBoards yardBoards = doorBoards({{kYardToHallFace, "THE WORKS"}, {kYardToOwnersFace, "THE RIDERS' ROOM"}},
                                       static_cast<u8>(yardScenery.textures().size()));
    yardScenery.addTo(yard, std::move(yardBoards.meshes), std::move(yardBoards.pictures));
    yard.triggers = {messageTrigger(kYardBoardTrigger, signBoardArea(kYardBoard), kYardBoardText)};
    // Two lines a page, as the message window holds.
    addRoomMessages(
        yard, {"THE ARM IN THE COURT\nIts fist comes down before you.{button}{page}"
               "Stand on the yellow square in the court's\nopening, keep still: it falls short of you.{button}{page}"
               "Then strike the fist with J while it\nlies on the ground before you.{button}{page}"
               "The arm and the hanging fist take no\nblows. Keep out of the mortar's fire.{button}{page}"
               "Knocked down, you rise with your back to\nthe arm: Q turns you round to face it.{button}{page}"
               "A red cup beside the square heals you:\nwalk up until it says Pick up, then {circle}L.{button}"});
    yard.package.add("ACD", writeAreaCameras(kUsualFraming, {courtCamera()})).add("EFF", yardEffects());
    addRoomSound(disc, kYard, kWorksSound);

    // The yard's east door to the owners' room.
    const auto fromOwners = static_cast<u8>(yard.entries.size());
    yard.entries.push_back(kWorksYardFromOwners);
    yard.exits.push_back(
        {.at = kWorksYardToOwners, .room = roster::kOwnersRoom, .arrival = {roster::kOwnersArrival, 0}, .entry = 0});
    disc.room(roster::kOwnersRoom).exits.front().entry = fromOwners;

    // The back lot's door to the hall.
    SampleRoom& lot = disc.room(backLot::kRoom);
    const u8 arrival = static_cast<u8>(lot.entries.size());
    lot.entries.push_back(kLotFromHall);
    // The lot's module goes on from the stage map by this record.
    if (lot.exits.size() != backLot::kWorksDoorJump) {
        throw std::logic_error("the back lot's works door is not its jump record " +
                               std::to_string(backLot::kWorksDoorJump));
    }
    lot.exits.push_back({.at = kLotDoor, .room = kHall, .arrival = kHallFromLot, .entry = 0});
    hall.exits.front().entry = arrival;
}

}  // namespace disc
