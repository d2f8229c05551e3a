#include "roomobj/roomobj_classes.h"

#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/om_trump.h"

// TODO: cOm52, cOm60, cOmNN and cOlNN have no rows until they are built, and their ids answer null.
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
    };
    // clang-format on
    return rows;
}

// Weapons that a scene hands out.
ClassTable roomObjEventClasses() {
    static const ClassRow rows[] = {
        {makeObject<cOmWeapon>, kRoomHome, {0x36e, 0x374}},
    };
    return rows;
}
