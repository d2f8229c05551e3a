// `cGame`: the game-flow task. It owns the room cycle, and tells every manager, in a fixed order, when a room begins,
// when a frame passes and when the room ends.
#pragma once

#include "core/flow/path_finding.h"

// The slots of `GlobalTask`. The loading screen takes whichever is free.
inline constexpr int kGameFlowSlot = 0;
inline constexpr int kCardSlot = 2;
inline constexpr int kBootSlot = 3;

class cGame {
public:
    enum class State : u8 { GameInit, SystemData, StageClear, RoomSetup, GameLoop, RoomRelease };
    enum class ReleaseStep : u8 { StartLoadingScreen, EndRoom, AwaitSound, Wait1, Wait2, FreeRoom };

    struct RoomTableEntry {
        u32 id = 0xffff;
        s32 index = -1;
        s32 value = 0;
    };

    static constexpr f32 kDefaultLodScale = 0.5f;

    // The task's body.
    static void task();

    // A room jump sets State::RoomRelease, once `Sys.nextRoom` and the entry are in place.
    void setState(State next) {
        state = next;
        subStep = ReleaseStep::StartLoadingScreen;
    }

    void gameLoop();

    // Releases every enemy. `isReleaseActiveHeap` then answers false five times, by when their memory is free.
    void setReleaseActiveHeap(s32 unused = 0);
    bool isReleaseActiveHeap();

    State state = State::GameInit;
    ReleaseStep subStep = ReleaseStep::StartLoadingScreen;
    s32 continueCount = 0;
    std::array<RoomTableEntry, 32> roomTable{};  // for modules; reset at every room set-up
    PathFinding pathFinding;
    f32 lodScale = kDefaultLodScale;  // also the height of the path planner's sight lines
    s16 pauseCooldown = 0;            // frames for which the pause key is ignored
    s16 releaseActiveCount = 0;

private:
    void step();
    void checkController() const;
    void gameInit();
    void systemData();
    void stageClear();
    void roomSetup();
    void finishRoomSetup();
    void checkPause();
    void roomRelease();
    void enterNextRoom();
};

extern cGame Game;

// Every manager's update for one frame.
void Move();
void MoveEffect();

// Reads the current room's package into `Sys.roomPackage`, sleeping the task.
void LoadRoomData();
