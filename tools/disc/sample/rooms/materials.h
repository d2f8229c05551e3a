// What the sample rooms are built of. A material's number is its texture's index in every room.
#pragma once

#include "collision/level/hit_info.h"
#include "disc/formats/image_writer.h"

namespace disc {

enum class Material : u8 {
    // These repeat.
    Plain,
    Flagstones,
    Cobbles,
    Sand,
    Grass,
    Masonry,
    Brick,
    Plaster,
    Planks,
    RoofTiles,
    Canvas,
    Foliage,
    Embers,
    // These are pictures.
    Window,
    LitWindow,
    Door,
    Crate,
    Notice,
    Count,
};

// The side of the square that the texture covers.
f32 tileSizeOf(Material material);
GroundMaterial footingOf(Material material);

std::vector<Texture> materialTextures();

// A texture pack for a thing made of the material, in a shade of its own.
Blob objectTexture(Material material, Rgba shade);
// The material's grain in greys about white, for things whose vertices carry their colour.
Blob grainTexture(Material material);

}  // namespace disc
