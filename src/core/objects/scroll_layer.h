// Switches that change a whole display group of the scenery, or of the room objects, at once.
#pragma once

#include "base/bit_set.h"
#include "object/placed/obj_scroll.h"

// One bit for each display group.
using GroupBits = BitSet<256>;

void displayScrollLayer(u32 group, bool show);
void setAlphaScrollLayer(u32 group, f32 alpha);
void setColorScrollLayer(u32 group, f32 red, f32 green, f32 blue);
void setScrollFlagScrollLayer(u32 group, objScroll::ScrollFlags flag, bool on);
void displayOmLayer(u32 group, bool show);

void SetSuspendScrollLayerAll(const GroupBits& suspended);

// Adds the hidden groups to `hidden`, which `SetViewScrollIdAll` can restore later.
void GetViewScrollIdAll(GroupBits& hidden);
void SetViewScrollIdAll(const GroupBits& hidden);
