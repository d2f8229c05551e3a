// `objScroll`: one piece of a room's scenery. It has a single mesh and does what the flags of its entry say. All of
// them are made at room set-up and live until the room is released.
#pragma once

#include "base/bit_set.h"
#include "object/model/model_format.h"
#include "object/obj.h"

class objScroll : public cObj {
public:
    // Bit numbers. Scripts may use the rest of the 128 as they like.
    enum class ScrollFlags : u32 { Frozen, NoPulse, FollowsCamera, Spinning, NeverClipTriangles };

    bool isClip() override;
    bool Initialize() override;
    void move() override;

    // Takes its mesh and placement from an entry of a "SCR" chunk. False when the mesh cannot be had.
    bool setupEntry(const SCR_MESH& sceneryEntry, Bytes geometry, bool rawTextures);

    // For scenery that follows the camera; runs after the camera has moved.
    void moveLayer();

    void Set_test(const gs::Test& test);
    void setProgram(VuProgram program, u32 parity);
    void setFog();
    void scrollTexture();

    bool hasBit(ScrollFlags bit) const { return scrollFlags.has(base::toNumber(bit)); }
    void setBit(ScrollFlags bit) { scrollFlags.set(base::toNumber(bit)); }
    void clearBit(ScrollFlags bit) { scrollFlags.clear(base::toNumber(bit)); }

    cVec baseColor;  // before darkening
    const SCR_MESH* entry = nullptr;
    f32 scrollSpeedU = 0;
    f32 scrollSpeedV = 0;
    cVec rotSpeed;  // radians a frame
    BitSet<128> scrollFlags;

private:
    bool has(Flags<ScrMeshFlag> flags) const { return entry && entry->flags.has(flags); }
    void applyEntryFlags();
    void updateAlphaTest();
    void darken();
    void followView();
    void spin();
    void pulse();
    void chooseProgram();
    VuProgram clippingProgram() const;
    void poseIfDrawn();

    bool initialized_ = false;
};

// Creates the scenery of the room package.
void SetupScrollObj();
