/*
 * Composes one tagged line in a local buffer and answers its length, at most 255.
 */
#include "effect/effect_debug.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "effect/effect_types.h"

int dbEffErr::print(const char* message, ...) const {
    std::array<char, 256> typeName{};
    std::array<char, 256> line{};
    getEffTypeString(typeName, static_cast<eEffDataType>(dataType));
    // Ids print from 0: dataNo 5 shows as 004.
    const int length = std::snprintf(line.data(), line.size(), "ESP[%s/%03d]-%s", typeName.data(), dataNo - 1, message);
    return std::min(length, static_cast<int>(line.size()) - 1);
}
