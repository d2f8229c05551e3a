// `cSescr`: plays a sound while the hero is inside a shape, and keeps it on the point of the shape nearest to him. The
// sound system owns a room's emitters and moves them each frame.
#pragma once

#include "object/math/vec.h"

struct cSescr {
    enum class Shape : u8 { Tube, Box, Sphere, Cylinder };
    enum class State : u8 { Idle, Start, Playing, Leaving, Reset };

    void move();
    void control();
    // Whether the position lies in the shape grown by the margin. Updates `inside` and `distance`.
    bool At_ck(const cVec& position, f32 margin, cVec* nearest = nullptr);

    cSescr* next = nullptr;
    bool enabled = false;
    bool inside = false;
    Shape shape = Shape::Tube;
    u16 distance = 0;   // of the hero from the axis or the centre
    bool hold = false;  // leaves it as it is, sound included
    State state = State::Idle;
    u32 handle = 0;

    u16 radius = 0;  // or half the width
    u16 halfHeight = 0;
    bool silent = false;  // it only tracks the hero
    u16 block = 0;
    s16 number = 0;
    cVec start;  // or the centre
    cVec end;

private:
    void startSound();
    void followHero(const cVec& nearest);
    void fadeOut(s16 frames);
};

// The tube and the box lie along a segment, and write their outputs only for a position inside.
bool AreaTubeCheck(const cVec& start, const cVec& end, const cVec& position, f32 radius, f32 margin,
                   f32* distance = nullptr, cVec* nearest = nullptr);
bool AreaBoxCheck(const cVec& start, const cVec& end, const cVec& position, f32 halfWidth, f32 halfHeight, f32 margin,
                  f32* distance = nullptr, cVec* nearest = nullptr);
bool AreaSphereCheck(const cVec& centre, const cVec& position, f32 radius, f32 margin, f32* distance = nullptr,
                     cVec* nearest = nullptr);
bool AreaCylinderCheck(const cVec& centre, const cVec& position, f32 radius, f32 halfHeight, f32 margin,
                       f32* distance = nullptr, cVec* nearest = nullptr);
