// A cooperative thread on its own host stack, which has a guard page. A fibre runs inside `resume` until it yields, and
// may resume others in turn. Nothing is ever unwound: a fibre that is started again simply forgets its old frames.
#pragma once

#include <ucontext.h>

#include <cstddef>

namespace platform {

class Fibre {
public:
    using Entry = void (*)(void* argument);

    Fibre() = default;
    Fibre(const Fibre&) = delete;
    Fibre& operator=(const Fibre&) = delete;
    ~Fibre();

    // Gives the fibre a stack of at least `size` bytes; one that is large enough already is kept.
    void reserveStack(std::size_t size);

    // Makes the next `resume` call `entry`, which must end in `leave`. The fibre must not be executing.
    void start(Entry entry, void* argument);

    // Runs the fibre until it yields or leaves.
    void resume();

    // Called on the fibre: returns to whoever resumed it.
    void yield();

    // The same, for good.
    [[noreturn]] void leave();

private:
    struct Stack {
        const void* bottom = nullptr;
        std::size_t size = 0;
    };

    static void enter();
    void freeStack();

    ucontext_t context_{};
    ucontext_t callerContext_{};
    void* mapping_ = nullptr;  // the guard page, then the stack
    Stack stack_;
    Stack callerStack_;
    Entry entry_ = nullptr;
    void* argument_ = nullptr;
    bool executing_ = false;
};

}  // namespace platform
