// The pool that every particle lives in.
#pragma once

#include "effect/core/esp_base.h"
#include "effect/core/slot_pool.h"

inline constexpr u32 kEspCount = 1024;

extern SlotPool<espBase, kEspCount> EspPool;

// Null when the pool is full or the id has no class. What is taken from the top still moves in the running pass.
espBase* PullEsp(eEspId id);
espBase* PullEspFromTop(eEspId id);

inline void PushEsp(const espBase* esp) {
    EspPool.requestKill(esp);
}

inline bool IsEspAlive(const espBase* esp) {
    return EspPool.isActive(esp);
}

// Ends the particles whose origin is selected.
void EndEsps(const auto& selects) {
    EspPool.forEachActive([&](espBase& esp) {
        if (selects(esp.origin)) {
            esp.espEnd();
        }
    });
}

void EspAllKill();
void KillEventEsp();
// Ends whatever still points into a block, such as another block's particle that shows one of its textures.
void EspForgetBlock(eEffDataType type);
