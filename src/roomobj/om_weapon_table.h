// What each kind of weapon is: one row for each object id that the factory builds as a `cOmWeapon`.
#pragma once

#include <optional>

#include "object/obj_id.h"

enum class eSeBlk : s32;

struct WeaponSound {
    eSeBlk block;
    s16 number;
};

// How a broken weapon comes apart.
enum class WeaponBreak : u8 { Tumble, TwoHalves, Rocks };
// How the hero's throw flies.
enum class WeaponFlight : u8 { Tumbling, Pointed, Shell };
// Where it is after its set-up.
enum class WeaponStart : u8 { Floor, Fixed, Dropping, Slide, Wait };

struct WeaponRow {
    eObjId id;
    s32 durability;
    WeaponSound landing;                   // on the floor and against a wall
    WeaponSound breaking;                  // and a second sound for some
    std::optional<WeaponSound> breaking2;  //
    s32 throwBase;                         // of the hero's throw, before his attack factor
    s16 throwKind;                         // attack kind of that throw
    s16 throwHitSe;                        // in the core block
    WeaponSound whoosh;
    std::optional<WeaponSound> whoosh2;  // played together with the first
    WeaponFlight flight;
    WeaponBreak breakStyle;
    WeaponStart start;
};

// The row of an id; the first row for an id that has none.
const WeaponRow& WeaponRowOf(eObjId id);
bool IsWeaponId(eObjId id);
