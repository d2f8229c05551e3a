/*
 * Runs the frame's passes over the particle pool and ends particles in groups. MoveEsp also drives
 * destruction, because its sweep is what frees the slots of particles that asked to go.
 */
#include "effect/core/esp_pool.h"

#include <functional>

#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "effect/effect_system.h"
#include "effect/esp_sys.h"

void EffDebugHook() {}

void InitEspWork() {
    EspPool.clear();
}

void MoveEsp() {
    if (!Sys.eventFlags.has(EventFlag::Scene | EventFlag::SoftEvent) || Sys.eventFlags.has(EventFlag::WorldFrozen)) {
        EspSys.updateSst();
    }
    s32 moved = 0;
    EspPool.sweep([&](espBase& esp) {
        if (esp.origin.runsNow()) {
            esp.move();
            ++moved;
        }
    });
    g_iObjCnt = moved;
}

void TransEsp() {
    if (Sys.objFlags2.has(HideFlag::Effects) || Sys.debug.has(DebugFlag::HideEffects)) {
        return;
    }
    EspPool.forEachActive([](espBase& esp) {
        if (esp.origin.runsNow()) {
            esp.draw();
        }
    });
}

void EspAllKill() {
    EspPool.forEachActive([](espBase& esp) { esp.espEnd(); });
}

void KillEventEsp() {
    EndEsps(std::mem_fn(&EspOrigin::endsWithEvent));
}

void EspForgetBlock(eEffDataType type) {
    // Visits live rather than active particles, since one that asked to go stays in its slot for
    // up to two more passes and may still point into the block.
    EspPool.forEachLive([&](espBase& esp) {
        if (esp.blocks.include(type)) {
            esp.forgetData();
        }
    });
}
