// What the hero finds to carry and climb: the yard's weapons, jar, fire, bomb, item and ledge; and room 0x608 off the
// yard, a walled court with a conjuring mark, four pads where the room moves him, the spot where the second body takes
// over, and a bystander to send on an errand.
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/figure/cast.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "enemy/bystander/ema2.h"
#include "enemy/enemy_ids.h"
#include "rooms/carry_cues.h"
#include "scenario/room_table.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

using namespace carry;
using enum Material;

constexpr f32 kHalfWidth = 8;
constexpr f32 kMargin = 6;
constexpr Stance kYardDoor{kYardToSpot, -kHalfPi};
constexpr Stance kYardFromSpot{kYardToSpot + cVec{1.2f, 0, 0}, kHalfPi};
constexpr Stance kSpotFromYard{{0, 0, -kHalfWidth + 2}, 0};
// A board at the right of one who comes in, facing him, that tells what the court is for.
constexpr Stance kGuideBoard{{-2.2f, 0, -4.3f}, kPi};
constexpr f32 kGuideBeside = 1.6f;  // clear of the pads and the errand runner's way to his switch
constexpr u16 kGuideTrigger = kErrand + 1;
constexpr u16 kGuideText = 0;
// Where a weapon is called: the lit mark, 1.6 across, and a body's length round it, so that one who walks up to it
// and stops before it is offered the call as well as one who stands on it.
constexpr f32 kConjureReach = 2.4f;

RoomObject object(eObjId id, const cVec& at, std::string key, f32 yaw = 0) {
    return {.objId = id, .position = at, .rotation = {0, yaw, 0}, .breakKey = std::move(key)};
}

// Two weapons, a gun with its shell, one stuck in a post, a jar, a fire, a bomb and an item, near where a new game
// starts.
std::vector<RoomObject> yardObjects() {
    return {
        object(0x361, {0.4f, 0.15f, -4.8f}, "YCLUB"), object(0x362, {-0.9f, 0.15f, -4.5f}, "YPIPE"),
        object(0x37b, {2.4f, 0.15f, -5.2f}, "YGUN"),  object(0x3a8, {-2.6f, 0.6f, -5.2f}, "YSTUCK", kHalfPi),
        object(0x301, {-4.5f, 0, -7}, "YJAR"),        object(0x3bb, {5.5f, 0, -6}, "YFIRE"),
        object(0x364, {3.4f, 0.2f, -7.6f}, "YBOMB"),  object(0x3c1, {-1, 0.5f, -8}, "YHEAL"),
    };
}

StageSet spotSet() {
    StageSet set(kAfternoon);
    set.ground(Flagstones, {-kHalfWidth - kMargin, 0, -kHalfWidth - kMargin},
               {kHalfWidth + kMargin, 0, kHalfWidth + kMargin});
    addYardWall(set, {{0, 0, -kHalfWidth}}, 2 * kHalfWidth);
    addYardWall(set, {{0, 0, kHalfWidth}, kPi}, 2 * kHalfWidth);
    addYardWall(set, {{-kHalfWidth, 0, 0}, kHalfPi}, 2 * kHalfWidth);
    addYardWall(set, {{kHalfWidth, 0, 0}, -kHalfPi}, 2 * kHalfWidth);
    addDoor(set, {{0, 0, -kHalfWidth}});
    // The conjuring mark, and the pads.
    // Blue and lit from within, so that it stands out from the flagstones.
    set.piece().block({Masonry, {0.55f, 0.7f, 1.25f, 1}, true}, kConjurePlace - cVec{0.8f, 0, 0.8f},
                      kConjurePlace + cVec{0.8f, 0.02f, 0.8f});
    for (const cVec& pad : kPads) {
        set.block(Planks, pad - cVec{0.5f, 0, 0.5f}, pad + cVec{0.5f, 0.02f, 0.5f});
    }
    // Where the second body takes over, marked as the pads are, as wide as the spot where the hero asks.
    set.block(Planks, kHandOverPlace - cVec{0.7f, 0, 0.7f}, kHandOverPlace + cVec{0.7f, 0.02f, 0.7f});
    addPillar(set, {-6, 0, 6}, 3);
    addPillar(set, {6, 0, 6}, 3);
    addSignBoard(set, kGuideBoard);
    // The town around, past the ground under the camera when it is outside the walls.
    constexpr f32 kTown = kHalfWidth + kMargin;
    addTownAround(set, {-kTown, 0, -kTown}, {kTown, 0, kTown});
    return set;
}

std::vector<TriggerRecord> spotTriggers() {
    std::vector<TriggerRecord> triggers{
        targetTrigger(eSceAt_id::Spot, kConjureSpot, roundArea(kConjurePlace, kConjureReach), kConjurePlace)};
    for (u16 pad = kJumpPad; pad <= kPyramidPad; ++pad) {
        triggers.push_back(scriptTrigger(pad, roundArea(kPads[pad - kJumpPad], 0.5f), eAreaTrgType::Enter));
    }
    return triggers;
}

}  // namespace

void addCarryingPlaces(SampleDisc& disc) {
    SampleRoom& yard = disc.room(kFirstRoom);
    std::ranges::move(yardObjects(), std::back_inserter(yard.objects));
    yard.triggers.push_back(
        targetTrigger(eSceAt_id::JumpPoint, kLedgeClimb, roundArea(kLedgeFoot, 0.9f), kLedgeTop, -kHalfPi));

    SampleRoom& room = disc.room(kSpotRoom);
    room.entries = {kSpotFromYard, kSpotFromYard};
    room.exits = {{.at = {{0, 0, -kHalfWidth + 1}, kPi}, .room = kFirstRoom, .arrival = kYardFromSpot}};
    room.triggers = spotTriggers();
    room.triggers.push_back(promptTrigger(kHandOver, roundArea(kHandOverPlace, 0.8f), eActType::Check));
    // Wide enough for one who walks up to the man and stands against him, or stops a step short.
    room.triggers.push_back(promptTrigger(kErrand, roundArea(kErrandPlace, 1.6f), eActType::Check));
    room.triggers.push_back(messageTrigger(kGuideTrigger, signBoardArea(kGuideBoard, kGuideBeside), kGuideText));
    // Two lines a page, as the message window holds.
    addRoomMessages(room, {"THE CONJURING SPOT\nOn the stone mark, {circle}L calls a weapon.{button}{page}"
                           "Each wooden pad moves you its own way,\nand lets you go again in a moment.{button}{page}"
                           "On the wide pad a second fighter\ntakes over.{button}{page}"
                           "The young man by the east wall\nruns an errand for whoever asks him.{button}"});
    room.enemies.push_back({.objId = EmId::Bystander,
                            .kind = cast::kYouth,
                            .position = kErrandRunnerHome,
                            .angle = -kHalfPi,
                            .setNo = kErrandRunner,
                            .pattern = base::toNumber(cEma2::StartType::Errand)});
    spotSet().addTo(room);
    room.package.add("ACD", writeAreaCameras(kUsualFraming));
    addRoomSound(disc, kSpotRoom, {.emitters = {roomEmitter(RoomSe::Wind, {0, 4, 0}, 40)}});

    // The yard's door to it, in the west wall.
    const auto arrival = static_cast<u8>(yard.entries.size());
    yard.entries.push_back(kYardFromSpot);
    yard.exits.push_back({.at = kYardDoor, .room = kSpotRoom, .arrival = kSpotFromYard, .entry = 1});
    room.exits.front().entry = arrival;
}

}  // namespace disc
