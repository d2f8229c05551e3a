/*
 * Gives the gimmicks their common frame step and stage number, and sets or clears the soft event
 * mark on scenario tasks.
 */
#include "roomobj/scenery/gimmick.h"

#include "core/sys.h"
#include "enemy/em_manage.h"
#include "scenario/scenario.h"

f32 GimmickRate() {
    return g_EmManage.GetSpeedRate();
}

s32 GimmickStage() {
    // Room 0x305 gives stage 3.
    return Sys.currentRoom >> 8;
}

int StartMarkedTask(void (*body)(void*), void* arg) {
    const int slot = g_Sce->taskExec(body, arg, cScenario::kAnySlot);
    // Without a slot there is no entry to mark.
    if (slot != cTaskManager::kNoSlot) {
        g_Sce->taskMgr.works[static_cast<std::size_t>(slot)].flags.set(TaskFilter::SoftEvent);
    }
    return slot;
}

void UnmarkCurrentTask() {
    if (cTaskWork* const task = g_Sce->taskMgr.current) {
        task->flags.clear(TaskFilter::SoftEvent);
    }
}
