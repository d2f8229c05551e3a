/*
 * Turns pictures into the bytes of the game's image files. Each writer first calls `encode`, which
 * checks the picture and gives its pixels in plain rows together with a palette. The TIM2 writer
 * keeps those rows, while the swizzled file and the block pack pass them through `toLocalMemory`
 * and then `asUpload32`, so that a 32-bit upload leaves them in the layout of the picture's own
 * format. Bundles wrap the rows in upload packets instead. Offsets are mostly known only after the
 * data is out, so space is reserved with zeros and patched later.
 */
#include "disc/formats/image_writer.h"

#include <stdexcept>

#include "object/model/model_format.h"
#include "platform/gfx/memory/swizzle.h"
#include "platform/gfx/tags.h"
#include "render/texture/vram_layout.h"

namespace disc {

namespace {

// Block packs are rounded up to this, because their single upload has to cover whole pages.
constexpr u32 kPageBytes = gs::kBlockBytes * gs::kBlocksPerPage;
// One image tag counts its data in quadwords, and its loop field bounds how much a single transfer
// can carry.
constexpr u32 kMaxUploadBytes = gif::kMaxLoops * sizeof(Quad);

void require(bool condition, const char* problem) {
    if (!condition) {
        throw std::invalid_argument(problem);
    }
}

// A rectangle of pixels in local memory, from block 0.
struct Area {
    gs::Format format{};
    u32 width = 0;
    u32 height = 0;

    // Counting in nibbles lets 4-bit pixels share the loops of the larger formats: a 4-bit pixel
    // is one nibble, a 32-bit pixel eight.
    u32 nibblesPerPixel() const { return gs::transferBits(format) / 4; }

    // Calls `visit(in the packed rows, in local memory)` for the number of every nibble.
    template <typename Visit>
    void forEachNibble(Visit visit) const {
        const platform::gfx::Swizzle& swizzle = platform::gfx::swizzleOf(format);
        // The number of pages side by side. The buffer width is turned into pixels before the
        // shift, so a buffer of 256 pixels with pages 128 wide gives 2.
        const u32 pitch = GetTexBufWidth(format, width) * gs::kWidthUnit >> swizzle.x.pageLog2;
        u32 packed = 0;
        for (u32 y = 0; y < height; ++y) {
            // The first term is the start of the page row, which is `pitch` pages for each one
            // above it; the second is the place inside the page. Addresses count nibbles, not
            // bytes.
            const u32 row = ((y >> swizzle.y.pageLog2) * pitch << platform::gfx::kPageShift) + swizzle.rowInPage(y);
            for (u32 x = 0; x < width; ++x) {
                const u32 address = swizzle.join(swizzle.column(x), row);
                for (u32 i = 0; i < nibblesPerPixel(); ++i) {
                    // `packed` runs on from row to row without padding, so the plain rows must be
                    // tightly packed. The nibbles of one pixel lie next to each other in both
                    // layouts.
                    visit(packed++, address + i);
                }
            }
        }
    }

