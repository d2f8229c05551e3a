// Checked views of loaded images. Binding one tests every count and offset; a bad image is logged and answers nothing.
#pragma once

#include "base/bytes.h"
#include "render/texture/image_format.h"
#include "render/texture/upload.h"

enum class ImageKind : u8 { Tim2, Swizzled, Bundle, Tm3Pack };

ImageKind VramImageKind(Bytes image);

// Picture `index` (its low 8 bits) of a TM3 pack, or absent; any other image answers itself.
Bytes GetTm3Image(Bytes image, u32 index);

// The picture of a TM3 pack that has this name; -1 for none, or for another kind of image.
s32 GetTm3IndexByTag(Bytes image, u64 tag);

// One picture of a TIM2 file, a swizzled file or a TM3 pack.
struct TexturePicture {
    Tim2Picture header;
    gs::Format format = gs::Format::Ct32;
    u32 pixels = 0;  // bus addresses
    u32 colors = 0;

    // The header at `offset`, with its pixels behind it.
    static std::optional<TexturePicture> bind(Bytes image, u32 offset);
    // Picture `index` of a file of kind Tim2.
    static std::optional<TexturePicture> ofTim2(Bytes image, u32 index = 0);
    static std::optional<TexturePicture> ofSwizzled(Bytes image) { return bind(image, sizeof(Tim2FileHeader)); }

    u32 blockCount() const { return header.imageSize / gs::kBlockBytes; }
    gs::Tex0 tex0(u32 block, u32 clutBlock) const;
    ImageUpload rawUpload(u32 block) const;
    ImageUpload swizzledUpload(u32 block) const;
};

// A TM3 pack whose pictures share one block of pixels.
class TexturePack {
public:
    static std::optional<TexturePack> bind(Bytes image);

    u32 pictureCount() const { return header_.pictureCount; }
    u32 blockCount() const { return header_.pixelBytes / gs::kBlockBytes; }
    // Its `pixels` and `colors` are not set: see `upload` and `firstColors`.
    TexturePicture picture(u32 index) const;
    ImageUpload upload(u32 block) const;
    // The bus address of the first colour table; the others follow it.
    u32 firstColors() const { return pixels() + header_.pixelBytes; }

private:
    u32 pixels() const;

    Tm3Header header_;
    std::span<const Tm3Record> records_;
};

class TextureBundle {
public:
    static std::optional<TextureBundle> bind(Bytes image);

    const BundleHeader& header() const { return *header_; }
    std::span<const BundleEntry> entries() const { return entries_; }
    std::span<Quad> textureRecords() const { return textures_; }
    std::span<Quad> clutRecords() const { return cluts_; }
    // The block of one of those records.
    BundleBlock& blockOf(const Quad& record) const;

    // Makes the records' addresses bus addresses, once.
    void relocate() const;

    // Texture record `index`, moved `firstBlock` further.
    ImageUpload textureUpload(u32 index, u32 firstBlock) const;
    ImageUpload clutUpload(u32 index, u32 clutBlock) const;

private:
    u32 addressOf(const Quad& record) const;
    bool hasSoundLayout() const;
    ImageUpload uploadOf(const Quad& record) const;

    Bytes data_;
    BundleHeader* header_ = nullptr;
    std::span<const BundleEntry> entries_;
    std::span<Quad> textures_;
    std::span<Quad> cluts_;
};
