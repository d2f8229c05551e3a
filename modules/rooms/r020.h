// What the title room's package and its module agree on.
#pragma once

#include "base/types.h"

namespace title {

// The menu's rows come first.
enum Text : u16 {
    kNewGame,
    kLoadGame,
    kRenderGallery,
    kEffectGallery,
    kBrawl,
    kOptions,
    kExtras,
    kRowCount,
    kKeysHint = kRowCount
};

inline constexpr char kLogoTag[] = "TM2";
inline constexpr char kCamera[] = "A00";

inline constexpr u16 kRenderGalleryRoom = 0x002;
inline constexpr u16 kEffectGalleryRoom = 0x003;
inline constexpr u16 kBrawlRoom = 0xf03;

}  // namespace title
