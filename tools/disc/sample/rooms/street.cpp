// Room 0x102: the people of the market street, and what happens there.
#include <string>

#include "core/disc/file_names.h"
#include "disc/formats/area_camera_writer.h"
#include "disc/formats/path_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/formats/trigger_writer.h"
#include "disc/sample/figure/cast.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/ui/room_text.h"
#include "enemy/bystander/ema2.h"
#include "enemy/enemy_ids.h"
#include "rooms/r102.h"
#include "scenario/door/jump_format.h"
#include "scenario/room_table.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

using namespace street;
using Start = cEma2::StartType;

// The notice board stands against the east row between the gate and the building's door, turned to the gate, so
// that one who comes in from the yard sees it at once, and one who walks up to the door meets only the door.
constexpr Stance kBoard{{4.4f, 0, -17.6f}, -kHalfPi - 0.4f};
// A side gate in the square's east wall, back to the yard, where the way stops at the map.
constexpr Stance kSideGateDoor{kStreetSideGate, kHalfPi};
constexpr u8 kSideGateExit = 1;
constexpr u8 kYardGateExit = 0;
constexpr cVec kSkillShopSign{-3.9f, 3.05f, 1};

Placement standing(eObjId kind, const Stance& at) {
    return {.objId = EmId::StandingBystander, .kind = kind, .position = at.pos, .angle = at.heading};
}

Placement roaming(eObjId kind, const Stance& at, Start start) {
    return {.objId = EmId::Bystander,
            .kind = kind,
            .position = at.pos,
            .angle = at.heading,
            .pattern = base::toNumber(start)};
}

std::vector<Placement> people() {
    std::vector<Placement> all{
        roaming(cast::kPorter, {{-2.5f, 0, 17}, kPi}, Start::Watch),
        roaming(cast::kYouth, {{6.6f, 0, 16.5f}, -2}, Start::Watch),
        roaming(cast::kMerchant, {{-4.2f, 0, -4}, kHalfPi}, Start::HideD),
        roaming(cast::kPorter, {{3.9f, 0, 2.5f}, -2}, Start::Cower),
        roaming(cast::kMerchant, {{2.4f, 0, 24}, kPi}, Start::Stand),
        // The champion, a little off the line from the gate, so that one who runs straight on glances off him.
        standing(cast::kWrestler, {{0.4f, 0, -13}, kPi}),
        // The first stall's keeper behind it and a customer before it, both clear of the back lot's door and of the way
        // to it.
        standing(cast::kElder, {{-4.4f, 0, -13}, kHalfPi}),
        standing(cast::kWomanInPink, {{-2.3f, 0, -13.9f}, -kHalfPi}),
        standing(cast::kBaker, {{4.4f, 0, -6}, -kHalfPi}),
        standing(cast::kWomanInYellow, {{2.2f, 0, -5.4f}, kHalfPi}),
        standing(cast::kYouth, {{2.1f, 0, -6.7f}, 1.1f}),
        standing(cast::kMerchant, {{-4.4f, 0, 1}, kHalfPi}),
        standing(cast::kPorter, {{-1.9f, 0, 2.4f}, -2.2f}),
        standing(cast::kWomanInYellow, {{-2.6f, 0, 22.5f}, 2.4f}),
        {.objId = kHostessId,
         .kind = cast::kWomanInPink,
         .position = kHostess.pos,
         .angle = kHostess.heading,
         .pattern = base::toNumber(Start::Stand)},
    };
    for (u8 number = 0; number < all.size(); ++number) {
        all[number].setNo = number;
    }
    all[kLatecomer].flags = EmSetFlag::HeldBack;
    return all;
}

// Down the street and round the fountain.
Blob walkingGraph() {
    return writePathData({{0, 0, -18}, {0, 0, -4}, {0, 0, 9}, {0, 0, 16}, {-4, 0, 21}, {0, 0, 25.5f}, {4, 0, 21}},
                         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 3}});
}

// The camera draws back and up to take in the square.
Blob cameras() {
    return writeAreaCameras(kUsualFraming, {{.area = boxArea({0, 0, 19}, 22, 18),
                                             .keepScale = 1.05f,
                                             .easeRate = 0.05f,
                                             .distance = 7.5f,
                                             .angle = 0.2f}});
}

