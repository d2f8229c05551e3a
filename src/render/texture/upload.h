// One transfer of pixels into the graphics device's memory, and the piece of a packet that makes it.
#pragma once

#include "platform/gfx/tags.h"

struct ImageUpload {
    gs::BitBltBuf destination;
    gs::TrxPos position;
    gs::TrxReg size;
    u32 pixels = 0;  // a bus address: they are streamed from the loaded file
    u32 quadwords = 0;

    // One GIF tag must be able to count it.
    bool fits() const { return quadwords <= gif::kMaxLoops; }
};

// Rows of pixels as they are. A 24-bit row is sent as if it were 32-bit.
ImageUpload Gp_tex_imageBlock(gs::Format format, u32 block, u32 bufferWidth, u32 width, u32 height, u32 pixels);
// Indexed pixels that are stored in the order of a 32-bit image of half the width.
ImageUpload Gp_tex_imageBlock32(gs::Format format, u32 block, u32 width, u32 height, u32 pixels);
// A 32-bit colour table.
ImageUpload Gp_tex_clutBlock(u32 block, u32 width, u32 height, u32 pixels);

// Sets the transfer registers, streams the pixels and flushes the texture cache. The chain goes on right behind it.
struct UploadBlock {
    Quad head = dma::cnt(6, vif::kFlush, vif::direct(6));
    Quad setupTag = gif::Tag{.loops = 4}.quad();
    Quad destination;
    Quad position;
    Quad size;
    Quad direction = gs::write(gs::TrxDir{});
    Quad imageTag;
    Quad pixels;
    Quad flushHead = dma::cnt(2, vif::kFlush, vif::direct(2));
    Quad flushTag = gif::Tag{.loops = 1}.quad();
    Quad flush = gs::write(gs::TexFlush{});

    void set(const ImageUpload& upload);
};
static_assert(sizeof(UploadBlock) == 11 * sizeof(Quad));
