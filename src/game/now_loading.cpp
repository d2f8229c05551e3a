/*
 * Shows the cockpit's loading widget from a task of its own. Two flags shared with its callers
 * keep it to one task and ask it to stop after a draw.
 */
#include "game/now_loading.h"

#include "core/task/task.h"
#include "ui/cockpit/cockpit.h"

namespace {

cNowLoading nowLoading;

void loadingTask() {
    cCockLoading& widget = Cockpit->loading;
    widget.roomInit();
    for (;; TaskSleep(1)) {
        widget.move();
        widget.trans();
        if (nowLoading.exitRequested) {
            break;
        }
    }
    nowLoading.init();
}

}  // namespace

cNowLoading* const NowLoading = &nowLoading;

void cNowLoading::executeTask() {
    if (!running) {
        running = GlobalTask.execute(loadingTask) != cTaskManager::kNoSlot;
    }
}

void cNowLoading::exitTask() {
    // With no task running the request stays false, so it cannot cut a later one short.
    exitRequested = running;
}