// A door that the street places itself, so that it stops at the map on the way.
TriggerRecord sideGate() {
    TriggerRecord gate = trigger(eSceAt_id::Jump, kSideGate, boxArea(kSideGateDoor.pos, 2.5f, 2.5f));
    gate.setData(JumpTriggerData{.doorKind = 0, .jumpIndex = kSideGateExit});
    return gate;
}

// The gate back into the yard is set back in its gate house, as on the yard's side: its prompt reaches out before the
// house's front, for one who walks up to the gate roughly facing it.
TriggerRecord yardGate() {
    constexpr f32 kHouseFront = -21;
    constexpr s8 kFacingSouth = 90;  // in steps of two degrees
    constexpr s8 kFacingRange = 40;  // to either side
    TriggerRecord gate = trigger(eSceAt_id::Jump, kYardGate, boxArea({0, 0, kHouseFront - 0.4f}, 5.4f, 5.4f));
    gate.hitType = eAreaHitType::Facing;
    gate.yaw = kFacingSouth;
    gate.facingRange = kFacingRange;
    gate.setData(JumpTriggerData{.doorKind = kDoorKindDirect, .jumpIndex = kYardGateExit});
    return gate;
}

std::vector<TriggerRecord> triggers() {
    return {{
        scriptTrigger(kSquareEntrance, boxArea({0, 0, 7}, 10, 2), eAreaTrgType::Enter | eAreaTrgType::Once),
        // A body's length out from any side of its metre-wide block, off its middle too.
        promptTrigger(kShrine, roundArea(kShrinePlace, 2.2f), eActType::Check),
        targetTrigger(eSceAt_id::Target, kCoals, roundArea(kFirePit, 1.3f), kFirePit),
        messageTrigger(kNoticeBoard, signBoardArea(kBoard), kNotice),
        // Along the whole counter and on past its ends, a body's length out: one who comes along the street and stops
        // a step short of the stall is offered it too.
        promptTrigger(kSkillShop, boxArea({-2.2f, 0, 1}, 2.4f, 5), eActType::Check),
        sideGate(),
        yardGate(),
    }};
}

}  // namespace

void addStreet(SampleDisc& disc) {
    SampleRoom& room = disc.room(kRoom);
    room.entries = {kStreetFromYard, kStreetFromYard};
    room.exits = {{.at = {{0, 0, -23}, kPi}, .room = kFirstRoom, .arrival = kYardFromStreet, .entry = 1},
                  {.at = kSideGateDoor, .room = kFirstRoom, .arrival = kYardFromStreet, .entry = 1}};
    room.triggers = triggers();
    room.enemies = people();
    StageSet set = streetSet();
    addSignBoard(set, kBoard);
    DoorBoards boards = streetDoorBoards(static_cast<u8>(set.textures().size()));
    // The skill shop's name over its stall's awning.
    boards.meshes.push_back(letteredBoard("skillsign", static_cast<u8>(set.textures().size() + boards.pictures.size()),
                                          {kSkillShopSign, kHalfPi}, 0.9f));
    boards.pictures.push_back({boldLetteringPicture("SKILLS")});
    set.addTo(room, std::move(boards.meshes), std::move(boards.pictures));
    room.package.add("ACD", cameras()).add("SSD", streetEffects()).add("PFD", walkingGraph());
    addRoomMessages(
        room,
        MessageTexts{
            {kNotice, "TONIGHT: our champion takes all comers!\nHe has never struck back, and never lost.{button}"},
            {kGreeting,
             "A new face! Welcome to Velnori. Before a\nfight, see the SKILLS stall by the square.{pause 70}"},
            {kAboutCoals, "Keep clear of the bonfire.\nThose coals have felled bigger men.{pause 70}"},
            {kAboutShrine, "And touch the blue shrine before you go.\nIt remembers how far you have come.{pause 70}"},
            {kAboutPurse, "The keeper gives a newcomer " + std::to_string(kWelcomePurse) +
                              " gold\nto spend on his first techniques.{button}"},
        });
    addRoomSound(disc, kRoom, {.emitters = {roomEmitter(RoomSe::Fire, kFirePit, 14)}});
    disc.addFile(EventFileName(kWelcomeScene).c_str(), welcomeScene());
}

}  // namespace disc
