/*
 * Gives loaded images their place in local memory. VramEntryTexture finds or places an image:
 * Placement binds it, checks the room, writes a texture tag for each picture and queues the
 * uploads, which fill packets and link them into the ordering table. The pools' cursors, the tags
 * and the packet count live in cVram and grow until VramDebugDisp prints and clears them. Tags and
 * packets are kept twice, by frame parity, so this frame's writes leave the last one's alone.
 */
#include "render/texture/texture_manager.h"

#include "core/debug/debug_text.h"
#include "core/sys.h"
#include "platform/kernel/arena.h"
#include "render/ordering_table.h"

cVram cVram_work;

namespace {

using UploadPackets = std::array<std::array<UploadBlock, 2>, cVram::kMaxUploads>;  // by upload and frame parity

// By VramPool.
constexpr struct {
    const char* name;
    eOtType layer;
    u32 priority;
} kPools[] = {
    {.name = "DEF", .layer = eOtType::Opaque, .priority = 14},
    {.name = "ALPHA", .layer = eOtType::Opaque, .priority = 2},
    {.name = "COKPIT", .layer = eOtType::Hud, .priority = 8},
};

// A pool past Cockpit works with the cursors and the image list of pool 0.
u32 poolIndex(VramPool pool) {
    return pool <= VramPool::Cockpit ? base::toNumber(pool) : 0;
}

UploadPackets& uploadPackets() {
    static UploadPackets& packets = platform::reserveObject<UploadPackets>();
    return packets;
}

// Null when the upload is refused.
UploadBlock* takePacket(cVram& vram, const ImageUpload& upload) {
    // The tests come before the count goes up, so a refused upload uses up no packet.
    if (Sys.debug.has(DebugFlag::NoTextureUploads) || vram.uploadCount >= cVram::kMaxUploads || !upload.fits()) {
        return nullptr;
    }
    UploadBlock& packet = uploadPackets()[vram.uploadCount++][Sys.parity()];
    packet.set(upload);
    return &packet;
}

void linkPacket(UploadBlock& packet, VramPool pool) {
    if (pool <= VramPool::Model) {
        const auto& place = kPools[poolIndex(pool)];
        OtLinkPacketTail(Ot_work, place.layer, place.priority, &packet.head, &packet.flushHead);
    }
}

s32 uploadAsItIs(cVram& vram, const ImageUpload& upload, VramPool pool) {
    UploadBlock* packet = takePacket(vram, upload);
    if (!packet) {
        return -1;
    }
    linkPacket(*packet, pool);
    return 0;
}

// Places one image in a pool. It checks that the whole image fits before it changes anything.
class Placement {
public:
    // cursors_ is a reference, so moving it moves the pool in cVram; pool_ keeps the pool as asked
    // for, which linkPacket tests.
    Placement(cVram& vram, VramPool pool) : vram_(vram), pool_(pool), cursors_(vram.pools[poolIndex(pool)]) {}

    bool place(Bytes image) {
        switch (VramImageKind(image)) {
            case ImageKind::Tim2: return placeTim2(image);
            case ImageKind::Swizzled: return placeSwizzled(image);
            case ImageKind::Bundle: return placeBundle(image);
            case ImageKind::Tm3Pack: return placePack(image);
        }
        return false;
    }

private:
    bool hasRoom(u32 tags, u64 blocks, u32 cluts) const {
        // Filling a limit exactly is allowed. The blocks are counted in 64 bits, so the sum over a
        // file's many pictures cannot wrap round and seem to fit.
        return vram_.tagCount + tags <= cVram::kMaxTags && cursors_.nextBlock + blocks <= gs::kBlockCount &&
               cursors_.nextClutBlock + cluts * vram::kClutBlocks <= vram::kClutsEnd;
    }

    void addTag(const gs::Tex0& tex0) { vram_.tags[vram_.tagCount++].tex0[Sys.parity()] = gs::bits(tex0); }

