/*
 * Finds weapon rows by linear search, so row order is free except that the first is the fallback.
 */
#include "roomobj/om_weapon_table.h"

#include <algorithm>
#include <array>

const WeaponRow& WeaponRowOf(eObjId id) {
    const auto* row = std::ranges::find(kWeaponRows, id, &WeaponRow::id);
    return row == std::end(kWeaponRows) ? kWeaponRows[0] : *row;
}

bool IsWeaponId(eObjId id) {
    return std::ranges::find(kWeaponRows, id, &WeaponRow::id) != std::end(kWeaponRows);
}
