// The prompts of the sample rooms as a player meets them on foot: walking up to a thing, within about a body's length
// of it, off its middle or a little askew, shows its prompt, and the prompt stays while he stands there.
#include "game/game.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "rooms/r000.h"
#include "rooms/r005.h"
#include "rooms/r006.h"
#include "rooms/r100.h"
#include "scenario/scenario.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"

namespace {

// Where a thing is met: the middle of its face on the floor, and the way that its face looks.
struct Thing {
    const char* name;
    RoomId room;
    cVec face;
    f32 facing;  // heading of the way out of the face
    // Of a thing that stands out from the wall, so that a run askew slides him past its corner and it can be walked up
    // to from its sides.
    f32 halfWidth = 0;
};

constexpr f32 kSouthward = kPi;
constexpr f32 kNorthward = 0;

constexpr Thing kThings[] = {
    {"the yard's gate", 0x100, {0, 0, 9}, kSouthward},
    {"the gate house's front beside the gate", 0x100, {1.1f, 0, 9}, kSouthward},
    {"the first board", 0x100, {9.9f, 0, -2}, -kHalfPi},
    {"the second board", 0x100, {9.9f, 0, 1}, -kHalfPi},
    {"the third board", 0x100, {9.9f, 0, 4}, -kHalfPi},
    {"the terrace's board", 0x100, {-9.9f, 1.2f, 5}, kHalfPi},
    {"the controls board", 0x100, cVec{-2.4f, 0, -1} + cVec{std::sin(kPi - 0.5f), 0, std::cos(kPi - 0.5f)} * 0.1f,
     kPi - 0.5f},
    {"the blackjack table", card_room::kRoom, {-2.5f, 0, 8.7f}, kNorthward},
    {"the first slot cabinet", slot_room::kRoom, {-2.5f, 0, -5}, kNorthward, 0.7f},
    {"the second slot cabinet", slot_room::kRoom, {2.5f, 0, -5}, kNorthward, 0.7f},
    {"the arena desk", casino_hall::kRoom, {-6, 0, -10.6f}, kNorthward, 2},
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

constexpr int kKeyboardPressingOn = 10;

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
// From the side, he walks along the wall towards the thing, level with its middle, and runs into its side.
constexpr f32 kSideSetOff = 2.5f;
constexpr f32 kBehindFace = 0.3f;
constexpr f32 kSideStepOff = 1.5f;  // where he lets go, out from its side

bool promptShown() {
    return Cockpit->actButton.shown;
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
            };
            for (const Approach& approach : kApproaches) {
                if (approach.pressingOn != 0 && thing.halfWidth == 0) {
                    continue;
                }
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
                    if (thing.halfWidth == 0) {
                        break;
                    }
                    const cVec from = thing.face - out * kBehindFace + along * side * (thing.halfWidth + kSideSetOff);
                    cScenario::moveObjPos(Sys.player, from.x, from.y, from.z, thing.facing - side * kHalfPi);
                    game.run(10);
                    WholeGame::hold({.leftY = 127});
                    for (int frame = 0;
                         frame < 120 && (allTheWay || std::abs(alongFace()) > thing.halfWidth + kSideStepOff);
                         frame += 2) {
                        const f32 before = alongFace();
                        game.run(2);
                        if (frame > 10 && std::abs(alongFace()) > std::abs(before) - 0.005f) {
                            game.run(kKeyboardPressingOn);
                            break;
                        }
                    }
                    expectPrompt(std::string(side < 0 ? "from its left" : "from its right") +
                                 (allTheWay ? ", walked up to it" : ", a step off"));
                }
            }
        }
    });
}

}  // namespace
