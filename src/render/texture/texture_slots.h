// Permanent textures: bundles that are sent to local memory once and stay there. The game flow loads them, and slots
// are never given back.
#pragma once

#include "render/texture/texture_manager.h"

struct TextureSlot {
    bool inUse = false;
    bool hasChains = false;
    u8 clutCount = 0;
    u8 clutSlot = 0;
    u16 width = 0;
    u16 height = 0;
    const Quad* textureChain = nullptr;  // inside the bundle
    const Quad* clutChain = nullptr;
    u16 imageSlots = 0;  // these two are the whole bundle's
    u16 blockCount = 0;
    Bytes image;
    u64 tex0 = 0;
    u64 secondRegister = 0;
};

inline constexpr u32 kTextureSlotCount = 256;

extern std::array<TextureSlot, kTextureSlotCount> TextureSlots;

// Loads and sends a bundle unless a slot holds it already. Answers its first slot, or -1 when it is absent, bad or does
// not fit.
s32 VramLoadTexture(cVram& vram, Bytes image);

// -1 when no slot holds the image; 0 for an absent one.
s32 VramFindSlot(Bytes image);

// Fills the slots of a bundle and makes its upload chains. False when it is bad or does not fit.
bool VramLoadBundle(u32 firstSlot, Bytes image, u32 block, u32 clutSlot);

// Uploads at once, outside the draw layers.
void VramSendSlot(const TextureSlot& slot);
