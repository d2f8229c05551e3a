// Steps the whole game, frame by frame, with the test looking at its globals in between. The game expects to start from
// power-on, so the body runs in a process of its own; its failures are the test's.
//
//     TEST(Doors, LeadOn) {
//         playWholeGame([](WholeGame& game) {
//             game.boot(sampleFiles());
//             game.enterRoom(0x100);
//             game.tap(Button::Cross);
//             ASSERT_TRUE(game.runUntil([] { return Sys.currentRoom == 0x102; }));
//         });
//     }
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/sys.h"
#include "platform/pad/controller.h"
#include "support/picture.h"
#include "support/program.h"

using platform::Button;

class pl00;

class WholeGame {
public:
    // Nothing is rasterised unless `draw` is set. Change `platform::settings()` before this.
    void powerOn(const disc::FileSet& files, bool draw = false);
    void powerOnWithArchive(const disc::Blob& archive, bool draw = false);

    // Powers on and runs until the title room plays.
    void boot(const disc::FileSet& files, bool draw = false);

    // Jumps there, without a fade or the map, and runs until the room plays.
    void enterRoom(RoomId room, const cVec& position = {}, f32 yaw = 0);

    void run(int frames);
    // False when it has not come true after that many frames.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 2000);
    bool runUntilPlaying(RoomId room);

    // Runs three frames, rasterised, and answers what the screen then shows. For a game that started without drawing.
    Picture photograph();

    // Held until the next call.
    static void hold(const platform::ControllerInput& input) { platform::setControllerInput(input); }
    // Presses for one frame and lets go for one.
    void tap(Flags<Button> buttons);

    // The graphics device takes nearly all of the time. It gets what is drawn in one frame in this many, 0 for none;
    // unless this is set, every frame of a game that draws and none of one that does not. Textures are always uploaded.
    std::optional<u32> framesPerPicture;

private:
    void runFrame();

    bool drawn_ = false;
    TempDir folder_;
};

void playWholeGame(const std::function<void(WholeGame&)>& body);

// Inside `playWholeGame`: runs the body in a copy of this process, which goes on from the game as it stands, and waits
// for it. What the copy fails is the test's; the game here is left as it was.
void playApart(const std::function<void()>& body);

// The sound requests that no loaded bank held since the last call, and the music that no loaded table or archive
// held, one a line; empty when every one was found.
std::string takeMissedSounds();

// Whether the hero is in one of the command reel's moves.
bool inReelMove(const pl00& hero);

// With the reel's roulette open: takes the command shown, or rolls on past one that waits for a target, for at most
// six rolls, until a reel move starts.
void rollIntoReelMove(WholeGame& game, const pl00& hero);

// The least files that make a room playable: a floor, and a hero who is one box.
void addBareRoom(disc::FileSet& files, RoomId room);
void addBareHero(disc::FileSet& files);