    // Up to the last block that it touches, which may be more than its pixels fill.
    u32 footprint() const {
        // The highest address is seldom that of the last pixel, since blocks are interleaved, so
        // the whole area is walked.
        u32 last = 0;
        forEachNibble([&](u32, u32 address) { last = std::max(last, address); });
        // Half the nibble number is the index of its byte, and one more makes it a length: nibble
        // 511 lies in byte 255, so 256 bytes are needed, exactly one block.
        return base::alignUp(last / 2 + 1, gs::kBlockBytes);
    }
};

// The even nibble is the low half of its byte. Index 5 is the high half of byte 2. An index past
// the end throws std::out_of_range from `at`.
u8 nibbleAt(const Blob& bytes, u32 index) {
    return bytes.at(index / 2) >> index % 2 * 4 & 0xf;
}

// This only adds bits, so the target must start as zero and each nibble may be written once. A
// value above 15 would spill out of its own nibble.
void orNibble(Blob& bytes, u32 index, u8 value) {
    bytes.at(index / 2) |= value << index % 2 * 4;
}

// The result starts as zeros, so parts of a touched block that no pixel reaches stay zero.
Blob toLocalMemory(const Area& area, const Blob& rows) {
    Blob memory(area.footprint());
    area.forEachNibble([&](u32 packed, u32 address) { orNibble(memory, address, nibbleAt(rows, packed)); });
    return memory;
}

// What a 32-bit upload of this size must send so that local memory holds `memory`.
Blob asUpload32(const Blob& memory, u32 width, u32 height) {
    const Area area{gs::Format::Ct32, width, height};
    Blob rows(width * height * sizeof(u32));
    // The first test makes the 32-bit area end on the same block as `memory`, the second makes it
    // free of gaps. Together they mean that each byte of `memory` is sent exactly once.
    require(area.footprint() == memory.size() && rows.size() == memory.size(), "this size cannot be swizzled");
    // The same walk as in `toLocalMemory`, but read backwards: it takes what must end up at each
    // address and puts it where the upload will fetch it from.
    area.forEachNibble([&](u32 packed, u32 address) { orNibble(rows, packed, nibbleAt(memory, address)); });
    return rows;
}

// The state between encoding and writing. `pixels` starts as plain rows, and some writers replace
// it with another order or a padded length before they ask for the header. An empty `clut` marks a
// picture without a palette.
struct EncodedPicture {
    Depth depth{};
    Area area;
    Blob pixels;
    Blob clut;

    // The block numbers stay at their defaults here. Only `writeBundle`, which places its pictures
    // itself, fills them in.
    gs::Tex0 tex0() const {
        return {.bufferWidth = GetTexBufWidth(area.format, area.width),
                .format = area.format,
                .widthLog2 = GetTexSizeLog2(area.width),
                .heightLog2 = GetTexSizeLog2(area.height),
                .useAlpha = true,
                .clutLoad = 1};
    }

