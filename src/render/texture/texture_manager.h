// The texture manager. Local memory is small, so it forgets everything each frame and every drawer registers its images
// again; the first registration links the upload just ahead of the layers that use it. The three pools take the same
// memory in turn.
#pragma once

#include "render/texture/image.h"
#include "render/texture/vram_layout.h"

enum class VramPool : u32 {
    Default,  // for the opaque layer
    Alpha,    // for the layers after it
    Cockpit,  // for the 2D layer
    Model,    // a new model's choice: the same as Default. Any larger value gets Default's tags and no upload.
};

struct cVramTag {
    std::array<u64, 2> tex0{};  // by frame parity
};

struct cVram {
    static constexpr u32 kMaxTags = 450;
    static constexpr u32 kMaxUploads = 640;
    static constexpr u32 kMaxPoolImages = 149;

    struct Registration {
        const u8* image = nullptr;
        u16 firstTag = 0;
    };

    struct Pool {
        std::array<Registration, kMaxPoolImages> images;
        u32 imageCount = 0;
        u32 nextBlock = vram::kFrameTextures;
        u32 nextClutBlock = vram::kFrameCluts;
    };

    // How far the permanent slots have come. These only ever grow.
    struct Permanent {
        u32 imageCount = 0;
        u32 nextSlot = 0;
        u32 nextBlock = vram::kPermanentTextures;
        u32 nextClutSlot = 0;
    };

    std::array<cVramTag, kMaxTags> tags;
    u16 tagCount = 0;
    u32 uploadCount = 0;
    u8 textureUploads = 0;  // these two only feed the debug display
    u8 clutUploads = 0;
    std::array<Pool, 3> pools;
    Permanent permanent;
};

extern cVram cVram_work;

// At room set-up.
void VramInitPacket(cVram& vram);
// Once a frame, before anything draws: reports the last frame's use and forgets it.
void VramDebugDisp(cVram& vram);

// Answers the tag index of the image's first picture; those of the others follow. An image that is bad or does not fit
// gets tag 0 and is not uploaded.
u16 VramEntryTexture(cVram& vram, Bytes image, VramPool pool);

// The TEX0 value of a tag in this frame; 0 for an index outside the table.
u64 VramGetTexTag(const cVram& vram, u32 index);

// Link one upload for the pool. They answer 0, or -1 when it is refused.
s32 VramUploadPixels(cVram& vram, const ImageUpload& upload, VramPool pool);
s32 VramUploadSwizzled(cVram& vram, const ImageUpload& upload, VramPool pool);
s32 VramUploadPrebuilt(cVram& vram, const ImageUpload& upload, VramPool pool);
