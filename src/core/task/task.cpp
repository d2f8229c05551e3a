/*
 * Runs long game flows on fibres that hand control back to their manager. `run` walks the slots
 * and `dispatch` switches to a task's fibre, which comes back through `sleep`, `exit` or `change`.
 * `runningTask` is shared by all managers and names the task that has control, so one manager can
 * run inside a task of another. `init` comes first, since it creates the records and fibres that
 * `setStackSize` and `allocStack` work on, and sizes must be set before `allocStack` reads them.
 */
#include "core/task/task.h"

#include <algorithm>

#include "core/memory/heap.h"
#include "core/sys.h"
#include "platform/kernel/fibre.h"
#include "platform/kernel/log.h"

cTaskManager GlobalTask;

namespace {

// Tasks call into the host's libraries and, in one build, run under the sanitizer. Untouched stack costs nothing.
constexpr std::size_t kHostStackScale = 256;

cTaskWork* runningTask = nullptr;

}  // namespace

void cTaskWork::Body::operator()(cTaskWork& task) const {
    if (plain_) {
        plain_();
    } else if (withTask_) {
        withTask_(&task);
    } else if (withArg_) {
        withArg_(arg_);
    }
}

cTaskWork* cTaskWork::running() {
    return runningTask;
}

void cTaskWork::requireRunning() const {
    if (this != runningTask) {
        platform::panic("only a task itself can sleep, exit or change");
    }
}

void cTaskWork::sleep(u16 frames) {
    requireRunning();
    sleepCount = frames;
    state = State::Sleeping;
    fibre_->yield();
}

void cTaskWork::exit() {
    requireRunning();
    state = State::Free;
    fibre_->leave();
}

// The slot stays taken between the two bodies, so `execute` cannot give it away before the new one
// starts.
void cTaskWork::change(Body body) {
    requireRunning();
    func_ = body;
    state = State::StartPending;
    fibre_->leave();
}

bool cTaskWork::kill() {
    if (this == runningTask) {
        exit();
    }
    // A task killed in the middle of a nested `run` never gets to that run's end, so the nested
    // manager's `current` and `mainSleep` are reset here.
    if (nested_) {
        std::exchange(nested_, nullptr)->endRun();
    }
    return std::exchange(state, State::Free) != State::Free;
}

void cTaskWork::enter(void* record) {
    auto& task = *static_cast<cTaskWork*>(record);
    task.func_(task);
    // A body that simply returns ends its task in the same way as one that calls `exit`.
    task.exit();
}

void cTaskWork::dispatch() {
    if (state == State::StartPending) {
        fibre_->start(&cTaskWork::enter, this);
    } else if (state != State::Sleeping || --sleepCount != 0) {
        return;
    }
    state = State::Running;
    // Dispatches can nest, so the task that had control is kept and put back once this one yields
    // or leaves.
    cTaskWork* const caller = std::exchange(runningTask, this);
    fibre_->resume();
    runningTask = caller;

    // The task has killed the one that dispatched it.
    if (caller && caller->state != State::Running) {
        caller->fibre_->leave();
    }
}

cTaskManager::~cTaskManager() {
    delete[] fibres_;
}

void cTaskManager::init(u16 count, u32 stackSize) {
    endRun();
    filter.reset();
    delete[] std::exchange(fibres_, new platform::Fibre[count]);
    works = SystemHeap.createArray<cTaskWork>(count);
    for (std::size_t slot = 0; slot < works.size(); ++slot) {
        works[slot].manager = this;
        works[slot].stackSize_ = stackSize;
        works[slot].fibre_ = &fibres_[slot];
    }
}

void cTaskManager::setStackSize(int slot, u32 stackSize) {
    if (static_cast<std::size_t>(slot) < works.size()) {
        works[slot].stackSize_ = stackSize;
    }
}

void cTaskManager::allocStack() {
    for (cTaskWork& work : works) {
        work.fibre_->reserveStack(work.stackSize_ * kHostStackScale);
    }
}

// A wished slot is taken or refused, with no search for another. The search starts at
// `firstAnonymous`, which keeps lower slots for callers that name them.
int cTaskManager::findFreeSlot(int wish, int firstAnonymous) const {
    const int count = static_cast<int>(works.size());
    if (wish >= 0) {
        return wish < count && works[wish].isFree() ? wish : kNoSlot;
    }
    for (int slot = firstAnonymous; slot < count; ++slot) {
        if (works[slot].isFree()) {
            return slot;
        }
    }
    return kNoSlot;
}

int cTaskManager::execute(cTaskWork::Body body, int slot) {
    slot = getFreeSlot(slot);
    if (slot == kNoSlot) {
        return kNoSlot;
    }
    cTaskWork& work = works[slot];
    work.func_ = body;
    work.state = cTaskWork::State::StartPending;
    if (current) {
        work.flags = current->flags;
    }
    return slot;
}

void cTaskManager::run() {
    cTaskWork* const caller = runningTask;
    if (caller) {
        caller->nested_ = this;
    }
    for (std::size_t slot = 0; slot < works.size();) {
        currentIndex = static_cast<int>(slot);
        current = &works[slot];
        mainSleep = 0;
        // A task held back by the filter is not dispatched, so its sleep count stands still too.
        if (current->flags.hasAll(filter)) {
            current->dispatch();
        }
        // With a sleep of 10 in a nested task, the caller sleeps 10 frames here and then
        // dispatches the same slot again. Slots after it wait as well, since the loop has not
        // moved on.
        if (mainSleep != 0 && caller) {
            caller->sleep(mainSleep);  // then the same slot goes on
        } else {
            ++slot;
        }
    }
    if (caller) {
        caller->nested_ = nullptr;
    }
    endRun();
}

void cTaskManager::endRun() {
    current = nullptr;
    currentIndex = kNoSlot;
    mainSleep = 0;
}

void cTaskManager::killAll() {
    // A caller that is one of them goes last, since its own kill does not return.
    for (cTaskWork& work : works) {
        if (&work != runningTask) {
            work.kill();
        }
    }
    if (runningTask && runningTask->manager == this) {
        runningTask->exit();
    }
}

void cSceTaskManager::sleepFlow(cTaskWork& task, u16 frames) {
    mainSleep = frames;
    // One frame is enough for the task itself: the caller sleeps through the real length, and the
    // next dispatch of this slot brings the count to 0.
    task.sleep(1);
}

void GlobalTaskInit() {
    GlobalTask.init(4, 0x3000);
    GlobalTask.setStackSize(0, 0x8000);
    GlobalTask.setStackSize(1, 0x8000);
    GlobalTask.allocStack();
}

void TaskSleep(u16 frames) {
    if (!runningTask) {
        platform::panic("TaskSleep was called outside any task");
    }
    runningTask->manager->sleepFlow(*runningTask, frames);
}

void AwaitGameFlag(GameFlag flag) {
    while (!Sys.gameFlags.has(flag)) {
        TaskSleep(1);
    }
}
