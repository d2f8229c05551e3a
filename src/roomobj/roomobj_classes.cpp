#include "roomobj/roomobj_classes.h"

#include "roomobj/om_base.h"
#include "roomobj/scenery/om_trump.h"

// TODO: cOmItem, cOmWeapon, cOm52, cOm60, cOmNN and cOlNN have no rows until they are built, and their ids
// answer null.
ClassTable roomObjClasses() {
    // clang-format off
    static const ClassRow rows[] = {
        {makeObject<cOmBase>, kObjectHome, {{0x315, 0x316}, 0x321, {0x34a, 0x34e}, 0x35b, {0x383, 0x38f},
                                            {0x391, 0x3a5}, 0x3ac, {0x3c6, 0x3c7}, 0x40b, 0x40f, 0x41e, 0x427,
                                            {0x433, 0x43f}, {0x441, 0x4ff}}},
        {makeObject<cOmTrump>, kObjectHome, {{0x3e4, 0x3e8}}},
    };
    // clang-format on
    return rows;
}

// Weapons that a scene hands out; until cOmWeapon is built they are nothing, not simple figures.
ClassTable roomObjEventClasses() {
    static const ClassRow rows[] = {
        {nullptr, kRoomHome, {0x36e, 0x374}},
    };
    return rows;
}
