// Writes the data pack of a room object (om/omNN.dat, ol/olNN.dat): its model, textures, texture exchanges and the
// motions and effect block that some kinds read by package word.
#pragma once

#include <optional>

#include "disc/formats/model_writer.h"
#include "disc/formats/package_writer.h"

namespace disc {

struct ObjectPack {
    Blob model;     // "MD"
    Blob textures;  // a "TM3" pack, or with `textureTag` "T3L" a package of single images, or "T32"
    std::string textureTag = "TM3";
    Blob exchange;  // "TXE"; empty: none
    // Blocks by package word, from word 3 on: motions, or an effect block. Empty blobs stay absent.
    std::vector<std::pair<u32, Blob>> words{};
    std::string wordTag = "MOT";
};

// "MD" is word 1 and the textures word 2; "TXE" follows the numbered words.
Blob writeObjectPack(const ObjectPack& pack);

}  // namespace disc
