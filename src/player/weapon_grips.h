// Where a weapon sits in the hero's right hand: its root set off from the hand and turned. The hero's carrying
// routines attach by these rows, and the sample disc shapes each weapon so that its handle falls in his fist.
#pragma once

#include "base/float_math.h"
#include "object/math/vec.h"
#include "object/obj_id.h"

struct WeaponGrip {
    eObjId ids[2];  // a weapon of its own is named twice
    cVec offset;    // of the weapon's root, in the hand's frame
    cVec angles;
};

inline constexpr f32 kGripTilt = 0.349066f;  // 20 degrees

// clang-format off
inline constexpr WeaponGrip kWeaponGrips[] = {
    {{0x363, 0x363}, {-0.3f,  -0.07f, 0.4f},  {0, -kGripTilt, 0}},
    {{0x368, 0x379}, {-0.24f, -0.03f, 0.42f}, {0, -kGripTilt, 0}},
    {{0x36d, 0x3ae}, {-0.23f, -0.03f, 0.4f},  {0, -kGripTilt, 0}},
    {{0x375, 0x375}, {-0.25f, -0.03f, 0.45f}, {0, -kGripTilt, 0}},
    {{0x377, 0x378}, {-0.24f, -0.02f, 0.46f}, {0, kGripTilt, kPi}},
    {{0x37b, 0x390}, {-0.11f, -0.05f, 0.04f}, {0.3f, kPi, 1.5f}},
    {{0x3a8, 0x3a8}, {-0.37f, -0.04f, 0.81f}, {0, -kGripTilt, 0}},
    {{0x3a9, 0x3a9}, {-0.37f, -0.05f, 0.8f},  {0, -kGripTilt, 0}},
    {{0x3aa, 0x3ab}, {-0.38f, -0.03f, 0.83f}, {0, -kGripTilt, 0}},
    {{0x3ad, 0x3b4}, {-0.31f, -0.05f, 0.6f},  {0, -kGripTilt, 0}},
    {{0x3af, 0x3af}, {-0.13f, -0.03f, 0.15f}, {0, -kGripTilt, 0}},
};
// clang-format on
inline constexpr WeaponGrip kOtherWeaponGrip{{0, 0}, {-0.2f, -0.03f, 0.3f}, {0, -kGripTilt, 0}};

constexpr const WeaponGrip& WeaponGripOf(eObjId id) {
    for (const WeaponGrip& grip : kWeaponGrips) {
        if (grip.ids[0] == id || grip.ids[1] == id) {
            return grip;
        }
    }
    return kOtherWeaponGrip;
}
