// The prompts of the sample rooms as a player meets them on foot: walking up to a thing, within about a body's length
// of it, off its middle or a little askew, shows its prompt, and the prompt stays while he stands there.
#include <optional>

#include "game/game.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "rooms/carry_cues.h"
#include "rooms/r000.h"
#include "rooms/r005.h"
#include "rooms/r006.h"
#include "rooms/r100.h"
#include "rooms/r102.h"
#include "rooms/r104.h"
#include "rooms/r105.h"
#include "rooms/r106.h"
#include "rooms/roster_cues.h"
#include "scenario/prompt/action_types.h"
#include "scenario/scenario.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/system_messages.h"

namespace {

// Frames that a keyboard player still holds the stick once he has come up against a thing.
constexpr int kKeyboardPressingOn = 10;

// How he walks along the wall up to a thing from either side: where he sets off and where he lets go on the way,
// both out from its side, how far before its face he walks, and how long he presses on once he is against it or
// level with its middle.
struct Beside {
    f32 setOff = 0;
    f32 stepOff = 0;
    f32 lane = 0;
    int pressingOn = 0;
};

// Along the wall behind it, he runs into its side.
constexpr Beside kAgainstWall{.setOff = 2.5f, .stepOff = 1.5f, .lane = -0.3f, .pressingOn = kKeyboardPressingOn};
// A board stands off the wall, so he walks past its face and lets go once he is level with it; between the yard's
// boards, which stand 1.8 apart, he keeps to his half of the gap.
constexpr Beside kPastBoard{.setOff = 2.5f, .stepOff = 1.5f, .lane = 0.4f};
constexpr Beside kPastBoardInRow{.setOff = 1.4f, .stepOff = 0.8f, .lane = 0.4f};

// Where a thing is met: the middle of its face on the floor, and the way that its face looks.
struct Thing {
    const char* name;
    RoomId room;
    cVec face;
    f32 facing;  // heading of the way out of the face
    f32 halfWidth = 0;
    Beside beside;  // none where no wall runs beside it
    // Where another thing's prompt lies near, this one's must be what shows while he faces it.
    std::optional<eActType> own = std::nullopt;
    // A fighter near him keeps him in his stance, where no prompt shows: in a room of foes they stand still.
    bool foesStopped = false;
};

constexpr RoomId kBackRoom = 0x101;

constexpr f32 kSouthward = kPi;
constexpr f32 kNorthward = 0;

constexpr f32 kBoardHalfWidth = 0.6f;
constexpr f32 kDoorHalfWidth = 0.55f;
constexpr f32 kBoardHalfDepth = 0.1f;

constexpr cVec boardFace(const cVec& at, f32 heading) {
    return at + cVec{std::sin(heading), 0, std::cos(heading)} * kBoardHalfDepth;
}

constexpr f32 kShrineHalfWidth = 0.5f;
const f32 kFromFountain = VecHeading(street::kShrinePlace, street::kFountain);

cVec shrineFace(f32 heading) {
    return street::kShrinePlace + cVec{std::sin(heading), 0, std::cos(heading)} * kShrineHalfWidth;
}

const Thing kThings[] = {
    {"the yard's gate", 0x100, {0, 0, 9}, kSouthward},
    {"the gate house's front beside the gate", 0x100, {1.1f, 0, 9}, kSouthward},
    {"the first board", 0x100, {9.9f, 0, -2}, -kHalfPi, kBoardHalfWidth, kPastBoardInRow},
    {"the second board", 0x100, {9.9f, 0, 1}, -kHalfPi, kBoardHalfWidth, kPastBoardInRow},
    {"the third board", 0x100, {9.9f, 0, 4}, -kHalfPi, kBoardHalfWidth, kPastBoardInRow},
    {"the terrace's board", 0x100, {-9.9f, 1.2f, 5}, kHalfPi, kBoardHalfWidth, kPastBoard},
    {"the controls board", 0x100, boardFace({-2.4f, 0, -1}, kPi - 0.5f), kPi - 0.5f, kBoardHalfWidth},
    {"the street's gate back to the yard", street::kRoom, {0, 0, -21}, kNorthward},
    {"the hall of figures' door", roster::kHallRoom, {0, 0, -11.8f}, kNorthward, kDoorHalfWidth},
    {"the skill shop's counter", street::kRoom, {-3.1f, 0, 1}, kHalfPi, 1.3f, kPastBoard},
    {"the street's notice board",
     street::kRoom,
     boardFace({4.4f, 0, -17.6f}, -kHalfPi - 0.4f),
     -kHalfPi - 0.4f,
     kBoardHalfWidth,
     {},
     eActType::Check},
    {"the sand pit's warning board", 0x700, boardFace({-6.5f, 0, -5.9f}, -kHalfPi), -kHalfPi, kBoardHalfWidth},
    {"the conjuring spot's board", 0x608, boardFace({-2.2f, 0, -4.3f}, kPi), kPi, kBoardHalfWidth},
    // A flat mark on the floor, which he may walk onto.
    {"the conjuring spot's mark",
     carry::kSpotRoom,
     carry::kConjurePlace - cVec{0, 0, 0.8f},
     kSouthward,
     0.8f,
     {},
     eActType::PickUp},
    // A man who stands by the east wall, waiting to be sent on an errand.
    {"the errand runner", carry::kSpotRoom, carry::kErrandRunnerHome - cVec{0.4f, 0, 0}, -kHalfPi, 0.4f},
    // Weapons lie on the floor to either side, farther in.
    {"the back room's door back to the hall", kBackRoom, {0, 0, 9}, kNorthward, kDoorHalfWidth, {}, eActType::Door},
    {"the workshop's board", workshop::kRoom, boardFace({-2.2f, 0, 18.2f}, kNorthward), kNorthward, kBoardHalfWidth},
    {"the workshop's door back to the building", workshop::kRoom, {0, 0, 21.85f}, kSouthward, kDoorHalfWidth},
    // The street's doors that lead somewhere, each an "Enter" in the face of its house.
    {"the back lot's door", street::kRoom, {-5, 0, -10}, kHalfPi, kDoorHalfWidth},
    {"the building's door", street::kRoom, {5, 0, -13}, -kHalfPi, kDoorHalfWidth, {}, eActType::Door},
    {"the casino's door", street::kRoom, {-7.5f, 0, 28}, kSouthward, kDoorHalfWidth},
    // The square's shrine, a block a metre wide, met from each side: from the fountain, from the street and across
    // the square.
    {"the shrine from the fountain", street::kRoom, shrineFace(kFromFountain), kFromFountain, kShrineHalfWidth},
    {"the shrine from the north", street::kRoom, shrineFace(kNorthward), kNorthward, kShrineHalfWidth},
    {"the shrine from the east", street::kRoom, shrineFace(kHalfPi), kHalfPi, kShrineHalfWidth},
    {"the shrine from the south", street::kRoom, shrineFace(kSouthward), kSouthward, kShrineHalfWidth},
    {"the shrine from the west", street::kRoom, shrineFace(-kHalfPi), -kHalfPi, kShrineHalfWidth},
    // The back lot's red cups on the floor, which he may walk over, each met from the south.
    {"the back lot's first cup", backLot::kRoom, {-7.2f, 0, -6.4f}, kSouthward, 0, {}, {}, true},
    {"the back lot's second cup", backLot::kRoom, {-8.5f, 0, 9}, kSouthward, 0, {}, {}, true},
    {"the back lot's third cup", backLot::kRoom, {8, 0, 10.5f}, kSouthward, 0, {}, {}, true},
    {"the back lot's fourth cup", backLot::kRoom, {-4, 0, 1.1f}, kSouthward, 0, {}, {}, true},
    {"the back lot's fifth cup", backLot::kRoom, {-3.5f, 0, 11.2f}, kSouthward, 0, {}, {}, true},
    {"the back lot's sixth cup", backLot::kRoom, {3.5f, 0, 11.2f}, kSouthward, 0, {}, {}, true},
    {"the blackjack table", card_room::kRoom, {-2.5f, 0, 8.7f}, kNorthward},
    {"the first slot cabinet", slot_room::kRoom, {-2.5f, 0, -5}, kNorthward, 0.7f, kAgainstWall},
    {"the second slot cabinet", slot_room::kRoom, {2.5f, 0, -5}, kNorthward, 0.7f, kAgainstWall},
    {"the arena desk", casino_hall::kRoom, {-6, 0, -10.6f}, kNorthward, 2, kAgainstWall},
};

// He sets off from a few steps out, a little askew, walks up to the thing and lets go, either pressed against it or
// as soon as he is within a body's length; his run-out carries him on. A player on the keyboard aims with a few taps
// of the turning keys and holds the stick at full tilt a moment after he has come up against the thing, so that a
// run that meets its face askew slides him along it, and perhaps past its corner; there he lets go.
struct Approach {
    f32 along;
    f32 askew;
    bool allTheWay;
    int pressingOn = 0;  // frames that the stick is still held once he is against it
};

constexpr Approach kApproaches[] = {
    {0, 0, true},
    {0.5f, 0, true},
    {-0.5f, 0, true},
    {0, 0, false},
    {0.6f, -0.25f, false},
    {-0.6f, 0.25f, false},
    {0, 0.2f, true, kKeyboardPressingOn},
    {0, -0.2f, true, kKeyboardPressingOn},
};

constexpr f32 kSetOff = 3.5f;
constexpr f32 kBodyLength = 1.6f;

bool promptShown() {
    return Cockpit->actButton.shown;
}

// Within 60 degrees: one who has slid past a thing's corner and faces away from it may meet what lies beyond.
bool facesIt(const cVec& point) {
    return std::abs(Turn_dest(*Sys.player->pos, Sys.player->rot.y, point, kPi)) < kPi / 3;
}

bool promptOffers(eActType type) {
    return Cockpit->actButton.label == system_message::kActionLabels + base::toNumber(type);
}

TEST(PromptReach, WalkingUpToAThingShowsItsPromptAndKeepsIt) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (const Thing& thing : kThings) {
            const cVec out{std::sin(thing.facing), 0, std::cos(thing.facing)};
            const cVec along{out.z, 0, -out.x};
            if (Sys.currentRoom != thing.room) {
                game.enterRoom(thing.room, thing.face + out * kSetOff, thing.facing + kPi);
                game.run(30);
            }
            const auto outOfFace = [&] { return VecDot(*Sys.player->pos - thing.face, out); };
            const auto alongFace = [&] { return VecDot(*Sys.player->pos - thing.face, along); };
            const auto expectPrompt = [&](const std::string& how) {
                WholeGame::hold({});
                game.run(20);
                const bool first = promptShown();
                game.run(40);
                EXPECT_TRUE(first && promptShown()) << thing.name << ", " << how << ", at " << outOfFace() << " out, "
                                                    << alongFace() << " along" << (first ? ": it went" : ": none");
                if (thing.own && facesIt(thing.face)) {
                    EXPECT_TRUE(promptOffers(*thing.own))
                        << thing.name << ", " << how << ", at " << outOfFace() << " out, " << alongFace()
                        << " along: another's prompt, " << Cockpit->actButton.label;
                }
            };
            for (const Approach& approach : kApproaches) {
                Sys.objFlags.set(StopFlag::Enemies, thing.foesStopped);
                const cVec from = thing.face + out * kSetOff + along * approach.along;
                cScenario::moveObjPos(Sys.player, from.x, from.y, from.z, thing.facing + kPi + approach.askew);
                game.run(10);
                WholeGame::hold({.leftY = 127});
                for (int frame = 0; frame < 120 && (approach.allTheWay || outOfFace() > kBodyLength) && outOfFace() > 0;
                     frame += 2) {
                    const f32 before = outOfFace();
                    game.run(2);
                    if (frame > 10 && outOfFace() > before - 0.005f) {
                        game.run(approach.pressingOn);
                        break;  // against it
                    }
                }
                expectPrompt(std::string(approach.allTheWay ? "walked up to it" : "stopped short") + ", " +
                             std::to_string(approach.along) + " along, " + std::to_string(approach.askew) + " askew");
            }
            for (const f32 side : {-1.f, 1.f}) {
                for (const bool allTheWay : {true, false}) {
                    if (thing.beside.setOff == 0) {
                        break;
                    }
                    const cVec from =
                        thing.face + out * thing.beside.lane + along * side * (thing.halfWidth + thing.beside.setOff);
                    cScenario::moveObjPos(Sys.player, from.x, from.y, from.z, thing.facing - side * kHalfPi);
                    game.run(10);
                    WholeGame::hold({.leftY = 127});
                    for (int frame = 0;
                         frame < 120 && (allTheWay || std::abs(alongFace()) > thing.halfWidth + thing.beside.stepOff);
                         frame += 2) {
                        const f32 before = alongFace();
                        game.run(2);
                        if (frame > 10 && std::abs(alongFace()) > std::abs(before) - 0.005f) {
                            game.run(thing.beside.pressingOn);
                            break;  // against its side, or past its middle
                        }
                    }
                    expectPrompt(std::string(side < 0 ? "from its left" : "from its right") +
                                 (allTheWay ? ", walked up to it" : ", a step off"));
                }
            }
        }
    });
}

