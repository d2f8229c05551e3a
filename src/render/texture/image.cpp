/*
 * Tells the kinds of image apart and turns loaded bytes into views that describe uploads and
 * texture registers. The static bind functions check sizes, offsets and alignment first; the
 * methods that build uploads rely on those checks and do not repeat them. The views keep addresses
 * into the loaded image, so its memory has to outlive them and the uploads made from them. Binding
 * a single picture and relocating a bundle also write to the image.
 */
#include "render/texture/image.h"

#include "platform/kernel/arena.h"
#include "platform/kernel/log.h"
#include "render/texture/vram_layout.h"

using platform::busAddress;

namespace {

constexpr u32 kMaxSide = 2048;
constexpr u32 kMaxPackPictures = 255;
constexpr u32 kPageBytes = gs::kBlockBytes * gs::kBlocksPerPage;
constexpr u32 kPackWidth = 128;  // a pack's pixels are sent as a 4-bit image one page wide

std::nullopt_t badImage(Bytes image) {
    if (image) {
        platform::logBadData(image, "texture");
    }
    return std::nullopt;
}

bool isQuadAligned(u32 address) {
    return address % sizeof(Quad) == 0;
}

// Passing this is what lets PixelFormatOf be dereferenced later without a test. The limit on the
// sides keeps the largest picture, 2048 * 2048 * 32 bits, at 2^27, well inside u32.
bool describesPicture(const Tim2Picture& header) {
    return PixelFormatOf(header.imageType) && header.width >= 1 && header.width <= kMaxSide && header.height >= 1 &&
           header.height <= kMaxSide;
}

// The bytes of colour table that the pixels can index.
u32 usedClutBytes(Tim2ImageType type) {
    const u32 colors = type == Tim2ImageType::Indexed8 ? 256 : type == Tim2ImageType::Indexed4 ? 16 : 0;
    return colors * sizeof(u32);
}

// 0 for anything but a TM3 pack whose offsets are all there.
u32 packPictureCount(Bytes image) {
    if (VramImageKind(image) != ImageKind::Tm3Pack) {
        return 0;
    }
    const u32 count = image.read<Tm3Header>().pictureCount;
    return count <= kMaxPackPictures && image.hasArray(sizeof(Tm3Header), count, sizeof(u32)) ? count : 0;
}

u32 packOffset(Bytes pack, u32 index) {
    return pack.read<u32>(sizeof(Tm3Header) + index * sizeof(u32));
}

}  // namespace

// A few bytes of the magic decide. Bundles carry none, so whatever does not start with T, or has
// no readable header, counts as a bundle and is left to TextureBundle::bind to check. TIM3 means
// swizzled with layout 6, and an ordinary file with any other layout.
ImageKind VramImageKind(Bytes image) {
    const auto header = image.tryRead<Tim2FileHeader>();
    if (!header || header->magic[0] != 'T') {
        return ImageKind::Bundle;
    }
    if (header->magic[3] == '3') {
        return header->layout == Tim2FileHeader::kSwizzled ? ImageKind::Swizzled : ImageKind::Tim2;
    }
    if (header->magic[3] == '2') {
        return ImageKind::Tim2;
    }
    return header->magic[1] == 'M' ? ImageKind::Tm3Pack : ImageKind::Bundle;
}

Bytes GetTm3Image(Bytes image, u32 index) {
    if (VramImageKind(image) != ImageKind::Tm3Pack) {
        return image;
    }
    // A request for 0x102 means picture 2. With at most 255 pictures in a pack, 0xff finds none.
    index &= 0xff;
    return index < packPictureCount(image) ? image.from(packOffset(image, index)) : Bytes();
}

s32 GetTm3IndexByTag(Bytes image, u64 tag) {
    const u32 count = packPictureCount(image);
    // With 3 pictures the offsets end at 16 + 12 = 28, so the names start at 32 and the name of
    // picture 1 lies at 40.
    const std::size_t names = base::alignUp(sizeof(Tm3Header) + count * sizeof(u32), sizeof(u64));
    for (u32 i = 0; i < count; ++i) {
        if (image.tryRead<u64>(names + i * sizeof(u64)) == tag) {
            return static_cast<s32>(i);
        }
    }
    return -1;
}

// ---- Pictures

