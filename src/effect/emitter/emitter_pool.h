// The pool that every emitter lives in.
#pragma once

#include "effect/core/slot_pool.h"
#include "effect/emitter/emitter.h"

inline constexpr u32 kEmitterCount = 256;

extern SlotPool<espEmitter, kEmitterCount> EmitterPool;

// Moved in the last pass.
extern s32 g_iEmitterNum;

// Null when the pool is full.
espEmitter* espEmitterCreate(EmitterKind kind);

inline void espEmitterFree(const espEmitter* emitter) {
    EmitterPool.requestKill(emitter);
}

// Stops the emitters whose origin is selected.
void StopEmitters(const auto& selects) {
    EmitterPool.forEachActive([&](espEmitter& emitter) {
        if (selects(emitter.origin)) {
            emitter.stop();
        }
    });
}

void EmitterAllKill();
void KillEventEmitter();