    // Gives the picture its tag and its colour table, and moves the cursors past it.
    void addPicture(const TexturePicture& picture, u32 clutWidth, u32 clutHeight) {
        // The tag takes the cursors as they stand, so the pixel upload must have read nextBlock
        // before this moves it. In a pack, whose pixels go up at once, the moves step through the
        // shared block.
        addTag(picture.tex0(cursors_.nextBlock, cursors_.nextClutBlock));
        VramUploadPixels(vram_, Gp_tex_clutBlock(cursors_.nextClutBlock, clutWidth, clutHeight, picture.colors), pool_);
        ++vram_.clutUploads;
        cursors_.nextBlock += picture.blockCount();
        cursors_.nextClutBlock += vram::kClutBlocks;
    }

    void addFilePicture(const TexturePicture& picture) {
        // 64 bytes make 16 colours, sent as 8 * 2; otherwise the table is sent as 16 * 16, which
        // is 256 colours.
        const bool smallClut = picture.format != gs::Format::T8 && picture.header.clutSize == 16 * sizeof(u32);
        ++vram_.textureUploads;
        addPicture(picture, smallClut ? 8 : 16, smallClut ? 2 : 16);
    }

    bool placeTim2(Bytes image) {
        const u32 count = image.read<Tim2FileHeader>().pictureCount;
        u64 blocks = 0;
        // This pass binds the pictures and adds up their blocks, so that a bad picture late in the
        // file refuses it before any upload is queued.
        for (u32 i = 0; i < count; ++i) {
            const auto picture = TexturePicture::ofTim2(image, i);
            if (!picture) {
                return false;
            }
            blocks += picture->blockCount();
        }
        if (count == 0 || !hasRoom(count, blocks, count)) {
            return false;
        }
        for (u32 i = 0; i < count; ++i) {
            // Bound again, since headers may overlap and binding writes to them.
            if (const auto picture = TexturePicture::ofTim2(image, i)) {
                VramUploadPixels(vram_, picture->rawUpload(cursors_.nextBlock), pool_);
                addFilePicture(*picture);
            }
        }
        return true;
    }

    bool placeSwizzled(Bytes image) {
        const auto picture = TexturePicture::ofSwizzled(image);
        if (!picture || !hasRoom(1, picture->blockCount(), 1)) {
            return false;
        }
        VramUploadSwizzled(vram_, picture->swizzledUpload(cursors_.nextBlock), pool_);
        addFilePicture(*picture);
        return true;
    }

    bool placePack(Bytes image) {
        const auto pack = TexturePack::bind(image);
        if (!pack || !hasRoom(pack->pictureCount(), pack->blockCount(), pack->pictureCount())) {
            return false;
        }
        VramUploadSwizzled(vram_, pack->upload(cursors_.nextBlock), pool_);
        ++vram_.textureUploads;
        // TexturePack::picture leaves colors unset, so the address is tracked here, by the same
        // clutSize steps that TexturePack::bind checked.
        u32 colors = pack->firstColors();
        for (u32 i = 0; i < pack->pictureCount(); ++i) {
            TexturePicture picture = pack->picture(i);
            picture.colors = colors;
            colors += picture.header.clutSize;
            const u32 clutSide = picture.format == gs::Format::T8 ? 16 : 8;
            addPicture(picture, clutSide, clutSide);
        }
        return true;
    }

    bool placeBundle(Bytes image) {
        const auto bundle = TextureBundle::bind(image);
        if (!bundle) {
            return false;
        }
        const BundleHeader& header = bundle->header();
        // clutCount tables are uploaded while the cursor moves by entryCount, so there has to be
        // room for the larger.
        if (!hasRoom(header.entryCount(), header.blockCount(), std::max<u32>(header.entryCount(), header.clutCount))) {
            return false;
        }
        for (const BundleEntry& entry : bundle->entries()) {
            auto tex0 = gs::decode<gs::Tex0>(entry.tex0);
            tex0.block += cursors_.nextBlock;
            // The entry stores a table number: 2 becomes two tables past the cursor, where the
            // second loop below puts table 2.
            tex0.clutBlock = tex0.clutBlock * vram::kClutBlocks + cursors_.nextClutBlock;
            tex0.useAlpha = true;
            addTag(tex0);
        }
        bundle->relocate();
        for (u32 i = 0; i < header.textureCount; ++i, ++vram_.textureUploads) {
            VramUploadPrebuilt(vram_, bundle->textureUpload(i, cursors_.nextBlock), pool_);
        }
        for (u32 i = 0; i < header.clutCount; ++i, ++vram_.clutUploads) {
            VramUploadPrebuilt(vram_, bundle->clutUpload(i, cursors_.nextClutBlock + i * vram::kClutBlocks), pool_);
        }
        // Both loops count from the cursors, so these move when the loops are done.
        cursors_.nextBlock += header.blockCount();
        cursors_.nextClutBlock += header.entryCount() * vram::kClutBlocks;
        return true;
    }

