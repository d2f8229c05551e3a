// Room 0x700: a sand pit walled in behind the yard among the town's houses, open to the sky, with a soft spot in its
// north-east corner and a few men who swim under the sand. The yard's door is in its west wall (-x).
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "enemy/em00/em00.h"
#include "rooms/r700.h"
#include "scenario/room_table.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

using namespace sandPit;
using enum Material;

constexpr f32 kHalfWidth = 12;
constexpr f32 kMargin = 6;  // for the camera, when it is outside the walls

constexpr f32 kDoorZ = -4.5f;
constexpr Stance kFromYard{{-kHalfWidth + 2.5f, 0, kDoorZ}, kHalfPi};
// Out of his waking reach of the door, so that he rises as the hero walks in, not where the hero arrives.
constexpr cVec kLurkerPlace{-1, 0, -8};
constexpr Stance kYardFromPit{kYardToSandPit.pos - cVec{1.2f, 0, 0}, -kHalfPi};
// Ahead and to the left of one who comes in, facing the door: a board that tells of the soft spot before he meets it.
constexpr Stance kWarningBoard{{-6.5f, 0, kDoorZ - 1.4f}, -kHalfPi};
constexpr u16 kWarningTrigger = kSinkingSpot + 1;
constexpr u16 kWarningText = 0;

StageSet pitSet() {
    StageSet set(kAfternoon);
    set.ground(Sand, {-kHalfWidth - kMargin, 0, -kHalfWidth - kMargin},
               {kHalfWidth + kMargin, 0, kHalfWidth + kMargin});
    addYardWall(set, {{0, 0, -kHalfWidth}}, 2 * kHalfWidth);
    addYardWall(set, {{0, 0, kHalfWidth}, kPi}, 2 * kHalfWidth);
    addYardWall(set, {{-kHalfWidth, 0, 0}, kHalfPi}, 2 * kHalfWidth);
    addYardWall(set, {{kHalfWidth, 0, 0}, -kHalfPi}, 2 * kHalfWidth);
    addDoor(set, {{-kHalfWidth, 0, kDoorZ}, kHalfPi});
    // A flagged path from the door, the only firm footing, and a ring of stones round the soft spot.
    constexpr cVec kPathLow{-kHalfWidth, 0, kDoorZ - 1};
    constexpr cVec kPathHigh{-kHalfWidth + 4, 0.1f, kDoorZ + 1};
    set.piece().block(Flagstones, kPathLow, kPathHigh).solid(kPathLow, kPathHigh, Flagstones);
    for (int stone = 0; stone < 10; ++stone) {
        const f32 angle = kPi * 2 * static_cast<f32>(stone) / 10;
        const cVec at = kSinkingCentre + cVec{std::sin(angle), 0, std::cos(angle)} * (kSinkingRadius + 0.4f);
        set.block(Masonry, at - cVec{0.2f, 0, 0.2f}, at + cVec{0.2f, 0.25f, 0.2f});
    }
    addHouse(set, {{0, 0, kHalfWidth + 0.5f}, kPi}, {.width = 12, .storeys = 2, .walls = Brick});
    addSignBoard(set, kWarningBoard);
    addTree(set, {-8, 0, 9}, 5);
    addBarrel(set, {10.5f, 0, -10.5f});
    addCrate(set, {{9.2f, 0, -10.8f}, 0.3f});
    // The town around, past the ground under the camera when it is outside the walls.
    constexpr f32 kTown = kHalfWidth + kMargin;
    addTownAround(set, {-kTown, 0, -kTown}, {kTown, 0, kTown});
    return set;
}

// Only the lurker is there when the hero comes in; the room's module brings in the others one at a time. They are
// stage 7's men, and a newcomer meets them at level 1 one door from the first yard: so the three swimmers are of the
// kind that neither blocks nor sways, and the stroller, who guards, dodges and strikes back, comes last, with the
// sinking spot beside him. No tunneller is placed; the module passes over his turn.
std::vector<Placement> swimmers() {
    constexpr eObjId kSwimmerId = 0x202;  // lists kind 0x20f
    constexpr eObjId kStrollerId = 0x201;
    constexpr u8 kSandAmbushWait = 17;
    // Nobody summons a man in: it is one man at a time.
    const Flags<EmSetFlag> kAlone = Flags<EmSetFlag>::fromWord(base::toNumber(Em00SetFlag::NoSummon));
    const Flags<EmSetFlag> kHeldBack = kAlone | EmSetFlag::HeldBack;
    return {
        {.objId = kSwimmerId,
         .kind = 0x20f,
         .position = {-2, 0, 2},
         .angle = -kHalfPi,
         .setNo = kBurrower,
         .flags = kHeldBack},
        {.objId = kSwimmerId,
         .kind = 0x20f,
         .position = {3, 0, -4},
         .angle = -kHalfPi,
         .setNo = kDigger,
         .flags = kHeldBack},
        {.objId = kSwimmerId,
         .kind = 0x20f,
         .position = kLurkerPlace,
         .angle = -kHalfPi,
         .setNo = kLurker,
         .pattern = kSandAmbushWait,
         .flags = kAlone},
        {.objId = kStrollerId,
         .kind = 0x200,
         .position = {3, 0, 8},
         .angle = kPi,
         .setNo = kStroller,
         .flags = kHeldBack},
    };
}

}  // namespace

void addSandPit(SampleDisc& disc) {
    SampleRoom& room = disc.room(kRoom);
    room.entries = {kFromYard, kFromYard};
    room.exits = {
        {.at = {{-kHalfWidth + 1, 0, kDoorZ}, -kHalfPi}, .room = kFirstRoom, .arrival = kYardFromPit, .entry = 0}};
    room.enemies = swimmers();
    room.triggers = {trigger(eSceAt_id::Pull, kSinkingSpot, roundArea(kSinkingCentre, kSinkingRadius)),
                     messageTrigger(kWarningTrigger, signBoardArea(kWarningBoard), kWarningText)};
    // Two lines a page, as the message window holds.
    addRoomMessages(room, {"SOFT SAND\nIn the far corner, inside the ring of stones,{button}{page}"
                           "the sand gives way and drags you under.\nKeep out of it, or lure them in.{button}"});
    pitSet().addTo(room);
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, kRoom, {.emitters = {roomEmitter(RoomSe::Wind, {0, 4, 0}, 40)}});

    // The yard's door to the pit.
    SampleRoom& yard = disc.room(kFirstRoom);
    const auto arrival = static_cast<u8>(yard.entries.size());
    yard.entries.push_back(kYardFromPit);
    yard.exits.push_back({.at = kYardToSandPit, .room = kRoom, .arrival = kFromYard, .entry = 1});
    room.exits.front().entry = arrival;
}

}  // namespace disc
