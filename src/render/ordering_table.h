// The draw layers. Everything drawn in a frame is linked into one DMA chain, whose order is given by layer and
// priority. There is a set of tables for each frame parity; the frame loop resets one and kicks it a frame later.
#pragma once

#include <array>
#include <span>

#include "platform/gfx/bit_fields.h"

struct cVec;

// In the order in which they are drawn.
enum class eOtType : u32 {
    Backdrop = 0,
    Opaque = 1,  // opaque models, and the uploads of the two model texture pools
    Sorted = 2,  // translucent models, shadows and effects, by depth
    Late = 3,    // water and other scenery that lies over the sorted layer
    Screen = 4,  // screen-space models and the screen filters
    Free = 5,    // sorted by depth, with no fixed user
    Hud = 6,
    Fade = 7,
    Debug = 8,
    Pal = 9,    // only sent in PAL
    Auto = 10,  // not a layer: lets a model choose; links into it are ignored
};

inline constexpr u32 kOtLayerCount = 10;

// Slots are sent from the first to the last. Each is a DMA tag at the head of a stack of packets.
struct OT_TABLE {
    std::span<Quad> slots;
    Quad* end = nullptr;  // closes the frame, or leads on to the next layer
};

struct OT_WORK {
    std::array<std::array<OT_TABLE, 2>, kOtLayerCount> tables;  // by layer and parity
    u8 depthShift = 0;
};

extern OT_WORK Ot_work;

void OtCreate(OT_TABLE& table, u32 slotCount);
void OtRelink(OT_TABLE& table);
void OtSetEnd(OT_TABLE& table, const OT_TABLE& following);
void OtAddPacket(OT_TABLE& table, u32 priority, Quad* head, Quad* tail);

// Once, after the heaps: the tables come from the system heap.
void OtInit(OT_WORK& work);
// Empties and chains the tables of the current parity.
void OtReset(OT_WORK& work);
// Sends the chain of the current parity.
void OtKick(OT_WORK& work);

// Links a chain that lies in main memory; its tail tag is rewritten to lead on, and a null tail means the head. A
// larger priority is drawn earlier, and within one priority the packet linked last is drawn first. Link a packet at
// most once a frame, or the chain never ends. False when `layer` is none.
bool OtLinkPacketTail(OT_WORK& work, eOtType layer, u32 priority, Quad* head, Quad* tail);

// For a single tag with its data inline.
inline bool OtLinkPacket(OT_WORK& work, eOtType layer, u32 priority, Quad* packet) {
    return OtLinkPacketTail(work, layer, priority, packet, packet);
}

// The depth of a world point in front of the current camera, in tenths of a unit; 0 behind it.
u32 OtGetDepthPrio(const OT_WORK& work, const cVec& point);
