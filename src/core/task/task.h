// Cooperative tasks: long flows written as straight-line functions that sleep frame by frame. A manager runs its tasks
// once a frame, in slot order, and only one runs at a time. The frame loop runs `GlobalTask`; the scenario runs its own
// manager from inside the game-flow task.
//
// A task that ends or is killed is not unwound, so while it sleeps its locals must own nothing.
#pragma once

#include <span>

#include "base/flags.h"
#include "core/sys_flags.h"

namespace platform {
class Fibre;
}

class cTaskManager;

// While a bit is set in a manager's `filter`, only the tasks that have it in their `flags` run.
enum class TaskFilter : u8 {
    SoftEvent = 0x1,
    HeroDown = 0x2,
};

class cTaskWork {
public:
    enum class State : u16 { Free = 0, Sleeping = 1, StartPending = 2, Running = 127 };

    // What a task runs: a function that takes nothing, its own record, or an argument.
    class Body {
    public:
        Body() = default;
        Body(void (*func)()) : plain_(func) {}
        Body(void (*func)(cTaskWork*)) : withTask_(func) {}
        Body(void (*func)(void*), void* arg) : withArg_(func), arg_(arg) {}

        void operator()(cTaskWork& task) const;
        explicit operator bool() const { return plain_ || withTask_ || withArg_; }

    private:
        void (*plain_)() = nullptr;
        void (*withTask_)(cTaskWork*) = nullptr;
        void (*withArg_)(void*) = nullptr;
        void* arg_ = nullptr;
    };

    // The task that the caller runs in, whichever manager it belongs to; null outside any.
    static cTaskWork* running();

    // These three are for the task itself. Sleeping 1 frame resumes in the next; 0 means 65536.
    void sleep(u16 frames);
    [[noreturn]] void exit();
    // Starts over with another body in the next frame.
    [[noreturn]] void change(Body body);

    // False when the slot was free. It does not return to a task that kills itself.
    bool kill();

    bool isFree() const { return state == State::Free; }

    cTaskManager* manager = nullptr;
    State state = State::Free;
    u16 sleepCount = 0;
    Flags<TaskFilter> flags;

private:
    friend class cTaskManager;

    static void enter(void* record);
    void dispatch();
    void requireRunning() const;

    Body func_;
    u32 stackSize_ = 0;
    platform::Fibre* fibre_ = nullptr;
    cTaskManager* nested_ = nullptr;  // the manager whose `run` this task is in
};

class cTaskManager {
public:
    static constexpr int kAnySlot = -1;
    static constexpr int kNoSlot = -1;

    cTaskManager() = default;
    cTaskManager(const cTaskManager&) = delete;
    cTaskManager& operator=(const cTaskManager&) = delete;
    virtual ~cTaskManager();

    // Takes the records from the system heap. Stack sizes are in the console's bytes; the host's are far larger.
    void init(u16 count, u32 stackSize);
    void setStackSize(int slot, u32 stackSize);
    void allocStack();

    // Answers the slot, or kNoSlot. The body starts in the next `run` that reaches its slot. A task that is started by
    // another of this manager inherits its `flags`.
    int execute(cTaskWork::Body body, int slot = kAnySlot);
    int execute(void (*func)(void*), void* arg, int slot) { return execute({func, arg}, slot); }
    int executeEx(void (*func)(void*), void* arg, int slot) { return execute({func, arg}, slot); }

    virtual int getFreeSlot(int wish) const { return findFreeSlot(wish, 0); }

    void run();
    void killAll();

    std::span<cTaskWork> works;
    cTaskWork* current = nullptr;  // null outside `run`
    int currentIndex = kNoSlot;
    Flags<TaskFilter> filter;

protected:
    int findFreeSlot(int wish, int firstAnonymous) const;

    // Frames for which the task just dispatched wants the caller of `run` to sleep.
    u16 mainSleep = 0;

private:
    friend class cTaskWork;
    friend void TaskSleep(u16 frames);

    virtual void sleepFlow(cTaskWork& task, u16 frames) { task.sleep(frames); }
    void endRun();

    platform::Fibre* fibres_ = nullptr;  // host memory, one for each record
};

// The scenario's manager. Slots 0 and 1 are given out only by number.
class cSceTaskManager : public cTaskManager {
public:
    int getFreeSlot(int wish) const override { return findFreeSlot(wish, 2); }

private:
    void sleepFlow(cTaskWork& task, u16 frames) override;
};

extern cTaskManager GlobalTask;

// Gives `GlobalTask` its four slots and their stacks.
void GlobalTaskInit();

// Sleeps the calling task. In a scenario task the whole game flow sleeps with it, so nothing else moves meanwhile.
void TaskSleep(u16 frames);

// Sleeps the calling task until another task has set the flag.
void AwaitGameFlag(GameFlag flag);
