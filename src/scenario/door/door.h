// `Door`, through which every change of place goes. It covers the screen, freezes the scene, may stop at the map, and
// then moves the hero within the room or hands the next room to the game flow.
#pragma once

#include "object/math/vec.h"
#include "scenario/door/jump_format.h"

struct DoorJump {
    static constexpr u16 kSameRoom = 0xffff;
    static constexpr u8 kNoEntry = 0xff;  // the target was given by coordinates

    f32 x = 0, y = 0, z = 0;
    f32 yaw = 0;
    u16 room = 0;
    u8 entry = 0;
    u8 doorKind = 0;
    Flags<JumpFlag> flags;

    cVec pos() const { return {x, y, z}; }
    // Keeps the door kind and the flags.
    void aimAt(u16 newRoom, const cVec& place, f32 newYaw, u8 newEntry = kNoEntry);
};

// Where the map's two casino choices lead, in the casino hall.
struct CasinoPoint {
    cVec pos;
    f32 yaw;
};

inline constexpr CasinoPoint kCasinoPoints[] = {
    {.pos = {0.66f, 0.01f, -52.4f}, .yaw = -3.12414f},
    {.pos = {-48.0f, 0.25f, -57.3f}, .yaw = -1.32645f},
};

class cDoor {
public:
    void systemInit() {}
    void roomInit() { countdown = 0; }
    void move();

    // Fills the pending jump from the room's "JMP" chunk; false when it has no such record. With `rawRoom` a record
    // that names the current room sets it up anew.
    bool getJumpData(u8 index, u8 doorKind, Flags<JumpFlag> flags, bool rawRoom, bool skipMap);
    // Starts the pending jump, unless one is under way.
    void setDoorJump();

    void setCasinoJumpPoint(u16 room, u8 entry);
    void setReturnJump(const DoorJump& jump) { returnJump = jump; }

    s16 countdown = 0;  // from 5, after a jump within the room
    DoorJump pending;
    DoorJump returnJump;  // where the way back from the casino leads
    bool noMap = false;

private:
    void stepJump();
    bool passMap();
    void openMap();
    void placeHero();
    void finishInRoom();
    void leaveRoom();
    void fadeBackIn() const;

    bool heroPlaced_ = false;
    bool mapOpened_ = false;
};

extern cDoor Door;