// The camera, from behind and above, shows a hero who lets go a body and a quarter before a slot cabinet's, the arena
// desk's or a card table's front standing at it: there too its prompt shows.
TEST(PromptReach, BeforeAThingWhereTheCameraShowsHimAtItThePromptShows) {
    constexpr struct {
        RoomId room;
        cVec face;  // each looks north
    } kFronts[] = {
        {slot_room::kRoom, {-2.5f, 0, -5}},    {slot_room::kRoom, {2.5f, 0, -5}},
        {casino_hall::kRoom, {-6, 0, -10.6f}}, {card_room::kRoom, {-2.5f, 0, 8.7f}},
        {card_room::kRoom, {2.5f, 0, 8.7f}},
    };
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        for (const auto& front : kFronts) {
            if (Sys.currentRoom != front.room) {
                game.enterRoom(front.room, front.face + cVec{0, 0, 3}, kSouthward);
                game.run(30);
            }
            for (const f32 along : {-0.5f, 0.0f, 0.5f}) {
                const cVec at = front.face + cVec{along, 0, 1.25f * kBodyLength};
                cScenario::moveObjPos(Sys.player, at.x, at.y, at.z, kSouthward);
                game.run(20);
                EXPECT_TRUE(promptShown()) << front.face.x << ", " << front.face.z << ", " << along << " along";
            }
            savePicture(game.photograph(), "prompt_before_" + std::to_string(&front - kFronts));
        }
    });
}