std::optional<TexturePicture> TexturePicture::bind(Bytes image, u32 offset) {
    Tim2Picture* header = image.at<Tim2Picture>(offset);
    if (!header || !describesPicture(*header)) {
        return badImage(image);
    }
    const gs::Format format = *PixelFormatOf(header->imageType);
    const Bytes body = image.from(offset + header->headerSize);
    // A 64 * 64 picture of 4 bits needs 2048 bytes. That may be less than imageSize but not more,
    // as the colour table is expected imageSize bytes in.
    const u32 pixelBytes = u32{header->width} * header->height * gs::transferBits(format) / 8;
    if (!body || pixelBytes > header->imageSize || !body.has(header->imageSize, usedClutBytes(header->imageType))) {
        return badImage(image);
    }
    const u32 pixels = busAddress(body.data());
    if (!isQuadAligned(pixels) || !isQuadAligned(header->imageSize)) {
        return badImage(image);
    }

    // The format from imageType replaces the one in the stored register, in the image itself, so a
    // second bind finds the same value.
    auto stored = gs::decode<gs::Tex0>(header->tex0);
    stored.format = format;
    header->tex0 = gs::bits(stored);
    return TexturePicture{*header, format, pixels, pixels + header->imageSize};
}

std::optional<TexturePicture> TexturePicture::ofTim2(Bytes image, u32 index) {
    const bool compact = image.read<Tim2FileHeader>().layout == Tim2FileHeader::kCompact;
    const u32 first = compact ? sizeof(Tim2FileHeader) : Tim2FileHeader::kWideHeaderSize;
    return bind(image, first + index * sizeof(Tim2Picture));
}

gs::Tex0 TexturePicture::tex0(u32 block, u32 clutBlock) const {
    // Just the size and the texture function come from the file; the block numbers are the
    // caller's, who decides where the picture lies.
    const auto stored = gs::decode<gs::Tex0>(header.tex0);
    return {.block = block,
            .bufferWidth = GetTexBufWidth(format, header.width),
            .format = format,
            .widthLog2 = stored.widthLog2,
            .heightLog2 = stored.heightLog2,
            .useAlpha = true,
            .function = stored.function,
            .clutBlock = clutBlock,
            .clutLoad = 1};
}

ImageUpload TexturePicture::rawUpload(u32 block) const {
    return Gp_tex_imageBlock(format, block, GetTexBufWidth(format, header.width), header.width, header.height, pixels);
}

ImageUpload TexturePicture::swizzledUpload(u32 block) const {
    return Gp_tex_imageBlock32(format, block, header.width, header.height, pixels);
}

// ---- Packs

std::optional<TexturePack> TexturePack::bind(Bytes image) {
    TexturePack pack;
    pack.header_ = image.read<Tm3Header>();
    // Only the first offset is used: the records must follow one another, with the shared pixels
    // right behind the last.
    const u32 first = packOffset(image, 0);
    pack.records_ = image.array<const Tm3Record>(first, packPictureCount(image));
    // With less than one page of pixels, upload would work out a height of 0.
    if (pack.records_.empty() || !isQuadAligned(pack.pixels()) || pack.header_.pixelBytes < kPageBytes ||
        !isQuadAligned(pack.header_.pixelBytes)) {
        return badImage(image);
    }

    // An offset from the start of the image, moved on by clutSize for each picture. Whoever
    // uploads the tables has to walk them the same way from firstColors.
    std::size_t colors = first + pack.records_.size_bytes() + pack.header_.pixelBytes;
    // 64 bits, since up to 255 sizes of 32 bits are added before the comparison.
    u64 pixelBytes = 0;
    for (const Tm3Record& record : pack.records_) {
        const Tim2Picture& picture = record.picture;
        if (!describesPicture(picture) || !isQuadAligned(picture.clutSize) ||
            !image.has(colors, usedClutBytes(picture.imageType))) {
            return badImage(image);
        }
        colors += picture.clutSize;
        pixelBytes += picture.imageSize;
    }
    // The pictures' sizes move the pool's cursor, so a wrong one would leave no room for the rest of the frame.
    if (pixelBytes > pack.header_.pixelBytes) {
        return badImage(image);
    }
    return pack;
}

u32 TexturePack::pixels() const {
    return busAddress(records_.data()) + static_cast<u32>(records_.size_bytes());
}

TexturePicture TexturePack::picture(u32 index) const {
    const Tim2Picture& header = records_[index].picture;
    return {.header = header, .format = *PixelFormatOf(header.imageType)};
}

ImageUpload TexturePack::upload(u32 block) const {
    // A page of 8192 bytes holds 128 * 128 pixels of 4 bits, so 16384 bytes make an image 256
    // high.
    const u32 height = header_.pixelBytes / kPageBytes * kPackWidth;
    return Gp_tex_imageBlock32(gs::Format::T4, block, kPackWidth, height, pixels());
}

// ---- Bundles

