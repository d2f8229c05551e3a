/*
 * Pairs ids of room objects with a maker for the class to build and a home value, in two static
 * tables handed out as ClassTable. An entry in an id list is a single id or a pair in its own
 * braces, which is a range with both ends included. Within the first table no id falls in two
 * rows: the wide ranges of cOmBase are cut around ids that have a class of their own. The second
 * table repeats two weapon ids with another home.
 */
#include "roomobj/roomobj_classes.h"

#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/om_trump.h"
#include "roomobj/stage/beam.h"
#include "roomobj/stage/fire.h"
#include "roomobj/stage/gate.h"
#include "roomobj/stage/hanging.h"
#include "roomobj/stage/liftable.h"
#include "roomobj/stage/pillar.h"
#include "roomobj/stage/plain.h"
#include "roomobj/stage/platform.h"
#include "roomobj/stage/siege.h"
#include "roomobj/stage/stage_props.h"

// Taking an id from a range means splitting that range: cOmBase has 0x433 to 0x43f and 0x441 to
// 0x4ff because 0x440 goes to cOl40. The cOmWeapon list must also keep step with kWeaponRows,
// since WeaponRowOf gives an id missing there the data of 0x361.
ClassTable roomObjClasses() {
    // clang-format off
    static const ClassRow rows[] = {
        {makeObject<cOmWeapon>, kObjectHome, {{0x361, 0x363}, {0x365, 0x370}, {0x372, 0x380}, 0x382, 0x390,
                                              {0x3a8, 0x3ab}, {0x3ad, 0x3af}, 0x3b1, 0x3b4, {0x3b7, 0x3ba}, 0x42a}},
        {makeObject<cOmItem>, kObjectHome, {0x3bc, {0x3c0, 0x3c5}, {0x3c8, 0x3e3}, {0x3ec, 0x3ff}}},
        {makeObject<cOmBase>, kObjectHome, {{0x315, 0x316}, 0x321, {0x34a, 0x34e}, 0x35b, {0x383, 0x38f},
                                            {0x391, 0x3a5}, 0x3ac, {0x3c6, 0x3c7}, 0x40b, 0x40f, 0x41e, 0x427,
                                            {0x433, 0x43f}, {0x441, 0x4ff}}},
        {makeObject<cOmTrump>, kObjectHome, {{0x3e4, 0x3e8}}},
        {makeObject<cOl00>, kObjectHome, {0x400}},
        {makeObject<cOl01>, kObjectHome, {0x401}},
        {makeObject<cOl02>, kObjectHome, {0x402}},
        {makeObject<cOl03>, kObjectHome, {0x403}},
        {makeObject<cOl04>, kObjectHome, {0x404}},
        {makeObject<cOl05>, kObjectHome, {0x405}},
        {makeObject<cOl06>, kObjectHome, {0x406}},
        {makeObject<cOl07>, kObjectHome, {0x407}},
        {makeObject<cOl08>, kObjectHome, {0x408}},
        {makeObject<cOl09>, kObjectHome, {0x409}},
        {makeObject<cOl0a>, kObjectHome, {0x40a}},
        {makeObject<cOl0c>, kObjectHome, {0x40c}},
        {makeObject<cOl0d>, kObjectHome, {0x40d}},
        {makeObject<cOl0e>, kObjectHome, {0x40e}},
        {makeObject<cOl10>, kObjectHome, {0x410}},
        {makeObject<cOl11>, kObjectHome, {0x411}},
        {makeObject<cOl12>, kObjectHome, {0x412}},
        {makeObject<cOl13>, kObjectHome, {0x413}},
        {makeObject<cOl14>, kObjectHome, {0x414}},
        {makeObject<cOl15>, kObjectHome, {0x415}},
        {makeObject<cOl16>, kObjectHome, {0x416}},
        {makeObject<cOl17>, kObjectHome, {0x417}},
        {makeObject<cOl18>, kObjectHome, {0x418}},
        {makeObject<cOl19>, kObjectHome, {0x419}},
        {makeObject<cOl1a>, kObjectHome, {0x41a}},
        {makeObject<cOl1b>, kObjectHome, {0x41b}},
        {makeObject<cOl1c>, kObjectHome, {0x41c}},
        {makeObject<cOl1d>, kObjectHome, {0x41d}},
        {makeObject<cOl1f>, kObjectHome, {0x41f}},
        {makeObject<cOl20>, kObjectHome, {0x420}},
        {makeObject<cOl21>, kObjectHome, {0x421}},
        {makeObject<cOl22>, kObjectHome, {0x422}},
        {makeObject<cOl23>, kObjectHome, {0x423}},
        {makeObject<cOl24>, kObjectHome, {0x424}},
        {makeObject<cOl25>, kObjectHome, {0x425}},
        {makeObject<cOl26>, kObjectHome, {0x426}},
        {makeObject<cOl28>, kObjectHome, {0x428}},
        {makeObject<cOl29>, kObjectHome, {0x429}},
        {makeObject<cOl2b>, kObjectHome, {0x42b}},
        {makeObject<cOl2c>, kObjectHome, {0x42c}},
        {makeObject<cOl2d>, kObjectHome, {0x42d}},
        {makeObject<cOl2e>, kObjectHome, {0x42e}},
        {makeObject<cOl2f>, kObjectHome, {0x42f}},
        {makeObject<cOl30>, kObjectHome, {0x430}},
        {makeObject<cOl31>, kObjectHome, {0x431}},
        {makeObject<cOl32>, kObjectHome, {0x432}},
        {makeObject<cOl40>, kObjectHome, {0x440}},
    };
    // clang-format on
    return rows;
}

// Weapons that a scene hands out.
ClassTable roomObjEventClasses() {
    // Both ids are also within the weapon ranges of roomObjClasses, but there with kObjectHome.
    // The single braces list two separate ids, 0x36e and 0x374, and not the range between them.
    static const ClassRow rows[] = {
        {makeObject<cOmWeapon>, kRoomHome, {0x36e, 0x374}},
    };
    // The rows are static, so they outlive the call even if the table only points at them.
    return rows;
}
