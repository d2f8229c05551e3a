/*
 * Works out the sizes of a transfer and writes them into the registers and tags of an upload
 * packet.
 */
#include "render/texture/upload.h"

#include "render/texture/vram_layout.h"

ImageUpload Gp_tex_imageBlock(gs::Format format, u32 block, u32 bufferWidth, u32 width, u32 height, u32 pixels) {
    // Rounds up to whole quadwords: 20 x 3 pixels of 4 bits are 30 bytes, so 2 quadwords.
    const u64 bytes = u64{width} * GetTexPixelBits(format) / 8 * height;
    return {.destination = {block, bufferWidth, format},
            .size = {width, height},
            .pixels = pixels,
            .quadwords = static_cast<u32>((bytes + sizeof(Quad) - 1) / sizeof(Quad))};
}

ImageUpload Gp_tex_imageBlock32(gs::Format format, u32 block, u32 width, u32 height, u32 pixels) {
    // Keeps the byte count: 256 x 256 at 8 bits becomes 128 x 128 at 32, and at 4 bits 128 x 64.
    const u32 rows = format == gs::Format::T8 ? height / 2 : format == gs::Format::T4 ? height / 4 : height;
    return Gp_tex_imageBlock(gs::Format::Ct32, block, width / 2 / gs::kWidthUnit, width / 2, rows, pixels);
}

ImageUpload Gp_tex_clutBlock(u32 block, u32 width, u32 height, u32 pixels) {
    return Gp_tex_imageBlock(gs::Format::Ct32, block, 1, width, height, pixels);
}

void UploadBlock::set(const ImageUpload& upload) {
    destination = gs::write(upload.destination);
    position = gs::write(upload.position);
    size = gs::write(upload.size);
    imageTag = gif::imageTag(upload.quadwords).quad();
    pixels = dma::ref(upload.pixels, upload.quadwords, vif::kNop, vif::direct(upload.quadwords));
}