// Before a door with things to pick up lying farther in to either side, one who stands as much as a body's length and
// a little more out, off its middle too, and faces the door is offered the door, not what lies behind him.
TEST(PromptReach, BeforeTheBackRoomsDoorItIsTheDoorThatIsOffered) {
    constexpr cVec kDoor{0, 0, 9};  // looks north, into the room
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kBackRoom, kDoor + cVec{0, 0, 3}, kSouthward);
        game.run(30);
        for (const f32 out : {0.6f, 1.2f, 1.8f}) {
            for (const f32 along : {-1.2f, -0.6f, 0.0f, 0.6f, 1.2f}) {
                const cVec at = kDoor + cVec{along, 0, out};
                cScenario::moveObjPos(Sys.player, at.x, at.y, at.z, VecHeading(at, kDoor));
                game.run(20);
                EXPECT_TRUE(promptShown() && promptOffers(eActType::Door))
                    << out << " out, " << along << " along: " << Cockpit->actButton.label;
            }
        }
    });
}

// A player who runs up the building's hall to its back room's door, past the things to lift that lie before it, and
// presses the button on the way gets what the prompt showed him, or nothing: a press never takes the door while
// another thing's prompt shows, nor lifts something while the door's does.
TEST(PromptReach, OnTheWayToTheBuildingsBackRoomDoorAPressDoesWhatThePromptShows) {
    constexpr f32 kSetOffZ = 3;  // the door is in the hall's north wall, at z 9
    constexpr int kRunFrames = 40;
    constexpr int kDoorJumpFrames = 60;
    const auto offered = [] {
        for (const eActType type : {eActType::Door, eActType::Lift}) {
            if (promptShown() && promptOffers(type)) {
                return type;
            }
        }
        return eActType::None;
    };
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        for (const f32 lane : {-0.5f, 0.0f, 0.5f}) {
            for (int press = 0; press < kRunFrames; ++press) {
                game.enterRoom(building::kRoom, {lane, 0, kSetOffZ}, kNorthward);
                game.run(30);
                eActType shown = eActType::None;
                for (int frame = 0; frame <= press && Sys.currentRoom == building::kRoom; ++frame) {
                    shown = offered();
                    WholeGame::hold(
                        {.buttons = frame == press ? Flags(platform::Button::Circle) : Flags<platform::Button>{},
                         .leftY = 127});
                    game.run(1);
                }
                WholeGame::hold({});
                game.run(kDoorJumpFrames);
                // What the picture shows is a frame behind the press, so a press as a prompt first shows may
                // already take it up: that is no answer to another's.
                const bool tookTheDoor = Sys.currentRoom != building::kRoom;
                const bool lifted = !tookTheDoor && Sys.player->heldObject;
                EXPECT_FALSE(tookTheDoor && shown != eActType::Door && shown != eActType::None)
                    << "lane " << lane << ", pressed on frame " << press << ": the door, with another prompt shown";
                EXPECT_FALSE(lifted && shown != eActType::Lift && shown != eActType::None)
                    << "lane " << lane << ", pressed on frame " << press << ": lifted, with another prompt shown";
            }
        }
    });
}

