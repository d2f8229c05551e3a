// What each kind of weapon is: one row for each object id that the factory builds as a `cOmWeapon`.
#pragma once

#include <optional>
#include <span>

#include "object/obj_id.h"
#include "sound/sound_ids.h"

// A sound number means nothing without its block, so the two travel together: 0x3b7 lands with
// number 39 of the Room block but breaks with number 285 of Core. The rows fill this by position,
// block first.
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

// The table fills this struct by position, and several neighbouring fields are plain integers.
// Swapping two of those, say throwBase and throwKind, would still compile and quietly exchange
// their values in every row, so a change of order or a new field has to be carried through the
// whole table. A new weapon also needs its id in the cOmWeapon row of roomObjClasses, which lists
// the same ids as this table.
struct WeaponRow {
    // The search key. The first match wins, so a second row with the same id would never be used.
    // The ids have gaps: 0x364, 0x371 and 0x381, for example, have no row.
    eObjId id;
    // Runs from 1 for 0x3af to 999 for 0x390, with 100 as the commonest value.
    s32 durability;
    // Often the same sound as breaking, but kept apart for rows such as 0x380, which lands with
    // Core 234 and breaks with Core 285.
    WeaponSound landing;                   // on the floor and against a wall
    WeaponSound breaking;                  // and a second sound for some
    // Empty in each row but 0x3af, which breaks with Room 212 and Core 284. A reader has to test
    // it before use.
    std::optional<WeaponSound> breaking2;  //
    // Ranges from 3 for 0x3af to 500 for 0x37c, which is also the one row that flies as a Shell.
    s32 throwBase;                         // of the hero's throw, before his attack factor
    // 51 throughout, except 53 for 0x379 and 50 for 0x3af.
    s16 throwKind;                         // attack kind of that throw
    // A bare number and not a WeaponSound, so a room sound cannot be given here: even 0x3af, whose
    // landing and whoosh come from the Room block, hits with a core sound, 285.
    s16 throwHitSe;                        // in the core block
    WeaponSound whoosh;
    // Set in the five Pointed rows, each time as Core 306, and empty in the others. Nothing ties
    // the two fields together, though, so a new Pointed row has to name its second sound itself.
    std::optional<WeaponSound> whoosh2;  // played together with the first
    // Chosen per row and not derived from the throw's numbers: 0x375 and 0x377 share base 175,
    // kind 51 and hit sound 240, yet the first is Tumbling and the second Pointed.
    WeaponFlight flight;
    // Rocks belongs to 0x3b8, 0x3b9 and 0x3ba, the rows whose first breaking sound is Core 284;
    // 0x3af has that number only as its second sound.
    WeaponBreak breakStyle;
    // Floor for most rows. Fixed covers 0x3a8 to 0x3ab, 0x3ad, 0x3ae and 0x3b4; Dropping, Slide
    // and Wait serve one row each: 0x36a, 0x42a and 0x382.
    WeaponStart start;
};

namespace weapon_rows {
using F = WeaponFlight;
using B = WeaponBreak;
using S = WeaponStart;
// clang-format off
// id, durability, landing, breaking, second break sound, throw base, throw kind, throw hit sound, whoosh, second
// whoosh, flight, break style, start
inline constexpr WeaponRow kWeaponRows[] = {
    {0x361, 120, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x362, 90, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 53, 51, 274, {eSeBlk::Core, 304}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x363, 60, {eSeBlk::Core, 286}, {eSeBlk::Core, 285}, std::nullopt, 88, 51, 285, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x365, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x366, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x367, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x368, 150, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 105, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x369, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x36a, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Dropping},
    {0x36b, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x36c, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x36d, 80, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 175, 51, 240, {eSeBlk::Core, 303}, WeaponSound{eSeBlk::Core, 306}, F::Pointed, B::TwoHalves, S::Floor},
    {0x36e, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x36f, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x370, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x372, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x373, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x374, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x375, 100, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 175, 51, 240, {eSeBlk::Core, 304}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x376, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x377, 100, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 175, 51, 240, {eSeBlk::Core, 303}, WeaponSound{eSeBlk::Core, 306}, F::Pointed, B::TwoHalves, S::Floor},
    {0x378, 100, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 175, 51, 240, {eSeBlk::Core, 303}, WeaponSound{eSeBlk::Core, 306}, F::Pointed, B::TwoHalves, S::Floor},
    {0x379, 90, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 105, 53, 299, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x37a, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x37b, 90, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 53, 51, 274, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x37c, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 500, 51, 291, {eSeBlk::Core, 303}, std::nullopt, F::Shell, B::Tumble, S::Floor},
    {0x37d, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x37e, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x37f, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x380, 150, {eSeBlk::Core, 234}, {eSeBlk::Core, 285}, std::nullopt, 14, 51, 285, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x382, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Wait},
    {0x390, 999, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 53, 51, 274, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x3a8, 90, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 105, 51, 274, {eSeBlk::Core, 304}, std::nullopt, F::Tumbling, B::TwoHalves, S::Fixed},
    {0x3a9, 90, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 53, 51, 274, {eSeBlk::Core, 304}, std::nullopt, F::Tumbling, B::TwoHalves, S::Fixed},
    {0x3aa, 60, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 70, 51, 240, {eSeBlk::Core, 303}, WeaponSound{eSeBlk::Core, 306}, F::Pointed, B::TwoHalves, S::Fixed},
    {0x3ab, 60, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 70, 51, 240, {eSeBlk::Core, 303}, WeaponSound{eSeBlk::Core, 306}, F::Pointed, B::TwoHalves, S::Fixed},
    {0x3ad, 60, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 105, 51, 274, {eSeBlk::Core, 304}, std::nullopt, F::Tumbling, B::TwoHalves, S::Fixed},
    {0x3ae, 60, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 105, 51, 274, {eSeBlk::Core, 304}, std::nullopt, F::Tumbling, B::TwoHalves, S::Fixed},
    {0x3af, 1, {eSeBlk::Room, 212}, {eSeBlk::Room, 212}, WeaponSound{eSeBlk::Core, 284}, 3, 50, 285, {eSeBlk::Room, 213}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x3b1, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Floor},
    {0x3b4, 60, {eSeBlk::Core, 278}, {eSeBlk::Core, 278}, std::nullopt, 105, 51, 274, {eSeBlk::Core, 304}, std::nullopt, F::Tumbling, B::TwoHalves, S::Fixed},
    {0x3b7, 40, {eSeBlk::Room, 39}, {eSeBlk::Core, 285}, std::nullopt, 70, 51, 285, {eSeBlk::Room, 35}, std::nullopt, F::Tumbling, B::TwoHalves, S::Floor},
    {0x3b8, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 284}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Rocks, S::Floor},
    {0x3b9, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 284}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Rocks, S::Floor},
    {0x3ba, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 284}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Rocks, S::Floor},
    {0x42a, 100, {eSeBlk::Core, 277}, {eSeBlk::Core, 277}, std::nullopt, 70, 51, 273, {eSeBlk::Core, 303}, std::nullopt, F::Tumbling, B::Tumble, S::Slide},};
// clang-format on
}  // namespace weapon_rows
using weapon_rows::kWeaponRows;

// The row of an id; the first row for an id that has none.
const WeaponRow& WeaponRowOf(eObjId id);
// Tells a real row from the fallback. WeaponRowOf(0x364) answers with the data of 0x361,
// durability 120 and all, while this returns false for 0x364, so ask here first when an id may not
// be a weapon.
bool IsWeaponId(eObjId id);
