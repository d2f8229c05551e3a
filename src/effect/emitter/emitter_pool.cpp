/*
 * Builds emitters in place in a fixed pool of slots, moves them once a pass and stops them in
 * bulk. Stopping only raises a flag on the emitter, so a stopped one keeps its slot and goes on
 * being moved by MoveEmitter until a kill request frees it.
 */
#include "effect/emitter/emitter_pool.h"

#include <functional>

#include "core/debug/debug_text.h"
#include "effect/effect_system.h"

namespace {

PoolSlot<espEmitter, espEmitter01, espEmitter02, espEmitter03> slots[kEmitterCount];
BitSet<kEmitterCount> emitterLive;
BitSet<kEmitterCount> emitterKillRequest;
BitSet<kEmitterCount> emitterKillNow;

}  // namespace

constinit SlotPool<espEmitter, kEmitterCount> EmitterPool(slots, {emitterLive, emitterKillRequest, emitterKillNow});
s32 g_iEmitterNum = 0;

void InitEmitterWork() {
    EmitterPool.clear();
}

espEmitter* espEmitterCreate(EmitterKind kind) {
    return EmitterPool.takeFirst([kind](void* slot) -> espEmitter* {
        switch (kind) {
            case EmitterKind::RingSpawn: return new (slot) espEmitter01;
            case EmitterKind::RotatingRing: return new (slot) espEmitter02;
            case EmitterKind::OwnerState: return new (slot) espEmitter03;
            default: return new (slot) espEmitter;
        }
    });
}

void MoveEmitter() {
    g_iEmitterNum = 0;
    EmitterPool.sweep([](espEmitter& emitter) {
        // A stopping emitter is moved even when its origin does not run now; otherwise it could
        // not get through its lingering end while the origin is held.
        if (emitter.isStopping() || emitter.origin.runsNow()) {
            emitter.move();
            ++g_iEmitterNum;
        }
    });
    printf(100, 100, 0, 0, "emitter %d", g_iEmitterNum);
}

void EmitterAllKill() {
    EmitterPool.forEachActive([](espEmitter& emitter) { emitter.stop(); });
}

void KillEventEmitter() {
    StopEmitters(std::mem_fn(&EspOrigin::endsWithEvent));
}