// A player who walks up to a card table's outer corner, and stops a body's length and more out from it, beside the
// table or off the corner, is offered the table; at an inner corner, as far out as his half of the gap between the
// tables reaches, where no other table's prompt could answer for it.
TEST(PromptReach, AtACardTablesCornersThePromptShows) {
    constexpr cVec kTables[] = {{-2.5f, 0, 8}, {2.5f, 0, 8}};
    constexpr f32 kHalfWidth = 1.2f;
    constexpr f32 kHalfDepth = 0.7f;
    constexpr f32 kOut = 2;
    constexpr f32 kInnerOut = 1.2f;  // the gap between the tables is 2.6
    constexpr f32 kDiagonal = 0.7071f;
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(card_room::kRoom, {0, 0, 13}, kSouthward);
        game.run(30);
        for (const cVec& table : kTables) {
            for (const f32 side : {-1.f, 1.f}) {
                const cVec corner = table + cVec{side * kHalfWidth, 0, kHalfDepth};
                const bool inner = (side < 0) != (table.x < 0);
                for (const cVec& away : {cVec{side, 0, 0}, cVec{side * kDiagonal, 0, kDiagonal}}) {
                    const cVec at = corner + away * (inner ? kInnerOut : kOut);
                    cScenario::moveObjPos(Sys.player, at.x, at.y, at.z, VecHeading(at, corner));
                    game.run(20);
                    EXPECT_TRUE(promptShown()) << "table at " << table.x << ", " << away.x << " " << away.z << " out";
                }
            }
        }
    });
}

}  // namespace
