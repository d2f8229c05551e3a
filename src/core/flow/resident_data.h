// The object data that stays in the system heap for the whole run: the hero's two files, and the weapons and items that
// may turn up in any room. Loading sleeps the calling task.
#pragma once

#include <array>

#include "base/bytes.h"
#include "object/obj_id.h"

inline constexpr eObjId kHeroId = 0x100;
inline constexpr eObjId kJacketId = 0x101;

// The hero's file, his second file, then the files of `ResidentFileTable`; absent where the disc has none.
extern std::array<Bytes, 44> ResidentData;

// The id whose file holds the hero in that costume, and the id of the attachment that goes with it.
constexpr eObjId HeroFileId(u32 costume) {
    constexpr std::array<eObjId, 8> kByCostume{0x100, 0x102, 0x105, 0x10f, 0x107, 0x110, 0x10e, 0x111};
    return costume < kByCostume.size() ? kByCostume[costume] : kHeroId;
}

constexpr eObjId HeroSecondFileId(eObjId heroFile) {
    switch (heroFile) {
        case 0x105:
        case 0x10f: return 0x106;
        case 0x107:
        case 0x110: return 0x108;
        case 0x109: return 0x10a;
        case 0x10e:
        case 0x111: return 0x112;
        default: return kJacketId;
    }
}

void LoadResidentFiles();
void AllocHeroBuffers();
void LoadHeroFiles(eObjId heroFile);

// Makes all of it permanent in `g_DataManager`.
void RegistResidentData();
