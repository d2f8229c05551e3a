// Writes models ("MD"), room scenery ("SCR", "SCP") and texture exchanges ("TXE"). What does not fit its format throws
// std::invalid_argument.
//
//     Skeleton bones;
//     const u8 hips = bones.add({0, 1, 0});
//     const u8 chest = bones.add({0, 1.3f, 0}, hips);
//     Surface skin(0);
//     skin.loft({{{0, 1.5f, 0}, 0.2f, 0.1f, Skin::on(chest)}, {{0, 1, 0}, 0.15f, 0.1f, Skin::on(hips)}}, 8);
//     const Blob model = writeModel({{.name = "body", .surfaces = {skin}}}, bones);
#pragma once

#include <string>

#include "disc/formats/byte_writer.h"
#include "disc/formats/surface.h"

namespace disc {

struct Mesh {
    std::string name{};
    std::vector<Surface> surfaces{};  // at most 16
    SCR_MESH entry{};                 // flags, placement and so on; its offset and name are filled in
};

// Parts are numbered in the order in which they are added.
class Skeleton {
public:
    static constexpr s16 kModel = -1;

    // `position` is where the joint lies in the model's rest pose.
    u8 add(const cVec& position, s16 parent = kModel);
    // Makes two parts each other's mirror partner.
    void pair(u8 left, u8 right);

    const cVec& position(u8 part) const { return positions_.at(part); }
    const std::vector<SCR_PART>& parts() const { return parts_; }

private:
    std::vector<SCR_PART> parts_;
    std::vector<cVec> positions_;
};

// With two parts or more the model is skinned and lit. Without a skeleton it gets one part at the origin.
Blob writeModel(const std::vector<Mesh>& meshes, const Skeleton& skeleton = {});

// Each mesh becomes a scenery object. Its vertices lie within 327 units of its entry's position; a far distance of 0
// becomes one at which it never fades.
Blob writeScenery(const std::vector<Mesh>& meshes);

// The "SCP" chunk of a room. `textures` is a "TM3" pack, or with the tag "T3L" a package of single images.
Blob writeSceneryPackage(const std::vector<Mesh>& meshes, Blob textures, std::string_view textureTag = "TM3");

struct TextureSwap {
    std::string name;  // of the texture in the model's pack
    u8 replacement = 0;
};

Blob writeTextureExchange(const std::vector<std::vector<TextureSwap>>& sets);

}  // namespace disc
