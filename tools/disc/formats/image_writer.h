// Writes pictures in the game's image formats. What does not fit a format throws std::invalid_argument.
//
// Texture coordinates span the next power of two of each side, so use such sizes. Models and effects draw 32-, 8- and
// 4-bit pictures; sprites all depths. Each upload stays below 512 KB.
#pragma once

#include <string>

#include "disc/formats/byte_writer.h"
#include "disc/formats/image.h"
#include "platform/gfx/registers.h"
#include "render/texture/image_format.h"

namespace disc {

using Depth = Tim2ImageType;

struct Texture {
    Image image;
    Depth depth = Depth::Indexed8;
    std::string name{};  // in a TM3 pack, for texture exchanges
};

// For sprites, effects, environment images and packages of single textures.
Blob writeTim2(const Image& image, Depth depth = Depth::Indexed8);

// Several small pictures that are registered together; sprites show the first.
Blob writeTim2Pictures(const std::vector<Texture>& textures);

// An indexed picture in the order of local memory. It is square, or at least a page (128 x 64 or 128 x 128).
Blob writeSwizzledTim2(const Image& image, Depth depth = Depth::Indexed8);

// A pack of complete images, each uploaded only when it is used: for scenery and for models.
Blob writeTm3(const std::vector<Texture>& textures);

// A pack that is uploaded in one piece: for models only.
Blob writeTm3Block(const std::vector<Texture>& textures);

// For the permanent slots; the texture manager takes it too, and sprites show its first picture.
Blob writeBundle(const std::vector<Texture>& textures);

// A bundle with a layout of its own, such as a font sheet.
struct BundleUpload {
    gs::BitBltBuf destination;
    gs::TrxReg size;
    Blob pixels;
};

struct BundleContent {
    std::vector<BundleEntry> entries;
    u16 blockCount = 0;
    std::vector<BundleUpload> textures;
    std::vector<BundleUpload> cluts;
};

Blob writeBundleContent(const BundleContent& content);

// A colour as the graphics device holds it, where alpha 128 is opaque.
constexpr u32 deviceColor(Rgba color) {
    return gs::rgba(color.r, color.g, color.b, (color.a * gs::kFull + 127) / 255);
}

}  // namespace disc
