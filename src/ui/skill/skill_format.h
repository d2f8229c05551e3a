// The skill tables in "etc/core.bin", shared by the game and the disc tool: a header and one record for each technique.
#pragma once

#include "base/flags.h"

// Entries of "etc/core.bin", counted from 0.
inline constexpr u32 kCoreBinJapaneseSkills = 4;
inline constexpr u32 kCoreBinOverseasSkills = 5;
inline constexpr u32 kCoreBinDebugSkills = 6;

struct SkillTableHeader {
    static constexpr u32 kMagic = 0x00444c53;  // "SLD"

    u32 magic = kMagic;
    u32 version = 2;
    u32 count = 0;
};

enum class SkillAttr : u32 {
    Granted = 0x1,  // owned from the start; never bought or sold
    Special = 0x2,
    FirstCategory = 0x8,  // of ten, up to 0x1000
};

struct SkillRecord {
    static constexpr s16 kNoPrerequisite = -1;

    s32 price = 0;
    u32 reserved0[2] = {};
    Flags<SkillAttr> attributes;
    u16 nameNo = 0;  // among the system's skill names
    s16 stage = 0;   // that must be cleared before it is offered
    s16 sortKey = 0;
    u16 reserved1 = 0;
    s16 technique = 0;
    s16 prerequisite = kNoPrerequisite;
    u32 reserved2[2] = {};
};
static_assert(sizeof(SkillRecord) == 36);
