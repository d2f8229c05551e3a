#include "platform/kernel/fibre.h"

#include <sys/mman.h>

#include "base/types.h"
#include "platform/kernel/log.h"
#include "platform/kernel/sanitizer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
#define __sanitizer_start_switch_fiber(fakeStack, bottom, size) static_cast<void>(fakeStack)
#define __sanitizer_finish_switch_fiber(fakeStack, bottom, size) static_cast<void>(fakeStack)
#endif

namespace platform {

namespace {

// A multiple of every page size in use.
constexpr std::size_t kGuardSize = 64 * 1024;

// The fibre that was resumed last; `enter` cannot take a pointer as an argument.
Fibre* entering = nullptr;

// Not swapcontext: the sanitizer intercepts that, prints a warning and forgets what it knew about the stack.
[[gnu::noinline]] void switchContext(ucontext_t& from, const ucontext_t& to) {
    volatile bool returned = false;
    getcontext(&from);
    if (!returned) {
        returned = true;
        setcontext(&to);
    }
}

}  // namespace

Fibre::~Fibre() {
    // The process may end from inside a fibre, which needs its stack to the last.
    if (!executing_) {
        freeStack();
    }
}

void Fibre::freeStack() {
    if (mapping_) {
        unpoison(stack_.bottom, stack_.size);
        munmap(mapping_, kGuardSize + stack_.size);
    }
}

void Fibre::reserveStack(std::size_t size) {
    if (size <= stack_.size) {
        return;
    }
    freeStack();
    size = base::alignUp(size, kGuardSize);
    mapping_ = mmap(nullptr, kGuardSize + size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping_ == MAP_FAILED || mprotect(mapping_, kGuardSize, PROT_NONE) != 0) {
        fatal("no memory for a task's stack");
    }
    stack_ = {.bottom = static_cast<u8*>(mapping_) + kGuardSize, .size = size};
}

void Fibre::start(Entry entry, void* argument) {
    if (executing_ || !mapping_) {
        panic("a fibre was started while it runs, or without a stack");
    }
    entry_ = entry;
    argument_ = argument;
    unpoison(stack_.bottom, stack_.size);  // the frames of its last run were never unwound
    getcontext(&context_);
    context_.uc_stack.ss_sp = const_cast<void*>(stack_.bottom);
    context_.uc_stack.ss_size = stack_.size;
    context_.uc_link = nullptr;
    makecontext(&context_, &Fibre::enter, 0);
}

void Fibre::enter() {
    Fibre& self = *entering;
    __sanitizer_finish_switch_fiber(nullptr, &self.callerStack_.bottom, &self.callerStack_.size);
    self.entry_(self.argument_);
    panic("a fibre returned from its entry");
}

void Fibre::resume() {
    entering = this;
    executing_ = true;
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, stack_.bottom, stack_.size);
    switchContext(callerContext_, context_);
    __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
    executing_ = false;
}

void Fibre::yield() {
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, callerStack_.bottom, callerStack_.size);
    switchContext(context_, callerContext_);
    __sanitizer_finish_switch_fiber(fakeStack, &callerStack_.bottom, &callerStack_.size);
}

void Fibre::leave() {
    __sanitizer_start_switch_fiber(nullptr, callerStack_.bottom, callerStack_.size);
    setcontext(&callerContext_);
    panic("a fibre could not return to its caller");
}

}  // namespace platform
