// A room with a bare hero in it, and the scenario's share of the frame.
#pragma once

#include "disc/formats/package_writer.h"
#include "player/pl00.h"
#include "support/game_test.h"

class ScenarioTest : public GameTest {
protected:
    ScenarioTest();
    ~ScenarioTest() override;

    // Sets the room up from `package`, with the hero far from the origin.
    void enterRoom(RoomId room);

    void frames(int count);
    // One frame each.
    void press(Flags<Key> keys);
    void walkTo(const cVec& position, f32 heading = 0);

    disc::PackageWriter package;
    pl00* hero = nullptr;
};