    // `pixels` is as long as the picture's share of local memory.
    Tim2Picture header(u32 headerSize) const {
        // The distance from this picture's own header to its pixels has to fit 16 bits. In a file
        // of several pictures it includes the pixels and palettes of the earlier ones, so a first
        // 8-bit picture of 256 x 256, with 65536 bytes, already leaves no room for a second. A
        // large picture can still come last.
        require(headerSize <= 0xffff, "the pictures are too large to share a file");
        return {.totalSize = static_cast<u32>(sizeof(Tim2Picture) + pixels.size() + clut.size()),
                .clutSize = static_cast<u32>(clut.size()),
                .imageSize = static_cast<u32>(pixels.size()),
                .headerSize = static_cast<u16>(headerSize),
                .clutColors = static_cast<u16>(clut.size() / sizeof(u32)),
                .clutType = base::toNumber(clut.empty() ? Depth{} : Depth::Rgba32),
                .imageType = depth,
                .width = static_cast<u16>(area.width),
                .height = static_cast<u16>(area.height),
                .tex0 = gs::bits(tex0())};
    }
};

void encodeIndexed(const Image& image, EncodedPicture& out) {
    const bool wide = out.depth == Depth::Indexed8;
    const IndexedImage indexed = quantise(image, wide ? 256 : 16);
    ByteWriter clut;
    for (u32 i = 0; i < indexed.palette.size(); ++i) {
        // The device reads 256 colours from a 16 x 16 rectangle in an order of its own, so the
        // entries are rearranged here and the indices stay as they are. Sixteen colours keep their
        // order.
        clut.put(deviceColor(indexed.palette[wide ? gs::clutPosition(i) : i]));
    }
    out.clut = clut.take();
    // Two 4-bit indices share a byte. The new blob is all zeros, as `orNibble` needs, and the even
    // width that `encode` demands means that the halving loses nothing.
    out.pixels = wide ? indexed.indices : Blob(indexed.indices.size() / 2);
    for (u32 i = 0; !wide && i < indexed.indices.size(); ++i) {
        // The first pixel of a pair goes into the low half: indices 3 and 10 become 0xa3.
        orNibble(out.pixels, i, indexed.indices[i]);
    }
}

// Leaves `clut` empty, from which `header` and `writeBundle` tell that there is no palette.
void encodeDirect(const Image& image, EncodedPicture& out) {
    ByteWriter pixels;
    for (const Rgba color : image.pixels()) {
        if (out.depth == Depth::Rgba32) {
            pixels.put(deviceColor(color));
        } else if (out.depth == Depth::Rgb24) {
            // Three bytes a pixel; alpha is dropped.
            pixels.put(std::array{color.r, color.g, color.b});
        } else {
            // Five bits for each colour, red lowest, and one for alpha, which is set from 128 up.
            // An opaque {255, 128, 0} gives 31 + (16 << 5) + (1 << 15), or 0x821f.
            pixels.put<u16>(color.r >> 3 | color.g >> 3 << 5 | color.b >> 3 << 10 | color.a >> 7 << 15);
        }
    }
    out.pixels = pixels.take();
}

EncodedPicture encode(const Image& image, Depth depth) {
    const auto format = PixelFormatOf(depth);
    // A depth without a pixel format fails here too, with the same message. This test must stay
    // first, as `*format` is read further down.
    require(format && image.width() > 0 && image.height() > 0, "a picture is empty");
    require(image.width() <= 1024 && image.height() <= 1024, "a picture is too large");
    // Otherwise a row would end in the middle of a byte.
    require(depth != Depth::Indexed4 || image.width() % 2 == 0, "a 4-bit picture has an odd width");
    // The sides alone don't ensure this: 512 x 256 is allowed, but in 32 bits it is a full 512 KB
    // and is refused.
    require(image.pixels().size() * GetTexPixelBits(*format) / 8 <= kMaxUploadBytes, "a picture is too large");

    EncodedPicture picture{depth, {*format, static_cast<u32>(image.width()), static_cast<u32>(image.height())}};
    (gs::isIndexed(*format) ? encodeIndexed : encodeDirect)(image, picture);
    return picture;
}

// Answers where the offsets are.
u32 beginPack(ByteWriter& out, const std::vector<Texture>& textures, u32 pixelBytes) {
    require(!textures.empty() && textures.size() <= 255, "a pack holds 1 to 255 pictures");
    out.put(Tm3Header{.pictureCount = static_cast<u32>(textures.size()), .pixelBytes = pixelBytes});
    // One word for each picture, which the caller must patch as soon as it knows where that
    // picture lies.
    const u32 offsets = out.putZeros(textures.size() * sizeof(u32));
    out.align(sizeof(u64));
    for (const Texture& texture : textures) {
        out.put(PackName(texture.name));
    }
    out.align(sizeof(Quad));
    return offsets;
}

// The records, the spare one, then the blocks. Answers where the records are.
u32 putUploads(ByteWriter& out, const std::vector<BundleUpload>& uploads) {
    const u32 records = out.align(sizeof(Quad));
    // The records come before the blocks they point to, so they are zeros until the loop patches
    // them. The spare one stays zero.
    out.putZeros((uploads.size() + 1) * sizeof(Quad));
    for (u32 i = 0; i < uploads.size(); ++i) {
        const BundleUpload& upload = uploads[i];
        // Checked again, since `writeBundleContent` also takes uploads that never went through
        // `encode`.
        require(upload.pixels.size() <= kMaxUploadBytes, "an upload is too large");
        // The image tag counts whole quadwords, so 100 bytes of pixels count as 7.
        const u32 quadwords = base::alignUp(upload.pixels.size(), sizeof(Quad)) / sizeof(Quad);
        // `loops` must match the four register writes that follow it. The direction comes last of
        // them because writing it starts the transfer, and the image tag must stand right before
        // the pixels.
        const u32 block = out.put(BundleBlock{.setupTag = gif::Tag{.loops = 4, .last = false}.quad(),
                                              .destination = gs::write(upload.destination),
                                              .position = gs::write(gs::TrxPos{}),
                                              .size = gs::write(upload.size),
                                              .direction = gs::write(gs::TrxDir{}),
                                              .imageTag = gif::imageTag(quadwords).quad()});
        out.putAll(upload.pixels);
        // The record holds the block's offset from the first record and its length in quadwords.
        // `align` pads the output here as well, so the next block starts on a quadword and the
        // length covers the padding.
        out.patch(records + i * sizeof(Quad),
                  dma::ref(block - records, (out.align(sizeof(Quad)) - block) / sizeof(Quad)));
    }
    return records;
}

}  // namespace

Blob writeTim2(const Image& image, Depth depth) {
    return writeTim2Pictures({{image, depth}});
}

Blob writeTim2Pictures(const std::vector<Texture>& textures) {
    ByteWriter out;
    out.put(Tim2FileHeader{.pictureCount = static_cast<u16>(textures.size())});
    // All picture headers stand together before the first pixels; `header` then steps through
    // them.
    u32 header = out.putZeros(textures.size() * sizeof(Tim2Picture));
    for (const Texture& texture : textures) {
        EncodedPicture picture = encode(texture.image, texture.depth);
        // The rows keep their order and only gain zeros at the end. An 8-bit picture of 32 x 8 has
        // 256 bytes but touches two blocks, so it grows to 512.
        picture.pixels.resize(picture.area.footprint());
        // `putAll` answers where the pixels begin, so they are written before the header that
        // gives their distance.
        out.patch(header, picture.header(out.putAll(picture.pixels) - header));
        out.putAll(picture.clut);
        header += sizeof(Tim2Picture);
    }
    return out.take();
}

Blob writeSwizzledTim2(const Image& image, Depth depth) {
    EncodedPicture picture = encode(image, depth);
    require(gs::isIndexed(picture.area.format), "only indexed pictures are swizzled");
    // The same bytes seen as 32-bit pixels, with half the width: 128 x 128 becomes 64 x 64 from 8
    // bits and 64 x 32 from 4 bits.
    const u32 rows = picture.area.height / (depth == Depth::Indexed8 ? 2 : 4);
    picture.pixels = asUpload32(toLocalMemory(picture.area, picture.pixels), picture.area.width / 2, rows);

    ByteWriter out;
    out.put(Tim2FileHeader{.magic = {'T', 'I', 'M', '3'}, .layout = Tim2FileHeader::kSwizzled});
    // The pixels follow directly, so the distance is just the header. It still gives the indexed
    // format and size, not those of the 32-bit upload.
    out.put(picture.header(sizeof(Tim2Picture)));
    out.putAll(picture.pixels);
    out.putAll(picture.clut);
    return out.take();
}

Blob writeTm3(const std::vector<Texture>& textures) {
    ByteWriter out;
    const u32 offsets = beginPack(out, textures, 0);
    for (u32 i = 0; i < textures.size(); ++i) {
        // Each entry is a whole TIM2 file with a file header of its own.
        out.patch(offsets + i * sizeof(u32), out.putAll(writeTim2(textures[i].image, textures[i].depth)));
    }
    return out.take();
}

Blob writeTm3Block(const std::vector<Texture>& textures) {
    std::vector<EncodedPicture> pictures;
    Blob memory;
    for (const Texture& texture : textures) {
        EncodedPicture& picture = pictures.emplace_back(encode(texture.image, texture.depth));
        // The length is now a whole number of blocks, so the next picture starts on a block of its
        // own.
        picture.pixels = toLocalMemory(picture.area, picture.pixels);
        // The upload fills whole pages, so the last picture claims the rest of its page.
        if (pictures.size() == textures.size()) {
            // With pages of 8192 bytes, 10240 bytes so far and a last picture of 4096, the total
            // rises from 14336 to 16384 and the last picture to 6144.
            picture.pixels.resize(base::alignUp(memory.size() + picture.pixels.size(), kPageBytes) - memory.size());
        }
        memory.insert(memory.end(), picture.pixels.begin(), picture.pixels.end());
    }
    // `encode` limits each picture, but here all of them go up in one transfer.
    require(memory.size() <= kMaxUploadBytes, "a pack is too large");

    ByteWriter out;
    const u32 offsets = beginPack(out, textures, memory.size());
    for (u32 i = 0; i < pictures.size(); ++i) {
        // The distance is 0 because the pixels don't follow their header; they are in the common
        // block after all the records.
        out.patch(offsets + i * sizeof(u32), out.put(Tm3Record{.picture = pictures[i].header(0)}));
    }
    // One buffer unit wide and as high as needed: a page of 8192 bytes makes 32 rows of 64 pixels.
    // Whole pages are what lets this pass the size test in `asUpload32`.
    out.putAll(asUpload32(memory, gs::kWidthUnit, memory.size() / sizeof(u32) / gs::kWidthUnit));
    // No offsets are written for the palettes, so they must keep the order of the records.
    for (const EncodedPicture& picture : pictures) {
        out.putAll(picture.clut);
    }
    return out.take();
}

Blob writeBundle(const std::vector<Texture>& textures) {
    BundleContent content;
    for (const Texture& texture : textures) {
        const EncodedPicture picture = encode(texture.image, texture.depth);
        gs::Tex0 tex0 = picture.tex0();
        // The blocks claimed so far are where this picture begins, so `blockCount` may only grow
        // after this.
        tex0.block = content.blockCount;
        tex0.clutBlock = static_cast<u32>(content.cluts.size());
        content.entries.push_back({.slotOffset = static_cast<u32>(content.entries.size()),
                                   .clutCount = !picture.clut.empty(),
                                   .tex0 = gs::bits(tex0),
                                   .secondRegister = gs::bits(gs::kBilinear)});
        // The pixels stay in plain rows, as the upload names the picture's own format and the
        // device does the swizzling.
        content.textures.push_back(
            {{tex0.block, tex0.bufferWidth, tex0.format}, {picture.area.width, picture.area.height}, picture.pixels});
        if (!picture.clut.empty()) {
            // The rectangle has to hold the whole palette: 16 x 16 for 256 colours, 8 x 2 for 16.
            const gs::TrxReg size = texture.depth == Depth::Indexed8 ? gs::TrxReg{16, 16} : gs::TrxReg{8, 2};
            content.cluts.push_back({{tex0.clutBlock, 1}, size, picture.clut});
        }
        content.blockCount += picture.area.footprint() / gs::kBlockBytes;
    }
    return writeBundleContent(content);
}

Blob writeBundleContent(const BundleContent& content) {
    require(!content.entries.empty() && content.entries.size() <= 256, "a bundle holds 1 to 256 pictures");
    // A row of 64 pixels in 32 bits is 256 bytes, the size of a block, so the block count serves
    // as the height.
    BundleHeader header{.entryWord = static_cast<u32>(content.entries.size()),
                        .areaWidth = gs::kWidthUnit,
                        .areaHeight = content.blockCount,
                        .textureCount = static_cast<u16>(content.textures.size()),
                        .clutCount = static_cast<u16>(content.cluts.size())};
    ByteWriter out;
    out.put(header);
    out.putAll(content.entries);
    header.textureRecords = putUploads(out, content.textures);
    header.clutRecords = putUploads(out, content.cluts);
    // The header went out once to hold its place; the positions of both record lists are known
    // only now.
    out.patch(0, header);
    return out.take();
}

}  // namespace disc
