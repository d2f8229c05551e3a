// Writes a skill table. Record i describes technique i.
#pragma once

#include "disc/formats/byte_writer.h"
#include "ui/skill/skill_format.h"

namespace disc {

inline Blob writeSkillTable(const std::vector<SkillRecord>& records, u32 version = SkillTableHeader().version) {
    ByteWriter out;
    out.put(SkillTableHeader{.version = version, .count = static_cast<u32>(records.size())});
    out.putAll(records);
    return out.take();
}

}  // namespace disc
