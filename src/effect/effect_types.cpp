/*
 * Turns a type number into a short printable name, trying exact names first, then the families by
 * range, then the bare number.
 */
#include "effect/effect_types.h"

#include <cstdio>

namespace {

constexpr struct {
    s32 type;
    const char* name;
} kNamedTypes[] = {{0, "CORE"},    {1, "ROOM"},    {2, "FUDE"},    {3, "SST"},     {4, "DEBUG"},
                   {5, "INVALED"}, {6, "EVENT"},   {72, "IDCORE"}, {1240, "ET1F"}, {1241, "ET25"},
                   {1242, "ET29"}, {1243, "ET74"}, {1248, "HM44"}, {1249, "HM3F"}};

// Each runs up to the one before it.
constexpr s32 kFamiliesEnd = 1240;
// The order must stay descending by `first`, because the search takes the first family that starts
// at or below the number.
constexpr struct {
    eEffDataType first;
    const char* prefix;
} kFamilies[] = {{eEffDataType::Animation, "AN"},  {eEffDataType::Utility, "UT"}, {eEffDataType::StageObject, "OL"},
                 {eEffDataType::RoomObject, "OM"}, {eEffDataType::Enemy, "EM"},   {eEffDataType::Layout, "DMY"},
                 {eEffDataType::Weapon, "WP"},     {eEffDataType::Hero, "PL"}};

}  // namespace

void getEffTypeString(std::span<char> out, eEffDataType type) {
    const s32 number = base::toNumber(type);
    // Exact names take precedence: 72 gives EFF_IDCORE although the Layout family starts there.
    for (const auto& named : kNamedTypes) {
        if (named.type == number) {
            std::snprintf(out.data(), out.size(), "EFF_%s", named.name);
            return;
        }
    }
    for (const auto& family : kFamilies) {
        if (type >= family.first && number < kFamiliesEnd) {
            // Type 109 lies 21 past Enemy (88) and gives EFF_EM15, in hexadecimal.
            std::snprintf(out.data(), out.size(), "EFF_%s%02x", family.prefix, number - base::toNumber(family.first));
            return;
        }
    }
    // What no table covers prints as a number: 1244 gives EFF[1244] and -3 gives EFF_[-3].
    std::snprintf(out.data(), out.size(), number < 0 ? "EFF_[%d]" : "EFF[%d]", number);
}