    cVram& vram_;
    VramPool pool_;
    cVram::Pool& cursors_;
};

void printUsage(const cVram& vram) {
    constexpr s32 kLeft = 80;
    constexpr s32 kUploadBudget = 320;
    printf(kLeft, 88, 0, 0, "TexObj num:%d/%d", vram.tagCount, cVram::kMaxTags);
    printf(kLeft, 96, 0, 0, "Textag:%d :: ClutTag:%d :: TotalTAG:%d/%d", vram.textureUploads, vram.clutUploads,
           vram.textureUploads + vram.clutUploads, kUploadBudget);
    for (u32 i = 0; i < vram.pools.size(); ++i) {
        printf(kLeft, 112 + 8 * i, 0, 0, "%-6s:T32 0x%08X::CLUT 0x%08X", kPools[i].name, vram.pools[i].nextBlock,
               vram.pools[i].nextClutBlock);
    }
}

}  // namespace

// The packets' constant words are written when they are constructed, and nothing changes them.
void VramInitPacket(cVram& vram) {
    uploadPackets();
    vram.uploadCount = 0;
}

void VramDebugDisp(cVram& vram) {
    // The usage is read before the counters go to 0. Once the pools are cleared, tag numbers
    // handed out earlier no longer hold, and images have to be entered anew.
    printUsage(vram);
    vram.pools = {};
    vram.tagCount = 0;
    vram.uploadCount = 0;
    vram.textureUploads = 0;
    vram.clutUploads = 0;
}

u16 VramEntryTexture(cVram& vram, Bytes image, VramPool pool) {
    cVram::Pool& list = vram.pools[poolIndex(pool)];
    // An image is known by the address of its data, within one pool. Entering it again gives the
    // same tag and queues nothing, so the bytes there must not be exchanged before the pools are
    // cleared.
    for (const cVram::Registration& known : std::span(list.images).first(list.imageCount)) {
        if (known.image == image.data()) {
            return known.firstTag;
        }
    }
    // Read before place adds any: with 5 tags taken, a file of 3 pictures answers 5 and owns tags
    // 5 to 7.
    const u16 firstTag = vram.tagCount;
    if (list.imageCount == list.images.size() || !Placement(vram, pool).place(image)) {
        // A refused image is not listed, so the next call tries it again.
        return 0;
    }
    list.images[list.imageCount++] = {image.data(), firstTag};
    return firstTag;
}

u64 VramGetTexTag(const cVram& vram, u32 index) {
    // Reads the copy for this frame's parity, so the image has to be entered in the same frame; an
    // index out of range gives 0.
    return index < vram.tags.size() ? vram.tags[index].tex0[Sys.parity()] : 0;
}

s32 VramUploadPixels(cVram& vram, const ImageUpload& upload, VramPool pool) {
    const gs::Format format = upload.destination.format;
    if (format == gs::Format::Ct32 || format == gs::Format::T8 || format == gs::Format::T4) {
        return uploadAsItIs(vram, upload, pool);
    }
    return takePacket(vram, upload) ? 0 : -1;
}

s32 VramUploadSwizzled(cVram& vram, const ImageUpload& upload, VramPool pool) {
    return uploadAsItIs(vram, upload, pool);
}

s32 VramUploadPrebuilt(cVram& vram, const ImageUpload& upload, VramPool pool) {
    return uploadAsItIs(vram, upload, pool);
}
