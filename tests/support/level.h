// A level to collide with, and plain objects to put in it.
#pragma once

#include <gmock/gmock.h>

#include "disc/formats/collision_writer.h"
#include "object/game_obj.h"

// Makes a room package of that one "AKG" block and has `g_CollScr` adopt it.
void loadLevel(const disc::Blob& block);

inline void loadLevel(const disc::LevelCollision& level) {
    loadLevel(disc::writeCollisionBlock(level));
}

// An object without a model that stays where it is put.
struct Dummy : cGameObj {
    explicit Dummy(const cVec& position = {}) { setPos(position); }
    void move() override {}
};

inline void PrintTo(const cVec& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline auto IsAt(const cVec& expected, f32 tolerance = 1e-3f) {
    const auto axis = [&](f32 cVec::*member) {
        return testing::Field(member, testing::FloatNear(expected.*member, tolerance));
    };
    return testing::AllOf(axis(&cVec::x), axis(&cVec::y), axis(&cVec::z));
}