std::optional<TextureBundle> TextureBundle::bind(Bytes image) {
    TextureBundle bundle;
    bundle.data_ = image;
    bundle.header_ = image.at<BundleHeader>();
    if (!bundle.header_) {
        return badImage(image);
    }
    const BundleHeader& header = *bundle.header_;
    bundle.entries_ = image.array<const BundleEntry>(sizeof header, header.entryCount());
    bundle.textures_ = image.array<Quad>(header.textureRecords, header.textureCount);
    bundle.cluts_ = image.array<Quad>(header.clutRecords, header.clutCount);
    // A bundle may have no colour tables, but the span must match clutCount. hasSoundLayout comes
    // last because it reads through the header and the arrays.
    if (bundle.entries_.empty() || bundle.textures_.empty() || bundle.cluts_.size() != header.clutCount ||
        !bundle.hasSoundLayout()) {
        return badImage(image);
    }
    return bundle;
}

// Loading writes to the header, the records and the blocks, so none of them may overlap another kind.
bool TextureBundle::hasSoundLayout() const {
    struct Range {
        u32 start = 0;
        u32 size = 0;

        bool overlaps(const Range& other) const {
            return size != 0 && other.size != 0 && start < other.start + other.size && other.start < start + size;
        }
    };
    const auto withSpare = [](std::span<const Quad> records) {
        return records.empty() ? Range{} : Range{busAddress(records.data()), u32(records.size_bytes() + sizeof(Quad))};
    };
    const Range head{busAddress(header_), u32(sizeof(BundleHeader) + entries_.size_bytes())};
    const Range textures = withSpare(textures_);
    const Range cluts = withSpare(cluts_);
    const auto holds = [&](const Range& range) { return data_.has(range.start - head.start, range.size); };

    const auto isSound = [&](const Quad& record) {
        // The block's own header has to lie inside the image before uploadOf may read the pixel
        // count from it; the second call to holds then covers the pixels as well.
        const Range block{addressOf(record), sizeof(BundleBlock)};
        if (!isQuadAligned(block.start) || !holds(block) || block.overlaps(head) || block.overlaps(textures) ||
            block.overlaps(cluts)) {
            return false;
        }
        return holds({block.start, u32(block.size + uploadOf(record).quadwords * sizeof(Quad))});
    };
    return holds(textures) && (cluts_.empty() || holds(cluts)) && !head.overlaps(textures) && !head.overlaps(cluts) &&
           !textures.overlaps(cluts) && std::ranges::all_of(textures_, isSound) && std::ranges::all_of(cluts_, isSound);
}

u32 TextureBundle::addressOf(const Quad& record) const {
    // Before relocation, an address of 0x40 means 0x40 bytes past textures_ in a texture record,
    // and past cluts_ in a colour table record. The array is found by comparing pointers, so the
    // record must be an element of it, not a copy.
    const u32 address = dma::Tag::from(record).address;
    if (header_->isRelocated()) {
        return address;
    }
    const bool isTexture = &record >= textures_.data() && &record < textures_.data() + textures_.size();
    return address + busAddress(isTexture ? textures_.data() : cluts_.data());
}

BundleBlock& TextureBundle::blockOf(const Quad& record) const {
    return *data_.at<BundleBlock>(addressOf(record) - busAddress(data_.data()));
}

void TextureBundle::relocate() const {
    if (header_->isRelocated()) {
        return;
    }
    for (const std::span<Quad> records : {textures_, cluts_}) {
        for (Quad& record : records) {
            // The block's own 6 quadwords go out with its pixels: 64 quadwords of pixels make a
            // transfer of 70.
            const u32 quadwords = sizeof(BundleBlock) / sizeof(Quad) + uploadOf(record).quadwords;
            record = dma::ref(addressOf(record), quadwords, vif::kFlush, vif::direct(quadwords));
        }
    }
    // Set last, since addressOf reads the flag: set any earlier, it would make the remaining
    // offsets pass for bus addresses.
    header_->entryWord |= BundleHeader::kRelocated;
}

ImageUpload TextureBundle::uploadOf(const Quad& record) const {
    const BundleBlock& block = blockOf(record);
    return {.destination = gs::decode<gs::BitBltBuf>(block.destination.low),
            .position = gs::decode<gs::TrxPos>(block.position.low),
            .size = gs::decode<gs::TrxReg>(block.size.low),
            .pixels = addressOf(record) + u32{sizeof block},
            .quadwords = static_cast<u32>(gif::Tag::from(block.imageTag).loops)};
}

ImageUpload TextureBundle::textureUpload(u32 index, u32 firstBlock) const {
    ImageUpload upload = uploadOf(textures_[index]);
    // The sum is made in a copy, so the block in the image stays relative and can be placed
    // elsewhere next time.
    upload.destination.block += firstBlock;
    return upload;
}

ImageUpload TextureBundle::clutUpload(u32 index, u32 clutBlock) const {
    ImageUpload upload = uploadOf(cluts_[index]);
    upload.destination = {.block = clutBlock, .bufferWidth = 1};
    return upload;
}
