// `EspSys`, the registry of effect data blocks. Whoever loads a block registers it, and releases it before it goes.
#pragma once

#include "base/bytes.h"
#include "effect/effect_types.h"

class espSys {
public:
    // Room set-up: forgets everything and registers the core's and the room's blocks.
    void init();
    // Room release.
    void allKill();

    // False when every slot is in use. A type that is registered already only gains a use.
    bool effDataRegist(eEffDataType type, Bytes block);
    // True when that was the last use, which also ends the type's effects.
    bool effDataRelease(eEffDataType type);

    // Ends the area-driven effects; the next update starts those that apply.
    void sstClearSetFlag();
    void updateSst();

    u32 sstSetMask = ~0u;
    u32 areaEnableMask = ~0u;
    f32 speedRate = 1;  // for this frame
};

extern espSys EspSys;
